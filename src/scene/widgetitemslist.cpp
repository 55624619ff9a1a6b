/*
 * Shows the element palette, where each entry stores its element type and icon resource in item
 * roles. Dragging starts in mouseMoveEvent, not through the list's built-in drag: the selected
 * entry becomes mime data that holds the type as decimal text, with its icon scaled as the drag
 * image. Entries are resized to the viewport width whenever the list is resized or rows are added.
 */
#include "scene/widgetitemslist.h"

#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

#include "scene/resourceicon.h"

namespace gui
{

// WidgetPage accepts drops only when they carry this format.
const char* const WidgetItemsList::MimeType = "fct-list-item";
// Puts the cursor 28 pixels right and down from the top-left of the 50 x 50 drag image, inside it.
const QPoint WidgetItemsList::DragHotSpot(28, 28);

WidgetItemsList::WidgetItemsList(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The list starts its own drag with our mime data; the built-in one would
    // offer the model's internal format instead.
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setIconSize(QSize(PaletteIconSize, PaletteIconSize));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
}

void WidgetItemsList::Fill(const Palette& rPalette)
{
    clear();
    for (const PaletteEntry& rEntry : rPalette)
    {
        // The icon is drawn from the SVG resource at whatever size the list asks for.
        auto* pItem = new QListWidgetItem(ResourceIcon::Load(rEntry.qsIcon), rEntry.qsLabel);
        pItem->setData(TypeRole, rEntry.iKind);
        pItem->setData(IconRole, rEntry.qsIcon);
        // Right-aligned labels end at the entry's right edge, which FitEntriesToWidth places at
        // the list's edge.
        pItem->setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
        // The narrow palette shortens the longer names; the tip shows them whole.
        pItem->setToolTip(pItem->text());
        addItem(pItem);
    }
}

void WidgetItemsList::FitEntriesToWidth()
{
    // For a 24-pixel icon and a 17-pixel font line each entry is 30 pixels high; the larger of the
    // two plus 6.
    const int iHeight = std::max(iconSize().height(), fontMetrics().height()) + 6;
    // The viewport width leaves out the frame and the vertical scroll bar, and with the horizontal
    // bar always off no entry reaches past it.
    const QSize entry(viewport()->width(), iHeight);
    for (int i = 0; i < count(); ++i)
    {
        item(i)->setSizeHint(entry);
    }
}

void WidgetItemsList::resizeEvent(QResizeEvent* pEvent)
{
    // The base handler runs first so the viewport already has its new width.
    QListWidget::resizeEvent(pEvent);
    FitEntriesToWidth();
}

void WidgetItemsList::rowsInserted(const QModelIndex& rParent, int iStart, int iEnd)
{
    QListWidget::rowsInserted(rParent, iStart, iEnd);
    // Fill adds entries one at a time, and each addition refits all entries so new rows get the
    // width too.
    FitEntriesToWidth();
}

QMimeData* WidgetItemsList::CreateMimeData(const QListWidgetItem& rItem)
{
    auto* pData = new QMimeData;
    const int iType = rItem.data(TypeRole).toInt();
    // A type identifier of 12 travels as "12"; WidgetPage::dropEvent reads it back with toInt.
    pData->setData(QString::fromLatin1(MimeType), QByteArray::number(iType));
    return pData;
}

QPixmap WidgetItemsList::DragPixmap(const QListWidgetItem& rItem)
{
    // Loads the resource path stored in the entry; an unreadable image gives a null pixmap and the
    // drag goes without one.
    const QImage image(rItem.data(IconRole).toString());
    if (image.isNull())
    {
        return QPixmap();
    }
    return QPixmap::fromImage(
        image.scaled(DragIconSize, DragIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void WidgetItemsList::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QList<QListWidgetItem*> selected = selectedItems();
    // Without the left button held, or with nothing selected, the list handles the move itself.
    if (!(pEvent->buttons() & Qt::LeftButton) || selected.isEmpty())
    {
        QListWidget::mouseMoveEvent(pEvent);
        return;
    }

    // Single selection means the first selected entry is the only one.
    const QListWidgetItem& rItem = *selected.first();
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(CreateMimeData(rItem));
    const QPixmap pixmap = DragPixmap(rItem);
    if (!pixmap.isNull())
    {
        pDrag->setPixmap(pixmap);
    }
    pDrag->setHotSpot(DragHotSpot);
    ExecuteDrag(*pDrag);
}

Qt::DropAction WidgetItemsList::ExecuteDrag(QDrag& rDrag)
{
    // A copy action leaves the palette entry in place after the drop.
    return rDrag.exec(Qt::CopyAction);
}

} // namespace gui
