#pragma once

#include "tovi/abstractscalepainter.h"

namespace gui::tovi
{

// The dial of the 80 mm altimeter: a full turn from the top, with "ALT" and the thousands
// factor of the unit in the upper half and the screen opening in the lower half.
class ScalePainterAlt : public AbstractScalePainter
{
public:
    explicit ScalePainterAlt(int iExportFlag);

    void DrawFace(QPainter& rPainter) override;
    void DrawLegend(QPainter& rPainter, const QString& rqsUnit) override;
    void DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit) override;

private:
    QString m_qsSecondFamily;
    int m_iSecondSize;
    QRgb m_secondColor;
    bool m_bSecondBold;
};

} // namespace gui::tovi
