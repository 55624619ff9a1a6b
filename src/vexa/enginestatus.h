#pragma once

#include "vexa/base.h"

namespace gui::vexa
{

// The status block of an electronically controlled engine: two captions
// and two status lights.
class EngineStatus : public Base
{
public:
    EngineStatus(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                 QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekEngineStatus; }
    QString GetTypeKey() const override { return QStringLiteral("engine-status"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;
};

} // namespace gui::vexa
