#pragma once

// The program's vocabulary of measured functions: the descriptor of every kind
// of quantity (fixed unit, unit group, plausible range), the catalogue of the
// functions a digital element can show (CAN id, label, descriptor, key), the
// per-cylinder labels and the scale types of a round scale. All of it is
// constant data; the project file stores a function by key, the panel lists it
// by label and the export carries its CAN id.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "parameter/units.h"

namespace parameter
{

// Descriptor index, a row of the descriptor table (1..48). Only the rows the
// catalogue uses carry a name; the others are reached by number.
enum Function : qint32
{
    fnNone = 0,
    fnAltitude = 1,
    fnVario = 2,
    fnAirspeed = 3,
    fnQnh = 4,
    fnGpsTrack = 7,
    fnAcceleration = 8,
    fnCoLevel = 10,
    fnEngineRpm = 12,
    fnRotorRpm = 13,
    fnManifoldPressure = 14,
    fnOilPressure = 15,
    fnFuelPressure = 16,
    fnOilTemperature = 19,
    fnCoolantTemperature = 20,
    fnAirTemperature = 21,
    fnGearTemperature = 22,
    fnCarburetorTemperature = 23,
    fnEgt = 25,
    fnCht = 26,
    fnTotalTime = 31,
    fnRunTime = 32,
    fnVoltage = 35,
    fnCurrent = 36,
    fnPower = 37,
    fnFuelLevel = 38,
    fnFuelFlow = 39,
    fnTrimPosition = 40,
    fnFlapsPosition = 41,
    fnThrottlePosition = 42,
    fnLast = 48
};

constexpr int FunctionDescriptorCount = 49;

// The CAN identifiers of the catalogue's functions, by name.
enum CanId : qint32
{
    ciGMeter = 302,
    ciIas = 315,
    ciTas = 316,
    ciStandardAltitude = 322,
    ciAltitude = 320,
    ciQnh = 319,
    ciVario = 314,
    ciGpsTrack = 1040,
    ciOat = 335,
    ciCurrent = 930,
    ciVoltage = 920,
    ciEngineRpm = 500,
    ciRotorRpm = 700,
    ciManifoldPressure = 528,
    ciOilTemperature = 536,
    ciCoolantTemperature = 548,
    ciAirboxTemperature = 1521,
    ciFlightTime = 1522,
    ciEngineRunTime = 1564,
    ciGearOilTemperature = 720,
    ciCarburetorTemperature = 1516,
    ciOilPressure = 532,
    ciFuelPressure = 684,
    ciFuelFlow = 524,
    ciFuelLevel1 = 668,
    ciFuelLevel2 = 669,
    ciEngineCompartmentTemperature = 654,
    ciEngineAmbientPressure = 564,
    ciEngineTotalTime = 1510,
    ciPowerTotalTime = 1527,
    ciFlightTotalTime = 1523,
    ciPitchTrimPosition = 405,
    ciRollTrimPosition = 402,
    ciFlapsPosition = 430,
    ciMinG = 1560,
    ciMaxG = 1561,
    ciThrottlePosition = 414,
    ciPower = 552,
    ciEgt = 1501,
    ciCht = 1500,
    ciCoLevel = 1519,
};

// One row of the descriptor table: values are held in the fixed unit and shown
// in the unit chosen for the group (group 18: no choice, the fixed unit).
struct FunctionDescriptor
{
    qint32 unit;
    qint32 group;
    float min;
    float max;
};

// One catalogue row; the empty row (CAN id 0) is what a failed look-up gives.
struct FunctionInfo
{
    qint32 canId = 0;
    QString label;
    Function function = fnNone;
    QString key;

    bool IsEmpty() const { return canId == 0; }
};

// The function of a round scale; type -1 is what a failed look-up gives.
struct ScaleType
{
    qint32 type = -1;
    QString label;
    Function function = fnNone;
    QString key;
};

struct FunctionRangeLimits
{
    float min = 0.0f;
    float max = 0.0f;
};

constexpr qint32 CanIdEgt = 1501;
constexpr qint32 CanIdCht = 1500;
constexpr qint32 CanIdFuelPressure = 684;
constexpr int CylinderCount = 12;

// Descriptor access; an index outside 1..48 is a programming error and stops
// the program.
const FunctionDescriptor& FunctionDescriptorRow(Function eFunction);
qint32 FunctionUnit(Function eFunction);
qint32 FunctionGroup(Function eFunction);
// (min, max) in the fixed unit; min = max = 0 means no range.
FunctionRangeLimits FunctionRange(Function eFunction);
// The unit in which values of this descriptor are shown: -1 for fnNone, the
// fixed unit for a descriptor without a group, else the group's chosen unit.
qint32 FunctionCurrentUnit(const GlobalUnits& rUnits, Function eFunction);

// The catalogue in its order (41 rows).
const QVector<FunctionInfo>& FunctionCatalogue();
// "EGT 1" .. "EGT 12", then "CHT 1" .. "CHT 12".
const QStringList& PerCylinderLabels();
QString FuelPressureCarburetorLabel();
QString FuelPressureInjectionLabel();

FunctionInfo FindByCanId(qint32 nCanId);
// Exact, case-sensitive key.
FunctionInfo FindByKey(const QString& rqsKey);
// Exact label; otherwise any text starting with "CHT" or "EGT" gives that row
// and both fuel-pressure variant labels give "Fuel pressure".
FunctionInfo FindByLabel(const QString& rqsLabel);

// Picker lists, sorted in code-point order. "Fuel pressure" is always listed as
// its two variants; with bPerCylinder the "EGT" and "CHT" rows give way to the
// 24 per-cylinder labels.
QStringList FunctionLabels(bool bPerCylinder);
// Only the given CAN ids in their order (an unknown id adds an empty label); an
// empty list gives FunctionLabels().
QStringList FunctionLabelsFor(const QVector<qint32>& rCanIds, bool bPerCylinder);
// FunctionLabels() without the labels of the given CAN ids.
QStringList FunctionLabelsExcept(const QVector<qint32>& rCanIds, bool bPerCylinder);

// The scale types in their stored order: IAS, Engine RPM, Generic, Altitude.
const QVector<ScaleType>& ScaleTypes();
// Label of type 0..3, "Error" for any other number.
QString ScaleTypeLabel(qint32 nType);
ScaleType ScaleTypeByLabel(const QString& rqsLabel);
QStringList ScaleTypeLabels();
// Labels of the given type numbers (an unknown number gives an empty text),
// sorted; an empty list gives all four.
QStringList ScaleTypeLabels(const QVector<qint32>& rTypes);

// Decimals an element starts with when bound to a descriptor, for the unit it
// is shown in; negative values round to tens, hundreds, ...
int DefaultDecimals(Function eFunction, qint32 nUnit);
// 10^-decimals in single precision (0.1 for 1, 1 for 0, 10 for -1).
float DecimalsStep(int nDecimals);
// 10^-decimals as an integer for negative decimals; 0 (no rounding base)
// otherwise.
qint64 DecimalsRoundingBase(int nDecimals);

} // namespace parameter
