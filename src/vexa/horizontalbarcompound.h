#pragma once

#include "vexa/box.h"

namespace gui::vexa
{

// A label, a horizontal band bar with its marker and the value, in one element.
class HorizontalBarCompound : public Box
{
public:
    HorizontalBarCompound(const ElementVocabulary* pVocabulary,
                          const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekHorizontalBarCompound; }
    QString GetTypeKey() const override { return QStringLiteral("bar-navbox"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
