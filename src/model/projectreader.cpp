#include "model/projectreader.h"

#include <QDomDocument>

#include "file/boundedfilereader.h"
#include "model/abstractmodel.h"
#include "model/projectparts.h"
#include "model/xmlprecheck.h"

namespace gui
{

namespace
{

ProjectReader::Outcome OutcomeOf(ProjectDocument::InstrumentStatus eStatus)
{
    switch (eStatus)
    {
    case ProjectDocument::isFound:
        return ProjectReader::roOpened;
    case ProjectDocument::isRejected:
        return ProjectReader::roRejected;
    case ProjectDocument::isUnknownModel:
        return ProjectReader::roUnknownModel;
    case ProjectDocument::isInvalidRoot:
        break;
    }
    return ProjectReader::roInvalidRoot;
}

} // namespace

QString ProjectReader::Result::ErrorText(const QString& rqsFileName) const
{
    switch (outcome)
    {
    case roOpened:
        return QString();
    case roUnreadable:
        return QStringLiteral("Cannot read '%1': %2").arg(rqsFileName, readError);
    case roRefused:
        return QStringLiteral("'%1' was refused: %2").arg(rqsFileName, parse.message);
    case roMalformed:
        return QStringLiteral("'%1' is invalid: row %2, col %3, %4")
            .arg(rqsFileName)
            .arg(parse.line)
            .arg(parse.column)
            .arg(parse.message);
    case roInvalidRoot:
    case roRejected:
    case roUnknownModel:
        return QStringLiteral("'%1' does not name a known instrument.").arg(rqsFileName);
    case roNoModel:
        break;
    }
    return QStringLiteral("No model for the instrument of '%1'.").arg(rqsFileName);
}

ProjectReader::Result ProjectReader::Read(const QString& rqsFileName, const QByteArray& rBytes,
                                          const ProjectDocument::InstrumentQuestion& rAsk,
                                          const QString& rqsEngineName)
{
    Result result;
    result.parse = ProjectDocument::Check(rBytes);
    // A project is read in parts, so that a large one never lives in memory as one tree; a
    // document the parts cannot take is read whole.
    ProjectParts parts;
    QDomDocument whole;
    const bool bInParts = result.parse.ok && parts.Read(rBytes);
    if (result.parse.ok && !bInParts)
        result.parse = ProjectDocument::Parse(rBytes, &whole);
    if (!result.parse.ok)
    {
        result.outcome = result.parse.refused ? roRefused : roMalformed;
        return result;
    }
    const QDomElement root = bInParts ? parts.Root() : whole.documentElement();
    const ProjectDocument::InstrumentResult found = ProjectDocument::InstrumentOf(root, rAsk);
    result.instrument = found.instrument;
    result.outcome = OutcomeOf(found.status);
    if (result.outcome != roOpened)
        return result;

    result.model = vexa::AbstractModel::Create(found.instrument);
    if (!result.model)
    {
        result.outcome = roNoModel;
        return result;
    }
    // The file's own engine, when it names one, replaces the given one while loading.
    result.model->SetEngineName(rqsEngineName);
    result.model->SetFileName(rqsFileName);
    if (bInParts)
        result.model->LoadParts(parts);
    else
        result.model->Load(root);
    result.model->SetNew(false);
    result.skipped = result.model->SkippedOnLoad();
    return result;
}

ProjectReader::Result ProjectReader::ReadFile(const QString& rqsFileName,
                                              const ProjectDocument::InstrumentQuestion& rAsk,
                                              const QString& rqsEngineName)
{
    // One byte beyond the project size limit is enough for the pre-check to refuse the file
    // with its size message; an endless or huge input is never read further.
    QByteArray bytes;
    Result unread;
    if (file::BoundedFileReader::Read(rqsFileName, XmlPreCheck::Limits().maxBytes, &bytes,
                                      &unread.readError) == file::BoundedFileReader::stFailed)
        return unread;
    return Read(rqsFileName, bytes, rAsk, rqsEngineName);
}

} // namespace gui
