/*
 * Holds the fixed rows that pair project-file keys with the numbers of the binary panel file; each
 * table is a function-local static built on its first call. IdOf and FunctionOf go from key to
 * number, and KeyOf and FunctionOfCanId go back from number to key. All four search linearly and
 * stop at the first match. Several tables give one number to more than one key, so a reverse
 * lookup returns only the earliest of them.
 */
#include "fxbtables.h"

namespace gui
{
namespace tovi
{

const QVector<FxbTables::Row>& FxbTables::ElementTypes()
{
    // Ids 1 to 15 are also the indices of FxbRecord's layout table. Id 0 has no key, so KeyOf
    // gives empty for it and the reader treats it as unknown.
    static const QVector<Row> rows = {
        {"string", 1},          {"value", 2},          {"sprite", 3},         {"navbox", 4},
        {"bar-navbox", 5},      {"bar-fuel", 6},       {"oat-magni", 7},      {"arc", 8},
        {"slider-ver", 9},      {"slider-hor", 10},    {"throttle-box", 11},  {"bar-compact", 12},
        {"throttle-value", 13}, {"engine-status", 14}, {"horizontal-bar", 15}};
    return rows;
}

const QVector<FxbTables::Function>& FxbTables::Functions()
{
    // CAN id 528 appears under manifold-press and manifold-press-1, so reading that id back always
    // gives manifold-press, the earlier row. The third column is the native unit text of each
    // function.
    static const QVector<Function> rows = {{"engine-rpm", 500, "RPM"},
                                           {"rotor-rpm", 700, "RPM"},
                                           {"oil-temp", 536, "C"},
                                           {"water-temp", 548, "C"},
                                           {"airbox-temp", 1521, "C"},
                                           {"carb-temp", 1516, "C"},
                                           {"gear-temp", 720, "C"},
                                           {"egt", 1501, "C"},
                                           {"cht", 1500, "C"},
                                           {"oil-press", 532, "bar"},
                                           {"fuel-press", 684, "bar"},
                                           {"engine-time", 1510, "h"},
                                           {"power-on-time", 1527, "h"},
                                           {"total-flight-time", 1523, "h"},
                                           {"manifold-press", 528, "bar"},
                                           {"manifold-press-1", 528, "bar"},
                                           {"manifold-press-2", 529, "bar"},
                                           {"engine-ambient-press", 564, "bar"},
                                           {"engine-compartment-temp", 654, "C"},
                                           {"fuel-flow", 524, "l/h"},
                                           {"fuel-level-1", 668, "l"},
                                           {"fuel-level-2", 669, "l"},
                                           {"voltage", 920, "V"},
                                           {"current", 930, "A"},
                                           {"oat", 335, "C"},
                                           {"vario", 314, "m/s"},
                                           {"glider-vario", 1750, "m/s"},
                                           {"glider-vario-avg", 1751, "m/s"},
                                           {"std-altitude", 322, "m"},
                                           {"altitude", 320, "m"},
                                           {"qnh", 319, "hPa"},
                                           {"ias", 315, "m/s"},
                                           {"tas", 316, "m/s"},
                                           {"flight-time", 1522, "s"},
                                           {"engine-run-time", 1564, "s"},
                                           {"utc-time", 1503, "s"},
                                           {"static-press", 326, "hPa"},
                                           {"diff-press", 325, "hPa"},
                                           {"pitch-trim-pos", 405, "/"},
                                           {"roll-trim-pos", 402, "/"},
                                           {"flaps-pos", 430, "/"},
                                           {"throttle-pos", 414, "/"},
                                           {"gps-track", 1040, "rad"},
                                           {"g-meter", 302, "m/s2"},
                                           {"g-min", 1560, "m/s2"},
                                           {"g-max", 1561, "m/s2"},
                                           {"power", 552, "kW"},
                                           {"torque", 508, "Nm"},
                                           {"co-level", 1519, "PPM"}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::ValueTypes()
{
    // Value types run from 0 to 7 without gaps, so each id maps back to exactly one key.
    static const QVector<Row> rows = {{"none", 0},      {"int", 1},         {"uint", 2},
                                      {"float", 3},     {"char", 4},        {"time", 5},
                                      {"totalizer", 6}, {"flight-level", 7}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::Fonts()
{
    // Both naming schemes share the same five ids. KeyOf returns the fs names because they come
    // first, so f-large in the project file reads back as fs25.
    static const QVector<Row> rows = {
        {"fs10", 10},   {"fs15", 15},    {"fs20", 20},     {"fs25", 25},    {"fs35", 35},
        {"f-tiny", 10}, {"f-small", 15}, {"f-normal", 20}, {"f-large", 25}, {"f-huge", 35}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::Colors()
{
    // Colour ids are not consecutive; an id with no row reads back as its number.
    static const QVector<Row> rows = {{"white", 255},  {"green", 250}, {"red", 249},
                                      {"yellow", 251}, {"blue", 252},  {"black", 0}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::Alignments()
{
    // Used both for text alignment and for the side of a fuel bar.
    static const QVector<Row> rows = {{"left", 0}, {"right", 1}, {"center", 2}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::AlarmActivations()
{
    static const QVector<Row> rows = {{"inactive", 0},           {"active-always", 1},
                                      {"active-engine-rpm", 2},  {"active-armed", 3},
                                      {"active-always-warn", 4}, {"active-engine-rpm-warn", 5}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::AlarmStyles()
{
    static const QVector<Row> rows = {{"default", 0}, {"varavuror", 1}, {"text-colors", 2}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::BarEnds()
{
    // ry and yr both have id 0. KeyOf gives ry, so the reader substitutes yr for the high end
    // itself.
    static const QVector<Row> rows = {{"ry", 0}, {"yr", 0},  {"y", 1},
                                      {"r", 2},  {"gyg", 3}, {"none", 4}};
    return rows;
}

const QVector<FxbTables::Row>& FxbTables::EngineTypes()
{
    // No row has id 0; the reader names 0 "other".
    static const QVector<Row> rows = {{"rotax-912-is", 1}, {"rotax-915-is", 2}, {"ulpower", 3}};
    return rows;
}

const QVector<const char*>& FxbTables::KnownItemTags()
{
    static const QVector<const char*> tags = {
        "x",           "y",          "can-id",      "can-service", "round",    "font",
        "alignment",   "color",      "type",        "decimals",    "unit",     "text",
        "green-min",   "green-max",  "yellow-min",  "yellow-max",  "max",      "side",
        "alarm-low",   "alarm-high", "alarm-style", "end-low",     "end-high", "length",
        "engine-type", "count",
        // The editor's own test value: the instrument shows live values, so it is passed over
        // without a word instead of warning about every element a user ever saved.
        "test-value"};
    return tags;
}

int FxbTables::IdOf(const QVector<Row>& rRows, const QString& rqsKey)
{
    // The comparison with the Latin-1 key is exact and case-sensitive, so "Value" does not find
    // "value". An absent key gives -1, which no table uses as an id.
    for (const Row& rRow : rRows)
        if (rqsKey == QLatin1String(rRow.key))
            return rRow.id;
    return -1;
}

QString FxbTables::KeyOf(const QVector<Row>& rRows, int iId)
{
    // The first match wins. No match gives a null QString, which isEmpty reports as empty, and
    // that is the test the callers use.
    for (const Row& rRow : rRows)
        if (rRow.id == iId)
            return QLatin1String(rRow.key);
    return QString();
}

const FxbTables::Function* FxbTables::FunctionOf(const QString& rqsKey)
{
    // The pointer points into the static table, so it stays valid for the rest of the program.
    for (const Function& rRow : Functions())
        if (rqsKey == QLatin1String(rRow.key))
            return &rRow;
    return nullptr;
}

const FxbTables::Function* FxbTables::FunctionOfCanId(int iCanId)
{
    // Linear scan in table order; when two rows share an id, the first one is returned.
    for (const Function& rRow : Functions())
        if (rRow.canId == iCanId)
            return &rRow;
    return nullptr;
}

} // namespace tovi
} // namespace gui
