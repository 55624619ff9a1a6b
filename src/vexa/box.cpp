#include "vexa/box.h"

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
    // Until its own picture is drawn the box shows its outline at its size.
    SetOutlinePicture(99, 62);
}

} // namespace gui::vexa
