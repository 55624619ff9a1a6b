#pragma once

#include "vexa/slidervertical.h"

namespace gui::vexa
{

// The slider turned by 90 degrees: a knob on a horizontal track.
class SliderHorizontal : public SliderVertical
{
public:
    SliderHorizontal(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                     QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekSliderHorizontal; }
    QString GetTypeKey() const override { return QStringLiteral("slider-hor"); }
    bool IsInsidePage() const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
