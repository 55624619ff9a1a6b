/*
 * Answers fixed questions about property keys from static tables. A row array indexed by each
 * key's offset from ptTestValue gives the key's label and section, and a title array indexed by
 * section number gives the section titles. Small sets built on first use decide the editing
 * classes. Keys outside the range get the label "Invalid" and the section pgProperties.
 */
#include "propertytable.h"

#include <QSet>

namespace gui
{

namespace
{

// Lookups find a row by its position, not by eKey, so eKey must equal the key that position stands
// for.
struct PropertyRow
{
    PropertyType eKey;
    // Labels are not unique (there are two "Alarm Low" and two "Yellow"), so a label cannot be
    // mapped back to a key.
    const char* pLabel;
    PropertyGroup eGroup;
};

// In key order, so a row is found by its offset from ptTestValue.
const PropertyRow g_aProperties[] = {
    {ptTestValue, "Test Value", pgFunction},
    {ptLabel, "Label", pgText},
    {ptLabelSize, "Label Size", pgText},
    {ptAlignment, "Alignment", pgText},
    {ptFunction, "Function", pgFunction},
    {ptEngineType, "Engine Type", pgProperties},
    {ptCount, "Count", pgProperties},
    {ptLowEnd, "Low End", pgProperties},
    {ptYellowLow, "Yellow Low", pgProperties},
    {ptGreenLow, "Green Low", pgProperties},
    {ptHighEnd, "High End", pgProperties},
    {ptGreenHigh, "Green High", pgProperties},
    {ptYellowHigh, "Yellow High", pgProperties},
    {ptCapacity, "Capacity", pgProperties},
    {ptAlarmLow, "Alarm Low", pgAlarms},
    {ptAlarmHigh, "Alarm High", pgAlarms},
    {ptAlarm, "Alarm", pgProperties},
    {ptColor, "Color", pgColor},
    {ptThickness, "Thickness", pgSize},
    {ptWidth, "Width", pgSize},
    {ptHeight, "Height", pgSize},
    {ptBand, "Band", pgLimits},
    {ptRatio, "Ratio", pgLimits},
    {ptRatioValues, "Ratio Values", pgLimits},
    {ptAlarmLowMode, "Alarm Low", pgAlarmLimits},
    {ptAlarmLowValue, "Alarm Low Active Engine", pgAlarmLimits},
    {ptAlarmHighMode, "Alarm High", pgAlarmLimits},
    {ptAlarmHighValue, "Alarm High Active Engine", pgAlarmLimits},
    {ptNeedle, "Needle", pgScaleNeedle},
    {ptUnit, "Unit", pgText},
    {ptMajorStep, "Major Step", pgScale},
    {ptMinorCount, "Minor Count", pgScale},
    {ptLabelStart, "Label Start", pgScale},
    {ptLabelStep, "Label Step", pgScale},
    {ptDecimals, "Decimals", pgScale},
    {ptMultiples, "Multiples", pgScale},
    {ptScaleStart, "Start", pgScaleColors},
    {ptScaleRedLow, "Red", pgScaleColors},
    {ptScaleYellowLow, "Yellow", pgScaleColors},
    {ptScaleGreen, "Green", pgScaleColors},
    {ptScaleYellowHigh, "Yellow", pgScaleColors},
    {ptScaleRedHigh, "Red", pgScaleColors},
    {ptVneDash, "VNE Dash", pgScaleColors},
    {ptScaleEnd, "End", pgScaleColors},
    {ptWhiteStart, "White Start", pgScaleColors},
    {ptWhiteEnd, "White End", pgScaleColors},
    {ptVy, "Vy (yellow rectangle)", pgScaleMarkers},
    {ptVa, "Va (cyan rectangle)", pgScaleMarkers},
    {ptVref, "Vref (yellow triangle)", pgScaleMarkers},
    {ptVfe, "Vfe (white triangle)", pgScaleMarkers},
    {ptMajorLength, "Major Length", pgScaleStyle},
    {ptMajorWidth, "Major Width", pgScaleStyle},
    {ptMajorOffset, "Major Offset", pgScaleStyle},
    {ptMinorLength, "Minor Length", pgScaleStyle},
    {ptMinorWidth, "Minor Width", pgScaleStyle},
    {ptMinorOffset, "Minor Offset", pgScaleStyle},
    {ptBandWidth, "Band Width", pgScaleStyle},
    {ptBandOffset, "Band Offset", pgScaleStyle},
    {ptLabelFontSize, "Label Font Size", pgScaleStyle},
    {ptLabelOffset, "Label Offset", pgScaleStyle},
    {ptVRectLength, "V Rect Length", pgScaleStyle},
    {ptVRectWidth, "V Rect Width", pgScaleStyle},
    {ptVRectOffset, "V Rect Offset", pgScaleStyle},
    {ptVTriangleLength, "V Triangle Length", pgScaleStyle},
    {ptVTriangleOffset, "V Triangle Offset", pgScaleStyle},
    {ptArcStart, "Arc Start", pgScaleStyle},
    {ptArcSpan, "Arc Span", pgScaleStyle},
    // "Invalid" has no section of its own; like every key outside the
    // section table it falls back to pgProperties.
    {ptInvalid, "Invalid", pgProperties},
};

// Only the row count is checked. The order must follow the enum by hand, or a key would get its
// neighbour's label and section.
static_assert(sizeof(g_aProperties) / sizeof(g_aProperties[0]) == ptInvalid - ptTestValue + 1,
              "one row per property key");

// Indexed by PropertyGroup value, 0 to 13; pgAlarmLimits and pgAlarms both read "Alarms".
const char* const g_apGroupTitles[] = {
    "Function",     "Scale Needle",  "Limits",      "Text",   "Alarms",
    "Alarms",       "Properties",    "Color",       "Size",   "Scale",
    "Scale Colors", "Scale Markers", "Scale Style", "Invalid"};

const PropertyRow* FindRow(PropertyType eKey)
{
    if (!PropertyTable::IsKey(eKey))
        return nullptr;
    // Example: ptColor is ptTestValue + 17, so it reads row 17, "Color" in pgColor.
    return &g_aProperties[eKey - ptTestValue];
}

// The classes are fixed sets, built once on first use.
const QSet<int>& ChoiceKeys()
{
    // Local statics are built on the first call, once even with concurrent callers, and live until
    // the program exits.
    static const QSet<int> s = {ptLabelSize,  ptAlignment, ptFunction,  ptAlarmHigh,
                                ptAlarmLow,   ptLowEnd,    ptHighEnd,   ptCount,
                                ptEngineType, ptNeedle,    ptMultiples, ptDecimals};
    return s;
}

const QSet<int>& UnitValueKeys()
{
    // These keys are also in the numeric set; a key can belong to several classes.
    static const QSet<int> s = {ptTestValue, ptYellowLow, ptYellowHigh,
                                ptGreenLow,  ptGreenHigh, ptCapacity};
    return s;
}

const QSet<int>& NumericKeys()
{
    // ptCount is both numeric and a choice, so the class tests do not exclude each other.
    static const QSet<int> s = {ptTestValue,
                                ptYellowLow,
                                ptYellowHigh,
                                ptGreenLow,
                                ptGreenHigh,
                                ptCapacity,
                                ptWidth,
                                ptHeight,
                                ptThickness,
                                ptCount,
                                ptLabelStart,
                                ptLabelStep,
                                ptMajorStep,
                                ptMinorCount,
                                ptScaleStart,
                                ptScaleRedLow,
                                ptScaleYellowLow,
                                ptScaleGreen,
                                ptScaleYellowHigh,
                                ptScaleRedHigh,
                                ptVneDash,
                                ptScaleEnd,
                                ptWhiteStart,
                                ptWhiteEnd,
                                ptVy,
                                ptVa,
                                ptVref,
                                ptMajorLength,
                                ptMajorWidth,
                                ptMajorOffset,
                                ptMinorLength,
                                ptMinorWidth,
                                ptMinorOffset,
                                ptBandWidth,
                                ptBandOffset,
                                ptLabelOffset,
                                ptLabelFontSize,
                                ptVRectLength,
                                ptVRectWidth,
                                ptVRectOffset,
                                ptVTriangleLength,
                                ptVTriangleOffset,
                                ptArcStart,
                                ptArcSpan};
    return s;
}

const QSet<int>& ScaleColorKeys()
{
    // Only the five inner band boundaries; ptScaleStart, ptScaleEnd and ptVneDash are not in the
    // set.
    static const QSet<int> s = {ptScaleRedLow, ptScaleYellowLow, ptScaleGreen, ptScaleYellowHigh,
                                ptScaleRedHigh};
    return s;
}

} // namespace

bool PropertyTable::IsKey(int iKey)
{
    // The range is inclusive at both ends, so ptInvalid counts as a key and has its own row.
    return iKey >= ptTestValue && iKey <= ptInvalid;
}

QString PropertyTable::Label(PropertyType eKey)
{
    const PropertyRow* pRow = FindRow(eKey);
    // Out-of-range keys fall back to "Invalid", the same text the ptInvalid row holds.
    return QString::fromLatin1(pRow ? pRow->pLabel : "Invalid");
}

PropertyGroup PropertyTable::Group(PropertyType eKey)
{
    const PropertyRow* pRow = FindRow(eKey);
    // This is the same section as the ptInvalid row, so every key out of range is treated like
    // ptInvalid.
    return pRow ? pRow->eGroup : pgProperties;
}

QString PropertyTable::GroupTitle(PropertyGroup eGroup)
{
    // The range check keeps the array index valid; pgInvalid itself is in range and reads its own
    // "Invalid" entry.
    if (eGroup < pgFunction || eGroup > pgInvalid)
        return QStringLiteral("Invalid");
    return QString::fromLatin1(g_apGroupTitles[eGroup]);
}

bool PropertyTable::IsChoice(PropertyType eKey)
{
    // The enum value converts to int for the lookup in the set.
    return ChoiceKeys().contains(eKey);
}

bool PropertyTable::IsUnitValue(PropertyType eKey)
{
    return UnitValueKeys().contains(eKey);
}

bool PropertyTable::IsNumeric(PropertyType eKey)
{
    return NumericKeys().contains(eKey);
}

bool PropertyTable::IsOptionalMarker(PropertyType eKey)
{
    // Only ptVfe qualifies; the other markers ptVy, ptVa and ptVref are not optional.
    return eKey == ptVfe;
}

bool PropertyTable::IsScaleColor(PropertyType eKey)
{
    return ScaleColorKeys().contains(eKey);
}

} // namespace gui
