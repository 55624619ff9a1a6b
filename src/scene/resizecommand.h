#pragma once

// Records a resize gesture: the item already has its new size when the
// command is made, so the first redo sets the same size again.

#include <QSize>
#include <QUndoCommand>

namespace gui
{

class FacetraGraphicsItem;

class ResizeCommand : public QUndoCommand
{
public:
    ResizeCommand(FacetraGraphicsItem* pItem, const QSize& rOldSize,
                  QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

private:
    FacetraGraphicsItem* m_pItem;
    QSize m_oldSize;
    QSize m_newSize;
};

} // namespace gui
