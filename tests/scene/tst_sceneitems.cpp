/*
 * Tests scene items against a page of 200×100 and checks pixels through Render, which draws the
 * scene 1:1 into an image whose point (100, 100) is the page origin. The slots cover the property
 * table and its key classes, resize handles and hover cursors, property storage and paste, the
 * warning mark, and colour states with veil and frame. They also cover groups (state, drawing,
 * XML), unit conversion, function precision, scene notifications and base-class flags. TestItem
 * keeps a static live count; nothingLeaks is declared last because QtTest runs slots in
 * declaration order, so it sees what every earlier slot left behind.
 */
#include <QBuffer>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoStack>

#include "file/xmlwriter.h"
#include "parameter/units.h"
#include "scene/backgroundbase.h"
#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/propertytable.h"
#include "support/testenvironment.h"
#include "support/testitems.h"

using gui::FacetraGraphicsItem;
using gui::FacetraGroupItem;
using gui::FacetraScene;
using gui::PropertyTable;
using testsupport::Sizes;
using testsupport::TestItem;

// TestItem's static live counter, defined here and starting at zero; nothingLeaks expects it back
// at zero after all other slots.
int TestItem::s_nAlive = 0;

namespace
{

// Smallest concrete BackgroundBase: a line kind whose picture is a white strip as wide as ptWidth
// and one pixel high, writing nothing to XML; used to check background flags alone and after
// leaving a group.
class TestBackground : public gui::BackgroundBase
{
public:
    TestBackground()
    {
        // Width is stored before Redraw, which reads it to size the pixmap: 30 gives a 30×1 strip.
        SetProperty(ptWidth, 30);
        InitFlags();
        Redraw();
    }
    int GetKind() const override { return ekLine; }
    void WriteXml(XmlWriter&) const override {}
    QString GetTypeKey() const override { return QStringLiteral("line-hor"); }
    void Redraw() override
    {
        // A missing width would read as 0 here and give a null pixmap.
        QPixmap pixmap(GetProperty(ptWidth).toInt(), 1);
        pixmap.fill(Qt::white);
        setPixmap(pixmap);
    }
};

} // namespace

namespace
{

// Page size shared by every scene in these tests; positions in the colour tests are judged against
// it, e.g. a 40×20 item at (160, 80) ends exactly at (200, 100).
const QSize PageSize(200, 100);

// Renders the scene area around the page (page origin at image point (100, 100)).
QImage Render(FacetraScene& rScene)
{
    // Covers scene x from -100 to 399 and y from -100 to 199, so items outside the page still land
    // in the image; transparent fill leaves unpainted pixels at alpha zero.
    QImage image(500, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source and target are the same size, so the mapping is a pure shift by (100, 100) with no
    // scaling.
    rScene.render(&painter, QRectF(0, 0, 500, 300), QRectF(-100, -100, 500, 300));
    return image;
}

QColor PixelAt(const QImage& rImage, const QPoint& rScenePoint)
{
    // Scene (34, 25) reads image pixel (134, 125); callers must stay inside the rendered area.
    return rImage.pixelColor(rScenePoint + QPoint(100, 100));
}

bool IsRed(const QColor& rColor)
{
    // Alpha is ignored and only exact pure red passes, so a veil blended at 30 % never counts;
    // only the frame's full red pen does.
    return rColor.red() == 255 && rColor.green() == 0 && rColor.blue() == 0;
}

// Whether a pure red pixel lies within a pixel of the scene point.
bool RedNear(const QImage& rImage, const QPoint& rScenePoint)
{
    // Checks the 3×3 block around the point so a frame line that rounds one pixel off still
    // counts.
    for (int dx = -1; dx <= 1; ++dx)
    {
        for (int dy = -1; dy <= 1; ++dy)
        {
            if (IsRed(PixelAt(rImage, rScenePoint + QPoint(dx, dy))))
                return true;
        }
    }
    return false;
}

} // namespace

class TestSceneItems : public QObject
{
    Q_OBJECT

private slots:
    // Keys are given as raw numbers; 65602 is the last one with a real label and 65603 falls back
    // to "Invalid" in the properties group, as an unknown key does.
    void propertyTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("group");
        QTest::newRow("first key") << 65536 << "Test Value" << int(pgFunction);
        QTest::newRow("alarm falls back to properties") << 65552 << "Alarm" << int(pgProperties);
        QTest::newRow("alarm low mode") << 65560 << "Alarm Low" << int(pgAlarmLimits);
        QTest::newRow("needle") << 65564 << "Needle" << int(pgScaleNeedle);
        QTest::newRow("high yellow of a scale") << 65576 << "Yellow" << int(pgScaleColors);
        QTest::newRow("vfe") << 65585 << "Vfe (white triangle)" << int(pgScaleMarkers);
        QTest::newRow("last real key") << 65602 << "Arc Span" << int(pgScaleStyle);
        QTest::newRow("invalid") << 65603 << "Invalid" << int(pgProperties);
    }

    void propertyTable()
    {
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(int, group);
        // The int is cast back to PropertyType, so any number in range can be looked up.
        QCOMPARE(PropertyTable::Label(PropertyType(key)), label);
        QCOMPARE(int(PropertyTable::Group(PropertyType(key))), group);
    }

    void propertyClasses()
    {
        // Walks every key from ptTestValue through ptInvalid inclusive; the counts pin the table
        // down, so adding or reclassifying a key changes them.
        int nChoice = 0, nUnit = 0, nNumeric = 0, nMarker = 0, nScaleColor = 0;
        for (int nKey = ptTestValue; nKey <= ptInvalid; ++nKey)
        {
            const auto eKey = PropertyType(nKey);
            nChoice += PropertyTable::IsChoice(eKey);
            nUnit += PropertyTable::IsUnitValue(eKey);
            nNumeric += PropertyTable::IsNumeric(eKey);
            nMarker += PropertyTable::IsOptionalMarker(eKey);
            nScaleColor += PropertyTable::IsScaleColor(eKey);
        }
        QCOMPARE(nChoice, 12);
        QCOMPARE(nUnit, 6);
        QCOMPARE(nNumeric, 44);
        QCOMPARE(nMarker, 1);
        QCOMPARE(nScaleColor, 5);
        // Classes overlap: ptCount is both a choice and numeric, so the counts above need not add
        // up to the number of keys.
        QVERIFY(PropertyTable::IsChoice(ptCount) && PropertyTable::IsNumeric(ptCount));
        QVERIFY(!PropertyTable::IsNumeric(ptVfe));
        QCOMPARE(PropertyTable::GroupTitle(pgAlarmLimits), QStringLiteral("Alarms"));
        QCOMPARE(PropertyTable::GroupTitle(pgScaleStyle), QStringLiteral("Scale Style"));
    }

    // Thickness follows the side it cuts across: 14 pixels gives 2, 15 gives 5; a 40 wide, 14 high
    // item has a 2-pixel bottom handle and a 5-pixel right one.
    void handleThickness_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bottomThickness");
        QTest::addColumn<int>("rightThickness");
        QTest::newRow("14 high, 14 wide") << QSize(14, 14) << 2 << 2;
        QTest::newRow("15 high, 15 wide") << QSize(15, 15) << 5 << 5;
        QTest::newRow("14 high, 40 wide") << QSize(40, 14) << 2 << 5;
        QTest::newRow("40 high, 14 wide") << QSize(14, 40) << 5 << 2;
    }

    void handleThickness()
    {
        QFETCH(QSize, size);
        QFETCH(int, bottomThickness);
        QFETCH(int, rightThickness);
        TestItem item(Sizes::Both, size);
        item.setPos(100.7, 50.2);
        // Position truncated: (100, 50).
        const QRect bottom = item.GetHandleRect(rhBottom);
        // Rects are built from two inclusive corners; for 14×14 the bottom handle runs from (100,
        // 62) to (113, 63), the last two rows.
        QCOMPARE(bottom, QRect(QPoint(100, 50 + size.height() - bottomThickness),
                               QPoint(100 + size.width() - 1, 50 + size.height() - 1)));
        const QRect right = item.GetHandleRect(rhRight);
        QCOMPARE(right, QRect(QPoint(100 + size.width() - rightThickness, 50),
                              QPoint(100 + size.width() - 1, 50 + size.height() - 1)));
        // For 15×15, bottom (100, 60)–(114, 64) meets right (110, 50)–(114, 64) in the corner
        // (110, 60)–(114, 64).
        QCOMPARE(item.GetHandleRect(rhCorner), bottom.intersected(right));
        // No handle yields a null rect rather than an empty one at the item.
        QVERIFY(item.GetHandleRect(rhNone).isNull());
    }

    void handlesFollowSizeProperties_data()
    {
        QTest::addColumn<int>("sizes");
        QTest::addColumn<int>("atCorner");
        QTest::addColumn<int>("atBottom");
        QTest::addColumn<int>("atRight");
        // The item spans scene x 10 to 49 and y 10 to 29: (49, 29) is its last pixel, (20, 29) its
        // bottom row, (49, 15) its right column and (20, 15) its interior; with width only the
        // corner acts as the right handle and the bottom has none.
        QTest::newRow("width and height")
            << int(Sizes::Both) << int(rhCorner) << int(rhBottom) << int(rhRight);
        QTest::newRow("width only")
            << int(Sizes::WidthOnly) << int(rhRight) << int(rhNone) << int(rhRight);
        QTest::newRow("no size") << int(Sizes::None) << int(rhNone) << int(rhNone) << int(rhNone);
    }

    void handlesFollowSizeProperties()
    {
        QFETCH(int, sizes);
        QFETCH(int, atCorner);
        QFETCH(int, atBottom);
        QFETCH(int, atRight);
        TestItem item(Sizes(sizes), QSize(40, 20));
        item.setPos(10, 10);
        QCOMPARE(int(item.HandleAt(QPoint(49, 29))), atCorner);
        QCOMPARE(int(item.HandleAt(QPoint(20, 29))), atBottom);
        QCOMPARE(int(item.HandleAt(QPoint(49, 15))), atRight);
        QCOMPARE(int(item.HandleAt(QPoint(20, 15))), int(rhNone));
    }

    void itemWithoutPropertiesHasNoHandles()
    {
        TestItem item(Sizes::Both);
        // With both size keys gone the list is empty, and no point can lie on the corner handle.
        item.RemoveProperty(ptWidth);
        item.RemoveProperty(ptHeight);
        QVERIFY(item.GetPropertyList().isEmpty());
        QVERIFY(!item.IsOnHandle(QPoint(39, 19), rhCorner));
    }

    // Hover moves through a real view set the resize cursors of a selected item.
    void hoverCursors_data()
    {
        QTest::addColumn<int>("sizes");
        QTest::addColumn<QPoint>("scenePoint");
        QTest::addColumn<int>("cursor");
        QTest::newRow("corner") << int(Sizes::Both) << QPoint(49, 29) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom") << int(Sizes::Both) << QPoint(25, 29) << int(Qt::SizeVerCursor);
        QTest::newRow("right") << int(Sizes::Both) << QPoint(49, 15) << int(Qt::SizeHorCursor);
        QTest::newRow("middle") << int(Sizes::Both) << QPoint(25, 15) << int(Qt::ArrowCursor);
        QTest::newRow("width only, corner")
            << int(Sizes::WidthOnly) << QPoint(49, 29) << int(Qt::SizeHorCursor);
        QTest::newRow("width only, bottom")
            << int(Sizes::WidthOnly) << QPoint(25, 29) << int(Qt::ArrowCursor);
        QTest::newRow("no size, corner")
            << int(Sizes::None) << QPoint(49, 29) << int(Qt::ArrowCursor);
    }

    void hoverCursors()
    {
        QFETCH(int, sizes);
        QFETCH(QPoint, scenePoint);
        QFETCH(int, cursor);
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        QGraphicsView view(&scene);
        view.resize(400, 300);
        view.show();
        // The view must be exposed before synthetic mouse moves reach its viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* pItem = new TestItem(Sizes(sizes), QSize(40, 20));
        pItem->setPos(10, 10);
        scene.addItem(pItem);
        pItem->setSelected(true);
        // A busy cursor is set first so that each check proves the hover code replaced it.
        pItem->setCursor(Qt::BusyCursor);
        QCoreApplication::processEvents();
        // Moving to the middle first puts the mouse over the item, so the second move arrives as a
        // move within it.
        QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(25, 15)));
        QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(scenePoint)));
        QCOMPARE(int(pItem->cursor().shape()), cursor);
        // Leaving the item puts the arrow back.
        pItem->setCursor(Qt::BusyCursor);
        // (150, 80) lies well outside the item's span of x 10 to 49 and y 10 to 29.
        QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(150, 80)));
        QCOMPARE(int(pItem->cursor().shape()), int(Qt::ArrowCursor));
    }

    void propertyStorage()
    {
        TestItem item(Sizes::None);
        item.SetProperty(ptLabel, QStringLiteral("Oil"));
        item.SetProperty(ptTestValue, 5.0f);
        // Keys are listed in the order they were first stored.
        QCOMPARE(item.GetPropertyList(), (PropertyList{ptLabel, ptTestValue}));
        QCOMPARE(item.data(ptLabel).toString(), QStringLiteral("Oil"));

        // A null value drops the key; it is no longer listed.
        item.SetProperty(ptLabel, QVariant());
        QCOMPARE(item.GetPropertyList(), (PropertyList{ptTestValue}));
        QVERIFY(!item.HasProperty(ptLabel));
        QVERIFY(item.data(ptLabel).isNull());
        // Storing a value again lists the key at the end.
        item.SetProperty(ptLabel, QStringLiteral("Fuel"));
        QCOMPARE(item.GetPropertyList(), (PropertyList{ptTestValue, ptLabel}));

        // SetProperties only touches listed keys.
        item.SetProperties({{ptLabel, QStringLiteral("Oil")}, {ptCapacity, 80}});
        QCOMPARE(item.data(ptLabel).toString(), QStringLiteral("Oil"));
        QVERIFY(!item.HasProperty(ptCapacity));
        QVERIFY(!item.data(ptCapacity).isValid());

        item.RemoveProperty(ptTestValue);
        QCOMPARE(item.GetPropertyList(), (PropertyList{ptLabel}));
        QVERIFY(!item.data(ptTestValue).isValid());

        // With only ptLabel left, the item reports the text group but not the function group.
        QVERIFY(item.HasPropertyGroup(pgText));
        QVERIFY(!item.HasPropertyGroup(pgFunction));
    }

    void sizeOperationsIgnoreMissingKeys()
    {
        TestItem item(Sizes::WidthOnly, QSize(40, 20));
        // Only width is stored, so the height of 60×30 is dropped and GetSize keeps 20.
        item.SetSize(QSize(60, 30));
        QCOMPARE(item.GetSize(), QSize(60, 20));
        // Growing a size without its key is ignored and does not create the key.
        item.GrowHeight(5);
        QVERIFY(!item.HasProperty(ptHeight));
        item.GrowWidth(-10);
        QCOMPARE(item.data(ptWidth).toInt(), 50);
        // Never shrinks to nothing.
        item.GrowWidth(-500);
        QCOMPARE(item.data(ptWidth).toInt(), 1);
    }

    // Paste between items whose function choices differ: the function stays,
    // everything else is copied.
    void pasteBetweenDifferentChoices()
    {
        TestItem source(Sizes::Both, QSize(70, 30));
        source.SetProperty(ptFunction, QStringLiteral("Oil temp."));
        source.SetProperty(ptAlignment, QStringLiteral("Right"));
        source.SetProperty(ptGreenLow, 50.0f);
        source.SetProperty(ptLabel, QStringLiteral("only on the source"));
        // The source's function "Oil temp." is not among the target's choices, so the target keeps
        // "Voltage"; "Right" is among its alignment choices, so alignment is copied.
        source.m_choices[ptFunction] = QStringList{QStringLiteral("Oil temp.")};

        TestItem target(Sizes::Both, QSize(40, 20));
        target.SetProperty(ptGreenLow, 10.0f);
        target.SetProperty(ptAlignment, QStringLiteral("Left"));
        target.SetProperty(ptFunction, QStringLiteral("Voltage"));
        target.m_choices[ptFunction] = QStringList{QStringLiteral("Voltage")};
        target.m_choices[ptAlignment] = QStringList{"Left", "Center", "Right"};

        // The values hold the source's 70×30 size, alignment and ptGreenLow, but neither
        // ptFunction nor ptLabel, which the target lacks.
        const PropertyValues values = FacetraGraphicsItem::CollectPasteValues(target, source);
        const PropertyValues expected{{ptWidth, 70},
                                      {ptHeight, 30},
                                      {ptAlignment, QStringLiteral("Right")},
                                      {ptGreenLow, 50.0f}};
        QCOMPARE(values, expected);

        target.CopyPropertiesFrom(source);
        QCOMPARE(target.data(ptFunction).toString(), QStringLiteral("Voltage"));
        QCOMPARE(target.data(ptAlignment).toString(), QStringLiteral("Right"));
        QCOMPARE(target.data(ptGreenLow).toFloat(), 50.0f);
        QVERIFY(!target.HasProperty(ptLabel));
    }

    void validateAndWarningMark()
    {
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        auto* pItem = new TestItem(Sizes::Both, QSize(40, 20));
        pItem->setPos(20, 20);
        scene.addItem(pItem);
        pItem->m_warnings = QStringList{"first", "second"};
        // Validate reads the warnings: any warning makes the item invalid and the tooltip joins
        // them one per line.
        pItem->Validate();
        QVERIFY(!pItem->IsValid());
        QCOMPARE(pItem->toolTip(), QStringLiteral("first\nsecond"));
        const QImage image = Render(scene);
        // Orange square around the centre (40, 30), white bar above the centre.
        QCOMPARE(PixelAt(image, QPoint(34, 25)), QColor(241, 135, 0));
        QCOMPARE(PixelAt(image, QPoint(40, 27)), QColor(Qt::white));
        // (28, 30) is on the item's own white picture, beside the mark.
        QCOMPARE(PixelAt(image, QPoint(28, 30)), QColor(Qt::white)); // outside the mark

        pItem->m_warnings.clear();
        pItem->Validate();
        QVERIFY(pItem->IsValid());
        QVERIFY(pItem->toolTip().isEmpty());
        // With no warnings the mark is gone and the item's white shows where the orange was.
        QCOMPARE(PixelAt(Render(scene), QPoint(34, 25)), QColor(Qt::white));
    }

    // White inside, grey across the border, black outside; a red veil outside
    // the page unless selected, then a red dashed frame.
    void colourStates_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("state");
        QTest::addColumn<bool>("veil");
        QTest::addColumn<bool>("frame");
        const QColor grey(Qt::gray);
        QTest::newRow("inside") << QPoint(20, 20) << false << QColor(Qt::white) << false << false;
        QTest::newRow("on the page edges")
            << QPoint(160, 80) << false << QColor(Qt::white) << false << false;
        // A 40×20 item at (170, 20) spans x 170 to 210, across the page's right edge at 200, so it
        // is grey; at (250, 20) and (-60, -40) it lies wholly outside and is black.
        QTest::newRow("across") << QPoint(170, 20) << false << grey << true << false;
        QTest::newRow("across, selected") << QPoint(170, 20) << true << grey << false << true;
        QTest::newRow("outside") << QPoint(250, 20) << false << QColor(Qt::black) << true << false;
        QTest::newRow("outside, selected")
            << QPoint(-60, -40) << true << QColor(Qt::black) << false << true;
    }

    void colourStates()
    {
        QFETCH(QPoint, position);
        QFETCH(bool, selected);
        QFETCH(QColor, state);
        QFETCH(bool, veil);
        QFETCH(bool, frame);
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        auto* pItem = new TestItem(Sizes::Both, QSize(40, 20));
        pItem->setPos(position);
        scene.addItem(pItem);
        pItem->setSelected(selected);
        const QImage image = Render(scene);
        QCOMPARE(pItem->GetStateColor(), state);
        QCOMPARE(pItem->IsInsidePage(), state == QColor(Qt::white));
        // The item's picture was redrawn in its state colour.
        const QPoint inner = position + QPoint(10, 10);
        // The veil blends 30 % red over the state colour: black gives (77, 0, 0) after rounding
        // 76.5, and grey 160 gives red 188.5 and green 112.
        const QColor expected =
            veil ? QColor(qRound(0.7 * state.red() + 0.3 * 255), qRound(0.7 * state.green()),
                          qRound(0.7 * state.blue()))
                 : state;
        const QColor pixel = PixelAt(image, inner);
        // A one-step tolerance absorbs rounding in the blend.
        QVERIFY2(qAbs(pixel.red() - expected.red()) <= 1 &&
                     qAbs(pixel.green() - expected.green()) <= 1 &&
                     qAbs(pixel.blue() - expected.blue()) <= 1,
                 qPrintable(pixel.name() + " instead of " + expected.name()));
        // Inside the page there is no veil or frame to look for; elsewhere pure red near the top
        // edge appears only with the selected frame, since the veil is never pure red.
        if (!(state == QColor(Qt::white)))
            QCOMPARE(RedNear(image, position + QPoint(8, 0)), frame);
    }

    // A group hands its colour state to its members, even one that lies
    // inside the page on its own; ungrouping gives each member its own again.
    void groupPassesColourState()
    {
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        auto* pInside = new TestItem(Sizes::Both, QSize(40, 20));
        auto* pAcross = new TestItem(Sizes::Both, QSize(40, 20));
        // The inside member spans x 100 to 140; the other spans x 180 to 220 and y 60 to 80,
        // crossing the right edge at 200.
        pInside->setPos(100, 20);
        pAcross->setPos(180, 60);
        scene.addItem(pInside);
        scene.addItem(pAcross);
        FacetraGroupItem* pGroup = scene.CreateGroup({pInside, pAcross});
        QVERIFY(pGroup);
        // The group sits at the top-left of its members' union, and its rect is that union: x 100
        // to 220, y 20 to 80.
        QCOMPARE(pGroup->QGraphicsItemGroup::pos(), QPointF(100, 20));
        QCOMPARE(pGroup->GetRect(), QRect(100, 20, 120, 60));
        // CreateGroup leaves the group selected; deselecting it keeps a frame out of the checked
        // pixels.
        pGroup->QGraphicsItemGroup::setSelected(false);

        QImage image = Render(scene);
        QCOMPARE(pGroup->GetStateColor(), QColor(Qt::gray));
        QCOMPARE(pInside->GetStateColor(), QColor(Qt::gray));
        QCOMPARE(pAcross->GetStateColor(), QColor(Qt::gray));
        // The member inside the page is drawn grey, without a veil of its own;
        // the group's veil shows between its members (the members lie above it).
        QCOMPARE(PixelAt(image, QPoint(110, 30)), QColor(Qt::gray));
        // The member across the border is judged by where it is on the page
        // and lays its own veil over itself.
        QVERIFY(!pAcross->IsInsidePage());
        QCOMPARE(pAcross->GetRect(), QRect(180, 60, 40, 20));
        // One veil over the grey picture: 0.7 × 160 + 76.5 ≈ 188 red, 112 green.
        const QColor acrossPixel = PixelAt(image, QPoint(190, 70));
        QVERIFY2(qAbs(acrossPixel.red() - 188) <= 1 && qAbs(acrossPixel.green() - 112) <= 1,
                 qPrintable(acrossPixel.name()));
        // (150, 50) lies between the members, so the group's veil falls on the page background of
        // 20: 0.7 × 20 + 76.5 ≈ 90 red, 14 green.
        const QColor veiled = PixelAt(image, QPoint(150, 50));
        QVERIFY2(qAbs(veiled.red() - 90) <= 1 && qAbs(veiled.green() - 14) <= 1,
                 qPrintable(veiled.name()));

        scene.Ungroup(pGroup);
        image = Render(scene);
        // Once ungrouped, the inside member is judged alone again and returns to white.
        QCOMPARE(pInside->GetStateColor(), QColor(Qt::white));
        QCOMPARE(pAcross->GetStateColor(), QColor(Qt::gray));
        QCOMPARE(PixelAt(image, QPoint(110, 30)), QColor(Qt::white));
        // The group left the scene; the scene still frees it.
        QVERIFY(!pGroup->QGraphicsItemGroup::scene());
    }

    void groupInsidePageDrawsNothingOfItsOwn()
    {
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        auto* pFirst = new TestItem(Sizes::Both, QSize(20, 20));
        auto* pSecond = new TestItem(Sizes::Both, QSize(20, 20));
        pFirst->setPos(10, 10);
        // Members span x 10 to 30 and 50 to 70, so (40, 20) lies between them inside the group's
        // rect.
        pSecond->setPos(50, 40);
        scene.addItem(pFirst);
        scene.addItem(pSecond);
        FacetraGroupItem* pGroup = scene.CreateGroup({pFirst, pSecond});
        pGroup->QGraphicsItemGroup::setSelected(false);
        const QImage image = Render(scene);
        QCOMPARE(pFirst->GetStateColor(), QColor(Qt::white));
        // Between the members the page background shows through.
        QCOMPARE(PixelAt(image, QPoint(40, 20)), QColor(20, 20, 20));
        // Membership is reported by each member, not by the group itself.
        QVERIFY(pFirst->IsInGroup());
        QVERIFY(!pGroup->IsInGroup());
        QCOMPARE(pGroup->GetScene(), &scene);
    }

    // A selected group's frame shows on the near-black page: a white solid line under the
    // dashed one, as element frames are drawn.
    void selectedGroupFrameIsVisible()
    {
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        auto* pFirst = new TestItem(Sizes::Both, QSize(20, 20));
        auto* pSecond = new TestItem(Sizes::Both, QSize(20, 20));
        pFirst->setPos(10, 10);
        pSecond->setPos(50, 40);
        scene.addItem(pFirst);
        scene.addItem(pSecond);
        // The group's rect runs from (10, 10) to (70, 60); its top edge at y 10 between x 32 and
        // 47 is clear of both members.
        FacetraGroupItem* pGroup = scene.CreateGroup({pFirst, pSecond});
        pGroup->QGraphicsItemGroup::setSelected(true);
        const QImage image = Render(scene);
        // The top edge between the members: only the frame is drawn there.
        int iWhite = 0;
        int iDark = 0;
        for (int x = 32; x < 48; ++x)
        {
            const QColor pixel = PixelAt(image, QPoint(x, 10));
            iWhite += pixel == QColor(Qt::white);
            iDark += pixel == QColor(Qt::black);
        }
        // Sixteen pixels must show both colours at least four times each, so the dashes and the
        // white line under them both appear.
        QVERIFY2(iWhite >= 4, qPrintable(QString::number(iWhite)));
        QVERIFY2(iDark >= 4, qPrintable(QString::number(iDark)));
    }

    void groupWritesMembersInChildOrder()
    {
        auto* pFirst = new TestItem(Sizes::WidthOnly, QSize(20, 10));
        auto* pSecond = new TestItem(Sizes::Both, QSize(30, 10));
        FacetraGroupItem group({pFirst, pSecond});
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            XmlWriter writer(&buffer);
            // Newline mode puts one element per line with three-space indents, so the output can
            // be compared line by line.
            writer.SetNewlineMode(true);
            group.WriteXml(writer);
            writer.Finish();
        }
        const QString text = QString::fromUtf8(bytes);
        const QStringList expected{"<group>",
                                   "   <test>",
                                   "      <65555>20</65555>",
                                   "   </test>",
                                   "   <test>",
                                   "      <65555>30</65555>",
                                   "      <65556>10</65556>",
                                   "   </test>",
                                   "</group>"};
        // The first line the writer emits is skipped; the width-only member writes only 65555 =
        // 20, the other writes 65555 = 30 and 65556 = 10, matching their sizes.
        QCOMPARE(text.split('\n').mid(1, expected.size()), expected);
        QCOMPARE(group.GetKind(), int(ekGroup));
        QCOMPARE(group.type(), int(ItemTypeGroup));
        QCOMPARE(group.GetMembers(), (QList<FacetraGraphicsItem*>{pFirst, pSecond}));
    }

    void convertUnits_data()
    {
        QTest::addColumn<QString>("newUnit");
        QTest::addColumn<bool>("previousHasUnit");
        QTest::addColumn<float>("greenLow");
        QTest::addColumn<float>("testValue");
        QTest::newRow("C to F") << "F" << true << 212.0f << 98.0f;
        QTest::newRow("different quantity") << "bar" << true << 100.0f << 36.6f;
        QTest::newRow("no unit before") << "F" << false << 100.0f << 36.6f;
    }

    void convertUnits()
    {
        QFETCH(QString, newUnit);
        QFETCH(bool, previousHasUnit);
        QFETCH(float, greenLow);
        QFETCH(float, testValue);
        parameter::GlobalUnits units(parameter::UnitGroupCount, parameter::NoUnit);
        // Every unit group starts without a unit; temperature is set to Celsius before the item is
        // built with the table's address.
        units[parameter::ugTemperature] = parameter::UnitIndex(QStringLiteral("C"));
        TestItem item(Sizes::Both, QSize(40, 20), &units);
        // With no decimals, 36.6 °C converts to 97.88 °F and is stored as 98; 100 °C becomes 212.
        item.m_nFunction = 19; // oil temperature, shown with no decimals
        item.SetProperty(ptGreenLow, 100.0f);
        item.SetProperty(ptTestValue, 36.6f);
        // The table is copied before changing it, so previous holds the old unit and units the new
        // one.
        parameter::GlobalUnits previous = units;
        if (!previousHasUnit)
            previous[parameter::ugTemperature] = parameter::NoUnit;
        // A unit of another quantity, or no previous unit, leaves both values as they were.
        units[parameter::ugTemperature] = parameter::UnitIndex(newUnit);
        item.ConvertUnits(previous);
        QCOMPARE(item.data(ptGreenLow).toFloat(), greenLow);
        QCOMPARE(item.data(ptTestValue).toFloat(), testValue);
        // Conversion touches only unit-bearing values; the width stays 40.
        QCOMPARE(item.data(ptWidth).toInt(), 40);
    }

    void functionPrecision_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("roundingStep");
        QTest::addColumn<float>("rangeMax");
        // Without a function there is no unit and every precision value is zero; voltage shows "V"
        // although its unit group was never set in the table.
        QTest::newRow("no function") << 0 << "" << 0 << 0.0f << 0.0f << 0.0f;
        // Decimals of -1 go with a step and rounding step of 10.
        QTest::newRow("altitude in ft") << 1 << "ft" << -1 << 10.0f << 10.0f << 39370.08f;
        QTest::newRow("oil pressure in bar") << 15 << "bar" << 1 << 0.1f << 0.0f << 10.0f;
        QTest::newRow("voltage, fixed unit") << 35 << "V" << 1 << 0.1f << 0.0f << 50.0f;
    }

    void functionPrecision()
    {
        QFETCH(int, function);
        QFETCH(QString, unit);
        QFETCH(int, decimals);
        QFETCH(float, step);
        QFETCH(float, roundingStep);
        QFETCH(float, rangeMax);
        parameter::GlobalUnits units(parameter::UnitGroupCount, parameter::NoUnit);
        units[parameter::ugAltitude] = parameter::UnitIndex(QStringLiteral("ft"));
        units[parameter::ugPressure] = parameter::UnitIndex(QStringLiteral("bar"));
        TestItem item(Sizes::Both, QSize(40, 20), &units);
        item.m_nFunction = function;
        QCOMPARE(item.GetUnitName(), unit);
        QCOMPARE(item.GetDecimals(), decimals);
        QCOMPARE(item.GetStep(), step);
        QCOMPARE(item.GetRoundingStep(), roundingStep);
        // The range maximum is a float result, so it is compared within 0.01.
        QVERIFY(qAbs(item.GetRange().second - rangeMax) < 0.01f);
    }

    void notificationsReachTheScene()
    {
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        QSignalSpy cleanSpy(&scene, &FacetraScene::CleanStateChanged);
        QSignalSpy updateSpy(&scene, &FacetraScene::UpdateProperties);
        // An item outside any scene can notify without effect, and without a page it does not
        // count as inside.
        TestItem loose(Sizes::Both);
        loose.NotifyModified();
        loose.NotifyPropertiesChanged();
        QVERIFY(!scene.IsModified());
        QVERIFY(!loose.IsInsidePage());

        auto* pItem = new TestItem(Sizes::Both);
        scene.addItem(pItem);
        // Refreshing an item in the scene marks the scene modified and emits CleanStateChanged
        // exactly once.
        pItem->RefreshItem();
        QVERIFY(scene.IsModified());
        QCOMPARE(cleanSpy.count(), 1);
        pItem->NotifyPropertiesChanged();
        QCOMPARE(updateSpy.count(), 1);
    }

    void intermediateBases()
    {
        testsupport::TestScale scale;
        QCOMPARE(scale.type(), int(ItemTypeScale));
        QCOMPARE(scale.GetKind(), int(ekScale));
        // Scales sit above other items at z 3, can be selected but not moved, and refuse grouping
        // and deletion.
        QCOMPARE(scale.zValue(), 3.0);
        QVERIFY(!(scale.flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(scale.flags() & QGraphicsItem::ItemIsSelectable);
        QCOMPARE(scale.shapeMode(), QGraphicsPixmapItem::MaskShape);
        QVERIFY(!scale.IsGroupable());
        QVERIFY(!scale.IsDeletable());
        // Always counted as inside, even off any page.
        QVERIFY(scale.IsInsidePage());

        TestBackground background;
        // A background reports the generic element type and sits at z 0.
        QCOMPARE(background.type(), int(ItemTypeElement));
        QCOMPARE(background.zValue(), 0.0);
        QVERIFY(background.acceptHoverEvents());
        QVERIFY(background.flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(background.GetChoices(ptWidth).isEmpty());
        QVERIFY(background.GetWarnings().isEmpty());
        QVERIFY(background.IsGroupable() && background.IsDeletable());
    }

    // Released members get their own flags back: z value 0 for a background.
    void releasedMembersRestoreTheirFlags()
    {
        QUndoStack stack;
        FacetraScene scene(PageSize, &stack);
        auto* pBackground = new TestBackground;
        auto* pItem = new TestItem(Sizes::Both);
        scene.addItem(pBackground);
        scene.addItem(pItem);
        FacetraGroupItem* pGroup = scene.CreateGroup({pBackground, pItem});
        // CreateGroup leaves the new group selected, and while grouped the members lose hover and
        // selection flags.
        QVERIFY(pGroup->QGraphicsItemGroup::isSelected());
        QVERIFY(!pBackground->acceptHoverEvents());
        QVERIFY(!(pItem->flags() & QGraphicsItem::ItemIsSelectable));
        scene.Ungroup(pGroup);
        QCOMPARE(pBackground->zValue(), 0.0);
        QVERIFY(pBackground->acceptHoverEvents());
        QVERIFY(pItem->flags() & QGraphicsItem::ItemIsSelectable);
        // After Ungroup each member has its own flags and z value back and both end up selected.
        QVERIFY(pItem->isSelected() && pBackground->isSelected());
    }

    // Runs last; zero means every TestItem from earlier slots, on the stack or owned by a scene,
    // was destroyed.
    void nothingLeaks() { QCOMPARE(TestItem::s_nAlive, 0); }
};

FACETRA_TEST_MAIN(TestSceneItems)
#include "tst_sceneitems.moc"
