#pragma once

#include "vexa/base.h"

namespace gui::vexa
{

// A single vertical band bar, low end at the bottom; its height is resizable.
class VerticalBar : public Base
{
public:
    VerticalBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekVerticalBar; }
    QString GetTypeKey() const override { return QStringLiteral("vb"); }
    QStringList GetChoices(PropertyType eKey) const override;
    void InitFlags() override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
