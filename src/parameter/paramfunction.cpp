/*
 * Holds the function descriptor table and the catalogue of functions, scale types and picker
 * labels. Descriptors are reached by Function index through a range check that stops the program
 * on a bad index. Catalogue rows are turned into QString rows once, then looked up by CAN id, key
 * or label, each look-up returning the first match. Picker lists are assembled from the catalogue,
 * with the fuel-pressure row split into two labels and optional per-cylinder labels, then sorted
 * by code point. DefaultDecimals and the two decimals helpers give the precision a value is
 * written with.
 */
#include "paramfunction.h"

#include <QtGlobal>

#include <algorithm>

#include "parameter/mathex.h"

namespace parameter
{

namespace
{

// Unit numbers of the fixed units (rows of the unit table).
constexpr qint32 uM = 0;
constexpr qint32 uNm = 33;
constexpr qint32 uHPa = 44;
constexpr qint32 uBar = 48;
constexpr qint32 uC = 50;
constexpr qint32 uL = 15;
constexpr qint32 uRad = 70;
constexpr qint32 uMps = 81;
constexpr qint32 uLph = 91;
constexpr qint32 uHz = 92;
constexpr qint32 uRpm = 96;
constexpr qint32 uV = 98;
constexpr qint32 uA = 101;
constexpr qint32 uRadps = 103;
constexpr qint32 uS = 105;
constexpr qint32 uH = 107;
constexpr qint32 uMps2 = 109;
constexpr qint32 uPpm = 111;
constexpr qint32 uRatio = 114;
constexpr qint32 uW = 118;

// Single-precision values of pi, 2 pi and pi/4, used only as angle limits in the descriptor table.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kQuarterPi = 0.7853982f;

// The descriptor table; row 0 is a placeholder.
const FunctionDescriptor g_aFDI[FunctionDescriptorCount] = {
    {-1, ugNone, 0.0f, 0.0f},                // 0
    {uM, ugAltitude, -500.0f, 12000.0f},     // 1
    {uMps, ugVario, -20.0f, 20.0f},          // 2
    {uMps, ugSpeed, 0.0f, 200.0f},           // 3
    {uHPa, ugQnh, 500.0f, 1100.0f},          // 4
    {uRad, ugNone, -kPi, kPi},               // 5
    {uRadps, ugNone, -7.0f, 7.0f},           // 6
    {uRad, ugNone, 0.0f, kTwoPi},            // 7
    {uMps2, ugNone, -100.0f, 100.0f},        // 8
    {uRad, ugNone, -kQuarterPi, kQuarterPi}, // 9
    {uPpm, ugNone, 0.0f, 80.0f},             // 10
    {uM, ugDistance, 0.0f, 5000000.0f},      // 11
    {uRpm, ugEngineRpm, 0.0f, 12000.0f},     // 12
    {uRpm, ugRotorRpm, 0.0f, 800.0f},        // 13
    {uBar, ugManifold, 0.0f, 3.0f},          // 14
    {uBar, ugPressure, 0.0f, 10.0f},         // 15
    {uBar, ugPressure, 0.0f, 7.0f},          // 16
    {uBar, ugPressure, 0.0f, 10.0f},         // 17
    {uBar, ugPressure, 0.0f, 250.0f},        // 18
    {uC, ugTemperature, -20.0f, 200.0f},     // 19
    {uC, ugTemperature, -20.0f, 150.0f},     // 20
    {uC, ugTemperature, -30.0f, 90.0f},      // 21
    {uC, ugTemperature, -20.0f, 200.0f},     // 22
    {uC, ugTemperature, -30.0f, 50.0f},      // 23
    {uC, ugTemperature, -30.0f, 60.0f},      // 24
    {uC, ugTemperature, -20.0f, 1100.0f},    // 25
    {uC, ugTemperature, -20.0f, 300.0f},     // 26
    {uC, ugTemperature, -20.0f, 100.0f},     // 27
    {uC, ugTemperature, -20.0f, 100.0f},     // 28
    {uC, ugTemperature, -20.0f, 150.0f},     // 29
    {uS, ugNone, 0.0f, 0.0f},                // 30
    {uH, ugNone, 0.0f, 0.0f},                // 31
    {uS, ugNone, 0.0f, 0.0f},                // 32
    {uS, ugNone, 0.0f, 0.0f},                // 33
    {uRatio, ugNone, 0.0f, 0.0f},            // 34
    {uV, ugNone, 0.0f, 50.0f},               // 35
    {uA, ugNone, -50.0f, 100.0f},            // 36
    {uW, ugNone, 0.0f, 500000.0f},           // 37
    {uL, ugVolume, 0.0f, 300.0f},            // 38
    {uLph, ugFlow, 0.0f, 100.0f},            // 39
    {uRatio, ugPosition, -1.0f, 1.0f},       // 40
    {uRatio, ugPosition, 0.0f, 1.0f},        // 41
    {uRatio, ugPosition, 0.0f, 1.0f},        // 42
    {uRatio, ugNone, 0.0f, 1.0f},            // 43
    {uRad, ugNone, 0.0f, kTwoPi},            // 44
    {uMps, ugNone, 0.0f, 50.0f},             // 45
    {uRatio, ugNone, 0.0f, 1.2f},            // 46
    {uHz, ugNone, 0.0f, 0.0f},               // 47
    {uNm, ugNone, 0.0f, 200.0f},             // 48
};

// One catalogue entry as plain constant data. FunctionCatalogue copies each entry into a
// FunctionInfo, converting the label and key from Latin-1.
struct CatalogueRow
{
    qint32 canId;
    const char* label;
    Function function;
    const char* key;
};

// The catalogue. Look-ups take the first match and the picker lists are built
// in this order, so the order is part of the data.
const CatalogueRow kCatalogue[] = {
    {ciGMeter, "G meter", fnAcceleration, "g-meter"},                                    // 0
    {ciIas, "IAS", fnAirspeed, "ias"},                                                   // 1
    {ciTas, "TAS", fnAirspeed, "tas"},                                                   // 2
    {ciStandardAltitude, "Standard altitude", fnAltitude, "std-altitude"},               // 3
    {ciAltitude, "Altitude", fnAltitude, "altitude"},                                    // 4
    {ciQnh, "QNH", fnQnh, "qnh"},                                                        // 5
    {ciVario, "VSI", fnVario, "vario"},                                                  // 6
    {ciGpsTrack, "GPS Track", fnGpsTrack, "gps-track"},                                  // 7
    {ciOat, "OAT", fnAirTemperature, "oat"},                                             // 8
    {ciCurrent, "Ampere meter", fnCurrent, "current"},                                   // 9
    {ciVoltage, "Voltage", fnVoltage, "voltage"},                                        // 10
    {ciEngineRpm, "Engine RPM", fnEngineRpm, "engine-rpm"},                              // 11
    {ciRotorRpm, "Rotor RPM", fnRotorRpm, "rotor-rpm"},                                  // 12
    {ciManifoldPressure, "MAP", fnManifoldPressure, "manifold-press"},                   // 13
    {ciOilTemperature, "Oil temp.", fnOilTemperature, "oil-temp"},                       // 14
    {ciCoolantTemperature, "Coolant temp.", fnCoolantTemperature, "water-temp"},         // 15
    {ciAirboxTemperature, "Airbox temp.", fnAirTemperature, "airbox-temp"},              // 16
    {ciFlightTime, "Flight time", fnRunTime, "flight-time"},                             // 17
    {ciEngineRunTime, "Engine run time", fnRunTime, "engine-run-time"},                  // 18
    {ciGearOilTemperature, "Gear oil temp.", fnGearTemperature, "gear-temp"},            // 19
    {ciCarburetorTemperature, "Carburetor temp.", fnCarburetorTemperature, "carb-temp"}, // 20
    {ciOilPressure, "Oil pressure", fnOilPressure, "oil-press"},                         // 21
    {ciFuelPressure, "Fuel pressure", fnFuelPressure, "fuel-press"},                     // 22
    {ciFuelFlow, "Fuel flow", fnFuelFlow, "fuel-flow"},                                  // 23
    {ciFuelLevel1, "Fuel level", fnFuelLevel, "fuel-level-1"},                           // 24
    {ciFuelLevel2, "Fuel level 2", fnFuelLevel, "fuel-level-2"},                         // 25
    {ciEngineCompartmentTemperature, "Eng. compartment temp.", fnAirTemperature,
     "engine-compartment-temp"}, // 26
    {ciEngineAmbientPressure, "Eng. ambient pressure", fnFuelPressure,
     "engine-ambient-press"},                                                   // 27
    {ciEngineTotalTime, "Engine total time", fnTotalTime, "engine-time"},       // 28
    {ciPowerTotalTime, "Power total time", fnTotalTime, "power-on-time"},       // 29
    {ciFlightTotalTime, "Flight total time", fnTotalTime, "total-flight-time"}, // 30
    {ciPitchTrimPosition, "Pitch trim pos.", fnTrimPosition, "pitch-trim-pos"}, // 31
    {ciRollTrimPosition, "Roll trim pos.", fnTrimPosition, "roll-trim-pos"},    // 32
    {ciFlapsPosition, "Flaps position", fnFlapsPosition, "flaps-pos"},          // 33
    {ciMinG, "min G", fnAcceleration, "g-min"},                                 // 34
    {ciMaxG, "max G", fnAcceleration, "g-max"},                                 // 35
    {ciThrottlePosition, "Throttle pos.", fnThrottlePosition, "throttle-pos"},  // 36
    {ciPower, "Power", fnPower, "power"},                                       // 37
    {ciEgt, "EGT", fnEgt, "egt"},                                               // 38
    {ciCht, "CHT", fnCht, "cht"},                                               // 39
    {ciCoLevel, "CO level", fnCoLevel, "co-level"},                             // 40
};

// Any change to the catalogue's row count stops the build here.
static_assert(sizeof(kCatalogue) / sizeof(kCatalogue[0]) == 41, "the catalogue has 41 rows");

// Has the same shape as a catalogue row, but is keyed by a scale type number instead of a CAN id.
struct ScaleTypeRow
{
    qint32 type;
    const char* label;
    Function function;
    const char* key;
};

// Stored in this order; look-ups by label walk it in this order.
const ScaleTypeRow kScaleTypes[] = {
    {1, "IAS", fnAirspeed, "ias"},
    {2, "Engine RPM", fnEngineRpm, "engine-rpm"},
    {0, "Generic", fnNone, "generic-scale"},
    {3, "Altitude", fnAltitude, "altitude"},
};

// The two labels the pickers show in place of the single fuel-pressure row; FindByLabel maps both
// back to that row.
const char* const kFuelPressureCarburetor = "Fuel pressure carburetor";
const char* const kFuelPressureInjection = "Fuel pressure injection";

// Compares whole Unicode code points rather than UTF-16 units or locale rules, so every upper-case
// ASCII letter sorts before every lower-case one. For example, "Voltage" comes before "min G", and
// "EGT 1" comes before "Engine RPM" because 'G' is below 'n'.
bool CodePointLess(const QString& rqsA, const QString& rqsB)
{
    const QVector<uint> a = rqsA.toUcs4();
    const QVector<uint> b = rqsB.toUcs4();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

QStringList SortedByCodePoint(QStringList list)
{
    // A stable sort keeps equal labels, such as those of a CAN id listed twice, in the order they
    // were appended.
    std::stable_sort(list.begin(), list.end(), CodePointLess);
    return list;
}

// The label of a row as the pickers show it: "Fuel pressure" as its variants.
void AppendPickerLabels(QStringList& rList, const FunctionInfo& rInfo)
{
    // Only the row whose CAN id is CanIdFuelPressure is expanded. Every other row adds its own
    // label, even an empty one.
    if (rInfo.canId == CanIdFuelPressure)
    {
        rList.append(FuelPressureCarburetorLabel());
        rList.append(FuelPressureInjectionLabel());
        return;
    }
    rList.append(rInfo.label);
}

// These are the two rows that per-cylinder lists replace with numbered labels.
bool IsCylinderRow(qint32 nCanId)
{
    return nCanId == CanIdEgt || nCanId == CanIdCht;
}

void CheckDescriptorIndex(Function eFunction)
{
    // Not Q_ASSERT: a wrong index must stop release builds as well, rather than
    // read outside the table.
    if (!(int(eFunction) < FunctionDescriptorCount && int(eFunction) > 0))
        qFatal("ASSERT: \"%s\" in file %s, line %d", "int(eF)<COUNTOF(g_aFDI) && int(eF)>0",
               __FILE__, __LINE__);
}

} // namespace

// Index 0, and any index from FunctionDescriptorCount up, ends the program in CheckDescriptorIndex
// before the table is read, so the placeholder row is never returned.
const FunctionDescriptor& FunctionDescriptorRow(Function eFunction)
{
    CheckDescriptorIndex(eFunction);
    return g_aFDI[eFunction];
}

// This and the two accessors below go through the same range check, so an out-of-range function
// stops the program instead of returning a value.
qint32 FunctionUnit(Function eFunction)
{
    return FunctionDescriptorRow(eFunction).unit;
}

qint32 FunctionGroup(Function eFunction)
{
    return FunctionDescriptorRow(eFunction).group;
}

FunctionRangeLimits FunctionRange(Function eFunction)
{
    const FunctionDescriptor& row = FunctionDescriptorRow(eFunction);
    return FunctionRangeLimits{row.min, row.max};
}

// fnNone answers NoUnit before the descriptor check, which would otherwise stop the program. A
// group at or above UnitGroupCount is not looked up in rUnits and gives the descriptor's fixed
// unit. A group beyond the end of a short rUnits gives NoUnit; otherwise the function returns
// rUnits' entry for the group.
qint32 FunctionCurrentUnit(const GlobalUnits& rUnits, Function eFunction)
{
    if (eFunction == fnNone)
        return NoUnit;
    const FunctionDescriptor& row = FunctionDescriptorRow(eFunction);
    if (row.group >= UnitGroupCount)
        return row.unit;
    if (row.group >= rUnits.size())
        return NoUnit;
    return rUnits.at(row.group);
}

// Built once, on first call, from kCatalogue in the same order, and shared by every look-up and
// label list.
const QVector<FunctionInfo>& FunctionCatalogue()
{
    static const QVector<FunctionInfo> catalogue = []
    {
        QVector<FunctionInfo> rows;
        for (const CatalogueRow& row : kCatalogue)
        {
            rows.append(FunctionInfo{row.canId, QString::fromLatin1(row.label), row.function,
                                     QString::fromLatin1(row.key)});
        }
        return rows;
    }();
    return catalogue;
}

// "EGT 1" to "EGT n" followed by "CHT 1" to "CHT n", where n is CylinderCount; built once.
const QStringList& PerCylinderLabels()
{
    static const QStringList labels = []
    {
        QStringList list;
        for (const char* prefix : {"EGT", "CHT"})
        {
            for (int nCylinder = 1; nCylinder <= CylinderCount; ++nCylinder)
                list.append(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(nCylinder));
        }
        return list;
    }();
    return labels;
}

QString FuelPressureCarburetorLabel()
{
    return QString::fromLatin1(kFuelPressureCarburetor);
}

QString FuelPressureInjectionLabel()
{
    return QString::fromLatin1(kFuelPressureInjection);
}

// A linear search that returns the first row with the id. No match gives a default FunctionInfo,
// whose empty label FunctionLabelsExcept tests for.
FunctionInfo FindByCanId(qint32 nCanId)
{
    for (const FunctionInfo& info : FunctionCatalogue())
    {
        if (info.canId == nCanId)
            return info;
    }
    return FunctionInfo();
}

FunctionInfo FindByKey(const QString& rqsKey)
{
    for (const FunctionInfo& info : FunctionCatalogue())
    {
        if (info.key == rqsKey)
            return info;
    }
    return FunctionInfo();
}

// Exact catalogue labels are tried first, so "CHT" and "EGT" themselves hit their own rows.
FunctionInfo FindByLabel(const QString& rqsLabel)
{
    for (const FunctionInfo& info : FunctionCatalogue())
    {
        if (info.label == rqsLabel)
            return info;
    }
    // Only the first three characters are compared, so "CHT 3", or any other text starting with
    // "CHT", maps to the CHT row, and the same holds for "EGT". After that, the two fuel-pressure
    // variants map back to the fuel-pressure row.
    const QStringRef prefix = rqsLabel.leftRef(3);
    if (prefix == QLatin1String("CHT"))
        return FindByCanId(CanIdCht);
    if (prefix == QLatin1String("EGT"))
        return FindByCanId(CanIdEgt);
    if (rqsLabel == FuelPressureCarburetorLabel() || rqsLabel == FuelPressureInjectionLabel())
        return FindByCanId(CanIdFuelPressure);
    return FunctionInfo();
}

// Walks the whole catalogue. With bPerCylinder set, the EGT and CHT rows are left out and the
// numbered per-cylinder labels are appended in their place before the code-point sort.
QStringList FunctionLabels(bool bPerCylinder)
{
    QStringList labels;
    for (const FunctionInfo& info : FunctionCatalogue())
    {
        if (bPerCylinder && IsCylinderRow(info.canId))
            continue;
        AppendPickerLabels(labels, info);
    }
    if (bPerCylinder)
        labels.append(PerCylinderLabels());
    return SortedByCodePoint(labels);
}

// An empty id list means every function, not none. The ids are looked up one by one, and the sort
// then decides the order of the result.
QStringList FunctionLabelsFor(const QVector<qint32>& rCanIds, bool bPerCylinder)
{
    if (rCanIds.isEmpty())
        return FunctionLabels(bPerCylinder);
    QStringList labels;
    for (qint32 nCanId : rCanIds)
    {
        if (bPerCylinder && IsCylinderRow(nCanId))
            continue;
        AppendPickerLabels(labels, FindByCanId(nCanId));
    }
    if (bPerCylinder)
        labels.append(PerCylinderLabels());
    return SortedByCodePoint(labels);
}

// Starts from the full sorted list and removes every copy of each listed id's catalogue label, so
// the result stays sorted. An id with no catalogue row is skipped, because its label is empty.
QStringList FunctionLabelsExcept(const QVector<qint32>& rCanIds, bool bPerCylinder)
{
    QStringList labels = FunctionLabels(bPerCylinder);
    for (qint32 nCanId : rCanIds)
    {
        const QString qsLabel = FindByCanId(nCanId).label;
        if (!qsLabel.isEmpty())
            labels.removeAll(qsLabel);
    }
    return labels;
}

// Built once from kScaleTypes in table order, not sorted.
const QVector<ScaleType>& ScaleTypes()
{
    static const QVector<ScaleType> types = []
    {
        QVector<ScaleType> rows;
        for (const ScaleTypeRow& row : kScaleTypes)
        {
            rows.append(ScaleType{row.type, QString::fromLatin1(row.label), row.function,
                                  QString::fromLatin1(row.key)});
        }
        return rows;
    }();
    return types;
}

// An unknown type gives the text "Error", which ScaleTypeLabels(rTypes) turns into an empty label.
QString ScaleTypeLabel(qint32 nType)
{
    for (const ScaleType& row : ScaleTypes())
    {
        if (row.type == nType)
            return row.label;
    }
    return QStringLiteral("Error");
}

// Needs an exact label match; an unknown label gives a default-constructed ScaleType.
ScaleType ScaleTypeByLabel(const QString& rqsLabel)
{
    for (const ScaleType& row : ScaleTypes())
    {
        if (row.label == rqsLabel)
            return row;
    }
    return ScaleType();
}

// Sorted by code point, the four labels come out as "Altitude", "Engine RPM", "Generic", "IAS".
QStringList ScaleTypeLabels()
{
    QStringList labels;
    for (const ScaleType& row : ScaleTypes())
        labels.append(row.label);
    return SortedByCodePoint(labels);
}

// An empty list means every scale type. Each unknown type adds an empty string, which the
// code-point sort puts first.
QStringList ScaleTypeLabels(const QVector<qint32>& rTypes)
{
    if (rTypes.isEmpty())
        return ScaleTypeLabels();
    QStringList labels;
    for (qint32 nType : rTypes)
    {
        const QString qsLabel = ScaleTypeLabel(nType);
        labels.append(qsLabel == QLatin1String("Error") ? QString() : qsLabel);
    }
    return SortedByCodePoint(labels);
}

// Chooses the decimals by descriptor index and, for some indices, by the unit's name. A negative
// result means the value is written rounded to tens, hundreds and so on. Example: index 2 shown in
// "ft/min" gives -1, so the value is written to the nearest ten; in any other unit it gets one
// decimal.
int DefaultDecimals(Function eFunction, qint32 nUnit)
{
    const QString qsUnit = UnitName(nUnit);
    // "%" is compared without a trailing blank, so the per-cent row ("% ")
    // never matches here; descriptors 12 and 43 never offer it anyway.
    switch (int(eFunction))
    {
    case 1:
        return -1;
    case 2:
        return qsUnit == QLatin1String("ft/min") ? -1 : 1;
    case 4:
        return qsUnit == QLatin1String("inHg") ? 2 : 0;
    case 5:
    case 8:
    case 14:
    case 16:
    case 31:
    case 39:
        return qsUnit == QLatin1String("bar") ? 2 : 1;
    case 11:
    case 35:
        return 1;
    case 12:
        return qsUnit == QLatin1String("%") ? 0 : -1;
    case 15:
        return qsUnit == QLatin1String("bar") ? 1 : 0;
    case 40:
    case 41:
    case 42:
        return qsUnit == QLatin1String("/") ? 2 : 0;
    case 43:
        return qsUnit == QLatin1String("%") ? 0 : 2;
    case 46:
        return qsUnit == QLatin1String("/") ? 2 : 1;
    default:
        return 0;
    }
}

// Gives the smallest step at that precision: 2 gives 0.01, 0 gives 1 and -1 gives 10.
float DecimalsStep(int nDecimals)
{
    return PowerOfTen(-nDecimals);
}

// For negative decimals, gives the power of ten that a value is rounded to, so -2 gives 100. Zero
// or more decimals give 0.
qint64 DecimalsRoundingBase(int nDecimals)
{
    if (nDecimals >= 0)
        return 0;
    // 10^18 is the largest power of ten a 64-bit integer holds.
    const int nExponent = std::min(-nDecimals, 18);
    // Example: -25 is capped at exponent 18 and gives 10^18, since 10^19 would overflow a qint64.
    qint64 nBase = 1;
    for (int i = 0; i < nExponent; ++i)
        nBase *= 10;
    return nBase;
}

} // namespace parameter
