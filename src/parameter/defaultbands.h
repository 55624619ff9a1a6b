#pragma once

// Built-in default colour bands of the engine-related functions, per engine
// type, and the engine-independent ones. An element bound to a function starts
// with these limits.

#include <QtGlobal>

#include "parameter/bandcontainer.h"
#include "parameter/enginetype.h"
#include "parameter/paramfunction.h"

namespace parameter
{

// One default row: the first edge holds the low value, the rest are the edges
// of the container.
struct FuncBand
{
    static constexpr int MaxEdges = 7;

    BandEdge edges[MaxEdges];
    quint32 edgeCount;
    Function function;
    const char* key;

    BandContainer ToContainer() const;
};

class DefaultBands
{
public:
    // The first row of the engine's table for this descriptor when it gives a
    // valid container; otherwise the first engine-independent row for it;
    // otherwise an empty container (low 0).
    static BandContainer Get(qint32 nEngineType, Function eFunction);

    // The rows an engine type answers with (empty for an engine without a
    // table) and the engine-independent rows, for inspection.
    struct Table
    {
        const FuncBand* rows;
        int count;
    };
    static Table EngineTable(qint32 nEngineType);
    static Table IndependentTable();
};

} // namespace parameter
