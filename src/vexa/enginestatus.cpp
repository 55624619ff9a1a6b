/*
 * Builds the engine status picture through GaugePainter, which picks the captions by the
 * engine-type choice id and colours them by the element's state colour.
 */
#include "vexa/enginestatus.h"
#include "vexa/gaugepainter.h"

#include "vexa/elementvocabulary.h"

namespace gui::vexa
{

EngineStatus::EngineStatus(const ElementVocabulary* pVocabulary,
                           const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : Base(pVocabulary, pUnits, pParent)
{
    SetProperty(ptEngineType, QStringLiteral("Rotax 915 iS"));
    InitFlags();
}

QStringList EngineStatus::GetChoices(PropertyType eKey) const
{
    if (eKey == ptEngineType)
        return Base::GetChoices(eKey) << GetVocabulary()->EngineTypes().LabelOfId(3);
    return Base::GetChoices(eKey);
}

QStringList EngineStatus::GetWarnings() const
{
    return {};
}

void EngineStatus::Redraw()
{
    setPixmap(GaugePainter::EngineStatusPicture(ChoiceId(ptEngineType), GetStateColor()));
}

QSize EngineStatus::PreparePicture()
{
    return GaugePainter::EngineStatusSize();
}

} // namespace gui::vexa
