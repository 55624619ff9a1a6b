#pragma once

// Changes property values of items. Commands pushed with the same id (other
// than -1) merge into one undo step: an action that edits several items draws
// one id with NewId() and pushes one command per item.

#include <QList>
#include <QUndoCommand>

#include "scene/propertytype.h"

namespace gui
{

class FacetraGraphicsItem;

class EditCommand : public QUndoCommand
{
public:
    EditCommand(FacetraGraphicsItem* pItem, const PropertyValues& rValues, int nId,
                QUndoCommand* pParent = nullptr);
    EditCommand(FacetraGraphicsItem* pItem, PropertyType eKey, const QVariant& rValue, int nId,
                QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return m_nId; }
    bool mergeWith(const QUndoCommand* pOther) override;

    // An id for one user action, never -1 and never the same as an earlier one.
    static int NewId();


private:
    struct Entry
    {
        FacetraGraphicsItem* pItem;
        PropertyValues oldValues;
        PropertyValues newValues;
    };

    QList<Entry> m_entries;
    int m_nId;
    // The first redo runs inside push while the panel already shows the new
    // value, so only later redos ask the panel to reread.
    int m_nRedoCount = 0;
};

} // namespace gui
