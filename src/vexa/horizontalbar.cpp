/*
 * Gives BandBar a horizontal picture. ptWidth is passed as the length property, and Picture and
 * PictureSize hand that length, the percent and the band-end ids to GaugePainter's horizontal bar
 * functions.
 */
#include "vexa/horizontalbar.h"

#include "vexa/gaugepainter.h"

namespace gui::vexa
{

HorizontalBar::HorizontalBar(const ElementVocabulary* pVocabulary,
                             const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : BandBar(pVocabulary, pUnits, ptWidth, pParent)
{
}

QPixmap HorizontalBar::Picture(int iLength, int iPercent) const
{
    return GaugePainter::HorizontalBarPicture(iLength, iPercent, LowEndId(), HighEndId());
}

QSize HorizontalBar::PictureSize(int iLength) const
{
    return GaugePainter::HorizontalBarSize(iLength);
}

} // namespace gui::vexa
