// The arithmetic of a rescale, each of a monster's six magic-resistance
// values a percentage of itself, and the report's lines, one per monster,
// of a rescale and of a restore.
#pragma once

#include "records.h"

// The given percentage of a value, remainder dropped, capped at 255.
unsigned char rescaleValue(unsigned char value, int ratioPercent);

// Rescales the resistances of the records that the file as loaded holds,
// and reports one line per record: index, name up to any "#", old values,
// new values. The rest of the image is left as it was read.
void rescaleResistances(DatabaseImage& image, int ratioPercent);

// Rescales the resistances as rescaleResistances does, without a report:
// what a restore at ratioPercent puts back of the kept original.
void rescaleWithoutReport(DatabaseImage& image, int ratioPercent);

// Reports what putting back over now the values that back holds changes,
// one line per record held in both, as a change reports it: the values now,
// then those put back, with the name that is put back.
void reportRestore(const DatabaseImage& now, const DatabaseImage& back);

// True when the two differ anywhere but in the six values of the records
// they hold: in their length, their header, a name or other data.
bool differOutsideTheValues(const DatabaseImage& a, const DatabaseImage& b);
