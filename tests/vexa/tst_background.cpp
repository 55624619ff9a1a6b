/*
 * Tests the four background shapes: horizontal line, vertical line, rectangle and frame. Make
 * builds them from a kind number, and any unknown kind falls through to a frame. The tests check
 * default properties and item flags, and that the written XML is a bare empty element. They check
 * that Redraw fills the pixmap with the shape colour and that too small or absurd sizes are
 * clamped and written back into the properties. They also check that the frame paints and takes
 * clicks only on its border. Rows turns a picture into text rows, so whole pictures compare as
 * string lists.
 */
#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>

#include <memory>

#include "file/xmlwriter.h"
#include "support/testenvironment.h"
#include "vexa/frame.h"
#include "vexa/line.h"
#include "vexa/linevertical.h"
#include "vexa/rectangle.h"

using gui::BackgroundBase;

namespace
{

// Matches the default ptColor that defaults expects as "#6c5353".
const QRgb kShape = qRgb(0x6c, 0x53, 0x53);

std::unique_ptr<BackgroundBase> Make(int kind)
{
    switch (kind)
    {
    case ekLine:
        return std::make_unique<gui::Line>();
    case ekLineVertical:
        return std::make_unique<gui::LineVertical>();
    case ekRectangle:
        return std::make_unique<gui::Rectangle>();
    default:
        return std::make_unique<gui::Frame>();
    }
}

// Pixel rows of the picture: '#' the shape colour, '.' transparent, '?' anything else.
QStringList Rows(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y)
    {
        QString row;
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb c = image.pixel(x, y);
            // qRgb sets alpha 255, so only fully opaque shape pixels count as '#'; a
            // semi-transparent edge pixel shows as '?'.
            row += c == kShape ? '#' : qAlpha(c) == 0 ? '.' : '?';
        }
        rows << row;
    }
    return rows;
}

QString WrittenXml(const gui::FacetraGraphicsItem& item)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XmlWriter writer(&buffer);
        item.WriteXml(writer);
    }
    return QString::fromUtf8(buffer.data());
}

} // namespace

class TestBackground : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typeKey");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("values");
        // The values list lines up with keys after ptColor, e.g. line: 150 for ptWidth and 5 for
        // ptThickness.
        QTest::newRow("line") << int(ekLine) << "line-hor"
                              << QList<int>{ptColor, ptWidth, ptThickness} << QList<int>{150, 5};
        QTest::newRow("vertical line")
            << int(ekLineVertical) << "line-ver" << QList<int>{ptColor, ptHeight, ptThickness}
            << QList<int>{150, 5};
        QTest::newRow("rectangle") << int(ekRectangle) << "rectangle"
                                   << QList<int>{ptColor, ptWidth, ptHeight} << QList<int>{200, 70};
        QTest::newRow("frame") << int(ekFrame) << "frame"
                               << QList<int>{ptColor, ptWidth, ptHeight, ptThickness}
                               << QList<int>{200, 70, 4};
    }

    void defaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, typeKey);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, values);
        const auto item = Make(kind);
        QCOMPARE(item->GetKind(), kind);
        QCOMPARE(item->GetTypeKey(), typeKey);
        QCOMPARE(item->type(), int(ItemTypeElement));
        QList<int> listed;
        for (PropertyType key : item->GetPropertyList())
            listed << key;
        QCOMPARE(listed, keys);
        QCOMPARE(item->GetProperty(ptColor).value<QColor>(), QColor("#6c5353"));
        // The offset of one skips ptColor, which is a colour and is checked separately above.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(item->GetProperty(PropertyType(keys[i + 1])).toInt(), values[i]);
        // Under the elements, with no warnings, choices or unit.
        QCOMPARE(item->zValue(), 0.0);
        QVERIFY(item->acceptHoverEvents());
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(item->GetWarnings().isEmpty());
        for (int key : keys)
            QVERIFY(item->GetChoices(PropertyType(key)).isEmpty());
        QCOMPARE(item->GetFunction(), 0);
        // Only the frame uses MaskShape, so its hit area follows the painted border; the other
        // shapes take clicks over their whole rectangle.
        QCOMPARE(item->shapeMode(), kind == ekFrame ? QGraphicsPixmapItem::MaskShape
                                                    : QGraphicsPixmapItem::BoundingRectShape);
        // The project file holds nothing but an empty element.
        const QString xml = WrittenXml(*item);
        // The element is self-closing with no closing tag, so no property is written as content.
        QVERIFY2(xml.contains("<" + typeKey + "/>"), qPrintable(xml));
        QVERIFY2(!xml.contains("</" + typeKey), qPrintable(xml));
    }

    void filledPictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("line") << int(ekLine) << QSize(150, 5);
        QTest::newRow("vertical line") << int(ekLineVertical) << QSize(5, 150);
        QTest::newRow("rectangle") << int(ekRectangle) << QSize(200, 70);
    }

    void filledPictures()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        const auto item = Make(kind);
        item->Redraw();
        const QImage image = item->pixmap().toImage();
        QCOMPARE(image.size(), size);
        QStringList filled;
        // Every pixel must be the shape colour, with no transparent margin.
        for (int y = 0; y < size.height(); ++y)
            filled << QString(size.width(), '#');
        QCOMPARE(Rows(image), filled);
    }

    void minimumsArePaintedAndStoredBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("painted");
        QTest::addColumn<int>("key2");
        QTest::addColumn<int>("stored2");
        // The stored key can differ from the key set, because a frame's thickness raises its size:
        // the rows fit width or height = 2 x thickness + 1, e.g. 10 gives 21, 40 gives 81, and the
        // clamped 2047 gives 4095. Widths clamp at 4096, and thickness 0 is raised to 1.
        QTest::newRow("line thickness 0")
            << int(ekLine) << int(ptThickness) << 0 << QSize(150, 1) << int(ptThickness) << 1;
        QTest::newRow("line width 3")
            << int(ekLine) << int(ptWidth) << 3 << QSize(5, 5) << int(ptWidth) << 5;
        QTest::newRow("vertical line height -7")
            << int(ekLineVertical) << int(ptHeight) << -7 << QSize(5, 5) << int(ptHeight) << 5;
        QTest::newRow("vertical line thickness 0") << int(ekLineVertical) << int(ptThickness) << 0
                                                   << QSize(1, 150) << int(ptThickness) << 1;
        QTest::newRow("rectangle width 4")
            << int(ekRectangle) << int(ptWidth) << 4 << QSize(5, 70) << int(ptWidth) << 5;
        QTest::newRow("frame thickness 10, width 15")
            << int(ekFrame) << int(ptThickness) << 10 << QSize(21, 70) << int(ptWidth) << 21;
        QTest::newRow("frame thickness 40, height 70")
            << int(ekFrame) << int(ptThickness) << 40 << QSize(200, 81) << int(ptHeight) << 81;
        QTest::newRow("frame thickness 0")
            << int(ekFrame) << int(ptThickness) << 0 << QSize(200, 70) << int(ptThickness) << 1;
        QTest::newRow("absurd frame thickness") << int(ekFrame) << int(ptThickness) << 100000
                                                << QSize(4095, 4095) << int(ptThickness) << 2047;
        QTest::newRow("absurd width from a damaged file")
            << int(ekRectangle) << int(ptWidth) << 2000000000 << QSize(4096, 70) << int(ptWidth)
            << 4096;
    }

    void minimumsArePaintedAndStoredBack()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(QSize, painted);
        QFETCH(int, key2);
        QFETCH(int, stored2);
        const auto item = Make(kind);
        // The default frame width of 200 already fits thickness 10, so this row first narrows it
        // to 15 to make the clamp visible.
        if (kind == ekFrame && key == ptThickness && value == 10)
            item->SetProperty(ptWidth, 15);
        item->SetProperty(PropertyType(key), value);
        item->Redraw();
        QCOMPARE(item->pixmap().size(), painted);
        QCOMPARE(item->GetProperty(PropertyType(key2)).toInt(), stored2);
        // GetSize reports the clamped painted size, not the requested one.
        QCOMPARE(item->GetSize(), painted);
    }

    void frameBorderLiesInsideThePixmap_data()
    {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("default") << 4 << 200 << 70;
        QTest::newRow("odd thickness") << 5 << 30 << 20;
        QTest::newRow("one pixel") << 1 << 10 << 8;
        QTest::newRow("smallest for 10") << 10 << 21 << 21;
    }

    void frameBorderLiesInsideThePixmap()
    {
        QFETCH(int, thickness);
        QFETCH(int, width);
        QFETCH(int, height);
        gui::Frame frame;
        frame.SetProperty(ptThickness, thickness);
        frame.SetProperty(ptWidth, width);
        frame.SetProperty(ptHeight, height);
        frame.Redraw();
        QStringList expected;
        for (int y = 0; y < height; ++y)
        {
            QString row;
            for (int x = 0; x < width; ++x)
            {
                // The border fills exactly thickness pixels inward from every edge and the inside
                // stays transparent; e.g. thickness 5 and width 30 paint columns 0 to 4 and 25 to
                // 29.
                const bool border = x < thickness || x >= width - thickness || y < thickness ||
                                    y >= height - thickness;
                row += border ? '#' : '.';
            }
            expected << row;
        }
        QCOMPARE(Rows(frame.pixmap().toImage()), expected);
    }

    void onlyTheFrameBorderTakesClicks()
    {
        QGraphicsScene scene;
        auto* frame = new gui::Frame;
        auto* rectangle = new gui::Rectangle;
        frame->Redraw();
        rectangle->Redraw();
        scene.addItem(frame);
        scene.addItem(rectangle);
        frame->setPos(0, 0);
        rectangle->setPos(300, 0);
        // The default frame is 200 by 70 with thickness 4, so (100, 35) is in the hole, (1, 35) is
        // on the left border and (100, 68) is in bottom rows 66 to 69.
        QVERIFY(!frame->contains(QPointF(100, 35)));
        QVERIFY(frame->contains(QPointF(1, 35)));
        QVERIFY(frame->contains(QPointF(100, 68)));
        // Scene hit tests follow the mask too, while the rectangle placed at x 300 takes a click
        // anywhere inside it.
        QVERIFY(!scene.items(QPointF(100, 35)).contains(frame));
        QVERIFY(scene.items(QPointF(2, 2)).contains(frame));
        QVERIFY(scene.items(QPointF(400, 35)).contains(rectangle));
    }
};

FACETRA_TEST_MAIN(TestBackground)
#include "tst_background.moc"
