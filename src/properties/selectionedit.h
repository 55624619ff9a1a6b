#pragma once

// Edits a multi-selection as one: reads the value the selected items share
// (or the marker that they differ) and writes a value into every selected
// item as one undo step, one edit command per item under one id.

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include "scene/propertytype.h"

class QUndoStack;

namespace gui
{

class FacetraGraphicsItem;

class SelectionEdit
{
public:
    // Shown for a value that differs between the selected items.
    static QString VariesText();

    // True when every item stores the same value under the key as the first.
    static bool IsShared(const QList<FacetraGraphicsItem*>& rItems, PropertyType eKey);
    // The first item's value when shared, otherwise VariesText(); null for an empty list.
    static QVariant SharedValue(const QList<FacetraGraphicsItem*>& rItems, PropertyType eKey);

    // One edit command per item under one new id; returns the id, or -1 when
    // nothing was pushed (no items, no stack or no values).
    static int Push(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack,
                    const PropertyValues& rValues);
    static int Push(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack,
                    PropertyType eKey, const QVariant& rValue);

    // The integer mean of the items' ptColor channels; white for no items.
    static QColor AverageColor(const QList<FacetraGraphicsItem*>& rItems);
};

} // namespace gui
