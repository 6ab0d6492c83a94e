// The rescale's arithmetic, and the report's lines of a change and a restore.
#pragma once

#include "records.h"

// The given percentage of a value, remainder dropped, capped at 255.
unsigned char rescaleValue(unsigned char value, int ratioPercent);

// One report line a record: index, name up to any "#", old values, new values.
void rescaleResistances(DatabaseImage& image, int ratioPercent);

// As rescaleResistances, without a report: what a restore at ratioPercent puts back of the kept original.
void rescaleWithoutReport(DatabaseImage& image, int ratioPercent);

// One line a record held in both: the values now, then those put back.
void reportRestore(const DatabaseImage& now, const DatabaseImage& back);

// The two differ anywhere but in the six values of the records they hold: length, header, a name or data.
bool differOutsideTheValues(const DatabaseImage& a, const DatabaseImage& b);
