#pragma once

#include "vexa/horizontalbarcompound.h"

namespace gui::vexa
{

// The compound bar with the carburetor layout: green at both ends and a
// yellow band in the middle, where ice forms.
class CarburetorBar : public HorizontalBarCompound
{
public:
    CarburetorBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                  QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekCarburetorBar; }
    QString GetTypeKey() const override { return QStringLiteral("bar-navbox"); }
    QMap<QString, QString> GetXmlAttributes() const override;
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
};

} // namespace gui::vexa
