/*
 * Binds several scene items under one QGraphicsItemGroup so that they move and are selected as one
 * unit. The constructor places the group at the smallest member x and the smallest member y, then
 * AddMembers reparents each item and removes its own selectability and hover. The group stores no
 * member list: GetMembers rebuilds it from the child items on every call, and XML writing,
 * painting and ReleaseMembers all walk that list. paint pushes the group's state colour down to
 * its members, and a nested group uses the colour that its parent has already set on it.
 */
#include "facetragroupitem.h"

#include <QPainter>
#include <QPen>
#include <QtGlobal>

#include "file/xmlwriter.h"
#include "scene/facetrascene.h"

namespace gui
{

FacetraGroupItem::FacetraGroupItem(const QList<FacetraGraphicsItem*>& rItems)
    : FacetraGraphicsItem(nullptr), QGraphicsItemGroup(nullptr)
{
    InitFlags();
    if (!rItems.isEmpty())
    {
        // x and y are taken separately, so they may come from different items. For example,
        // members at (30,50) and (10,80) put the group at (10,50).
        QPointF topLeft = rItems.first()->GraphicsItem()->scenePos();
        for (const FacetraGraphicsItem* pItem : rItems)
        {
            const QPointF position = pItem->GraphicsItem()->scenePos();
            topLeft.setX(qMin(topLeft.x(), position.x()));
            topLeft.setY(qMin(topLeft.y(), position.y()));
        }
        // This is set before AddMembers so that the members' local positions are computed against
        // the final origin.
        QGraphicsItemGroup::setPos(topLeft);
    }
    AddMembers(rItems);
}

FacetraGroupItem::~FacetraGroupItem() = default;

int FacetraGroupItem::GetKind() const
{
    return ekGroup;
}

void FacetraGroupItem::WriteXml(XmlWriter& rWriter) const
{
    rWriter.OpenElement(GetTypeKey());
    for (const FacetraGraphicsItem* pMember : GetMembers())
        pMember->WriteXml(rWriter);
    rWriter.CloseElement(GetTypeKey());
}

void FacetraGroupItem::ReadXml(const QDomElement&)
{
    // Groups are not stored: their members are written one by one.
}

QString FacetraGroupItem::GetTypeKey() const
{
    return QStringLiteral("group");
}

QSize FacetraGroupItem::GetSize() const
{
    // The size of the children's united bounding rectangle, rounded to whole pixels.
    return GetBoundingRect().size().toSize();
}

QRect FacetraGroupItem::GetRect() const
{
    // The top-left is the group's own position, not the top-left of its bounding rectangle.
    const QPointF position = QGraphicsItemGroup::pos();
    return QRect(QPoint(qRound(position.x()), qRound(position.y())), GetSize());
}

QStringList FacetraGroupItem::GetChoices(PropertyType) const
{
    return {};
}

bool FacetraGroupItem::IsInsidePage() const
{
    const FacetraScene* pScene = GetScene();
    // A group that is not in a FacetraScene counts as outside the page.
    return pScene && pScene->GetPageRect().contains(GetRect());
}

QStringList FacetraGroupItem::GetWarnings() const
{
    return {};
}

bool FacetraGroupItem::IsInGroup() const
{
    const QGraphicsItem* pParent = QGraphicsItemGroup::parentItem();
    // True only when the direct parent is itself a group, which makes this group a nested one.
    return pParent && pParent->type() == ItemTypeGroup;
}

void FacetraGroupItem::Redraw() {}

void FacetraGroupItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* /*pOption*/,
                             QWidget* /*pWidget*/)
{
    // Only an outermost group computes its colour. A nested group keeps the colour that its
    // parent's paint gave it.
    if (!IsInGroup())
        SetStateColor(ComputeStateColor());
    const QColor color = GetStateColor();
    for (FacetraGraphicsItem* pMember : GetMembers())
    {
        // Members that already show the colour are skipped, so Redraw runs only when the colour
        // changes.
        if (pMember->GetStateColor() == color)
            continue;
        pMember->SetStateColor(color);
        pMember->Redraw();
    }
    const QRectF bounds = QGraphicsItemGroup::boundingRect();
    if (!IsInsidePage())
        PaintOutsidePage(pPainter, bounds, QGraphicsItemGroup::isSelected());
    else if (QGraphicsItemGroup::isSelected())
        PaintSelectionFrame(pPainter, bounds);
    const FacetraScene* pScene = GetScene();
    // The warning mark is left out while the scene is drawing a picture.
    if (!IsValid() && !(pScene && pScene->IsDrawingPicture()))
        PaintWarningMark(pPainter, bounds);
}

void FacetraGroupItem::PaintSelectionFrame(QPainter* pPainter, const QRectF& rBounds)
{
    // A white solid line under the dashed black one, as the toolkit frames a selected element:
    // a plain black frame would vanish on the near-black page.
    pPainter->save();
    pPainter->setBrush(Qt::NoBrush);
    // Width 0 with a cosmetic pen gives a one-pixel line at any zoom.
    QPen pen(Qt::white, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    pPainter->setPen(pen);
    pPainter->drawRect(rBounds);
    pen.setColor(Qt::black);
    pen.setStyle(Qt::DashLine);
    pPainter->setPen(pen);
    pPainter->drawRect(rBounds);
    pPainter->restore();
}

int FacetraGroupItem::GetItemType() const
{
    return ItemTypeGroup;
}

void FacetraGroupItem::InitFlags()
{
    QGraphicsItemGroup::setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    // Child events go to the group, so a member cannot be dragged or clicked on its own.
    QGraphicsItemGroup::setHandlesChildEvents(true);
    QGraphicsItemGroup::setAcceptHoverEvents(false);
    // A new group starts selected and sits at z 1, above the grid and the page background.
    QGraphicsItemGroup::setSelected(true);
    QGraphicsItemGroup::setZValue(1);
}

FacetraScene* FacetraGroupItem::GetScene() const
{
    return qobject_cast<FacetraScene*>(QGraphicsItemGroup::scene());
}

int FacetraGroupItem::type() const
{
    return ItemTypeGroup;
}

QRectF FacetraGroupItem::GetBoundingRect() const
{
    return QGraphicsItemGroup::boundingRect();
}

void FacetraGroupItem::AddMembers(const QList<FacetraGraphicsItem*>& rItems)
{
    for (FacetraGraphicsItem* pItem : rItems)
    {
        QGraphicsItem* pGraphics = pItem->GraphicsItem();
        pGraphics->setSelected(false);
        pGraphics->setFlag(QGraphicsItem::ItemIsSelectable, false);
        pGraphics->setAcceptHoverEvents(false);
        addToGroup(pGraphics);
    }
}

void FacetraGroupItem::ReleaseMembers()
{
    // Only the flags are reset here; the caller removes each member from the group afterwards.
    for (FacetraGraphicsItem* pMember : GetMembers())
        pMember->InitFlags();
}

QList<FacetraGraphicsItem*> FacetraGroupItem::GetMembers() const
{
    QList<FacetraGraphicsItem*> members;
    for (QGraphicsItem* pChild : QGraphicsItemGroup::childItems())
    {
        // Children that are not FacetraGraphicsItems are left out of the list.
        if (FacetraGraphicsItem* pMember = FromGraphicsItem(pChild))
            members.append(pMember);
    }
    return members;
}

} // namespace gui
