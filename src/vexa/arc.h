#pragma once

#include "vexa/box.h"

namespace gui::vexa
{

// A round gauge: coloured dial halves for the low and high ends, a needle
// placed by the band position, the label above and the value below.
class Arc : public Box
{
public:
    Arc(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
        QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekArc; }
    QString GetTypeKey() const override { return QStringLiteral("arc"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
