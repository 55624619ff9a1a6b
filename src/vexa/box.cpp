#include "vexa/box.h"
#include "vexa/gaugepainter.h"

namespace gui::vexa
{

Box::Box(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
         QGraphicsItem* pParent)
    : Value(pVocabulary, pUnits, pParent)
{
    SetProperty(ptLabelSize, QVariant());
    SetProperty(ptAlignment, QVariant());
    SetProperty(ptLabel, QStringLiteral("Label"));
    InitFlags();
}

QStringList Box::GetWarnings() const
{
    QStringList warnings;
    AppendLimitWarnings(warnings);
    AppendLabelWarning(warnings);
    return warnings;
}

void Box::Redraw()
{
    // Always white on black in a grey frame: the box does not follow the colour state.
    setPixmap(GaugePainter::BoxPicture(LabelBytes(), ValueText()));
}

QSize Box::PreparePicture()
{
    return GaugePainter::BoxSize();
}

} // namespace gui::vexa
