/*
 * Holds one static picker list per kind of digital element and turns it into labels through the
 * catalogue functions. Each accessor builds its list once, on its first call, and returns a
 * reference to it that stays valid for the rest of the program. Labels either keeps only the
 * listed CAN ids or removes them from the full catalogue list.
 */
#include "elementfunctions.h"

#include "parameter/paramfunction.h"

namespace parameter
{

// Both calls return labels sorted by code point. With perCylinder set, the EGT and CHT entries
// give way to the numbered per-cylinder labels.
QStringList ElementFunctions::Labels() const
{
    if (kind == lkExcept)
        return FunctionLabelsExcept(canIds, perCylinder);
    return FunctionLabelsFor(canIds, perCylinder);
}

// The only list of kind lkExcept: it starts from every catalogue label and drops the labels of its
// five ids.
const ElementFunctions& ElementFunctions::Value()
{
    // Everything but the time counters and the throttle.
    static const ElementFunctions list{
        lkExcept,
        {ciFlightTime, ciEngineTotalTime, ciPowerTotalTime, ciFlightTotalTime, ciThrottlePosition},
        true};
    return list;
}

// Differs from Arc only by also offering the carburetor and engine-compartment temperatures.
const ElementFunctions& ElementFunctions::Bar()
{
    static const ElementFunctions list{
        lkOnly,
        {ciIas, ciTas, ciOat, ciCurrent, ciVoltage, ciEngineRpm, ciRotorRpm, ciManifoldPressure,
         ciOilTemperature, ciCoolantTemperature, ciAirboxTemperature, ciGearOilTemperature,
         ciOilPressure, ciFuelPressure, ciFuelFlow, ciCarburetorTemperature, ciEgt, ciCht,
         ciEngineCompartmentTemperature},
        true};
    return list;
}

const ElementFunctions& ElementFunctions::Arc()
{
    static const ElementFunctions list{
        lkOnly,
        {ciIas, ciTas, ciOat, ciCurrent, ciVoltage, ciEngineRpm, ciRotorRpm, ciManifoldPressure,
         ciOilTemperature, ciCoolantTemperature, ciAirboxTemperature, ciGearOilTemperature,
         ciOilPressure, ciFuelPressure, ciFuelFlow, ciEgt, ciCht},
        true};
    return list;
}

const ElementFunctions& ElementFunctions::CarburetorBar()
{
    static const ElementFunctions list{lkOnly, {ciCarburetorTemperature}, false};
    return list;
}

const ElementFunctions& ElementFunctions::CompactBar()
{
    static const ElementFunctions list{lkOnly, {ciCht, ciEgt}, false};
    return list;
}

const ElementFunctions& ElementFunctions::FuelBar()
{
    static const ElementFunctions list{lkOnly, {ciFuelLevel1, ciFuelLevel2}, false};
    return list;
}

const ElementFunctions& ElementFunctions::Throttle()
{
    static const ElementFunctions list{lkOnly, {ciThrottlePosition}, false};
    return list;
}

const ElementFunctions& ElementFunctions::Time()
{
    static const ElementFunctions list{
        lkOnly,
        {ciFlightTime, ciEngineRunTime, ciEngineTotalTime, ciPowerTotalTime, ciFlightTotalTime},
        false};
    return list;
}

const ElementFunctions& ElementFunctions::Slider()
{
    static const ElementFunctions list{
        lkOnly,
        {ciPitchTrimPosition, ciRollTrimPosition, ciFlapsPosition, ciThrottlePosition},
        false};
    return list;
}

} // namespace parameter
