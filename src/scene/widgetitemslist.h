#pragma once

#include <QListWidget>

#include "scene/paletteentry.h"

class QDrag;
class QMimeData;

namespace gui
{

// The element palette. Each entry carries the element type identifier (role 256)
// and its icon resource (role 257); dragging an entry onto a page creates that
// element there.
class WidgetItemsList : public QListWidget
{
    Q_OBJECT

public:
    static const char* const MimeType;
    static constexpr int TypeRole = Qt::UserRole;
    static constexpr int IconRole = Qt::UserRole + 1;
    static constexpr int DragIconSize = 50;
    static constexpr int PaletteIconSize = 24;
    static const QPoint DragHotSpot;

    explicit WidgetItemsList(QWidget* pParent = nullptr);

    // Shows the entries in order, in place of what the list showed.
    void Fill(const Palette& rPalette);

    // Drag data of an entry: the element type identifier as decimal text.
    static QMimeData* CreateMimeData(const QListWidgetItem& rItem);
    // The entry's icon image fitted into 50 x 50, smoothly scaled.
    static QPixmap DragPixmap(const QListWidgetItem& rItem);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void rowsInserted(const QModelIndex& rParent, int iStart, int iEnd) override;
    // Runs the prepared drag; tests watch the drag here.
    virtual Qt::DropAction ExecuteDrag(QDrag& rDrag);

private:
    // Entries are as wide as the list, so that their right-aligned labels end
    // at its right edge (shortened when too long) instead of past it.
    void FitEntriesToWidth();
};

} // namespace gui
