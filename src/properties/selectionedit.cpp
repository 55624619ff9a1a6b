/*
 * Static helpers that read one property across several items and write values to all of them.
 * Reading compares each item's value with the first item's value, and writing pushes one edit
 * command per item under a shared new id.
 */
#include "properties/selectionedit.h"

#include <QUndoStack>

#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"

namespace gui
{

QString SelectionEdit::VariesText()
{
    return QStringLiteral("*VARIES*");
}

bool SelectionEdit::IsShared(const QList<FacetraGraphicsItem*>& rItems, PropertyType eKey)
{
    if (rItems.isEmpty())
        return true;
    // A single-item list is always shared.
    const QVariant first = rItems.first()->GetProperty(eKey);
    for (const FacetraGraphicsItem* pItem : rItems)
    {
        if (pItem->GetProperty(eKey) != first)
            return false;
    }
    return true;
}

QVariant SelectionEdit::SharedValue(const QList<FacetraGraphicsItem*>& rItems, PropertyType eKey)
{
    if (rItems.isEmpty())
        return {};
    // The marker comes back as a string QVariant where a value would be.
    if (!IsShared(rItems, eKey))
        return VariesText();
    return rItems.first()->GetProperty(eKey);
}

int SelectionEdit::Push(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack,
                        const PropertyValues& rValues)
{
    if (rItems.isEmpty() || pStack == nullptr || rValues.isEmpty())
        return -1;
    const int iId = EditCommand::NewId();
    // Every command carries the same id, so a selection of two items means two pushes with one id.
    for (FacetraGraphicsItem* pItem : rItems)
        pStack->push(new EditCommand(pItem, rValues, iId));
    return iId;
}

int SelectionEdit::Push(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack,
                        PropertyType eKey, const QVariant& rValue)
{
    return Push(rItems, pStack, PropertyValues{qMakePair(eKey, rValue)});
}

QColor SelectionEdit::AverageColor(const QList<FacetraGraphicsItem*>& rItems)
{
    if (rItems.isEmpty())
        return Qt::white;
    int iRed = 0;
    int iGreen = 0;
    int iBlue = 0;
    for (const FacetraGraphicsItem* pItem : rItems)
    {
        const QColor color = pItem->GetProperty(ptColor).value<QColor>();
        iRed += color.red();
        iGreen += color.green();
        iBlue += color.blue();
    }
    const int n = rItems.size();
    // Integer division truncates, so reds of 255 and 0 give 127. Alpha is not averaged, and the
    // result is opaque.
    return QColor(iRed / n, iGreen / n, iBlue / n);
}

} // namespace gui
