/*
 * Turns band lists into property edits for display elements. DefaultValues fetches the engine's
 * default bands for an element's function, maps them through BandMapping onto the limits and end
 * styles, converts numbers into the shown unit and adds a test value. LimitValues does only the
 * mapping, for any band list. LoadAll gives every element's EditCommand one fresh id.
 */
#include "properties/defaultsloader.h"

#include <QUndoStack>

#include "parameter/defaultbands.h"
#include "parameter/format.h"
#include "parameter/paramfunction.h"
#include "parameter/units.h"
#include "properties/bandmapping.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"

namespace gui
{

namespace
{

// Valid only from just above fnNone up to fnLast inclusive. Any other code gets no default bands
// and no unit conversion.
bool HasFunction(const FacetraGraphicsItem& rItem)
{
    const int iFunction = rItem.GetFunction();
    return iFunction > parameter::fnNone && iFunction <= parameter::fnLast;
}

// Appends the pair when the item has the key.
void AddIfPresent(const FacetraGraphicsItem& rItem, PropertyValues* pValues, PropertyType eKey,
                  const QVariant& rValue)
{
    if (rItem.HasProperty(eKey))
        pValues->append(qMakePair(eKey, rValue));
}

} // namespace

float DefaultsLoader::ToShownUnit(const FacetraGraphicsItem& rItem, float fValue)
{
    if (!HasFunction(rItem))
        return fValue;
    const auto eFunction = static_cast<parameter::Function>(rItem.GetFunction());
    const qint32 nFrom = parameter::FunctionUnit(eFunction);
    const qint32 nTo = parameter::UnitIndex(rItem.GetUnitName());
    // Returned unchanged when the element already shows the function's unit, or when the two units
    // measure different quantities.
    if (nFrom == nTo || !parameter::IsSameQuantity(nFrom, nTo))
        return fValue;
    // Rounded as a change of units rounds, so the field shows what is stored.
    return parameter::RoundToDecimals(parameter::ConvertUnit(fValue, nFrom, nTo),
                                      rItem.GetDecimals());
}

PropertyValues DefaultsLoader::LimitValues(const FacetraGraphicsItem& rItem,
                                           const parameter::BandContainer& rBands)
{
    BandMapping::EndLimits limits;
    // A band list that fits none of the layouts for the element's kind yields no values at all,
    // not a partial set.
    if (!BandMapping::Map(rBands, rItem.GetKind(), &limits))
        return {};
    PropertyValues values;
    AddIfPresent(rItem, &values, ptYellowLow, ToShownUnit(rItem, limits.yellowLow));
    AddIfPresent(rItem, &values, ptYellowHigh, ToShownUnit(rItem, limits.yellowHigh));
    AddIfPresent(rItem, &values, ptGreenLow, ToShownUnit(rItem, limits.greenLow));
    AddIfPresent(rItem, &values, ptGreenHigh, ToShownUnit(rItem, limits.greenHigh));
    AddIfPresent(rItem, &values, ptLowEnd, BandMapping::LowEndText(limits.lowEnd));
    AddIfPresent(rItem, &values, ptHighEnd, BandMapping::HighEndText(limits.highEnd));
    return values;
}

PropertyValues DefaultsLoader::DefaultValues(const FacetraGraphicsItem& rItem, int iEngineType,
                                             Status* pStatus)
{
    if (rItem.type() != ItemTypeElement)
    {
        *pStatus = lsSkipped;
        return {};
    }
    const parameter::BandContainer bands =
        HasFunction(rItem) ? parameter::DefaultBands::Get(
                                 iEngineType, static_cast<parameter::Function>(rItem.GetFunction()))
                           : parameter::BandContainer();
    // Also reached for an element without a valid function, whose empty BandContainer has no
    // edges.
    if (bands.edges.isEmpty())
    {
        *pStatus = lsNoBands;
        return {};
    }
    const PropertyValues limits = LimitValues(rItem, bands);
    if (limits.isEmpty())
    {
        qWarning("Widget Properties::LoadDefaults - Default mapping impossible.");
        *pStatus = lsUnmappable;
        return {};
    }
    // The middle of the band range; like every value of the element it is held
    // in the unit the element shows.
    const float fTest = ToShownUnit(rItem, (bands.low + bands.edges.last().value) / 2.0f);
    PropertyValues values;
    AddIfPresent(rItem, &values, ptTestValue, fTest);
    values.append(limits);
    *pStatus = lsLoaded;
    return values;
}

DefaultsLoader::Status DefaultsLoader::Load(FacetraGraphicsItem* pItem, int iEngineType,
                                            QUndoStack* pStack, int iId)
{
    Status eStatus = lsSkipped;
    const PropertyValues values = DefaultValues(*pItem, iEngineType, &eStatus);
    // A skipped, bandless or unmappable item pushes nothing, so it adds no command under the id.
    if (eStatus == lsLoaded && !values.isEmpty())
        pStack->push(new EditCommand(pItem, values, iId));
    return eStatus;
}

QList<DefaultsLoader::Status> DefaultsLoader::LoadAll(const QList<FacetraGraphicsItem*>& rItems,
                                                      int iEngineType, QUndoStack* pStack)
{
    const int iId = EditCommand::NewId();
    QList<Status> statuses;
    for (FacetraGraphicsItem* pItem : rItems)
        statuses << Load(pItem, iEngineType, pStack, iId);
    return statuses;
}

} // namespace gui
