#pragma once

#include "vexa/base.h"

namespace gui::vexa
{

// A single horizontal band bar with a marker; its width is resizable.
class HorizontalBar : public Base
{
public:
    HorizontalBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                  QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekHorizontalBar; }
    QString GetTypeKey() const override { return QStringLiteral("horizontal-bar"); }
    QStringList GetChoices(PropertyType eKey) const override;
    void InitFlags() override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
