/*
 * Draws the 57 mm dial. The constructor sets the geometry, the legend font and the face radius for
 * either the scene or export. The legend methods place the unit text to the right of the centre,
 * in face units multiplied by ScaleFactor(). Both legends draw the same text. An "RPM" unit is
 * spelled out as a vertical column of single characters.
 */
#include "scalepainter57.h"

#include <QFontMetricsF>
#include <QPainter>

namespace gui::tovi
{

namespace
{

constexpr float SceneRadius = 150.0f;
constexpr float ExportRadius = 134.0f;
constexpr float FaceRadius = 267.5f;
constexpr float DefaultStart = -1.0471976f;
constexpr float DefaultSpan = -4.1887903f;
constexpr int LegendFontSize = 12;
// Face units from the centre to the legend.
constexpr float LegendX = 250.0f;
constexpr float ColumnX = 210.0f + 10.0f;
constexpr float ColumnGap = 5.0f;
const char* const RpmColumn = "RPM   x1000";

} // namespace

ScalePainter57::ScalePainter57(int iExportFlag) : AbstractScalePainter(iExportFlag)
{
    // Any flag other than efScene takes the export radius. Passing the radius as both centre
    // coordinates puts the circle's left and top edges at the origin.
    const float fRadius = iExportFlag == efScene ? SceneRadius : ExportRadius;
    SetGeometry(fRadius, fRadius, fRadius, DefaultStart, DefaultSpan);
    SetLegendFont(QStringLiteral("Certa Sans"), LegendFontSize, GetColor(Color::cWhite), false);
    SetFaceRadius(FaceRadius);
}

void ScalePainter57::DrawFace(QPainter& rPainter)
{
    DrawStandardFace(rPainter, StandardFace{true, 210.0f, 145.0f, 165.0f, 295.0f, 150.0f, 170.0f});
}

void ScalePainter57::DrawLegend(QPainter& rPainter, const QString& rqsUnit)
{
    const float fScale = ScaleFactor();
    const QFont font = LegendFont();
    if (rqsUnit != QLatin1String("RPM"))
    {
        DrawCenteredText(rPainter, rqsUnit, font, LegendColor(),
                         QPointF(CenterX() + LegendX * fScale, CenterY()));
        return;
    }
    const QString qsColumn = QString::fromLatin1(RpmColumn);
    const QFontMetricsF metrics(font);
    const float fGap = ColumnGap * fScale;
    // The column's height is the sum of each character's tight height, plus one gap between each
    // pair of neighbours. The 11 characters have 10 gaps, which is 50 units at scale 1.
    float fHeight = 0.0f;
    for (const QChar ch : qsColumn)
        fHeight += float(metrics.tightBoundingRect(QString(ch)).height());
    fHeight += fGap * float(qsColumn.size() - 1);

    const float fX = CenterX() + ColumnX * fScale;
    float fTop = CenterY() - fHeight / 2.0f;
    for (const QChar ch : qsColumn)
    {
        const float fCharHeight = float(metrics.tightBoundingRect(QString(ch)).height());
        // Spaces are not drawn, but they still advance by their measured height and a gap. This
        // keeps "RPM" apart from "x1000".
        if (!ch.isSpace())
            DrawCenteredText(rPainter, QString(ch), font, LegendColor(),
                             QPointF(fX, fTop + fCharHeight / 2.0f));
        fTop += fCharHeight + fGap;
    }
}

void ScalePainter57::DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit)
{
    DrawLegend(rPainter, rqsUnit);
}

} // namespace gui::tovi
