#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QUndoStack>
#include <QWidget>

#include <memory>

class QGraphicsView;

namespace gui::vexa
{
class AbstractModel;
}

namespace gui
{

class FacetraGraphicsItem;
class FacetraScene;
class WidgetTools;

// One instrument screen: the editing scene in a view with the instrument's
// face mask (or, for Tovi, the scale item), the tools below it and the page's
// undo stack. The page zooms, takes keyboard edits and palette drops, and
// turns its context actions into undo commands.
class WidgetPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MinZoom = -1;
    static constexpr int MaxZoom = 2;
    // Offset of a duplicate from its source.
    static const QPoint DuplicateOffset;

    explicit WidgetPage(vexa::AbstractModel* pModel, QWidget* pParent = nullptr);
    ~WidgetPage() override;

    FacetraScene* Scene() const { return m_pScene.get(); }
    QGraphicsView* View() const { return m_pView; }
    WidgetTools* Tools() const { return m_pTools; }
    QUndoStack* UndoStack() const { return m_pUndoStack.get(); }

    // Zoom levels -1 .. 2 are scale factors 0.5, 1, 2 and 4.
    int ZoomLevel() const { return m_iZoomLevel; }
    void ZoomIn();
    void ZoomOut();
    void ZoomDefault();

    // Adds a new item (one undo step) and makes it the only selected item.
    void AddItem(FacetraGraphicsItem* pItem);
    // Removes every element, keeping the scale item.
    void Clear();
    // The instrument screen (or the scale face) as it shows at level 0; also
    // put on the clipboard.
    QPixmap ScreenShotImage();

signals:
    void ItemSelected(QList<QGraphicsItem*> items, QUndoStack* pStack);
    void NumberOfItemsSelected(int n);
    void Zoomed();

public slots:
    void DuplicateSelectedItems();
    void OnSelectionChanged();
    void OnSceneChanged();
    void OnGroup();
    void OnUngroup();
    void OnPositionChanged(QPoint qp);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void SetUpView();
    void SetUpBackground();
    void SetUpActions();
    // Zooms one step by the sign of iDelta, keeping the scene point under the
    // viewport point rqpViewport where it is.
    void ZoomAround(const QPoint& rqpViewport, int iDelta);
    bool HandleNativeGesture(QEvent* pEvent);
    void SelectAllButScale();
    void DeleteSelection();
    void MoveSelection(const QPoint& rqpDelta);
    FacetraGraphicsItem* CopyOf(FacetraGraphicsItem& rSource) const;
    QList<QGraphicsItem*> SelectedItems() const;

    vexa::AbstractModel* m_pModel;
    QGraphicsView* m_pView = nullptr;
    std::unique_ptr<FacetraScene> m_pScene;
    WidgetTools* m_pTools = nullptr;
    int m_iZoomLevel = 0;
    float m_fGestureZoom = 0.0f;
    std::unique_ptr<QUndoStack> m_pUndoStack;
};

} // namespace gui
