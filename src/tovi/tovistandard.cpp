/*
 * Defines the 57 and 80 mm scales. Defaults come from one fixed row per scale type. Bands, Marks,
 * ColorKeys and GetWarnings read the current property values back and use IsAirspeed to choose
 * between the airspeed layout and the general one. Bands turn the limit properties into ordered
 * coloured edges, Marks collect the white arc and the V-speed marks, and GetWarnings checks that
 * the limits rise in order. Limits that hold the Unset value are skipped by both bands and
 * warnings.
 */
#include "tovistandard.h"

namespace gui::vexa
{

namespace
{

constexpr int TypeIas = 1;
constexpr int TypeEngineRpm = 2;
constexpr QRgb VaColor = 0x00FFFF;
constexpr QRgb VfeColor = 0xFFFFFF;
constexpr QRgb VrefColor = 0xF9DE01;
constexpr QRgb VyColor = 0xF9DE01;
// Unset is held as a double so it can fill the numeric fields of the default rows, where it marks
// a band limit that is switched off.
const double Unset = double(ScaleBase::Unset);

// One row of property defaults per scale type, in the order they are set.
struct DefaultsRow
{
    double majorStep;
    int minorCount;
    double labelStart;
    double labelStep;
    const char* multiples;
    double start, redLow, yellowLow, green, yellowHigh, redHigh, vne, end;
    double whiteStart, whiteEnd, vy, va, vref;
    bool vfe;
};

// Fields follow the DefaultsRow order: for IAS the scale runs from 65 to 240, green starts at 120,
// the white arc spans 65 to 100 and Vfe is on. The zero Vy, Va and Vref give no marks.
const DefaultsRow IasDefaults{40,  4,   40,  40, "1", 65, 70, Unset, 120, 195,
                              300, 195, 240, 65, 100, 0,  0,  0,     true};
const DefaultsRow Rpm57Defaults{1,    5,   0,    1,   "1000", 0, Unset, 1400, 5500, 5800,
                                6000, 580, 7000, 100, 150,    0, 320,   550,  false};
const DefaultsRow Rpm80Defaults{5,    5,    0,    10,  "100", 0, Unset, 1400, 5500, 5800,
                                6000, 7000, 6000, 100, 150,   0, 320,   550,  false};
const DefaultsRow GenericDefaults{1,   3, 0,   1, "100", 0, Unset, 200, 550,  610,
                                  700, 0, 800, 0, 0,     0, 0,     0,   false};

QString Relation(const QString& rqsA, const QString& rqsB, const QString& rqsRelation)
{
    return QStringLiteral("'") + rqsB + QStringLiteral("' should not be ") + rqsRelation +
           QStringLiteral(" '") + rqsA + QStringLiteral("'.");
}

} // namespace

ToviStandard::ToviStandard(int iModel, const parameter::GlobalUnits* pUnits)
    : ScaleBase(iModel, pUnits)
{
    Initialize(QStringLiteral("IAS"));
}

QStringList ToviStandard::NeedleChoices() const
{
    return parameter::ScaleTypeLabels({TypeIas, TypeEngineRpm, 0});
}

PropertyValues ToviStandard::PropertyDefaults(int iType) const
{
    // Any type other than IAS and engine RPM falls back to the generic row, including the 0
    // offered by NeedleChoices. RPM then picks its row by instrument model.
    const DefaultsRow* pRow = &GenericDefaults;
    if (iType == TypeIas)
        pRow = &IasDefaults;
    else if (iType == TypeEngineRpm)
        pRow = Model() == mn57 ? &Rpm57Defaults : &Rpm80Defaults;
    const DefaultsRow& r = *pRow;
    return {
        {ptMajorStep, r.majorStep},
        {ptMinorCount, r.minorCount},
        {ptLabelStart, r.labelStart},
        {ptLabelStep, r.labelStep},
        {ptMultiples, QString::fromLatin1(r.multiples)},
        {ptDecimals, QStringLiteral("0")},
        {ptScaleStart, r.start},
        {ptScaleRedLow, r.redLow},
        {ptScaleYellowLow, r.yellowLow},
        {ptScaleGreen, r.green},
        {ptScaleYellowHigh, r.yellowHigh},
        {ptScaleRedHigh, r.redHigh},
        {ptVneDash, r.vne},
        {ptScaleEnd, r.end},
        {ptWhiteStart, r.whiteStart},
        {ptWhiteEnd, r.whiteEnd},
        {ptVy, r.vy},
        {ptVa, r.va},
        {ptVref, r.vref},
        {ptVfe, r.vfe},
    };
}

PropertyList ToviStandard::ColorKeys() const
{
    // Airspeed scales expose only the limits their bands use, plus the white arc; other scales
    // expose the full colour chain from start to end.
    if (IsAirspeed())
        return {ptScaleStart, ptScaleYellowLow, ptScaleGreen, ptVneDash,
                ptScaleEnd,   ptWhiteStart,     ptWhiteEnd};
    return {ptScaleStart,      ptScaleRedLow,  ptScaleYellowLow, ptScaleGreen,
            ptScaleYellowHigh, ptScaleRedHigh, ptScaleEnd};
}

tovi::ScaleBands ToviStandard::Bands() const
{
    tovi::ScaleBands bands;
    const float fStart = Number(ptScaleStart);
    const float fLabelStart = Number(ptLabelStart);
    // When labels begin below the scale start, an uncoloured edge is placed at the scale start,
    // and the bands begin at the label start times Ticks().multiples. For example, a label start
    // of 1 with multiples of 1000 gives 1000.
    if (fLabelStart < fStart)
    {
        bands.edges << tovi::ScaleBandEdge{fStart, tovi::bcNone, 0};
        bands.start = fLabelStart * Ticks().multiples;
    }
    else
    {
        bands.start = fStart;
    }

    struct Edge
    {
        PropertyType key;
        qint8 color;
    };
    // Edges are appended in the listed order, and an unset key is left out entirely, so the next
    // set key follows directly. The airspeed list closes at the scale end in red.
    const QList<Edge> edges = IsAirspeed() ? QList<Edge>{{ptScaleYellowLow, tovi::bcYellow},
                                                         {ptScaleGreen, tovi::bcGreen},
                                                         {ptVneDash, tovi::bcYellow},
                                                         {ptScaleEnd, tovi::bcRed}}
                                           : QList<Edge>{{ptScaleRedLow, tovi::bcRed},
                                                         {ptScaleYellowLow, tovi::bcYellow},
                                                         {ptScaleGreen, tovi::bcGreen},
                                                         {ptScaleYellowHigh, tovi::bcYellow},
                                                         {ptScaleRedHigh, tovi::bcRed}};
    for (const Edge& rEdge : edges)
    {
        const float fValue = Number(rEdge.key);
        if (!IsUnset(fValue))
            bands.edges << tovi::ScaleBandEdge{fValue, rEdge.color, 0};
    }
    // The end closes the scale even when it is switched off.
    if (!IsAirspeed())
        bands.edges << tovi::ScaleBandEdge{Number(ptScaleEnd), tovi::bcNone, 0};
    return bands;
}

tovi::VMarks ToviStandard::Marks() const
{
    tovi::VMarks marks;
    marks.whiteStart = Number(ptWhiteStart);
    marks.whiteEnd = Number(ptWhiteEnd);
    // A zero Va, Vref or Vy gives no mark. Vfe is a boolean and, when on, is drawn at the white
    // arc's end rather than at a value of its own.
    if (Number(ptVa) != 0.0f)
        marks.marks << tovi::VMark{Number(ptVa), VaColor, tovi::vsRectangle, QStringLiteral("Va")};
    if (GetProperty(ptVfe).toBool())
        marks.marks << tovi::VMark{marks.whiteEnd, VfeColor, tovi::vsTriangle,
                                   QStringLiteral("Vfe")};
    if (Number(ptVref) != 0.0f)
        marks.marks << tovi::VMark{Number(ptVref), VrefColor, tovi::vsTriangle,
                                   QStringLiteral("Vref")};
    if (Number(ptVy) != 0.0f)
        marks.marks << tovi::VMark{Number(ptVy), VyColor, tovi::vsRectangle, QStringLiteral("Vy")};
    return marks;
}

QStringList ToviStandard::GetWarnings() const
{
    // Only set limits are compared, each with the next set one. With the generic defaults, start
    // 0, yellow low 200, green 550, yellow high 610 and red high 700 rise in order, the unset red
    // low is skipped, and no warning results.
    const PropertyList chain = IsAirspeed()
                                   ? PropertyList{ptScaleStart, ptScaleGreen, ptVneDash, ptScaleEnd}
                                   : PropertyList{ptScaleStart, ptScaleRedLow,     ptScaleYellowLow,
                                                  ptScaleGreen, ptScaleYellowHigh, ptScaleRedHigh};
    PropertyList set;
    for (PropertyType eKey : chain)
    {
        if (!IsUnset(Number(eKey)))
            set << eKey;
    }
    QStringList warnings;
    for (int i = 1; i < set.size(); ++i)
    {
        // Equal neighbours warn too. Relation puts the later key first, so the text reads
        // "'<later>' should not be less than or equal to '<earlier>'".
        if (Number(set.at(i - 1)) >= Number(set.at(i)))
            warnings << Relation(GetPropertyName(set.at(i - 1)), GetPropertyName(set.at(i)),
                                 QStringLiteral("less than or equal to"));
    }
    // The white arc may be empty, with start equal to end, but not reversed.
    if (IsAirspeed() && Number(ptWhiteStart) > Number(ptWhiteEnd))
        warnings << Relation(GetPropertyName(ptWhiteStart), GetPropertyName(ptWhiteEnd),
                             QStringLiteral("less than"));
    return warnings;
}

} // namespace gui::vexa
