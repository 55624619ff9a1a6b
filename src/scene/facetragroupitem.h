#pragma once

// Several items bound into one unit that moves, aligns and is copied as a
// whole. The part that sits in the scene is the QGraphicsItemGroup base; the
// members are its children. A group has no properties of its own and hands
// its colour state relative to the page to its members.

#include <QGraphicsItemGroup>
#include <QList>

#include "scene/facetragraphicsitem.h"

namespace gui
{

class FacetraGroupItem : public FacetraGraphicsItem, public QGraphicsItemGroup
{
    Q_OBJECT

public:
    // The group sits at the smallest x and smallest y of the members and
    // takes them in list order, keeping their scene positions.
    explicit FacetraGroupItem(const QList<FacetraGraphicsItem*>& rItems);
    ~FacetraGroupItem() override;

    int GetKind() const override;
    // A "group" element holding the members' elements in child order.
    void WriteXml(XmlWriter& rWriter) const override;
    void ReadXml(const QDomElement& rElement) override;
    QString GetTypeKey() const override;
    QSize GetSize() const override;
    QRect GetRect() const override;
    QStringList GetChoices(PropertyType eKey) const override;
    bool IsInsidePage() const override;
    QStringList GetWarnings() const override;
    bool IsInGroup() const override;
    void Redraw() override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
               QWidget* pWidget) override;
    int GetItemType() const override;
    void InitFlags() override;
    FacetraScene* GetScene() const override;
    int type() const override;

    // Added after the base operations: the united rectangles of the members.
    virtual QRectF GetBoundingRect() const;

    // Takes the items into the group: deselected, not selectable, no hover,
    // at their scene positions. Used on creation and by the undo commands.
    void AddMembers(const QList<FacetraGraphicsItem*>& rItems);
    // Restores every member's own flags before the group is dissolved.
    void ReleaseMembers();
    // The members in child order.
    QList<FacetraGraphicsItem*> GetMembers() const;

private:
    static void PaintSelectionFrame(QPainter* pPainter, const QRectF& rBounds);
};

} // namespace gui
