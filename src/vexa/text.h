#pragma once

#include "vexa/base.h"

namespace gui::vexa
{

// A fixed label drawn in one of the three smaller element fonts.
class Text : public Base
{
public:
    Text(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
         QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekText; }
    QString GetTypeKey() const override { return QStringLiteral("string"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;

    // The glyph codes drawn: the label, or "x" when it would leave nothing visible.
    QByteArray DisplayedBytes() const;
};

} // namespace gui::vexa
