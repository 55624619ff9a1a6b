#pragma once

// Binds items into a group. The group is made on the first redo and kept for
// the program's life: undo dissolves it, a later redo refills the same group.

#include <QList>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;
class FacetraGroupItem;
class FacetraScene;

class GroupCommand : public QUndoCommand
{
public:
    GroupCommand(const QList<FacetraGraphicsItem*>& rItems, FacetraScene* pScene,
                 QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;


private:
    QList<FacetraGraphicsItem*> m_items;
    FacetraScene* m_pScene;
    FacetraGroupItem* m_pGroup = nullptr;
};

} // namespace gui
