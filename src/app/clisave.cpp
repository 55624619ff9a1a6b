/*
 * Carries out "save": Take needs exactly IN and OUT, and Run opens IN as the editor does,
 * serializes it with ProjectWriter and writes the bytes through the file manager. A project over
 * capacity is still saved: the capacity notice goes to standard error, and the exit code is
 * unaffected by it.
 */
#include "app/clisave.h"

#include <QCommandLineParser>

#include "app/qwafilemanager.h"
#include "model/abstractmodel.h"
#include "model/projectwriter.h"

namespace gui
{

QString CliSave::Name() const
{
    return QStringLiteral("save");
}

QString CliSave::Usage() const
{
    return QStringLiteral(
        "  save IN OUT              open the project IN and save it to OUT as the "
        "editor does\n");
}

QString CliSave::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    if (positional.size() != 2)
        return QStringLiteral("save needs IN and OUT");
    m_qsInput = positional.at(0);
    m_qsOutput = positional.at(1);
    return QString();
}

int CliSave::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    const ProjectWriter::Result written = ProjectWriter::Write(*pModel);
    // A crowded screen is reported by check; saving goes on as in the editor, with a note.
    if (written.overCapacity)
    {
        Err() << "facetra-cli: " << ProjectWriter::CapacityTitle() << ": "
              << ProjectWriter::CapacityText() << "\n";
        Err().flush();
    }
    // Checked after the notice, so a failed serialization can print both the capacity note and the
    // failure.
    if (!written.ok)
        return Failure(QStringLiteral("Failed to save '%1'.").arg(pModel->FileName()));
    webass::QWAFileManager manager;
    // This message names OUT, while the one above names the project's own file name.
    if (!manager.WriteFile(m_qsOutput, written.bytes))
        return Failure(QStringLiteral("Failed to save '%1'.").arg(m_qsOutput));
    return ecDone;
}

} // namespace gui
