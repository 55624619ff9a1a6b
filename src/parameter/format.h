#pragma once

// Numbers written with a fixed number of decimals exactly as the instrument
// writes them, and values snapped to a number of decimals.

#include <QString>

namespace parameter
{

// decimals < 0 rounds to tens, hundreds, ...; 0 writes an integer; 1..8 write
// that many decimals (rounded half up on the magnitude). More than 8 decimals
// writes a warning line to the standard error stream and uses 8. Positive
// values carry no sign. Values whose integer part lies beyond the 32-bit range
// are written with all their integer digits; infinities and NaN as "inf",
// "-inf" and "nan".
QString FormatFixed(float fValue, int nDecimals);

// Multiplies by 10^decimals, rounds half up and divides back. A value too large
// for the rounding to change it is returned as it is.
float RoundToDecimals(float fValue, int nDecimals);

} // namespace parameter
