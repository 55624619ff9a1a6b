/*
 * Implements the behaviour shared by every item on top of QGraphicsPixmapItem. Editable state
 * lives in item data keyed by PropertyType, and m_lProperties lists which keys the item has; the
 * setters, paste, unit conversion and resize handles all consult that list. Subclasses paint the
 * pixmap in Redraw. RefreshItem paints at once, while RefreshItemDeferred records only the
 * prepared size and sets m_bPicturePending, so that boundingRect, shape, pixmap and paint draw the
 * picture the first time it is needed. Each refresh then validates the item and marks the scene
 * modified, and paint veils or frames an item lying outside the page.
 */
#include "facetragraphicsitem.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include "parameter/format.h"
#include "parameter/paramfunction.h"
#include "scene/facetragroupitem.h"
#include "scene/facetrascene.h"
#include "scene/propertytable.h"
#include "scene/veiledpicture.h"

namespace gui
{

const QColor FacetraGraphicsItem::InsideColor = QColor(Qt::white);
const QColor FacetraGraphicsItem::AcrossColor = QColor(Qt::gray);
const QColor FacetraGraphicsItem::OutsideColor = QColor(Qt::black);
const qreal FacetraGraphicsItem::VeilOpacity = 0.3;

FacetraGraphicsItem::FacetraGraphicsItem(const parameter::GlobalUnits* pUnits)
    : QObject(nullptr), QGraphicsPixmapItem(nullptr), m_pUnits(pUnits), m_stateColor(InsideColor),
      m_bValid(true), m_bGroupable(true), m_bDeletable(true)
{
    // Not InitFlags(): a virtual call here would not reach the concrete class.
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    // Z value 1 keeps elements above background shapes, whose InitFlags lowers it to 0.
    setZValue(1);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

FacetraGraphicsItem::~FacetraGraphicsItem() = default;

QMap<QString, QString> FacetraGraphicsItem::GetXmlAttributes() const
{
    return {};
}

// While a picture is pending this is the size PreparePicture returned; otherwise it is the
// pixmap's size in device pixels, not scene units. For example, a 200×100 pixmap at device pixel
// ratio 2 gives 200×100 here but 100×50 for the bounds.
QSize FacetraGraphicsItem::GetSize() const
{
    if (m_bPicturePending)
        return m_pendingSize;
    return m_picturePixels;
}

// The invalid default makes RefreshItemDeferred fall back to an immediate RefreshItem.
QSize FacetraGraphicsItem::PreparePicture()
{
    return QSize();
}

QRectF FacetraGraphicsItem::boundingRect() const
{
    // Asked several times per item and repaint: the size is kept rather than read from the
    // picture each time. The bounds are the toolkit's own, which widens those of a selectable
    // picture by half a pen on every side.
    const QSizeF size = m_bPicturePending ? QSizeF(m_pendingSize) : m_pictureSize;
    // With no picture and no prepared size there is nothing to frame, so the result is a null
    // rectangle rather than a half-pen box around nothing.
    if (size.isEmpty())
        return QRectF();
    const QRectF bounds(offset(), size);
    // Example: a 40×20 picture at offset (0, 0) on a selectable item gives a rectangle at (-0.5,
    // -0.5) of size 41×21.
    if (flags() & ItemIsSelectable)
        return bounds.adjusted(-0.5, -0.5, 0.5, 0.5);
    return bounds;
}

QPainterPath FacetraGraphicsItem::shape() const
{
    // Hit tests on a pending rectangle-shaped item use the prepared size, so clicking or
    // rubber-band selection does not force the picture to be painted.
    if (m_bPicturePending && shapeMode() == BoundingRectShape)
    {
        QPainterPath path;
        path.addRect(QRectF(offset(), QSizeF(m_pendingSize)));
        return path;
    }
    // Other shapes follow the pixels.
    const_cast<FacetraGraphicsItem*>(this)->EnsurePicture();
    return QGraphicsPixmapItem::shape();
}

QPixmap FacetraGraphicsItem::pixmap() const
{
    // A pending picture is a cache not yet filled: filling it does not change the element.
    const_cast<FacetraGraphicsItem*>(this)->EnsurePicture();
    return QGraphicsPixmapItem::pixmap();
}

void FacetraGraphicsItem::setPixmap(const QPixmap& rPixmap)
{
    QGraphicsPixmapItem::setPixmap(rPixmap);
    m_picturePixels = rPixmap.size();
    // Dividing by the device pixel ratio gives the scene-unit size the toolkit draws the pixmap
    // at; a null pixmap leaves this size empty.
    m_pictureSize =
        rPixmap.isNull() ? QSizeF() : QSizeF(rPixmap.size()) / rPixmap.devicePixelRatio();
    m_bPicturePending = false;
}

// The flag is cleared again after Redraw, so a Redraw that sets no pixmap is not retried on every
// later call.
void FacetraGraphicsItem::EnsurePicture()
{
    if (m_bPicturePending)
        Redraw();
    m_bPicturePending = false;
}

QRect FacetraGraphicsItem::GetRect() const
{
    // Scene position, so that a group member is placed on the page where it
    // is seen (for a top-level item it equals pos()).
    const QPointF position = scenePos();
    // Example: scene position (10.6, 3.4) with size 40×20 gives QRect(11, 3, 40, 20).
    return QRect(QPoint(qRound(position.x()), qRound(position.y())), GetSize());
}

QString FacetraGraphicsItem::GetPropertyName(PropertyType eKey) const
{
    return PropertyTable::Label(eKey);
}

// Only listed keys count; a value left in item data under an unlisted key does not make the item
// part of a group.
bool FacetraGraphicsItem::HasPropertyGroup(PropertyGroup eGroup) const
{
    for (PropertyType eKey : m_lProperties)
    {
        if (PropertyTable::Group(eKey) == eGroup)
            return true;
    }
    return false;
}

// With no FacetraScene the item counts as outside, and StateColor then finds no page either, so it
// ends at OutsideColor.
bool FacetraGraphicsItem::IsInsidePage() const
{
    const FacetraScene* pScene = GetScene();
    if (!pScene)
        return false;
    return pScene->GetPageRect().contains(GetRect());
}

// m_pUnits already holds the new selection here. Only properties the table marks as unit values
// are converted, and only when both selections show the bound function in units of the same
// quantity. Each result is rounded to the decimals of the new unit.
void FacetraGraphicsItem::ConvertUnits(const parameter::GlobalUnits& rPrevious)
{
    const int nFunction = GetFunction();
    if (!m_pUnits || nFunction <= parameter::fnNone || nFunction > parameter::fnLast)
        return;
    const auto eFunction = static_cast<parameter::Function>(nFunction);
    const qint32 nFrom = parameter::FunctionCurrentUnit(rPrevious, eFunction);
    const qint32 nTo = parameter::FunctionCurrentUnit(*m_pUnits, eFunction);
    // A negative former unit means the function had no unit to convert from, so the values stay as
    // they are.
    if (nFrom < 0 || !parameter::IsSameQuantity(nFrom, nTo))
        return;
    const int nDecimals = GetDecimals();
    for (PropertyType eKey : m_lProperties)
    {
        if (!PropertyTable::IsUnitValue(eKey))
            continue;
        const float fValue = parameter::ConvertUnit(data(eKey).toFloat(), nFrom, nTo);
        setData(eKey, parameter::RoundToDecimals(fValue, nDecimals));
    }
}

int FacetraGraphicsItem::CurrentUnit() const
{
    const int nFunction = GetFunction();
    if (nFunction <= parameter::fnNone || nFunction > parameter::fnLast)
        return parameter::NoUnit;
    // Without a selection a function still has its fixed unit when its
    // quantity has no unit to choose.
    static const parameter::GlobalUnits s_noSelection;
    return parameter::FunctionCurrentUnit(m_pUnits ? *m_pUnits : s_noSelection,
                                          static_cast<parameter::Function>(nFunction));
}

// Decimals come from the function and the unit now shown, so they can change when the unit
// selection changes.
int FacetraGraphicsItem::GetDecimals() const
{
    const int nFunction = GetFunction();
    if (nFunction <= parameter::fnNone || nFunction > parameter::fnLast)
        return 0;
    return parameter::DefaultDecimals(static_cast<parameter::Function>(nFunction), CurrentUnit());
}

int FacetraGraphicsItem::GetPropertyDecimals(PropertyType) const
{
    return GetDecimals();
}

float FacetraGraphicsItem::GetRoundingStep() const
{
    const int nDecimals = GetDecimals();
    // Zero or more decimals give 0, and only a negative count yields a rounding step; GetStep, by
    // contrast, returns DecimalsStep for any count.
    return nDecimals >= 0 ? 0.0f : parameter::DecimalsStep(nDecimals);
}

float FacetraGraphicsItem::GetStep() const
{
    // An index past fnLast is not rejected here, but GetDecimals then returns 0, so the step is
    // DecimalsStep(0).
    if (GetFunction() <= parameter::fnNone)
        return 0.0f;
    return parameter::DecimalsStep(GetDecimals());
}

QString FacetraGraphicsItem::GetUnitName() const
{
    return parameter::UnitName(CurrentUnit());
}

// The limits are kept in the function's fixed unit and converted into the unit shown; when no unit
// is shown they are returned unconverted.
QPair<float, float> FacetraGraphicsItem::GetRange() const
{
    const int nFunction = GetFunction();
    if (nFunction <= parameter::fnNone || nFunction > parameter::fnLast)
        return qMakePair(0.0f, 0.0f);
    const auto eFunction = static_cast<parameter::Function>(nFunction);
    const parameter::FunctionRangeLimits range = parameter::FunctionRange(eFunction);
    const qint32 nFixed = parameter::FunctionUnit(eFunction);
    const qint32 nShown = CurrentUnit();
    if (nShown < 0)
        return qMakePair(range.min, range.max);
    return qMakePair(parameter::ConvertUnit(range.min, nFixed, nShown),
                     parameter::ConvertUnit(range.max, nFixed, nShown));
}

int FacetraGraphicsItem::GetFunction() const
{
    return 0;
}

int FacetraGraphicsItem::GetFunctionIndex() const
{
    return -1;
}

bool FacetraGraphicsItem::IsInGroup() const
{
    const QGraphicsItem* pParent = parentItem();
    // Only a parent that reports the group item type counts; any other parent leaves the item
    // ungrouped.
    return pParent && pParent->type() == ItemTypeGroup;
}

// Only the dimensions the item lists are stored, so an item without ptWidth keeps its width; the
// refresh then repaints and marks the page modified.
void FacetraGraphicsItem::SetSize(const QSize& rSize)
{
    if (HasProperty(ptHeight))
        setData(ptHeight, rSize.height());
    if (HasProperty(ptWidth))
        setData(ptWidth, rSize.width());
    RefreshItem();
}

void FacetraGraphicsItem::GrowHeight(int nDelta)
{
    // Only the data changes here; nothing is repainted until the caller refreshes. Example: height
    // 10 with delta -15 gives qMax(1, -5) = 1.
    if (HasProperty(ptHeight))
        setData(ptHeight, qMax(1, GetSize().height() + nDelta));
}

void FacetraGraphicsItem::GrowWidth(int nDelta)
{
    if (HasProperty(ptWidth))
        setData(ptWidth, qMax(1, GetSize().width() + nDelta));
}

bool FacetraGraphicsItem::IsOnHandle(const QPoint& rScenePoint, ResizeHandle eHandle) const
{
    // An item with no properties offers no handles at all; otherwise a handle counts only when the
    // item lists every dimension that handle changes.
    if (m_lProperties.isEmpty() || !GetHandleRect(eHandle).contains(rScenePoint))
        return false;
    switch (eHandle)
    {
    case rhCorner:
        return HasProperty(ptWidth) && HasProperty(ptHeight);
    case rhBottom:
        return HasProperty(ptHeight);
    case rhRight:
        return HasProperty(ptWidth);
    case rhNone:
        break;
    }
    return false;
}

ResizeHandle FacetraGraphicsItem::HandleAt(const QPoint& rScenePoint) const
{
    // The corner is tried first because its rectangle lies inside both strips; testing a strip
    // first would never report the corner.
    for (ResizeHandle eHandle : {rhCorner, rhBottom, rhRight})
    {
        if (IsOnHandle(rScenePoint, eHandle))
            return eHandle;
    }
    return rhNone;
}

int FacetraGraphicsItem::HandleThickness(int nSide)
{
    // Example: a side of 14 pixels gets 2-pixel strips, and a side of 15 gets 5-pixel strips.
    return nSide < 15 ? 2 : 5;
}

// Inclusive corner points along the far edges. Example: an item at (100, 50) of size 40×10 gives
// bottom (100, 58)–(139, 59), right (135, 50)–(139, 59) and corner (135, 58)–(139, 59).
QRect FacetraGraphicsItem::GetHandleRect(ResizeHandle eHandle) const
{
    const QPointF position = scenePos();
    const int x = static_cast<int>(position.x());
    const int y = static_cast<int>(position.y());
    const QSize size = GetSize();
    const int w = size.width();
    const int h = size.height();
    const int tBottom = HandleThickness(h);
    const int tRight = HandleThickness(w);
    switch (eHandle)
    {
    case rhBottom:
        return QRect(QPoint(x, y + h - tBottom), QPoint(x + w - 1, y + h - 1));
    case rhRight:
        return QRect(QPoint(x + w - tRight, y), QPoint(x + w - 1, y + h - 1));
    case rhCorner:
        // Where the two strips meet: square unless only one side is short.
        return QRect(QPoint(x + w - tRight, y + h - tBottom), QPoint(x + w - 1, y + h - 1));
    case rhNone:
        break;
    }
    return QRect();
}

void FacetraGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* pEvent)
{
    // Resize cursors appear only on a selected item; an unselected one keeps its current cursor
    // until the hover leaves.
    if (isSelected())
    {
        switch (HandleAt(pEvent->scenePos().toPoint()))
        {
        case rhCorner:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case rhBottom:
            setCursor(Qt::SizeVerCursor);
            break;
        case rhRight:
            setCursor(Qt::SizeHorCursor);
            break;
        case rhNone:
            setCursor(Qt::ArrowCursor);
            break;
        }
    }
    QGraphicsPixmapItem::hoverMoveEvent(pEvent);
}

void FacetraGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* pEvent)
{
    // Reset unconditionally so that a resize cursor never outlives the hover.
    setCursor(Qt::ArrowCursor);
    QGraphicsPixmapItem::hoverLeaveEvent(pEvent);
}

QColor FacetraGraphicsItem::ComputeStateColor() const
{
    return StateColor(IsInsidePage());
}

// Example: with a page 100 wide, an item at x 90 and 20 wide is not contained but does intersect,
// so it gets AcrossColor.
QColor FacetraGraphicsItem::StateColor(bool bInside) const
{
    if (bInside)
        return InsideColor;
    const FacetraScene* pScene = GetScene();
    if (pScene && pScene->GetPageRect().intersects(GetRect()))
        return AcrossColor;
    return OutsideColor;
}

void FacetraGraphicsItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
                                QWidget* pWidget)
{
    // Every page repaint comes through here for every item in view: where the item lies is
    // found once, and asked again only when the picture had to be painted first.
    bool bInside = IsInsidePage();
    // Inside a group the group decides the colour and redraws its members.
    if (!IsInGroup())
    {
        const QColor color = StateColor(bInside);
        // The new colour is stored before Redraw so that the picture is painted with it; Redraw
        // can change the size, and GetRect depends on that size, so the position is checked again
        // afterwards.
        if (color != m_stateColor)
        {
            m_stateColor = color;
            Redraw();
            bInside = IsInsidePage();
        }
    }
    // Painting a pending picture switches GetSize from the prepared size to the painted one, so
    // the placement is rechecked.
    if (m_bPicturePending)
    {
        EnsurePicture();
        bInside = IsInsidePage();
    }
    if (bInside)
    {
        // Back inside the page, the cached veil is freed; it is made again if the item leaves the
        // page.
        m_pVeiled.reset();
        QGraphicsPixmapItem::paint(pPainter, pOption, pWidget);
    }
    else
    {
        // Smooth scaling follows the item's transformation mode, as the toolkit's own paint does
        // on the plain path.
        pPainter->setRenderHint(QPainter::SmoothPixmapTransform,
                                transformationMode() == Qt::SmoothTransformation);
        PaintVeiled(*pPainter);
    }
    const FacetraScene* pScene = GetScene();
    // The mark is drawn over the picture and any veil, but not while the scene reports that it is
    // drawing a picture.
    if (!m_bValid && !(pScene && pScene->IsDrawingPicture()))
        PaintWarningMark(pPainter, boundingRect());
}

void FacetraGraphicsItem::PaintVeiled(QPainter& rPainter)
{
    // The toolkit's accessor: paint has already painted any pending picture.
    const QPixmap picture = QGraphicsPixmapItem::pixmap();
    // Small enough for the function wrapper to hold without allocating.
    const std::function<void(QPainter&)> paintPlain = [this, &picture](QPainter& rTarget)
    {
        rTarget.drawPixmap(offset(), picture);
        PaintOutsidePage(&rTarget, boundingRect(), isSelected());
    };
    // A selected item bypasses the cache and gets its dashed frame drawn directly; an unselected
    // one goes through VeiledPicture, and the plain drawing happens here only when its Paint
    // returns false.
    if (!isSelected())
    {
        if (!m_pVeiled)
            m_pVeiled = std::make_unique<VeiledPicture>();
        // The area covers both the bounds, which are half a pen larger on a selectable item, and
        // the picture itself.
        const QRectF area = boundingRect().united(QRectF(offset(), m_pictureSize));
        if (m_pVeiled->Paint(rPainter, picture, area, paintPlain))
            return;
    }
    paintPlain(rPainter);
}

void FacetraGraphicsItem::PaintOutsidePage(QPainter* pPainter, const QRectF& rBounds,
                                           bool bSelected) const
{
    if (!bSelected)
    {
        // Only the opacity changes, so it alone is put back: saving the whole painter state
        // for every veiled item would cost more than the veil.
        const qreal dOpacity = pPainter->opacity();
        pPainter->setOpacity(VeilOpacity);
        pPainter->fillRect(rBounds, Qt::red);
        pPainter->setOpacity(dOpacity);
        return;
    }
    // Selected: a dashed cosmetic pen of width 0 stays one device pixel wide at any zoom.
    pPainter->save();
    QPen pen(Qt::red, 0, Qt::DashLine);
    pen.setCosmetic(true);
    pPainter->setPen(pen);
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawRect(rBounds);
    pPainter->restore();
}

void FacetraGraphicsItem::PaintWarningMark(QPainter* pPainter, const QRectF& rBounds) const
{
    // A 16-unit rounded square centred on the bounds holds a white bar and dot; the sizes are
    // fixed and do not follow the item's size.
    const QPointF c = rBounds.center();
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(QColor(241, 135, 0));
    pPainter->drawRoundedRect(QRectF(c.x() - 8, c.y() - 8, 16, 16), 2, 2);
    pPainter->setBrush(Qt::white);
    pPainter->drawRoundedRect(QRectF(c.x() - 1.5, c.y() - 6, 3, 8), 1, 1);
    pPainter->drawRoundedRect(QRectF(c.x() - 1.5, c.y() + 3, 3, 3), 1.5, 1.5);
    pPainter->restore();
}

int FacetraGraphicsItem::GetItemType() const
{
    return ItemTypeElement;
}

// Repeats the constructor's settings for subclasses that override this method and chain to it, as
// BackgroundBase does before setting z to 0.
void FacetraGraphicsItem::InitFlags()
{
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    setZValue(1);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

FacetraScene* FacetraGraphicsItem::GetScene() const
{
    // Null when the item is in no scene or in a scene that is not a FacetraScene.
    return qobject_cast<FacetraScene*>(scene());
}

int FacetraGraphicsItem::type() const
{
    // Routes the toolkit type through the virtual GetItemType, so FromGraphicsItem and IsInGroup
    // can tell elements, groups and the scale apart.
    return GetItemType();
}

bool FacetraGraphicsItem::HasProperty(PropertyType eKey) const
{
    return m_lProperties.contains(eKey);
}

void FacetraGraphicsItem::SetProperty(PropertyType eKey, const QVariant& rValue)
{
    // Example: a listed key set to QVariant() is unlisted and its data cleared, while an unlisted
    // key set to a valid value is appended at the end of the list, which fixes its place in
    // CollectPasteValues order.
    const bool bListed = HasProperty(eKey);
    if (bListed && rValue.isNull())
        m_lProperties.removeAll(eKey);
    else if (!bListed && rValue.isValid())
        m_lProperties.append(eKey);
    setData(eKey, rValue);
}

void FacetraGraphicsItem::RemoveProperty(PropertyType eKey)
{
    // Unlisting and clearing happen even when the key was never listed.
    m_lProperties.removeAll(eKey);
    setData(eKey, QVariant());
}

void FacetraGraphicsItem::SetProperties(const PropertyValues& rValues)
{
    // Undo and redo go through here, so a key removed since an edit command was made is skipped
    // rather than listed again.
    for (const PropertyValue& rPair : rValues)
    {
        if (HasProperty(rPair.first))
            setData(rPair.first, rPair.second);
    }
}

QVariant FacetraGraphicsItem::GetProperty(PropertyType eKey) const
{
    return data(eKey);
}

PropertyValues FacetraGraphicsItem::CollectPasteValues(const FacetraGraphicsItem& rTarget,
                                                       const FacetraGraphicsItem& rSource)
{
    PropertyValues values;
    // Example: the source holds ptWidth 40 and a choice value the target does not offer, and the
    // target lists both keys; the result holds only (ptWidth, 40).
    for (PropertyType eKey : rSource.m_lProperties)
    {
        if (!rTarget.HasProperty(eKey))
            continue;
        const QVariant value = rSource.data(eKey);
        if (PropertyTable::IsChoice(eKey) && !rTarget.GetChoices(eKey).contains(value.toString()))
            continue;
        values.append(qMakePair(eKey, value));
    }
    return values;
}

void FacetraGraphicsItem::CopyPropertiesFrom(const FacetraGraphicsItem& rSource)
{
    SetProperties(CollectPasteValues(*this, rSource));
}

void FacetraGraphicsItem::Validate()
{
    const QStringList warnings = GetWarnings();
    m_bValid = warnings.isEmpty();
    // With no warnings the tooltip is set to empty text, which removes it.
    setToolTip(warnings.join(QLatin1Char('\n')));
}

void FacetraGraphicsItem::NotifyModified()
{
    if (FacetraScene* pScene = GetScene())
        pScene->SetModified();
}

void FacetraGraphicsItem::NotifyPropertiesChanged()
{
    if (FacetraScene* pScene = GetScene())
        emit pScene->UpdateProperties();
}

void FacetraGraphicsItem::RefreshItem()
{
    // Redraw paints at once, so any pending state left by a deferred refresh is dropped.
    Redraw();
    m_bPicturePending = false;
    // Every path that changes an element refreshes it (opening, edits, undo, redo, units):
    // the warning mark and tooltip follow its properties.
    Validate();
    update();
    NotifyModified();
}

void FacetraGraphicsItem::RefreshItemDeferred()
{
    const QSize size = PreparePicture();
    // Kinds that can tell their size only by painting are refreshed immediately instead.
    if (!size.isValid())
    {
        RefreshItem();
        return;
    }
    // Must precede the size change: the toolkit needs the old bounds to repaint and reindex, and
    // boundingRect reads m_pendingSize from then on.
    prepareGeometryChange();
    m_pendingSize = size;
    m_bPicturePending = true;
    // An earlier picture no longer matches the properties; its memory is not kept.
    if (!QGraphicsPixmapItem::pixmap().isNull())
        QGraphicsPixmapItem::setPixmap(QPixmap());
    // With both painted sizes emptied and the flag set, GetSize, boundingRect and shape all answer
    // from m_pendingSize.
    m_picturePixels = QSize();
    m_pictureSize = QSizeF();
    Validate();
    update();
    NotifyModified();
}

QGraphicsItem* FacetraGraphicsItem::GraphicsItem()
{
    // A group's scene-side item is its QGraphicsItemGroup base, a different subobject from this
    // pixmap item; this relies on every item reporting the group type being a FacetraGroupItem.
    if (GetItemType() == ItemTypeGroup)
        return static_cast<QGraphicsItemGroup*>(static_cast<FacetraGroupItem*>(this));
    return this;
}

const QGraphicsItem* FacetraGraphicsItem::GraphicsItem() const
{
    return const_cast<FacetraGraphicsItem*>(this)->GraphicsItem();
}

QString FacetraGraphicsItem::Where() const
{
    const QPoint position = scenePos().toPoint();
    return QStringLiteral("%1 at (%2, %3)").arg(GetTypeKey()).arg(position.x()).arg(position.y());
}

FacetraGraphicsItem* FacetraGraphicsItem::FromGraphicsItem(QGraphicsItem* pItem)
{
    if (!pItem)
        return nullptr;
    const int iType = pItem->type();
    // The type check runs first, so dynamic_cast is tried only on items reporting one of these
    // three types.
    if (iType != ItemTypeElement && iType != ItemTypeGroup && iType != ItemTypeScale)
        return nullptr;
    return dynamic_cast<FacetraGraphicsItem*>(pItem);
}

} // namespace gui
