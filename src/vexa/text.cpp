#include "vexa/text.h"

#include <QPainter>
#include <QPixmap>

#include "engine/elementpainter.h"
#include "engine/elementpicture.h"

namespace gui::vexa
{

Text::Text(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
           QGraphicsItem* pParent)
    : Base(pVocabulary, pUnits, pParent)
{
    SetProperty(ptLabel, QStringLiteral("Label"));
    SetProperty(ptLabelSize, QStringLiteral("Normal"));
    InitFlags();
}

QStringList Text::GetChoices(PropertyType eKey) const
{
    if (eKey == ptLabelSize)
        return Base::GetChoices(eKey).mid(0, 3); // Tiny, Small, Normal
    return Base::GetChoices(eKey);
}

QStringList Text::GetWarnings() const
{
    QStringList warnings;
    AppendLabelWarning(warnings);
    return warnings;
}

QByteArray Text::DisplayedBytes() const
{
    const QByteArray label = LabelBytes();
    // An empty label would leave an invisible element on the page.
    if (label.isEmpty() || label == " ")
        return QByteArrayLiteral("x");
    return label;
}

void Text::Redraw()
{
    const QByteArray text = DisplayedBytes();
    const int iFont = FontIdOf();
    const QSize size = ElementPainter::MeasureText(text, iFont);
    ElementPicture picture(size);
    // A picture too large to allocate is left empty rather than painted into nothing.
    if (!picture.IsNull())
        ElementPainter::DrawText(picture.Painter(), 0, 0, text, iFont, GetStateColor(),
                                 ElementPainter::alLeft);
    setPixmap(picture.Take());
}

QSize Text::PreparePicture()
{
    return ElementPainter::MeasureText(DisplayedBytes(), FontIdOf());
}

} // namespace gui::vexa
