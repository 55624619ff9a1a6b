/*
 * Sets up the horizontal compound bar for carburetor temperature, where only the low end carries a
 * band layout, green at both ends with yellow between. The constructor clears the alarm styles and
 * the high end, then seeds the function and the four limits before InitFlags. GetChoices narrows
 * the function list and offers one low-end caption, so the layout cannot be switched. GetWarnings
 * checks the label, then the limits as one ordered chain.
 */
#include "vexa/carburetorbar.h"
#include "vexa/gaugepainter.h"

#include "parameter/elementfunctions.h"
#include "parameter/paramfunction.h"
#include "vexa/elementvocabulary.h"

namespace gui::vexa
{

CarburetorBar::CarburetorBar(const ElementVocabulary* pVocabulary,
                             const parameter::GlobalUnits* pUnits, QGraphicsItem* pParent)
    : HorizontalBarCompound(pVocabulary, pUnits, pParent)
{
    SetProperty(ptAlarmLow, QVariant());
    SetProperty(ptAlarmHigh, QVariant());
    SetProperty(ptHighEnd, QVariant());
    // The defaults put the yellow band at 25..75 inside the green range 0..100, matching the
    // low-end caption set just below.
    SetProperty(ptFunction, FunctionCaption(parameter::ciCarburetorTemperature));
    SetProperty(ptYellowLow, 25.0f);
    SetProperty(ptGreenLow, 0.0f);
    SetProperty(ptGreenHigh, 100.0f);
    SetProperty(ptYellowHigh, 75.0f);
    SetProperty(ptLowEnd, QStringLiteral("Green-Yellow-Green"));
    InitFlags();
}

QMap<QString, QString> CarburetorBar::GetXmlAttributes() const
{
    return {{QStringLiteral("type"), QStringLiteral("gyg-hor-bar")}};
}

QStringList CarburetorBar::GetChoices(PropertyType eKey) const
{
    if (eKey == ptFunction)
        return parameter::ElementFunctions::CarburetorBar().Labels();
    if (eKey == ptLowEnd)
        return QStringList{GetVocabulary()->LowEnds().LabelOfId(eiCarburetor)};
    return HorizontalBarCompound::GetChoices(eKey);
}

QStringList CarburetorBar::GetWarnings() const
{
    QStringList warnings;
    AppendLabelWarning(warnings);
    // The yellow band lies inside the green range: green low < yellow low <
    // yellow high < green high.
    const int iCode = ComparisonCodeOfEnd(LowEndId());
    const QString qsGreenLow = QStringLiteral("Green Low");
    const QString qsYellowLow = QStringLiteral("Yellow Low");
    const QString qsYellowHigh = QStringLiteral("Yellow High");
    const QString qsGreenHigh = QStringLiteral("Green High");
    CompareValues(warnings, iCode, FloatProperty(ptGreenLow), FloatProperty(ptYellowLow),
                  qsGreenLow, qsYellowLow);
    CompareValues(warnings, iCode, FloatProperty(ptYellowLow), FloatProperty(ptYellowHigh),
                  qsYellowLow, qsYellowHigh);
    CompareValues(warnings, iCode, FloatProperty(ptYellowHigh), FloatProperty(ptGreenHigh),
                  qsYellowHigh, qsGreenHigh);
    return warnings;
}

void CarburetorBar::Redraw()
{
    HorizontalBarCompound::Redraw();
}

} // namespace gui::vexa
