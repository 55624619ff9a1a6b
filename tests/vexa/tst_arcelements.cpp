/*
 * Checks that the arc gauge, box, throttle box and engine status elements paint the expected
 * pixels. Create builds each element with the shared vocabulary and the test's units and redraws
 * it once. A test then sets properties, redraws and reads the pixmap back as a plain ARGB image.
 * Some tests probe single pixels at angles around the point (67, 84.5). Others compare the whole
 * picture with one made directly by GaugePainter. PaintOutsidePage paints an item while it sits
 * off the page, after which the tests expect black texts.
 */
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtMath>

#include <memory>

#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetrascene.h"
#include "support/testenvironment.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/enginestatus.h"
#include "vexa/gaugepainter.h"
#include "vexa/throttlebox.h"
#include "vexa/value.h"

using namespace gui::vexa;

namespace
{

const QRgb kRed = qRgb(0xF8, 0, 0);
const QRgb kGreen = qRgb(0, 0xFC, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// The picture with plain (not premultiplied) colours, so that a faint text pixel still
// shows the text's colour.
QImage ImageOf(const gui::FacetraGraphicsItem& item)
{
    return item.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage ImageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Reads the pixel at a polar position around (67, 84.5), with degrees counted anticlockwise from
// the right and y growing downward, so 90 is straight up; e.g. 191 degrees at radius 55.5 gives x
// = floor(67 - 54.48) = 12 and y = floor(84.5 + 10.59) = 95.
QRgb DialPixel(const QImage& image, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return image.pixel(int(std::floor(67.0 + radius * std::cos(a))),
                       int(std::floor(84.5 - radius * std::sin(a))));
}

// Colours (made opaque) of the visible pixels in a rectangle.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& rect)
{
    QSet<QRgb> colours;
    // Both edges are inclusive, fully transparent pixels are skipped, and OR-ing in 0xFF000000
    // forces full alpha so faint antialiased pixels count by hue alone.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                colours << (image.pixel(x, y) | 0xFF000000);
    return colours;
}

} // namespace

class TestArcElements : public QObject
{
    Q_OBJECT

    parameter::GlobalUnits m_units = parameter::DefaultGlobalUnits();

    template <class T> std::unique_ptr<T> Create()
    {
        // The first Redraw gives the element a pixmap before any test reads it.
        auto element = std::make_unique<T>(&ElementVocabulary::Shared(), &m_units);
        element->Redraw();
        return element;
    }

    // Paints the item once in a scene where it lies wholly outside the page.
    static void PaintOutsidePage(gui::FacetraGraphicsItem* item)
    {
        // The stack and scene are locals, so the item must leave the scene before they are
        // destroyed; the caller's unique_ptr keeps ownership.
        QUndoStack stack;
        gui::FacetraScene scene(QSize(480, 272), &stack);
        scene.addItem(item);
        // (1000, 1000) lies beyond the 480 by 272 page.
        item->setPos(1000, 1000);
        QImage target(10, 10, QImage::Format_ARGB32);
        QPainter painter(&target);
        QStyleOptionGraphicsItem option;
        // The 10 by 10 target is thrown away; only what painting changes in the item itself is
        // read afterwards.
        item->paint(&painter, &option, nullptr);
        painter.end();
        // Without this, the scene's destructor would delete an item the caller's unique_ptr still
        // owns.
        scene.removeItem(item);
    }

private slots:
    void arcNeedle_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QPoint>("inside");  // a pixel the needle covers
        QTest::addColumn<QPoint>("outside"); // a pixel it leaves clear
        // Limits 10/25/75/90: 50 is the centre of the green band, 10 the yellow low limit.
        QTest::newRow("centre of green: straight up") << 50.0f << QPoint(67, 60) << QPoint(62, 60);
        QTest::newRow("yellow low limit: 181.96 degrees")
            << 10.0f << QPoint(40, 85) << QPoint(40, 80);
    }

    void arcNeedle()
    {
        QFETCH(float, value);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        auto arc = Create<Arc>();
        arc->SetProperty(ptTestValue, value);
        arc->Redraw();
        const QImage image = ImageOf(*arc);
        QCOMPARE(image.size(), QSize(134, 130));
        QCOMPARE(image.pixel(inside), kWhite);
        QCOMPARE(qAlpha(image.pixel(outside)), 0);
        // The tip computed by ArcNeedleTip must itself be white, tying the painter's tip geometry
        // to the drawn picture.
        QCOMPARE(image.pixel(GaugePainter::ArcNeedleTip(arc->BandPosition(value, 0.082f, 0.182f))),
                 kWhite);
    }

    void arcNeedleAngles()
    {
        auto arc = Create<Arc>();
        // Value 50 puts the tip straight up in column 67, the same column as the probe centre;
        // value 10 lands far left at row 86.
        QCOMPARE(GaugePainter::ArcNeedleTip(arc->BandPosition(50.0f, 0.082f, 0.182f)),
                 QPoint(67, 26));
        QCOMPARE(GaugePainter::ArcNeedleTip(arc->BandPosition(10.0f, 0.082f, 0.182f)),
                 QPoint(9, 86));
    }

    void arcDialFollowsItsEnds()
    {
        auto arc = Create<Arc>();
        arc->SetProperty(ptTestValue, 50.0f);
        arc->Redraw();
        // With the default ends, both outer ends of the dial, 11 degrees below horizontal on each
        // side, are red.
        QCOMPARE(DialPixel(ImageOf(*arc), 191, 55.5), kRed);
        QCOMPARE(DialPixel(ImageOf(*arc), -11, 55.5), kRed);
        arc->SetProperty(ptLowEnd, QStringLiteral("Green"));
        arc->SetProperty(ptHighEnd, QStringLiteral("Green-Red"));
        arc->Redraw();
        const QImage image = ImageOf(*arc);
        // All-green left half; green-red on the right, mirrored.
        QCOMPARE(DialPixel(image, 191, 55.5), kGreen);
        QCOMPARE(DialPixel(image, 171, 55.5), kGreen);
        QCOMPARE(DialPixel(image, -11, 55.5), kRed);
        QCOMPARE(DialPixel(image, 9, 55.5), kGreen);
    }

    void arcTextsTakeTheStateColour()
    {
        auto arc = Create<Arc>();
        arc->SetProperty(ptTestValue, 50.0f);
        PaintOutsidePage(arc.get());
        const QImage image = ImageOf(*arc);
        // After the off-page paint the top strip, the lower text area and the needle pixel are all
        // black.
        QCOMPARE(ColoursIn(image, QRect(0, 0, 134, 17)), QSet<QRgb>{qRgb(0, 0, 0)});
        QCOMPARE(ColoursIn(image, QRect(35, 106, 65, 24)), QSet<QRgb>{qRgb(0, 0, 0)});
        QCOMPARE(image.pixel(67, 60), qRgb(0, 0, 0));
    }

    void boxKeepsWhiteTextsOffThePage()
    {
        auto box = Create<Box>();
        auto value = Create<Value>();
        PaintOutsidePage(box.get());
        PaintOutsidePage(value.get());
        QCOMPARE(value->GetStateColor(), QColor(Qt::black));
        QCOMPARE(box->GetStateColor(), QColor(Qt::black));
        // The value element's text turns black ...
        QCOMPARE(ColoursIn(ImageOf(*value), ImageOf(*value).rect()), QSet<QRgb>{qRgb(0, 0, 0)});
        // ... while the box still shows white on black in its grey frame.
        const QImage image = ImageOf(*box);
        QCOMPARE(image.size(), QSize(99, 62));
        // The whole box picture must match one built by BoxPicture from "Label" and the box's
        // current value text.
        QCOMPARE(image, ImageOf(GaugePainter::BoxPicture("Label", box->ValueText())));
        // White text on the black inside: grey levels up to the glyphs' full coverage.
        int brightest = 0;
        // Every visible pixel inside the frame must be a pure grey, and the brightest must reach
        // at least 0xE0, so the text stayed white rather than turning black.
        for (QRgb c : ColoursIn(image, QRect(3, 19, 94, 40)))
        {
            QVERIFY(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
            brightest = std::max(brightest, qRed(c));
        }
        QVERIFY(brightest >= 0xE0);
    }

    void throttleBoxShowsItsTitleAndValue()
    {
        auto box = Create<ThrottleBox>();
        QVERIFY(!box->ValueText().isEmpty());
        QCOMPARE(ImageOf(*box), ImageOf(GaugePainter::BoxPicture("Throttle", box->ValueText())));
    }

    void engineStatusCaptions_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("id");
        // Each engine name maps to the caption set id that EngineStatusPicture is given below.
        QTest::newRow("UL Power: Ign. and Sens.") << "UL Power" << 3;
        QTest::newRow("Rotax 912 iS: Lane and Stat.") << "Rotax 912 iS" << 1;
        QTest::newRow("Rotax 915 iS: Lane and Stat.") << "Rotax 915 iS" << 2;
    }

    void engineStatusCaptions()
    {
        QFETCH(QString, engine);
        QFETCH(int, id);
        auto status = Create<EngineStatus>();
        status->SetProperty(ptEngineType, engine);
        status->Redraw();
        const QImage image = ImageOf(*status);
        QCOMPARE(image.size(), QSize(100, 42));
        QCOMPARE(image, ImageOf(GaugePainter::EngineStatusPicture(id, Qt::white)));
        // The two caption sets differ.
        const QImage other = ImageOf(GaugePainter::EngineStatusPicture(id == 3 ? 2 : 3, Qt::white));
        QVERIFY(image != other);
    }
};

FACETRA_TEST_MAIN(TestArcElements)
#include "tst_arcelements.moc"
