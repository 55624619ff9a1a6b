#pragma once

// Rounding and powers of ten in single precision, computed the way the
// instrument computes them so that the editor shows the same digits.

#include <QtGlobal>

namespace parameter
{

// floor(x + 0.5) for x >= 0; for x < 0 halves go toward positive infinity
// (-2.5 gives -2). A value beyond the int range (or NaN) saturates to the
// nearest int limit (NaN gives 0) instead of being undefined.
int RoundHalfUp(float fValue);

// 10 to the power n by repeated squaring in single precision; a negative n
// gives the reciprocal of 10^|n|.
float PowerOfTen(int nExponent);

} // namespace parameter
