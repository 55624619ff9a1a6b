#include "units.h"

#include <QDomElement>
#include <QSettings>
#include <QStringList>

#include "file/xmlwriter.h"

namespace parameter
{

namespace
{

struct UnitRowData
{
    const char* name; // UTF-8
    qint32 quantityClass;
    float offset;
    float factor;
};

// The unit table. The row number is the unit's identity, so rows are never
// reordered. "ft"/"feet" and "knots"/"kts" are distinct rows on purpose, and
// the per-mille and per-cent names end with a blank.
const UnitRowData kUnits[UnitCount] = {
    // 0: length, base "m"
    {"m", 0, 0.0f, 1.0f},       // 0
    {"cm", 0, 0.0f, 0.01f},     // 1
    {"mm", 0, 0.0f, 0.001f},    // 2
    {"in", 0, 0.0f, 0.0254f},   // 3
    {"ft", 0, 0.0f, 0.3048f},   // 4
    {"feet", 0, 0.0f, 0.3048f}, // 5
    {"km", 0, 0.0f, 1000.0f},   // 6
    {"mi", 0, 0.0f, 1609.344f}, // 7
    {"NM", 0, 0.0f, 1852.0f},   // 8
    // 1: area
    {"mm2", 1, 0.0f, 1e-6f},       // 9
    {"cm2", 1, 0.0f, 1e-4f},       // 10
    {"m2", 1, 0.0f, 1.0f},         // 11
    {"in2", 1, 0.0f, 0.00064516f}, // 12
    {"ft2", 1, 0.0f, 0.09290304f}, // 13
    // 2: volume, base "m3"
    {"m3", 2, 0.0f, 1.0f},           // 14
    {"l", 2, 0.0f, 0.001f},          // 15
    {"cm3", 2, 0.0f, 1e-6f},         // 16
    {"mm3", 2, 0.0f, 1e-9f},         // 17
    {"in3", 2, 0.0f, 1.6387065e-5f}, // 18
    {"ft3", 2, 0.0f, 0.028316846f},  // 19
    {"gal", 2, 0.0f, 0.0037854118f}, // 20
    // 3: fourth power of length
    {"mm4", 3, 0.0f, 1e-12f},        // 21
    {"cm4", 3, 0.0f, 1e-8f},         // 22
    {"m4", 3, 0.0f, 1.0f},           // 23
    {"in4", 3, 0.0f, 4.1623142e-7f}, // 24
    {"ft4", 3, 0.0f, 0.008630975f},  // 25
    // 4: force, base "kN"
    {"N", 4, 0.0f, 0.001f},         // 26
    {"kN", 4, 0.0f, 1.0f},          // 27
    {"MN", 4, 0.0f, 1000.0f},       // 28
    {"lbf", 4, 0.0f, 0.004448222f}, // 29
    {"klbf", 4, 0.0f, 4.448222f},   // 30
    // 5: moment, base "kNm"
    {"kNcm", 5, 0.0f, 0.01f},           // 31
    {"kNm", 5, 0.0f, 1.0f},             // 32
    {"Nm", 5, 0.0f, 0.001f},            // 33
    {"klbf ft", 5, 0.0f, 1.355818f},    // 34
    {"klbf in", 5, 0.0f, 0.112984836f}, // 35
    // 6: pressure, base "kN/m2" (= "kPa")
    {"kN/m2", 6, 0.0f, 1.0f},          // 36
    {"Pa", 6, 0.0f, 0.001f},           // 37
    {"N/m2", 6, 0.0f, 0.001f},         // 38
    {"N/cm2", 6, 0.0f, 10.0f},         // 39
    {"N/mm2", 6, 0.0f, 1000.0f},       // 40
    {"kN/cm2", 6, 0.0f, 10000.0f},     // 41
    {"klbf/in2", 6, 0.0f, 6894.758f},  // 42
    {"klbf/ft2", 6, 0.0f, 47.880264f}, // 43
    {"hPa", 6, 0.0f, 0.1f},            // 44
    {"kPa", 6, 0.0f, 1.0f},            // 45
    {"mmHg", 6, 0.0f, 0.133322f},      // 46
    {"inHg", 6, 0.0f, 3.386388f},      // 47
    {"bar", 6, 0.0f, 100.0f},          // 48
    {"psi", 6, 0.0f, 6.894757f},       // 49
    // 7: temperature, base "C"
    {"C", 7, 0.0f, 1.0f},             // 50
    {"F", 7, -17.77778f, 0.5555556f}, // 51
    {"K", 7, -273.16f, 1.0f},         // 52
    {"R", 7, -273.16f, 0.5555556f},   // 53
    // 8: temperature difference
    {"dC", 8, 0.0f, 1.0f},       // 54
    {"dF", 8, 0.0f, 0.5555556f}, // 55
    {"dK", 8, 0.0f, 1.0f},       // 56
    {"dR", 8, 0.0f, 0.5555556f}, // 57
    // 9: mass, base "kg"
    {"kg", 9, 0.0f, 1.0f},         // 58
    {"g", 9, 0.0f, 0.001f},        // 59
    {"lbs", 9, 0.0f, 0.45359236f}, // 60
    {"oz", 9, 0.0f, 0.028349523f}, // 61
    // 10: density
    {"kg/m3", 10, 0.0f, 1.0f},        // 62
    {"g/cm3", 10, 0.0f, 1000.0f},     // 63
    {"lb/ft3", 10, 0.0f, 16.018463f}, // 64
    {"oz/in3", 10, 0.0f, 1729.994f},  // 65
    // 11: per temperature difference
    {"1/dC", 11, 0.0f, 1.0f}, // 66
    {"1/dF", 11, 0.0f, 1.8f}, // 67
    {"1/dK", 11, 0.0f, 1.0f}, // 68
    {"1/dR", 11, 0.0f, 1.8f}, // 69
    // 12: angle, base "rad"
    {"rad", 12, 0.0f, 1.0f},          // 70
    {"deg", 12, 0.0f, 0.017453292f},  // 71
    {"grad", 12, 0.0f, 0.015707964f}, // 72
    // 13: force per length
    {"kN/cm", 13, 0.0f, 1.0f},          // 73
    {"kN/m", 13, 0.0f, 0.01f},          // 74
    {"klbf/ft", 13, 0.0f, 0.14593904f}, // 75
    {"klbf/in", 13, 0.0f, 1.7512685f},  // 76
    // 14: moment per length
    {"kNcm/cm", 14, 0.0f, 1.0f},         // 77
    {"kNm/m", 14, 0.0f, 1.0f},           // 78
    {"klbf ft/ft", 14, 0.0f, 4.448222f}, // 79
    {"klbf in/in", 14, 0.0f, 4.448222f}, // 80
    // 15: speed, base "m/s"
    {"m/s", 15, 0.0f, 1.0f},           // 81
    {"km/h", 15, 0.0f, 0.2777778f},    // 82
    {"knots", 15, 0.0f, 0.5144445f},   // 83
    {"kts", 15, 0.0f, 0.5144445f},     // 84
    {"mph", 15, 0.0f, 0.44704f},       // 85
    {"m/min", 15, 0.0f, 0.016666668f}, // 86
    {"ft/min", 15, 0.0f, 0.00508f},    // 87
    {"mach", 15, 0.0f, 340.29f},       // 88
    // 16: volume flow, base "l/s"
    {"l/s", 16, 0.0f, 1.0f},            // 89
    {"gal/h", 16, 0.0f, 0.0010515032f}, // 90
    {"l/h", 16, 0.0f, 0.00027777778f},  // 91
    // 17: frequency. "RPM" and "Prop243" are only ever converted into each
    // other; their factors keep the ratio 2.43 and are not meant against "Hz".
    {"Hz", 17, 0.0f, 1.0f},        // 92
    {"kHz", 17, 0.0f, 1000.0f},    // 93
    {"MHz", 17, 0.0f, 1e6f},       // 94
    {"GHz", 17, 0.0f, 1e9f},       // 95
    {"RPM", 17, 0.0f, 60.0f},      // 96
    {"Prop243", 17, 0.0f, 145.8f}, // 97
    // 18: voltage
    {"V", 18, 0.0f, 1.0f},     // 98
    {"kV", 18, 0.0f, 1000.0f}, // 99
    {"mV", 18, 0.0f, 0.001f},  // 100
    // 19: current
    {"A", 19, 0.0f, 1.0f},    // 101
    {"mA", 19, 0.0f, 0.001f}, // 102
    // 20: angular speed
    {"rad/s", 20, 0.0f, 1.0f},         // 103
    {"deg/s", 20, 0.0f, 0.017453292f}, // 104
    // 21: time, base "s"
    {"s", 21, 0.0f, 1.0f},      // 105
    {"min", 21, 0.0f, 60.0f},   // 106
    {"h", 21, 0.0f, 3600.0f},   // 107
    {"msec", 21, 0.0f, 0.001f}, // 108
    // 22: acceleration
    {"m/s2", 22, 0.0f, 1.0f},  // 109
    {"G", 22, 0.0f, 9.80665f}, // 110
    // 23: ratio, base "/"
    {"PPM", 23, 0.0f, 1e-6f},            // 111
    {"\xE2\x80\xB0 ", 23, 0.0f, 0.001f}, // 112, per mille sign and a blank
    {"% ", 23, 0.0f, 0.01f},             // 113
    {"/", 23, 0.0f, 1.0f},               // 114
    {"AFR", 23, 0.0f, 0.06802721f},      // 115
    // 24: mass per area
    {"kg/m2", 24, 0.0f, 1.0f},        // 116
    {"lbs/ft2", 24, 0.0f, 4.882424f}, // 117
    // 25: power, base "W"
    {"W", 25, 0.0f, 1.0f},     // 118
    {"kW", 25, 0.0f, 1000.0f}, // 119
    {"HP", 25, 0.0f, 745.7f},  // 120
};

// The unit numbers offered in a group, default first; -1 ends a list and alone
// stands for a group without units.
constexpr int kMaxOfferedUnits = 4;

struct UnitGroupData
{
    const char* name;
    qint32 units[kMaxOfferedUnits];
};

const UnitGroupData kGroups[UnitGroupCount] = {
    {"Distance", {6, 7, 8, -1}},       // "km", "mi", "NM"
    {"Speed", {82, 84, 85, -1}},       // "km/h", "kts", "mph"
    {"Altitude", {0, 4, -1, -1}},      // "m", "ft"
    {"Vario", {81, 87, -1, -1}},       // "m/s", "ft/min"
    {"QNH", {44, 47, -1, -1}},         // "hPa", "inHg"
    {"Mass", {58, 60, -1, -1}},        // "kg", "lbs"
    {"Temperature", {50, 51, -1, -1}}, // "C", "F"
    {"Pressure", {48, 49, -1, -1}},    // "bar", "psi"
    {"Volume", {15, 20, -1, -1}},      // "l", "gal"
    {"Flow", {91, 90, -1, -1}},        // "l/h", "gal/h"
    {"Wind", {81, 82, 84, 85}},        // "m/s", "km/h", "kts", "mph"
    {"EngineRPM", {96, -1, -1, -1}},   // "RPM"
    {"RotorRPM", {96, -1, -1, -1}},    // "RPM"
    {"Lambda", {-1, -1, -1, -1}},      // no units
    {"Manifold", {48, 47, -1, -1}},    // "bar", "inHg"
    {"EngineRPMText", {-1, -1, -1, -1}}, {"RotorRPMText", {-1, -1, -1, -1}},
    {"Position", {114, 113, -1, -1}}, // "/", "% "
};

bool IsUnitNumber(qint32 nUnit)
{
    return nUnit >= 0 && nUnit < UnitCount;
}

bool IsGroupId(qint32 nGroup)
{
    return nGroup >= 0 && nGroup < UnitGroupCount;
}

// A shorter selection gets the missing groups as "no unit", so that every
// group id can be stored.
void EnsureEveryGroup(GlobalUnits& rUnits)
{
    while (rUnits.size() < UnitGroupCount)
        rUnits.append(NoUnit);
}

const QStringList& UnitNames()
{
    static const QStringList names = []
    {
        QStringList list;
        for (const UnitRowData& row : kUnits)
            list.append(QString::fromUtf8(row.name));
        return list;
    }();
    return names;
}

} // namespace

qint32 UnitIndex(const QString& rqsName)
{
    if (rqsName.isNull())
        return NoUnit;
    const int nIndex = UnitNames().indexOf(rqsName);
    if (nIndex >= 0)
        return nIndex;
    // "SM" (statute miles) is accepted as another name of "mi".
    if (rqsName == QLatin1String("SM"))
        return 7;
    return NoUnit;
}

QString UnitName(qint32 nUnit)
{
    if (!IsUnitNumber(nUnit))
        return QString();
    return UnitNames().at(nUnit);
}

UnitInfo UnitRow(qint32 nUnit)
{
    if (!IsUnitNumber(nUnit))
        return UnitInfo();
    const UnitRowData& row = kUnits[nUnit];
    return UnitInfo{UnitNames().at(nUnit), row.quantityClass, row.offset, row.factor};
}

bool IsSameQuantity(qint32 nUnitA, qint32 nUnitB)
{
    return IsUnitNumber(nUnitA) && IsUnitNumber(nUnitB) &&
           kUnits[nUnitA].quantityClass == kUnits[nUnitB].quantityClass;
}

float ConvertUnit(float fValue, qint32 nFrom, qint32 nTo)
{
    if (!IsUnitNumber(nFrom) || !IsUnitNumber(nTo))
        return fValue;
    const UnitRowData& from = kUnits[nFrom];
    const UnitRowData& to = kUnits[nTo];
    const float fBase = fValue * from.factor + from.offset;
    return (fBase - to.offset) / to.factor;
}

QString GroupName(qint32 nGroup)
{
    if (!IsGroupId(nGroup))
        return QStringLiteral("Not Found");
    return QString::fromLatin1(kGroups[nGroup].name);
}

qint32 GroupByName(const QString& rqsName)
{
    for (qint32 nGroup = 0; nGroup < UnitGroupCount; ++nGroup)
    {
        if (rqsName == QLatin1String(kGroups[nGroup].name))
            return nGroup;
    }
    return -1;
}

QVector<qint32> GroupUnits(qint32 nGroup)
{
    if (!IsGroupId(nGroup))
        return {NoUnit};
    QVector<qint32> units;
    for (qint32 nUnit : kGroups[nGroup].units)
    {
        if (nUnit == NoUnit)
            break;
        units.append(nUnit);
    }
    if (units.isEmpty())
        units.append(NoUnit);
    return units;
}

namespace
{

// A known unit the group does not offer (kilometres for temperature) would be shown and sent to
// the instrument for every function of the group, with limits converted by a foreign factor:
// it is refused with a warning, and the group keeps what it had.
bool AcceptsUnit(qint32 nGroup, qint32 nUnit, const QString& rqsWhere)
{
    if (nUnit == NoUnit)
        return false;
    if (GroupUnits(nGroup).contains(nUnit))
        return true;
    qWarning("%s", qPrintable(QStringLiteral("Unit '%1' in %2 does not belong to the group '%3'; "
                                             "it is ignored.")
                                  .arg(UnitName(nUnit), rqsWhere, GroupName(nGroup))));
    return false;
}

} // namespace

GlobalUnits DefaultGlobalUnits()
{
    GlobalUnits units(UnitGroupCount, NoUnit);
    for (qint32 nGroup = 0; nGroup < UnitGroupCount; ++nGroup)
        units[nGroup] = kGroups[nGroup].units[0];
    LoadGlobalUnits(units);
    return units;
}

void LoadGlobalUnits(GlobalUnits& rUnits)
{
    EnsureEveryGroup(rUnits);
    QSettings settings;
    for (qint32 nGroup = 0; nGroup < UnitGroupCount; ++nGroup)
    {
        const QString qsName = settings.value(GroupName(nGroup), QStringLiteral("-1")).toString();
        const qint32 nUnit = UnitIndex(qsName);
        if (AcceptsUnit(nGroup, nUnit, QStringLiteral("the settings")))
            rUnits[nGroup] = nUnit;
    }
}

void SaveGlobalUnits(const GlobalUnits& rUnits)
{
    QSettings settings;
    for (qint32 nGroup = 0; nGroup < UnitGroupCount; ++nGroup)
    {
        const qint32 nUnit = nGroup < rUnits.size() ? rUnits.at(nGroup) : NoUnit;
        settings.setValue(GroupName(nGroup), UnitName(nUnit));
    }
}

void WriteGlobalUnits(XmlWriter& rWriter, const GlobalUnits& rUnits)
{
    rWriter.OpenElement(QStringLiteral("global-units"));
    for (qint32 nGroup = 0; nGroup < UnitGroupCount; ++nGroup)
    {
        const qint32 nUnit = nGroup < rUnits.size() ? rUnits.at(nGroup) : NoUnit;
        XmlAttributes attributes;
        attributes.insert(QStringLiteral("group"), GroupName(nGroup));
        attributes.insert(QStringLiteral("key"), UnitName(nUnit));
        rWriter.EmptyElement(QStringLiteral("unit"), attributes);
    }
    rWriter.CloseElement(QStringLiteral("global-units"));
}

void ReadGlobalUnits(const QDomElement& rElement, GlobalUnits& rUnits)
{
    EnsureEveryGroup(rUnits);
    for (QDomElement child = rElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        const qint32 nGroup = GroupByName(child.attribute(QStringLiteral("group")));
        const QString qsKey = child.attribute(QStringLiteral("key"));
        if (nGroup < 0 || qsKey.isEmpty())
            continue;
        const qint32 nUnit = UnitIndex(qsKey);
        if (AcceptsUnit(nGroup, nUnit, QStringLiteral("the project")))
            rUnits[nGroup] = nUnit;
    }
}

} // namespace parameter
