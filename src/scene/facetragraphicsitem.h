#pragma once

// The abstract base of everything the user places on a page. It fixes how an
// item keeps its editable properties (item data under PropertyType keys, with
// an ordered key list), the interface through which the scene, the undo
// commands, the properties panel and the project file reach any item, and the
// common look on the page: the colour state relative to the page, the red
// veil or frame outside it, the warning mark and the resize handles.

#include <QColor>
#include <QGraphicsPixmapItem>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

#include "parameter/units.h"
#include "scene/propertytype.h"

class QDomElement;
class XmlWriter;

namespace gui
{

class FacetraScene;
class VeiledPicture;

class FacetraGraphicsItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    // pUnits: the model's unit selection (not owned, may be null).
    explicit FacetraGraphicsItem(const parameter::GlobalUnits* pUnits = nullptr);
    ~FacetraGraphicsItem() override;

    // Virtual operations, in this order.
    virtual int GetKind() const = 0;
    // Writes the item's element of the project file.
    virtual void WriteXml(XmlWriter& rWriter) const = 0;
    virtual void ReadXml(const QDomElement& rElement) = 0;
    virtual QMap<QString, QString> GetXmlAttributes() const;
    virtual QString GetTypeKey() const = 0;
    virtual QSize GetSize() const;
    virtual QRect GetRect() const;
    virtual QStringList GetChoices(PropertyType eKey) const = 0;
    virtual QString GetPropertyName(PropertyType eKey) const;
    virtual bool HasPropertyGroup(PropertyGroup eGroup) const;
    virtual bool IsInsidePage() const;
    // Called after the unit selection changed; rPrevious is the former one.
    virtual void ConvertUnits(const parameter::GlobalUnits& rPrevious);
    virtual int GetDecimals() const;
    virtual int GetPropertyDecimals(PropertyType eKey) const;
    virtual float GetRoundingStep() const;
    virtual float GetStep() const;
    virtual QString GetUnitName() const;
    virtual QPair<float, float> GetRange() const;
    // Descriptor index of the bound function; 0 = none.
    virtual int GetFunction() const;
    // CAN id of the bound function; -1 = none.
    virtual int GetFunctionIndex() const;
    virtual QStringList GetWarnings() const = 0;
    virtual bool IsInGroup() const;
    // Paints the pixmap from the properties.
    virtual void Redraw() = 0;
    // Does what Redraw does except painting: applies the same bounds to the properties, keeps
    // the same anchor, and returns the size of the picture Redraw would paint. An invalid size
    // when the kind can only tell by painting.
    virtual QSize PreparePicture();
    virtual void SetSize(const QSize& rSize);
    // Never below 1 pixel: an item of size 0 could no longer be seen or grabbed.
    virtual void GrowHeight(int nDelta);
    virtual void GrowWidth(int nDelta);
    virtual bool IsOnHandle(const QPoint& rScenePoint, ResizeHandle eHandle) const;
    virtual ResizeHandle HandleAt(const QPoint& rScenePoint) const;
    virtual QRect GetHandleRect(ResizeHandle eHandle) const;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent) override;

public:
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
               QWidget* pWidget) override;
    virtual int GetItemType() const;
    virtual void InitFlags();
    virtual FacetraScene* GetScene() const;

    int type() const override;
    // While the picture is pending, the bounds and shape come from its prepared size.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    // The picture, painted first if it is pending. Hides the toolkit's accessor so that
    // whoever asks an element for its pixels gets them up to date.
    QPixmap pixmap() const;
    // Replaces the picture; it is no longer pending.
    void setPixmap(const QPixmap& rPixmap);
    // True between a deferred refresh and the first time the picture is needed.
    bool IsPicturePending() const { return m_bPicturePending; }
    // Paints a pending picture now.
    void EnsurePicture();

    // Property storage.
    bool HasProperty(PropertyType eKey) const;
    // A null value removes a listed key, a valid value lists an unlisted key;
    // the value is stored as item data in every case.
    void SetProperty(PropertyType eKey, const QVariant& rValue);
    void RemoveProperty(PropertyType eKey);
    // Stores the values of keys the item has; other pairs are ignored.
    void SetProperties(const PropertyValues& rValues);
    QVariant GetProperty(PropertyType eKey) const;
    const PropertyList& GetPropertyList() const { return m_lProperties; }
    // Copies the source's values for the keys both have; a choice value only
    // when the text is one of this item's choices.
    void CopyPropertiesFrom(const FacetraGraphicsItem& rSource);
    // The pairs CopyPropertiesFrom would store into the target, in the
    // source's key order.
    static PropertyValues CollectPasteValues(const FacetraGraphicsItem& rTarget,
                                             const FacetraGraphicsItem& rSource);

    // valid = no warnings; the warnings become the tooltip.
    void Validate();
    bool IsValid() const { return m_bValid; }
    void NotifyModified();
    void NotifyPropertiesChanged();
    // Redraw, then mark the page modified.
    void RefreshItem();
    // The same, but the picture is only prepared and painted when it is first shown or asked
    // for: a project read from a file may hold many elements that are never seen.
    void RefreshItemDeferred();

    bool IsGroupable() const { return m_bGroupable; }
    void SetGroupable(bool bGroupable) { m_bGroupable = bGroupable; }
    bool IsDeletable() const { return m_bDeletable; }
    void SetDeletable(bool bDeletable) { m_bDeletable = bDeletable; }
    const parameter::GlobalUnits* GetUnits() const { return m_pUnits; }

    // White inside the page, grey across its border, black outside.
    QColor GetStateColor() const { return m_stateColor; }
    // Used by a group to hand its colour state to its members.
    void SetStateColor(const QColor& rColor) { m_stateColor = rColor; }

    // The item as the scene holds it (for a group, its group part).
    QGraphicsItem* GraphicsItem();
    const QGraphicsItem* GraphicsItem() const;
    // The editable item behind a scene item, or null for anything else
    // (page background, grid lines, mask).
    static FacetraGraphicsItem* FromGraphicsItem(QGraphicsItem* pItem);
    // "type-key at (x, y)": how reports name the item.
    QString Where() const;

    static const QColor InsideColor;
    static const QColor AcrossColor;
    static const QColor OutsideColor;
    // Opacity of the red veil over an item outside the page.
    static const qreal VeilOpacity;

protected:
    // Colour state of a rectangle relative to the page of the item's scene.
    QColor ComputeStateColor() const;
    // The same, knowing already whether the item lies inside the page.
    QColor StateColor(bool bInside) const;
    // Paint steps shared with the group: veil or frame outside the page, and
    // the warning mark.
    void PaintOutsidePage(QPainter* pPainter, const QRectF& rBounds, bool bSelected) const;
    void PaintWarningMark(QPainter* pPainter, const QRectF& rBounds) const;
    // Handle thickness for a side of the given length.
    static int HandleThickness(int nSide);
    // Unit the bound function is shown in; -1 without function or units.
    int CurrentUnit() const;

private:
    // The picture and its veil outside the page, composed once where that looks the same.
    void PaintVeiled(QPainter& rPainter);

    const parameter::GlobalUnits* m_pUnits;
    PropertyList m_lProperties;
    QColor m_stateColor;
    // Size of the pending picture.
    QSize m_pendingSize;
    // Size of the painted picture in pixels and in scene units; empty without one.
    QSize m_picturePixels;
    QSizeF m_pictureSize;
    // Made the first time the item is painted outside the page.
    std::unique_ptr<VeiledPicture> m_pVeiled;
    bool m_bPicturePending = false;
    bool m_bValid;
    bool m_bGroupable;
    bool m_bDeletable;
};

} // namespace gui
