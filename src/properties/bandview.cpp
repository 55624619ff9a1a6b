/*
 * Fits the band strip into the view on every resize, keeping its aspect ratio, and keeps Tab and
 * Backtab cycling through the scene's limit items while one of them has focus.
 */
#include "properties/bandview.h"

#include "properties/bandlimititem.h"
#include "properties/bandscene.h"

namespace gui
{

BandView::BandView(BandScene* pScene, QWidget* pParent) : QGraphicsView(pScene, pParent)
{
    setRenderHint(QPainter::Antialiasing);
}

bool BandView::focusNextPrevChild(bool bNext)
{
    auto* pScene = qobject_cast<BandScene*>(scene());
    auto* pFocused = pScene ? dynamic_cast<BandLimitItem*>(pScene->focusItem()) : nullptr;
    const QList<BandLimitItem*>& limits = pScene ? pScene->LimitItems() : QList<BandLimitItem*>();
    const int iIndex = pFocused ? limits.indexOf(pFocused) : -1;
    // Focus outside the limit items goes along the normal widget chain.
    if (iIndex < 0)
        return QGraphicsView::focusNextPrevChild(bNext);
    const int n = limits.size();
    // Wraps both ways: with three limits, Tab from index 2 goes to 0 and Backtab from 0 goes to 2.
    // Adding n before subtracting keeps the remainder non-negative.
    const int iNext = bNext ? (iIndex + 1) % n : (iIndex + n - 1) % n;
    limits.at(iNext)->setFocus(Qt::TabFocusReason);
    return true;
}

void BandView::resizeEvent(QResizeEvent* pEvent)
{
    QGraphicsView::resizeEvent(pEvent);
    if (scene())
        fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
}

} // namespace gui
