/*
 * Checks the tovi scale painters and scales against their expected geometry, pixels and exports. A
 * recording paint device keeps one device-space bounding box per text it is given. The texts tests
 * match the centres of those boxes to label places computed from the factory painter's centre and
 * radius plus the scale's label offset. The pixel tests render the 57 dial once, keep the image
 * across data rows, and sample it in polar coordinates. Other tests feed bad property values to
 * the 80 dial and check factory geometry per model and export flag. The rest cover SVG file naming
 * and writing, including the failure path; the application font is registered in initTestCase
 * before anything is painted.
 */
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>

#include "app/startup.h"
#include "parameter/units.h"
#include "support/testenvironment.h"
#include "tovi/scalepainter80multi.h"
#include "tovi/scalepainterfactory.h"
#include "tovi/scalesvgexport.h"
#include "tovi/tovialtimeter.h"
#include "tovi/tovistandard.h"

using gui::tovi::AbstractScalePainter;
using gui::vexa::ScaleBase;

namespace
{

// Converts degrees to radians for std::cos and std::sin. Every polar-to-pixel conversion in this
// file goes through it.
constexpr double DegToRad = M_PI / 180.0;

// Records where texts go: every path filled white without a pen is one drawn text.
class RecordingEngine : public QPaintEngine
{
public:
    // Advertising every feature lets QPainter hand drawing straight to this engine's overrides
    // instead of emulating the operations itself.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Starting and ending never fail, so any QPainter opened on the recording device is active.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // QPainter reports only the parts of the state that changed. The pen, brush and transform
    // therefore keep their last values until the matching dirty flag arrives.
    void updateState(const QPaintEngineState& rState) override
    {
        if (rState.state() & DirtyPen)
            m_pen = rState.pen();
        if (rState.state() & DirtyBrush)
            m_brush = rState.brush();
        if (rState.state() & DirtyTransform)
            m_transform = rState.transform();
    }
    // A path counts as text only when there is no pen and the brush is white. Its bounding box is
    // mapped through the current transform, so it lands in device coordinates comparable with the
    // dial geometry.
    void drawPath(const QPainterPath& rPath) override
    {
        if (m_pen.style() == Qt::NoPen && m_brush.color() == Qt::white)
            texts << m_transform.map(rPath).boundingRect();
    }
    // Pixmaps, polygons and lines are dropped, so ticks and bands never reach the texts list.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}

    // One device-coordinate rectangle per recorded text, in paint order.
    QList<QRectF> texts;

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

// Fixed-metric device whose only job is to hand QPainter the recording engine.
class RecordingDevice : public QPaintDevice
{
public:
    // The engine is mutable, so this const override can return a non-const pointer to it.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<QRectF>& Texts() const { return m_engine.texts; }

protected:
    // Reports an 800 by 800 surface at 96 dpi with 32-bit depth and a pixel ratio of 1. The scaled
    // ratio is multiplied by devicePixelRatioFScale, as Qt expects for that metric. Any other
    // metric reads 1000.
    int metric(PaintDeviceMetric eMetric) const override
    {
        switch (eMetric)
        {
        case PdmWidth:
        case PdmHeight:
            return 800;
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
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 1000;
        }
    }

private:
    mutable RecordingEngine m_engine;
};

// Builds an altimeter scale for mnAltimeter80 and a standard scale for every other model.
std::unique_ptr<ScaleBase> MakeScale(int iModel, const QString& rqsNeedle,
                                     const parameter::GlobalUnits* pUnits)
{
    std::unique_ptr<ScaleBase> pScale;
    if (iModel == ScaleBase::mnAltimeter80)
        pScale = std::make_unique<gui::vexa::ToviAltimeter>(iModel, pUnits);
    else
        pScale = std::make_unique<gui::vexa::ToviStandard>(iModel, pUnits);
    // Changes the needle only when it differs. ResetToDefaults then runs against a local undo
    // stack that is discarded on return, so no undo history escapes.
    if (pScale->GetProperty(ptNeedle).toString() != rqsNeedle)
    {
        pScale->SetProperty(ptNeedle, rqsNeedle);
        QUndoStack stack;
        pScale->ResetToDefaults(&stack);
    }
    return pScale;
}

// Pixel of the 57 dial's picture at a mathematical angle (degrees) and radius.
QRgb DialPixel(const QImage& rImage, double dDegrees, double dRadius)
{
    // Centre of the 57 dial's picture, the same (150, 150) that exportGeometry expects for model 0
    // without export.
    const double dCenter = 150.0;
    // The y offset is subtracted because image rows grow downward while the angle turns
    // counter-clockwise. For example, 0 degrees at radius 136 gives pixel (286, 150).
    const QPoint point(qRound(dCenter + dRadius * std::cos(dDegrees * DegToRad)),
                       qRound(dCenter - dRadius * std::sin(dDegrees * DegToRad)));
    // The mask drops alpha so only RGB is compared.
    return rImage.pixel(point) & 0xFFFFFF;
}

// Angle of an airspeed value on the main arc of the 57 IAS dial (labels from 40 to 240).
double MainArcDegrees(double dValue)
{
    // The main arc starts 20 degrees past -60, after the zone for 0..40, and its 200 units span
    // 220 degrees clockwise. For example, 40 gives -80, 140 gives -190 and 240 gives -300.
    return -60.0 - 20.0 + (dValue - 40.0) / 200.0 * -220.0;
}

} // namespace

class TestScalePainter : public QObject
{
    Q_OBJECT

private slots:
    // Registers the application font before any test lays out text.
    void initTestCase() { QVERIFY(gui::StartUp::RegisterApplicationFont()); }

    // Labels and legends: how many texts the dial shows, where the labels stand, and how many
    // legend texts stand right of the scale.
    void texts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QVector<double>>("labelAngles");
        QTest::addColumn<int>("legendTexts");
        // Eight RPM labels spread evenly over 240 degrees from -60, about 34.29 degrees apart.
        QVector<double> rpm57;
        for (int i = 0; i <= 7; ++i)
            rpm57 << -60.0 - i * 240.0 / 7.0;
        // "RPM   x1000" stacked one character under the other, spaces left out.
        QTest::newRow("57 RPM") << int(ScaleBase::mn57) << "Engine RPM" << rpm57 << 8;
        QVector<double> generic;
        // Nine generic labels 30 degrees apart, from -60 down to -300.
        for (int i = 0; i <= 8; ++i)
            generic << -60.0 - i * 30.0;
        QTest::newRow("57 generic has no unit")
            << int(ScaleBase::mn57) << "Generic" << generic << 0;
        // The separate 0 stands at -60; the six main-arc labels 40, 80, ..., 240 follow, for seven
        // places in all.
        QVector<double> ias{-60.0};
        for (int v = 40; v <= 240; v += 40)
            ias << MainArcDegrees(v);
        QTest::newRow("80 IAS: zero, then the main arc")
            << int(ScaleBase::mn80) << "IAS" << ias << 2;
        QVector<double> altitude;
        // Ten labels 36 degrees apart, starting at the top (90 degrees) and turning clockwise.
        for (int i = 0; i <= 9; ++i)
            altitude << 90.0 - i * 36.0;
        // A full turn: 10 would cover 0 and is left out. "ALT" and "x1000 m".
        QTest::newRow("altimeter") << int(ScaleBase::mnAltimeter80) << "Altitude" << altitude << 2;
    }

    void texts()
    {
        QFETCH(int, model);
        QFETCH(QString, needle);
        QFETCH(QVector<double>, labelAngles);
        QFETCH(int, legendTexts);
        // The scale does the painting; the factory painter of the same model only supplies the
        // centre and radius the places are measured from.
        const std::unique_ptr<ScaleBase> pScale = MakeScale(model, needle, &m_units);
        const std::unique_ptr<AbstractScalePainter> pGeometry =
            gui::tovi::ScalePainterFactory::Create(model, AbstractScalePainter::efScene);
        RecordingDevice device;
        {
            // The painter lives in its own scope so painting has ended before the recorded texts
            // are read.
            QPainter painter(&device);
            QVERIFY(pScale->Paint(painter, AbstractScalePainter::efScene));
        }
        const QPointF center(pGeometry->CenterX(), pGeometry->CenterY());
        // The label circle lies at the painter's radius plus the scale's label offset.
        const float fLabelRadius =
            pGeometry->Radius() + pScale->GetProperty(ptLabelOffset).toFloat();
        // Each text either stands at one label's place on the label circle or is a legend;
        // every label place holds exactly one text.
        QVector<QPointF> places;
        for (const double dDegrees : labelAngles)
        {
            const double dAngle = dDegrees * DegToRad;
            // Same polar-to-pixel conversion as DialPixel: the y offset is subtracted because
            // device rows grow downward.
            places << QPointF(center.x() + fLabelRadius * std::cos(dAngle),
                              center.y() - fLabelRadius * std::sin(dAngle));
        }
        // Wide labels are pulled toward the centre line by up to half their width.
        const float fTolerance = 0.7f * pScale->GetProperty(ptLabelFontSize).toFloat();
        // Counts how many texts fall on each label place.
        QVector<int> hits(places.size(), 0);
        int iLegends = 0;
        for (const QRectF& rText : device.Texts())
        {
            bool bLabel = false;
            // A text is credited to the first place within tolerance and no further, so one text
            // never fills two places.
            for (int i = 0; i < places.size() && !bLabel; ++i)
            {
                const QPointF offset = rText.center() - places.at(i);
                if (std::hypot(offset.x(), offset.y()) < fTolerance)
                {
                    ++hits[i];
                    bLabel = true;
                }
            }
            // Any text near no label place is counted as a legend.
            if (!bLabel)
                ++iLegends;
        }
        // A missing label, or two texts on one place, makes this comparison fail.
        QCOMPARE(hits, QVector<int>(places.size(), 1));
        QCOMPARE(iLegends, legendTexts);
    }

    // The multi-scale 80 dial lays airspeed out linearly over the whole arc: no compressed
    // zone and no separate "0".
    void multiDialHasNoCompressedZone()
    {
        const auto pScale = MakeScale(ScaleBase::mn80, "IAS", &m_units);
        // The multi-scale painter is built directly, since the factory is not used for it here.
        gui::tovi::ScalePainter80Multi painter(AbstractScalePainter::efScene);
        RecordingDevice device;
        {
            QPainter qpainter(&device);
            painter.PaintAirspeed(qpainter, pScale->Bands(), pScale->Ticks(), pScale->Marks(),
                                  pScale->Style(), QString(), 0.0f, 0.0f);
        }
        // Label radius for the 80 dial: 190 - 53 = 137.
        const float fRadius = 190.0f - 53.0f;
        int iOnLabelCircle = 0;
        for (const QRectF& rText : device.Texts())
        {
            // Measured from (190, 190), the 80 dial's centre in exportGeometry.
            const QPointF offset = rText.center() - QPointF(190, 190);
            // Texts more than 100 right of the centre are treated as legends.
            const bool bLegend = offset.x() > 100.0;
            // Texts closer than 157 (label radius + 20) count as standing on the label circle.
            if (!bLegend && std::hypot(offset.x(), offset.y()) < fRadius + 20.0)
                ++iOnLabelCircle;
        }
        // 40, 80, ..., 240; the "IAS" legend stands right of the centre, beyond every label.
        QCOMPARE(iOnLabelCircle, 6);
    }

    // The 57 IAS dial's picture against the geometry: R 150, band at R - 14 (8 wide), major
    // ticks from R down to R - 22, minor ticks down to R - 16, the zone 0..40 over the first
    // 20 degrees from -60 degrees.
    void dialPixels_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("radius");
        QTest::addColumn<uint>("rgb");
        // Radius 136 is R - 14 on the 150-pixel dial, the band's middle.
        QTest::newRow("green band") << MainArcDegrees(115) << 136.0 << 0x3BAE13u;
        QTest::newRow("yellow band") << MainArcDegrees(155) << 136.0 << 0xF9DE01u;
        // A value of 55 lies below where the bands start, so the band ring is black there.
        QTest::newRow("no band below Start") << MainArcDegrees(55) << 136.0 << 0x000000u;
        QTest::newRow("red band is not an arc") << MainArcDegrees(225) << 136.0 << 0x000000u;
        QTest::newRow("VNE dash at the red band's start")
            << MainArcDegrees(195) << 135.0 << 0xE00A0Au;
        QTest::newRow("white arc 65..100") << MainArcDegrees(85) << 133.0 << 0xFFFFFFu;
        QTest::newRow("major tick 160") << MainArcDegrees(160) << 145.0 << 0xFFFFFFu;
        QTest::newRow("between ticks") << MainArcDegrees(165) << 145.0 << 0x000000u;
        QTest::newRow("minor tick 170") << MainArcDegrees(170) << 146.0 << 0xFFFFFFu;
        QTest::newRow("minor tick is short") << MainArcDegrees(170) << 131.0 << 0x000000u;
        // Value 0 of the zone sits at -60. At radius 131 a major tick (down to 128) still shows,
        // but a minor one (down to 134) would not.
        QTest::newRow("zone: major at 0") << -60.0 << 131.0 << 0xFFFFFFu;
        // The zone maps 40 units onto 20 degrees, 2 units per degree, so 20 falls at -70.
        QTest::newRow("zone: minor at 20") << -70.0 << 146.0 << 0xFFFFFFu;
        QTest::newRow("zone: minor at 20 is short") << -70.0 << 131.0 << 0x000000u;
        // By the same rule, 10 falls at -65.
        QTest::newRow("zone: 10 has no tick") << -65.0 << 146.0 << 0x000000u;
        // -80 is MainArcDegrees(40), the first value of the main arc.
        QTest::newRow("zone ends at the main scale's 40") << -80.0 << 131.0 << 0xFFFFFFu;
    }

    void dialPixels()
    {
        QFETCH(double, degrees);
        QFETCH(double, radius);
        QFETCH(uint, rgb);
        // Renders the 57 dial only for the first data row; the member keeps the image for the rows
        // that follow.
        if (m_dial57.isNull())
        {
            gui::vexa::ToviStandard scale(ScaleBase::mn57, &m_units);
            m_dial57 = scale.pixmap().toImage();
        }
        QCOMPARE(m_dial57.size(), QSize(313, 300));
        // Compares hex strings so a failing row prints readable colours.
        QCOMPARE(QString::number(DialPixel(m_dial57, degrees, radius), 16),
                 QString::number(rgb, 16));
    }

    void faceOpeningShowsThePage()
    {
        gui::vexa::ToviStandard scale(ScaleBase::mn57, &m_units);
        const QImage image = scale.pixmap().toImage();
        // The centre of the face is fully transparent.
        QCOMPARE(qAlpha(image.pixel(150, 150)), 0);
        // The side plate beyond the disc, right of the scale.
        QCOMPARE(image.pixel(300, 30), qRgba(0, 0, 0, 255));
        // Expected position of the scale item.
        QCOMPARE(scale.pos(), QPointF(-52, -63));
    }

    // Typed values that make no dial still paint, quickly: no endless label loop, no million
    // ticks, no division by an empty range.
    void degenerateValuesPaint_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("label step 0") << "Generic" << int(ptLabelStep) << QVariant(0);
        QTest::newRow("negative label step") << "IAS" << int(ptLabelStep) << QVariant(-40);
        QTest::newRow("tiny major step") << "Generic" << int(ptMajorStep) << QVariant(1e-9);
        QTest::newRow("multiples 0") << "IAS" << int(ptMultiples) << QVariant("0");
        QTest::newRow("end at start") << "Generic" << int(ptScaleEnd) << QVariant(0);
        QTest::newRow("end far away") << "IAS" << int(ptScaleEnd) << QVariant(1e30);
        QTest::newRow("start above end") << "IAS" << int(ptScaleStart) << QVariant(5000);
        QTest::newRow("text in a number") << "Engine RPM" << int(ptMinorCount) << QVariant("x");
        QTest::newRow("not a number") << "IAS" << int(ptScaleGreen) << QVariant("nan");
        QTest::newRow("arc of many turns") << "Generic" << int(ptArcSpan) << QVariant(1e30f);
        QTest::newRow("label far out") << "Generic" << int(ptLabelOffset) << QVariant(1e30);
        QTest::newRow("huge label font") << "Generic" << int(ptLabelFontSize) << QVariant(900000);
    }

    void degenerateValuesPaint()
    {
        QFETCH(QString, needle);
        QFETCH(int, key);
        QFETCH(QVariant, value);
        // Every row starts from a fresh 80 dial with the given needle, then overrides one
        // property.
        const auto pScale = MakeScale(ScaleBase::mn80, needle, &m_units);
        pScale->SetProperty(PropertyType(key), value);
        pScale->Redraw();
        // Only the size is checked. Reaching this line shows that the redraw finished, and the
        // pixmap keeps its 380 by 380 size (twice R 190).
        QCOMPARE(pScale->pixmap().size(), QSize(380, 380));
    }

    void unknownModelHasNoPainter()
    {
        // The warning text must match exactly; a missing or different message fails the test.
        QTest::ignoreMessage(QtWarningMsg,
                             "Unknown instrument subtype. Cannot create ScalePainter.");
        // Model 3 yields a null painter.
        QVERIFY(!gui::tovi::ScalePainterFactory::Create(3, AbstractScalePainter::efScene));
    }

    void exportGeometry_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("exportFlag");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<float>("radius");
        QTest::addColumn<float>("scale");
        // Columns: model index (0, 1, 2) and export flag (0 or 1). With the flag set, the scale
        // factor is 0.5 in both rows.
        QTest::newRow("57") << 0 << 0 << QPointF(150, 150) << 150.0f << 150.0f / 267.5f;
        QTest::newRow("57 export") << 0 << 1 << QPointF(134, 134) << 134.0f << 0.5f;
        QTest::newRow("80") << 1 << 0 << QPointF(190, 190) << 190.0f << 190.0f / 370.0f;
        QTest::newRow("altimeter export") << 2 << 1 << QPointF(200, 195) << 185.0f << 0.5f;
    }

    void exportGeometry()
    {
        QFETCH(int, model);
        QFETCH(int, exportFlag);
        QFETCH(QPointF, center);
        QFETCH(float, radius);
        QFETCH(float, scale);
        // Built from plain integers, the same way the rows list them.
        const auto pPainter = gui::tovi::ScalePainterFactory::Create(model, exportFlag);
        QCOMPARE(QPointF(pPainter->CenterX(), pPainter->CenterY()), center);
        QCOMPARE(pPainter->Radius(), radius);
        QCOMPARE(pPainter->ScaleFactor(), scale);
    }

    void svgPath_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("svg");
        // Only a final, lower-case ".fcp" is replaced by ".svg"; any other name keeps its suffix
        // and gets ".svg" appended.
        QTest::newRow("fcp") << "/a/scale.fcp"
                             << "/a/scale.svg";
        QTest::newRow("xml keeps its extension") << "/a/b.xml"
                                                 << "/a/b.xml.svg";
        QTest::newRow("case matters") << "c.FCP"
                                      << "c.FCP.svg";
        QTest::newRow("only the final one") << "d.fcp.fcp"
                                            << "d.fcp.svg";
    }

    void svgPath()
    {
        QFETCH(QString, project);
        QFETCH(QString, svg);
        QCOMPARE(gui::vexa::ScaleSvgExport::SvgPath(project), svg);
    }

    void svgExport()
    {
        // The temporary directory and its file are removed when the test ends.
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("scale.svg");
        const auto pScale = MakeScale(ScaleBase::mn80, "Engine RPM", &m_units);
        QString qsError;
        // On failure the returned error text becomes the test message.
        QVERIFY2(gui::vexa::ScaleSvgExport::Write(*pScale, qsPath, &qsError), qPrintable(qsError));
        QFile file(qsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<title>SVG Generator for scales</title>"));
        QVERIFY(svg.contains("viewBox=\"0 0 400 400\""));
        QVERIFY(svg.contains("width=\"80mm\""));

        // Drawn at half the face: the green band of the 80 export dial (R 185, band at
        // R - 18) at 3000 RPM, in the 400-unit view box.
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        // Rendered at the view box's 400 by 400 on a transparent background, so unpainted pixels
        // have no colour.
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        // 3050 RPM of a 6000 range over 240 degrees from -60 gives -60 - 122 = -182 degrees.
        const double dAngle = (-60.0 - 3050.0 / 6000.0 * 240.0) * DegToRad;
        // Centre (185, 185) and radius 167, which is R 185 - 18, the band's radius.
        const QPoint band(qRound(185 + 167 * std::cos(dAngle)),
                          qRound(185 - 167 * std::sin(dAngle)));
        QCOMPARE(QString::number(image.pixel(band) & 0xFFFFFF, 16), QStringLiteral("3bae13"));
    }

    void failedExportLeavesNoFile()
    {
        QTemporaryDir dir;
        // The "missing" subdirectory is never created, so the write cannot open its file.
        const QString qsPath = dir.filePath("missing/scale.svg");
        const auto pScale = MakeScale(ScaleBase::mn57, "IAS", &m_units);
        QString qsError;
        QVERIFY(!gui::vexa::ScaleSvgExport::Write(*pScale, qsPath, &qsError));
        // The error names the target path exactly.
        QCOMPARE(qsError, QStringLiteral("Failed to export '%1'.").arg(qsPath));
        // A failed write must not leave a partial file behind.
        QVERIFY(!QFile::exists(qsPath));
    }

private:
    // Units handed to every scale built in these tests.
    parameter::GlobalUnits m_units = parameter::DefaultGlobalUnits();
    // Null until dialPixels first renders the 57 dial.
    QImage m_dial57;
};

FACETRA_TEST_MAIN(TestScalePainter)
#include "tst_scalepainter.moc"
