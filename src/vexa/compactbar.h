#pragma once

#include "vexa/horizontalbarcompound.h"

namespace gui::vexa
{

// A stack of thin band bars, one per cylinder, with the label and the value.
class CompactBar : public HorizontalBarCompound
{
public:
    CompactBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
               QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekCompactBar; }
    QString GetTypeKey() const override { return QStringLiteral("bar-compact"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
