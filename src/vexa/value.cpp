#include "vexa/value.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/elementpainter.h"
#include "engine/elementpicture.h"
#include "parameter/elementfunctions.h"
#include "parameter/format.h"
#include "parameter/paramfunction.h"

namespace gui::vexa
{

namespace
{

// Unit number (row of the unit table) to the glyph code of its symbol.
struct UnitSymbol
{
    int iUnit;
    char cGlyph;
};

constexpr UnitSymbol UnitSymbols[] = {
    {0, 8},    // m
    {4, 16},   // ft
    {5, 16},   // feet
    {6, 9},    // km
    {7, 15},   // mi
    {8, 11},   // NM
    {15, 13},  // l
    {20, 36},  // gal
    {44, 19},  // hPa
    {47, 18},  // inHg
    {48, 14},  // bar
    {49, 12},  // psi
    {50, 26},  // C
    {51, 27},  // F
    {71, 2},   // deg
    {81, 4},   // m/s
    {82, 5},   // km/h
    {84, 3},   // kts
    {85, 7},   // mph
    {87, 6},   // ft/min
    {90, 29},  // gal/h
    {91, 30},  // l/h
    {98, 34},  // V
    {101, 31}, // A
    {113, 37}, // %
};

// Counters shown as hours and minutes.
bool IsTotalTime(int iCanId)
{
    return iCanId == 1510 || iCanId == 1523 || iCanId == 1527;
}
constexpr int FlightTimeCanId = 1522;
constexpr float SecondsPerHour = 3600.0f;

// Seconds of a value in hours, kept inside what the counter can show: a
// negative or enormous test value must not overflow the conversion. The
// product is single precision, as the instrument computes it: 10.9 h is
// 39240 s there, where a double product gives 39239.998 and loses a minute.
quint32 SecondsOf(float fHours)
{
    const float fSeconds = fHours * SecondsPerHour;
    if (!(fSeconds > 0.0f))
        return 0;
    if (double(fSeconds) >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return quint32(fSeconds);
}

} // namespace

Value::Value(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
             QGraphicsItem* pParent)
    : Base(pVocabulary, pUnits, pParent)
{
    SetProperty(ptLabelSize, QStringLiteral("Normal"));
    SetProperty(ptAlignment, QStringLiteral("Left"));
    SetProperty(ptTestValue, 90.0f);
    SetProperty(ptFunction, FunctionCaption(parameter::ciVoltage));
    SetProperty(ptAlarmLow, QStringLiteral("None"));
    SetProperty(ptAlarmHigh, QStringLiteral("None"));
    SetProperty(ptYellowLow, 10.0f);
    SetProperty(ptGreenLow, 25.0f);
    SetProperty(ptGreenHigh, 75.0f);
    SetProperty(ptYellowHigh, 90.0f);
    InitFlags();
}

QStringList Value::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Value().Labels();
    return Base::GetChoices(eKey);
}

QStringList Value::GetWarnings() const
{
    QStringList warnings;
    AppendLimitWarnings(warnings);
    return warnings;
}

char Value::UnitGlyph(int iUnit)
{
    for (const UnitSymbol& rSymbol : UnitSymbols)
    {
        if (rSymbol.iUnit == iUnit)
            return rSymbol.cGlyph;
    }
    return 0;
}

QByteArray Value::ValueText() const
{
    float fValue = FloatProperty(ptTestValue);
    const parameter::FunctionInfo info = FunctionRow();
    const int iUnit = CurrentUnit();
    const int iDecimals = GetDecimals();
    const float fStep = GetRoundingStep();

    if (fValue == NotConnected)
        return QByteArrayLiteral("n/c");
    if (fValue == Low)
        return QByteArrayLiteral("lo");
    if (fValue == High)
        return QByteArrayLiteral("hi");

    if (fStep > 0.0f)
    {
        // Round to the step, halves away from zero.
        const float fQuotient = fValue / fStep;
        float fInteger = 0.0f;
        const float fFraction = std::modf(fQuotient, &fInteger);
        if (fValue >= 0.0f && fFraction >= 0.5f)
            fInteger += 1.0f;
        else if (fValue < 0.0f && fFraction <= -0.5f)
            fInteger -= 1.0f;
        fValue = fStep * fInteger;
    }

    char buffer[MaxTextLength + 1] = {};
    if (IsTotalTime(info.canId) || info.canId == FlightTimeCanId)
    {
        const quint32 seconds = SecondsOf(fValue);
        const char* pFormat = IsTotalTime(info.canId) ? "%04u:%02u" : "%02u:%02u";
        std::snprintf(buffer, sizeof buffer, pFormat, unsigned(seconds / 3600),
                      unsigned((seconds % 3600) / 60));
        return QByteArray(buffer);
    }

    const QByteArray number = parameter::FormatFixed(fValue, iDecimals).toLatin1();
    const char cGlyph = UnitGlyph(iUnit);
    if (cGlyph != 0)
        std::snprintf(buffer, sizeof buffer, "%s%c", number.constData(), cGlyph);
    else
        std::snprintf(buffer, sizeof buffer, "%s", number.constData());
    return QByteArray(buffer);
}

void Value::Redraw()
{
    const int iFont = FontIdOf();
    const int iAlignment = ChoiceId(ptAlignment);
    const QByteArray text = ValueText();
    const QSize size = ElementPainter::MeasureText(text, iFont);
    const int iWidth = size.width();

    ElementPicture picture(size);
    int iX = 0;
    if (iAlignment == aiRight)
        iX = iWidth;
    else if (iAlignment == aiCenter)
        iX = iWidth / 2;
    // A picture too large to allocate is left empty rather than painted into nothing.
    if (!picture.IsNull())
        ElementPainter::DrawText(picture.Painter(), iX, 0, text, iFont, GetStateColor(),
                                 iAlignment);
    setPixmap(picture.Take());
    KeepAnchor(iWidth, iAlignment);
}

QSize Value::PreparePicture()
{
    const QSize size = ElementPainter::MeasureText(ValueText(), FontIdOf());
    KeepAnchor(size.width(), ChoiceId(ptAlignment));
    return size;
}

void Value::KeepAnchor(int iWidth, int iAlignment)
{
    // The anchor is the right edge of a right-aligned value and the centre of a centred one.
    if (m_paintedWidth != 0 && iAlignment != aiLeft)
    {
        int iShift = 0;
        if (iAlignment == aiRight)
            iShift = m_paintedWidth - iWidth;
        else if (iAlignment == aiCenter)
            iShift = (m_paintedWidth - iWidth) / 2;
        setPos(pos().x() + iShift, pos().y());
    }
    m_paintedWidth = iWidth;
}

} // namespace gui::vexa
