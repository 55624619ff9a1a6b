#pragma once

#include "tovi/scalebase.h"

namespace gui::vexa
{

// The scale of the 57 and 80 mm instruments: airspeed, engine RPM or a generic quantity,
// with up to five colour bands and, for airspeed, the white arc and the V-speed marks.
class ToviStandard : public ScaleBase
{
public:
    ToviStandard(int iModel, const parameter::GlobalUnits* pUnits);

    QStringList GetWarnings() const override;
    PropertyValues PropertyDefaults(int iType) const override;
    PropertyList ColorKeys() const override;
    tovi::ScaleBands Bands() const override;
    tovi::VMarks Marks() const override;

protected:
    QStringList NeedleChoices() const override;
};

} // namespace gui::vexa
