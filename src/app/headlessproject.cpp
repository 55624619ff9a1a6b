/*
 * Opens, holds and saves a project without showing a window. The file is read, parsed and checked
 * for a known instrument, and a model is made for that instrument. The central widget then builds
 * its pages from the model before the model loads the document. Close empties the pages before
 * dropping the model, and it runs before every open and on destruction. Save serializes the open
 * model into a byte array through a buffer.
 */
#include "headlessproject.h"

#include <QBuffer>
#include <QDomDocument>

#include "app/qwafilemanager.h"
#include "model/abstractmodel.h"
#include "model/instrument.h"
#include "model/projectdocument.h"
#include "scene/widgetcentral.h"
#include "scene/widgetpage.h"

namespace gui
{

HeadlessProject::HeadlessProject() : m_pCentral(std::make_unique<WidgetCentral>()) {}

HeadlessProject::~HeadlessProject()
{
    Close();
}

void HeadlessProject::Close()
{
    // Pages refer to the model, so they go first.
    m_pCentral->Clear();
    m_pModel.reset();
}

WidgetPage* HeadlessProject::Page() const
{
    // Only the first page is answered; the answer is null when no project is open or it has no
    // pages.
    return m_pCentral->Pages().isEmpty() ? nullptr : m_pCentral->Pages().first();
}

bool HeadlessProject::Open(const QString& rqsFileName, QString* pqsError)
{
    QByteArray bytes;
    QString qsReason;
    // A read failure carries the file manager's reason.
    if (!webass::QWAFileManager::ReadFile(rqsFileName, &bytes, &qsReason))
    {
        *pqsError = QStringLiteral("Cannot read '%1': %2").arg(rqsFileName, qsReason);
        return false;
    }
    return OpenBytes(rqsFileName, bytes, pqsError);
}

bool HeadlessProject::OpenBytes(const QString& rqsFileName, const QByteArray& rBytes,
                                QString* pqsError)
{
    // The previous project is closed even if the new bytes then fail, so a failed open leaves
    // nothing open.
    Close();
    QDomDocument document;
    const ProjectDocument::ParseResult parsed = ProjectDocument::Parse(rBytes, &document);
    if (!parsed.ok)
    {
        *pqsError = parsed.refused
                        ? QStringLiteral("'%1' was refused: %2").arg(rqsFileName, parsed.message)
                        : QStringLiteral("'%1' is invalid: row %2, col %3, %4")
                              .arg(rqsFileName)
                              .arg(parsed.line)
                              .arg(parsed.column)
                              .arg(parsed.message);
        return false;
    }
    const QDomElement root = document.documentElement();
    // Nobody can be asked here, so an unknown instrument type is refused.
    const ProjectDocument::InstrumentResult found = ProjectDocument::InstrumentOf(root, {});
    if (found.status != ProjectDocument::isFound)
    {
        *pqsError = QStringLiteral("'%1' does not name a known instrument.").arg(rqsFileName);
        return false;
    }
    m_pModel = vexa::AbstractModel::Create(found.instrument);
    if (!m_pModel)
    {
        *pqsError = QStringLiteral("No model for the instrument of '%1'.").arg(rqsFileName);
        return false;
    }
    // The engine comes from the stored setting, with the same key and default the editor uses, and
    // is set before the document is loaded.
    m_pModel->SetEngineName(webass::QWAFileManager::Value(QStringLiteral("MainWindow/engine"),
                                                          QStringLiteral("Generic Engine")));
    m_pModel->SetFileName(rqsFileName);
    // LoadModel runs before Load, so the pages already exist while the document is read into the
    // model.
    m_pCentral->LoadModel(m_pModel.get());
    m_pModel->Load(root);
    m_pModel->SetNew(false);
    return true;
}

bool HeadlessProject::Save(QByteArray* pBytes, QString* pqsError)
{
    if (!m_pModel)
    {
        *pqsError = QStringLiteral("No project is open.");
        return false;
    }
    // The array is emptied first, so it holds only the bytes of this save.
    pBytes->clear();
    QBuffer buffer(pBytes);
    // A buffer that will not open and a failing model save give the same message.
    if (!buffer.open(QIODevice::WriteOnly) || !m_pModel->Save(&buffer))
    {
        *pqsError = QStringLiteral("Failed to save '%1'.").arg(m_pModel->FileName());
        return false;
    }
    return true;
}

} // namespace gui
