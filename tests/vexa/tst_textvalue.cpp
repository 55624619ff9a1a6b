/*
 * Qt Test suite for the Text and Value elements. It checks their picture sizes, glyph
 * substitution, value formatting, how alignment moves the item as its width changes, and the state
 * colour. The helpers in the anonymous namespace turn an item's pixmap into a straight ARGB32
 * image and scan its pixels for ink columns or a single ink colour. Create<T> builds each element
 * from the shared vocabulary and a pointer to the fixture's m_units, then redraws it once. Because
 * every element reads the same m_units, a test that changes a unit sets it back before it ends.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QUndoStack>
#include <memory>

#include "engine/elementpainter.h"
#include "vexa/elementvocabulary.h"
#include "parameter/units.h"
#include "scene/facetrascene.h"
#include "support/testenvironment.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/carburetorbar.h"
#include "vexa/compactbar.h"
#include "vexa/enginestatus.h"
#include "vexa/frame.h"
#include "vexa/fuelbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/line.h"
#include "vexa/linevertical.h"
#include "vexa/rectangle.h"
#include "vexa/sliderhorizontal.h"
#include "vexa/slidervertical.h"
#include "vexa/text.h"
#include "vexa/throttlebox.h"
#include "vexa/throttlevalue.h"
#include "vexa/time.h"
#include "vexa/value.h"
#include "vexa/verticalbar.h"

using gui::ElementPainter;
using namespace gui::vexa;

namespace
{

// Every element in the suite gets this same shared vocabulary, so pictures made by different
// elements can be compared pixel for pixel.
const ElementVocabulary* Vocabulary()
{
    return &ElementVocabulary::Shared();
}

QImage ImageOf(const gui::FacetraGraphicsItem& item)
{
    // Converting to non-premultiplied ARGB32 makes pixelColor and qAlpha report the stored
    // coverage and the unpremultiplied colour.
    return item.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The colour of every fully covered pixel (alpha 240), or an invalid colour
// when they differ. Partly covered pixels are left out: the premultiplied
// pixmap rounds their colour.
QColor InkColor(const QImage& image)
{
    // The colour starts invalid and stays invalid if no pixel has alpha 240.
    QColor ink;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() != 240)
                continue;
            // For example, a white full pixel sets ink, and a black full pixel found later makes
            // the result invalid.
            if (ink.isValid() && ink.rgb() != c.rgb())
                return QColor();
            // Rebuilding from rgb() drops the alpha, so only the colour channels are compared for
            // later pixels.
            ink = QColor(c.rgb());
        }
    }
    return ink;
}

// Columns that hold at least one drawn pixel.
QPair<int, int> InkColumns(const QImage& image)
{
    // Both stay -1 for a blank image, so callers can test first >= 0 to see whether anything was
    // drawn.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
    {
        for (int y = 0; y < image.height(); ++y)
        {
            if (qAlpha(image.pixel(x, y)) != 0)
            {
                if (first < 0)
                    first = x;
                last = x;
                // One inked pixel is enough for a column; last ends on the rightmost inked column.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class TestTextValue : public QObject
{
    Q_OBJECT

    parameter::GlobalUnits m_units = parameter::DefaultGlobalUnits();

    // The element keeps a pointer to m_units rather than a copy of its value, so
    // valueTextOfTheOtherKinds can change a unit after creation and see it in ValueText.
    template <class T> std::unique_ptr<T> Create()
    {
        auto element = std::make_unique<T>(Vocabulary(), &m_units);
        // Redrawing here means pixmap() is already filled when a test first reads it.
        element->Redraw();
        return element;
    }

private slots:
    void initTestCase()
    {
        // Fixes each group to its first listed unit, so the expected unit glyphs do not depend on
        // what DefaultGlobalUnits picks.
        for (int group = 0; group < parameter::UnitGroupCount; ++group)
            m_units[group] = parameter::GroupUnits(group).first();
    }

    void textPicture()
    {
        auto text = Create<Text>();
        // Normal font: line height 28, so the picture is 31 rows high.
        QCOMPARE(text->pixmap().size(), ElementPainter::MeasureText("Label", Base::fiNormal));
        // The picture size must also equal MeasureText of the default label.
        QCOMPARE(text->pixmap().height(), 31);
        const QImage image = ImageOf(*text);
        bool drawn = false;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                drawn = true;
                QCOMPARE(c.rgb(), QColor(Qt::white).rgb()); // the state colour
                // Ink is never fully opaque: 240 is the most it reaches, which is the
                // full-coverage alpha that InkColor looks for.
                QVERIFY(c.alpha() <= 240);
            }
        }
        QVERIFY(drawn);

        text->SetProperty(ptLabelSize, "Tiny");
        text->Redraw();
        // The Tiny font gives a picture 17 rows high.
        QCOMPARE(text->pixmap().height(), 17);
        text->SetProperty(ptLabelSize, "Not a size"); // missing caption: the Tiny font
        text->Redraw();
        // An unknown size name leaves the height at the Tiny value.
        QCOMPARE(text->pixmap().height(), 17);
    }

    void emptyLabelShowsX_data()
    {
        QTest::addColumn<QString>("label");
        // Both the empty label and a single blank fall back to drawing "x".
        QTest::newRow("empty") << QString();
        QTest::newRow("one blank") << QStringLiteral(" ");
    }
    void emptyLabelShowsX()
    {
        QFETCH(QString, label);
        auto text = Create<Text>();
        text->SetProperty(ptLabel, label);
        text->Redraw();
        auto x = Create<Text>();
        x->SetProperty(ptLabel, "x");
        x->Redraw();
        // The fallback is checked twice: by the bytes it shows and by a picture identical to an
        // element labelled "x".
        QCOMPARE(text->DisplayedBytes(), QByteArray("x"));
        QVERIFY(text->pixmap().width() > 0);
        QCOMPARE(ImageOf(*text), ImageOf(*x));
    }

    void twoBlanksAreKept()
    {
        auto text = Create<Text>();
        text->SetProperty(ptLabel, "  ");
        // Two blanks are not treated as empty, so they are shown unchanged.
        QCOMPARE(text->DisplayedBytes(), QByteArray("  "));
    }

    // Label characters are taken one byte each; codes above 122 draw glyph 122.
    void highCodesDrawGlyph122()
    {
        auto accented = Create<Text>();
        // U+00E9 is stored as the single byte 0xE9, which is above 122, so it draws the glyph of
        // 'z'.
        accented->SetProperty(ptLabel, QStringLiteral("\u00e9A")); // Latin-1 0xE9
        accented->Redraw();
        auto z = Create<Text>();
        z->SetProperty(ptLabel, "zA");
        z->Redraw();
        // LabelBytes keeps the raw byte, while the picture matches "zA".
        QCOMPARE(accented->LabelBytes(), QByteArray("\xE9"
                                                    "A"));
        QCOMPARE(ImageOf(*accented), ImageOf(*z));
    }

    void realFontRightAlignment()
    {
        // Right-aligned element text ends at x - 1 whatever its length.
        for (const QByteArray& text : {QByteArray("7"), QByteArray("123.4"), QByteArray("-12")})
        {
            QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            QPainter painter(&image);
            // The text is drawn right-aligned at x = 100. For "7", "123.4" and "-12" alike, the
            // returned rect must end at 99, and no ink may appear past that column.
            const QRect rect = ElementPainter::DrawText(painter, 100, 0, text, Base::fiNormal,
                                                        Qt::white, ElementPainter::alRight);
            painter.end();
            QCOMPARE(rect.right(), 99);
            QVERIFY(InkColumns(image).second <= 99);
        }
        // An empty text has no width but keeps the Huge line height of 59.
        QCOMPARE(ElementPainter::MeasureText(QByteArray(), Base::fiHuge), QSize(0, 59));
    }

    void valueText_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("text");
        // The rows -9999, -9997 and 9.99e20 check the special readings n/c, lo and hi.
        QTest::newRow("not connected") << "Voltage" << -9999.0f << QByteArray("n/c");
        QTest::newRow("not connected, time") << "Flight time" << -9999.0f << QByteArray("n/c");
        QTest::newRow("low") << "Oil temp." << -9997.0f << QByteArray("lo");
        QTest::newRow("high") << "Oil temp." << 9.99e20f << QByteArray("hi");
        QTest::newRow("voltage with its symbol") << "Voltage" << 12.5f << QByteArray("12.5\x22");
        QTest::newRow("temperature in C") << "Oil temp." << 87.0f << QByteArray("87\x1A");
        // Altitude rounds to tens, with halves going away from zero: 1234 gives 1230, 1235 gives
        // 1240 and -1235 gives -1240.
        QTest::newRow("tens: 1234 to 1230") << "Altitude" << 1234.0f << QByteArray("1230\x08");
        QTest::newRow("tens: 1235 to 1240") << "Altitude" << 1235.0f << QByteArray("1240\x08");
        QTest::newRow("tens: -1235 to -1240") << "Altitude" << -1235.0f << QByteArray("-1240\x08");
        QTest::newRow("unit without a symbol") << "Engine RPM" << 5234.0f << QByteArray("5230");
        // Total times show four-digit hours, while flight time shows two: 1.5 h becomes 01:30.
        QTest::newRow("total time") << "Engine total time" << 90.0f << QByteArray("0090:00");
        QTest::newRow("flight time") << "Flight time" << 1.5f << QByteArray("01:30");
        QTest::newRow("total time, minutes")
            << "Power total time" << 1234.51f << QByteArray("1234:30");
        // Seconds are computed in single precision, as the instrument does:
        // 10.9 h is 39240 s there, not 39239.998.
        QTest::newRow("total time 10.9 h") << "Engine total time" << 10.9f << QByteArray("0010:54");
        // 5.7 h is 5 h 42 min.
        QTest::newRow("total time 5.7 h") << "Engine total time" << 5.7f << QByteArray("0005:42");
        // 1.15 h is 69 min, shown as 01:09.
        QTest::newRow("flight time 1.15 h") << "Flight time" << 1.15f << QByteArray("01:09");
        // A negative time is shown as zero.
        QTest::newRow("negative time shows zero")
            << "Flight total time" << -3.0f << QByteArray("0000:00");
        // 0.256 is shown with two decimals as 0.26, followed by unit glyph 0x0E.
        QTest::newRow("fuel pressure carburetor")
            << "Fuel pressure carburetor" << 0.256f << QByteArray("0.26\x0E");
        // An unknown function shows no decimals and no symbol: 3.4 becomes "3".
        QTest::newRow("unknown function") << "No such thing" << 3.4f << QByteArray("3");
    }
    void valueText()
    {
        QFETCH(QString, function);
        QFETCH(float, value);
        QFETCH(QByteArray, text);
        auto element = Create<Value>();
        element->SetProperty(ptFunction, function);
        element->SetProperty(ptTestValue, value);
        // ValueText is read without a Redraw, so it depends only on the properties that were set.
        QCOMPARE(element->ValueText(), text);
    }

    void valueTextOfTheOtherKinds()
    {
        // The Time element's default test value gives the same text as 90 h in the total-time row.
        QCOMPARE(Create<Time>()->ValueText(), QByteArray("0090:00"));
        QCOMPARE(Create<ThrottleValue>()->ValueText(), QByteArray("1")); // 0 decimals, "/" unit
        auto throttle = Create<ThrottleValue>();
        // The unit changes after the element already exists, and the next ValueText uses it.
        m_units[parameter::ugPosition] = parameter::UnitIndex("% ");
        throttle->SetProperty(ptTestValue, 42.0f);
        QCOMPARE(throttle->ValueText(), QByteArray("42%"));
        // Sets the position unit back to "/" so later tests see the throttle unit again.
        m_units[parameter::ugPosition] = parameter::UnitIndex("/");
    }

    void valueTextFitsTheInstrumentBuffer()
    {
        auto element = Create<Value>();
        element->SetProperty(ptTestValue, 1e15f);
        // Even at 1e15 the unit glyph 0x22 survives at the end, and the text stays within 19
        // bytes.
        QVERIFY(element->ValueText().size() <= 19);
        QVERIFY(element->ValueText().endsWith('\x22'));
        element->SetProperty(ptTestValue, 3e30f);
        // At 3e30 the text is exactly at the 19-byte limit.
        QCOMPARE(element->ValueText().size(), 19);
        // Unit indexes out of range, 200 and -1, give glyph 0.
        QCOMPARE(Value::UnitGlyph(200), char(0));
        QCOMPARE(Value::UnitGlyph(-1), char(0));
    }

    void valuePicture()
    {
        auto element = Create<Value>();
        const QByteArray text = element->ValueText();
        QCOMPARE(element->pixmap().size(), ElementPainter::MeasureText(text, Base::fiNormal));
        // The painted width reported for the element must equal its picture width.
        QCOMPARE(element->GetPaintedWidth(), element->pixmap().width());
        // Whatever the alignment, the text fills its own picture.
        for (const char* alignment : {"Right", "Center"})
        {
            element->SetProperty(ptAlignment, alignment);
            element->Redraw();
            // The ink stays inside the pixmap, so alignment must move the item rather than shift
            // the text within its picture.
            const QPair<int, int> ink = InkColumns(ImageOf(*element));
            QVERIFY(ink.first >= 0);
            QVERIFY(ink.second < element->pixmap().width());
        }
    }

    void anchorKeepsItsEdge_data()
    {
        QTest::addColumn<QString>("alignment");
        QTest::newRow("left") << "Left";
        QTest::newRow("right") << "Right";
        QTest::newRow("center") << "Center";
    }
    // A value growing from 3 to 4 digits keeps its right edge (right aligned),
    // its centre (centred) or its left edge (left aligned).
    void anchorKeepsItsEdge()
    {
        QFETCH(QString, alignment);
        auto element = Create<Value>();
        element->SetProperty(ptFunction, "Engine RPM"); // no unit symbol, rounded to tens
        element->SetProperty(ptAlignment, alignment);
        // Engine RPM rounds to tens, so 990 shows three digits and 1000 shows four. This gives a
        // wider picture.
        element->SetProperty(ptTestValue, 990.0f);
        element->setPos(200, 50);
        element->Redraw();
        const int narrow = element->pixmap().width();
        const qreal left = element->pos().x();

        element->SetProperty(ptTestValue, 1000.0f);
        element->Redraw();
        const int wide = element->pixmap().width();
        QVERIFY(wide > narrow);
        QCOMPARE(element->pos().y(), 50.0);
        if (alignment == "Left")
            QCOMPARE(element->pos().x(), left);
        else if (alignment == "Right")
            QCOMPARE(element->pos().x() + wide, left + narrow);
        else
            QCOMPARE(element->pos().x(), left + (narrow - wide) / 2);

        // And back: the anchor returns to where it was.
        element->SetProperty(ptTestValue, 990.0f);
        // Centring halves the width difference in whole pixels, so after the round trip the
        // position is only checked to within one pixel.
        element->Redraw();
        if (alignment != "Center")
            QCOMPARE(element->pos().x(), left);
        QVERIFY(qAbs(element->pos().x() - left) <= 1);
    }

    void firstPaintNeverMoves()
    {
        // The element is built directly, so this Redraw is its first. Even right-aligned, it must
        // not move the item.
        Value element(Vocabulary(), &m_units);
        element.SetProperty(ptAlignment, "Right");
        element.setPos(100, 10);
        element.Redraw();
        QCOMPARE(element.pos(), QPointF(100, 10));
    }

    void textsFollowTheStateColour()
    {
        auto element = Create<Value>();
        // With a black state colour, every pixel that has any ink must be black.
        element->SetStateColor(Qt::black);
        element->Redraw();
        const QImage image = ImageOf(*element);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                ++drawn;
                QCOMPARE(c.rgb(), QColor(Qt::black).rgb());
            }
        }
        QVERIFY(drawn > 0);
    }

    // Painting on the page gives the texts the item's state colour: white
    // inside the page, grey across its border, black outside.
    void stateColourOnThePage_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("inside") << QPointF(10, 10) << QColor(Qt::white);
        QTest::newRow("across") << QPointF(470, 100) << gui::FacetraGraphicsItem::AcrossColor;
        QTest::newRow("outside") << QPointF(-200, -200) << QColor(Qt::black);
    }
    void stateColourOnThePage()
    {
        QFETCH(QPointF, position);
        QFETCH(QColor, ink);
        QUndoStack stack;
        // The page is 480 by 272. An item at (470, 100) reaches past its right edge, and one at
        // (-200, -200) lies wholly outside it.
        gui::FacetraScene scene(QSize(480, 272), &stack);
        auto* text = new Text(Vocabulary(), &m_units);
        auto* value = new Value(Vocabulary(), &m_units);
        // Each item is redrawn before it is added, then placed after it joins the scene.
        for (Base* element : {static_cast<Base*>(text), static_cast<Base*>(value)})
        {
            element->Redraw();
            scene.addItem(element);
            element->setPos(position);
        }
        QImage target(800, 600, QImage::Format_ARGB32_Premultiplied);
        target.fill(0);
        QPainter painter(&target);
        // The source rect starts at -300, -300, so the item at -200, -200 is rendered too.
        scene.render(&painter, QRectF(), QRectF(-300, -300, 800, 600));
        painter.end();
        // The pixmaps are read after render, and only their fully covered pixels are compared.
        QCOMPARE(InkColor(ImageOf(*text)).rgb(), ink.rgb());
        QCOMPARE(InkColor(ImageOf(*value)).rgb(), ink.rgb());
    }
};

FACETRA_TEST_MAIN(TestTextValue)
#include "tst_textvalue.moc"
