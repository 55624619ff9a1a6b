#pragma once

// Units of measurement and the unit groups between which the user chooses.
// A unit is identified everywhere by its row number in the unit table (0..120,
// -1 for none): function descriptors, the project's unit selection, the
// project file (by name) and the export for the instrument (by number).

#include <QString>
#include <QVector>

class QDomElement;
class XmlWriter;

namespace parameter
{

// One row of the unit table. A value x in this unit is x * factor + offset in
// the base unit of its quantity class (the row with factor 1 and offset 0).
struct UnitInfo
{
    QString name;
    qint32 quantityClass = -1;
    float offset = 0.0f;
    float factor = 1.0f;
};

// The unit chosen for every unit group, indexed by group id; -1 is no unit.
using GlobalUnits = QVector<qint32>;

enum UnitGroup : qint32
{
    ugDistance = 0,
    ugSpeed = 1,
    ugAltitude = 2,
    ugVario = 3,
    ugQnh = 4,
    ugMass = 5,
    ugTemperature = 6,
    ugPressure = 7,
    ugVolume = 8,
    ugFlow = 9,
    ugWind = 10,
    ugEngineRpm = 11,
    ugRotorRpm = 12,
    ugLambda = 13,
    ugManifold = 14,
    ugEngineRpmText = 15,
    ugRotorRpmText = 16,
    ugPosition = 17,
    // Not a group: a quantity whose unit the user cannot choose.
    ugNone = 18
};

constexpr int UnitCount = 121;
constexpr int UnitGroupCount = 18;
constexpr qint32 NoUnit = -1;

// Row number of the unit with exactly this name (case-sensitive, first match);
// "SM" is taken as statute miles. -1 for a null or unknown name.
qint32 UnitIndex(const QString& rqsName);
// Name of a unit; the empty text for -1 or any number outside the table.
QString UnitName(qint32 nUnit);
// The table row; a number outside the table gives a row of class -1.
UnitInfo UnitRow(qint32 nUnit);
// True when both units exist and measure the same kind of quantity.
bool IsSameQuantity(qint32 nUnitA, qint32 nUnitB);
// (x * from.factor + from.offset - to.offset) / to.factor in single
// precision. A unit outside the table leaves the value as it is.
float ConvertUnit(float fValue, qint32 nFrom, qint32 nTo);

// "Not Found" for an id outside 0..17.
QString GroupName(qint32 nGroup);
// Group id of a group name, or -1.
qint32 GroupByName(const QString& rqsName);
// Units offered for a group, its default first; a group without units and an
// id outside 0..17 give the single entry -1.
QVector<qint32> GroupUnits(qint32 nGroup);

// The first offered unit of every group, then the stored defaults applied.
GlobalUnits DefaultGlobalUnits();
// Applies the units stored in the settings (key = group name, value = unit
// name); groups without a stored known unit keep their unit.
void LoadGlobalUnits(GlobalUnits& rUnits);
// Stores the unit name of every group under the group name.
void SaveGlobalUnits(const GlobalUnits& rUnits);

// Writes the "global-units" element of the project file.
void WriteGlobalUnits(XmlWriter& rWriter, const GlobalUnits& rUnits);
// Reads a "global-units" element; unknown groups, empty keys and unknown unit
// names change nothing. The unit is deliberately not checked against the
// group's offered list.
void ReadGlobalUnits(const QDomElement& rElement, GlobalUnits& rUnits);

} // namespace parameter
