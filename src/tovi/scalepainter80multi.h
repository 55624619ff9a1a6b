#pragma once

#include "tovi/scalepainter80.h"

namespace gui::tovi
{

// An 80 mm dial for scales that carry airspeed marks without the compressed zone: the whole
// arc is linear from the start value. It shares the face and legends of the 80 mm dial.
class ScalePainter80Multi : public ScalePainter80
{
public:
    explicit ScalePainter80Multi(int iExportFlag);

    void DrawScaleMarks(QPainter& rPainter, const ScaleBands& rBands, const ScaleTicks& rTicks,
                        const VMarks& rMarks, const ScaleStyle& rStyle) override;
};

} // namespace gui::tovi
