/*
 * Draws the multi dial's scale on one linear arc that runs from the band start to the last band
 * edge.
 */
#include "scalepainter80multi.h"

namespace gui::tovi
{

ScalePainter80Multi::ScalePainter80Multi(int iExportFlag) : ScalePainter80(iExportFlag) {}

void ScalePainter80Multi::DrawScaleMarks(QPainter& rPainter, const ScaleBands& rBands,
                                         const ScaleTicks& rTicks, const VMarks& rMarks,
                                         const ScaleStyle& rStyle)
{
    const float fMultiples = rTicks.multiples;
    // Ticks and labels use values divided by multiples, while bands and V-marks use the raw
    // values. With start 0, end 2000 and multiples 100, the tick arc spans 0 to 20 over the same
    // angles.
    const Arc tickArc{rBands.start / fMultiples, rBands.End() / fMultiples, StartAngle(), Span()};
    const Arc valueArc{rBands.start, rBands.End(), StartAngle(), Span()};
    // An end that is not above the start draws nothing.
    if (!(valueArc.hi > valueArc.lo))
        return;
    if (rTicks.minorCount > 0)
        DrawTicks(rPainter, tickArc, rTicks.majorStep / float(rTicks.minorCount), rStyle.minor,
                  rStyle.offset.minor);
    DrawBands(rPainter, rBands, valueArc, rStyle, false);
    DrawBand(rPainter, valueArc, rMarks.whiteStart, rMarks.whiteEnd,
             Radius() + rStyle.offset.whiteArc, rStyle.band.halfWidth, rStyle.band.whiteArcColor);
    DrawTicks(rPainter, tickArc, rTicks.majorStep, rStyle.major, rStyle.offset.major);
    DrawLabels(rPainter, rTicks, tickArc, rStyle);
    DrawVMarks(rPainter, rMarks, valueArc, rStyle);
}

} // namespace gui::tovi
