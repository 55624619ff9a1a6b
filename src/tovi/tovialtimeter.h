#pragma once

#include "tovi/scalebase.h"

namespace gui::vexa
{

// The scale of the 80 mm altimeter: a full turn of altitude, without bands or marks.
class ToviAltimeter : public ScaleBase
{
public:
    ToviAltimeter(int iModel, const parameter::GlobalUnits* pUnits);

    QStringList GetWarnings() const override;
    PropertyValues PropertyDefaults(int iType) const override;
    PropertyList ColorKeys() const override;
    tovi::ScaleBands Bands() const override;

protected:
    QStringList NeedleChoices() const override;
};

} // namespace gui::vexa
