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

} // namespace powerplant
