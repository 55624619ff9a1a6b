/*
 * Draws the 80 mm dial. The constructor picks the scene or export radius and sets the legend font
 * and face radius. The legend methods write the unit to the right of the centre. An "RPM" unit and
 * the second legend both go through DrawTwoLineLegend, which puts an enlarged first line above a
 * normal-sized second one.
 */
#include "scalepainter80.h"

#include <QFontMetricsF>
#include <QPainter>

namespace gui::tovi
{

namespace
{

constexpr float SceneRadius = 190.0f;
constexpr float ExportRadius = 185.0f;
constexpr float FaceRadius = 370.0f;
constexpr float DefaultStart = -1.0471976f;
constexpr float DefaultSpan = -4.1887903f;
constexpr int LegendFontSize = 16;
constexpr int FirstLineEnlargement = 10;
// Face units from the centre to the legend.
constexpr float LegendX = 290.0f;
constexpr float TwoLineShiftX = 10.0f;
constexpr float TwoLineY = 36.0f;
constexpr float LineGap = 6.0f;

} // namespace

ScalePainter80::ScalePainter80(int iExportFlag) : AbstractScalePainter(iExportFlag)
{
    const float fRadius = iExportFlag == efScene ? SceneRadius : ExportRadius;
    SetGeometry(fRadius, fRadius, fRadius, DefaultStart, DefaultSpan);
    SetLegendFont(QStringLiteral("Certa Sans"), LegendFontSize, GetColor(Color::cWhite), false);
    SetFaceRadius(FaceRadius);
}

void ScalePainter80::DrawFace(QPainter& rPainter)
{
    DrawStandardFace(rPainter, StandardFace{false, 210.0f, 150.0f, 180.0f, 337.0f, 155.0f, 185.0f});
}

void ScalePainter80::DrawLegend(QPainter& rPainter, const QString& rqsUnit)
{
    if (rqsUnit == QLatin1String("RPM"))
    {
        DrawTwoLineLegend(rPainter, rqsUnit, QStringLiteral("x100"));
        return;
    }
    DrawCenteredText(rPainter, rqsUnit, LegendFont(), LegendColor(),
                     QPointF(CenterX() + LegendX * ScaleFactor(), CenterY()));
}

void ScalePainter80::DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit)
{
    // The unit becomes the second line under "IAS". An empty unit leaves only "IAS".
    DrawTwoLineLegend(rPainter, QStringLiteral("IAS"), rqsUnit);
}

void ScalePainter80::DrawTwoLineLegend(QPainter& rPainter, const QString& rqsFirst,
                                       const QString& rqsSecond) const
{
    const float fScale = ScaleFactor();
    QFont first = LegendFont();
    // Only the first line is enlarged: its pixel size is the legend size plus 10.
    first.setPixelSize(LegendSize() + FirstLineEnlargement);
    const QFont second = LegendFont();
    // Both lines share one x, 10 face units left of the single-line legend. The first line sits 36
    // units above the centre. Both offsets are multiplied by ScaleFactor().
    const float fX = CenterX() + (LegendX - TwoLineShiftX) * fScale;
    const float fY = CenterY() - TwoLineY * fScale;
    DrawCenteredText(rPainter, rqsFirst, first, LegendColor(), QPointF(fX, fY));
    if (rqsSecond.isEmpty())
        return;
    // The second line's cap height below the first line's.
    const float fFirstHalf = float(QFontMetricsF(first).capHeight()) / 2.0f;
    const float fSecondHalf = float(QFontMetricsF(second).capHeight()) / 2.0f;
    // The second line's centre sits below the first by half of each line's cap height plus twice
    // LineGap. At scale 1 that gap is 12 units.
    DrawCenteredText(rPainter, rqsSecond, second, LegendColor(),
                     QPointF(fX, fY + fFirstHalf + LineGap * fScale * 2.0f + fSecondHalf));
}

} // namespace gui::tovi
