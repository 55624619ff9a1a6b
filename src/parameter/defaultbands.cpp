/*
 * Turns the built-in default band tables into BandContainers. Each table is a constexpr array of
 * FuncBand rows built by Row from the edge helpers; the first edge of a row carries the low value
 * and the others carry the coloured edges. EngineTable maps an engine type number to its table,
 * and IndependentTable gives the engine-independent rows. Get looks in the engine table first and
 * falls back to the independent one. FuncBand::ToContainer does the conversion at lookup time, so
 * the tables themselves stay plain constant data.
 */
#include "defaultbands.h"

#include <initializer_list>

namespace parameter
{

namespace
{

// Marks the first edge of a row. Its colour is never read, because ToContainer keeps only its
// value, as the container's low.
constexpr BandEdge Low(float fValue)
{
    return BandEdge{fValue, bcNone, 0.0f};
}
// The edge helpers differ only in the colour they give, and each sets the scale to 0.
constexpr BandEdge R(float fValue)
{
    return BandEdge{fValue, bcRed, 0.0f};
}
constexpr BandEdge Y(float fValue)
{
    return BandEdge{fValue, bcYellow, 0.0f};
}
constexpr BandEdge G(float fValue)
{
    return BandEdge{fValue, bcGreen, 0.0f};
}

// Copies the edges into a fixed array so that the row can live in a constexpr table. edgeCount
// records how many entries are in use, and the rest stay zero-initialised.
constexpr FuncBand Row(Function eFunction, const char* pKey, std::initializer_list<BandEdge> edges)
{
    FuncBand row{};
    quint32 nCount = 0;
    for (const BandEdge& edge : edges)
    {
        // Too many edges: not a constant expression, so the table fails to build.
        if (nCount >= FuncBand::MaxEdges)
            throw "too many band edges";
        row.edges[nCount++] = edge;
    }
    // Example: the Rotax 912 engine-rpm row has five edges, so edgeCount is 5 and edges[5] and
    // edges[6] stay zero.
    row.edgeCount = nCount;
    row.function = eFunction;
    row.key = pKey;
    return row;
}

// Values are in the fixed units of the descriptors: RPM, bar, degrees C.

constexpr FuncBand kRotax912Hp100[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(1000), Y(1400), G(5500), Y(5800), R(6500)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(0.8f), Y(2), G(5), Y(7), R(8)}),
    Row(fnFuelPressure, "fuel-press", {Low(0), R(0.15f), G(0.4f), Y(0.5f), R(0.6f)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(90), G(110), Y(130), R(140)}),
    Row(fnCoolantTemperature, "water-temp", {Low(20), G(110), Y(120), R(130)}),
    Row(fnCht, "cht", {Low(20), G(110), Y(120), R(130)}),
    Row(fnEgt, "egt", {Low(600), G(850), Y(880), R(950)}),
};

constexpr FuncBand kRotax914[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(1000), Y(1400), G(5500), Y(5800), R(6500)}),
    Row(fnManifoldPressure, "manifold-press", {Low(0.4f), G(1.18f), Y(1.32f), R(1.4f)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(0.8f), Y(2), G(5), Y(7), R(8)}),
    Row(fnFuelPressure, "fuel-press", {Low(0), R(0.25f), G(0.7f), Y(0.85f), R(1)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(90), G(110), Y(130), R(140)}),
    Row(fnCoolantTemperature, "water-temp", {Low(20), G(110), Y(120), R(130)}),
    Row(fnCht, "cht", {Low(20), G(110), Y(120), R(130)}),
    Row(fnEgt, "egt", {Low(600), G(900), Y(950), R(1050)}),
    Row(fnAirTemperature, "airbox-temp", {Low(20), G(72), Y(88), R(100)}),
};

// The 100 HP table with the cylinder-head limits of the 80 HP engine.
constexpr FuncBand kRotax912Hp80[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(1000), Y(1400), G(5500), Y(5800), R(6500)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(0.8f), Y(2), G(5), Y(7), R(8)}),
    Row(fnFuelPressure, "fuel-press", {Low(0), R(0.15f), G(0.4f), Y(0.5f), R(0.6f)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(90), G(110), Y(130), R(140)}),
    Row(fnCoolantTemperature, "water-temp", {Low(20), G(110), Y(120), R(130)}),
    Row(fnCht, "cht", {Low(20), G(135), Y(145), R(160)}),
    Row(fnEgt, "egt", {Low(600), G(850), Y(880), R(950)}),
};

// This table has no oil rows, and the independent table has none either, so Get for an oil
// function on this engine returns an empty container.
constexpr FuncBand kRotax582[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(1500), Y(2000), G(6500), Y(6800), R(7500)}),
    Row(fnFuelPressure, "fuel-press", {Low(0), R(0.2f), G(0.4f), R(0.6f)}),
    Row(fnCoolantTemperature, "water-temp", {Low(20), Y(65), G(80), R(100)}),
    Row(fnCht, "cht", {Low(20), Y(110), G(130), Y(150), R(160)}),
    Row(fnEgt, "egt", {Low(500), G(620), Y(650), R(750)}),
};

constexpr FuncBand kJabiru[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(0), Y(2000), G(3000), Y(3300), R(4000)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(0.758f), Y(1.172f), G(4.826f), Y(5.24f), R(6)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(70), G(100), Y(118), R(130)}),
    Row(fnEgt, "egt", {Low(640), G(680), Y(750), R(780)}),
    Row(fnCht, "cht", {Low(20), Y(100), G(180), Y(200), R(220)}),
};

// There is no cht row here, so Get for fnCht on this engine falls back to the independent rows.
// Those have none either, so the result is an empty container.
constexpr FuncBand kRotax912iS[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(1000), Y(1400), G(5500), Y(5800), R(6500)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(0.8f), Y(2), G(5), Y(7), R(8)}),
    Row(fnFuelPressure, "fuel-press", {Low(2.2f), R(2.5f), Y(2.8f), G(3.2f), Y(3.5f), R(3.8f)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(90), G(110), Y(130), R(140)}),
    Row(fnCoolantTemperature, "water-temp", {Low(20), G(110), Y(120), R(130)}),
    Row(fnAirTemperature, "airbox-temp", {Low(-30), R(-20), G(50), Y(60), R(70)}),
    Row(fnEgt, "egt", {Low(600), G(900), Y(950), R(1050)}),
};

constexpr FuncBand kRotax915iS[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(1000), Y(1400), G(5500), Y(5800), R(6500)}),
    Row(fnManifoldPressure, "manifold-press", {Low(0.4f), G(1.73f), R(1.8f)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(0.8f), Y(2), G(5), Y(7), R(8)}),
    Row(fnFuelPressure, "fuel-press", {Low(2.2f), R(2.5f), Y(2.9f), G(3.1f), Y(3.5f), R(3.8f)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(90), G(110), Y(130), R(140)}),
    Row(fnCoolantTemperature, "water-temp", {Low(20), G(110), Y(120), R(130)}),
    Row(fnAirTemperature, "airbox-temp", {Low(-30), R(-20), G(50), R(70)}),
    Row(fnEgt, "egt", {Low(600), G(900), Y(950), R(1050)}),
};

constexpr FuncBand kUlPower[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(500), R(850), Y(1000), G(2800), Y(3300), R(3500)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(1), Y(2), G(5), Y(8), R(9)}),
    Row(fnFuelPressure, "fuel-press", {Low(2), R(2.4f), G(3.4f), Y(3.8f), R(4)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(80), G(100), Y(120), R(130)}),
    Row(fnEgt, "egt", {Low(200), R(300), Y(400), G(850), Y(880), R(950)}),
    Row(fnCht, "cht", {Low(20), Y(50), G(160), Y(180), R(200)}),
};

constexpr FuncBand kLycomingCarb[] = {
    Row(fnEngineRpm, "engine-rpm", {Low(0), R(500), Y(1000), G(2700), R(3000)}),
    Row(fnManifoldPressure, "manifold-press", {Low(0.3f), G(0.91f), Y(1)}),
    Row(fnOilPressure, "oil-press", {Low(0), R(1.72f), Y(4.14f), G(6.21f), Y(6.9f), R(8)}),
    Row(fnFuelPressure, "fuel-press", {Low(0), R(0.04f), Y(0.2f), G(0.55f), R(0.7f)}),
    Row(fnOilTemperature, "oil-temp", {Low(20), R(50), Y(82), G(110), Y(118), R(130)}),
    Row(fnEgt, "egt", {Low(500), G(850), Y(880), R(950)}),
    Row(fnCht, "cht", {Low(20), Y(66), G(224), Y(260), R(280)}),
};

// Used when the engine's table gives nothing valid.
constexpr FuncBand kIndependent[] = {
    Row(fnVoltage, "voltage", {Low(10), R(11), Y(11.8f), G(14.8f), Y(15.5f), R(17)}),
    Row(fnCurrent, "current", {Low(0), G(20), Y(30)}),
    Row(fnManifoldPressure, "manifold-press", {Low(0.3f), G(0.91f), Y(1)}),
    Row(fnCarburetorTemperature, "carburetor-temp", {Low(-20), G(-15), Y(10), G(50)}),
    Row(fnCoLevel, "CO", {Low(0), G(30), Y(50), R(60)}),
};

// Deduces the row count from the array type, so adding a row to a table needs no count kept by
// hand.
template <int N> constexpr DefaultBands::Table TableOf(const FuncBand (&rows)[N])
{
    return DefaultBands::Table{rows, N};
}

// Walks the table in order and stops at the first row for the function. With bRequireValid, an
// invalid first row gives an empty container instead of the row, and Get treats that the same as
// having no row. A null table with count 0 never enters the loop.
BandContainer FirstRowFor(const DefaultBands::Table& rTable, Function eFunction, bool bRequireValid)
{
    for (int i = 0; i < rTable.count; ++i)
    {
        const FuncBand& row = rTable.rows[i];
        if (row.function != eFunction)
            continue;
        // Only the first row of the descriptor counts, valid or not.
        const BandContainer container = row.ToContainer();
        if (bRequireValid && !container.IsValid())
            return BandContainer();
        return container;
    }
    // No row for the function: the empty container has low 0 and no edges, which IsValid rejects.
    return BandContainer();
}

} // namespace

// The first edge becomes low, and only its value is kept. Edges 1 to edgeCount-1 are appended with
// their colours. Example: the oil-temp row {Low(20), R(50), Y(90), G(110), Y(130), R(140)} gives
// low 20 and five edges: red up to 50, yellow up to 90, green up to 110, yellow up to 130 and red
// up to 140.
BandContainer FuncBand::ToContainer() const
{
    BandContainer container;
    // A row without edges gives the default container, with low 0 and no edges.
    if (edgeCount == 0)
        return container;
    container.low = edges[0].value;
    // The MaxEdges bound keeps reads inside the array even when edgeCount was set beyond it by
    // hand.
    for (quint32 i = 1; i < edgeCount && i < quint32(MaxEdges); ++i)
        container.edges.append(edges[i]);
    return container;
}

// Several type numbers share one table, such as the two 912 100 HP numbers or the three ULPower
// numbers. Every other number gets a null table with no rows, including etGeneric, etJabiru3300
// and the bare numbers in the offered engine list.
DefaultBands::Table DefaultBands::EngineTable(qint32 nEngineType)
{
    switch (nEngineType)
    {
    case powerplant::etRotax912Hp100:
    case powerplant::etRotax912Hp100Variant:
        return TableOf(kRotax912Hp100);
    case powerplant::etRotax914:
        return TableOf(kRotax914);
    case powerplant::etRotax912Hp80:
    case powerplant::etRotax912Hp80Variant:
        return TableOf(kRotax912Hp80);
    case powerplant::etRotax582:
        return TableOf(kRotax582);
    case powerplant::etJabiru:
        return TableOf(kJabiru);
    case powerplant::etRotax912iS:
        return TableOf(kRotax912iS);
    case powerplant::etRotax915iS:
        return TableOf(kRotax915iS);
    case powerplant::etUlPowerVariant600:
    case powerplant::etUlPowerVariant601:
    case powerplant::etUlPower:
        return TableOf(kUlPower);
    case powerplant::etLycomingCarb:
        return TableOf(kLycomingCarb);
    default:
        return Table{nullptr, 0};
    }
}

DefaultBands::Table DefaultBands::IndependentTable()
{
    return TableOf(kIndependent);
}

// Example: for etRotax912Hp100Variant and fnEgt, the 100 HP table's egt row gives low 600 and
// edges at 850 green, 880 yellow and 950 red. That container is valid and is returned. For
// etGeneric and fnVoltage, the engine table is empty, so the independent voltage row is used
// instead.
BandContainer DefaultBands::Get(qint32 nEngineType, Function eFunction)
{
    const BandContainer engineBands = FirstRowFor(EngineTable(nEngineType), eFunction, true);
    if (engineBands.IsValid())
        return engineBands;
    // The independent row is taken without the validity check, so an invalid one is returned as it
    // is. A function found in neither table gives the empty container.
    return FirstRowFor(IndependentTable(), eFunction, false);
}

} // namespace parameter
