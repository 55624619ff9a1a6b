#pragma once

#include <QBrush>
#include <QGraphicsEllipseItem>

namespace gui
{

// A colour swatch under the band strip: clicking it gives the selected bands its colour.
class BandColorItem : public QGraphicsEllipseItem
{
public:
    static constexpr int Diameter = 22;

    explicit BandColorItem(const QColor& rColor, QGraphicsItem* pParent = nullptr);

    QColor Color() const { return brush().color(); }
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption,
               QWidget* pWidget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
};

} // namespace gui
