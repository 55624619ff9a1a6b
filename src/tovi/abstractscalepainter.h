#pragma once

// The drawing algorithms shared by the dials of the round instruments: ticks,
// colour bands, labels placed by their font metrics, the airspeed layout with
// its compressed zone, white arc, VNE dash and V-marks. Each instrument model
// has a subclass with its own centre, radius, face and legends; the same
// painter draws the scale item's pixmap and the SVG export (export flag 1).

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QString>

#include "tovi/scaledata.h"

class QPainter;
class QPainterPath;

namespace gui::tovi
{

class AbstractScalePainter
{
public:
    enum class Color
    {
        cNone = 0,
        cRed,
        cYellow,
        cGreen,
        cBlue,
        cWhite,
        cEND_MARKER
    };

    // Drawing for the page (0) or for the SVG export (1).
    enum ExportFlag
    {
        efScene = 0,
        efExport = 1
    };

    // The first 20 degrees of an airspeed arc hold the compressed zone from 0.
    static constexpr float CompressedSpan = -0.34906587f;
    static constexpr float FullTurn = 6.2831855f;
    static constexpr float Tolerance = 1e-5f;
    // More ticks or labels than this on one arc is a mistyped step, not a dial.
    static constexpr int MaxMarksPerArc = 2000;

    explicit AbstractScalePainter(int iExportFlag);
    AbstractScalePainter(const AbstractScalePainter&) = delete;
    AbstractScalePainter& operator=(const AbstractScalePainter&) = delete;

    // Virtual operations, in this order.
    virtual ~AbstractScalePainter();
    virtual void DrawFace(QPainter& rPainter) = 0;
    // Ticks, bands and labels of a scale without airspeed marks.
    virtual void DrawScale(QPainter& rPainter, const ScaleBands& rBands, const ScaleTicks& rTicks,
                           const ScaleStyle& rStyle);
    // The airspeed layout: compressed zone, bands, white arc, VNE dash, labels and V-marks.
    virtual void DrawScaleMarks(QPainter& rPainter, const ScaleBands& rBands,
                                const ScaleTicks& rTicks, const VMarks& rMarks,
                                const ScaleStyle& rStyle);
    virtual void DrawLegend(QPainter& rPainter, const QString& rqsUnit) = 0;
    virtual void DrawSecondLegend(QPainter& rPainter, const QString& rqsUnit) = 0;

    // Arc angles replace the painter's own only when both are non-zero.
    void Paint(QPainter& rPainter, const ScaleBands& rBands, const ScaleTicks& rTicks,
               const ScaleStyle& rStyle, const QString& rqsUnit, float fStart, float fSpan);
    void PaintAirspeed(QPainter& rPainter, const ScaleBands& rBands, const ScaleTicks& rTicks,
                       const VMarks& rMarks, const ScaleStyle& rStyle, const QString& rqsUnit,
                       float fStart, float fSpan);

    QRgb GetColor(Color eColor) const;
    int ExportMode() const { return m_iExport; }
    float CenterX() const { return m_fCenterX; }
    float CenterY() const { return m_fCenterY; }
    float Radius() const { return m_fRadius; }
    float StartAngle() const { return m_fStart; }
    float Span() const { return m_fSpan; }
    // Face units to pixels: 1 without a face, 0.5 for the export, else R / face radius.
    float ScaleFactor() const;

    // A value's place on an arc: the angle it maps to (reduced into [0, 2π)).
    struct Arc
    {
        float lo;
        float hi;
        float start;
        float span;
    };
    static float AngleOf(const Arc& rArc, float fValue);
    // The point at a mathematical angle and radius around the centre.
    QPointF PointAt(float fAngle, float fRadius) const;

protected:
    void SetGeometry(float fCenterX, float fCenterY, float fRadius, float fStart, float fSpan);
    void SetLegendFont(const QString& rqsFamily, int iSize, QRgb color, bool bBold);
    void SetFaceRadius(float fRadius) { m_fFaceRadius = fRadius; }

    void DrawTicks(QPainter& rPainter, const Arc& rArc, float fStep, const TickStyle& rStyle,
                   float fOffset) const;
    // A radial segment from R + offset to R + offset + length.
    void DrawRadial(QPainter& rPainter, float fAngle, float fOffset, float fLength, float fWidth,
                    QRgb color) const;
    void DrawBand(QPainter& rPainter, const Arc& rArc, float fLow, float fHigh, float fRadius,
                  float fWidth, QRgb color) const;
    void DrawBands(QPainter& rPainter, const ScaleBands& rBands, const Arc& rArc,
                   const ScaleStyle& rStyle, bool bSkipRed) const;
    void DrawLabels(QPainter& rPainter, const ScaleTicks& rTicks, const Arc& rLabelArc,
                    const ScaleStyle& rStyle) const;
    void DrawLabel(QPainter& rPainter, const QString& rqsText, float fAngle,
                   const ScaleStyle& rStyle) const;
    void DrawVMarks(QPainter& rPainter, const VMarks& rMarks, const Arc& rArc,
                    const ScaleStyle& rStyle) const;

    // Fills a text's outline with no pen; its tight bounds centred on the point.
    static void DrawCenteredText(QPainter& rPainter, const QString& rqsText, const QFont& rFont,
                                 QRgb color, const QPointF& rCenter);
    static void FillText(QPainter& rPainter, const QPointF& rBaseline, const QString& rqsText,
                         const QFont& rFont, QRgb color);
    static QFont MakeFont(const QString& rqsFamily, int iSize, bool bBold);

    // Face drawing: painter at the centre and scaled by the scale factor.
    void BeginFace(QPainter& rPainter) const;
    // The left-hand arc of radius ρ between the heights ∓h, as a polyline sampled every 0.1 rad.
    static QPolygonF LeftArc(float fRadius, float fHalfHeight);
    // A black face of disc, optional side plate and an opening of half height h and radius ρ
    // with its right edge at x, outlined in white at the outline's half height and radius.
    struct StandardFace
    {
        bool sidePlate;
        float openingRight;
        float openingHalfHeight;
        float openingRadius;
        float outlineRight;
        float outlineHalfHeight;
        float outlineRadius;
    };
    void DrawStandardFace(QPainter& rPainter, const StandardFace& rFace) const;

    QFont LegendFont() const { return MakeFont(m_qsLegendFamily, m_iLegendSize, m_bLegendBold); }
    QRgb LegendColor() const { return m_legendColor; }
    int LegendSize() const { return m_iLegendSize; }

private:
    QRgb m_aColors[int(Color::cEND_MARKER)];
    int m_iExport;
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
    float m_fRadius = 0.0f;
    float m_fStart = 0.0f;
    float m_fSpan = 0.0f;
    QString m_qsLegendFamily;
    int m_iLegendSize = 0;
    QRgb m_legendColor = 0xFFFFFF;
    bool m_bLegendBold = false;
    float m_fFaceRadius = 0.0f;
};

} // namespace gui::tovi
