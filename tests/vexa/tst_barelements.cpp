#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>

#include <memory>

#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetrascene.h"
#include "support/testenvironment.h"
#include "vexa/carburetorbar.h"
#include "vexa/compactbar.h"
#include "vexa/fuelbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/sliderhorizontal.h"
#include "vexa/slidervertical.h"
#include "vexa/verticalbar.h"

using namespace gui::vexa;

namespace
{

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kGrey = qRgb(0x80, 0x80, 0x80);
const QRgb kKnob = qRgb(0x00, 0xBF, 0xFF);

// The picture with plain (not premultiplied) colours, so that a faint text pixel still
// shows the text's colour.
QImage ImageOf(const gui::FacetraGraphicsItem& item)
{
    return item.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// One letter per pixel of a row: R, Y, G, M (marker grey), '.' transparent, '?' other.
QString Letters(const QImage& image, int row)
{
    QString letters;
    for (int x = 0; x < image.width(); ++x)
    {
        const QRgb c = image.pixel(x, row);
        letters += c == kRed        ? 'R'
                   : c == kYellow   ? 'Y'
                   : c == kGreen    ? 'G'
                   : c == kGrey     ? 'M'
                   : qAlpha(c) == 0 ? '.'
                                    : '?';
    }
    return letters;
}

QString Runs(std::initializer_list<std::pair<char, int>> runs)
{
    QString letters;
    for (const auto& run : runs)
        letters += QString(run.second, QChar(run.first));
    return letters;
}

// Colours of the visible pixels in a rectangle of the picture.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& rect)
{
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                colours << (image.pixel(x, y) | 0xFF000000);
    return colours;
}

// Every visible text pixel in the rectangle is of the hue of the colour (text pixels carry
// the coverage in their alpha and the colour in red, green and blue).
bool TextIn(const QImage& image, const QRect& rect, QRgb colour)
{
    const QSet<QRgb> colours = ColoursIn(image, rect);
    return !colours.isEmpty() && colours == QSet<QRgb>{colour | 0xFF000000};
}

} // namespace

class TestBarElements : public QObject
{
    Q_OBJECT

    parameter::GlobalUnits m_units = parameter::DefaultGlobalUnits();

    template <class T> std::unique_ptr<T> Create()
    {
        auto element = std::make_unique<T>(&ElementVocabulary::Shared(), &m_units);
        element->Redraw();
        return element;
    }

    // Paints the item once in a scene where it lies wholly outside the page, so that it
    // takes the black colour state as on the editor's page.
    static void PaintOutsidePage(gui::FacetraGraphicsItem* item)
    {
        QUndoStack stack;
        gui::FacetraScene scene(QSize(480, 272), &stack);
        scene.addItem(item);
        item->setPos(1000, 1000);
        QImage target(10, 10, QImage::Format_ARGB32);
        QPainter painter(&target);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
        painter.end();
        scene.removeItem(item);
    }

private slots:
    void defaultHorizontalBar()
    {
        auto bar = Create<HorizontalBar>();
        const QImage image = ImageOf(*bar);
        QCOMPARE(image.size(), QSize(100, 16));
        // Test value 30 lies at 30 % of the bar: marker columns 27 to 32.
        const QString expected =
            Runs({{'R', 10}, {'Y', 15}, {'G', 2}, {'M', 6}, {'G', 43}, {'Y', 15}, {'R', 9}});
        QCOMPARE(Letters(image, 2), expected);
        QCOMPARE(Letters(image, 13), expected);
        QCOMPARE(Letters(image, 0), Runs({{'.', 27}, {'M', 6}, {'.', 67}}));
    }

    void barMarkerFollowsTheTestValue_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("lowEnd");
        QTest::addColumn<QString>("highEnd");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below yellow low: middle of the red band")
            << 5.0f << "Red-Yellow-Green"
            << "Green-Yellow-Red"
            << Runs({{'R', 2}, {'M', 6}, {'R', 2}, {'Y', 15}, {'G', 51}, {'Y', 15}, {'R', 9}});
        QTest::newRow("above yellow high: middle of the high red band")
            << 95.0f << "Red-Yellow-Green"
            << "Green-Yellow-Red"
            << Runs({{'R', 10}, {'Y', 15}, {'G', 51}, {'Y', 15}, {'R', 1}, {'M', 6}, {'R', 2}});
        QTest::newRow("both ends green: all green")
            << 30.0f << "Green"
            << "Green" << Runs({{'G', 7}, {'M', 6}, {'G', 87}});
        QTest::newRow("yellow-green clamps below yellow low to the edge")
            << 0.0f << "Yellow-Green"
            << "Green" << Runs({{'M', 3}, {'Y', 22}, {'G', 75}});
    }

    void barMarkerFollowsTheTestValue()
    {
        QFETCH(float, value);
        QFETCH(QString, lowEnd);
        QFETCH(QString, highEnd);
        QFETCH(QString, expected);
        auto bar = Create<HorizontalBar>();
        bar->SetProperty(ptTestValue, value);
        bar->SetProperty(ptLowEnd, lowEnd);
        bar->SetProperty(ptHighEnd, highEnd);
        bar->Redraw();
        QCOMPARE(Letters(ImageOf(*bar), 8), expected);
    }

    void barLengthHasAMinimumOf50()
    {
        auto bar = Create<HorizontalBar>();
        bar->SetProperty(ptWidth, 30);
        bar->Redraw();
        QCOMPARE(bar->pixmap().size(), QSize(50, 16));
        QCOMPARE(bar->GetProperty(ptWidth).toInt(), 50);

        auto vertical = Create<VerticalBar>();
        vertical->SetProperty(ptHeight, 10);
        vertical->Redraw();
        QCOMPARE(vertical->pixmap().size(), QSize(16, 50));
        QCOMPARE(vertical->GetProperty(ptHeight).toInt(), 50);

        // Through the resize handle as well.
        bar->SetSize(QSize(20, 16));
        QCOMPARE(bar->pixmap().width(), 50);
        QCOMPARE(bar->GetProperty(ptWidth).toInt(), 50);
    }

    void defaultVerticalBar()
    {
        auto bar = Create<VerticalBar>();
        const QImage image = ImageOf(*bar).transformed(QTransform(0, 1, 1, 0, 0, 0));
        QCOMPARE(image.size(), QSize(100, 16));
        // Row of the transposed picture = column of the bar; the low end is at the bottom,
        // so read it from the end: marker at rows 100 - 30 - 3 = 67 to 72.
        QCOMPARE(Letters(image, 8),
                 Runs({{'R', 10}, {'Y', 15}, {'G', 42}, {'M', 6}, {'G', 2}, {'Y', 15}, {'R', 10}}));
    }

    void compoundBar()
    {
        auto bar = Create<HorizontalBarCompound>();
        const QImage image = ImageOf(*bar);
        QCOMPARE(image.size(), QSize(224, 33));
        // Test value 90 with a full layout: at the yellow high limit, 90 %.
        // 110 pixels: r10 11, r25 28, r75 83, r90 99; the marker at 1.1 x 90 - 3 = 96.
        QCOMPARE(Letters(image, 22).left(110),
                 Runs({{'R', 11}, {'Y', 17}, {'G', 56}, {'Y', 12}, {'M', 6}, {'R', 8}}));
        QVERIFY(TextIn(image, QRect(0, 0, 100, 15), qRgb(255, 255, 255)));   // the label
        QVERIFY(TextIn(image, QRect(112, 0, 112, 33), qRgb(255, 255, 255))); // the value
    }

    void carburetorValueColour_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("inside its yellow range") << 50.0f << false << qRgb(255, 255, 0);
        QTest::newRow("at the yellow low limit") << 25.0f << false << qRgb(255, 255, 0);
        QTest::newRow("at the yellow high limit") << 75.0f << false << qRgb(255, 255, 0);
        QTest::newRow("below it") << 20.0f << false << qRgb(255, 255, 255);
        QTest::newRow("above it (the default 90)") << 90.0f << false << qRgb(255, 255, 255);
        QTest::newRow("inside, off the page") << 50.0f << true << qRgb(0, 0, 0);
    }

    void carburetorValueColour()
    {
        QFETCH(float, value);
        QFETCH(bool, outside);
        QFETCH(QRgb, colour);
        auto bar = Create<CarburetorBar>();
        bar->SetProperty(ptTestValue, value);
        bar->Redraw();
        if (outside)
            PaintOutsidePage(bar.get());
        const QImage image = ImageOf(*bar);
        QVERIFY(TextIn(image, QRect(112, 0, 112, 33), colour));
        // The label keeps the state colour, and the item's own state is not changed.
        QVERIFY(TextIn(image, QRect(0, 0, 100, 15), outside ? qRgb(0, 0, 0) : qRgb(255, 255, 255)));
        QCOMPARE(bar->GetStateColor(), outside ? QColor(Qt::black) : QColor(Qt::white));
    }

    void carburetorBands()
    {
        auto bar = Create<CarburetorBar>();
        // 110 pixels: green to r25 = 28, yellow to r75 = 83, green beyond; the default test
        // value 90 lies 3/5 into the upper green band (limits 0, 25, 75, 100): 90 %.
        QCOMPARE(Letters(ImageOf(*bar), 22).left(110),
                 Runs({{'G', 28}, {'Y', 55}, {'G', 13}, {'M', 6}, {'G', 8}}));
    }

    void compactBarRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("secondValue");
        QTest::newRow("count 4: two values") << 4 << true;
        QTest::newRow("count 3: one value") << 3 << false;
        QTest::newRow("count 12") << 12 << true;
    }

    void compactBarRows()
    {
        QFETCH(int, count);
        QFETCH(bool, secondValue);
        auto bar = Create<CompactBar>();
        bar->SetProperty(ptCount, count);
        bar->Redraw();
        const QImage image = ImageOf(*bar);
        QCOMPARE(image.size(), QSize(224, 11 * count + 17));
        // Every row shows the same bands and the marker (default test value 90).
        for (int i = 0; i < count; ++i)
        {
            QCOMPARE(image.pixel(5, 17 + 11 * i), kRed);
            QCOMPARE(image.pixel(5, 17 + 11 * i + 6), kRed);
            QCOMPARE(image.pixel(50, 17 + 11 * i + 3), kGreen);
            QCOMPARE(qAlpha(image.pixel(50, 17 + 11 * i + 8)), 0);
        }
        // The first value is in the Normal font at the top right; the second, in the Small
        // font, lies below it.
        QVERIFY(TextIn(image, QRect(112, 0, 112, 31), qRgb(255, 255, 255)));
        const QRect below(112, 33, 112, image.height() - 33);
        QCOMPARE(ColoursIn(image, below).isEmpty(), !secondValue);
    }

    void compactBarCountFromTheFileAsText()
    {
        auto bar = Create<CompactBar>();
        bar->SetProperty(ptCount, QStringLiteral("5"));
        bar->Redraw();
        QCOMPARE(bar->pixmap().height(), 72);
    }

    void fuelBarLevel_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("column"); // rows 8 to 101 of the tube's middle column
        QTest::newRow("above capacity: full") << 120.0f << Runs({{'G', 73}, {'Y', 17}, {'R', 4}});
        QTest::newRow("at capacity: full") << 90.0f << Runs({{'G', 73}, {'Y', 17}, {'R', 4}});
        QTest::newRow("negative: empty") << -10.0f << Runs({{'.', 94}});
        QTest::newRow("half: from row 59")
            << 45.0f << Runs({{'.', 51}, {'G', 22}, {'Y', 17}, {'R', 4}});
    }

    void fuelBarLevel()
    {
        QFETCH(float, value);
        QFETCH(QString, column);
        auto bar = Create<FuelBar>();
        bar->SetProperty(ptTestValue, value);
        bar->Redraw();
        const QImage image = ImageOf(*bar);
        QCOMPARE(image.size(), QSize(27, 117));
        const QImage transposed = image.transformed(QTransform(0, 1, 1, 0, 0, 0));
        // Row 101 of an empty tube shows the bulb's outline.
        QCOMPARE(Letters(transposed, 8).mid(8, 93), column.left(93));
    }

    void trimSliderAtZeroIsCentred_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("vertical") << false;
        QTest::newRow("horizontal") << true;
    }

    void trimSliderAtZeroIsCentred()
    {
        QFETCH(bool, horizontal);
        std::unique_ptr<SliderVertical> slider;
        if (horizontal)
            slider = Create<SliderHorizontal>();
        else
            slider = Create<SliderVertical>();
        slider->SetProperty(ptTestValue, 0.0f);
        slider->Redraw();
        QImage image = ImageOf(*slider);
        if (horizontal)
            image = image.transformed(QTransform(0, 1, 1, 0, 0, 0));
        QCOMPARE(image.size(), QSize(25, 113));
        for (int y = 45; y < 65; ++y)
            QCOMPARE(image.pixel(12, y) == kKnob, y >= 50 && y <= 58);
    }

    void sliderPositionRunsBottomToTop()
    {
        auto slider = Create<SliderVertical>();
        slider->SetProperty(ptFunction, QStringLiteral("Flaps position"));
        QCOMPARE(slider->GetFunctionIndex(), 430);
        slider->SetProperty(ptTestValue, 1.0f);
        slider->Redraw();
        // 1 is the top: the knob overhangs the pixmap by 4 rows.
        QCOMPARE(ImageOf(*slider).pixel(12, 4), kKnob);
        QCOMPARE(ImageOf(*slider).pixel(12, 5) == kKnob, false);
    }
};

FACETRA_TEST_MAIN(TestBarElements)
#include "tst_barelements.moc"
