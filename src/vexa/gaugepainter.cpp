/*
 * Paints the fixed pictures of the gauge elements with integer rectangles, band colours, element
 * fonts and run-length pictures. Each public Picture function opens an ElementPicture of the
 * matching Size result, gives its painter to one Draw helper and returns the pixmap with Take, so
 * a size and its drawing must change together. The band bars share Fractions for their band edges
 * and DrawMarker for the grey marker. The tube, slider, box, arc and engine status each have their
 * own helper. Percents, fractions, positions and counts are checked or clamped before they become
 * pixels, so NaN gives a defined picture.
 */
#include "vexa/gaugepainter.h"

#include "engine/elementfont.h"
#include "engine/elementpainter.h"
#include "engine/elementpicture.h"
#include "parameter/paramfunction.h"
#include "vexa/elementpictures.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace gui
{
namespace vexa
{

namespace
{

constexpr int FontTiny = terva::efTiny;
constexpr int FontSmall = terva::efSmall;
constexpr int FontNormal = terva::efNormal;

// Centre of the arc's needle; the dial halves are drawn from row 18.
constexpr int ArcCentreX = 67;
constexpr int ArcCentreY = 84;
constexpr int ArcDialTop = 18;
constexpr float ArcNeedleLength = 58.24f;
constexpr float DegreesToRadians = 0.017453292f;

constexpr int EngineUlPower = 3;

constexpr int MinimumCylinders = 2;
constexpr int MaximumCylinders = 12;

// Screen colours carry no alpha byte. Setting it to 0xFF makes the QColor opaque, because a zero
// alpha would paint nothing.
QColor Opaque(quint32 screenColor)
{
    return QColor::fromRgb(QRgb(screenColor | 0xFF000000));
}

} // namespace

GaugePainter::BandFractions GaugePainter::Fractions(int length)
{
    // qRound rounds halves away from zero. For length 110 this gives 11, 28, 83 and 99, so the low
    // red covers pixels 0 to 10 and the full low yellow covers 11 to 27.
    return {qRound(length * 0.10), qRound(length * 0.25), qRound(length * 0.75),
            qRound(length * 0.90)};
}

int GaugePainter::Percent(float position)
{
    // A position far outside the bar (inconsistent limits) or not a number draws no marker.
    if (!(position >= -1.0f && position <= 2.0f))
    {
        return -1;
    }
    return int(100.0f * position);
}

void GaugePainter::DrawBands(QPainter& painter, int x, int y, int w, int h, int lowEnd, int highEnd)
{
    const BandFractions f = Fractions(w);
    // Green fills the whole bar first. The red and yellow ends are painted over it, so where fills
    // overlap the later one wins.
    ElementPainter::FillRect(painter, x, y, w, h, Green);
    if (lowEnd == beFull || lowEnd == beRed)
    {
        ElementPainter::FillRect(painter, x, y, f.r10, h, Red);
    }
    if (lowEnd == beFull)
    {
        ElementPainter::FillRect(painter, x + f.r10, y, f.r25 - f.r10, h, Yellow);
    }
    if (lowEnd == beYellow)
    {
        ElementPainter::FillRect(painter, x, y, f.r25, h, Yellow);
    }
    // With w 110 the high red covers pixels 99 to 109. The full layout's yellow then covers 84 to
    // 99.
    if (highEnd == beFull || highEnd == beRed)
    {
        ElementPainter::FillRect(painter, x + f.r90, y, w - f.r90, h, Red);
    }
    if (highEnd == beFull)
    {
        // The instrument starts the high yellow one pixel late and lets it cover the first
        // red column.
        ElementPainter::FillRect(painter, x + f.r75 + 1, y, f.r90 - f.r75, h, Yellow);
    }
    // The yellow-only high end runs from r75 to the end, pixels 83 to 109 for w 110.
    if (highEnd == beYellow)
    {
        ElementPainter::FillRect(painter, x + f.r75, y, w - f.r75, h, Yellow);
    }
}

void GaugePainter::DrawMarker(QPainter& painter, int x, int y, int w, int h, int p)
{
    if (p < 0 || p > 100)
    {
        return;
    }
    // The 6-pixel marker is centred on the percent. With w 110, x 0 and p 50, left is 52 and the
    // marker covers 52 to 57. It reaches 2 rows above the bar and 3 rows below it.
    const int left = int(float(w) / 100.0f * float(p) + float(x) - 3.0f);
    ElementPainter::FillRect(painter, left, y - 2, 6, h + 5, MarkerGrey);
}

void GaugePainter::DrawBandBar(QPainter& painter, int x, int y, int w, int h, int p, int lowEnd,
                               int highEnd)
{
    // The carburetor layout ignores highEnd. Green covers the first and last quarter and yellow
    // the middle, using the same Fractions edges.
    if (lowEnd == beCarburetor)
    {
        const BandFractions f = Fractions(w);
        ElementPainter::FillRect(painter, x, y, w, h, Yellow);
        ElementPainter::FillRect(painter, x, y, f.r25, h, Green);
        ElementPainter::FillRect(painter, x + f.r75, y, w - f.r75, h, Green);
    }
    else
    {
        DrawBands(painter, x, y, w, h, lowEnd, highEnd);
    }
    DrawMarker(painter, x, y, w, h, p);
}

void GaugePainter::DrawCompactBandBar(QPainter& painter, int x, int y, int w, int h, int p,
                                      int lowEnd, int highEnd)
{
    // DrawBands matches no case for beCarburetor, so here that id leaves the low end plain green.
    DrawBands(painter, x, y, w, h, lowEnd, highEnd);
    DrawMarker(painter, x, y, w, h, p);
}

void GaugePainter::DrawVerticalBandBar(QPainter& painter, int x, int y, int w, int h, int p,
                                       int lowEnd, int highEnd)
{
    // The high end is at the top, and the fractions are taken of the height.
    const BandFractions f = Fractions(h);
    ElementPainter::FillRect(painter, x, y, w, h, Green);
    // High yellow covers the top h - r75 rows, and high red, drawn after it, covers the top h -
    // r90 rows. For h 100 that is 25 and 10 rows.
    if (highEnd == beFull || highEnd == beYellow)
    {
        ElementPainter::FillRect(painter, x, y, w, h - f.r75, Yellow);
    }
    if (highEnd == beFull || highEnd == beRed)
    {
        ElementPainter::FillRect(painter, x, y, w, h - f.r90, Red);
    }
    if (lowEnd == beFull || lowEnd == beYellow)
    {
        // Low yellow fills the bottom r25 rows, and low red, drawn after it, fills the bottom r10
        // rows.
        ElementPainter::FillRect(painter, x, h - f.r25, w, f.r25, Yellow);
    }
    if (lowEnd == beFull || lowEnd == beRed)
    {
        ElementPainter::FillRect(painter, x, h - f.r10, w, f.r10, Red);
    }
    if (p < 0 || p > 100)
    {
        return;
    }
    // p 0 centres the 6-row marker on the bottom row. With h 100, y 0 and p 50 the row is 47, so
    // the marker covers rows 47 to 52. The marker is 4 columns wider than the bar.
    const int row = int(float(h) - (float(h) / 100.0f * float(p) + float(y)) - 3.0f);
    ElementPainter::FillRect(painter, x - 2, row, w + 4, 6, MarkerGrey);
}

int GaugePainter::FuelPercent(float level, float capacity)
{
    // The negated test also rejects a NaN capacity.
    if (!(capacity > 0.0f))
    {
        return 0;
    }
    const float ratio = level / capacity;
    // A NaN level makes the ratio NaN, and std::clamp passes NaN through, so it is caught here
    // before qRound.
    if (std::isnan(ratio))
    {
        return 0;
    }
    // A level above the capacity gives 100, and a negative level gives 0.
    return qRound(100.0f * std::clamp(ratio, 0.0f, 1.0f));
}

void GaugePainter::DrawTube(QPainter& painter, int x, int y, int w, int h, int p, float yellowLow,
                            float greenLow, float capacity, const QColor& outline)
{
    const int bottom = y + h;
    // The bottom 8 rows are left for the bulb. With h 110, bottom is 110 and scale is 102.
    const int scale = h - 8;
    // A limit beyond the capacity lies above the fill level and one below zero under the
    // column, so the ratio is kept within 0 to 1 without changing the picture; this also
    // keeps absurd limits and a zero capacity from overflowing.
    auto level = [&](float limit)
    {
        const float ratio = capacity > 0.0f ? limit / capacity : 0.0f;
        const float kept = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
        // For example, a yellowLow of 9 with capacity 90 gives ratio 0.1 and row int(110 - 10.2) =
        // 99. Smaller rows are higher on screen.
        return int(float(bottom) - kept * float(scale));
    };
    const int redLevel = level(yellowLow);
    const int yellowLevel = level(greenLow);
    // p 50 gives a fill level of 110 - 51 = 59. p 0 gives bottom, which lies under the column, so
    // no fill is drawn.
    const int fillLevel = bottom - (std::clamp(p, 0, 100) * scale) / 100;

    // The bulb.
    painter.setBrush(QBrush(Opaque(Red)));
    painter.setPen(QPen());
    // Qt angles are in sixteenths of a degree. Starting at 180 with a span of 180 draws the lower
    // half of the ellipse in the 17 rows above bottom.
    painter.drawPie(QRect(x, bottom - 17, w, 17), 180 * 16, 180 * 16);
    painter.setBrush(Qt::NoBrush);

    // The column from the fill level down: red at the bottom, yellow above it, green above
    // that; each part ends where the one below it begins, and none reaches into the bulb.
    int floor = bottom - 8;
    auto fillPart = [&](int top, quint32 color)
    {
        // A part whose top is at or below the current floor has no rows, and the floor stays where
        // it is for the next part.
        if (top >= floor)
        {
            return;
        }
        ElementPainter::FillRect(painter, x, top, w, floor - top, color);
        floor = top;
    };
    // Each part starts at whichever of its band level and the fill level is lower on screen. With
    // red level 99, yellow 89 and fill 59, red fills rows 99 to 101, yellow 89 to 98 and green 59
    // to 88. A fill level of 95 leaves only red 99 to 101 and yellow 95 to 98.
    fillPart(std::max(redLevel, fillLevel), Red);
    fillPart(std::max(yellowLevel, fillLevel), Yellow);
    fillPart(std::max(y + 8, fillLevel), Green);

    // The outline is drawn after the fill, so it lies on top of the coloured column.
    painter.setPen(QPen(outline));
    ElementPainter::DrawVLine(painter, x, y + 8, bottom - 8);
    ElementPainter::DrawVLine(painter, x + w - 1, y + 8, bottom - 8);
    const int half = w / 2;
    // The upper quadrants, centred at y + 8, and the lower ones, at bottom - 9, are each half the
    // width across and 8 rows tall. Together they close the tube at its top and just above the
    // bulb.
    ElementPainter::DrawQuadrant(painter, x + half, y + 8, half, 8, ElementPainter::quUpperLeft,
                                 outline);
    ElementPainter::DrawQuadrant(painter, x + half, y + 8, half, 8, ElementPainter::quUpperRight,
                                 outline);
    ElementPainter::DrawQuadrant(painter, x + half, bottom - 9, half, 8,
                                 ElementPainter::quLowerLeft, outline);
    ElementPainter::DrawQuadrant(painter, x + half, bottom - 9, half, 8,
                                 ElementPainter::quLowerRight, outline);
    // The level arrow sits at the fill row, starting 3 pixels to the right of the tube's edge, in
    // the spare columns of the wider pixmap.
    ElementPainter::DrawTriangle(painter, x + w + 3, fillLevel, 7, ElementPainter::diLeft, outline);
}

float GaugePainter::SliderFraction(float value, int canId, bool horizontal)
{
    const bool trim =
        canId == parameter::ciPitchTrimPosition || canId == parameter::ciRollTrimPosition;
    if (horizontal)
    {
        // For a horizontal trim, -1 maps to 0 (left), 0 maps to 0.5 and 1 maps to 1.
        return trim ? value * 0.5f + 0.5f : value;
    }
    // The vertical track is measured from the top, so the value is inverted. A trim of 1 gives 0
    // and -1 gives 1; a plain value of 0.25 gives 0.75.
    return trim ? (1.0f - value) * 0.5f : 1.0f - value;
}

int GaugePainter::SliderKnob(float fraction)
{
    if (fraction < 0.0f)
    {
        return -4;
    }
    // The negated test also sends NaN to the far end, 104.
    if (!(fraction <= 1.0f))
    {
        return 104;
    }
    // 108 is the distance between the first and last tick rows, and the knob's 9 rows start 4
    // before its centre. Fraction 0 centres the knob on row 0, 0.5 gives 50 (centred on row 54),
    // and 1 gives 104 (centred on row 108).
    return int(108.0f * fraction) - 4;
}

void GaugePainter::DrawSlider(QPainter& painter, int knob, bool horizontal)
{
    // The vertical picture; the horizontal one exchanges x and y.
    auto fill = [&](int x, int y, int w, int h, quint32 color)
    {
        if (horizontal)
        {
            ElementPainter::FillRect(painter, y, x, h, w, color);
        }
        else
        {
            ElementPainter::FillRect(painter, x, y, w, h, color);
        }
    };
    // A tick row is a y in the vertical picture and an x in the horizontal one. from and to span
    // the other axis.
    auto tick = [&](int row, int from, int to)
    {
        if (horizontal)
        {
            ElementPainter::DrawVLine(painter, row, from, to);
        }
        else
        {
            ElementPainter::DrawHLine(painter, row, from, to);
        }
    };

    // The track is 5 pixels wide from column 10 and spans rows 0 to 107.
    fill(10, 0, 5, 108, SliderTrackColor);
    painter.setPen(QPen(Opaque(SliderTickColor), 1));
    // Long ticks at both ends and in the middle come 6 pixels in from each side, columns 0 to 6
    // and 19 to 25. The quarter ticks at 27 and 81 are half as long.
    for (int row : {0, 54, 108})
    {
        tick(row, 0, 6);
        tick(row, 19, 25);
    }
    for (int row : {27, 81})
    {
        tick(row, 3, 6);
        tick(row, 19, 22);
    }
    // The knob is drawn last so that it covers the track and the ticks. It is 21 wide from column
    // 2 and 9 rows tall from the knob offset.
    fill(2, knob, 21, 9, SliderKnobColor);
}

void GaugePainter::DrawBox(QPainter& painter, int x, int y, int w, int h, const QByteArray& label,
                           const QByteArray& value, quint32 labelColor, quint32 frameColor,
                           quint32 valueColor, quint32 fillColor)
{
    // The frame is a 19-row title band, 3-pixel sides and a 3-row foot. The fill sits inside them,
    // from row y + 19 for h - 22 rows.
    ElementPainter::FillRect(painter, x, y, w + 1, 19, frameColor);
    ElementPainter::FillRect(painter, x, y + 19, 3, h - 19, frameColor);
    ElementPainter::FillRect(painter, x + w - 2, y + 19, 3, h - 19, frameColor);
    ElementPainter::FillRect(painter, x + 3, y + h - 3, w - 5, 3, frameColor);
    // The sentinel leaves whatever lies under the box visible. BoxPicture passes 0, which gives a
    // black fill.
    if (fillColor != 0xFFFFFE)
    {
        ElementPainter::FillRect(painter, x + 3, y + 19, w - 5, h - 22, fillColor);
    }
    DrawText(painter, x + w / 2, y + 2, label, FontTiny, Opaque(labelColor),
             ElementPainter::alCenter);
    // The value row is (h - 14) / 2, which is 24 for h 62.
    DrawText(painter, x + w / 2 + 1, y + (h - 14) / 2, value, FontNormal, Opaque(valueColor),
             ElementPainter::alCenter);
}

QPoint GaugePainter::ArcNeedleTip(float position)
{
    // NaN would make cos and sin NaN, so it is drawn as position 0.
    const float kept = std::isnan(position) ? 0.0f : position;
    // Position 0 gives 200 degrees and a tip at (12, 104), down and to the left of the centre.
    // Position 0.5 gives 90 degrees and a tip at (67, 26), straight up. Because screen rows grow
    // downward, the sine is subtracted.
    const float angle = (200.0f - 220.0f * kept) * DegreesToRadians;
    return QPoint(ArcCentreX + qRound(std::cos(angle) * ArcNeedleLength),
                  ArcCentreY - qRound(std::sin(angle) * ArcNeedleLength));
}

void GaugePainter::DrawArc(QPainter& painter, const QByteArray& label, const QByteArray& value,
                           int lowEnd, int highEnd, float position, const QColor& color)
{
    DrawText(painter, ArcCentreX, 0, label, FontTiny, color, ElementPainter::alCenter);

    // Both dial halves are chosen by band-end id. The high half is drawn mirrored from the centre
    // column, so one set of half pictures serves both sides.
    const Picture565 low = ElementPictures::ArcHalf(lowEnd);
    const Picture565 high = ElementPictures::ArcHalf(highEnd);
    ElementPainter::DrawPicture565(painter, 0, ArcDialTop, low.width, low.height, low.data,
                                   low.size);
    ElementPainter::DrawPicture565Mirrored(painter, ArcCentreX, ArcDialTop, high.width, high.height,
                                           high.data, high.size);

    // The needle is drawn after the dial so that it lies over it.
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPoint(ArcCentreX, ArcCentreY), ArcNeedleTip(position));

    DrawText(painter, ArcCentreX, 99, value, FontNormal, color, ElementPainter::alCenter);
}

void GaugePainter::DrawEngineStatus(QPainter& painter, int engineType, const QColor& color)
{
    // Id 3 switches both captions, to Ign. and Sens. Any other id keeps Lane and Stat.
    const bool ulPower = engineType == EngineUlPower;
    DrawText(painter, 38, 4, ulPower ? "Ign." : "Lane", FontTiny, color, ElementPainter::alRight);
    const Picture565 on = ElementPictures::StatusLightOn();
    const Picture565 off = ElementPictures::StatusLightOff();
    // The lights are fixed pictures, on at column 45 and off at column 75, whatever the element's
    // state.
    ElementPainter::DrawPicture565(painter, 45, 0, on.width, on.height, on.data, on.size);
    ElementPainter::DrawPicture565(painter, 75, 0, off.width, off.height, off.data, off.size);
    DrawText(painter, 38, 28, ulPower ? "Sens." : "Stat.", FontTiny, color,
             ElementPainter::alRight);
    DrawText(painter, 45, 28, "OK", FontTiny, color, ElementPainter::alLeft);
}

QSize GaugePainter::CompactBarSize(int count)
{
    // Rows for 2 to 12 cylinders; anything else read from a damaged file is kept in range.
    count = std::clamp(count, MinimumCylinders, MaximumCylinders);
    // Four rows give 61 pixels: 17 for the title line and 11 for each row.
    return QSize(BarElementWidth, 11 * count + 17);
}

QPixmap GaugePainter::HorizontalBarPicture(int width, int p, int lowEnd, int highEnd)
{
    ElementPicture picture(HorizontalBarSize(width));
    QPainter& painter = picture.Painter();
    // The 12-row bar starts at row 2 of the 16-row pixmap, which leaves room for the marker that
    // begins 2 rows above the bar.
    DrawBandBar(painter, 0, 2, width, 12, p, lowEnd, highEnd);
    return picture.Take();
}

QPixmap GaugePainter::VerticalBarPicture(int height, int p, int lowEnd, int highEnd)
{
    ElementPicture picture(VerticalBarSize(height));
    QPainter& painter = picture.Painter();
    // The bar is 12 columns wide from column 2 of 16, so the marker, 4 columns wider, fills the
    // whole width.
    DrawVerticalBandBar(painter, 2, 0, 12, height, p, lowEnd, highEnd);
    return picture.Take();
}

QPixmap GaugePainter::CompoundBarPicture(const QByteArray& label, const QByteArray& value, int p,
                                         int lowEnd, int highEnd, const QColor& color,
                                         const QColor& valueColor)
{
    ElementPicture picture(CompoundBarSize());
    QPainter& painter = picture.Painter();
    // The bar lies at row 17 under the label, and the value is right-aligned at column 219.
    DrawBandBar(painter, 0, 17, 110, 11, p, lowEnd, highEnd);
    DrawText(painter, 0, 0, label, FontTiny, color, ElementPainter::alLeft);
    DrawText(painter, 219, 2, value, FontNormal, valueColor, ElementPainter::alRight);
    return picture.Take();
}

QPixmap GaugePainter::CompactBarPicture(int count, const QByteArray& label, const QByteArray& value,
                                        int p, int lowEnd, int highEnd, const QColor& color)
{
    // The count is clamped here as well because the loop below uses it. CompactBarSize only clamps
    // its own copy.
    count = std::clamp(count, MinimumCylinders, MaximumCylinders);
    ElementPicture picture(CompactBarSize(count));
    QPainter& painter = picture.Painter();
    for (int i = 0; i < count; ++i)
    {
        // Rows are 11 pixels apart from row 17 and each is 7 tall. Every row shows the same
        // marker.
        DrawCompactBandBar(painter, 0, 17 + 11 * i, 110, 7, p, lowEnd, highEnd);
    }
    DrawText(painter, 0, 0, label, FontTiny, color, ElementPainter::alLeft);
    DrawText(painter, 219, 2, value, FontNormal, color, ElementPainter::alRight);
    if (count > 3)
    {
        // From 4 rows on, the value is repeated in small type at row 11 x count - 9, which is 35
        // for 4 rows.
        DrawText(painter, 219, 11 * count - 9, value, FontSmall, color, ElementPainter::alRight);
    }
    return picture.Take();
}

QPixmap GaugePainter::FuelBarPicture(int p, float yellowLow, float greenLow, float capacity,
                                     const QColor& color)
{
    ElementPicture picture(FuelBarSize());
    QPainter& painter = picture.Painter();
    // The tube is 17 wide and 110 tall. The columns to its right hold the level arrow.
    DrawTube(painter, 0, 0, 17, 110, p, yellowLow, greenLow, capacity, color);
    return picture.Take();
}

QPixmap GaugePainter::SliderPicture(int knob, bool horizontal)
{
    ElementPicture picture(SliderSize(horizontal));
    QPainter& painter = picture.Painter();
    DrawSlider(painter, knob, horizontal);
    return picture.Take();
}

QPixmap GaugePainter::BoxPicture(const QByteArray& label, const QByteArray& value)
{
    ElementPicture picture(BoxSize());
    QPainter& painter = picture.Painter();
    // The colours are fixed: white label and value, a grey frame and a black fill.
    DrawBox(painter, 0, 0, 99, 62, label, value, 0xFFFFFF, 0x707070, 0xFFFFFF, 0);
    return picture.Take();
}

QPixmap GaugePainter::ArcPicture(const QByteArray& label, const QByteArray& value, int lowEnd,
                                 int highEnd, float position, const QColor& color)
{
    ElementPicture picture(ArcSize());
    QPainter& painter = picture.Painter();
    DrawArc(painter, label, value, lowEnd, highEnd, position, color);
    return picture.Take();
}

QPixmap GaugePainter::EngineStatusPicture(int engineType, const QColor& color)
{
    ElementPicture picture(EngineStatusSize());
    QPainter& painter = picture.Painter();
    DrawEngineStatus(painter, engineType, color);
    return picture.Take();
}

QRect GaugePainter::DrawText(QPainter& painter, int x, int y, const QByteArray& text, int fontId,
                             const QColor& color, int alignment)
{
    return ElementPainter::DrawText(painter, x, y, text, fontId, color, alignment);
}

} // namespace vexa
} // namespace gui
