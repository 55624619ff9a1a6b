#include "elementxml.h"

#include <QDebug>
#include <QDomElement>
#include <QHash>
#include <QPoint>
#include <QVariant>
#include <QtGlobal>

#include <cmath>

#include "file/xmlwriter.h"
#include "parameter/paramfunction.h"
#include "parameter/units.h"
#include "vexa/base.h"
#include "vexa/elementvocabulary.h"

namespace gui::vexa
{

namespace
{

const char* const KeyCenter = "center";
const char* const KeyRight = "right";
const qint32 UnitHours = 107;
const qint32 UnitPerCent = 113;
// Significant figures that tell every single-precision number apart.
const int MaxFloatDigits = 9;

QString Number(double dValue)
{
    return QString::number(dValue, 'g', 6);
}

// A property as the user entered it. Single-precision numbers are written in the general form
// with 6 significant figures, or more where 6 would not read back as the same number: widened
// to double they would show their binary tail, "0.30000001192092896" for 0.3.
QString PropertyText(const QVariant& rValue)
{
    if (static_cast<QMetaType::Type>(rValue.type()) != QMetaType::Float)
        return rValue.toString();
    const float fValue = rValue.toFloat();
    for (int iDigits = 6; iDigits < 9; ++iDigits)
    {
        const QString qsText = QString::number(fValue, 'g', iDigits);
        if (qsText.toFloat() == fValue)
            return qsText;
    }
    return QString::number(fValue, 'g', 9);
}

// A limit read from the file in the unit it is shown in. The file holds it in the function's
// fixed unit with 6 significant figures, and the conversion in single precision does not give
// back the number that was written (10 km/h stored as 2.77778 m/s reads back as 10.000008 and
// moves a needle). The value read is the shortest number in the shown unit that is written as
// the same stored number, which is the number the user entered.
float ShownLimit(float fStored, qint32 iFixed, qint32 iShown)
{
    const float fConverted = parameter::ConvertUnit(fStored, iFixed, iShown);
    if (iFixed == iShown || !std::isfinite(fConverted))
        return fConverted;
    const QString qsStored = Number(fStored);
    for (int iDigits = 1; iDigits <= MaxFloatDigits; ++iDigits)
    {
        const float fCandidate = QString::number(fConverted, 'g', iDigits).toFloat();
        if (Number(parameter::ConvertUnit(fCandidate, iShown, iFixed)) == qsStored)
            return fCandidate;
    }
    return fConverted;
}

// Stored positions are kept this far around the screen at most, as the position boxes are:
// a damaged or hostile number can neither overflow the anchor arithmetic nor lose the element
// millions of pixels away.
constexpr int kCoordinateLimit = 10000;

int Coordinate(double dValue)
{
    return static_cast<int>(qBound<double>(-kCoordinateLimit, dValue, kCoordinateLimit));
}

// A stored coordinate; text that is no whole number reads as 0, as it always has.
int ReadCoordinate(const QString& rqsText)
{
    bool bOk = false;
    const qlonglong iValue = rqsText.trimmed().toLongLong(&bOk);
    if (bOk)
        return static_cast<int>(qBound<qlonglong>(-kCoordinateLimit, iValue, kCoordinateLimit));
    // A whole number too long even for 64 bits still lies on its side of the screen.
    const double dValue = rqsText.trimmed().toDouble(&bOk);
    return bOk && std::isfinite(dValue) && dValue == std::floor(dValue) ? Coordinate(dValue) : 0;
}

// The cylinder number (1 to 12) of a per-cylinder label such as "CHT 3"; 0 when there is none.
int CylinderOfLabel(const QString& rqsLabel)
{
    bool bOk = false;
    const int iCylinder = rqsLabel.section(QLatin1Char(' '), 1, 1).toInt(&bOk);
    return bOk && iCylinder >= 1 && iCylinder <= parameter::CylinderCount ? iCylinder : 0;
}

// Where the anchor of an aligned element lies relative to its left edge.
int AnchorOffset(const QString& rqsAlignmentKey, int iWidth)
{
    if (rqsAlignmentKey == QLatin1String(KeyCenter))
        return iWidth / 2;
    if (rqsAlignmentKey == QLatin1String(KeyRight))
        return iWidth;
    return 0;
}

QString AlignmentKey(const Base& rElement)
{
    if (!rElement.HasProperty(ptAlignment))
        return QString();
    return rElement.GetVocabulary()->Alignments().KeyOfLabel(
        rElement.GetProperty(ptAlignment).toString());
}

parameter::Function FunctionOf(const Base& rElement)
{
    return parameter::FindByLabel(rElement.GetProperty(ptFunction).toString()).function;
}

// The unit limits are shown in, and the fixed unit the file holds them in.
qint32 ShownUnit(const Base& rElement, parameter::Function eFunction)
{
    if (eFunction == parameter::fnNone || !rElement.GetUnits())
        return parameter::NoUnit;
    return parameter::FunctionCurrentUnit(*rElement.GetUnits(), eFunction);
}

qint32 FixedUnit(parameter::Function eFunction)
{
    return eFunction == parameter::fnNone ? parameter::NoUnit : parameter::FunctionUnit(eFunction);
}

QString TypeOfFunctionKey(const QString& rqsKey)
{
    if (rqsKey == QLatin1String("engine-time") || rqsKey == QLatin1String("total-flight-time") ||
        rqsKey == QLatin1String("power-on-time"))
        return QStringLiteral("totalizer");
    if (rqsKey == QLatin1String("std-altitude"))
        return QStringLiteral("flight-level");
    if (rqsKey == QLatin1String("flight-time") || rqsKey == QLatin1String("engine-run-time"))
        return QStringLiteral("time");
    return QStringLiteral("float");
}

void WriteFunction(const Base& rElement, XmlWriter& rWriter)
{
    const QString qsLabel = rElement.GetProperty(ptFunction).toString();
    const bool bPerCylinder =
        (qsLabel.startsWith(QLatin1String("EGT")) || qsLabel.startsWith(QLatin1String("CHT"))) &&
        qsLabel.size() > 3;
    if (bPerCylinder)
    {
        const int iCylinder = CylinderOfLabel(qsLabel);
        if (iCylinder > 0)
            rWriter.TextElement(QStringLiteral("can-service"), QString::number(iCylinder - 1));
    }
    const parameter::FunctionInfo info = parameter::FindByLabel(qsLabel);
    rWriter.TextElement(QStringLiteral("can-id"), info.key);
    rWriter.TextElement(QStringLiteral("type"), TypeOfFunctionKey(info.key));

    if (info.function == parameter::fnNone)
    {
        qWarning().noquote() << "Key for function" << qsLabel << "was not found.";
        return;
    }
    const int iDecimals = rElement.GetDecimals();
    if (iDecimals >= 0)
        rWriter.TextElement(QStringLiteral("decimals"), QString::number(iDecimals));
    else
        rWriter.TextElement(QStringLiteral("round"), Number(rElement.GetRoundingStep()));

    qint32 iUnit = ShownUnit(rElement, info.function);
    if (info.key == QLatin1String("throttle-pos"))
        iUnit = UnitPerCent;
    else if (info.key == QLatin1String("flight-time"))
        iUnit = UnitHours;
    rWriter.TextElement(QStringLiteral("unit"), parameter::UnitName(iUnit));
}

// How a property is written to its tag and read back from it.
enum Written
{
    wrText,         // as entered; read back as text
    wrNumberOrText, // as entered; read back as the text stored, from which the element reads its
                    // number
    wrInteger,      // as entered; read back as an integer where it is one
    wrChoice,       // the key of its label in a vocabulary table
    wrFunction,     // the function's key with its type, decimals and unit
    wrLimit,        // a number in the function's fixed unit
    wrCapacity      // a limit stored under its own tag and as the green maximum
};

using TableOf = const VocabularyTable& (ElementVocabulary::*)() const;

struct PropertyTag
{
    PropertyType eKey;
    const char* pTag;
    Written eHow;
    TableOf pTable;
};

// Every stored property with its tag. Reading goes in this order: the function before the
// limits, which are converted into the unit it is shown in.
const PropertyTag PropertyTags[] = {
    {ptLabel, "text", wrText, nullptr},
    {ptLabelSize, "font", wrChoice, &ElementVocabulary::Fonts},
    {ptAlignment, "alignment", wrChoice, &ElementVocabulary::Alignments},
    {ptFunction, "can-id", wrFunction, nullptr},
    {ptLowEnd, "end-low", wrChoice, &ElementVocabulary::LowEnds},
    {ptHighEnd, "end-high", wrChoice, &ElementVocabulary::HighEnds},
    {ptAlarmLow, "alarm-low", wrChoice, &ElementVocabulary::AlarmStyles},
    {ptAlarmHigh, "alarm-high", wrChoice, &ElementVocabulary::AlarmStyles},
    {ptEngineType, "engine-type", wrChoice, &ElementVocabulary::EngineTypes},
    {ptTestValue, "test-value", wrNumberOrText, nullptr},
    {ptCount, "count", wrInteger, nullptr},
    {ptYellowLow, "yellow-min", wrLimit, nullptr},
    {ptYellowHigh, "yellow-max", wrLimit, nullptr},
    {ptGreenLow, "green-min", wrLimit, nullptr},
    {ptGreenHigh, "green-max", wrLimit, nullptr},
    {ptCapacity, "max", wrCapacity, nullptr},
};

const char* const TagGreenHigh = "green-max";

const PropertyTag* TagOf(PropertyType eKey)
{
    for (const PropertyTag& rRow : PropertyTags)
    {
        if (rRow.eKey == eKey)
            return &rRow;
    }
    return nullptr;
}

bool IsLimit(const PropertyTag& rRow)
{
    return rRow.eHow == wrLimit || rRow.eHow == wrCapacity;
}

} // namespace

void ElementXml::Write(const Base& rElement, XmlWriter& rWriter)
{
    const QString qsTag = rElement.GetTypeKey();
    rWriter.OpenElement(qsTag, rElement.GetXmlAttributes());

    // Group members are stored at their scene position; groups themselves are not stored.
    const QPointF scenePos = rElement.scenePos();
    const int iX =
        Coordinate(scenePos.x() + AnchorOffset(AlignmentKey(rElement), rElement.GetSize().width()));
    rWriter.TextElement(QStringLiteral("x"), QString::number(iX));
    rWriter.TextElement(QStringLiteral("y"), QString::number(Coordinate(scenePos.y())));

    const ElementVocabulary& rVocabulary = *rElement.GetVocabulary();
    const parameter::Function eFunction = FunctionOf(rElement);
    const qint32 iShown = ShownUnit(rElement, eFunction);
    const qint32 iFixed = FixedUnit(eFunction);

    for (const PropertyType eKey : rElement.GetPropertyList())
    {
        const PropertyTag* pRow = TagOf(eKey);
        if (pRow == nullptr)
            continue;
        const QString qsTag = QLatin1String(pRow->pTag);
        const QVariant value = rElement.GetProperty(eKey);
        auto number = [&]
        { return Number(parameter::ConvertUnit(value.toFloat(), iShown, iFixed)); };
        switch (pRow->eHow)
        {
        case wrText:
        case wrNumberOrText:
        case wrInteger:
            rWriter.TextElement(qsTag, PropertyText(value));
            break;
        case wrChoice:
            rWriter.TextElement(qsTag,
                                (rVocabulary.*(pRow->pTable))().KeyOfLabel(PropertyText(value)));
            break;
        case wrFunction:
            WriteFunction(rElement, rWriter);
            break;
        case wrCapacity:
            rWriter.TextElement(QLatin1String(TagGreenHigh), number());
            rWriter.TextElement(qsTag, number());
            break;
        case wrLimit:
            rWriter.TextElement(qsTag, number());
            break;
        }
    }
    rWriter.CloseElement(qsTag);
}

namespace
{

// The longest text a property keeps from a file: several times the longest label the
// instrument shows, yet short enough that the picture of a hostile label stays small.
constexpr int MaxStoredText = 64;

// The text of each child element by tag, the first one of a tag winning; gathered once so
// that an element with many properties is not searched again for every one of them.
class ChildTexts
{
public:
    explicit ChildTexts(const QDomElement& rXml)
    {
        for (QDomElement child = rXml.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
        {
            if (!m_texts.contains(child.tagName()))
                m_texts.insert(child.tagName(), Bounded(child));
        }
    }

    QString operator()(const char* pTag) const { return m_texts.value(QLatin1String(pTag)); }

private:
    static QString Bounded(const QDomElement& rChild)
    {
        const QString qsText = rChild.text();
        if (qsText.size() <= MaxStoredText)
            return qsText;
        qWarning("Text of '%s' cut to %d characters.", qPrintable(rChild.tagName()), MaxStoredText);
        return qsText.left(MaxStoredText);
    }

    QHash<QString, QString> m_texts;
};

// The function label a stored "can-id" stands for; the null text leaves the function unset.
QString FunctionLabelOf(const ChildTexts& rChildText, const QString& rqsKey)
{
    const parameter::FunctionInfo info = parameter::FindByKey(rqsKey);
    if (rqsKey == QLatin1String("egt") || rqsKey == QLatin1String("cht"))
    {
        const QString qsService = rChildText("can-service");
        if (!qsService.isEmpty())
        {
            bool bOk = false;
            const int iService = qsService.trimmed().toInt(&bOk);
            if (bOk && iService >= 0 && iService < parameter::CylinderCount)
                return rqsKey.toUpper() + QLatin1Char(' ') + QString::number(iService + 1);
            // Refused, never wrapped into some other cylinder: the function is left empty.
            qWarning("%s", qPrintable(QStringLiteral("Unknown cylinder '%1' of '%2' skipped.")
                                          .arg(qsService, rqsKey)));
            return QStringLiteral("");
        }
    }
    if (rqsKey == QLatin1String("fuel-press"))
    {
        const QString qsDecimals = rChildText("decimals");
        if (qsDecimals == QLatin1String("1"))
            return parameter::FuelPressureInjectionLabel();
        if (qsDecimals == QLatin1String("2"))
            return parameter::FuelPressureCarburetorLabel();
        return QString();
    }
    // An unknown key gives the empty row, so the function becomes the empty text.
    return info.label.isNull() ? QStringLiteral("") : info.label;
}

// The text as the file stores it: the element reads its number from it, and writing gives the
// same text back until the value is edited ("2500000" stays "2500000", not "2.5e+06").
QVariant AsStored(const QString& rqsText)
{
    return QVariant(rqsText);
}

QVariant IntegerOrText(const QString& rqsText)
{
    bool bOk = false;
    const int iValue = rqsText.toInt(&bOk);
    return bOk ? QVariant(iValue) : QVariant(rqsText);
}

} // namespace

void ElementXml::Read(Base& rElement, const QDomElement& rXml)
{
    const ElementVocabulary& rVocabulary = *rElement.GetVocabulary();
    const ChildTexts childText(rXml);
    PropertyValues values;
    for (const PropertyTag& rRow : PropertyTags)
    {
        const QString qsText = childText(rRow.pTag);
        if (qsText.isEmpty())
            continue;
        switch (rRow.eHow)
        {
        case wrText:
            values.append({rRow.eKey, qsText});
            break;
        case wrNumberOrText:
            values.append({rRow.eKey, AsStored(qsText)});
            break;
        case wrInteger:
            values.append({rRow.eKey, IntegerOrText(qsText)});
            break;
        case wrChoice:
            values.append({rRow.eKey, (rVocabulary.*(rRow.pTable))().LabelOfKey(qsText)});
            break;
        case wrFunction:
            if (const QString qsLabel = FunctionLabelOf(childText, qsText); !qsLabel.isNull())
                values.append({rRow.eKey, qsLabel});
            break;
        case wrLimit:
        case wrCapacity:
            break;
        }
    }

    // Store the function first, so the limits are converted into the unit it is shown in.
    rElement.SetProperties(values);
    const parameter::Function eFunction = FunctionOf(rElement);
    const qint32 iShown = ShownUnit(rElement, eFunction);
    const qint32 iFixed = FixedUnit(eFunction);
    // A fuel bar stores its capacity under both names; only "max" is read back.
    const bool bCapacityOnly = rXml.tagName() == QLatin1String("bar-fuel");
    PropertyValues limits;
    for (const PropertyTag& rRow : PropertyTags)
    {
        const QString qsNumber = childText(rRow.pTag);
        if (!IsLimit(rRow) || qsNumber.isEmpty())
            continue;
        if (bCapacityOnly && rRow.eKey == ptGreenHigh)
            continue;
        bool bOk = false;
        const float fStored = qsNumber.toFloat(&bOk);
        // "nan", "inf" and numbers beyond single precision would reach the instrument as such;
        // the limit keeps its default instead.
        if (!bOk || !std::isfinite(fStored))
        {
            qWarning("%s", qPrintable(QStringLiteral("Limit '%1' of '%2' is not a usable number; "
                                                     "the default is kept.")
                                          .arg(QLatin1String(rRow.pTag), rXml.tagName())));
            continue;
        }
        limits.append({rRow.eKey, ShownLimit(fStored, iFixed, iShown)});
    }
    rElement.SetProperties(limits);

    // The picture is painted when first shown: many elements of a large project never are.
    rElement.RefreshItemDeferred();

    // The stored x of an aligned element is its anchor. It is turned back into the left edge
    // with the width of the picture for the loaded text and font, so a centred or
    // right-aligned element comes back exactly where it was saved.
    const int iX = ReadCoordinate(childText("x"));
    const int iY = ReadCoordinate(childText("y"));
    const int iWidth = rElement.GetSize().width();
    rElement.setPos(iX - AnchorOffset(AlignmentKey(rElement), iWidth), iY);
}

} // namespace gui::vexa
