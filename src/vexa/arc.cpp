/*
 * Builds the round gauge element. It starts as an airspeed gauge with red-yellow-green ends and
 * offers only the functions meant for arcs. Redraw asks GaugePainter for a picture built from the
 * label, the value text, both end styles, the needle position and the state colour.
 */
#include "vexa/arc.h"
#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/gaugepainter.h"

namespace gui::vexa
{

Arc::Arc(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
         QGraphicsItem* pParent)
    : Box(pVocabulary, pUnits, pParent)
{
    SetProperty(ptFunction, FunctionCaption(parameter::ciIas));
    SetProperty(ptLowEnd, QStringLiteral("Red-Yellow-Green"));
    SetProperty(ptHighEnd, QStringLiteral("Green-Yellow-Red"));
    InitFlags();
}

QStringList Arc::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::Arc().Labels();
    return Box::GetChoices(eKey);
}

QStringList Arc::GetWarnings() const
{
    QStringList warnings;
    AppendLimitWarnings(warnings);
    AppendLabelWarning(warnings);
    return warnings;
}

void Arc::Redraw()
{
    // The needle position comes from BandPosition, with the arc's own red and yellow fractions
    // passed as t and m.
    const float fPosition =
        BandPosition(FloatProperty(ptTestValue), ArcRedFraction, ArcYellowFraction);
    setPixmap(GaugePainter::ArcPicture(LabelBytes(), ValueText(), LowEndId(), HighEndId(),
                                       fPosition, GetStateColor()));
}

QSize Arc::PreparePicture()
{
    return GaugePainter::ArcSize();
}

} // namespace gui::vexa
