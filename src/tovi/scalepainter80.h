#pragma once

#include "tovi/abstractscalepainter.h"

namespace gui::tovi
{

// The dial of the 80 mm instrument: a round face whose opening shows the screen; the legend
// stands right of the centre, in one or two lines.
class ScalePainter80 : public AbstractScalePainter
{
public:
    explicit ScalePainter80(int iExportFlag);

    void DrawFace(QPainter& rPainter) override;
    // "RPM" becomes the two lines "RPM" and "x100"; other units are written once.
    void DrawLegend(QPainter& rPainter, const QString& rqsUnit) override;
    // "IAS" over the unit.
    void DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit) override;

protected:
    // The first line in the legend font enlarged by 10, the second below it.
    void DrawTwoLineLegend(QPainter& rPainter, const QString& rqsFirst,
                           const QString& rqsSecond) const;
};

} // namespace gui::tovi
