/*
 * Tests the page that edits one screen: a graphics view over the scene, with its undo stack and
 * tools panel. Each test builds a PageFixture, which shows the page in a focused window and adds
 * elements through the page so each addition is an undo step. The fixture sends drops, keys,
 * mouse, wheel and gesture events as the window system would. Results are read back from the
 * scene's items and selection, the undo stack's count, the tools' widgets and the page's signals.
 * Most tests also undo and redo to check that the change comes back out as one step.
 */
#include <QAction>
#include <QClipboard>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTouchDevice>
#include <QUndoStack>
#include <QtTest/qtestspontaneevent.h>

#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"
#include "scene/widgettools.h"
#include "support/testenvironment.h"
#include "support/testmodel.h"

using gui::FacetraGraphicsItem;
using gui::WidgetPage;
using testsupport::TestElement;
using testsupport::TestModel;

namespace
{

// A page of a Vexa I screen shown in a window, as the central widget shows it.
struct PageFixture
{
    TestModel model;
    // Declared after model, so the model already exists when the page is built from its first
    // page.
    WidgetPage page{model.Pages().first(), &model};

    PageFixture()
    {
        page.resize(900, 620);
        // Click focus together with setFocus below makes the page the receiver of the key clicks
        // the tests send to it.
        page.setFocusPolicy(Qt::ClickFocus);
        page.show();
        page.activateWindow();
        // A window that never becomes active only warns, so the tests still run and fail only at
        // the checks that need focus.
        if (!QTest::qWaitForWindowActive(&page))
        {
            qWarning("The page window did not become active.");
        }
        page.setFocus();
    }

    gui::FacetraScene& Scene() { return *page.Scene(); }
    QUndoStack& Stack() { return *page.UndoStack(); }
    QWidget* Viewport() { return page.View()->viewport(); }
    // The mapping goes through the view's current transform, so the same scene point gives a
    // different viewport point at another zoom level.
    QPoint ViewportPoint(const QPointF& rScene) { return page.View()->mapFromScene(rScene); }

    // An element placed through the page, as a palette double click does.
    FacetraGraphicsItem* Add(int iKind, const QPoint& rqpPos)
    {
        // The item comes from the test model, and AddItem places it through the page, which
        // records one undo step, as dropCentresElement's count shows.
        FacetraGraphicsItem* pItem = model.CreateItem(iKind);
        pItem->setPos(rqpPos);
        page.AddItem(pItem);
        return pItem;
    }

    QList<QGraphicsItem*> Elements()
    {
        QList<QGraphicsItem*> result;
        // Qt::AscendingOrder lists the bottom of the stack first; duplicateIsOneStep compares
        // against that order.
        const QList<QGraphicsItem*> items = Scene().items(Qt::AscendingOrder);
        for (QGraphicsItem* pItem : items)
        {
            // Only top-level element items count, so group items and the members inside a group
            // are left out.
            if (pItem->type() == ItemTypeElement && pItem->parentItem() == nullptr)
            {
                result.append(pItem);
            }
        }
        return result;
    }

    void Drop(const QByteArray& rType, const QPointF& rScenePoint)
    {
        QMimeData data;
        data.setData("fct-list-item", rType);
        // The point is converted from viewport to page coordinates because the page, not the view,
        // accepts drops.
        const QPoint pagePoint = Viewport()->mapTo(&page, ViewportPoint(rScenePoint));
        QDragEnterEvent enter(pagePoint, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &enter);
        // A refused enter would mean the drop below is never handled at all.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(pagePoint, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &drop);
    }

    void Wheel(QWidget* pTarget, const QPoint& rqpPos, int iDelta, Qt::KeyboardModifiers modifiers)
    {
        // An angle delta of 120 is one notch of a standard mouse wheel; the pixel delta stays
        // empty.
        QWheelEvent wheel(rqpPos, pTarget->mapToGlobal(rqpPos), QPoint(), QPoint(0, iDelta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pTarget, &wheel);
    }
};

} // namespace

class TestWidgetPage : public QObject
{
    Q_OBJECT

private slots:
    // Settings are cleared before each test so values stored by one test cannot change the next.
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    void viewSetUp()
    {
        PageFixture f;
        QGraphicsView* pView = f.page.View();
        QCOMPARE(f.page.minimumSize(), QSize(680, 472));
        QVERIFY(f.page.acceptDrops());
        QVERIFY(!pView->acceptDrops());
        QVERIFY(!pView->viewport()->acceptDrops()); // drops over the view reach the page
        QCOMPARE(pView->focusPolicy(), Qt::NoFocus);
        QCOMPARE(pView->dragMode(), QGraphicsView::RubberBandDrag);
        QCOMPARE(pView->rubberBandSelectionMode(), Qt::ContainsItemShape);
        QCOMPARE(pView->transformationAnchor(), QGraphicsView::NoAnchor);
        QCOMPARE(pView->resizeAnchor(), QGraphicsView::NoAnchor);
        QVERIFY(pView->hasMouseTracking());
        // The page keeps the model page it was built from.
        QVERIFY(f.model.Pages().contains(f.page.GetPage()));
    }

    // A Value entry dropped at scene point (200, 100) is centred there: a
    // 40 x 20 element at (180, 90), alone selected, removed by one undo.
    void dropCentresElement()
    {
        PageFixture f;
        f.Add(5, QPoint(10, 10));
        f.Drop("6", QPointF(200, 100));

        QCOMPARE(f.Elements().size(), 2);
        const QList<QGraphicsItem*> selected = f.Scene().selectedItems();
        QCOMPARE(selected.size(), 1);
        FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(selected.first());
        QCOMPARE(pItem->GetKind(), 6);
        QCOMPARE(pItem->GetSize(), QSize(40, 20));
        QCOMPARE(pItem->pos(), QPointF(180, 90));
        // One step for the element added through the page and one for the drop, so a single undo
        // removes only the dropped element.
        QCOMPARE(f.Stack().count(), 2);
        f.Stack().undo();
        QCOMPARE(f.Elements().size(), 1);
    }

    void dropOfOtherDataIsRefused()
    {
        PageFixture f;
        QMimeData data;
        data.setText("6");
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // Cleared first so the check below proves the page refused plain text, rather than finding
        // the event accepted by default.
        enter.setAccepted(false);
        QApplication::sendEvent(&f.page, &enter);
        QVERIFY(!enter.isAccepted());
        // Both pass the enter check because their format matches, but neither data that is not a
        // number nor this type id may add an element or record a step.
        f.Drop("not a number", QPointF(100, 100));
        f.Drop("77", QPointF(100, 100));
        QVERIFY(f.Elements().isEmpty());
        QCOMPARE(f.Stack().count(), 0);
    }

    // Ctrl+D copies the selection 30 pixels right and down, selects the
    // copies, and one undo removes them all.
    void duplicateIsOneStep()
    {
        PageFixture f;
        FacetraGraphicsItem* pA = f.Add(6, QPoint(10, 20));
        FacetraGraphicsItem* pB = f.Add(5, QPoint(100, 50));
        pA->SetProperty(ptLabel, "oil");
        f.Scene().clearSelection();
        pA->setSelected(true);
        pB->setSelected(true);
        // Counted after the adds so the check below sees exactly the step of the duplicate.
        const int iSteps = f.Stack().count();

        QTest::keyClick(&f.page, Qt::Key_D, Qt::ControlModifier);

        QCOMPARE(f.Elements().size(), 4);
        QCOMPARE(f.Stack().count(), iSteps + 1);
        const QList<QGraphicsItem*> selected = f.Scene().selectedItems();
        QCOMPARE(selected.size(), 2);
        QVERIFY(!selected.contains(pA) && !selected.contains(pB));
        QSet<QPair<int, int>> positions;
        for (QGraphicsItem* pItem : selected)
        {
            positions.insert({int(pItem->x()), int(pItem->y())});
            const FacetraGraphicsItem* pCopy = FacetraGraphicsItem::FromGraphicsItem(pItem);
            if (pCopy->GetKind() == 6)
            {
                QCOMPARE(pCopy->GetProperty(ptLabel).toString(), QString("oil"));
            }
        }
        // 30 pixels right and down from (10, 20) gives (40, 50), and from (100, 50) gives (130,
        // 80).
        QCOMPARE(positions, (QSet<QPair<int, int>>{{40, 50}, {130, 80}}));

        f.Stack().undo();
        // After the undo only the two originals remain, in their old stacking order.
        QCOMPARE(f.Elements(), (QList<QGraphicsItem*>{pA, pB}));
        f.Stack().redo();
        QCOMPARE(f.Elements().size(), 4);
    }

    void duplicateCopiesGroups()
    {
        PageFixture f;
        FacetraGraphicsItem* pA = f.Add(6, QPoint(10, 20));
        FacetraGraphicsItem* pB = f.Add(5, QPoint(100, 50));
        pA->setSelected(true);
        pB->setSelected(true);
        // Ctrl+G puts both selected elements into one group item, which becomes the only
        // selection.
        QTest::keyClick(&f.page, Qt::Key_G, Qt::ControlModifier);
        QList<QGraphicsItem*> selected = f.Scene().selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->type(), int(ItemTypeGroup));
        QGraphicsItem* pGroup = selected.first();

        f.page.DuplicateSelectedItems();
        selected = f.Scene().selectedItems();
        QCOMPARE(selected.size(), 1);
        QGraphicsItem* pCopy = selected.first();
        QVERIFY(pCopy != pGroup);
        QCOMPARE(pCopy->type(), int(ItemTypeGroup));
        // The group copy is offset by 30 in both directions, and its bounding box shows its two
        // members moved with it.
        QCOMPARE(pCopy->pos(), pGroup->pos() + QPointF(30, 30));
        QCOMPARE(pCopy->childItems().size(), 2);
        QRectF copied = pCopy->sceneBoundingRect();
        QCOMPARE(copied.topLeft(), pGroup->sceneBoundingRect().topLeft() + QPointF(30, 30));

        // Ungrouping the copy leaves its two members selected in the scene.
        QTest::keyClick(&f.page, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.Scene().selectedItems().size(), 2);
    }

    // Ctrl+A selects everything but the scale item; Delete then keeps it.
    void selectAllAndDeleteKeepScale()
    {
        PageFixture f;
        auto* pScale = new testsupport::TestScale;
        f.Scene().SetScaleItem(pScale);
        f.Add(6, QPoint(10, 20));
        f.Add(5, QPoint(100, 50));

        // Ctrl+A selects the two elements and leaves the scale item out.
        QTest::keyClick(&f.page, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.Scene().selectedItems().size(), 2);
        QVERIFY(!pScale->isSelected());
        QTest::keyClick(&f.page, Qt::Key_Delete);
        QVERIFY(f.Elements().isEmpty());
        // The scale item is still in the scene after Delete removed everything selected.
        QCOMPARE(pScale->scene(), &f.Scene());

        f.Stack().undo();
        QCOMPARE(f.Elements().size(), 2);
        f.Stack().redo();
        QVERIFY(f.Elements().isEmpty());
    }

    void backspaceDeletesAndClearKeepsScale()
    {
        PageFixture f;
        auto* pScale = new testsupport::TestScale;
        f.Scene().SetScaleItem(pScale);
        FacetraGraphicsItem* pA = f.Add(6, QPoint(10, 20));
        f.Add(5, QPoint(100, 50));
        f.Scene().clearSelection();
        pA->setSelected(true);
        QTest::keyClick(&f.page, Qt::Key_Backspace);
        QCOMPARE(f.Elements().size(), 1);

        const int iSteps = f.Stack().count();
        // Clear removes every element as one undo step and empties the selection, while the scale
        // item stays.
        f.page.Clear();
        QVERIFY(f.Elements().isEmpty());
        QVERIFY(f.Scene().selectedItems().isEmpty());
        QCOMPARE(pScale->scene(), &f.Scene());
        QCOMPARE(f.Stack().count(), iSteps + 1);

        // Nothing but the scale item: nothing to record.
        f.page.Clear();
        QCOMPARE(f.Stack().count(), iSteps + 1);
    }

    // The page's shortcuts: copy and paste of properties, undo and redo.
    void copyPasteUndoShortcuts()
    {
        PageFixture f;
        FacetraGraphicsItem* pA = f.Add(6, QPoint(10, 20));
        FacetraGraphicsItem* pB = f.Add(6, QPoint(100, 50));
        pA->SetProperty(ptLabel, "fuel");
        f.Scene().clearSelection();
        pA->setSelected(true);
        QTest::keySequence(&f.page, QKeySequence::Copy);
        f.Scene().clearSelection();
        pB->setSelected(true);
        QTest::keySequence(&f.page, QKeySequence::Paste);
        QCOMPARE(pB->GetProperty(ptLabel).toString(), QString("fuel"));

        QTest::keySequence(&f.page, QKeySequence::Undo);
        // The undo brings back the label the test model gives a kind 6 element.
        QCOMPARE(pB->GetProperty(ptLabel).toString(), QString("element 6"));
        QTest::keySequence(&f.page, QKeySequence::Redo);
        QCOMPARE(pB->GetProperty(ptLabel).toString(), QString("fuel"));
    }

    void arrowKeysMoveSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QPoint>("delta");
        QTest::newRow("left") << int(Qt::Key_Left) << false << QPoint(-1, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << false << QPoint(0, 1);
        QTest::newRow("ctrl left") << int(Qt::Key_Left) << true << QPoint(-10, 0);
        QTest::newRow("ctrl down") << int(Qt::Key_Down) << true << QPoint(0, 10);
    }

    void arrowKeysMoveSelection()
    {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(QPoint, delta);
        PageFixture f;
        FacetraGraphicsItem* pA = f.Add(6, QPoint(50, 60));
        FacetraGraphicsItem* pB = f.Add(5, QPoint(150, 160));
        FacetraGraphicsItem* pC = f.Add(5, QPoint(250, 200));
        f.Scene().clearSelection();
        pA->setSelected(true);
        pB->setSelected(true);
        const int iSteps = f.Stack().count();

        // Plain arrows move the selection by 1 pixel and Ctrl+arrows by 10, as the rows show, with
        // one undo step for the move.
        QTest::keyClick(&f.page, Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(pA->pos(), QPointF(QPoint(50, 60) + delta));
        QCOMPARE(pB->pos(), QPointF(QPoint(150, 160) + delta));
        // The unselected item must not move.
        QCOMPARE(pC->pos(), QPointF(250, 200));
        QCOMPARE(f.Stack().count(), iSteps + 1);
        f.Stack().undo();
        QCOMPARE(pA->pos(), QPointF(50, 60));
        QCOMPARE(pB->pos(), QPointF(150, 160));
    }

    void arrowWithoutSelectionRecordsNothing()
    {
        PageFixture f;
        f.Add(6, QPoint(50, 60));
        f.Scene().clearSelection();
        const int iSteps = f.Stack().count();
        QTest::keyClick(&f.page, Qt::Key_Right);
        // With nothing selected the key neither moves anything nor records a step.
        QCOMPARE(f.Stack().count(), iSteps);
    }

    // A click on an element through the view selects it; the page reports
    // the selection with its undo stack, and the tools show place and size.
    void clickSelectsAndToolsShowGeometry()
    {
        PageFixture f;
        FacetraGraphicsItem* pItem = f.Add(6, QPoint(120, 80));
        f.Scene().clearSelection();
        QSignalSpy selected(&f.page, &WidgetPage::ItemSelected);
        QSignalSpy counted(&f.page, &WidgetPage::NumberOfItemsSelected);

        // Scene point (130, 90) lies inside the 40 x 20 element placed at (120, 80).
        QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.ViewportPoint(QPointF(130, 90)));
        QVERIFY(pItem->isSelected());
        QVERIFY(!selected.isEmpty());
        const QList<QVariant> last = selected.last();
        // ItemSelected carries the selected items, then the page's undo stack.
        QCOMPARE(last.at(0).value<QList<QGraphicsItem*>>(), QList<QGraphicsItem*>{pItem});
        QCOMPARE(last.at(1).value<QUndoStack*>(), f.page.UndoStack());
        QCOMPARE(counted.last().at(0).toInt(), 1);

        gui::WidgetTools* pTools = f.page.Tools();
        // QTRY_COMPARE keeps processing events until the label matches or the timeout passes, so a
        // tools update that arrives after the click still counts.
        QTRY_COMPARE(pTools->SizeLabel()->text(), QString("( 40 x 20 )"));
        QCOMPARE(pTools->PositionX()->value(), 120);
        QCOMPARE(pTools->PositionY()->value(), 80);
        QVERIFY(pTools->PositionX()->isEnabled());
        QVERIFY(pTools->SizeLabel()->isVisibleTo(&f.page));
    }

    // Typing a position moves the selected item with one undo step.
    void typedPositionMovesItem()
    {
        PageFixture f;
        FacetraGraphicsItem* pItem = f.Add(6, QPoint(120, 80));
        QSpinBox* pX = f.page.Tools()->PositionX();
        QSpinBox* pY = f.page.Tools()->PositionY();
        QTRY_COMPARE(pX->value(), 120);
        const int iSteps = f.Stack().count();

        // Leaving a box without changing the position is no edit.
        f.Scene().SetClean();
        emit pX->editingFinished();
        QCOMPARE(f.Stack().count(), iSteps);
        QVERIFY(!f.Scene().IsModified());

        pX->setFocus();
        pX->selectAll();
        QTest::keyClicks(pX, "200");
        // Return finishes the edit; the move to x 200 takes one undo step.
        QTest::keyClick(pX, Qt::Key_Return);
        QCOMPARE(pItem->pos(), QPointF(200, 80));
        QCOMPARE(f.Stack().count(), iSteps + 1);
        pY->setValue(-30);
        // The box's value is set directly, and the signal a user's edit would end with is emitted
        // by hand, here moving the item to a negative y.
        emit pY->editingFinished();
        QCOMPARE(pItem->pos(), QPointF(200, -30));
        f.Stack().undo();
        // Two undos, one for each box edit, bring the item back to (120, 80).
        f.Stack().undo();
        QCOMPARE(pItem->pos(), QPointF(120, 80));
    }

    // A rubber band dragged through the view selects the items inside it.
    void rubberBandSelects()
    {
        PageFixture f;
        FacetraGraphicsItem* pA = f.Add(6, QPoint(50, 50));
        FacetraGraphicsItem* pB = f.Add(5, QPoint(120, 90));
        FacetraGraphicsItem* pC = f.Add(5, QPoint(300, 200));
        f.Scene().clearSelection();

        QWidget* pViewport = f.Viewport();
        const QPoint from = f.ViewportPoint(QPointF(30, 30));
        const QPoint to = f.ViewportPoint(QPointF(200, 150));
        QTest::mousePress(pViewport, Qt::LeftButton, Qt::NoModifier, from);
        // Four moves in quarter steps from start to end, each carrying the held left button, let
        // the view grow its rubber band as a real drag does.
        for (int i = 1; i <= 4; ++i)
        {
            const QPoint p = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, p, pViewport->mapToGlobal(p), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pViewport, &move);
        }
        QTest::mouseRelease(pViewport, Qt::LeftButton, Qt::NoModifier, to);

        // With ContainsItemShape only items wholly inside the band from (30, 30) to (200, 150) are
        // selected; the 40 x 20 element at (50, 50) is inside, and the item at (300, 200) is
        // outside.
        QVERIFY(pA->isSelected());
        QVERIFY(pB->isSelected());
        QVERIFY(!pC->isSelected());
    }

    void zoomSteps()
    {
        PageFixture f;
        QCOMPARE(f.page.ZoomLevel(), 0);
        f.page.ZoomIn();
        f.page.ZoomIn();
        QCOMPARE(f.page.ZoomLevel(), 2);
        // The checks fit a scale of 2 raised to the level: level 2 gives 4.0, level 0 gives 1.0
        // and level -1 gives 0.5. Levels run from -1 to 2.
        QCOMPARE(f.page.View()->transform().m11(), 4.0);
        f.page.ZoomIn(); // already at the top: nothing happens
        QCOMPARE(f.page.ZoomLevel(), 2);
        QCOMPARE(f.page.View()->transform().m11(), 4.0);

        f.page.ZoomDefault();
        QCOMPARE(f.page.ZoomLevel(), 0);
        QCOMPARE(f.page.View()->transform().m11(), 1.0);
        f.page.ZoomOut();
        QCOMPARE(f.page.ZoomLevel(), -1);
        f.page.ZoomOut(); // already at the bottom
        QCOMPARE(f.page.ZoomLevel(), -1);
        QCOMPARE(f.page.View()->transform().m11(), 0.5);
        f.page.ZoomDefault();
        QCOMPARE(f.page.ZoomLevel(), 0);
        QCOMPARE(f.page.View()->transform().m11(), 1.0);
    }

    // Ctrl+wheel over the view zooms the page and keeps the scene point under
    // the cursor where it is; the view itself does not scroll.
    void ctrlWheelZoomsAroundCursor()
    {
        PageFixture f;
        QSignalSpy zoomed(&f.page, &WidgetPage::Zoomed);
        const QPoint cursor = f.ViewportPoint(QPointF(100, 60));
        // This is the scene point under the cursor before zooming. After each step the same
        // viewport point must map back to within one pixel of it.
        const QPointF before = f.page.View()->mapToScene(cursor);

        f.Wheel(f.Viewport(), cursor, 120, Qt::ControlModifier);
        QCOMPARE(f.page.ZoomLevel(), 1);
        QCOMPARE(zoomed.count(), 1);
        QPointF after = f.page.View()->mapToScene(cursor);
        QVERIFY2(QLineF(before, after).length() <= 1.0,
                 qPrintable(QString("%1,%2").arg(after.x()).arg(after.y())));

        f.Wheel(f.Viewport(), cursor, 120, Qt::ControlModifier);
        QCOMPARE(f.page.ZoomLevel(), 2);
        after = f.page.View()->mapToScene(cursor);
        QVERIFY(QLineF(before, after).length() <= 1.0);

        f.Wheel(f.Viewport(), cursor, -120, Qt::ControlModifier);
        QCOMPARE(f.page.ZoomLevel(), 1);
        // Three Ctrl+wheel notches, each one step (up, up, then down to level 1), give three
        // Zoomed signals.
        QCOMPARE(zoomed.count(), 3);
    }

    // A wheel event from the window system travels up to the parents until one accepts it:
    // one notch over the view is one zoom step, not one from the view and one from the page.
    void oneZoomStepPerNotch()
    {
        PageFixture f;
        const QPoint cursor = f.ViewportPoint(QPointF(100, 60));
        QWheelEvent wheel(cursor, f.Viewport()->mapToGlobal(cursor), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // A spontaneous event takes QApplication's window-system path, the case the comment above
        // describes.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(f.Viewport(), &wheel);
        QCOMPARE(f.page.ZoomLevel(), 1);
    }

    void wheelWithoutCtrlDoesNotZoom()
    {
        PageFixture f;
        f.page.ZoomIn();
        f.page.ZoomIn();
        QSignalSpy zoomed(&f.page, &WidgetPage::Zoomed);
        QScrollBar* pBar = f.page.View()->verticalScrollBar();
        const int iBefore = pBar->value();
        // One notch down without Ctrl must scroll the view and leave level 2 and the Zoomed signal
        // untouched.
        f.Wheel(f.Viewport(), QPoint(50, 50), -120, Qt::NoModifier);
        QCOMPARE(f.page.ZoomLevel(), 2);
        QCOMPARE(zoomed.count(), 0);
        QVERIFY(pBar->value() != iBefore); // the view scrolled as usual
    }

    void ctrlWheelOnPageZooms()
    {
        PageFixture f;
        QSignalSpy zoomed(&f.page, &WidgetPage::Zoomed);
        // The point belongs to the page just below the view, so the event goes to the page itself;
        // -120 zooms out one level, to -1.
        const QPoint belowView = f.page.View()->geometry().bottomLeft() + QPoint(5, 5);
        f.Wheel(&f.page, belowView, -120, Qt::ControlModifier);
        QCOMPARE(f.page.ZoomLevel(), -1);
        QCOMPARE(zoomed.count(), 1);
    }

    void nativeZoomGesture()
    {
        PageFixture f;
        QSignalSpy zoomed(&f.page, &WidgetPage::Zoomed);
        QTouchDevice device;
        auto gesture = [&](Qt::NativeGestureType eType, qreal value)
        {
            const QPointF p(100, 100);
            // Each gesture event is placed at viewport point (100, 100), with its global position
            // mapped from there.
            QNativeGestureEvent event(eType, &device, p, p, f.Viewport()->mapToGlobal(p.toPoint()),
                                      value, 0, 0);
            QApplication::sendEvent(f.Viewport(), &event);
        };
        gesture(Qt::BeginNativeGesture, 0);
        gesture(Qt::ZoomNativeGesture, 0.2);
        gesture(Qt::ZoomNativeGesture, 0.1);
        // The level does not change while zoom amounts arrive. Only the gesture's end applies one
        // step, here in to level 1, with one Zoomed signal.
        QCOMPARE(f.page.ZoomLevel(), 0);
        gesture(Qt::EndNativeGesture, 0);
        QCOMPARE(f.page.ZoomLevel(), 1);
        QCOMPARE(zoomed.count(), 1);

        // A negative amount, with no new begin event, steps back out to level 0 at the next end.
        gesture(Qt::ZoomNativeGesture, -0.4);
        gesture(Qt::EndNativeGesture, 0);
        QCOMPARE(f.page.ZoomLevel(), 0);
        QCOMPARE(zoomed.count(), 2);
    }

    // The screenshot is the screen at level 0, whatever the zoom was, and is
    // also put on the clipboard.
    void screenShotImage()
    {
        PageFixture f;
        f.Add(6, QPoint(0, 0));
        f.Add(5, QPoint(440, 250));
        f.Scene().clearSelection();
        f.page.ZoomIn();
        f.page.ZoomIn();
        QSignalSpy zoomed(&f.page, &WidgetPage::Zoomed);

        // Taking the screenshot from level 2 resets the zoom to 0 and emits Zoomed once.
        const QImage image = f.page.ScreenShotImage().toImage();
        QCOMPARE(f.page.ZoomLevel(), 0);
        QCOMPARE(zoomed.count(), 1);
        // Pixels (5, 5) and (450, 260) lie inside the elements placed at (0, 0) and (440, 250), so
        // both show the same element colour.
        QCOMPARE(image.size(), QSize(480, 272));
        QCOMPARE(image.pixelColor(5, 5), QColor(0, 160, 255));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));      // the element's frame
        QCOMPARE(image.pixelColor(240, 140), QColor(20, 20, 20)); // the screen's background
        QCOMPARE(image.pixelColor(450, 260), QColor(0, 160, 255));
        // The clipboard receives a picture of the same size.
        QCOMPARE(QApplication::clipboard()->pixmap().size(), QSize(480, 272));
    }

    // With a scale item the picture is the scale's face where it stands.
    void screenShotOfScale()
    {
        PageFixture f;
        auto* pScale = new testsupport::TestScale;
        pScale->setPos(-20, -10);
        f.Scene().SetScaleItem(pScale);
        // With the scale item at (-20, -10) the picture takes the scale's 200 x 150 size rather
        // than the screen's 480 x 272.
        const QImage image = f.page.ScreenShotImage().toImage();
        QCOMPARE(image.size(), QSize(200, 150));
        QCOMPARE(image.pixelColor(100, 75), QColor(60, 60, 60)); // the face's middle
    }
};

FACETRA_TEST_MAIN(TestWidgetPage)
#include "tst_widgetpage.moc"
