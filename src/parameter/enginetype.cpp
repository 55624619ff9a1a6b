/*
 * Keeps two name lists of engine types and maps a project's stored engine name back to its type.
 * OfferedEngines is the list that project names come from, and EngineTypeOfName searches only that
 * list. DefaultBandEngineTypes names one entry per band table, and for some engines its names
 * differ from the offered ones.
 */
#include "enginetype.h"

namespace powerplant
{

const QVector<EngineTypeName>& DefaultBandEngineTypes()
{
    static const QVector<EngineTypeName> types = {
        {etRotax912Hp80, QStringLiteral("Rotax 912 80 HP")},
        {etRotax912Hp100, QStringLiteral("Rotax 912 100 HP")},
        {etRotax912iS, QStringLiteral("Rotax 912 iS")},
        {etRotax914, QStringLiteral("Rotax 914")},
        {etRotax915iS, QStringLiteral("Rotax 915 iS")},
        {etRotax582, QStringLiteral("Rotax 582")},
        {etUlPower, QStringLiteral("ULPower")},
        {etLycomingCarb, QStringLiteral("Lycoming carb.")},
        {etJabiru, QStringLiteral("Jabiru")},
    };
    return types;
}

// Numbers such as 400 or 900 have no enumerator. Cast to EngineType, they still name an engine,
// but EngineTable gives them no rows.
const QVector<EngineTypeName>& OfferedEngines()
{
    // Some engines have no default bands of their own; their numbers still
    // name them in the project.
    static const QVector<EngineTypeName> engines = {
        {etGeneric, QStringLiteral("Generic Engine")},
        {etRotax912Hp100, QStringLiteral("Rotax 912 100 HP")},
        {etRotax914, QStringLiteral("Rotax 914")},
        {etRotax912Hp80, QStringLiteral("Rotax 912 80 HP")},
        {etRotax582, QStringLiteral("Rotax 582 65 HP")},
        {etJabiru, QStringLiteral("Jabiru 2200")},
        {etJabiru3300, QStringLiteral("Jabiru 3300")},
        {etRotax912iS, QStringLiteral("Rotax 912iS")},
        {etRotax915iS, QStringLiteral("Rotax 915iS")},
        {EngineType(400), QStringLiteral("Geiger Wankel")},
        {EngineType(500), QStringLiteral("MW Fly + CC-m")},
        {etUlPowerVariant600, QStringLiteral("ULPower RS-232")},
        {etUlPowerVariant601, QStringLiteral("ULPower CAN 125kb/s")},
        {etUlPower, QStringLiteral("ULPower CAN 500kb/s")},
        {etLycomingCarb, QStringLiteral("Lycoming Carb.")},
        {EngineType(800), QStringLiteral("RT 216")},
        {EngineType(900), QStringLiteral("TK 295 B-040")},
    };
    return engines;
}

// The comparison is exact and case-sensitive, and the first match wins. Example: "Jabiru 3300"
// gives 201, which has no band table. "Rotax 582", the band list's spelling, is not in the offered
// list and gives etGeneric.
EngineType EngineTypeOfName(const QString& rqsName)
{
    for (const EngineTypeName& rEngine : OfferedEngines())
    {
        if (rEngine.name == rqsName)
            return rEngine.type;
    }
    return etGeneric;
}

} // namespace powerplant
