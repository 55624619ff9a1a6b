#include "format.h"

#include <cmath>
#include <cstdio>

#include "parameter/mathex.h"

namespace parameter
{

namespace
{

constexpr int kMaxDecimals = 8;
// Integer parts from 2^31 on no longer fit the instrument's "%d"; they are
// written from the float itself.
constexpr float kIntLimit = 2147483648.0f;

QString NonFiniteText(float fValue)
{
    if (std::isnan(fValue))
        return QStringLiteral("nan");
    return fValue < 0.0f ? QStringLiteral("-inf") : QStringLiteral("inf");
}

QString IntegerText(double dValue)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.0f", dValue);
    return QString::fromLatin1(buffer);
}

QString FormatRoundedToPowerOfTen(float fValue, int nDecimals)
{
    const float fScale = PowerOfTen(-nDecimals);
    const float fQuotient = std::fabs(fValue) / fScale;
    const bool bNegative = fValue < 0.0f;
    if (fQuotient < kIntLimit && fScale < kIntLimit)
    {
        const qint64 nProduct =
            static_cast<qint64>(RoundHalfUp(fQuotient)) * static_cast<qint64>(fScale);
        if (nProduct < static_cast<qint64>(kIntLimit))
            return QString::number(static_cast<int>(bNegative ? -nProduct : nProduct));
    }
    // Beyond the int range: the same rounding, written from a double.
    const double dRounded = std::floor(double(fQuotient) + 0.5);
    if (dRounded == 0.0)
        return QStringLiteral("0");
    const double dMagnitude = dRounded * double(fScale);
    return IntegerText(bNegative ? -dMagnitude : dMagnitude);
}

QString FormatWhole(float fValue)
{
    if (fValue >= -kIntLimit && fValue < kIntLimit)
        return QString::number(RoundHalfUp(fValue));
    return IntegerText(double(fValue));
}

QString FormatWithDecimals(float fValue, int nDecimals)
{
    const float fPower = PowerOfTen(nDecimals);
    const float fMagnitude = std::fabs(fValue) + 0.5f / fPower;
    float fInteger = 0.0f;
    const float fFraction = std::modf(fMagnitude, &fInteger);
    const int nFractionDigits = static_cast<int>(std::floor(fPower * fFraction));
    // The integer part is a whole, non-negative float: "%.0f" gives the digits
    // "%d" gives inside the int range and stays defined beyond it.
    char buffer[80];
    std::snprintf(buffer, sizeof(buffer), "%c%.0f.%0*d", fValue < 0.0f ? '-' : '+',
                  double(fInteger), nDecimals, nFractionDigits);
    // A positive value's sign is not part of the text.
    return QString::fromLatin1(buffer[0] == '+' ? buffer + 1 : buffer);
}

} // namespace

QString FormatFixed(float fValue, int nDecimals)
{
    if (!std::isfinite(fValue))
        return NonFiniteText(fValue);
    if (nDecimals < 0)
        return FormatRoundedToPowerOfTen(fValue, nDecimals);
    if (nDecimals == 0)
        return FormatWhole(fValue);
    if (nDecimals > kMaxDecimals)
    {
        std::fprintf(stderr, "Format Warn: More than 8 decimals not supported.\n");
        nDecimals = kMaxDecimals;
    }
    return FormatWithDecimals(fValue, nDecimals);
}

float RoundToDecimals(float fValue, int nDecimals)
{
    const float fPower = PowerOfTen(nDecimals);
    // Absurd decimals overflow the power to zero or infinity; nothing to round.
    if (fPower == 0.0f || !std::isfinite(fPower))
        return fValue;
    const float fScaled = fValue * fPower;
    if (!(std::fabs(fScaled) < kIntLimit))
        return fScaled / fPower;
    return static_cast<float>(RoundHalfUp(fScaled)) / fPower;
}

} // namespace parameter
