#pragma once

#include "tovi/abstractscalepainter.h"

namespace gui::tovi
{

// The dial of the 57 mm instrument: a round face with a side plate on the right, where the
// unit legend stands.
class ScalePainter57 : public AbstractScalePainter
{
public:
    explicit ScalePainter57(int iExportFlag);

    void DrawFace(QPainter& rPainter) override;
    // "RPM" is stacked vertically with its "x1000" factor; other units are written once.
    void DrawLegend(QPainter& rPainter, const QString& rqsUnit) override;
    void DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit) override;
};

} // namespace gui::tovi
