/*
 * One band as a square, Size wide, whose fill encodes its colour code through a five-row table. It
 * can be selected, and any colour dropped on it becomes its fill. ColorCode reads the code back
 * from the fill.
 */
#include "properties/bandrectitem.h"

#include <QBrush>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

namespace gui
{

namespace
{

struct CodeColor
{
    int iCode;
    Qt::GlobalColor eColor;
};

// ColorOfCode and CodeOfColor both use this one table.
constexpr CodeColor kCodes[] = {
    {1, Qt::red}, {2, Qt::yellow}, {3, Qt::green}, {4, Qt::blue}, {5, Qt::white}};

} // namespace

BandRectItem::BandRectItem(int iColorCode, QGraphicsItem* pParent)
    : QGraphicsRectItem(0, 0, Size, Size, pParent)
{
    setBrush(ColorOfCode(iColorCode));
    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptDrops(true);
}

QColor BandRectItem::ColorOfCode(int iCode)
{
    for (const CodeColor& rRow : kCodes)
    {
        if (rRow.iCode == iCode)
            return QColor(rRow.eColor);
    }
    // An unknown code shows light grey. CodeOfColor maps light grey to 0, so a band created with
    // code 0 reads back as 0.
    return QColor(Qt::lightGray);
}

int BandRectItem::CodeOfColor(const QColor& rColor)
{
    for (const CodeColor& rRow : kCodes)
    {
        // Compares rgb() only, so alpha is ignored. A shade not in the table, such as dark red,
        // gives 0.
        if (QColor(rRow.eColor).rgb() == rColor.rgb())
            return rRow.iCode;
    }
    return 0;
}

int BandRectItem::ColorCode() const
{
    return CodeOfColor(brush().color());
}

void BandRectItem::SetColor(const QColor& rColor)
{
    setBrush(rColor);
}

void BandRectItem::dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    // Accepts a drag only when it carries a colour.
    pEvent->setAccepted(pEvent->mimeData()->hasColor());
}

void BandRectItem::dropEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    if (!pEvent->mimeData()->hasColor())
        return;
    // The dropped colour is used as it is, even one outside the table, which then reads back as
    // code 0.
    SetColor(qvariant_cast<QColor>(pEvent->mimeData()->colorData()));
    pEvent->acceptProposedAction();
}

} // namespace gui
