/*
 * A band bar whose resizable length is its height. It only supplies the picture and its size, both
 * drawn by the gauge painter with the element's low and high end ids.
 */
#include "vexa/verticalbar.h"

#include "vexa/gaugepainter.h"

namespace gui::vexa
{

VerticalBar::VerticalBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                         QGraphicsItem* pParent)
    : BandBar(pVocabulary, pUnits, ptHeight, pParent)
{
}

QPixmap VerticalBar::Picture(int iLength, int iPercent) const
{
    return GaugePainter::VerticalBarPicture(iLength, iPercent, LowEndId(), HighEndId());
}

QSize VerticalBar::PictureSize(int iLength) const
{
    return GaugePainter::VerticalBarSize(iLength);
}

} // namespace gui::vexa
