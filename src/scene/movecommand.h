#pragma once

// Moves items by a delta in whole pixels. Made by a mouse drag (the items
// have already moved, the first redo rounds them onto whole pixels) and by
// the arrow keys (the first redo moves them). Items without the movable flag
// are left out; a command left with nothing to move is not recorded.

#include <QList>
#include <QPoint>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;
class FacetraScene;

class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(const QList<FacetraGraphicsItem*>& rItems, const QPoint& rDelta,
                FacetraScene* pScene, bool bAlreadyMoved, QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

    const QList<FacetraGraphicsItem*>& GetItems() const { return m_items; }

private:
    FacetraScene* m_pScene;
    QList<FacetraGraphicsItem*> m_items;
    QPoint m_delta;
    QList<QPoint> m_newPositions;
};

} // namespace gui
