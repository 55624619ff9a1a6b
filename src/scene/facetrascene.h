#pragma once

// The graphics scene of one instrument page. It holds the page rectangle and
// its background, the editable items, an optional round scale item, the
// instrument mask and the grid; turns mouse gestures into moves and resizes
// with grid snapping; aligns, centres, distributes, groups and pastes the
// selection; and keeps the page's modified flag. Every change it makes goes
// onto the page's undo stack, except the live preview of a resize.

#include <QGraphicsScene>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "scene/facetragraphicsitem.h"
#include "scene/propertytype.h"

class QGraphicsLineItem;
class QMenu;
class QUndoStack;

// Argument of Align, Center and Distribute.
enum AlignMode
{
    amLeft = 0,
    amRight,
    amTop,
    amBottom,
    amCenterHorizontal,
    amCenterVertical
};

namespace gui
{

class FacetraGraphicsItem;
class FacetraGroupItem;
class ScaleGraphicsItem;

class FacetraScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // The page is pageSize pixels from (0, 0); the undo stack is not owned.
    FacetraScene(const QSize& rPageSize, QUndoStack* pUndoStack, QObject* pParent = nullptr);
    ~FacetraScene() override;

    QRect GetPageRect() const { return m_pageRect; }

    void SetModified();
    void SetClean();
    // Tells the views and listeners the scene's current state again: whether it has elements,
    // and the scene area around the page for the first view.
    void Refresh() { OnChanged(); }
    bool IsModified() const;
    // While set, items leave out the editing aids (warning marks): the scene is drawn as the
    // instrument shows it.
    void SetDrawingPicture(bool bDrawing) { m_bDrawingPicture = bDrawing; }
    bool IsDrawingPicture() const { return m_bDrawingPicture; }

    void SetScaleItem(ScaleGraphicsItem* pItem);
    ScaleGraphicsItem* GetScaleItem() const { return m_pScaleItem; }
    // The elements in the order the project file lists them, topmost first, group members
    // included; groups, the scale and decorations are no elements.
    QList<FacetraGraphicsItem*> ElementsInFileOrder() const;
    void SetScaleEnabled(bool bEnabled);
    void AddMask(const QPixmap& rPixmap, const QPoint& rPosition);

    int MaxGridColumns() const;
    int MaxGridRows() const;
    // State 2 draws the grid anew, state 0 removes it, others do nothing.
    void UpdateGrid(int nState, int nColumns, int nRows);
    double GetGridCellWidth() const { return m_dCellWidth; }
    double GetGridCellHeight() const { return m_dCellHeight; }
    int GridLineCount() const { return m_gridLines.size(); }
    void SetSnapping(bool bSnapping) { m_bSnapping = bSnapping; }
    bool IsSnapping() const { return m_bSnapping; }

    // relative: 0 aligns to the page, anything else to the selection.
    void Align(AlignMode eMode, int nRelative);
    void Center(AlignMode eMode, int nRelative);
    void Distribute(AlignMode eMode);
    QRect SelectionRect() const;

    // The element or group that a press at the point grabs; null for none.
    FacetraGraphicsItem* ItemAt(const QPoint& rPoint) const;
    bool IsGroupable(const QList<QGraphicsItem*>& rItems) const;
    FacetraGroupItem* CreateGroup(const QList<FacetraGraphicsItem*>& rItems);
    // Members stay in the scene, selected; the group leaves it but lives on.
    void Ungroup(FacetraGroupItem* pGroup);

    // Adds an item (for a group, its group part) back to the scene.
    void AttachItem(FacetraGraphicsItem* pItem);
    // Takes an item out of the scene. The scene keeps it alive for the undo
    // commands that may put it back and frees it with itself.
    void DetachItem(FacetraGraphicsItem* pItem);

    // The editable items among the selection, in selection order.
    QList<FacetraGraphicsItem*> SelectedEditableItems() const;
    FacetraGraphicsItem* GetCopySource() const { return m_pCopySource; }

    // The right-click menu for the current selection; the caller owns it.
    QMenu* CreateContextMenu();

signals:
    void CleanStateChanged();
    void SceneClear(bool bClear = false);
    void UpdateProperties();

public slots:
    void OnCopyProperties();
    void OnPasteProperties();
    void OnPasteScaleProperties();
    void OnGroupItems();
    void OnUngroupItems();

private slots:
    void OnChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent) override;

private:
    void RemoveGrid();
    void DrawGrid(int nColumns, int nRows);
    // Offset that puts an edge of the single moved item onto the grid.
    QPoint SnapOffset(const FacetraGraphicsItem* pItem) const;
    void FinishMove(QGraphicsSceneMouseEvent* pEvent);
    bool HasElement() const;

    QRect m_pageRect;
    bool m_bModified = false;
    bool m_bDrawingPicture = false;
    bool m_bSnapping = false;
    QList<QGraphicsLineItem*> m_gridLines;
    ResizeHandle m_eHandle = rhNone;
    QPoint m_pressPoint;
    QPointF m_pressScenePos;
    QPointF m_pressItemPos;
    QPoint m_lastPoint;
    QSize m_pressSize;
    FacetraGraphicsItem* m_pPressedItem = nullptr;
    QUndoStack* m_pUndoStack;
    ScaleGraphicsItem* m_pScaleItem = nullptr;
    QPointer<FacetraGraphicsItem> m_pCopySource;
    double m_dCellWidth = 0.0;
    double m_dCellHeight = 0.0;
    // Items taken out of the scene by commands; freed with the scene unless
    // they are back in it or inside another item by then.
    QList<QPointer<FacetraGraphicsItem>> m_detached;
};

} // namespace gui
