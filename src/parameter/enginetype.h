#pragma once

// Engine types of the project, which select the default colour bands of the
// engine-related functions.

#include <QString>
#include <QVector>

namespace powerplant
{

enum EngineType : qint32
{
    etGeneric = 0,
    etRotax912Hp100 = 100,
    etRotax914 = 101,
    etRotax912Hp80 = 102,
    etRotax582 = 103,
    // Answers with the bands of the 100 HP Rotax 912.
    etRotax912Hp100Variant = 104,
    // Answers with the bands of the 80 HP Rotax 912.
    etRotax912Hp80Variant = 105,
    etJabiru = 200,
    etJabiru3300 = 201,
    etRotax912iS = 300,
    etRotax915iS = 301,
    // Both answer with the bands of the ULPower.
    etUlPowerVariant600 = 600,
    etUlPowerVariant601 = 601,
    etUlPower = 602,
    etLycomingCarb = 700
};

struct EngineTypeName
{
    EngineType type;
    QString name;
};

// The engine types that have default bands, with their names, in list order.
const QVector<EngineTypeName>& DefaultBandEngineTypes();

// The engines a project can name, in the order the editor offers them; a
// project file stores the name.
const QVector<EngineTypeName>& OfferedEngines();
// The engine type a project's engine name stands for: only the very same text
// counts; any other name is the generic engine.
EngineType EngineTypeOfName(const QString& rqsName);

} // namespace powerplant
