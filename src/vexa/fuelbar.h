#pragma once

#include "vexa/box.h"

namespace gui::vexa
{

// A tank tube filled to the test value's share of the capacity.
class FuelBar : public Box
{
public:
    FuelBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
            QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekFuelBar; }
    QString GetTypeKey() const override { return QStringLiteral("bar-fuel"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
