#pragma once

#include "vexa/value.h"

namespace gui::vexa
{

// A time counter shown as hours and minutes; stored as a value with the
// type attribute "time-value".
class Time : public Value
{
public:
    Time(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
         QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekTime; }
    QString GetTypeKey() const override { return QStringLiteral("value"); }
    QMap<QString, QString> GetXmlAttributes() const override;
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
};

} // namespace gui::vexa
