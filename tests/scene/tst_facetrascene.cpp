/*
 * Exercises the editing scene the way the editor drives it. Each test builds a Page (an undo
 * stack, the scene bound to that stack and a shown QGraphicsView), adds TestItems, and then either
 * sends real mouse events to the viewport or calls the scene's align, distribute, group, copy and
 * paste and menu functions directly. Most checks pair an effect with the undo stack's count and
 * then undo and redo it, so a gesture or command must end up as exactly one step and undo must
 * restore exact positions and sizes. init and cleanup require the TestItem live counter to be
 * zero, so every test must free its items, which happens when the Page is destroyed.
 */
#include <QAction>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/editcommand.h"
#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/movecommand.h"
#include "support/testenvironment.h"
#include "support/testitems.h"

using gui::FacetraGraphicsItem;
using gui::FacetraGroupItem;
using gui::FacetraScene;
using testsupport::Sizes;
using testsupport::TestItem;
using testsupport::TestScale;

// Defines the live-item counter that init and cleanup check; it must be back at zero once a test's
// Page is gone.
int TestItem::s_nAlive = 0;

namespace
{

// A page as the editor shows it: undo stack, scene and a visible view. Mouse
// events go to the view's viewport, as the window system delivers them.
struct Page
{
    // Declared first because the scene's constructor takes its address. Members are built in
    // declaration order and destroyed in reverse, so the view goes first and the stack last.
    QUndoStack stack;
    FacetraScene scene;
    QGraphicsView view;

    // Defaults to a 400 x 200 page.
    explicit Page(const QSize& rSize = QSize(400, 200)) : scene(rSize, &stack), view(&scene)
    {
        // The construction test computes its centred scene rectangle from this 700 x 500 view
        // size.
        view.resize(700, 500);
        view.show();
        // Waiting for exposure gives the view real geometry before positions are mapped. A view
        // that never shows only produces a warning, so such a run fails later at the position
        // checks.
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("The view was not exposed.");
        QCoreApplication::processEvents();
    }

    TestItem* Add(const QPoint& rPosition, const QSize& rSize = QSize(40, 20),
                  Sizes eSizes = Sizes::Both)
    {
        // The item goes straight to the scene without a command, so no undo step covers it; the
        // scene takes ownership.
        auto* pItem = new TestItem(eSizes, rSize);
        pItem->setPos(rPosition);
        scene.addItem(pItem);
        return pItem;
    }

    // Rounds the scene point to the nearest view pixel, so in a zoomed view a press can land on a
    // half scene pixel.
    QPoint At(const QPointF& rScenePoint) const { return view.mapFromScene(rScenePoint); }

    void PressAt(const QPoint& rViewPoint)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, rViewPoint);
    }
    // A move with the left button held, which QTest::mouseMove does not carry.
    void DragTo(const QPoint& rViewPoint)
    {
        // The event's own button is NoButton while buttons() reports LeftButton, which is how a
        // real move with the button held arrives.
        QMouseEvent event(QEvent::MouseMove, rViewPoint, view.viewport()->mapToGlobal(rViewPoint),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void ReleaseAt(const QPoint& rViewPoint)
    {
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, rViewPoint);
    }

    // Press, two moves and release, all in scene coordinates.
    void Drag(const QPointF& rFrom, const QPointF& rTo)
    {
        PressAt(At(rFrom));
        // From (110, 60) to (133, 71) the middle move goes to (121.5, 65.5), which At rounds to a
        // view pixel.
        DragTo(At((rFrom + rTo) / 2));
        DragTo(At(rTo));
        ReleaseAt(At(rTo));
    }

    void Select(const QList<TestItem*>& rItems)
    {
        // Clearing first makes the selection exactly the given items rather than adding to what
        // was already selected.
        scene.clearSelection();
        for (TestItem* pItem : rItems)
            pItem->setSelected(true);
    }
};

// Collects the action texts in menu order for comparison with an expected list.
QStringList MenuTexts(QMenu* pMenu)
{
    QStringList texts;
    for (const QAction* pAction : pMenu->actions())
        texts << pAction->text();
    return texts;
}

} // namespace

class TestFacetraScene : public QObject
{
    Q_OBJECT

private slots:
    // Any TestItem left alive by a test makes cleanup fail.
    void init() { QCOMPARE(TestItem::s_nAlive, 0); }
    void cleanup() { QCOMPARE(TestItem::s_nAlive, 0); }

    void construction()
    {
        Page page(QSize(400, 200));
        // The page rectangle has the size passed in and sits at the origin.
        QCOMPARE(page.scene.GetPageRect(), QRect(0, 0, 400, 200));
        // A 400 x 200 page allows 20 columns and 10 rows, 20 pixels each; the grid test's clamp
        // row depends on the same limit.
        QCOMPARE(page.scene.MaxGridColumns(), 20);
        QCOMPARE(page.scene.MaxGridRows(), 10);
        QVERIFY(!page.scene.IsModified());
        // OnChanged keeps the page centred in the view.
        QCOMPARE(page.scene.sceneRect(), QRectF(200 - 350, 100 - 250, 700, 500));
    }

    void releasingWherePressedRecordsNothing()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(100, 50));
        // A press and release at one spot selects the item but pushes no move, since nothing
        // moved.
        page.PressAt(page.At(QPointF(110, 60)));
        page.ReleaseAt(page.At(QPointF(110, 60)));
        QVERIFY(pItem->isSelected());
        QCOMPARE(page.stack.count(), 0);

        // Out and back again before the release: still nothing.
        page.PressAt(page.At(QPointF(110, 60)));
        // Moving away and back ends where it started, so the net move is zero and again nothing is
        // pushed.
        page.DragTo(page.At(QPointF(130, 70)));
        page.DragTo(page.At(QPointF(110, 60)));
        page.ReleaseAt(page.At(QPointF(110, 60)));
        QCOMPARE(page.stack.count(), 0);
        QCOMPARE(pItem->pos(), QPointF(100, 50));
    }

    void dragIsOneUndoStep()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(100, 50));
        QSignalSpy cleanSpy(&page.scene, &FacetraScene::CleanStateChanged);
        // Pressing at (110, 60) and releasing at (133, 71) moves the item by (23, 11), from (100,
        // 50) to (123, 61), as one undo step.
        page.Drag(QPointF(110, 60), QPointF(133, 71));
        QCOMPARE(pItem->pos(), QPointF(123, 61));
        QCOMPARE(page.stack.count(), 1);
        QVERIFY(page.scene.IsModified());
        // The clean-state signal must fire at least once; the test does not fix how often.
        QVERIFY(cleanSpy.count() >= 1);
        page.stack.undo();
        QCOMPARE(pItem->pos(), QPointF(100, 50));
        page.stack.redo();
        QCOMPARE(pItem->pos(), QPointF(123, 61));
    }

    // In a zoomed view mouse positions fall on half pixels; undo must still
    // bring every item back to where the drag found it, and redo puts them on
    // whole pixels.
    void zoomedDragOfThreeItemsUndoesExactly()
    {
        Page page;
        // A scale of 2 makes one view pixel half a scene pixel, so origin + (1, 0) maps to 110.5.
        page.view.scale(2, 2);
        QCoreApplication::processEvents();
        TestItem* pFirst = page.Add(QPoint(100, 50));
        TestItem* pSecond = page.Add(QPoint(200, 50));
        TestItem* pThird = page.Add(QPoint(150, 120));
        page.Select({pFirst, pSecond, pThird});
        const QPoint origin = page.At(QPointF(110, 60));
        QCOMPARE(page.view.mapToScene(origin + QPoint(1, 0)).x(), 110.5);
        // The drag runs from 110.5 to origin + (7, 0), which is 113.5, a distance of 3 scene
        // pixels, so each item moves by (3, 0).
        page.PressAt(origin + QPoint(1, 0));
        page.DragTo(origin + QPoint(4, 0));
        page.DragTo(origin + QPoint(7, 0));
        page.ReleaseAt(origin + QPoint(7, 0));
        QCOMPARE(page.stack.count(), 1);
        QCOMPARE(pFirst->pos(), QPointF(103, 50));
        // Undo must restore the whole-pixel starting points even though the press and release fell
        // on half pixels.
        page.stack.undo();
        QCOMPARE(pFirst->pos(), QPointF(100, 50));
        QCOMPARE(pSecond->pos(), QPointF(200, 50));
        QCOMPARE(pThird->pos(), QPointF(150, 120));
        page.stack.redo();
        QCOMPARE(pFirst->pos(), QPointF(103, 50));
        QCOMPARE(pSecond->pos(), QPointF(203, 50));
        QCOMPARE(pThird->pos(), QPointF(153, 120));
    }

    // A drag with Ctrl held moves items through the toolkit as well; it must
    // not escape the undo stack.
    void dragWithCtrlIsRecorded()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(100, 50));
        TestItem* pSecond = page.Add(QPoint(200, 50));
        page.Select({pFirst});
        const QPoint from = page.At(QPointF(210, 60));
        const QPoint to = page.At(QPointF(220, 65));
        // The Ctrl press lands on the second item while only the first is selected; both end up
        // moved by (10, 5), so the press adds the second item to the selection instead of
        // replacing it.
        QTest::mousePress(page.view.viewport(), Qt::LeftButton, Qt::ControlModifier, from);
        // A single move goes straight from (210, 60) to (220, 65).
        QMouseEvent move(QEvent::MouseMove, to, page.view.viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(page.view.viewport(), &move);
        QTest::mouseRelease(page.view.viewport(), Qt::LeftButton, Qt::ControlModifier, to);
        QCOMPARE(pFirst->pos(), QPointF(110, 55));
        QCOMPARE(pSecond->pos(), QPointF(210, 55));
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        QCOMPARE(pFirst->pos(), QPointF(100, 50));
        QCOMPARE(pSecond->pos(), QPointF(200, 50));
    }

    void twoSelectedItemsDragWithoutSnapping()
    {
        Page page;
        // A 3 x 3 grid gives 100 x 50 cells, and both end positions lie 3 pixels from grid lines,
        // yet nothing snaps because two items are selected.
        page.scene.UpdateGrid(Qt::Checked, 3, 3);
        page.scene.SetSnapping(true);
        TestItem* pFirst = page.Add(QPoint(100, 50));
        TestItem* pSecond = page.Add(QPoint(200, 120));
        page.Select({pFirst, pSecond});
        page.Drag(QPointF(110, 60), QPointF(113, 63));
        QCOMPARE(pFirst->pos(), QPointF(103, 53));
        QCOMPARE(pSecond->pos(), QPointF(203, 123));
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        QCOMPARE(pFirst->pos(), QPointF(100, 50));
        QCOMPARE(pSecond->pos(), QPointF(200, 120));
    }

    // Grid cells of 100 x 50 pixels: an edge within 9 pixels of a line jumps
    // onto it, at 10 pixels it stays.
    void snapping_data()
    {
        QTest::addColumn<int>("dragY");
        QTest::addColumn<int>("endY");
        // The item is at (130, 30), 40 x 20. A dragY of 29 puts its top at 59, 9 below the line at
        // 50, so it snaps to 50; a dragY of 30 puts it at 60, 10 below, so it stays.
        QTest::newRow("top 9 below a line") << 29 << 50;
        QTest::newRow("top 10 below a line") << 30 << 60;
        // A dragY of 11 puts the top at 41, 9 above 50. A dragY of 41 puts the top at 71 and the
        // bottom at 91, 9 above the line at 100, so the bottom snaps there and the top ends at 80.
        QTest::newRow("top 9 above a line") << 11 << 50;
        QTest::newRow("bottom 9 above a line") << 41 << 80;
    }

    void snapping()
    {
        QFETCH(int, dragY);
        QFETCH(int, endY);
        Page page;
        page.scene.UpdateGrid(Qt::Checked, 3, 3);
        // On the 400 x 200 page, 3 and 3 give four columns of 100 and four rows of 50.
        QCOMPARE(page.scene.GetGridCellWidth(), 100.0);
        QCOMPARE(page.scene.GetGridCellHeight(), 50.0);
        page.scene.SetSnapping(true);
        TestItem* pItem = page.Add(QPoint(130, 30));
        page.Drag(QPointF(140, 40), QPointF(140, 40 + dragY));
        // The left and right edges are 30 pixels from a line: x stays.
        QCOMPARE(pItem->pos(), QPointF(130, endY));
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        QCOMPARE(pItem->pos(), QPointF(130, 30));
        page.stack.redo();
        QCOMPARE(pItem->pos(), QPointF(130, endY));
    }

    void oneRowOrColumnSnapsOneWay_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("one row, four columns") << 3 << 0 << QPointF(100, 55);
        QTest::newRow("one column, four rows") << 0 << 3 << QPointF(105, 50);
        QTest::newRow("neither") << 0 << 0 << QPointF(105, 55);
        QTest::newRow("both") << 3 << 3 << QPointF(100, 50);
    }

    void oneRowOrColumnSnapsOneWay()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QPointF, end);
        Page page;
        page.scene.UpdateGrid(Qt::Checked, columns, rows);
        page.scene.SetSnapping(true);
        TestItem* pItem = page.Add(QPoint(85, 35));
        page.Drag(QPointF(95, 45), QPointF(115, 65));
        QCOMPARE(pItem->pos(), end);
    }

    void snappingWithoutAGridDoesNothing()
    {
        Page page;
        page.scene.SetSnapping(true);
        TestItem* pItem = page.Add(QPoint(85, 35));
        // A drag of (21, 21) leaves the item at (106, 56), close enough to lines that a 3 x 3 grid
        // would snap it, but no grid was set up.
        page.Drag(QPointF(95, 45), QPointF(116, 66));
        QCOMPARE(pItem->pos(), QPointF(106, 56));
    }

    void grid_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("cellWidth");
        // Lines include both borders of each direction that has more than one cell. Columns 3 and
        // rows 1 give four columns (5 lines) and two rows (3 lines).
        QTest::newRow("3 x 1") << int(Qt::Checked) << 3 << 1 << 5 + 3 << 100.0;
        // 0 and 0 make a single cell, which draws no lines and spans the full 400 pixels.
        QTest::newRow("one cell") << int(Qt::Checked) << 0 << 0 << 0 << 400.0;
        // 99 columns are clamped to the page's 20, giving 21 lines and 20-pixel cells; the single
        // row adds no lines.
        QTest::newRow("clamped to the page") << int(Qt::Checked) << 99 << 0 << 21 << 20.0;
        // 2 gives three columns and 4 lines. The expected width is computed as 400 / 3 in float
        // and then widened, so the scene's value must equal that float.
        QTest::newRow("thirds") << int(Qt::Checked) << 2 << 0 << 4 << double(400.0f / 3.0f);
        // Unchecked removes every line whatever counts are passed, and the cell width read back is
        // still 100.
        QTest::newRow("removed") << int(Qt::Unchecked) << 3 << 3 << 0 << 100.0;
        // Partially checked ignores the 0 and 0 and keeps the 3 x 3 grid, with 5 + 5 lines.
        QTest::newRow("partly checked keeps the grid")
            << int(Qt::PartiallyChecked) << 0 << 0 << 5 + 5 << 100.0;
    }

    void grid()
    {
        QFETCH(int, state);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, lines);
        QFETCH(double, cellWidth);
        Page page;
        // A 3 x 3 grid with its ten lines is set first, so each row tests a change from an
        // existing grid.
        page.scene.UpdateGrid(Qt::Checked, 3, 3);
        const int nItemsWithGrid = page.scene.items().size();
        page.scene.UpdateGrid(state, columns, rows);
        QCOMPARE(page.scene.GridLineCount(), lines);
        // Grid lines are scene items, so the item count changes by exactly the difference from the
        // first grid's ten lines.
        QCOMPARE(page.scene.items().size(), nItemsWithGrid - 10 + lines);
        QCOMPARE(page.scene.GetGridCellWidth(), cellWidth);
    }

    void resizeGestureIsOneUndoStep()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(100, 50));
        pItem->setSelected(true);
        // The 40 x 20 item at (100, 50) has its bottom-right corner at (140, 70), and a press at
        // (137, 67) starts a resize there.
        page.PressAt(page.At(QPointF(137, 67)));
        page.DragTo(page.At(QPointF(142, 72)));
        // Live preview while the button is held; nothing recorded yet.
        QCOMPARE(pItem->GetSize(), QSize(45, 25));
        QCOMPARE(page.stack.count(), 0);
        // The live preview already marks the page modified while the stack is still empty.
        QVERIFY(page.scene.IsModified());
        page.DragTo(page.At(QPointF(147, 77)));
        page.ReleaseAt(page.At(QPointF(147, 77)));
        // The release at (147, 77) is 10 past the press in each direction, so the size goes from
        // 40 x 20 to 50 x 30 while the position stays put.
        QCOMPARE(pItem->GetSize(), QSize(50, 30));
        QCOMPARE(pItem->pos(), QPointF(100, 50));
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        QCOMPARE(pItem->GetSize(), QSize(40, 20));
        page.stack.redo();
        QCOMPARE(pItem->GetSize(), QSize(50, 30));

        // A press away from the handles moves the item again.
        page.Drag(QPointF(110, 60), QPointF(120, 60));
        QCOMPARE(pItem->pos(), QPointF(110, 50));
        QCOMPARE(page.stack.count(), 2);
    }

    void widthOnlyItemStretchesSideways()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(100, 50), QSize(40, 20), Sizes::WidthOnly);
        pItem->setSelected(true);
        // The press at (138, 60) is on the right edge at mid height. The 20-pixel move widens the
        // item to 60, and the 4-pixel vertical move is dropped.
        page.Drag(QPointF(138, 60), QPointF(158, 64));
        QCOMPARE(pItem->GetSize(), QSize(60, 20));
        QCOMPARE(pItem->pos(), QPointF(100, 50));
        // The bottom edge is no handle for it: the press there moves it.
        page.Drag(QPointF(110, 68), QPointF(110, 78));
        QCOMPARE(pItem->GetSize(), QSize(60, 20));
        QCOMPARE(pItem->pos(), QPointF(100, 60));
        QCOMPARE(page.stack.count(), 2);
    }

    // Items A (10, 10, 40 x 20), B (100, 30, 20 x 40), C (60, 80, 30 x 10);
    // the selection spans (10, 10) to (119, 89), the page (0, 0) to (399, 199).
    void align_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("relative");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<QPoint>("c");
        // Relative 1 aligns to the selection. Right edges go to 119, so A (40 wide) moves to x 80,
        // B stays at 100 and C (30 wide) goes to 90.
        QTest::newRow("left") << int(amLeft) << 1 << QPoint(10, 10) << QPoint(10, 30)
                              << QPoint(10, 80);
        QTest::newRow("right") << int(amRight) << 1 << QPoint(80, 10) << QPoint(100, 30)
                               << QPoint(90, 80);
        QTest::newRow("top") << int(amTop) << 1 << QPoint(10, 10) << QPoint(100, 10)
                             << QPoint(60, 10);
        QTest::newRow("bottom") << int(amBottom) << 1 << QPoint(10, 70) << QPoint(100, 50)
                                << QPoint(60, 80);
        // Centre horizontal moves items vertically onto the selection's middle: 10 + (80 - height)
        // / 2 gives y 40, 30 and 45 for heights 20, 40 and 10.
        QTest::newRow("centre horizontal")
            << int(amCenterHorizontal) << 1 << QPoint(10, 40) << QPoint(100, 30) << QPoint(60, 45);
        // Centre vertical moves items sideways: 10 + (110 - width) / 2 gives x 45, 55 and 50.
        QTest::newRow("centre vertical")
            << int(amCenterVertical) << 1 << QPoint(45, 10) << QPoint(55, 30) << QPoint(50, 80);
        // Relative 0 uses the page. Right edges go to 399, so x becomes 400 - width.
        QTest::newRow("right of page")
            << int(amRight) << 0 << QPoint(360, 10) << QPoint(380, 30) << QPoint(370, 80);
        // On the page the middle gives (200 - height) / 2 and (400 - width) / 2, for example 90
        // for A's height of 20 and 180 for A's width of 40.
        QTest::newRow("page centre horizontal")
            << int(amCenterHorizontal) << 0 << QPoint(10, 90) << QPoint(100, 80) << QPoint(60, 95);
        QTest::newRow("page centre vertical")
            << int(amCenterVertical) << 0 << QPoint(180, 10) << QPoint(190, 30) << QPoint(185, 80);
    }

    void align()
    {
        QFETCH(int, mode);
        QFETCH(int, relative);
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(QPoint, c);
        Page page;
        TestItem* pA = page.Add(QPoint(10, 10), QSize(40, 20));
        TestItem* pB = page.Add(QPoint(100, 30), QSize(20, 40));
        TestItem* pC = page.Add(QPoint(60, 80), QSize(30, 10));
        page.Select({pA, pB, pC});
        QCOMPARE(page.scene.SelectionRect(), QRect(QPoint(10, 10), QPoint(119, 89)));
        // The test relies on the two centre modes coming after left, right, top and bottom in
        // AlignMode. Those two go through Center, the rest through Align.
        if (mode >= amCenterHorizontal)
            page.scene.Center(AlignMode(mode), relative);
        else
            page.scene.Align(AlignMode(mode), relative);
        // Results are compared as rounded points; the undone positions are compared exactly.
        QCOMPARE(pA->pos().toPoint(), a);
        QCOMPARE(pB->pos().toPoint(), b);
        QCOMPARE(pC->pos().toPoint(), c);
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        QCOMPARE(pA->pos(), QPointF(10, 10));
        QCOMPARE(pB->pos(), QPointF(100, 30));
        QCOMPARE(pC->pos(), QPointF(60, 80));
    }

    void alignRightToASingleItemLeavesIt()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(37, 21), QSize(40, 20));
        page.Select({pItem});
        // The selection rectangle is the item's own, so aligning right to it leaves nothing to
        // move.
        QCOMPARE(page.scene.SelectionRect(), QRect(37, 21, 40, 20));
        page.scene.Align(amRight, 1);
        QCOMPARE(pItem->pos(), QPointF(37, 21));
    }

    void alignWithoutSelectionDoesNothing()
    {
        Page page;
        page.Add(QPoint(37, 21));
        // With nothing selected, neither call pushes a command.
        page.scene.Align(amLeft, 0);
        page.scene.Distribute(amCenterHorizontal);
        QCOMPARE(page.stack.count(), 0);
        QVERIFY(page.scene.SelectionRect().isNull());
        // An empty selection gives a default QRect, whose corners are (0, 0) and (-1, -1).
        QCOMPARE(page.scene.SelectionRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    }

    // A group's rectangle counts without the half-pixel selection margin.
    void selectionRectWithAGroup()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(10, 10), QSize(20, 20));
        TestItem* pSecond = page.Add(QPoint(40, 10), QSize(20, 20));
        TestItem* pLoose = page.Add(QPoint(100, 50), QSize(20, 20));
        FacetraGroupItem* pGroup = page.scene.CreateGroup({pFirst, pSecond});
        // The group's selection state and position are reached by naming its QGraphicsItemGroup
        // base explicitly.
        pGroup->QGraphicsItemGroup::setSelected(true);
        pLoose->setSelected(true);
        // The group covers (10, 10) to (59, 29) and the loose item (100, 50) to (119, 69), so
        // together they span (10, 10) to (119, 69), with no extra half pixel from the group.
        QCOMPARE(page.scene.SelectionRect(), QRect(QPoint(10, 10), QPoint(119, 69)));
        page.scene.Align(amLeft, 1);
        // Aligning left to x 10 moves the loose item and leaves the group, already at 10, where it
        // is.
        QCOMPARE(pLoose->pos(), QPointF(10, 50));
        QCOMPARE(pGroup->QGraphicsItemGroup::pos(), QPointF(10, 10));
    }

    // Three items: only the middle one moves. Four items: the remainder
    // pixels widen the first gaps.
    void distribute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<QList<int>>("ends");
        // Items are ordered by position, not by list order. Starts 0, 3 and 25 keep the outer two
        // in place, and the 5 free pixels over 2 gaps give 2 each plus 1 on the first gap, so the
        // middle item goes to 10 + 3 = 13.
        QTest::newRow("three across")
            << int(amCenterHorizontal) << QList<int>{25, 0, 3} << QList<int>{25, 0, 13};
        // Four items spanning 0 to 51 leave 11 free pixels over 3 gaps: 3 each, with the 2 left
        // over widening the first two gaps, giving 0, 14, 28 and 41.
        QTest::newRow("four across")
            << int(amCenterHorizontal) << QList<int>{0, 5, 8, 41} << QList<int>{0, 14, 28, 41};
        QTest::newRow("three down")
            << int(amCenterVertical) << QList<int>{0, 3, 25} << QList<int>{0, 13, 25};
    }

    void distribute()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, ends);
        Page page;
        const bool bHorizontal = mode == amCenterHorizontal;
        QList<TestItem*> items;
        for (int i = 0; i < starts.size(); ++i)
        {
            // The other coordinate differs per item and must be kept.
            const QPoint position =
                bHorizontal ? QPoint(starts[i], 20 + 30 * i) : QPoint(20 + 30 * i, starts[i]);
            items << page.Add(position, QSize(10, 10));
        }
        page.Select(items);
        page.scene.Distribute(AlignMode(mode));
        for (int i = 0; i < items.size(); ++i)
        {
            const QPoint expected =
                bHorizontal ? QPoint(ends[i], 20 + 30 * i) : QPoint(20 + 30 * i, ends[i]);
            QCOMPARE(items[i]->pos().toPoint(), expected);
        }
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        // Only the middle item is checked after undo; its other coordinate is 20 + 30 * 1 = 50.
        QCOMPARE(items[1]->pos().toPoint(),
                 bHorizontal ? QPoint(starts[1], 50) : QPoint(50, starts[1]));
    }

    void distributeNeedsThreeItems()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(0, 0), QSize(10, 10));
        TestItem* pSecond = page.Add(QPoint(50, 0), QSize(10, 10));
        page.Select({pFirst, pSecond});
        page.scene.Distribute(amCenterHorizontal);
        // With two items there is nothing to spread, so no command is pushed.
        QCOMPARE(page.stack.count(), 0);
    }

    void pasteOntoThreeItemsIsOneUndoStep()
    {
        Page page;
        TestItem* pSource = page.Add(QPoint(10, 10), QSize(70, 30));
        QList<TestItem*> targets{page.Add(QPoint(10, 60)), page.Add(QPoint(100, 60)),
                                 page.Add(QPoint(200, 60))};
        QSignalSpy updateSpy(&page.scene, &FacetraScene::UpdateProperties);
        page.Select({pSource});
        page.scene.OnCopyProperties();
        // The copy source is the item itself, not a snapshot of its values.
        QCOMPARE(page.scene.GetCopySource(), pSource);

        page.Select(targets);
        page.scene.OnPasteProperties();
        // Pasting onto three targets gives one undo step and one request for the panel to reread.
        QCOMPARE(page.stack.count(), 1);
        QCOMPARE(updateSpy.count(), 1);
        for (TestItem* pTarget : qAsConst(targets))
            QCOMPARE(pTarget->GetSize(), QSize(70, 30));
        page.stack.undo();
        for (TestItem* pTarget : qAsConst(targets))
            QCOMPARE(pTarget->GetSize(), QSize(40, 20));
        page.stack.redo();

        // The source is the item itself: a later edit of it is what the next
        // paste copies, and that paste is an undo step of its own.
        pSource->SetProperty(ptWidth, 55);
        // The three targets are still selected, so this paste gives them width 55 and keeps the
        // copied height of 30.
        page.scene.OnPasteProperties();
        QCOMPARE(page.stack.count(), 2);
        QCOMPARE(targets[2]->GetSize(), QSize(55, 30));
        page.stack.undo();
        QCOMPARE(targets[2]->GetSize(), QSize(70, 30));

        // Pasting the source onto itself changes nothing but is still a step.
        page.Select({pSource});
        // After the undo the stack index was 1 of 2. Pushing this paste drops the undone step and
        // adds its own, so the count stays 2 while the index rises to 2.
        page.scene.OnPasteProperties();
        QCOMPARE(page.stack.count(), 2);
        QCOMPARE(page.stack.index(), 2);
        QCOMPARE(pSource->data(ptWidth).toInt(), 55);
    }

    void pasteSkipsTargetsSharingNothing()
    {
        Page page;
        // A width-only source and a target with no sizes share no property, so the paste has
        // nothing to apply and records nothing.
        TestItem* pSource = page.Add(QPoint(10, 10), QSize(70, 30), Sizes::WidthOnly);
        TestItem* pTarget = page.Add(QPoint(10, 60), QSize(40, 20), Sizes::None);
        page.Select({pSource});
        page.scene.OnCopyProperties();
        page.Select({pTarget});
        page.scene.OnPasteProperties();
        QCOMPARE(page.stack.count(), 0);
    }

    void pasteScaleProperties()
    {
        Page page;
        TestItem* pValue = page.Add(QPoint(10, 10));
        pValue->SetProperty(ptGreenLow, 1.0f);
        page.Select({pValue});
        // Without a scale item there is nothing to paste from, so nothing is pushed.
        page.scene.OnPasteScaleProperties();
        QCOMPARE(page.stack.count(), 0);

        auto* pScale = new TestScale;
        pScale->m_scaleProperties = {{ptGreenLow, 25.0f}, {ptGreenHigh, 75.0f}};
        page.scene.SetScaleItem(pScale);
        // SetScaleItem puts the scale item at z value 3.
        QCOMPARE(pScale->zValue(), 3.0);
        page.scene.OnPasteScaleProperties();
        QCOMPARE(page.stack.count(), 1);
        // Only the key the element already has is pasted.
        QCOMPARE(pValue->data(ptGreenLow).toFloat(), 25.0f);
        // Keys the element does not have are left alone.
        QVERIFY(!pValue->HasProperty(ptGreenHigh));
        page.stack.undo();
        QCOMPARE(pValue->data(ptGreenLow).toFloat(), 1.0f);
    }

    void groupUndoRedoKeepsTheSameGroup()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(30, 40));
        TestItem* pSecond = page.Add(QPoint(90, 20));
        page.Select({pFirst, pSecond});
        QVERIFY(page.scene.IsGroupable(page.scene.selectedItems()));
        page.scene.OnGroupItems();
        QCOMPARE(page.stack.count(), 1);
        const QList<QGraphicsItem*> selected = page.scene.selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->type(), int(ItemTypeGroup));
        auto* pGroup = dynamic_cast<FacetraGroupItem*>(selected.first());
        QVERIFY(pGroup);
        const QList<FacetraGraphicsItem*> members = pGroup->GetMembers();
        QCOMPARE(members.size(), 2);
        // The group's position is the top-left of its members' positions: x 30 from the first and
        // y 20 from the second.
        QCOMPARE(pGroup->QGraphicsItemGroup::pos(), QPointF(30, 20));
        // While grouped, members can no longer be selected on their own.
        QVERIFY(!(pFirst->flags() & QGraphicsItem::ItemIsSelectable));

        page.stack.undo();
        // Undo takes the group out of the scene and empties it. The members return to the scene at
        // their old scene positions and become selectable again.
        QVERIFY(!pGroup->QGraphicsItemGroup::scene());
        QVERIFY(pGroup->GetMembers().isEmpty());
        QCOMPARE(pFirst->parentItem(), nullptr);
        QCOMPARE(pFirst->scenePos(), QPointF(30, 40));
        QVERIFY(pFirst->flags() & QGraphicsItem::ItemIsSelectable);

        page.stack.redo();
        QCOMPARE(pGroup->QGraphicsItemGroup::scene(), &page.scene);
        // Redo puts back the very same group object with the same member list, not a new group.
        QCOMPARE(pGroup->GetMembers(), members);
        QCOMPARE(pGroup->QGraphicsItemGroup::pos(), QPointF(30, 20));
        QCOMPARE(pFirst->scenePos(), QPointF(30, 40));
        QCOMPARE(pSecond->scenePos(), QPointF(90, 20));
        QVERIFY(!(pSecond->flags() & QGraphicsItem::ItemIsSelectable));
    }

    void draggingAGroupMovesItsMembers()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(30, 40));
        TestItem* pSecond = page.Add(QPoint(90, 20));
        FacetraGroupItem* pGroup = page.scene.CreateGroup({pFirst, pSecond});
        // ItemAt returns the group, not the member under the point.
        QCOMPARE(page.scene.ItemAt(QPoint(35, 45)), pGroup);
        // A drag of (10, 5) moves both members' scene positions.
        page.Drag(QPointF(35, 45), QPointF(45, 50));
        QCOMPARE(pFirst->scenePos(), QPointF(40, 45));
        QCOMPARE(pSecond->scenePos(), QPointF(100, 25));
        QCOMPARE(page.stack.count(), 1);
        page.stack.undo();
        QCOMPARE(pFirst->scenePos(), QPointF(30, 40));
    }

    void ungroupingTwoGroupsGivesTwoSteps()
    {
        Page page;
        TestItem* pA = page.Add(QPoint(10, 10));
        TestItem* pB = page.Add(QPoint(60, 10));
        TestItem* pC = page.Add(QPoint(10, 100));
        TestItem* pD = page.Add(QPoint(60, 100));
        page.Select({pA, pB});
        page.scene.OnGroupItems();
        page.Select({pC, pD});
        page.scene.OnGroupItems();
        QCOMPARE(page.stack.count(), 2);
        page.scene.clearSelection();
        for (QGraphicsItem* pItem : page.scene.items())
        {
            if (pItem->type() == ItemTypeGroup)
                pItem->setSelected(true);
        }
        QCOMPARE(page.scene.selectedItems().size(), 2);
        // Ungrouping two groups pushes one step per group, taking the count from 2 to 4, and
        // selects all four freed items.
        page.scene.OnUngroupItems();
        QCOMPARE(page.stack.count(), 4);
        QCOMPARE(page.scene.selectedItems().size(), 4);
        QVERIFY(!pA->IsInGroup() && !pD->IsInGroup());
        page.stack.undo();
        // One undo regroups exactly one of the two pairs; the test does not fix which one.
        QCOMPARE(int(pA->IsInGroup()) + int(pC->IsInGroup()), 1);
        page.stack.undo();
        QVERIFY(pA->IsInGroup() && pC->IsInGroup());
        // After the second undo both pairs are grouped again, with A and B sharing one group.
        QCOMPARE(pA->parentItem(), pB->parentItem());
    }

    void groupableSelections()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(10, 10));
        TestItem* pSecond = page.Add(QPoint(60, 10));
        auto* pScale = new TestScale;
        page.scene.SetScaleItem(pScale);
        // A single item is not groupable, and neither is a selection that includes the scale item;
        // CreateGroup with one item returns null.
        QVERIFY(!page.scene.IsGroupable({pFirst}));
        QVERIFY(page.scene.IsGroupable({pFirst, pSecond}));
        QVERIFY(!page.scene.IsGroupable({pFirst, pSecond, pScale}));
        QVERIFY(!page.scene.CreateGroup({pFirst}));
        // The scale item is under the press but is never grabbed.
        pScale->setPos(200, 50);
        // ItemAt skips the scale item at this point and finds nothing, while an ordinary item is
        // found.
        QCOMPARE(page.scene.ItemAt(QPoint(250, 100)), nullptr);
        QCOMPARE(page.scene.ItemAt(QPoint(15, 15)), pFirst);
    }

    // The arrow keys of the page push a move by 1, or by 10 with Ctrl.
    void arrowMoveIsOneStep()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(10, 10));
        TestItem* pSecond = page.Add(QPoint(60, 10));
        auto* pScale = new TestScale;
        page.scene.SetScaleItem(pScale);
        // The move includes the scale item, which stays at (0, 0) while the other two move by (10,
        // 0).
        page.stack.push(
            new gui::MoveCommand({pFirst, pSecond, pScale}, QPoint(10, 0), &page.scene, false));
        QCOMPARE(page.stack.count(), 1);
        QCOMPARE(pFirst->pos(), QPointF(20, 10));
        QCOMPARE(pSecond->pos(), QPointF(70, 10));
        QCOMPARE(pScale->pos(), QPointF(0, 0));
        page.stack.undo();
        QCOMPARE(pFirst->pos(), QPointF(10, 10));
        QCOMPARE(pSecond->pos(), QPointF(60, 10));
    }

    void deletingTheScaleItemAloneRecordsNothing()
    {
        Page page;
        auto* pScale = new TestScale;
        page.scene.SetScaleItem(pScale);
        // Deleting only the scale item leaves no step on the stack, keeps the item in the scene
        // and leaves the page clean.
        page.stack.push(new gui::DeleteCommand({pScale}, &page.scene));
        QCOMPARE(page.stack.count(), 0);
        QCOMPARE(pScale->scene(), &page.scene);
        QVERIFY(!page.scene.IsModified());

        TestItem* pItem = page.Add(QPoint(10, 10));
        // With an ordinary item in the list, only that item is removed and the scale item stays in
        // the scene.
        page.stack.push(new gui::DeleteCommand({pScale, pItem}, &page.scene));
        QCOMPARE(page.stack.count(), 1);
        QCOMPARE(pScale->scene(), &page.scene);
        QCOMPARE(pItem->scene(), nullptr);
        page.stack.undo();
        QCOMPARE(pItem->scene(), &page.scene);
    }

    void contextMenuEntries_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        // The selection column means 0 for none, 1 for the first item, 2 for both and -1 for a
        // group built from both. scale adds a scale item, and kind sets the first item's element
        // kind.
        QTest::newRow("nothing selected")
            << 0 << false << int(ekValue) << QStringList{"Undo", "Redo"};
        QTest::newRow("one value")
            << 1 << false << int(ekValue)
            << QStringList{"Undo", "Redo", "Copy Properties", "Paste Properties"};
        QTest::newRow("one value, scale page")
            << 1 << true << int(ekValue)
            << QStringList{"Undo", "Redo", "Copy Properties", "Paste Properties",
                           "Paste Scale Properties"};
        // A text element gets no Paste Scale Properties, even on a page with a scale item.
        QTest::newRow("one label, scale page")
            << 1 << true << int(ekText)
            << QStringList{"Undo", "Redo", "Copy Properties", "Paste Properties"};
        // With two items selected there is Paste Properties and Group but no Copy Properties.
        QTest::newRow("two items") << 2 << false << int(ekValue)
                                   << QStringList{"Undo", "Redo", "Paste Properties", "Group"};
        QTest::newRow("a group") << -1 << false << int(ekValue)
                                 << QStringList{"Undo", "Redo", "Ungroup"};
    }

    void contextMenuEntries()
    {
        QFETCH(int, selection);
        QFETCH(bool, scale);
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        Page page;
        TestItem* pFirst = page.Add(QPoint(10, 10));
        TestItem* pSecond = page.Add(QPoint(60, 10));
        pFirst->m_nKind = kind;
        if (scale)
            page.scene.SetScaleItem(new TestScale);
        if (selection == 1)
            page.Select({pFirst});
        else if (selection == 2)
            page.Select({pFirst, pSecond});
        else if (selection < 0)
            page.scene.CreateGroup({pFirst, pSecond});
        // The test deletes the menu when pMenu goes out of scope.
        std::unique_ptr<QMenu> pMenu(page.scene.CreateContextMenu());
        QCOMPARE(MenuTexts(pMenu.get()), entries);
    }

    void contextMenuStates()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(10, 10));
        page.Select({pItem});
        std::unique_ptr<QMenu> pMenu(page.scene.CreateContextMenu());
        QList<QAction*> actions = pMenu->actions();
        // Undo and Redo start disabled on an empty stack.
        QVERIFY(!actions[0]->isEnabled());
        QVERIFY(!actions[1]->isEnabled());
        QCOMPARE(actions[0]->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(actions[2]->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(actions[3]->shortcut(), QKeySequence(QKeySequence::Paste));
        QVERIFY(!actions[3]->isEnabled()); // no copy source yet
        // Triggering Copy Properties makes the selected item the copy source.
        actions[2]->trigger();
        QCOMPARE(page.scene.GetCopySource(), pItem);

        page.Drag(QPointF(15, 15), QPointF(25, 15));
        // The menu is created again so its enabled states reflect the stack after the drag.
        pMenu.reset(page.scene.CreateContextMenu());
        actions = pMenu->actions();
        QVERIFY(actions[0]->isEnabled());
        QVERIFY(actions[3]->isEnabled());
        // Triggering Undo reverses the drag and brings the item back to (10, 10).
        actions[0]->trigger();
        QCOMPARE(pItem->pos(), QPointF(10, 10));
    }

    // A right click on the view's viewport pops the menu up without blocking.
    void rightClickShowsTheMenu()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(10, 10));
        page.Select({pItem});
        const QPoint point = page.At(QPointF(15, 15));
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                page.view.viewport()->mapToGlobal(point));
        QApplication::sendEvent(page.view.viewport(), &event);
        // The menu is found as the active popup, and sendEvent has already returned, so showing it
        // did not block.
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(pMenu);
        QCOMPARE(MenuTexts(pMenu),
                 (QStringList{"Undo", "Redo", "Copy Properties", "Paste Properties"}));
        // Closing the menu keeps the popup from outliving the test.
        pMenu->close();
    }

    void modifiedFlagAndSignals()
    {
        Page page;
        QSignalSpy cleanSpy(&page.scene, &FacetraScene::CleanStateChanged);
        QSignalSpy clearSpy(&page.scene, &FacetraScene::SceneClear);
        // SetModified and SetClean each emit CleanStateChanged once.
        page.scene.SetModified();
        QVERIFY(page.scene.IsModified());
        QCOMPARE(cleanSpy.count(), 1);
        page.scene.SetClean();
        QVERIFY(!page.scene.IsModified());
        QCOMPARE(cleanSpy.count(), 2);
        // On an empty page SceneClear reports true.
        QCOMPARE(clearSpy.last().first().toBool(), true);

        page.Add(QPoint(10, 10));
        // QTRY_COMPARE keeps processing events until SceneClear reports false after the item
        // arrives, or fails at its timeout.
        QTRY_COMPARE(clearSpy.last().first().toBool(), false);
        // Commands mark the page modified on undo as on redo.
        page.scene.SetClean();
        page.Drag(QPointF(15, 15), QPointF(25, 15));
        page.scene.SetClean();
        // Undo after SetClean marks the page modified again.
        page.stack.undo();
        QVERIFY(page.scene.IsModified());
    }

    // The first redo happens inside push, while the panel already shows the
    // new value; later redos and every undo make the panel reread.
    void editCommandAsksThePanelToRereadAfterTheFirstRedo()
    {
        Page page;
        TestItem* pItem = page.Add(QPoint(10, 10));
        page.Select({pItem});
        QSignalSpy updateSpy(&page.scene, &FacetraScene::UpdateProperties);
        // An id of -1 makes a command that merges with nothing.
        page.stack.push(new gui::EditCommand(pItem, ptWidth, 60, -1));
        QCOMPARE(pItem->GetSize(), QSize(60, 20));
        // The redo inside push sends no UpdateProperties.
        QCOMPARE(updateSpy.count(), 0);
        page.stack.undo();
        QCOMPARE(pItem->GetSize(), QSize(40, 20));
        QCOMPARE(updateSpy.count(), 1);
        page.stack.redo();
        QCOMPARE(updateSpy.count(), 2);

        // Not selected: no reread.
        page.scene.clearSelection();
        // With the item unselected, undo changes it without asking the panel to reread.
        page.stack.undo();
        QCOMPARE(updateSpy.count(), 2);
    }

    void editCommandsMergeOnlyWithTheirOwnId()
    {
        Page page;
        TestItem* pFirst = page.Add(QPoint(10, 10));
        TestItem* pSecond = page.Add(QPoint(60, 10));
        const int nId = gui::EditCommand::NewId();
        const int nNext = gui::EditCommand::NewId();
        // NewId hands out distinct ids, and neither of them is -1.
        QVERIFY(nId != nNext && nId != -1 && nNext != -1);
        page.stack.push(new gui::EditCommand(pFirst, ptWidth, 50, nId));
        // A shared id merges edits even across different items, so both widths set to 50 form one
        // step.
        page.stack.push(new gui::EditCommand(pSecond, ptWidth, 50, nId));
        QCOMPARE(page.stack.count(), 1);
        // A different id starts a new step.
        page.stack.push(new gui::EditCommand(pFirst, ptWidth, 70, nNext));
        QCOMPARE(page.stack.count(), 2);
        page.stack.push(new gui::EditCommand(pFirst, ptWidth, 80, -1));
        page.stack.push(new gui::EditCommand(pFirst, ptWidth, 90, -1));
        // Edits with id -1 never merge, so 80 and 90 add two more steps, four in all.
        QCOMPARE(page.stack.count(), 4);
        page.stack.undo();
        page.stack.undo();
        page.stack.undo();
        // Three undos remove 90, 80 and 70, leaving width 50 from the merged step.
        QCOMPARE(pFirst->GetSize().width(), 50);
        page.stack.undo();
        // The fourth undo reverses the merged step for both items.
        QCOMPARE(pFirst->GetSize().width(), 40);
        QCOMPARE(pSecond->GetSize().width(), 40);
    }

    // Items removed from the scene stay alive while commands can bring them
    // back, and the scene frees them with itself.
    void removedItemsLiveUntilThePageCloses()
    {
        auto pPage = std::make_unique<Page>();
        TestItem* pA = pPage->Add(QPoint(10, 10));
        TestItem* pB = pPage->Add(QPoint(60, 10));
        TestItem* pC = pPage->Add(QPoint(10, 100));
        auto* pAdded = new TestItem(Sizes::Both);
        pPage->stack.push(new gui::AddCommand({pAdded}, &pPage->scene));
        QCOMPARE(pAdded->scene(), &pPage->scene);
        pPage->stack.undo();
        // Undo takes the added item out of the scene without freeing it.
        QCOMPARE(pAdded->scene(), nullptr);
        pPage->Select({pA, pB});
        pPage->scene.OnGroupItems();
        pPage->stack.undo(); // the group leaves the scene, empty
        pPage->stack.push(new gui::DeleteCommand({pC}, &pPage->scene));
        // A, B, C and the added item are all still alive, although the added item and C are out of
        // the scene; the group is not a TestItem and is not counted.
        QCOMPARE(TestItem::s_nAlive, 4);
        pPage->stack.undo();
        pPage->stack.redo();
        QCOMPARE(pC->scene(), nullptr);
        pPage.reset();
        // Destroying the Page frees every TestItem, including those that only the commands were
        // still holding.
        QCOMPARE(TestItem::s_nAlive, 0);
    }

    void deletedGroupIsFreedWithItsMembers()
    {
        auto pPage = std::make_unique<Page>();
        TestItem* pA = pPage->Add(QPoint(10, 10));
        TestItem* pB = pPage->Add(QPoint(60, 10));
        FacetraGroupItem* pGroup = pPage->scene.CreateGroup({pA, pB});
        // Deleting the group takes it and its members out of the scene.
        pPage->stack.push(new gui::DeleteCommand({pGroup}, &pPage->scene));
        QCOMPARE(pA->scene(), nullptr);
        pPage.reset();
        // The removed group and both its members are freed along with the page.
        QCOMPARE(TestItem::s_nAlive, 0);
    }
};

FACETRA_TEST_MAIN(TestFacetraScene)
#include "tst_facetrascene.moc"
