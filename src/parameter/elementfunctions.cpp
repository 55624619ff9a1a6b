#include "elementfunctions.h"

#include "parameter/paramfunction.h"

namespace parameter
{

QStringList ElementFunctions::Labels() const
{
    if (kind == lkExcept)
        return FunctionLabelsExcept(canIds, perCylinder);
    return FunctionLabelsFor(canIds, perCylinder);
}

const ElementFunctions& ElementFunctions::Value()
{
    // Everything but the time counters and the throttle.
    static const ElementFunctions list{lkExcept, {1522, 1510, 1527, 1523, 414}, true};
    return list;
}

const ElementFunctions& ElementFunctions::Bar()
{
    static const ElementFunctions list{lkOnly,
                                       {315, 316, 335, 930, 920, 500, 700, 528, 536, 548, 1521, 720,
                                        532, 684, 524, 1516, 1501, 1500, 654},
                                       true};
    return list;
}

const ElementFunctions& ElementFunctions::Arc()
{
    static const ElementFunctions list{
        lkOnly,
        {315, 316, 335, 930, 920, 500, 700, 528, 536, 548, 1521, 720, 532, 684, 524, 1501, 1500},
        true};
    return list;
}

const ElementFunctions& ElementFunctions::CarburetorBar()
{
    static const ElementFunctions list{lkOnly, {1516}, false};
    return list;
}

const ElementFunctions& ElementFunctions::CompactBar()
{
    static const ElementFunctions list{lkOnly, {1500, 1501}, false};
    return list;
}

const ElementFunctions& ElementFunctions::FuelBar()
{
    static const ElementFunctions list{lkOnly, {668, 669}, false};
    return list;
}

const ElementFunctions& ElementFunctions::Throttle()
{
    static const ElementFunctions list{lkOnly, {414}, false};
    return list;
}

const ElementFunctions& ElementFunctions::Time()
{
    static const ElementFunctions list{lkOnly, {1522, 1564, 1510, 1527, 1523}, false};
    return list;
}

const ElementFunctions& ElementFunctions::Slider()
{
    static const ElementFunctions list{lkOnly, {405, 402, 430, 414}, false};
    return list;
}

} // namespace parameter
