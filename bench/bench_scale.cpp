// Repaint cost of a round scale: a Tovi 80 airspeed scale takes an edit of every property
// once, and each edit repaints its dial. The baseline paints, with a bare QPainter into a
// pixmap of the same size, as many dials made of the same number of lines, arcs and text
// outlines as the scale's painter draws, with the same pens and font. The ratio scale / bare
// is printed; it should stay at most 2.

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "parameter/units.h"
#include "tovi/abstractscalepainter.h"
#include "tovi/tovistandard.h"

namespace
{

// Each batch times Rounds passes, and every pass edits every property of the scale once.
constexpr int Batches = 7;
constexpr int Rounds = 5;

// Counts what one dial paint draws: lines, stroked paths (arcs) and filled paths (texts and
// the face).
class CountingEngine : public QPaintEngine
{
public:
    // Declaring every feature lets QPainter hand lines, paths and polygons to these overrides
    // instead of breaking them down itself.
    CountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only the pen is tracked, because drawPath needs nothing else to sort a path.
    void updateState(const QPaintEngineState& rState) override
    {
        if (rState.state() & DirtyPen)
            m_pen = rState.pen();
    }
    // A path drawn with no pen counts as filled; any other pen counts it as stroked, even when a
    // brush is set too.
    void drawPath(const QPainterPath&) override
    {
        if (m_pen.style() == Qt::NoPen)
            ++filled;
        else
            ++stroked;
    }
    // One call may carry many lines, and each of them is counted.
    void drawLines(const QLineF*, int iCount) override { lines += iCount; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++polygons; }
    // Required by QPaintEngine; pixmaps are neither counted nor drawn.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    int lines = 0;
    int stroked = 0;
    int filled = 0;
    int polygons = 0;

private:
    QPen m_pen;
};

class CountingDevice : public QPaintDevice
{
public:
    // The engine is mutable because paintEngine() is const yet must hand out a writable engine.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable CountingEngine engine;

protected:
    // Reports a 380 x 380 device at 96 dpi with a pixel ratio of 1, so the scale lays out its dial
    // as it would on a real device.
    int metric(PaintDeviceMetric eMetric) const override
    {
        switch (eMetric)
        {
        case PdmWidth:
        case PdmHeight:
            return 380;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a pixel ratio of 1, the scaled ratio is the scale factor itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1000;
        }
    }
};

// A dial of the same make-up drawn straight with QPainter.
void PaintBareDial(QPixmap& rPixmap, const CountingEngine& rCounts)
{
    rPixmap.fill(Qt::transparent);
    QPainter painter(&rPixmap);
    const QPointF center(190, 190);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath face;
    // The face is a disc of radius 190 with an elliptic opening cut out. It is filled with no pen,
    // so it takes up one of the filled paths counted.
    face.addEllipse(center, 190, 190);
    QPainterPath opening;
    opening.addEllipse(center, 92, 77);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(face.subtracted(opening));
    painter.setRenderHint(QPainter::Antialiasing, false);

    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    for (int i = 0; i < rCounts.lines; ++i)
    {
        // Ticks are spread evenly over 4.1887903 radians, starting at -1.0471976. The sine is
        // negated because screen y grows downward.
        const double dAngle = -1.0471976 - 4.1887903 * i / std::max(1, rCounts.lines);
        const QPointF direction(std::cos(dAngle), -std::sin(dAngle));
        painter.drawLine(center + direction * 154.0, center + direction * 190.0);
    }
    painter.setPen(QPen(Qt::green, 10, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    const QRectF circle(center - QPointF(172, 172), QSizeF(344, 344));
    // Angles are in sixteenths of a degree. Each arc spans 400 clockwise and starts 400 further
    // on, so arc 2 starts at -1760.
    for (int i = 0; i < rCounts.stroked; ++i)
        painter.drawArc(circle, -960 - i * 400, -400);

    QFont font(QStringLiteral("Certa Sans"));
    font.setPixelSize(26);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Starting at 1 leaves room for the face among the filled paths. For example, filled = 5 gives
    // four texts, "40" to "160".
    for (int i = 1; i < rCounts.filled; ++i)
    {
        QPainterPath text;
        text.addText(center + QPointF(-120 + 10 * i, -60 + 10 * i), font, QString::number(40 * i));
        painter.drawPath(text);
    }
    for (int i = 0; i < rCounts.polygons; ++i)
    {
        QPolygonF triangle;
        triangle << QPointF(60, 100) << QPointF(45, 110) << QPointF(60, 120);
        painter.drawPolygon(triangle);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Registers the font so that the scale and the bare dial draw with the same one.
    QFontDatabase::addApplicationFont(QStringLiteral(":Fonts/CertaSans"));

    const parameter::GlobalUnits units = parameter::DefaultGlobalUnits();
    gui::vexa::ToviStandard scale(gui::vexa::ScaleBase::mn80, &units);
    const PropertyList keys = scale.GetPropertyList();

    CountingDevice device;
    {
        // One paint of the dial into the counting device gives the make-up of the baseline. The
        // braces end the painter before the counts are read.
        QPainter painter(&device);
        scale.Paint(painter, gui::tovi::AbstractScalePainter::efScene);
    }
    const CountingEngine& rCounts = device.engine;

    double dBestScale = 1e300;
    double dBestBare = 1e300;
    QPixmap bare(scale.FaceSize());
    for (int iBatch = 0; iBatch < Batches; ++iBatch)
    {
        QElapsedTimer timer;
        timer.start();
        for (int iRound = 0; iRound < Rounds; ++iRound)
        {
            // An edit stores the value and repaints the dial.
            for (PropertyType eKey : keys)
            {
                // Each property is set to its current value, so the edit changes nothing but still
                // runs the whole store-and-repaint path.
                scale.SetProperties({{eKey, scale.GetProperty(eKey)}});
                scale.Redraw();
            }
        }
        // Only the fastest batch of each side counts; the two sides alternate within every batch,
        // so both meet the same machine load.
        dBestScale = std::min(dBestScale, double(timer.nsecsElapsed()));

        timer.restart();
        for (int iRound = 0; iRound < Rounds; ++iRound)
        {
            // One bare dial per property key, so both sides paint the same number of dials in a
            // batch.
            for (int i = 0; i < keys.size(); ++i)
                PaintBareDial(bare, rCounts);
        }
        dBestBare = std::min(dBestBare, double(timer.nsecsElapsed()));
    }

    // Batch nanoseconds are divided by the paints per batch and then by 1e6. For example, 5 rounds
    // of 20 keys give 100 paints per batch.
    const double dPerEdit = dBestScale / (Rounds * keys.size()) / 1e6;
    const double dPerBare = dBestBare / (Rounds * keys.size()) / 1e6;
    std::printf("dial: %d lines, %d arcs, %d filled paths, %d polygons per paint\n", rCounts.lines,
                rCounts.stroked, rCounts.filled, rCounts.polygons);
    std::printf("scale edit + repaint: %.3f ms, bare painter: %.3f ms, ratio %.2f (target <= 2)\n",
                dPerEdit, dPerBare, dPerEdit / dPerBare);
    return 0;
}
