#include "mathex.h"

#include <cmath>
#include <limits>

namespace parameter
{

namespace
{

// 2^31 is exactly representable in single precision; every float below it
// (and at or above -2^31) converts to int without overflow.
constexpr float kIntLimit = 2147483648.0f;

} // namespace

int RoundHalfUp(float fValue)
{
    if (std::isnan(fValue))
        return 0;
    if (fValue >= 0.0f)
    {
        const float fShifted = std::floor(fValue + 0.5f);
        if (fShifted >= kIntLimit)
            return std::numeric_limits<int>::max();
        return static_cast<int>(fShifted);
    }
    if (fValue - 1.0f < -kIntLimit)
        return std::numeric_limits<int>::min();
    // Truncation of x - 1 gives an integer below x; the rest in [0, 1) plus a
    // half is truncated again, which rounds halves upward for negative x.
    const int nBelow = static_cast<int>(fValue - 1.0f);
    return nBelow + static_cast<int>(fValue - static_cast<float>(nBelow) + 0.5f);
}

float PowerOfTen(int nExponent)
{
    unsigned int uRemaining = nExponent < 0 ? 0u - static_cast<unsigned int>(nExponent)
                                            : static_cast<unsigned int>(nExponent);
    float fBase = 10.0f;
    float fResult = 1.0f;
    while (uRemaining != 0)
    {
        if ((uRemaining & 1u) != 0)
            fResult *= fBase;
        fBase *= fBase;
        uRemaining >>= 1;
    }
    return nExponent < 0 ? 1.0f / fResult : fResult;
}

} // namespace parameter
