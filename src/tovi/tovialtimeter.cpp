/*
 * Defines the altimeter scale on top of ScaleBase. It offers only the altitude needle type and
 * supplies fixed defaults for a 0 to 10000 range labelled in thousands. It reports no warnings and
 * no colour keys.
 */
#include "tovialtimeter.h"

namespace gui::vexa
{

namespace
{

constexpr int TypeAltitude = 3;

} // namespace

ToviAltimeter::ToviAltimeter(int iModel, const parameter::GlobalUnits* pUnits)
    : ScaleBase(iModel, pUnits)
{
    Initialize(QStringLiteral("Altitude"));
}

QStringList ToviAltimeter::NeedleChoices() const
{
    return parameter::ScaleTypeLabels({TypeAltitude});
}

QStringList ToviAltimeter::GetWarnings() const
{
    return {};
}

PropertyValues ToviAltimeter::PropertyDefaults(int) const
{
    return {
        {ptMajorStep, 1.0},
        {ptMinorCount, 5},
        {ptLabelStart, 0.0},
        {ptLabelStep, 1.0},
        {ptMultiples, QStringLiteral("1000")},
        {ptDecimals, QStringLiteral("0")},
        {ptScaleStart, 0.0},
        {ptScaleEnd, 10000.0},
    };
}

PropertyList ToviAltimeter::ColorKeys() const
{
    return {};
}

// One uncoloured edge at the scale end makes a single plain band from start to end; with the
// defaults that band runs from 0 to 10000.
tovi::ScaleBands ToviAltimeter::Bands() const
{
    tovi::ScaleBands bands;
    bands.start = Number(ptScaleStart);
    bands.edges << tovi::ScaleBandEdge{Number(ptScaleEnd), tovi::bcNone, 0};
    return bands;
}

} // namespace gui::vexa
