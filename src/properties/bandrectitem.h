#pragma once

#include <QGraphicsRectItem>

namespace gui
{

// One band of the band strip: a rectangle in the band's colour that takes a
// colour dropped on it.
class BandRectItem : public QGraphicsRectItem
{
public:
    static constexpr int Size = 20;

    explicit BandRectItem(int iColorCode, QGraphicsItem* pParent = nullptr);

    // Band colour codes: 1 red, 2 yellow, 3 green, 4 blue, 5 white; other codes show light
    // grey, and a colour that is none of the five gives code 0.
    static QColor ColorOfCode(int iCode);
    static int CodeOfColor(const QColor& rColor);

    int ColorCode() const;
    void SetColor(const QColor& rColor);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent* pEvent) override;
};

} // namespace gui
