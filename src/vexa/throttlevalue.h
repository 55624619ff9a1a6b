#pragma once

#include "vexa/value.h"

namespace gui::vexa
{

// The throttle position as a number, painted as a value.
class ThrottleValue : public Value
{
public:
    ThrottleValue(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                  QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekThrottleValue; }
    QString GetTypeKey() const override { return QStringLiteral("throttle-value"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
};

} // namespace gui::vexa
