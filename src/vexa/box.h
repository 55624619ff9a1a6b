#pragma once

#include "vexa/value.h"

namespace gui::vexa
{

// A titled frame around a value: always white texts on black in a grey frame.
class Box : public Value
{
public:
    Box(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
        QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekBox; }
    QString GetTypeKey() const override { return QStringLiteral("navbox"); }
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
