#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QUndoStack>
#include <QWidget>

#include "scene/facetrascene.h"

class QGraphicsView;

namespace gui
{

class FacetraGraphicsItem;
class ItemFactory;
class Page;
class WidgetTools;

// The view of one page: its scene in a view, the tools below it, zoom, keyboard edits and
// palette drops, and the page's context actions as undo commands. The page (scene, face and
// undo stack) belongs to the project and outlives the view.
class WidgetPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MinZoom = -1;
    static constexpr int MaxZoom = 2;
    // Offset of a duplicate from its source.
    static const QPoint DuplicateOffset;

    // A view of the page (not owned, must outlive the view) whose new items come from the
    // factory (not owned either).
    WidgetPage(Page* pPage, const ItemFactory* pFactory, QWidget* pParent = nullptr);
    ~WidgetPage() override;

    gui::Page* GetPage() const { return m_pPage; }
    FacetraScene* Scene() const { return m_pScene; }
    QGraphicsView* View() const { return m_pView; }
    WidgetTools* Tools() const { return m_pTools; }
    QUndoStack* UndoStack() const { return m_pUndoStack; }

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

    gui::Page* m_pPage;
    const ItemFactory* m_pFactory;
    QPointer<FacetraScene> m_pScene;
    QUndoStack* m_pUndoStack;
    QGraphicsView* m_pView = nullptr;
    WidgetTools* m_pTools = nullptr;
    int m_iZoomLevel = 0;
    float m_fGestureZoom = 0.0f;
};

} // namespace gui
