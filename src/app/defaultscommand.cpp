/*
 * Implements the defaults command. Take records the two paths from the parsed positional words.
 * Run opens the input project, loads default bands into each element of each page and reports on
 * each element. It then serializes the model in memory and writes the bytes to the output path.
 * Run reads the paths Take stored, so Take must have succeeded first.
 */
#include "app/defaultscommand.h"

#include <QCommandLineParser>
#include <QTextStream>

#include "app/qwafilemanager.h"
#include "model/abstractmodel.h"
#include "model/projectwriter.h"
#include "parameter/enginetype.h"
#include "properties/defaultsloader.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"

namespace gui
{


QString DefaultsCommand::Name() const
{
    return QStringLiteral("defaults");
}

QString DefaultsCommand::Usage() const
{
    return QStringLiteral(
        "  defaults IN OUT          load the engine's default bands into every element of IN\n"
        "                           and save the project to OUT\n");
}

// Returns the usage error text, or the null text on success; exactly two positional words are
// accepted.
QString DefaultsCommand::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    if (positional.size() != 2)
        return QStringLiteral("defaults needs IN and OUT");
    m_qsInput = positional.at(0);
    m_qsOutput = positional.at(1);
    return QString();
}

int DefaultsCommand::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    // The engine is resolved once from the name the opened model carries and is used for all
    // pages.
    const int iEngine = powerplant::EngineTypeOfName(pModel->EngineName());
    for (Page* pPage : pModel->Pages())
    {
        // One id per page is shared by every element's load on that page's undo stack.
        const int iId = EditCommand::NewId();
        for (FacetraGraphicsItem* pItem : pPage->Scene()->ElementsInFileOrder())
        {
            // Outcomes other than loaded or unmappable print nothing.
            switch (DefaultsLoader::Load(pItem, iEngine, pPage->UndoStack(), iId))
            {
            case DefaultsLoader::lsLoaded:
                Out() << pItem->Where() << ": defaults loaded\n";
                break;
            case DefaultsLoader::lsUnmappable:
                Out() << pItem->Where() << ": the default bands do not fit its limits\n";
                break;
            default:
                break;
            }
        }
    }
    // Flushing here puts the element lines out before any capacity note on the error stream.
    Out().flush();
    const ProjectWriter::Result written = ProjectWriter::Write(*pModel);
    // A crowded screen is reported by check; saving goes on as in the editor, with a note.
    if (written.overCapacity)
    {
        Err() << "facetra-cli: " << ProjectWriter::CapacityTitle() << ": "
              << ProjectWriter::CapacityText() << "\n";
        Err().flush();
    }
    // Being over capacity alone does not stop the save; only a failed serialization does, and that
    // message names the input file.
    if (!written.ok)
        return Failure(QStringLiteral("Failed to save '%1'.").arg(pModel->FileName()));
    webass::QWAFileManager manager;
    // OUT is written only after the whole project has serialized, so a failed serialization leaves
    // it untouched.
    if (!manager.WriteFile(m_qsOutput, written.bytes))
        return Failure(QStringLiteral("Failed to save '%1'.").arg(m_qsOutput));
    return ecDone;
}

} // namespace gui
