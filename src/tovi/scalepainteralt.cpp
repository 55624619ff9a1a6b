#include "scalepainteralt.h"

#include <QPainter>
#include <QPainterPath>

namespace gui::tovi
{

namespace
{

constexpr float SceneCenterX = 205.0f;
constexpr float SceneCenterY = 200.0f;
constexpr float ExportCenterX = 200.0f;
constexpr float ExportCenterY = 195.0f;
constexpr float SceneRadius = 190.0f;
constexpr float ExportRadius = 185.0f;
constexpr float FaceRadius = 370.0f;
constexpr float DefaultStart = -4.712389f;
constexpr float DefaultSpan = -6.2831855f;
constexpr int LegendFontSize = 30;
constexpr int SecondLegendSize = 13;
// Pixels above the centre of the unit line and, further up, of "ALT" (at scale factor 1).
constexpr float UnitLineY = 99.0f;
constexpr float AltLineY = 55.0f;

// The face in face units: a disc slightly larger than the scale circle, the mounting plate,
// its four screw holes and the window through which the screen shows.
constexpr float DiscRadius = 390.0f;
const QRectF MountingPlate(-400.0, -250.0, 800.0, 500.0);
constexpr float PlateCorner = 20.0f;
constexpr float ScrewX = 362.0f;
constexpr float ScrewY = 212.0f;
constexpr float ScrewRadius = 14.0f;
const QRectF ScreenWindow(-206.0, 44.0, 432.0, 248.0);
constexpr float WindowCorner = 16.0f;
const QRectF WindowFrame(-214.0, 36.0, 448.0, 264.0);
constexpr float FrameWidth = 4.0f;
// Small tabs at the window's upper corners hold the glass, as on the round dials.
const QRectF LeftTab(-226.0, 36.0, 16.0, 22.0);
const QRectF RightTab(230.0, 36.0, 16.0, 22.0);

} // namespace

ScalePainterAlt::ScalePainterAlt(int iExportFlag)
    : AbstractScalePainter(iExportFlag), m_qsSecondFamily(QStringLiteral("Certa Sans")),
      m_iSecondSize(SecondLegendSize), m_secondColor(0xFFFFFF), m_bSecondBold(false)
{
    if (iExportFlag == efScene)
        SetGeometry(SceneCenterX, SceneCenterY, SceneRadius, DefaultStart, DefaultSpan);
    else
        SetGeometry(ExportCenterX, ExportCenterY, ExportRadius, DefaultStart, DefaultSpan);
    SetLegendFont(QStringLiteral("Certa Sans"), LegendFontSize, GetColor(Color::cWhite), false);
    SetFaceRadius(FaceRadius);
}

void ScalePainterAlt::DrawFace(QPainter& rPainter)
{
    rPainter.save();
    rPainter.setRenderHint(QPainter::Antialiasing, true);
    BeginFace(rPainter);

    QPainterPath face;
    face.addEllipse(QPointF(0.0, 0.0), DiscRadius, DiscRadius);
    QPainterPath plate;
    plate.addRoundedRect(MountingPlate, PlateCorner, PlateCorner);
    face = face.united(plate);
    QPainterPath tabs;
    tabs.addRect(LeftTab);
    tabs.addRect(RightTab);
    face = face.united(tabs);
    QPainterPath holes;
    for (const float fX : {-ScrewX, ScrewX})
    {
        for (const float fY : {-ScrewY, ScrewY})
            holes.addEllipse(QPointF(fX, fY), ScrewRadius, ScrewRadius);
    }
    holes.addRoundedRect(ScreenWindow, WindowCorner, WindowCorner);
    face = face.subtracted(holes);
    rPainter.setPen(Qt::NoPen);
    rPainter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    rPainter.drawPath(face);

    rPainter.setPen(QPen(Qt::white, FrameWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    rPainter.setBrush(Qt::NoBrush);
    rPainter.drawRoundedRect(WindowFrame, WindowCorner + 4.0, WindowCorner + 4.0);
    rPainter.restore();
}

void ScalePainterAlt::DrawLegend(QPainter& rPainter, const QString& rqsUnit)
{
    // Without a face the offsets are in pixels; with one they scale with it.
    float fUnitY = UnitLineY;
    float fAltY = AltLineY;
    if (ScaleFactor() != 1.0f)
    {
        fUnitY *= ScaleFactor();
        fAltY *= ScaleFactor();
    }
    DrawCenteredText(rPainter, QStringLiteral("ALT"), LegendFont(), LegendColor(),
                     QPointF(CenterX(), CenterY() - fUnitY - fAltY));
    const QFont second = MakeFont(m_qsSecondFamily, m_iSecondSize, m_bSecondBold);
    DrawCenteredText(rPainter, QStringLiteral("x1000 ") + rqsUnit, second, m_secondColor,
                     QPointF(CenterX(), CenterY() - fUnitY));
}

void ScalePainterAlt::DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit)
{
    DrawLegend(rPainter, rqsUnit);
}

} // namespace gui::tovi
