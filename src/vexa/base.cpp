/*
 * Holds what every gauge element shares. Properties are stored through FacetraGraphicsItem, read
 * and written as XML through ElementXml, and their choice labels are resolved to ids through the
 * element vocabulary. The limits yellow low, green low, green high and yellow high drive both
 * BandPosition, which turns a test value into a 0 to 1 position along the coloured bands, and the
 * limit warnings, which run only when a low or high alarm is set. Subclasses call BandPosition
 * with their own red and yellow fractions and append the warnings they need.
 */
#include "vexa/base.h"

#include <QPixmap>

#include "scene/propertytable.h"
#include "vexa/elementvocabulary.h"
#include "vexa/elementxml.h"

namespace gui::vexa
{

namespace
{

// Captions whose decimals and steps do not follow their function descriptor.
constexpr int ThrottleCanId = 414;

// Band width times the share of a limit interval, multiplied before dividing
// as the instrument evaluates it: in single precision the other grouping moves
// a marker by a pixel. An empty interval (two equal limits) gives 0 so that the
// value sits at the start of its band instead of becoming NaN, which the bars
// would turn into a pixel position.
float Scaled(float fWidth, float fPart, float fWhole)
{
    return fWhole == 0.0f ? 0.0f : fWidth * fPart / fWhole;
}

} // namespace

Base::Base(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
           QGraphicsItem* pParent)
    : FacetraGraphicsItem(pUnits), m_pVocabulary(pVocabulary)
{
    // Every choice lookup dereferences the vocabulary, so it must outlive the element.
    Q_ASSERT(pVocabulary);
    setAcceptHoverEvents(true);
    if (pParent)
        setParentItem(pParent);
}

void Base::WriteXml(XmlWriter& rWriter) const
{
    ElementXml::Write(*this, rWriter);
}

void Base::ReadXml(const QDomElement& rElement)
{
    ElementXml::Read(*this, rElement);
}

// Only properties whose values are vocabulary labels have a table; any other key gives null, which
// ChoiceId turns into -1.
const VocabularyTable* Base::TableOf(PropertyType eKey) const
{
    switch (eKey)
    {
    case ptLabelSize:
        return &m_pVocabulary->Fonts();
    case ptAlignment:
        return &m_pVocabulary->Alignments();
    case ptEngineType:
        return &m_pVocabulary->EngineTypes();
    case ptLowEnd:
        return &m_pVocabulary->LowEnds();
    case ptHighEnd:
        return &m_pVocabulary->HighEnds();
    case ptAlarmLow:
    case ptAlarmHigh:
        return &m_pVocabulary->AlarmStyles();
    default:
        return nullptr;
    }
}

int Base::ChoiceId(PropertyType eKey) const
{
    const VocabularyTable* pTable = TableOf(eKey);
    if (!pTable)
        return -1;
    // The lookup uses the stored text, so a label missing from the table falls through to the
    // result below.
    const VocabularyRow* pRow = pTable->FindByLabel(TextProperty(eKey));
    if (pRow)
        return pRow->iId;
    // The alarm-style search yields an all-zero row when nothing matches.
    return (eKey == ptAlarmLow || eKey == ptAlarmHigh) ? 0 : -1;
}

// An element without a low-end property treats both ends as green.
int Base::LowEndId() const
{
    return HasProperty(ptLowEnd) ? ChoiceId(ptLowEnd) : eiGreen;
}

int Base::HighEndId() const
{
    return HasProperty(ptLowEnd) ? ChoiceId(ptHighEnd) : eiGreen;
}

// A missing or non-numeric value reads as 0.
float Base::FloatProperty(PropertyType eKey) const
{
    return GetProperty(eKey).toFloat();
}

QString Base::TextProperty(PropertyType eKey) const
{
    return GetProperty(eKey).toString();
}

QByteArray Base::LabelBytes() const
{
    return TextProperty(ptLabel).toLatin1();
}

QString Base::FunctionCaption(int iCanId)
{
    return parameter::FindByCanId(iCanId).label;
}

parameter::FunctionInfo Base::FunctionRow() const
{
    return parameter::FindByLabel(TextProperty(ptFunction));
}

QStringList Base::GetChoices(PropertyType eKey) const
{
    switch (eKey)
    {
    case ptLabelSize:
        return m_pVocabulary->Fonts().Labels();
    case ptAlignment:
        return m_pVocabulary->Alignments().Labels();
    case ptFunction:
        // Every function label is offered except the one for ThrottleCanId.
        return parameter::FunctionLabelsExcept({ThrottleCanId}, true);
    case ptEngineType:
        // Only the engine types with ids 1 and 2 are offered, in that order.
        return {m_pVocabulary->EngineTypes().LabelOfId(1),
                m_pVocabulary->EngineTypes().LabelOfId(2)};
    case ptCount:
    {
        QStringList counts;
        for (int i = 2; i <= 12; ++i)
            counts << QString::number(i);
        return counts;
    }
    case ptLowEnd:
    {
        QStringList ends;
        for (const VocabularyRow& rRow : m_pVocabulary->LowEnds())
        {
            // The carburetor style is left out of the low-end choices, yet BandPosition still
            // handles it when it is stored.
            if (rRow.iId != eiCarburetor)
                ends << rRow.Label();
        }
        return ends;
    }
    case ptHighEnd:
        return m_pVocabulary->HighEnds().Labels();
    case ptAlarmLow:
    case ptAlarmHigh:
        return m_pVocabulary->AlarmStyles().Labels();
    default:
        return {};
    }
}

QString Base::GetPropertyName(PropertyType eKey) const
{
    const QString qsName = FacetraGraphicsItem::GetPropertyName(eKey);
    if (!PropertyTable::IsUnitValue(eKey))
        return qsName;
    // A unit-bearing property gets its unit appended, as "<name> [<unit>]".
    return qsName + QStringLiteral(" [%1]").arg(GetUnitName());
}

int Base::GetFunction() const
{
    return int(FunctionRow().function);
}

int Base::GetFunctionIndex() const
{
    const parameter::FunctionInfo info = FunctionRow();
    // The result is the function's CAN id, not a list index; an empty row gives -1.
    return info.IsEmpty() ? -1 : info.canId;
}

int Base::GetDecimals() const
{
    const QString qsFunction = TextProperty(ptFunction);
    if (qsFunction == parameter::FuelPressureCarburetorLabel())
        return 2;
    if (qsFunction == parameter::FuelPressureInjectionLabel())
        return 1;
    // The throttle caption is compared only when a function is set.
    if (!qsFunction.isEmpty() && qsFunction == FunctionCaption(ThrottleCanId))
        return 0;
    return FacetraGraphicsItem::GetDecimals();
}

float Base::GetStep() const
{
    const QString qsFunction = TextProperty(ptFunction);
    if (qsFunction == parameter::FuelPressureCarburetorLabel() ||
        qsFunction == parameter::FuelPressureInjectionLabel())
        return 0.01f;
    return FacetraGraphicsItem::GetStep();
}

// v is the value, t the red fraction and m the yellow fraction; the result is a position from 0 to
// 1. Take t = 0.1, m = 0.2, a red-yellow low end, y1 = 10 and g1 = 25: v = 5 gives t/2 = 0.05, and
// v = 20 gives 0.1 + 0.1 × 10/15 ≈ 0.167.
float Base::BandPosition(float v, float t, float m) const
{
    const float y1 = FloatProperty(ptYellowLow);
    const float g1 = FloatProperty(ptGreenLow);
    const float g2 = FloatProperty(ptGreenHigh);
    const float y2 = FloatProperty(ptYellowHigh);
    const int iLow = LowEndId();
    const int iHigh = HighEndId();

    // With a carburetor low end, values up to green low sit at 0 and rise to m at yellow low. The
    // yellow span fills the middle, and values above yellow high rise to 1 at green high.
    if (iLow == eiCarburetor)
    {
        if (v < y1)
            return v <= g1 ? 0.0f : Scaled(m, v - g1, y1 - g1);
        if (v <= y2)
            return m + Scaled(1.0f - 2.0f * m, v - y1, y2 - y1);
        return v >= g2 ? 1.0f : (1.0f - m) + Scaled(m, v - y2, g2 - y2);
    }
    if (v < g1)
    {
        switch (iLow)
        {
        case eiRedYellow:
            return v < y1 ? t / 2.0f : t + Scaled(m - t, v - y1, g1 - y1);
        case eiYellow:
            return Scaled(m, std::max(v, y1) - y1, g1 - y1);
        case eiRed:
            return t / 2.0f;
        default:
            return 0.0f;
        }
    }
    if (v > g2)
    {
        switch (iHigh)
        {
        case eiRedYellow:
            return v > y2 ? 1.0f - t / 2.0f
                          : (1.0f - m) + Scaled((1.0f - t) - (1.0f - m), v - g2, y2 - g2);
        case eiYellow:
            return (1.0f - m) + Scaled(m, std::min(v, y2) - g2, y2 - g2);
        case eiRed:
            return 1.0f - t / 2.0f;
        default:
            return 1.0f;
        }
    }
    // In the green span each side follows its end style: ids up to eiYellow leave m, eiRed leaves
    // t, and any other style lets green reach 0 or 1.
    const float lo = iLow <= eiYellow ? m : (iLow == eiRed ? t : 0.0f);
    const float hi = iHigh <= eiYellow ? 1.0f - m : (iHigh == eiRed ? 1.0f - t : 1.0f);
    return lo + Scaled(hi - lo, v - g1, g2 - g1);
}

QString Base::ComparisonName(int iCode)
{
    switch (iCode)
    {
    case cmLess:
        return QStringLiteral("less than");
    case cmGreaterOrEqual:
        return QStringLiteral("greater than or equal to");
    case cmLessOrEqual:
        return QStringLiteral("less than or equal to");
    case cmGreater:
        return QStringLiteral("greater than");
    case cmEqual:
        return QStringLiteral("equal to");
    case cmEqual + 1:
        // The partner of "equal to", which the instrument's table never named.
        return QStringLiteral("different from");
    default:
        return QStringLiteral("INVALID COMPARISON VALUE");
    }
}

// The first limit must be at most the second for a green end, equal to it for a red end, and
// strictly below it for any other end.
int Base::ComparisonCodeOfEnd(int iEndId)
{
    if (iEndId == eiGreen)
        return cmLessOrEqual;
    if (iEndId == eiRed)
        return cmEqual;
    return cmLess;
}

// Only less, less-or-equal and equal are tested; any other code counts as failing and always adds
// a warning.
void Base::CompareValues(QStringList& rWarnings, int iCode, float fA, float fB,
                         const QString& rqsNameA, const QString& rqsNameB)
{
    bool bHolds = true;
    switch (iCode)
    {
    case cmLess:
        bHolds = fA < fB;
        break;
    case cmLessOrEqual:
        bHolds = fA <= fB;
        break;
    case cmEqual:
        bHolds = fA == fB;
        break;
    default:
        bHolds = false;
        break;
    }
    if (bHolds)
        return;
    // The named relation is the one that holds instead: the code's partner.
    const int iPartner = iCode % 2 == 0 ? iCode + 1 : iCode - 1;
    rWarnings << QStringLiteral("'%1' should not be %2 '%3'.")
                     .arg(rqsNameA, ComparisonName(iPartner), rqsNameB);
}

// ComparisonName(cmGreater) makes this read "should not be greater than N characters", with N =
// MaxLabelLength.
QString Base::LabelLengthWarning()
{
    return QStringLiteral("'%1' should not be %2 %3 characters.")
        .arg(PropertyTable::Label(ptLabel), ComparisonName(cmGreater))
        .arg(MaxLabelLength);
}

void Base::AppendLabelWarning(QStringList& rWarnings) const
{
    // The length is counted in QString characters, while the drawn label uses its Latin-1 bytes.
    if (TextProperty(ptLabel).length() > MaxLabelLength)
        rWarnings << LabelLengthWarning();
}

void Base::AppendRangeWarnings(QStringList& rWarnings) const
{
    const QPair<float, float> range = GetRange();
    // An empty, reversed or NaN range skips the check, because no value could fit it.
    if (!(range.first < range.second))
        return;
    for (const PropertyType eKey : {ptYellowLow, ptGreenLow, ptGreenHigh, ptYellowHigh})
    {
        if (!HasProperty(eKey))
            continue;
        const float fValue = FloatProperty(eKey);
        // Bounds are inclusive: with a range of 0 to 100, a limit of 100 passes and 100.5 warns.
        if (fValue >= range.first && fValue <= range.second)
            continue;
        rWarnings << QStringLiteral("'%1' should not be outside the function's range %2 to %3.")
                         .arg(PropertyTable::Label(eKey))
                         .arg(double(range.first))
                         .arg(double(range.second));
    }
}

void Base::AppendLimitWarnings(QStringList& rWarnings) const
{
    // A missing alarm property counts as off (0), and so does an alarm label that matches nothing,
    // since ChoiceId gives 0 for it.
    const int iAlarmLow = HasProperty(ptAlarmLow) ? ChoiceId(ptAlarmLow) : 0;
    const int iAlarmHigh = HasProperty(ptAlarmHigh) ? ChoiceId(ptAlarmHigh) : 0;
    if (iAlarmLow == 0 && iAlarmHigh == 0)
        return;
    AppendRangeWarnings(rWarnings);
    const QString qsYellowLow = PropertyTable::Label(ptYellowLow);
    const QString qsGreenLow = PropertyTable::Label(ptGreenLow);
    const QString qsGreenHigh = PropertyTable::Label(ptGreenHigh);
    const QString qsYellowHigh = PropertyTable::Label(ptYellowHigh);
    // Green low must be strictly below green high whenever either alarm is set.
    CompareValues(rWarnings, cmLess, FloatProperty(ptGreenLow), FloatProperty(ptGreenHigh),
                  qsGreenLow, qsGreenHigh);
    if (iAlarmLow != 0)
    {
        // Each end's check follows its own style, so a red low end requires yellow low to equal
        // green low.
        CompareValues(rWarnings, ComparisonCodeOfEnd(LowEndId()), FloatProperty(ptYellowLow),
                      FloatProperty(ptGreenLow), qsYellowLow, qsGreenLow);
    }
    if (iAlarmHigh != 0)
    {
        CompareValues(rWarnings, ComparisonCodeOfEnd(HighEndId()), FloatProperty(ptGreenHigh),
                      FloatProperty(ptYellowHigh), qsGreenHigh, qsYellowHigh);
    }
}

void Base::RemoveLimitsAndAlarms()
{
    // Both alarms and all four limits are set to an empty QVariant in one pass.
    for (const PropertyType eKey :
         {ptAlarmLow, ptAlarmHigh, ptYellowLow, ptGreenLow, ptGreenHigh, ptYellowHigh})
        SetProperty(eKey, QVariant());
}

} // namespace gui::vexa
