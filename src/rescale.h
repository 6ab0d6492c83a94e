// The change the tool exists to make: every monster's six magic-resistance
// values become a percentage of themselves, with one report line each.
#pragma once

#include "database.h"

// The given percentage of a value, remainder dropped, capped at 255.
unsigned char rescaleValue(unsigned char value, int ratioPercent);

// Rescales the resistances of all 595 records in the image, whatever was
// loaded, and reports one line per record: index, name up to any "#", old
// values, new values.
void rescaleResistances(DatabaseImage& image, int ratioPercent);
