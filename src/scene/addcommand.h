#pragma once

// Puts new items onto the page; undo takes them off again (they stay alive).

#include <QList>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;
class FacetraScene;

class AddCommand : public QUndoCommand
{
public:
    AddCommand(const QList<FacetraGraphicsItem*>& rItems, FacetraScene* pScene,
               QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

private:
    QList<FacetraGraphicsItem*> m_items;
    FacetraScene* m_pScene;
};

} // namespace gui
