#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include "engine/screencolor.h"

class QPainter;

namespace gui
{
namespace vexa
{

// The fixed pictures of the bar, slider, box, arc and engine status elements, drawn the way
// the instrument draws them: integer rectangles in its band colours, its element fonts and
// its constant run-length pictures. Stateless; each element kind turns its properties into
// the arguments and calls these on a painter open on its pixmap.
class GaugePainter
{
public:
    // Screen colours of the bands, the marker and the slider.
    static constexpr quint32 Red = ScreenColor::Red;
    static constexpr quint32 Yellow = ScreenColor::Yellow;
    static constexpr quint32 Green = ScreenColor::Green;
    static constexpr quint32 MarkerGrey = 0x808080;
    static constexpr quint32 SliderTrackColor = 0xE0E0E0;
    static constexpr quint32 SliderTickColor = 0xC0C0C0;
    static constexpr quint32 SliderKnobColor = 0x00BFFF;

    // Band layouts of the low and high ends (ids of the low-end and high-end choices).
    enum BandEnd
    {
        beFull = 0,       // red and yellow
        beYellow = 1,     // yellow only
        beRed = 2,        // red only
        beCarburetor = 3, // low end only: green at both ends, yellow in the middle
        beGreen = 4       // no band
    };

    // Pixel lengths at which the bands of a bar of length n change: Qt's rounding of
    // n x 0.10, 0.25, 0.75 and 0.90.
    struct BandFractions
    {
        int r10;
        int r25;
        int r75;
        int r90;
    };
    static BandFractions Fractions(int length);

    // Percent along a bar for a band position (0 to 1): its integer part of 100 x position.
    static int Percent(float position);

    // Horizontal band bar with a grey marker at percent p (none outside 0 to 100); the
    // carburetor layout when lowEnd is beCarburetor.
    static void DrawBandBar(QPainter& painter, int x, int y, int w, int h, int p, int lowEnd,
                            int highEnd);
    // The same without the carburetor layout.
    static void DrawCompactBandBar(QPainter& painter, int x, int y, int w, int h, int p, int lowEnd,
                                   int highEnd);
    // Vertical band bar, low end at the bottom.
    static void DrawVerticalBandBar(QPainter& painter, int x, int y, int w, int h, int p,
                                    int lowEnd, int highEnd);
    // Tank tube filled to percent p over red, yellow and green levels at yellowLow and
    // greenLow of capacity, outlined in the given colour, with a level arrow on its right.
    static void DrawTube(QPainter& painter, int x, int y, int w, int h, int p, float yellowLow,
                         float greenLow, float capacity, const QColor& outline);
    // Percent of a fuel level: 100 x level / capacity, rounded and kept within 0 to 100;
    // 0 when the capacity is not positive.
    static int FuelPercent(float level, float capacity);

    // Fraction of the slider track from the top (vertical) or the left (horizontal) for a
    // test value; trims (pitch and roll) run from -1 to 1, other positions from 0 to 1.
    static float SliderFraction(float value, int canId, bool horizontal);
    // Knob offset along the track: -4 to 104.
    static int SliderKnob(float fraction);
    // Track, ticks and knob of a slider on a 25 x 113 (vertical) or 113 x 25 pixmap.
    static void DrawSlider(QPainter& painter, int knob, bool horizontal);

    // Titled frame with a centred value. Colours are screen colours; a fill colour of
    // 0xFFFFFE leaves the inside untouched.
    static void DrawBox(QPainter& painter, int x, int y, int w, int h, const QByteArray& label,
                        const QByteArray& value, quint32 labelColor, quint32 frameColor,
                        quint32 valueColor, quint32 fillColor);

    // Needle tip for a band position of the arc: 200 degrees at 0, -20 degrees at 1.
    static QPoint ArcNeedleTip(float position);
    // The arc's dial, needle, label and value on a 134 x 130 pixmap.
    static void DrawArc(QPainter& painter, const QByteArray& label, const QByteArray& value,
                        int lowEnd, int highEnd, float position, const QColor& color);

    // Captions and status lights of the engine status block for an engine-type id.
    static void DrawEngineStatus(QPainter& painter, int engineType, const QColor& color);

    // Sizes of the whole pictures below, known without painting them.
    static QSize HorizontalBarSize(int width) { return QSize(width, BarThickness); }
    static QSize VerticalBarSize(int height) { return QSize(BarThickness, height); }
    static QSize CompoundBarSize() { return QSize(BarElementWidth, 33); }
    // The count is kept within 2 to 12.
    static QSize CompactBarSize(int count);
    static QSize FuelBarSize() { return QSize(27, 117); }
    static QSize SliderSize(bool horizontal)
    {
        return horizontal ? QSize(SliderLength, SliderWidth) : QSize(SliderWidth, SliderLength);
    }
    static QSize BoxSize() { return QSize(99, 62); }
    static QSize ArcSize() { return QSize(134, 130); }
    static QSize EngineStatusSize() { return QSize(100, 42); }

    // Whole pictures of the element kinds, on transparent pixmaps of their fixed sizes.
    // width x 16.
    static QPixmap HorizontalBarPicture(int width, int p, int lowEnd, int highEnd);
    // 16 x height.
    static QPixmap VerticalBarPicture(int height, int p, int lowEnd, int highEnd);
    // 224 x 33: label, band bar and value (drawn in valueColor).
    static QPixmap CompoundBarPicture(const QByteArray& label, const QByteArray& value, int p,
                                      int lowEnd, int highEnd, const QColor& color,
                                      const QColor& valueColor);
    // 224 x (11 count + 17): count bar rows (count kept within 2 to 12), the value again in
    // small type from count 4.
    static QPixmap CompactBarPicture(int count, const QByteArray& label, const QByteArray& value,
                                     int p, int lowEnd, int highEnd, const QColor& color);
    // 27 x 117.
    static QPixmap FuelBarPicture(int p, float yellowLow, float greenLow, float capacity,
                                  const QColor& color);
    // 25 x 113, or 113 x 25 for the horizontal slider.
    static QPixmap SliderPicture(int knob, bool horizontal);
    // 99 x 62, always white on black in a grey frame.
    static QPixmap BoxPicture(const QByteArray& label, const QByteArray& value);
    // 134 x 130.
    static QPixmap ArcPicture(const QByteArray& label, const QByteArray& value, int lowEnd,
                              int highEnd, float position, const QColor& color);
    // 100 x 42.
    static QPixmap EngineStatusPicture(int engineType, const QColor& color);

    // Element text in a font given by its label-size id.
    static QRect DrawText(QPainter& painter, int x, int y, const QByteArray& text, int fontId,
                          const QColor& color, int alignment);

private:
    static constexpr int BarThickness = 16;
    static constexpr int BarElementWidth = 224;
    static constexpr int SliderLength = 113;
    static constexpr int SliderWidth = 25;

    static void DrawBands(QPainter& painter, int x, int y, int w, int h, int lowEnd, int highEnd);
    static void DrawMarker(QPainter& painter, int x, int y, int w, int h, int p);
};

} // namespace vexa
} // namespace gui
