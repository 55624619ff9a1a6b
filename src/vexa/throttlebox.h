/*
 * Declares the throttle box: a Box that keeps Box's picture but narrows the function choices and
 * drops the limits and warnings.
 */
#pragma once

#include "vexa/box.h"

namespace gui::vexa
{

// The box picture showing the throttle position.
class ThrottleBox : public Box
{
public:
    ThrottleBox(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekThrottleBox; }
    QString GetTypeKey() const override { return QStringLiteral("throttle-box"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    // Paints exactly as Box does.
    void Redraw() override;
};

} // namespace gui::vexa
