#pragma once

// Moves items to computed positions (align, centre, distribute, a typed
// position). Targets are indexed like the given items; items without the
// movable flag are left out together with their target, and a command left
// with nothing to move is not recorded.

#include <QList>
#include <QPoint>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;
class FacetraScene;

class MoveToCommand : public QUndoCommand
{
public:
    MoveToCommand(const QList<FacetraGraphicsItem*>& rItems, const QList<QPoint>& rTargets,
                  FacetraScene* pScene, QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

    const QList<FacetraGraphicsItem*>& GetItems() const { return m_items; }

private:
    FacetraScene* m_pScene;
    QList<FacetraGraphicsItem*> m_items;
    QList<QPoint> m_oldPositions;
    QList<QPoint> m_newPositions;
};

} // namespace gui
