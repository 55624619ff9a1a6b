/*
 * Implements a round scale item whose settings all live in its properties, keyed by PropertyType.
 * Initialize must run first: it sets the needle, from which ScaleType derives the scale type, then
 * applies property and style defaults for that type and the model, places the item and draws it.
 * WriteXml writes the properties named in XmlRows as text elements, followed by a style element
 * built from StyleChildren, and ReadXml reads the same names back into item data. Paint turns the
 * properties into ticks, bands, style and unit text for the painter the factory gives for the
 * model, and Redraw renders the result into the item's pixmap.
 */
#include "scalebase.h"

#include <QDomElement>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QUndoStack>

#include <cmath>

#include "file/xmlwriter.h"
#include "model/instrument.h"
#include "parameter/units.h"
#include "scene/editcommand.h"
#include "tovi/scalepainterfactory.h"

// The style keys are in the property list but written in the "style" element; saying so on
// every save is only of interest when looking for a lost property.
Q_LOGGING_CATEGORY(lcScaleXml, "facetra.scale.xml", QtInfoMsg)

namespace gui::vexa
{

namespace
{

// Scale type ids, compared with the type ScaleTypeByLabel gives for the needle. Only airspeed and
// engine RPM have their own style columns and their own property mapping.
constexpr int TypeGeneric = 0;
constexpr int TypeIas = 1;
constexpr int TypeEngineRpm = 2;
// Arc start and span are edited with two decimals; other properties with no case of their own get
// none.
constexpr int ArcDecimals = 2;
// Face size used when the model lies outside the known range.
const QSize UnknownModelFace(380, 380);

struct XmlRow
{
    PropertyType key;
    const char* name;
};

// Maps each plain property to its XML element name. ReadXml walks this table in order, WriteXml
// only looks names up in it, and a property with no row is not written.
const XmlRow XmlRows[] = {
    {ptNeedle, "needle"},
    {ptMajorStep, "major"},
    {ptMinorCount, "minor"},
    {ptLabelStart, "label-start"},
    {ptLabelStep, "label-step"},
    {ptDecimals, "decimals"},
    {ptMultiples, "multi"},
    {ptScaleStart, "start"},
    {ptScaleRedLow, "red-low"},
    {ptScaleYellowLow, "yellow-low"},
    {ptScaleGreen, "green"},
    {ptScaleYellowHigh, "yellow-high"},
    {ptScaleRedHigh, "red-high"},
    {ptVneDash, "vne"},
    {ptScaleEnd, "end"},
    {ptWhiteStart, "white-low"},
    {ptWhiteEnd, "white-high"},
    {ptVy, "vy"},
    {ptVa, "va"},
    {ptVref, "vref"},
    {ptVfe, "vfe"},
};

// The "style" element: its children in order, each attribute with the key it holds. The
// "band" length and "v-triangle" width have no property of their own.
struct StyleAttribute
{
    const char* name;
    PropertyType key;
};

// written marks the attributes WriteXml emits; an entry with a null name holds no attribute, and
// ReadXml skips it.
struct StyleChild
{
    const char* name;
    StyleAttribute attributes[3];
    bool written[3];
};

// Written in this order, one empty element per row.
const StyleChild StyleChildren[] = {
    {"major",
     {{"length", ptMajorLength}, {"width", ptMajorWidth}, {"offset", ptMajorOffset}},
     {true, true, true}},
    {"minor",
     {{"length", ptMinorLength}, {"width", ptMinorWidth}, {"offset", ptMinorOffset}},
     {true, true, true}},
    {"band",
     {{"length", ptInvalid}, {"width", ptBandWidth}, {"offset", ptBandOffset}},
     {false, true, true}},
    {"label",
     {{"size", ptLabelFontSize}, {"offset", ptLabelOffset}, {nullptr, ptInvalid}},
     {true, true, false}},
    {"v-rect",
     {{"length", ptVRectLength}, {"width", ptVRectWidth}, {"offset", ptVRectOffset}},
     {true, true, true}},
    {"v-triangle",
     {{"length", ptVTriangleLength}, {"width", ptInvalid}, {"offset", ptVTriangleOffset}},
     {true, false, true}},
    {"arc",
     {{"start", ptArcStart}, {"span", ptArcSpan}, {nullptr, ptInvalid}},
     {true, true, false}},
};

// A stored value as the file holds it: single-precision numbers in the shortest form that
// reads back as the same number.
QString ValueText(const QVariant& rValue)
{
    // Only values held as float are shortened: 0.1f gives "0.1" at 6 digits, because that text
    // converts back to the same float, where 9 digits would give "0.100000001". Other types, text
    // read from a file included, keep their own string form.
    if (static_cast<QMetaType::Type>(rValue.type()) != QMetaType::Float)
        return rValue.toString();
    const float fValue = rValue.toFloat();
    for (int iDigits = 6; iDigits < 9; ++iDigits)
    {
        const QString qsText = QString::number(double(fValue), 'g', iDigits);
        if (qsText.toFloat() == fValue)
            return qsText;
    }
    return QString::number(double(fValue), 'g', 9);
}

// One column of the style table.
struct StyleColumn
{
    double majorLength, majorWidth, majorOffset;
    double minorLength, minorWidth, minorOffset;
    double bandWidth, bandOffset;
    int labelSize;
    double labelOffset;
    double vRectLength, vRectWidth, vRectOffset;
    double vTriangleLength, vTriangleOffset;
    float arcStart, arcSpan;
};

// Arc start and span shared by every round model's column; the altimeter column has 0 for both.
constexpr float StandardArcStart = -1.0471976f;
constexpr float StandardArcSpan = -4.1887903f;

// Fields follow StyleColumn's declaration order: major, minor, band, label, v-rect, v-triangle,
// then arc.
const StyleColumn Style57Ias{
    -22, 4, 0, -16, 2, 0, 8, -14, 16, -32, -12, 7, -18, 8, -18, StandardArcStart, StandardArcSpan};
const StyleColumn Style57Rpm{
    -22, 4, 0, -16, 2, 0, 8, -14, 24, -38, -14, 7, -23, 10, -23, StandardArcStart, StandardArcSpan};
const StyleColumn Style57Other{
    -22, 5, 0, -16, 2, 0, 8, -14, 20, -36, -14, 7, -23, 10, -23, StandardArcStart, StandardArcSpan};
const StyleColumn Style80Ias{-36,
                             5,
                             0,
                             -30,
                             2,
                             0,
                             10,
                             -18,
                             26,
                             -53,
                             -14,
                             7,
                             -23,
                             10,
                             -23,
                             StandardArcStart,
                             StandardArcSpan};
const StyleColumn Style80Rpm{-36,
                             5,
                             0,
                             -30,
                             2,
                             0,
                             10,
                             -18,
                             30,
                             -53,
                             -14,
                             7,
                             -23,
                             10,
                             -23,
                             StandardArcStart,
                             StandardArcSpan};
const StyleColumn Style80Other{-36,
                               5,
                               0,
                               -30,
                               2,
                               0,
                               10,
                               -18,
                               30,
                               -53,
                               -14,
                               7,
                               -23,
                               10,
                               -23,
                               StandardArcStart,
                               StandardArcSpan};
// The altimeter column has zeros for the v-marks and the arc; StyleDefaults leaves its v-mark
// values out.
const StyleColumn StyleAltimeter{-25, 5, 0, -20, 2.5, 0, 10,   -18, 30,
                                 -40, 0, 0, 0,   0,   0, 0.0f, 0.0f};

const StyleColumn& StyleColumnOf(int iModel, int iType)
{
    // The altimeter ignores the type. A 57 model gives Style57Rpm for type 2 and Style57Other for
    // type 0, and any model outside these three falls back to Style80Other.
    if (iModel == ScaleBase::mnAltimeter80)
        return StyleAltimeter;
    if (iModel == ScaleBase::mn57)
        return iType == TypeIas ? Style57Ias : iType == TypeEngineRpm ? Style57Rpm : Style57Other;
    if (iModel == ScaleBase::mn80)
        return iType == TypeIas ? Style80Ias : iType == TypeEngineRpm ? Style80Rpm : Style80Other;
    return Style80Other;
}

bool IsKnownModel(int iModel)
{
    // Relies on the models from mn57 to mnAltimeter80 forming one consecutive range of the enum.
    return iModel >= ScaleBase::mn57 && iModel <= ScaleBase::mnAltimeter80;
}

Instrument InstrumentOf(int iModel)
{
    // Called only after IsKnownModel has passed, so the cast sees only known models.
    return Instrument(static_cast<ToviModel>(iModel));
}

} // namespace

ScaleBase::ScaleBase(int iModel, const parameter::GlobalUnits* pUnits)
    : ScaleGraphicsItem(pUnits), m_iModel(iModel)
{
}

void ScaleBase::Initialize(const QString& rqsNeedle)
{
    // The needle must be set first, because ScaleType reads it to choose both sets of defaults.
    SetProperty(ptNeedle, rqsNeedle);
    ApplyValues(PropertyDefaults(ScaleType()));
    ApplyValues(StyleDefaults(ScaleType()));
    // Unknown models keep their position; known ones are moved to the face offset of their
    // instrument.
    if (IsKnownModel(m_iModel))
        setPos(FaceOffset(InstrumentOf(m_iModel)));
    InitFlags();
    Redraw();
}

void ScaleBase::ApplyValues(const PropertyValues& rValues)
{
    // Pairs are applied in list order, so a key that appears again later ends with the later
    // value.
    for (const PropertyValue& rPair : rValues)
        SetProperty(rPair.first, rPair.second);
}

QString ScaleBase::XmlName(PropertyType eKey)
{
    // Linear search of XmlRows; an empty result tells WriteXml to skip the property.
    for (const XmlRow& rRow : XmlRows)
    {
        if (rRow.key == eKey)
            return QString::fromLatin1(rRow.name);
    }
    return QString();
}

bool ScaleBase::IsUnset(float fValue)
{
    // Exact comparison with the Unset marker, with no tolerance.
    return fValue == Unset;
}

void ScaleBase::WriteXml(XmlWriter& rWriter) const
{
    const QString qsTag = GetTypeKey();
    rWriter.OpenElement(qsTag, GetXmlAttributes());
    // Elements follow the order of GetPropertyList, not of XmlRows, so the order in the file
    // depends on the item's property list.
    for (PropertyType eKey : GetPropertyList())
    {
        const QString qsName = XmlName(eKey);
        if (qsName.isEmpty())
        {
            qCDebug(lcScaleXml, "Property not found for writing to xml.");
            continue;
        }
        rWriter.TextElement(qsName, ValueText(GetProperty(eKey)));
    }

    const QString qsStyle = QStringLiteral("style");
    rWriter.OpenElement(qsStyle);
    // Every style child is written even when some attributes are left out: label, band, v-triangle
    // and arc get two attributes, and the other three children three.
    for (const StyleChild& rChild : StyleChildren)
    {
        XmlAttributes attributes;
        for (int i = 0; i < 3; ++i)
        {
            if (rChild.written[i])
                attributes.insert(QString::fromLatin1(rChild.attributes[i].name),
                                  ValueText(GetProperty(rChild.attributes[i].key)));
        }
        rWriter.EmptyElement(QString::fromLatin1(rChild.name), attributes);
    }
    rWriter.CloseElement(qsStyle);
    rWriter.CloseElement(qsTag);
}

void ScaleBase::ReadXml(const QDomElement& rElement)
{
    // Values are stored as the file gives them; the key list stays as it is.
    for (const XmlRow& rRow : XmlRows)
    {
        // A missing element and an empty one both give an empty text, and both leave the current
        // value alone.
        const QString qsText = rElement.firstChildElement(QString::fromLatin1(rRow.name)).text();
        if (!qsText.isEmpty())
            setData(rRow.key, qsText);
    }
    const QDomElement style = rElement.firstChildElement(QStringLiteral("style"));
    if (!style.isNull())
    {
        for (const StyleChild& rChild : StyleChildren)
        {
            const QDomElement child = style.firstChildElement(QString::fromLatin1(rChild.name));
            if (child.isNull())
                continue;
            for (const StyleAttribute& rAttribute : rChild.attributes)
            {
                if (rAttribute.name == nullptr)
                    continue;
                const QString qsValue = child.attribute(QString::fromLatin1(rAttribute.name));
                if (qsValue.isEmpty())
                    continue;
                // Arc values are stored as float; all others stay the text the file held.
                const bool bArc = rAttribute.key == ptArcStart || rAttribute.key == ptArcSpan;
                setData(rAttribute.key, bArc ? QVariant(qsValue.toFloat()) : QVariant(qsValue));
            }
        }
    }
    // One redraw after all values are in, rather than one per value.
    Redraw();
}

QStringList ScaleBase::GetChoices(PropertyType eKey) const
{
    // Multiples and decimals offer fixed texts; a key with no case has no choice list.
    switch (eKey)
    {
    case ptNeedle:
        return NeedleChoices();
    case ptMultiples:
        return {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100"),
                QStringLiteral("1000")};
    case ptDecimals:
        return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    default:
        return {};
    }
}

int ScaleBase::GetDecimals() const
{
    return Decimals();
}

int ScaleBase::GetPropertyDecimals(PropertyType eKey) const
{
    // Steps and label values are edited with the scale's own decimals, so with decimals 1 a step
    // of 0.5 shows one decimal.
    switch (eKey)
    {
    case ptMajorStep:
    case ptLabelStart:
    case ptLabelStep:
        return Decimals();
    case ptArcStart:
    case ptArcSpan:
        return ArcDecimals;
    default:
        return 0;
    }
}

int ScaleBase::GetFunction() const
{
    return ScaleDescriptor();
}

int ScaleBase::ScaleType() const
{
    // Type and function both come from the scale row that matches the needle label, so changing
    // the needle changes both.
    return parameter::ScaleTypeByLabel(GetProperty(ptNeedle).toString()).type;
}

int ScaleBase::ScaleDescriptor() const
{
    return parameter::ScaleTypeByLabel(GetProperty(ptNeedle).toString()).function;
}

int ScaleBase::Decimals() const
{
    // When the value is held as text, toInt gives 0 for anything that is not an integer, such as
    // "1.5".
    return GetProperty(ptDecimals).toInt();
}

bool ScaleBase::IsAirspeed() const
{
    return ScaleType() == TypeIas;
}

PropertyValues ScaleBase::StyleDefaults(int iType) const
{
    // The model picks the column; the type chooses among IAS, RPM and other only on the 57 and 80
    // models.
    const StyleColumn& rColumn = StyleColumnOf(m_iModel, iType);
    PropertyValues values{
        {ptMajorLength, rColumn.majorLength}, {ptMajorWidth, rColumn.majorWidth},
        {ptMajorOffset, rColumn.majorOffset}, {ptMinorLength, rColumn.minorLength},
        {ptMinorWidth, rColumn.minorWidth},   {ptMinorOffset, rColumn.minorOffset},
        {ptBandWidth, rColumn.bandWidth},     {ptBandOffset, rColumn.bandOffset},
        {ptLabelFontSize, rColumn.labelSize}, {ptLabelOffset, rColumn.labelOffset},
    };
    // The altimeter gets no v-rect or v-triangle defaults, so those properties keep whatever value
    // they had.
    if (m_iModel != mnAltimeter80)
    {
        values << PropertyValue{ptVRectLength, rColumn.vRectLength}
               << PropertyValue{ptVRectWidth, rColumn.vRectWidth}
               << PropertyValue{ptVRectOffset, rColumn.vRectOffset}
               << PropertyValue{ptVTriangleLength, rColumn.vTriangleLength}
               << PropertyValue{ptVTriangleOffset, rColumn.vTriangleOffset};
    }
    // Arc defaults are added for every model, 0 and 0 on the altimeter.
    values << PropertyValue{ptArcStart, rColumn.arcStart}
           << PropertyValue{ptArcSpan, rColumn.arcSpan};
    return values;
}

void ScaleBase::ResetToDefaults(QUndoStack* pUndoStack)
{
    // Asserts in debug builds; in release builds a missing stack makes the reset do nothing.
    Q_ASSERT_X(pUndoStack, "ScaleBase::ResetToDefaults", "pUndoStack");
    if (!pUndoStack)
        return;
    const int iType = ScaleType();
    // Both commands carry the same id from NewId. Property defaults are pushed before style
    // defaults, the same order Initialize uses.
    const int iId = EditCommand::NewId();
    pUndoStack->push(new EditCommand(this, PropertyDefaults(iType), iId));
    pUndoStack->push(new EditCommand(this, StyleDefaults(iType), iId));
}

PropertyValues ScaleBase::GetScaleProperties() const
{
    PropertyValues values;
    const int iType = ScaleType();
    // Only airspeed and engine RPM scales report a function, which is the needle label.
    if (iType == TypeIas || iType == TypeEngineRpm)
        values << PropertyValue{ptFunction, GetProperty(ptNeedle).toString()};
    // An IAS scale maps no red band here: yellow-low and green-low both start at the scale start,
    // and yellow-high ends at the Vne dash.
    if (iType == TypeIas)
    {
        values << PropertyValue{ptYellowLow, Number(ptScaleStart)}
               << PropertyValue{ptGreenLow, Number(ptScaleStart)}
               << PropertyValue{ptGreenHigh, Number(ptScaleGreen)}
               << PropertyValue{ptYellowHigh, Number(ptVneDash)};
        return values;
    }
    // Other scales shift by one band: yellow starts at red-low, green at yellow-low, and yellow
    // ends at yellow-high.
    values << PropertyValue{ptYellowLow, Number(ptScaleRedLow)}
           << PropertyValue{ptGreenLow, Number(ptScaleYellowLow)}
           << PropertyValue{ptGreenHigh, Number(ptScaleGreen)}
           << PropertyValue{ptYellowHigh, Number(ptScaleYellowHigh)};
    return values;
}

float ScaleBase::Number(PropertyType eKey) const
{
    // A file may say "nan" or "inf"; such a value draws as 0.
    const float fValue = GetProperty(eKey).toFloat();
    return std::isfinite(fValue) ? fValue : 0.0f;
}

int ScaleBase::Integer(PropertyType eKey) const
{
    // Stored text may carry a fraction ("4.0"); the painter takes the whole part.
    const double dValue = GetProperty(eKey).toDouble();
    // The 1e6 limit keeps the conversion to int in range: "4.7" gives 4, "-2.5" gives -2, and
    // "1e9" gives 0.
    if (!std::isfinite(dValue) || std::fabs(dValue) > 1e6)
        return 0;
    return int(dValue);
}

tovi::ScaleTicks ScaleBase::Ticks() const
{
    tovi::ScaleTicks ticks;
    ticks.majorStep = Number(ptMajorStep);
    ticks.minorCount = Integer(ptMinorCount);
    ticks.labelStart = Number(ptLabelStart);
    ticks.labelStep = Number(ptLabelStep);
    // Number already turns nan and inf into 0. The test below also replaces negative multiples, so
    // -10 becomes 1.
    ticks.multiples = Number(ptMultiples);
    // A multiple of 0 would put every value at infinity.
    if (!(ticks.multiples > 0.0f))
        ticks.multiples = 1.0f;
    ticks.decimals = Decimals();
    return ticks;
}

tovi::VMarks ScaleBase::Marks() const
{
    // The base scale returns default-built V marks.
    return tovi::VMarks();
}

tovi::ScaleStyle ScaleBase::Style() const
{
    tovi::ScaleStyle style;
    // Minor width and both v-rect sizes go through Integer and lose any fraction; the major values
    // keep theirs.
    style.major = {Number(ptMajorLength), Number(ptMajorWidth), 0xFFFFFF};
    style.minor = {Number(ptMinorLength), float(Integer(ptMinorWidth)), 0xFFFFFF};
    style.vRect = {float(Integer(ptVRectLength)), float(Integer(ptVRectWidth)), 0xFFFFFF};
    // The v-triangle width is fixed at 1, since its style child stores no width.
    style.vTriangle = {Number(ptVTriangleLength), 1.0f, 0xFFFFFF};
    // The Vne dash reuses the major tick's length and width, drawn in the style's own vneColor.
    style.vneDash = {Number(ptMajorLength), Number(ptMajorWidth), style.vneColor};
    const float fBandWidth = Number(ptBandWidth);
    style.band.width = fBandWidth;
    style.band.halfWidth = fBandWidth / 2.0f;
    style.label.size = Integer(ptLabelFontSize);
    style.offset.major = Number(ptMajorOffset);
    style.offset.minor = Number(ptMinorOffset);
    style.offset.label = Number(ptLabelOffset);
    style.offset.band = Number(ptBandOffset);
    // The white arc sits a quarter of the band width inside the band offset: offset -14 and width
    // 8 give -16.
    style.offset.whiteArc = style.offset.band - fBandWidth / 4.0f;
    style.offset.vRect = Number(ptVRectOffset);
    style.offset.vTriangle = Number(ptVTriangleOffset);
    return style;
}

QString ScaleBase::UnitText() const
{
    const int iUnit = CurrentUnit();
    // A negative unit means none and gives an empty text.
    return iUnit < 0 ? QString() : parameter::UnitName(iUnit);
}

bool ScaleBase::Paint(QPainter& rPainter, int iExportFlag) const
{
    // When the factory returns null for the model, nothing is drawn and Paint returns false.
    const std::unique_ptr<tovi::AbstractScalePainter> pPainter =
        tovi::ScalePainterFactory::Create(m_iModel, iExportFlag);
    if (!pPainter)
        return false;
    const float fStart = Number(ptArcStart);
    const float fSpan = Number(ptArcSpan);
    // Only airspeed scales pass V marks, through PaintAirspeed.
    if (IsAirspeed())
        pPainter->PaintAirspeed(rPainter, Bands(), Ticks(), Marks(), Style(), UnitText(), fStart,
                                fSpan);
    else
        pPainter->Paint(rPainter, Bands(), Ticks(), Style(), UnitText(), fStart, fSpan);
    return true;
}

QSize ScaleBase::FaceSize() const
{
    // Unknown models get a 380 by 380 face.
    return IsKnownModel(m_iModel) ? ToviFaceSize(InstrumentOf(m_iModel)) : UnknownModelFace;
}

void ScaleBase::Redraw()
{
    QPixmap pixmap(FaceSize());
    // The transparent fill keeps the area outside the drawn scale see-through.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it finishes before the pixmap is handed to
        // setPixmap.
        QPainter painter(&pixmap);
        Paint(painter, tovi::AbstractScalePainter::efScene);
    }
    setPixmap(pixmap);
}

} // namespace gui::vexa
