#include "app/enginecommand.h"

#include <QComboBox>

#include "model/abstractmodel.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"

namespace gui
{

EngineCommand::EngineCommand(vexa::AbstractModel* pModel, QComboBox* pBox, FacetraScene* pScene,
                             const QString& rqsOld, const QString& rqsNew, QUndoCommand* pParent)
    : QUndoCommand(pParent), m_pModel(pModel), m_pBox(pBox), m_pScene(pScene), m_qsOld(rqsOld),
      m_qsNew(rqsNew)
{
}

void EngineCommand::undo()
{
    Apply(m_qsOld);
}

void EngineCommand::redo()
{
    Apply(m_qsNew);
}

void EngineCommand::Apply(const QString& rqsName)
{
    // The model first: the box then reports a choice the model already has, which the
    // window passes on without recording it again.
    m_pModel->SetEngineName(rqsName);
    m_pBox->setCurrentText(rqsName);
    m_pScene->SetModified();
}

} // namespace gui
