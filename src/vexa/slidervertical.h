#pragma once

#include "vexa/base.h"

namespace gui::vexa
{

// A trim, flap or throttle position as a knob on a vertical track.
class SliderVertical : public Base
{
public:
    SliderVertical(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                   QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekSliderVertical; }
    QString GetTypeKey() const override { return QStringLiteral("slider-ver"); }
    QStringList GetChoices(PropertyType eKey) const override;
    bool IsInsidePage() const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;

    // Pixels the page test allows beyond the picture for the overhanging knob.
    static constexpr int KnobOverhang = 5;
};

} // namespace gui::vexa
