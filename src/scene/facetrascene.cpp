/*
 * Runs the editing scene: a dark page background, an optional dashed grid, edge snapping,
 * alignment and distribution, grouping, property copying from a context menu, and mouse handling
 * that turns drags into move or resize commands. Undoable changes go through the shared
 * QUndoStack. m_bModified covers changes made outside the stack, and IsModified combines both
 * sources. Items taken out of the scene by DetachItem are kept in m_detached until they are
 * reattached or the scene is destroyed. A press records the item, its position, its size and the
 * handle hit; moves grow the item while a handle is held; the release pushes one command for the
 * whole gesture.
 */
#include "facetrascene.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetragroupitem.h"
#include "scene/groupcommand.h"
#include "scene/movecommand.h"
#include "scene/movetocommand.h"
#include "scene/pagebackgrounditem.h"
#include "scene/resizecommand.h"
#include "scene/scalegraphicsitem.h"
#include "scene/ungroupcommand.h"

namespace gui
{

namespace
{

// Edges closer to a grid line than this many pixels jump onto it.
constexpr int SnapDistance = 9;
// Items this far outside the page are not snapped.
constexpr int SnapMargin = 10;

bool SameCoordinate(double dA, double dB)
{
    // When dB is zero a relative bound would require dA to be exactly 0, so an absolute bound of
    // 1e-12 is used instead.
    if (dB == 0.0)
        return std::fabs(dA) <= 1e-12;
    // Equal when the values differ by at most 1e-12 times the larger magnitude.
    return std::fabs(dA - dB) <= 1e-12 * std::max(std::fabs(dA), std::fabs(dB));
}

// Distance from v to the nearest multiple of c, in whole pixels.
int SnapToCell(int nValue, double dCell)
{
    // Adds half a cell and truncates to a whole number of cells. Example: value 47 with cell 20
    // gives (47+10)/20 = 2.85, truncated to 2, so the line is 40 and the result is -7.
    const double dSnapped = std::trunc((nValue + dCell / 2.0) / dCell) * dCell;
    return static_cast<int>(dSnapped - nValue);
}

// The candidate of smaller magnitude, the second winning a tie; 0 when too far.
int NearerCandidate(int nFirst, int nSecond)
{
    // Examples: -7 and 3 give 3; 9 and -9 give -9 because the second wins a tie; 12 and 15 give 0
    // because both are beyond SnapDistance.
    const int nChosen = std::abs(nSecond) <= std::abs(nFirst) ? nSecond : nFirst;
    return std::abs(nChosen) > SnapDistance ? 0 : nChosen;
}

} // namespace

FacetraScene::FacetraScene(const QSize& rPageSize, QUndoStack* pUndoStack, QObject* pParent)
    : QGraphicsScene(pParent), m_pageRect(QPoint(0, 0), rPageSize), m_pUndoStack(pUndoStack)
{
    auto* pBackground =
        new PageBackgroundItem(QRectF(QPointF(0, 0), QSizeF(rPageSize)), QColor(20, 20, 20));
    // z -2 keeps the page below the grid lines at -1 and all items.
    pBackground->setZValue(-2);
    addItem(pBackground);
    // OnChanged re-centres the scene rectangle and reports whether any element is left.
    connect(this, &QGraphicsScene::changed, this, &FacetraScene::OnChanged);
    // Undoing or redoing back to the saved state leaves nothing unsaved.
    if (m_pUndoStack)
        connect(m_pUndoStack, &QUndoStack::cleanChanged, this,
                [this](bool bClean)
                {
                    // Only a change to clean is handled here; a change to not clean is picked up
                    // through IsModified.
                    if (!bClean)
                        return;
                    m_bModified = false;
                    emit CleanStateChanged();
                });
}

FacetraScene::~FacetraScene()
{
    // Deleting a detached group deletes its members, whose guards then read null.
    for (int i = 0; i < m_detached.size(); ++i)
    {
        FacetraGraphicsItem* pItem = m_detached[i].data();
        if (!pItem)
            continue;
        const QGraphicsItem* pGraphics = pItem->GraphicsItem();
        // Items that are still in a scene or under a parent are owned there, so only fully loose
        // items are deleted.
        if (!pGraphics->scene() && !pGraphics->parentItem())
            delete pItem;
    }
}

void FacetraScene::SetModified()
{
    m_bModified = true;
    emit CleanStateChanged();
}

bool FacetraScene::IsModified() const
{
    // For example, a clean undo stack still reports modified after SetModified.
    return m_bModified || (m_pUndoStack && !m_pUndoStack->isClean());
}

void FacetraScene::SetClean()
{
    // OnChanged runs first so that the scene rectangle and the SceneClear signal are current
    // before the clean state is announced.
    OnChanged();
    if (m_pUndoStack)
        m_pUndoStack->setClean();
    m_bModified = false;
    emit CleanStateChanged();
}

void FacetraScene::SetScaleItem(ScaleGraphicsItem* pItem)
{
    m_pScaleItem = pItem;
    if (!pItem)
        return;
    // z 3 puts the scale above groups (1), items and the grid.
    pItem->setZValue(3);
    addItem(pItem);
}

void FacetraScene::SetScaleEnabled(bool bEnabled)
{
    if (m_pScaleItem)
        m_pScaleItem->setEnabled(bEnabled);
}

void FacetraScene::AddMask(const QPixmap& rPixmap, const QPoint& rPosition)
{
    QGraphicsPixmapItem* pMask = addPixmap(rPixmap);
    // The mask shares z 3 with the scale item, above everything else.
    pMask->setZValue(3);
    pMask->setPos(rPosition);
}

int FacetraScene::MaxGridColumns() const
{
    // At most one column per 20 pixels; for example, an 800-pixel page allows 40.
    return m_pageRect.width() / 20;
}

int FacetraScene::MaxGridRows() const
{
    return m_pageRect.height() / 20;
}

void FacetraScene::UpdateGrid(int nState, int nColumns, int nRows)
{
    // Any other check state, such as partially checked, leaves the grid as it is.
    if (nState == Qt::Checked)
    {
        RemoveGrid();
        DrawGrid(nColumns, nRows);
    }
    else if (nState == Qt::Unchecked)
    {
        RemoveGrid();
    }
}

void FacetraScene::RemoveGrid()
{
    for (QGraphicsLineItem* pLine : qAsConst(m_gridLines))
    {
        removeItem(pLine);
        // removeItem hands ownership back to the caller, so each line must be deleted here.
        delete pLine;
    }
    m_gridLines.clear();
}

void FacetraScene::DrawGrid(int nColumns, int nRows)
{
    const int nWidth = m_pageRect.width();
    const int nHeight = m_pageRect.height();
    // The arguments count interior lines, so there are one more cells than lines, clamped to at
    // least 1 and at most the maximum. qMax keeps the upper bound at 1 or more on pages under 20
    // pixels. Example: width 800 with nColumns 3 gives 4 cells of 200.
    const int nColumnCount = qBound(1, nColumns + 1, qMax(1, MaxGridColumns()));
    const int nRowCount = qBound(1, nRows + 1, qMax(1, MaxGridRows()));
    m_dCellWidth = static_cast<float>(nWidth) / static_cast<float>(nColumnCount);
    m_dCellHeight = static_cast<float>(nHeight) / static_cast<float>(nRowCount);

    const QPen pen(Qt::gray, 1, Qt::DashLine);
    auto addGridLine = [&](const QLineF& rLine)
    {
        QGraphicsLineItem* pLine = addLine(rLine, pen);
        pLine->setZValue(-1);
        m_gridLines.append(pLine);
    };
    // A single cell draws no lines on that axis, and its cell size then equals the page extent.
    if (nColumnCount > 1)
    {
        for (int i = 0; i <= nColumnCount; ++i)
            addGridLine(QLineF(i * m_dCellWidth, -20, i * m_dCellWidth, nHeight + 20));
    }
    if (nRowCount > 1)
    {
        for (int i = 0; i <= nRowCount; ++i)
            addGridLine(QLineF(-20, i * m_dCellHeight, nWidth + 20, i * m_dCellHeight));
    }
}

QPoint FacetraScene::SnapOffset(const FacetraGraphicsItem* pItem) const
{
    const QRect itemRect = pItem->GetRect();
    // The item must lie wholly inside the page grown by SnapMargin on each side.
    const QRect reach = m_pageRect.adjusted(-SnapMargin, -SnapMargin, SnapMargin, SnapMargin);
    // Without a grid drawn yet the cell sizes are 0 and nothing snaps.
    if (!reach.contains(itemRect) || m_dCellWidth <= 0.0 || m_dCellHeight <= 0.0)
        return QPoint(0, 0);

    const int x = itemRect.left();
    const int y = itemRect.top();
    const int nWidth = m_pageRect.width();
    const int nHeight = m_pageRect.height();
    // A cell size equal to the page extent means that axis has one cell and is not snapped. The
    // division by 1 is exact, so the equality test holds.
    const bool bColumns = m_dCellWidth != nWidth;
    const bool bRows = m_dCellHeight != nHeight;
    if (!bColumns && !bRows)
        return QPoint(0, 0);

    int dx = 0;
    if (bColumns)
        dx = NearerCandidate(SnapToCell(x, m_dCellWidth),
                             SnapToCell(x + itemRect.width(), m_dCellWidth));
    int dy = 0;
    if (bRows)
        dy = NearerCandidate(SnapToCell(y, m_dCellHeight),
                             SnapToCell(y + itemRect.height(), m_dCellHeight));
    return QPoint(dx, dy);
}

QList<FacetraGraphicsItem*> FacetraScene::SelectedEditableItems() const
{
    QList<FacetraGraphicsItem*> items;
    for (QGraphicsItem* pSelected : selectedItems())
    {
        // Selected items that are not FacetraGraphicsItems, such as plain scene items, are
        // dropped.
        if (FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pSelected))
            items.append(pItem);
    }
    return items;
}

void FacetraScene::Align(AlignMode eMode, int nRelative)
{
    const QList<FacetraGraphicsItem*> items = SelectedEditableItems();
    if (items.isEmpty())
        return;
    // A nonzero nRelative aligns to the selection's united rectangle; zero aligns to the page.
    const QRect r = nRelative ? SelectionRect() : m_pageRect;
    QList<QPoint> targets;
    for (const FacetraGraphicsItem* pItem : items)
    {
        const QPointF position = pItem->GraphicsItem()->scenePos();
        // Positions are truncated to whole pixels.
        const int x = static_cast<int>(position.x());
        const int y = static_cast<int>(position.y());
        const QSize size = pItem->GetSize();
        const int w = size.width();
        const int h = size.height();
        switch (eMode)
        {
        case amLeft:
            targets.append(QPoint(r.left(), y));
            break;
        case amRight:
            // QRect::right is left+width-1, hence the +1. Example: a page 800 wide has right 799,
            // so an item 100 wide goes to 700.
            targets.append(QPoint(r.right() - w + 1, y));
            break;
        case amTop:
            targets.append(QPoint(x, r.top()));
            break;
        case amBottom:
            targets.append(QPoint(x, r.bottom() - h + 1));
            break;
        case amCenterHorizontal:
            // This mode changes y. Example: top 0 and height 600 with h 100 give 300-50 = 250.
            targets.append(QPoint(x, (r.bottom() - r.top() + 1) / 2 + r.top() - h / 2));
            break;
        case amCenterVertical:
            targets.append(QPoint((r.right() - r.left() + 1) / 2 + r.left() - w / 2, y));
            break;
        }
    }
    // One MoveToCommand undoes the whole alignment in one step.
    m_pUndoStack->push(new MoveToCommand(items, targets, this));
}

void FacetraScene::Center(AlignMode eMode, int nRelative)
{
    Align(eMode, nRelative);
}

void FacetraScene::Distribute(AlignMode eMode)
{
    // Here amCenterHorizontal spreads the items along x and amCenterVertical spreads them along y.
    if (eMode != amCenterHorizontal && eMode != amCenterVertical)
        return;
    QList<FacetraGraphicsItem*> items = SelectedEditableItems();
    const int n = items.size();
    // With two or fewer items there is nothing between the ends to place.
    if (n <= 2)
        return;
    const bool bHorizontal = eMode == amCenterHorizontal;
    const QRect r = SelectionRect();
    auto along = [bHorizontal](const FacetraGraphicsItem* pItem)
    {
        const QPointF position = pItem->GraphicsItem()->scenePos();
        return bHorizontal ? position.x() : position.y();
    };
    auto extent = [bHorizontal](const FacetraGraphicsItem* pItem)
    {
        const QSize size = pItem->GetSize();
        return bHorizontal ? size.width() : size.height();
    };
    // The stable sort keeps the selection order for items at equal positions.
    std::stable_sort(items.begin(), items.end(),
                     [&](const FacetraGraphicsItem* pA, const FacetraGraphicsItem* pB)
                     { return along(pA) < along(pB); });

    int nSum = 0;
    for (const FacetraGraphicsItem* pItem : qAsConst(items))
        nSum += extent(pItem);
    const int nSpan = bHorizontal ? r.right() - r.left() + 1 : r.bottom() - r.top() + 1;
    const int nFree = nSpan - nSum;
    // The free space is split into n-1 gaps, and the remainder gives one extra pixel to each of
    // the first gaps. Example: a span of 500 with extents 100, 100 and 100 leaves 200 free, so the
    // gap is 100 and the middle item starts 200 after the first.
    const int nGap = nFree / (n - 1);
    const int nRemainder = nFree % (n - 1);

    QList<QPoint> targets;
    int nPrevious = 0;
    for (int i = 0; i < n; ++i)
    {
        const QPointF position = items[i]->GraphicsItem()->scenePos();
        const int x = static_cast<int>(position.x());
        const int y = static_cast<int>(position.y());
        int nCoordinate = bHorizontal ? x : y;
        // The first and last items keep their positions; each inner item follows the end of the
        // previous one plus a gap.
        if (i > 0 && i < n - 1)
            nCoordinate = nPrevious + extent(items[i - 1]) + nGap + (i <= nRemainder ? 1 : 0);
        nPrevious = nCoordinate;
        targets.append(bHorizontal ? QPoint(nCoordinate, y) : QPoint(x, nCoordinate));
    }
    m_pUndoStack->push(new MoveToCommand(items, targets, this));
}

QRect FacetraScene::SelectionRect() const
{
    // The union of the items' own pixel rectangles. (The bounding rectangle of
    // a temporary item group would carry the half-pixel selection margin of
    // loose items but not of group members, so it is not used.)
    QRect united;
    for (const FacetraGraphicsItem* pItem : SelectedEditableItems())
        united = united.isNull() ? pItem->GetRect() : united.united(pItem->GetRect());
    return united;
}

FacetraGraphicsItem* FacetraScene::ItemAt(const QPoint& rPoint) const
{
    // Descending order puts the topmost item first, so the first match is what the user sees.
    const QList<QGraphicsItem*> under =
        items(QPointF(rPoint), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* pItem : under)
    {
        const int nType = pItem->type();
        // The page background, grid lines, scale and mask are skipped.
        if (nType != ItemTypeElement && nType != ItemTypeGroup)
            continue;
        // A press on a member grabs the outermost group holding it.
        QGraphicsItem* pTop = pItem;
        while (pTop->parentItem() && pTop->parentItem()->type() == ItemTypeGroup)
            pTop = pTop->parentItem();
        return FacetraGraphicsItem::FromGraphicsItem(pTop);
    }
    return nullptr;
}

bool FacetraScene::IsGroupable(const QList<QGraphicsItem*>& rItems) const
{
    // Fewer than two items, or any item that is not a FacetraGraphicsItem or refuses grouping,
    // makes the whole selection ungroupable.
    if (rItems.size() < 2)
        return false;
    for (QGraphicsItem* pGraphics : rItems)
    {
        const FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphics);
        if (!pItem || !pItem->IsGroupable())
            return false;
    }
    return true;
}

FacetraGroupItem* FacetraScene::CreateGroup(const QList<FacetraGraphicsItem*>& rItems)
{
    // This matches the minimum that IsGroupable requires.
    if (rItems.size() < 2)
        return nullptr;
    auto* pGroup = new FacetraGroupItem(rItems);
    addItem(pGroup->GraphicsItem());
    return pGroup;
}

void FacetraScene::Ungroup(FacetraGroupItem* pGroup)
{
    if (!pGroup)
        return;
    // Flags are restored before removal, while the members are still reachable through GetMembers.
    pGroup->ReleaseMembers();
    for (FacetraGraphicsItem* pMember : pGroup->GetMembers())
    {
        QGraphicsItem* pGraphics = pMember->GraphicsItem();
        // Selecting a member while it is still inside would select the group.
        pGroup->removeFromGroup(pGraphics);
        pGraphics->setSelected(true);
    }
    // The group is not deleted; it stays in m_detached so that an undo can attach it again.
    DetachItem(pGroup);
}

void FacetraScene::AttachItem(FacetraGraphicsItem* pItem)
{
    // Walking backwards keeps the indices valid while every entry for the item is removed.
    for (int i = m_detached.size() - 1; i >= 0; --i)
    {
        if (m_detached[i].data() == pItem)
            m_detached.removeAt(i);
    }
    QGraphicsItem* pGraphics = pItem->GraphicsItem();
    // addItem is skipped when the item is already in this scene.
    if (pGraphics->scene() != this)
        addItem(pGraphics);
}

void FacetraScene::DetachItem(FacetraGraphicsItem* pItem)
{
    QGraphicsItem* pGraphics = pItem->GraphicsItem();
    if (pGraphics->scene() == this)
        removeItem(pGraphics);
    // This stops a later mouse release from acting on an item that is no longer in the scene.
    if (m_pPressedItem == pItem)
        m_pPressedItem = nullptr;
    // Prevents duplicate entries in m_detached.
    for (const QPointer<FacetraGraphicsItem>& rDetached : qAsConst(m_detached))
    {
        if (rDetached.data() == pItem)
            return;
    }
    m_detached.append(pItem);
}

bool FacetraScene::HasElement() const
{
    const QList<QGraphicsItem*> all = items();
    return std::any_of(all.begin(), all.end(),
                       [](const QGraphicsItem* pItem) { return pItem->type() == ItemTypeElement; });
}

void FacetraScene::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // Only a press of the left button alone starts tracking; any other press goes straight to the
    // base class.
    const bool bLeft = pEvent->button() == Qt::LeftButton && pEvent->buttons() == Qt::LeftButton;
    if (!bLeft)
    {
        QGraphicsScene::mousePressEvent(pEvent);
        return;
    }
    // Reset on every press so that a handle from an earlier gesture does not carry over.
    m_eHandle = rhNone;
    const QPointF position = pEvent->scenePos();
    m_pressScenePos = position;
    m_pressPoint = QPoint(static_cast<int>(position.x()), static_cast<int>(position.y()));
    m_pPressedItem = ItemAt(m_pressPoint);
    if (m_pPressedItem)
    {
        QGraphicsItem* pGraphics = m_pPressedItem->GraphicsItem();
        m_pressItemPos = pGraphics->scenePos();
        m_lastPoint = m_pressPoint;
        m_pressSize = m_pPressedItem->GetSize();
        // With a modifier held (Ctrl toggles the selection) the toolkit still
        // drags the items; the gesture is recorded as a move, never a resize.
        if (pEvent->modifiers() == Qt::NoModifier)
        {
            // No handle means the item's own flags are reinstated for a move. A handle turns off
            // ItemIsMovable so the base class does not drag the item while it is resized.
            m_eHandle = m_pPressedItem->HandleAt(m_pressPoint);
            if (m_eHandle == rhNone)
                m_pPressedItem->InitFlags();
            else
                pGraphics->setFlag(QGraphicsItem::ItemIsMovable, false);
        }
    }
    // The base class still handles selection and the start of the drag.
    QGraphicsScene::mousePressEvent(pEvent);
}

void FacetraScene::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    const QPoint point = pEvent->scenePos().toPoint();
    // Resizing needs the left button held, an active handle, a pressed and selected item, and a
    // pointer on a new whole pixel.
    const bool bResizing = (pEvent->buttons() & Qt::LeftButton) && m_eHandle != rhNone &&
                           m_pPressedItem && point != m_lastPoint &&
                           m_pPressedItem->GraphicsItem()->isSelected();
    if (bResizing)
    {
        if (m_eHandle == rhCorner || m_eHandle == rhBottom)
            m_pPressedItem->GrowHeight(point.y() - m_lastPoint.y());
        if (m_eHandle == rhCorner || m_eHandle == rhRight)
            m_pPressedItem->GrowWidth(point.x() - m_lastPoint.x());
        m_pPressedItem->RefreshItem();
        m_lastPoint = point;
    }
    QGraphicsScene::mouseMoveEvent(pEvent);
}

void FacetraScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && m_pPressedItem)
    {
        // m_pPressedItem may have been cleared by DetachItem since the press. A resize pushes a
        // command only when the size really changed, and the command carries the old size.
        if (m_eHandle == rhNone)
            FinishMove(pEvent);
        else if (m_pPressedItem->GetSize() != m_pressSize)
            m_pUndoStack->push(new ResizeCommand(m_pPressedItem, m_pressSize));
        m_pPressedItem = nullptr;
    }
    QGraphicsScene::mouseReleaseEvent(pEvent);
}

void FacetraScene::FinishMove(QGraphicsSceneMouseEvent* pEvent)
{
    const QPointF release = pEvent->scenePos();
    // A click without movement records nothing.
    if (SameCoordinate(release.x(), m_pressScenePos.x()) &&
        SameCoordinate(release.y(), m_pressScenePos.y()))
        return;
    QGraphicsItem* pGraphics = m_pPressedItem->GraphicsItem();
    // A release that is not over the pressed item pushes no command.
    if (!items(release).contains(pGraphics))
        return;

    // The delta is what the pressed item really moved, in whole pixels, so
    // that undo brings every item back to where the gesture found it even
    // when the view is zoomed and the mouse positions are fractional.
    QPoint delta = pGraphics->scenePos().toPoint() - m_pressItemPos.toPoint();
    QList<FacetraGraphicsItem*> selected = SelectedEditableItems();
    // The toolkit drags the pressed item even when a Ctrl press deselected it.
    if (!selected.contains(m_pPressedItem))
        selected.append(m_pPressedItem);
    // Snapping applies only when a single item is moved; its offset is added to both the position
    // and the delta.
    if (m_bSnapping && selected.size() == 1)
    {
        const QPoint offset = SnapOffset(m_pPressedItem);
        pGraphics->setPos(pGraphics->pos() + offset);
        delta += offset;
    }
    if (delta.isNull())
    {
        // Moved by less than half a pixel: back onto whole pixels, no step.
        for (FacetraGraphicsItem* pItem : selected)
            pItem->GraphicsItem()->setPos(pItem->GraphicsItem()->pos().toPoint());
        return;
    }
    // A single MoveCommand covers every moved item, so one undo reverts the whole drag.
    m_pUndoStack->push(new MoveCommand(selected, delta, this, true));
}

QMenu* FacetraScene::CreateContextMenu()
{
    auto* pMenu = new QMenu();
    QAction* pUndo = pMenu->addAction(QStringLiteral("Undo"), m_pUndoStack, &QUndoStack::undo);
    pUndo->setShortcut(QKeySequence::Undo);
    // The actions call the undo stack directly and are enabled from its current state.
    pUndo->setEnabled(m_pUndoStack->canUndo());
    QAction* pRedo = pMenu->addAction(QStringLiteral("Redo"), m_pUndoStack, &QUndoStack::redo);
    pRedo->setShortcut(QKeySequence::Redo);
    pRedo->setEnabled(m_pUndoStack->canRedo());

    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.isEmpty())
        return pMenu;
    const bool bOne = selection.size() == 1;
    // True only for a single element; a single group does not count.
    const bool bOneElement = bOne && selection.first()->type() == ItemTypeElement;
    const bool bAnyElement =
        std::any_of(selection.begin(), selection.end(),
                    [](const QGraphicsItem* pItem) { return pItem->type() == ItemTypeElement; });
    const bool bAnyGroup =
        std::any_of(selection.begin(), selection.end(),
                    [](const QGraphicsItem* pItem) { return pItem->type() == ItemTypeGroup; });

    if (bOneElement)
    {
        pMenu->addAction(QStringLiteral("Copy Properties"), this, &FacetraScene::OnCopyProperties)
            ->setShortcut(QKeySequence::Copy);
    }
    if (bAnyElement)
    {
        QAction* pPaste = pMenu->addAction(QStringLiteral("Paste Properties"), this,
                                           &FacetraScene::OnPasteProperties);
        pPaste->setShortcut(QKeySequence::Paste);
        // m_pCopySource reads null once the source item is deleted, which disables Paste.
        pPaste->setEnabled(!m_pCopySource.isNull());
    }
    // Scale properties paste only onto a single element of the value kind, and only while a scale
    // item exists.
    if (bOneElement && m_pScaleItem &&
        FacetraGraphicsItem::FromGraphicsItem(selection.first())->GetKind() == ekValue)
    {
        pMenu
            ->addAction(QStringLiteral("Paste Scale Properties"), this,
                        &FacetraScene::OnPasteScaleProperties)
            ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    }
    if (IsGroupable(selection))
    {
        pMenu->addAction(QStringLiteral("Group"), this, &FacetraScene::OnGroupItems)
            ->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    }
    if (bAnyGroup)
    {
        pMenu->addAction(QStringLiteral("Ungroup"), this, &FacetraScene::OnUngroupItems)
            ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    }
    return pMenu;
}

void FacetraScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent)
{
    QMenu* pMenu = CreateContextMenu();
    // The menu deletes itself when closed, since popup returns without waiting.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(pEvent->screenPos());
    pEvent->accept();
}

void FacetraScene::OnCopyProperties()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (selection.size() != 1 || selection.first()->type() != ItemTypeElement)
        return;
    // Kept as a guarded pointer so that a deleted source reads as null.
    m_pCopySource = FacetraGraphicsItem::FromGraphicsItem(selection.first());
}

void FacetraScene::OnPasteProperties()
{
    if (m_pCopySource.isNull())
        return;
    // Every edit from one paste shares the id from EditCommand::NewId; the scale paste passes -1
    // instead.
    const int nId = EditCommand::NewId();
    for (QGraphicsItem* pSelected : selectedItems())
    {
        if (pSelected->type() != ItemTypeElement)
            continue;
        FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pSelected);
        const PropertyValues values =
            FacetraGraphicsItem::CollectPasteValues(*pItem, *m_pCopySource);
        // An empty set of values pushes no command for that item.
        if (!values.isEmpty())
            m_pUndoStack->push(new EditCommand(pItem, values, nId));
    }
    emit UpdateProperties();
}

void FacetraScene::OnPasteScaleProperties()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (!m_pScaleItem || selection.size() != 1 || selection.first()->type() != ItemTypeElement)
        return;
    const PropertyValues values = m_pScaleItem->GetScaleProperties();
    if (values.isEmpty())
        return;
    m_pUndoStack->push(
        new EditCommand(FacetraGraphicsItem::FromGraphicsItem(selection.first()), values, -1));
    emit UpdateProperties();
}

void FacetraScene::OnGroupItems()
{
    const QList<QGraphicsItem*> selection = selectedItems();
    if (!IsGroupable(selection))
        return;
    m_pUndoStack->push(new GroupCommand(SelectedEditableItems(), this));
}

void FacetraScene::OnUngroupItems()
{
    QList<FacetraGroupItem*> groups;
    // Groups are collected before any command is pushed, since an UngroupCommand may change the
    // selection being walked.
    for (QGraphicsItem* pSelected : selectedItems())
    {
        if (pSelected->type() == ItemTypeGroup)
            groups.append(
                static_cast<FacetraGroupItem*>(static_cast<QGraphicsItemGroup*>(pSelected)));
    }
    for (FacetraGroupItem* pGroup : qAsConst(groups))
        m_pUndoStack->push(new UngroupCommand(pGroup, this));
}

void FacetraScene::OnChanged()
{
    // SceneClear carries true when no element is left in the scene.
    emit SceneClear(!HasElement());
    const QList<QGraphicsView*> viewList = views();
    if (viewList.isEmpty())
        return;
    const QGraphicsView* pView = viewList.first();
    const int nViewWidth = pView->width();
    const int nViewHeight = pView->height();
    // The scene rectangle takes the size of the first view and is centred on the page centre.
    // Example: a page of 800x600 with a view of 1000x700 gives (-100,-50,1000,700).
    setSceneRect(m_pageRect.width() / 2 - nViewWidth / 2, m_pageRect.height() / 2 - nViewHeight / 2,
                 nViewWidth, nViewHeight);
}

QList<FacetraGraphicsItem*> FacetraScene::ElementsInFileOrder() const
{
    QList<FacetraGraphicsItem*> elements;
    // Descending order puts the topmost items first in the result.
    for (QGraphicsItem* pGraphicsItem : items(Qt::DescendingOrder))
    {
        FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphicsItem);
        if (pItem != nullptr && pItem->type() == ItemTypeElement)
            elements << pItem;
    }
    return elements;
}

} // namespace gui
