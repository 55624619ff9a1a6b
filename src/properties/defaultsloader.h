#pragma once

// Loads limit values and end styles into display elements from colour bands:
// the default bands of the project's engine for each element's function, or
// a band list the user edited. The properties panel and the command-line tool
// both load defaults through this class, as one undo step per action.

#include <QList>

#include "parameter/bandcontainer.h"
#include "scene/propertytype.h"

class QUndoStack;

namespace gui
{

class FacetraGraphicsItem;

class DefaultsLoader
{
public:
    enum Status
    {
        lsLoaded = 0,
        lsNoBands,    // the function has no default bands for the engine
        lsUnmappable, // the bands do not fit the element's band layouts
        lsSkipped     // not an element (a group or a scale)
    };

    // The values loading the engine's default bands would store in the item:
    // test value (middle of the band range) and the four limits, in the unit
    // the item shows, and the end styles, for the keys the item has.
    static PropertyValues DefaultValues(const FacetraGraphicsItem& rItem, int iEngineType,
                                        Status* pStatus);
    // The four limits and the end styles of the item mapped from the bands,
    // which hold values in the function's fixed unit; empty when they cannot be mapped.
    static PropertyValues LimitValues(const FacetraGraphicsItem& rItem,
                                      const parameter::BandContainer& rBands);

    // Pushes one edit command for the item under the action's id.
    static Status Load(FacetraGraphicsItem* pItem, int iEngineType, QUndoStack* pStack, int iId);

    // Loads every item under one new id (one undo step); the status per item, in order.
    static QList<Status> LoadAll(const QList<FacetraGraphicsItem*>& rItems, int iEngineType,
                                 QUndoStack* pStack);

    // The item's value converted from the function's fixed unit into the unit it shows.
    static float ToShownUnit(const FacetraGraphicsItem& rItem, float fValue);
};

} // namespace gui
