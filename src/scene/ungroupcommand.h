#pragma once

// Dissolves a group; undo refills the same group with the members it had
// when the command was made.

#include <QList>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;
class FacetraGroupItem;
class FacetraScene;

class UngroupCommand : public QUndoCommand
{
public:
    UngroupCommand(FacetraGroupItem* pGroup, FacetraScene* pScene, QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

private:
    QList<FacetraGraphicsItem*> m_members;
    FacetraScene* m_pScene;
    FacetraGroupItem* m_pGroup;
};

} // namespace gui
