/*
 * Edits one page in a graphics view with the page's tools below it. Keys, duplication, palette
 * drops and position boxes all push commands onto the page's undo stack. Zoom is a level of powers
 * of two between MinZoom and MaxZoom. Ctrl+wheel over the page or view and pinch gestures change
 * it, and those paths emit Zoomed. The destructor disconnects everything so the page and its scene
 * can outlive the widget.
 */
#include "scene/widgetpage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QNativeGestureEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/itemfactory.h"
#include "scene/movecommand.h"
#include "scene/movetocommand.h"
#include "scene/page.h"
#include "scene/scalegraphicsitem.h"
#include "scene/screenpicture.h"
#include "scene/widgetitemslist.h"
#include "scene/widgettools.h"

namespace gui
{

// A copy of an item at (100, 40) lands at (130, 70).
const QPoint WidgetPage::DuplicateOffset(30, 30);

namespace
{

// A 320 x 240 screen gives the widget a minimum size of 520 x 440.
constexpr int MarginAroundScreen = 200;

QPoint HalfSize(const QSize& rSize)
{
    // Centres a dropped item on the cursor: a 60 x 40 item moves up and left by (30, 20), and odd
    // sizes round down.
    return QPoint(rSize.width() / 2, rSize.height() / 2);
}

} // namespace

WidgetPage::WidgetPage(Page* pPage, const ItemFactory* pFactory, QWidget* pParent)
    : QWidget(pParent), m_pPage(pPage), m_pFactory(pFactory), m_pScene(pPage->Scene()),
      m_pUndoStack(pPage->UndoStack())
{
    const QSize screen = m_pPage->ScreenSize();
    auto* pLayout = new QVBoxLayout(this);
    setMinimumSize(screen + QSize(MarginAroundScreen, MarginAroundScreen));
    setAcceptDrops(true);

    m_pView = new QGraphicsView(m_pScene, this);
    m_pTools = new WidgetTools(m_pScene, this, m_pPage->HasStandardScale());
    pLayout->addWidget(m_pView, 1);
    pLayout->addLayout(m_pTools);

    SetUpView();
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &WidgetPage::OnSelectionChanged);
    connect(m_pScene, &QGraphicsScene::changed, this, &WidgetPage::OnSceneChanged);
    connect(m_pTools, &WidgetTools::PositionChanged, this, &WidgetPage::OnPositionChanged);
    // The page's round scale is edited only when the tools below it say so.
    if (m_pScene->GetScaleItem() != nullptr)
        m_pScene->SetScaleEnabled(m_pTools->ScaleEditing());
    SetUpActions();
}

WidgetPage::~WidgetPage()
{
    // The page lives on without its view. Nothing may reach the view while its parts go, and
    // the view must not paint a scene that may be going away.
    if (m_pScene)
        m_pScene->disconnect(this);
    m_pTools->disconnect(this);
    m_pView->setScene(nullptr);
}

void WidgetPage::SetUpView()
{
    // The view and its viewport refuse drops, so drags over them reach this widget, which knows
    // the palette's format.
    m_pView->setAcceptDrops(false);
    m_pView->viewport()->setAcceptDrops(false);
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    // The view never takes keyboard focus, so arrow and delete keys reach keyPressEvent here
    // rather than the view's scrolling.
    m_pView->setFocusPolicy(Qt::NoFocus);
    m_pView->setDragMode(QGraphicsView::RubberBandDrag);
    // Rubber-band selection takes only items lying wholly inside the band.
    m_pView->setRubberBandSelectionMode(Qt::ContainsItemShape);
    // Without anchors, scale() does not move the picture itself; ZoomAround does its own
    // correction afterwards.
    m_pView->setTransformationAnchor(QGraphicsView::NoAnchor);
    m_pView->setResizeAnchor(QGraphicsView::NoAnchor);
    // Wheel and gesture events over the viewport go through eventFilter before the view sees them.
    m_pView->viewport()->installEventFilter(this);
    // Every item restores what it changes on the painter and none is antialiased at its
    // edges, so the view need not save the painter around each item nor widen its updates.
    m_pView->setOptimizationFlags(QGraphicsView::DontSavePainterState |
                                  QGraphicsView::DontAdjustForAntialiasing);
}

void WidgetPage::SetUpActions()
{
    auto add = [this](QAction* pAction)
    {
        // Shortcuts fire only while focus is inside this page, so several open pages do not
        // compete for the same keys.
        pAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(pAction);
    };
    // The stack's actions enable and disable themselves as undo steps appear and go.
    QAction* pUndo = m_pUndoStack->createUndoAction(this, "Undo");
    pUndo->setShortcut(QKeySequence::Undo);
    add(pUndo);
    QAction* pRedo = m_pUndoStack->createRedoAction(this, "Redo");
    pRedo->setShortcut(QKeySequence::Redo);
    add(pRedo);

    auto make = [this, &add](const QString& rqsText, const QKeySequence& rKey)
    {
        auto* pAction = new QAction(rqsText, this);
        pAction->setShortcut(rKey);
        add(pAction);
        return pAction;
    };
    connect(make("Group", QKeySequence("Ctrl+G")), &QAction::triggered, this, &WidgetPage::OnGroup);
    connect(make("Ungroup", QKeySequence("Ctrl+Shift+G")), &QAction::triggered, this,
            &WidgetPage::OnUngroup);
    connect(make("Duplicate", QKeySequence("Ctrl+D")), &QAction::triggered, this,
            &WidgetPage::DuplicateSelectedItems);
    // Copy and paste act on element properties through the scene, not on the items themselves.
    connect(make("Copy", QKeySequence::Copy), &QAction::triggered, m_pScene.data(),
            &FacetraScene::OnCopyProperties);
    connect(make("Paste", QKeySequence::Paste), &QAction::triggered, m_pScene.data(),
            &FacetraScene::OnPasteProperties);
}

// Zoom

void WidgetPage::ZoomIn()
{
    // Level n means scale 2 to the power n: level 2 is 4x, level -2 is a quarter.
    if (m_iZoomLevel >= MaxZoom)
    {
        return;
    }
    ++m_iZoomLevel;
    m_pView->scale(2.0, 2.0);
}

void WidgetPage::ZoomOut()
{
    if (m_iZoomLevel <= MinZoom)
    {
        return;
    }
    --m_iZoomLevel;
    m_pView->scale(0.5, 0.5);
}

void WidgetPage::ZoomDefault()
{
    // Steps back one factor of two at a time; powers of two are exact, so level 0 returns the view
    // to scale 1 without drift.
    while (m_iZoomLevel > 0)
    {
        ZoomOut();
    }
    while (m_iZoomLevel < 0)
    {
        ZoomIn();
    }
}

void WidgetPage::ZoomAround(const QPoint& rqpViewport, int iDelta)
{
    // Any positive delta zooms in one level and any negative delta zooms out one; a wheel notch
    // and a small trackpad delta make the same single step.
    if (iDelta == 0)
    {
        return;
    }
    const QPointF before = m_pView->mapToScene(rqpViewport);
    if (iDelta > 0)
    {
        ZoomIn();
    }
    else
    {
        ZoomOut();
    }
    emit Zoomed();
    const QPointF after = m_pView->mapToScene(rqpViewport);
    // If the cursor pixel showed (100, 50) before and (75, 40) after zooming in, translating by
    // (-25, -10) puts (100, 50) back under the cursor.
    m_pView->translate(after.x() - before.x(), after.y() - before.y());
}

void WidgetPage::wheelEvent(QWheelEvent* pEvent)
{
    // Plain wheel turns, or turns with a button held, go to the base handler and scroll as usual.
    if (!(pEvent->modifiers() & Qt::ControlModifier) || pEvent->buttons() != Qt::NoButton)
    {
        QWidget::wheelEvent(pEvent);
        return;
    }
    // Event positions are in page coordinates; ZoomAround expects a viewport pixel.
    const QPoint viewportPos = m_pView->viewport()->mapFrom(this, pEvent->position().toPoint());
    ZoomAround(viewportPos, pEvent->angleDelta().y());
    pEvent->accept();
}

bool WidgetPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pView->viewport())
    {
        return QWidget::eventFilter(pWatched, pEvent);
    }
    if (pEvent->type() == QEvent::Wheel)
    {
        auto* pWheel = static_cast<QWheelEvent*>(pEvent);
        if (!(pWheel->modifiers() & Qt::ControlModifier))
        {
            // A plain wheel turn over the view is left to the view, which scrolls.
            return false;
        }
        // Ctrl+wheel over the view zooms the page around the cursor, as it
        // does over the rest of the page; the view neither scrolls nor zooms.
        if (pWheel->buttons() == Qt::NoButton)
        {
            ZoomAround(pWheel->position().toPoint(), pWheel->angleDelta().y());
        }
        // Accepted, or the toolkit hands the notch on to the page, which zooms once more.
        pWheel->accept();
        return true;
    }
    if (pEvent->type() == QEvent::NativeGesture)
    {
        // Pinches over the view are handled the same way as pinches over the rest of the page.
        return HandleNativeGesture(pEvent);
    }
    return false;
}

bool WidgetPage::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::NativeGesture && HandleNativeGesture(pEvent))
    {
        return true;
    }
    return QWidget::event(pEvent);
}

// Pinch amounts add up during a gesture, and its end makes at most one zoom step. Steps of 0.1,
// 0.05 and -0.02 sum to 0.13 and zoom in once; a sum of exactly 0 zooms nowhere but still emits
// Zoomed. Gestures of other kinds return false so the caller's default handling applies.
bool WidgetPage::HandleNativeGesture(QEvent* pEvent)
{
    auto* pGesture = static_cast<QNativeGestureEvent*>(pEvent);
    switch (pGesture->gestureType())
    {
    case Qt::ZoomNativeGesture:
        m_fGestureZoom += static_cast<float>(pGesture->value());
        // Accepted, so the toolkit does not offer it to the page a second time.
        pGesture->accept();
        return true;
    case Qt::EndNativeGesture:
        pGesture->accept();
        if (m_fGestureZoom > 0)
        {
            ZoomIn();
        }
        else if (m_fGestureZoom < 0)
        {
            ZoomOut();
        }
        emit Zoomed();
        m_fGestureZoom = 0;
        return true;
    default:
        return false;
    }
}

// Keyboard

void WidgetPage::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bCtrl = pEvent->modifiers() & Qt::ControlModifier;
    // Ctrl moves the selection 10 scene units per arrow press, otherwise 1.
    const int iStep = bCtrl ? 10 : 1;
    switch (pEvent->key())
    {
    case Qt::Key_A:
        if (bCtrl)
        {
            SelectAllButScale();
        }
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        DeleteSelection();
        break;
    case Qt::Key_Left:
        MoveSelection(QPoint(-iStep, 0));
        break;
    case Qt::Key_Right:
        MoveSelection(QPoint(iStep, 0));
        break;
    case Qt::Key_Up:
        MoveSelection(QPoint(0, -iStep));
        break;
    case Qt::Key_Down:
        MoveSelection(QPoint(0, iStep));
        break;
    default:
        break;
    }
    // The base handler runs for every key, whether it was handled above or not.
    QWidget::keyPressEvent(pEvent);
}

void WidgetPage::SelectAllButScale()
{
    // Only editable elements are selected: the scale, the mask and grid lines are left out.
    const QGraphicsItem* pScale =
        m_pScene->GetScaleItem() ? m_pScene->GetScaleItem()->GraphicsItem() : nullptr;
    const QList<QGraphicsItem*> items = m_pScene->items();
    for (QGraphicsItem* pItem : items)
    {
        if (pItem != pScale && FacetraGraphicsItem::FromGraphicsItem(pItem) != nullptr)
        {
            pItem->setSelected(true);
        }
    }
}

QList<QGraphicsItem*> WidgetPage::SelectedItems() const
{
    return m_pScene->selectedItems();
}

void WidgetPage::DeleteSelection()
{
    // The command receives every editable selected item, deletable or not. Nothing is pushed when
    // none of them is deletable, for example when only the scale is selected.
    const QList<QGraphicsItem*> selected = SelectedItems();
    QList<FacetraGraphicsItem*> items;
    bool bAnyDeletable = false;
    for (QGraphicsItem* pItem : selected)
    {
        FacetraGraphicsItem* pFacetra = FacetraGraphicsItem::FromGraphicsItem(pItem);
        if (pFacetra != nullptr)
        {
            items.append(pFacetra);
            bAnyDeletable = bAnyDeletable || pFacetra->IsDeletable();
        }
    }
    if (bAnyDeletable)
    {
        m_pUndoStack->push(new DeleteCommand(items, m_pScene.data()));
    }
}

void WidgetPage::MoveSelection(const QPoint& rqpDelta)
{
    QList<FacetraGraphicsItem*> items;
    const QList<QGraphicsItem*> selected = SelectedItems();
    for (QGraphicsItem* pItem : selected)
    {
        if (FacetraGraphicsItem* pFacetra = FacetraGraphicsItem::FromGraphicsItem(pItem))
        {
            items.append(pFacetra);
        }
    }
    if (!items.isEmpty())
    {
        m_pUndoStack->push(new MoveCommand(items, rqpDelta, m_pScene.data(), false));
    }
}

// Selection and scene

void WidgetPage::OnSelectionChanged()
{
    const QList<QGraphicsItem*> selected = SelectedItems();
    // Receivers get this page's undo stack with the selection, so their edits land on the right
    // page.
    emit ItemSelected(selected, m_pUndoStack);
    emit NumberOfItemsSelected(selected.size());
}

void WidgetPage::OnSceneChanged()
{
    const QList<QGraphicsItem*> selected = SelectedItems();
    // Geometry is shown only while exactly one item is selected and it is an editable element.
    if (selected.size() != 1)
    {
        return;
    }
    const FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(selected.first());
    if (pItem != nullptr)
    {
        m_pTools->ShowGeometry(selected.first()->pos().toPoint(), pItem->GetSize());
    }
}

void WidgetPage::OnPositionChanged(QPoint qp)
{
    const QList<QGraphicsItem*> selected = SelectedItems();
    if (selected.isEmpty())
    {
        return;
    }
    // With several items selected, the first one is the one moved to the typed position.
    FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(selected.first());
    // Leaving a position box without changing it is no edit: it must neither add an undo
    // step nor mark the project unsaved.
    if (pItem != nullptr && selected.first()->scenePos().toPoint() != qp)
    {
        m_pUndoStack->push(new MoveToCommand({pItem}, {qp}, m_pScene.data()));
    }
}

// Editing

void WidgetPage::AddItem(FacetraGraphicsItem* pItem)
{
    if (pItem == nullptr)
    {
        return;
    }
    m_pUndoStack->push(new AddCommand({pItem}, m_pScene.data()));
    // After the push the new item alone is selected.
    m_pScene->clearSelection();
    pItem->GraphicsItem()->setSelected(true);
}

void WidgetPage::Clear()
{
    // Going through DeleteSelection makes clearing a single undo step, and the scale stays.
    SelectAllButScale();
    DeleteSelection();
    m_pScene->clearSelection();
}

FacetraGraphicsItem* WidgetPage::CopyOf(FacetraGraphicsItem& rSource) const
{
    // A plain element is made anew by the factory from its kind and takes over its properties and
    // scene position. A group copies its members recursively and drops any the factory cannot
    // make; a group with no member left gives null.
    auto* pGroup = dynamic_cast<FacetraGroupItem*>(&rSource);
    if (pGroup == nullptr)
    {
        FacetraGraphicsItem* pCopy = m_pFactory->CreateItem(rSource.GetKind());
        if (pCopy != nullptr)
        {
            pCopy->CopyPropertiesFrom(rSource);
            pCopy->RefreshItem();
            pCopy->setPos(rSource.GraphicsItem()->scenePos());
        }
        return pCopy;
    }

    QList<FacetraGraphicsItem*> members;
    const QList<FacetraGraphicsItem*> sources = pGroup->GetMembers();
    for (FacetraGraphicsItem* pMember : sources)
    {
        FacetraGraphicsItem* pMemberCopy = CopyOf(*pMember);
        if (pMemberCopy != nullptr)
        {
            members.append(pMemberCopy);
        }
    }
    if (members.isEmpty())
    {
        return nullptr;
    }
    auto* pCopy = new FacetraGroupItem(members);
    pCopy->GraphicsItem()->setPos(pGroup->GraphicsItem()->pos());
    return pCopy;
}

void WidgetPage::DuplicateSelectedItems()
{
    QList<FacetraGraphicsItem*> copies;
    QList<QPointF> positions;
    const QList<QGraphicsItem*> selected = SelectedItems();
    for (QGraphicsItem* pItem : selected)
    {
        FacetraGraphicsItem* pSource = FacetraGraphicsItem::FromGraphicsItem(pItem);
        if (pSource == nullptr)
        {
            continue;
        }
        FacetraGraphicsItem* pCopy = CopyOf(*pSource);
        if (pCopy != nullptr)
        {
            copies.append(pCopy);
            positions.append(pItem->pos());
        }
    }
    if (copies.isEmpty())
    {
        return;
    }
    // One command holds every copy, so one undo removes them all.
    m_pUndoStack->push(new AddCommand(copies, m_pScene.data()));
    m_pScene->clearSelection();
    for (int i = 0; i < copies.size(); ++i)
    {
        QGraphicsItem* pItem = copies[i]->GraphicsItem();
        // The offset belongs to the same undo step as the addition.
        pItem->setPos(positions[i] + DuplicateOffset);
        pItem->setSelected(true);
    }
}

void WidgetPage::OnGroup()
{
    m_pScene->OnGroupItems();
}

void WidgetPage::OnUngroup()
{
    m_pScene->OnUngroupItems();
}

// Drops from the palette

void WidgetPage::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (pEvent->mimeData()->hasFormat(WidgetItemsList::MimeType))
    {
        // Drags of any other kind are ignored, so they cannot be dropped here.
        pEvent->acceptProposedAction();
    }
}

void WidgetPage::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // The drag must be accepted on each move as well, or the drop would be refused.
    if (pEvent->mimeData()->hasFormat(WidgetItemsList::MimeType))
    {
        pEvent->acceptProposedAction();
    }
}

void WidgetPage::dropEvent(QDropEvent* pEvent)
{
    const QMimeData* pData = pEvent->mimeData();
    if (!pData->hasFormat(WidgetItemsList::MimeType))
    {
        return;
    }
    bool bOk = false;
    // The decimal text from the palette, such as "12", becomes the type; text that is not a number
    // is ignored.
    const int iType = QString::fromLatin1(pData->data(WidgetItemsList::MimeType)).toInt(&bOk);
    if (!bOk)
    {
        return;
    }
    FacetraGraphicsItem* pItem = m_pFactory->CreateItem(iType);
    if (pItem == nullptr)
    {
        return;
    }
    // Page coordinates go through viewport coordinates into the scene, so the drop lands under the
    // cursor at any zoom.
    const QPoint viewportPos = m_pView->viewport()->mapFrom(this, pEvent->pos());
    const QPoint scenePos = m_pView->mapToScene(viewportPos).toPoint();
    pItem->setPos(scenePos - HalfSize(pItem->GetSize()));
    AddItem(pItem);
    pEvent->acceptProposedAction();
}

// Screenshot

QPixmap WidgetPage::ScreenShotImage()
{
    ZoomDefault();
    emit Zoomed();
    // The screen as the instrument shows it, the same picture the command-line render makes:
    // no grid, selection, handles or warning marks. A round instrument shows its scale face.
    QRect area(QPoint(0, 0), m_pPage->ScreenSize());
    const ScaleGraphicsItem* pScale = m_pScene->GetScaleItem();
    if (pScale != nullptr)
    {
        // A scale at (-20, -20) with a 280 x 280 pixmap makes the picture cover (-20, -20, 280 x
        // 280) instead of the screen alone.
        area = QRect(pScale->GraphicsItem()->pos().toPoint(), pScale->pixmap().size());
    }
    const QPixmap image = QPixmap::fromImage(
        ScreenPicture::Render(*m_pScene, m_pPage->ScreenSize(), 1, pScale != nullptr, area));
    // The picture goes to the clipboard as well as to the caller.
    QApplication::clipboard()->setPixmap(image);
    return image;
}

} // namespace gui
