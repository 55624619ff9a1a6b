/*
 * Draws round instrument dials with QPainter: a black face with an opening, coloured bands along
 * the arc, minor and major ticks, numeric labels, legends and, on airspeed dials, V-speed marks.
 * An Arc maps a value range lo..hi linearly onto a start angle and span in radians, and each
 * radial item is placed by PointAt around the centre and radius given to SetGeometry. Paint and
 * PaintAirspeed draw the face first and then the scale parts in a fixed order, so later strokes
 * lie over earlier ones. Empty, non-finite or huge ranges are rejected before any loop or integer
 * conversion.
 */
#include "abstractscalepainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>

#include <cmath>

#include "tovi/scalefont.h"

namespace gui::tovi
{

namespace
{

// Degrees per radian; QPainter arcs use sixteenths of a degree, which is where the 16 in DrawBand
// and MaxArcSixteenths (sixteen full turns) comes from.
constexpr float RadToDeg = 57.29577951f;
// Angle step in radians between sampled points of LeftArc.
constexpr float FaceArcStep = 0.1f;
constexpr float FaceOutlineWidth = 4.0f;
constexpr double MaxArcSixteenths = 16.0 * 360.0 * 16.0;
// Labels beyond this distance from the centre, or larger than this, are not on any dial.
constexpr float MaxLabelRadius = 1e5f;
constexpr int MaxFontPixels = 500;

// Index of the first multiple of step at or above lo (last at or below hi); a quotient within
// the tolerance of an integer counts as exact.
double FirstMultiple(float fLow, float fStep)
{
    // A float quotient lying just above or below an integer, such as 3.0000001 for a low end that
    // really is the third multiple, is taken as that integer; without this, ceil would skip the
    // first tick, and floor in LastMultiple would skip the last one.
    const double dQuotient = double(fLow) / double(fStep);
    const double dNearest = std::round(dQuotient);
    if (std::fabs(dQuotient - dNearest) < AbstractScalePainter::Tolerance)
        return dNearest;
    return std::ceil(dQuotient);
}

double LastMultiple(float fHigh, float fStep)
{
    const double dQuotient = double(fHigh) / double(fStep);
    const double dNearest = std::round(dQuotient);
    if (std::fabs(dQuotient - dNearest) < AbstractScalePainter::Tolerance)
        return dNearest;
    return std::floor(dQuotient);
}

bool IsEmptyRange(const AbstractScalePainter::Arc& rArc)
{
    // Also true for hi equal to lo or below it, and for NaN ends, so AngleOf and DrawBand never
    // divide by a zero width.
    return !(rArc.hi > rArc.lo) || !std::isfinite(rArc.lo) || !std::isfinite(rArc.hi);
}

QColor ToColor(QRgb color)
{
    // Any alpha byte is ignored, so the colour is always opaque.
    return QColor::fromRgb(qRed(color), qGreen(color), qBlue(color));
}

} // namespace

AbstractScalePainter::AbstractScalePainter(int iExportFlag)
    : m_aColors{0xFFFFFE, 0xE00A0A, 0xF9DE01, 0x3BAE13, 0x0000FF, 0xFFFFFF}, m_iExport(iExportFlag)
{
    ScaleFont::EnsureRegistered();
}

AbstractScalePainter::~AbstractScalePainter() = default;

QRgb AbstractScalePainter::GetColor(Color eColor) const
{
    // eColor must be below cEND_MARKER; Q_ASSERT_X checks this only in debug builds.
    Q_ASSERT_X(int(eColor) < int(Color::cEND_MARKER), "AbstractScalePainter::GetColor",
               "int(eColor) < int(Color::cEND_MARKER)");
    return m_aColors[int(eColor)];
}

float AbstractScalePainter::ScaleFactor() const
{
    // A zero face radius gives 1 and so avoids a division. Any export mode other than efScene
    // gives a fixed 0.5; otherwise the result is radius over face radius, for example 150 / 300 =
    // 0.5.
    if (m_fFaceRadius == 0.0f)
        return 1.0f;
    if (m_iExport != efScene)
        return 0.5f;
    return m_fRadius / m_fFaceRadius;
}

void AbstractScalePainter::SetGeometry(float fCenterX, float fCenterY, float fRadius, float fStart,
                                       float fSpan)
{
    m_fCenterX = fCenterX;
    m_fCenterY = fCenterY;
    m_fRadius = fRadius;
    m_fStart = fStart;
    m_fSpan = fSpan;
}

void AbstractScalePainter::SetLegendFont(const QString& rqsFamily, int iSize, QRgb color,
                                         bool bBold)
{
    m_qsLegendFamily = rqsFamily;
    m_iLegendSize = iSize;
    m_legendColor = color;
    m_bLegendBold = bBold;
}

float AbstractScalePainter::AngleOf(const Arc& rArc, float fValue)
{
    // Maps fValue linearly and then reduces the angle into 0 .. FullTurn. With lo 0, hi 200, start
    // 1 and span -3, the value 100 gives 1 - 1.5 = -0.5, and FullTurn is then added. Callers check
    // IsEmptyRange first, because hi equal to lo divides by zero.
    const float fAngle = rArc.start + (fValue - rArc.lo) / (rArc.hi - rArc.lo) * rArc.span;
    float fReduced = std::fmod(fAngle, FullTurn);
    if (fReduced < 0.0f)
        fReduced += FullTurn;
    return fReduced;
}

QPointF AbstractScalePainter::PointAt(float fAngle, float fRadius) const
{
    // y is subtracted because screen y grows downward, so angle 0 lies right of the centre and
    // larger angles turn counter-clockwise.
    return QPointF(m_fCenterX + fRadius * std::cos(fAngle),
                   m_fCenterY - fRadius * std::sin(fAngle));
}

void AbstractScalePainter::Paint(QPainter& rPainter, const ScaleBands& rBands,
                                 const ScaleTicks& rTicks, const ScaleStyle& rStyle,
                                 const QString& rqsUnit, float fStart, float fSpan)
{
    // Both must be non-zero to replace the geometry from SetGeometry, so a start angle of exactly
    // 0 can only come from SetGeometry.
    if (fStart != 0.0f && fSpan != 0.0f)
    {
        m_fStart = fStart;
        m_fSpan = fSpan;
    }
    DrawFace(rPainter);
    DrawScale(rPainter, rBands, rTicks, rStyle);
    if (!rqsUnit.isEmpty())
        DrawLegend(rPainter, rqsUnit);
}

void AbstractScalePainter::PaintAirspeed(QPainter& rPainter, const ScaleBands& rBands,
                                         const ScaleTicks& rTicks, const VMarks& rMarks,
                                         const ScaleStyle& rStyle, const QString& rqsUnit,
                                         float fStart, float fSpan)
{
    if (fStart != 0.0f && fSpan != 0.0f)
    {
        m_fStart = fStart;
        m_fSpan = fSpan;
    }
    DrawFace(rPainter);
    DrawScaleMarks(rPainter, rBands, rTicks, rMarks, rStyle);
    // Unlike Paint, the airspeed legend is drawn even when the unit is empty.
    DrawSecondLegend(rPainter, rqsUnit);
}

void AbstractScalePainter::DrawScale(QPainter& rPainter, const ScaleBands& rBands,
                                     const ScaleTicks& rTicks, const ScaleStyle& rStyle)
{
    const float fMultiples = rTicks.multiples;
    // Ticks and labels use band values divided by multiples, while bands use the raw values. Both
    // arcs share start and span, so with bands 0..20000 and multiples 100 tick 50 falls at the
    // angle of band value 5000.
    const Arc tickArc{rBands.start / fMultiples, rBands.End() / fMultiples, m_fStart, m_fSpan};
    const Arc bandArc{rBands.start, rBands.End(), m_fStart, m_fSpan};
    // The minor step is majorStep / minorCount, e.g. 10 / 5 = 2. A count of 0 means no minor ticks
    // and no division by zero. Bands go over the minor ticks, and major ticks and labels over the
    // bands.
    if (rTicks.minorCount > 0)
        DrawTicks(rPainter, tickArc, rTicks.majorStep / float(rTicks.minorCount), rStyle.minor,
                  rStyle.offset.minor);
    DrawBands(rPainter, rBands, bandArc, rStyle, false);
    DrawTicks(rPainter, tickArc, rTicks.majorStep, rStyle.major, rStyle.offset.major);
    DrawLabels(rPainter, rTicks, tickArc, rStyle);
}

void AbstractScalePainter::DrawScaleMarks(QPainter& rPainter, const ScaleBands& rBands,
                                          const ScaleTicks& rTicks, const VMarks& rMarks,
                                          const ScaleStyle& rStyle)
{
    const float fMultiples = rTicks.multiples;
    const float fStartValue = rBands.start / fMultiples;

    // The compressed zone from 0 to the start value.
    const Arc zone{0.0f, fStartValue, m_fStart, CompressedSpan};
    // A non-finite start value gives step 0, and then no zone ticks. Start value 40 gives major
    // ticks at 0 and 40 and minor ticks every 20. Start value 1 gives a minor step of floor(0.5) =
    // 0, which DrawTicks ignores, so only major ticks remain.
    const float fZoneStep = std::isfinite(fStartValue) ? std::floor(fStartValue) : 0.0f;
    if (fZoneStep >= 1.0f)
    {
        DrawTicks(rPainter, zone, std::floor(fZoneStep / 2.0f), rStyle.minor, rStyle.offset.minor);
        DrawTicks(rPainter, zone, fZoneStep, rStyle.major, rStyle.offset.major);
    }
    // The "0" label sits at m_fStart itself, not at an angle from AngleOf. Decimals are clamped to
    // 0..6, so 1 gives "0.0".
    DrawLabel(rPainter, QString::number(0.0, 'f', qBound(0, rTicks.decimals, 6)), m_fStart, rStyle);

    // The main scale over the rest of the arc.
    const float fMainStart = m_fStart + CompressedSpan;
    // The main scale shares the rest of the arc, starting where the compressed zone ends.
    const float fMainSpan = m_fSpan - CompressedSpan;
    const Arc tickArc{fStartValue, rBands.End() / fMultiples, fMainStart, fMainSpan};
    const Arc valueArc{rBands.start, rBands.End(), fMainStart, fMainSpan};
    if (rTicks.minorCount > 0)
        DrawTicks(rPainter, tickArc, rTicks.majorStep / float(rTicks.minorCount), rStyle.minor,
                  rStyle.offset.minor);
    // Red bands are skipped here because they appear only as the dash drawn below.
    DrawBands(rPainter, rBands, valueArc, rStyle, true);
    if (!IsEmptyRange(valueArc))
        DrawBand(rPainter, valueArc, rMarks.whiteStart, rMarks.whiteEnd,
                 m_fRadius + rStyle.offset.whiteArc, rStyle.band.halfWidth,
                 rStyle.band.whiteArcColor);
    DrawTicks(rPainter, tickArc, rTicks.majorStep, rStyle.major, rStyle.offset.major);

    // A red band is shown as a dash at its low end only.
    if (!IsEmptyRange(valueArc))
    {
        // Each edge ends the band that began at the previous edge, or at start for the first one.
        // With start 40 and edges 120 green, 160 yellow and 200 red, the dash is drawn at 160.
        float fLow = rBands.start;
        for (const ScaleBandEdge& rEdge : rBands.edges)
        {
            if (rEdge.color == bcRed)
                DrawRadial(rPainter, AngleOf(valueArc, fLow), rStyle.offset.vneDash,
                           rStyle.vneDash.length, rStyle.vneDash.width, GetColor(Color::cRed));
            fLow = rEdge.value;
        }
    }
    DrawLabels(rPainter, rTicks, tickArc, rStyle);
    DrawVMarks(rPainter, rMarks, valueArc, rStyle);
}

void AbstractScalePainter::DrawTicks(QPainter& rPainter, const Arc& rArc, float fStep,
                                     const TickStyle& rStyle, float fOffset) const
{
    // The negated test also rejects a NaN step.
    if (!(fStep > 0.0f) || IsEmptyRange(rArc))
        return;
    const double dFirst = FirstMultiple(rArc.lo, fStep);
    const double dLast = LastMultiple(rArc.hi, fStep);
    // Checked in floating point: a range of 1e30 would not fit an integer count.
    if (!(dLast - dFirst <= MaxMarksPerArc))
        return;
    // Ticks are placed at index × step, not by adding steps, so rounding error does not build up.
    // For lo 0, hi 100 and step 20 the indices 0..5 give six ticks, 0 to 100.
    for (double d = dFirst; d <= dLast; d += 1.0)
        DrawRadial(rPainter, AngleOf(rArc, float(d * double(fStep))), fOffset, rStyle.length,
                   rStyle.width, rStyle.color);
}

void AbstractScalePainter::DrawRadial(QPainter& rPainter, float fAngle, float fOffset,
                                      float fLength, float fWidth, QRgb color) const
{
    // Flat caps make the stroke end exactly at the inner and outer radius.
    QPen pen(ToColor(color), qreal(fWidth), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    rPainter.setPen(pen);
    rPainter.setBrush(Qt::NoBrush);
    // The offset is measured from the dial radius; a negative one draws inside it.
    const float fInner = m_fRadius + fOffset;
    rPainter.drawLine(PointAt(fAngle, fInner), PointAt(fAngle, fInner + fLength));
}

void AbstractScalePainter::DrawBand(QPainter& rPainter, const Arc& rArc, float fLow, float fHigh,
                                    float fRadius, float fWidth, QRgb color) const
{
    // The start is reduced by AngleOf, but the span is not, and its sign follows the arc's span.
    // Values 0..100 on lo 0, hi 200 with span -3 give -1.5 rad, about -1375 sixteenths, which Qt
    // draws clockwise.
    const double dStart = double(AngleOf(rArc, fLow)) * RadToDeg * 16.0;
    const double dSpan =
        double(fHigh - fLow) / double(rArc.hi - rArc.lo) * double(rArc.span) * RadToDeg * 16.0;
    // Angles beyond a few turns come only from values no dial can show.
    if (!(std::fabs(dStart) < MaxArcSixteenths && std::fabs(dSpan) < MaxArcSixteenths))
        return;
    const int iStart = qRound(dStart);
    const int iSpan = qRound(dSpan);
    QPen pen(ToColor(color), qreal(fWidth), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    rPainter.setPen(pen);
    rPainter.setBrush(Qt::NoBrush);
    const QRectF rect(m_fCenterX - fRadius, m_fCenterY - fRadius, 2.0f * fRadius, 2.0f * fRadius);
    // drawArc counts from three o'clock, counter-clockwise positive, which matches PointAt's
    // angles.
    rPainter.drawArc(rect, iStart, iSpan);
}

void AbstractScalePainter::DrawBands(QPainter& rPainter, const ScaleBands& rBands, const Arc& rArc,
                                     const ScaleStyle& rStyle, bool bSkipRed) const
{
    if (IsEmptyRange(rArc))
        return;
    float fLow = rBands.start;
    for (const ScaleBandEdge& rEdge : rBands.edges)
    {
        // The colour must lie above bcNone and below cEND_MARKER so that GetColor stays inside its
        // table; an edge that is not drawn still moves fLow on, which leaves a gap. Edge colour
        // codes are used directly as Color values.
        const bool bDrawn = rEdge.color > bcNone && rEdge.color < qint8(Color::cEND_MARKER) &&
                            !(bSkipRed && rEdge.color == bcRed);
        if (bDrawn)
            DrawBand(rPainter, rArc, fLow, rEdge.value, m_fRadius + rStyle.offset.band,
                     rStyle.band.width, GetColor(Color(rEdge.color)));
        fLow = rEdge.value;
    }
}

void AbstractScalePainter::DrawLabels(QPainter& rPainter, const ScaleTicks& rTicks,
                                      const Arc& rLabelArc, const ScaleStyle& rStyle) const
{
    if (!(rTicks.labelStep > 0.0f) || IsEmptyRange(rLabelArc) || !std::isfinite(rTicks.labelStart))
        return;
    // The number of label steps from labelStart up to hi, with Tolerance allowing for rounding.
    // labelStart 0, step 20 and hi 100 give 5, so labels 0, 20, …, 100; on a full turn the last
    // one is dropped and 80 is the final label.
    const double dCount = std::floor((double(rLabelArc.hi) + Tolerance - rTicks.labelStart) /
                                     double(rTicks.labelStep));
    // A labelStart above hi gives a negative count and draws nothing.
    if (!(dCount >= 0.0 && dCount <= MaxMarksPerArc))
        return;
    int iLast = int(dCount);
    // On a full turn the last label would cover the first.
    if (std::fabs(std::fabs(rLabelArc.span) - FullTurn) < Tolerance)
        --iLast;
    const int iDecimals = qBound(0, rTicks.decimals, 6);
    for (int i = 0; i <= iLast; ++i)
    {
        const float fValue = rTicks.labelStart + float(i) * rTicks.labelStep;
        DrawLabel(rPainter, QString::number(double(fValue), 'f', iDecimals),
                  AngleOf(rLabelArc, fValue), rStyle);
    }
}

void AbstractScalePainter::DrawLabel(QPainter& rPainter, const QString& rqsText, float fAngle,
                                     const ScaleStyle& rStyle) const
{
    const QFont font = MakeFont(rStyle.label.family, rStyle.label.size, rStyle.label.bold);
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.tightBoundingRect(rqsText);
    const int iX1 = bounds.left();
    const int iY1 = bounds.top();
    const int iWidth = bounds.right() - iX1 + 1;
    const int iHeight = bounds.bottom() - iY1 + 1;
    const int iChar = metrics.averageCharWidth();
    // The text's middle is put at the point on the label radius; iY1 is negative above the
    // baseline. Half of iH then moves it sideways: outward for labels outside the dial and inward
    // for labels inside, most at the left and right of the dial. Width 30 with an average
    // character of 8 gives 30 - 2·5 = 20, so at angle 0 an outside label moves 10 to the right. iO
    // / 7 adds a small vertical nudge, and integer division truncates each shift.
    const float fRadius = m_fRadius + rStyle.offset.label;
    // Checked before qRound converts the products to int.
    if (!(std::fabs(fRadius) < MaxLabelRadius))
        return;
    const int iH = qRound(float(iWidth - 2 * ((7 * iChar) / 10)) * std::cos(fAngle));
    const int iO = qRound(float(iHeight) * std::sin(fAngle));
    const float fBaseX =
        float(qRound(fRadius * std::cos(fAngle))) + m_fCenterX - float(iWidth / 2) - 1.0f;
    const float fBaseY =
        m_fCenterY - float(qRound(fRadius * std::sin(fAngle))) - float(iY1 + iHeight / 2);
    QPointF baseline;
    if (rStyle.offset.label < 0.0f)
        baseline = QPointF(fBaseX - float(iH / 2), fBaseY + float(iO / 7));
    else
        baseline = QPointF(fBaseX + float(iH / 2), fBaseY - float(iO / 7));
    FillText(rPainter, baseline, rqsText, font, rStyle.label.color);
}

void AbstractScalePainter::DrawVMarks(QPainter& rPainter, const VMarks& rMarks, const Arc& rArc,
                                      const ScaleStyle& rStyle) const
{
    if (IsEmptyRange(rArc))
        return;
    for (const VMark& rMark : rMarks.marks)
    {
        // Marks outside lo..hi, or NaN, are skipped.
        if (!(rMark.value >= rArc.lo && rMark.value <= rArc.hi))
            continue;
        const float fAngle = AngleOf(rArc, rMark.value);
        if (rMark.shape == vsRectangle)
        {
            DrawRadial(rPainter, fAngle, rStyle.offset.vRect, rStyle.vRect.length,
                       rStyle.vRect.width, rMark.color);
            continue;
        }
        if (rMark.shape != vsTriangle)
        {
            qWarning("Unknown VMark Shape");
            continue;
        }
        const float fSize = rStyle.vTriangle.length;
        QPolygonF triangle;
        // In local coordinates the base runs along y through the origin, and the apex lies 1.5 ×
        // size toward -x.
        triangle << QPointF(0.0, -fSize) << QPointF(-1.5 * fSize, 0.0) << QPointF(0.0, fSize);
        rPainter.save();
        rPainter.setRenderHint(QPainter::Antialiasing, true);
        // The painter moves to the mark point first, so the rotation turns about it; save and
        // restore keep the transform and antialiasing from reaching later drawing.
        rPainter.translate(PointAt(fAngle, m_fRadius + rStyle.offset.vTriangle));
        // +x points radially outward, so the apex points to the centre.
        rPainter.rotate(-double(fAngle) * RadToDeg);
        rPainter.setPen(Qt::NoPen);
        rPainter.setBrush(ToColor(rMark.color));
        rPainter.drawPolygon(triangle);
        rPainter.restore();
    }
}

QFont AbstractScalePainter::MakeFont(const QString& rqsFamily, int iSize, bool bBold)
{
    QFont font(rqsFamily);
    // Pixels, not points: the dial must not change with a device's resolution.
    font.setPixelSize(qBound(1, iSize, MaxFontPixels));
    font.setBold(bBold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void AbstractScalePainter::FillText(QPainter& rPainter, const QPointF& rBaseline,
                                    const QString& rqsText, const QFont& rFont, QRgb color)
{
    QPainterPath path;
    // The text is filled as a path with no pen, so the glyphs have no outline. rBaseline is the
    // left end of the baseline.
    path.addText(rBaseline, rFont, rqsText);
    rPainter.save();
    rPainter.setRenderHint(QPainter::Antialiasing, true);
    rPainter.setPen(Qt::NoPen);
    rPainter.setBrush(ToColor(color));
    rPainter.drawPath(path);
    rPainter.restore();
}

void AbstractScalePainter::DrawCenteredText(QPainter& rPainter, const QString& rqsText,
                                            const QFont& rFont, QRgb color, const QPointF& rCenter)
{
    const QRectF bounds = QFontMetricsF(rFont).tightBoundingRect(rqsText);
    // The tight bounding rect is measured from the baseline origin, so subtracting its centre puts
    // the middle of the ink at rCenter.
    FillText(rPainter, rCenter - bounds.center(), rqsText, rFont, color);
}

void AbstractScalePainter::BeginFace(QPainter& rPainter) const
{
    // Face shapes are drawn in fixed units around the origin and scaled to the dial. The transform
    // is not undone here; callers wrap this in save and restore.
    const qreal dScale = ScaleFactor();
    rPainter.translate(m_fCenterX, m_fCenterY);
    rPainter.scale(dScale, dScale);
}

QPolygonF AbstractScalePainter::LeftArc(float fRadius, float fHalfHeight)
{
    QPolygonF points;
    // θ = 0 is the top of the circle and π/2 its left point. The arc runs from y = -h to y = +h
    // through the left side: r 100, h 50 gives θ from about 1.047 to 2.094 and points (-86.6, -50)
    // … (-100, 0) … (-86.6, 50). The clamp keeps acos defined when h exceeds r, and the result is
    // then the whole left half.
    const float fFirst = std::acos(qBound(-1.0f, fHalfHeight / fRadius, 1.0f));
    const float fLast = float(M_PI) - fFirst;
    for (float fTheta = fFirst; fTheta < fLast; fTheta += FaceArcStep)
        points << QPointF(-fRadius * std::sin(fTheta), -fRadius * std::cos(fTheta));
    // The loop stops short of fLast, so the end point is added on its own.
    points << QPointF(-fRadius * std::sin(fLast), -fRadius * std::cos(fLast));
    return points;
}

void AbstractScalePainter::DrawStandardFace(QPainter& rPainter, const StandardFace& rFace) const
{
    rPainter.save();
    rPainter.setRenderHint(QPainter::Antialiasing, true);
    BeginFace(rPainter);

    QPainterPath face;
    face.addEllipse(QPointF(0.0, 0.0), m_fFaceRadius, m_fFaceRadius);
    if (rFace.sidePlate)
    {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(210.0, -260.0, 80.0, 520.0), 20.0, 20.0);
        face = face.united(plate);
    }
    QPolygonF opening;
    // Right edge going up, then the left arc going down, so the polygon closes without crossing
    // itself.
    opening << QPointF(rFace.openingRight, rFace.openingHalfHeight)
            << QPointF(rFace.openingRight, -rFace.openingHalfHeight)
            << LeftArc(rFace.openingRadius, rFace.openingHalfHeight);
    QPainterPath hole;
    hole.addPolygon(opening);
    hole.closeSubpath();
    // Subtracting the opening leaves a black face with a window cut out.
    face = face.subtracted(hole);
    rPainter.setPen(Qt::NoPen);
    rPainter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    rPainter.drawPath(face);

    QPolygonF outline;
    // An open polyline: the right side of the outline is not drawn. Its 4-unit width is scaled
    // along with the face.
    outline << QPointF(rFace.outlineRight, -rFace.outlineHalfHeight)
            << LeftArc(rFace.outlineRadius, rFace.outlineHalfHeight)
            << QPointF(rFace.outlineRight, rFace.outlineHalfHeight);
    rPainter.setPen(QPen(Qt::white, FaceOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    rPainter.setBrush(Qt::NoBrush);
    rPainter.drawPolyline(outline);
    // Also undoes the BeginFace translation and scale.
    rPainter.restore();
}

} // namespace gui::tovi
