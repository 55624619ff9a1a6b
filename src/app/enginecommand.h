#pragma once

// Chooses another engine for the project as one undo step of a page. The model's engine name
// and the engine box follow together, so undo shows, stores and saves the engine chosen
// before; each choice is its own step.

#include <QString>
#include <QUndoCommand>

class QComboBox;

namespace gui
{

namespace vexa
{
class AbstractModel;
}

class FacetraScene;

class EngineCommand : public QUndoCommand
{
public:
    EngineCommand(vexa::AbstractModel* pModel, QComboBox* pBox, FacetraScene* pScene,
                  const QString& rqsOld, const QString& rqsNew, QUndoCommand* pParent = nullptr);

    void undo() override;
    void redo() override;

private:
    void Apply(const QString& rqsName);

    vexa::AbstractModel* m_pModel;
    QComboBox* m_pBox;
    FacetraScene* m_pScene;
    QString m_qsOld;
    QString m_qsNew;
};

} // namespace gui
