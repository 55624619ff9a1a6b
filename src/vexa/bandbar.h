#pragma once

#include <QPixmap>

#include "vexa/base.h"

namespace gui::vexa
{

// A single band bar with a marker, resizable along its length: the common part of the
// horizontal and the vertical bar, which differ only in direction.
class BandBar : public Base
{
public:
    QStringList GetChoices(PropertyType eKey) const override;
    void InitFlags() override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;

protected:
    // A bar whose length is the property eLength (the width or the height).
    BandBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
            PropertyType eLength, QGraphicsItem* pParent);

    // The bar of the given length with its marker at iPercent.
    virtual QPixmap Picture(int iLength, int iPercent) const = 0;
    // The size of that picture.
    virtual QSize PictureSize(int iLength) const = 0;

private:
    PropertyType m_eLength;
};

} // namespace gui::vexa
