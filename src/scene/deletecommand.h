#pragma once

// Takes items off the page; undo puts them back. Items that may not be
// deleted (the scale item) are left out when the command is made, and a
// command left with nothing to delete is not recorded at all.

#include <QList>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;
class FacetraScene;

class DeleteCommand : public QUndoCommand
{
public:
    DeleteCommand(const QList<FacetraGraphicsItem*>& rItems, FacetraScene* pScene,
                  QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

    const QList<FacetraGraphicsItem*>& GetItems() const { return m_items; }

private:
    QList<FacetraGraphicsItem*> m_items;
    FacetraScene* m_pScene;
};

} // namespace gui
