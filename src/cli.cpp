// Entry point of facetra-cli, the headless command-line tool: it opens, checks, saves and
// renders projects exactly as the editor does, without a display.

#include <QApplication>
#include <QBuffer>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

#include "app/clisvgcommand.h"
#include "app/convertcommand.h"
#include "app/exportcommand.h"
#include "app/headlessproject.h"
#include "app/inspectcommand.h"
#include "app/qwafilemanager.h"
#include "app/startup.h"
#include "file/safefilewriter.h"
#include "engine/abstractscreenengine.h"
#include "model/abstractmodel.h"
#include "model/modelvexa.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/scalegraphicsitem.h"
#include "scene/screenpicture.h"
#include "scene/widgetpage.h"

namespace
{

enum ExitCode
{
    ecDone = 0,
    ecFailed = 1,
    ecUsage = 2,
    ecFindings = 3
};

const char* const Usage =
    "Usage: facetra-cli COMMAND ARGUMENTS\n"
    "\n"
    "Works on Facetra projects without a display.\n"
    "\n"
    "Commands:\n"
    "  save IN OUT              open the project IN and save it to OUT as the editor does\n"
    "  check IN                 print every element warning and the capacity rule\n"
    "  render IN -o OUT.png [--zoom 1|2|4] [--face]\n"
    "                           draw the page as the editor shows it at zoom level 0;\n"
    "                           --face adds the face mask or the scale\n"
    "  export IN [-o OUT.fxb]   write the binary panel file for the instrument as the\n"
    "                           editor's Export does (default OUT: IN without .fcp, .fxb)\n"
    "  inspect FILE.fxb [--json]\n"
    "                           check a panel file (magic, length, CRC) and print its\n"
    "                           panels and element records\n"
    "  svg IN [-o OUT.svg]      write the drawing of the project's round scale;\n"
    "                           OUT defaults to IN without \".fcp\", plus \".svg\"\n"
    "%1"
    "\n"
    "A file name of - stands for standard input or output; an existing FIFO or device is\n"
    "written into, not replaced.\n"
    "\n"
    "Options:\n"
    "  -h, --help               show this text\n"
    "  --version                show the version\n"
    "\n"
    "Exit status: 0 done, 1 failed, 2 wrong usage, 3 check found warnings.\n";

QTextStream& Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Err()
{
    static QTextStream stream(stderr);
    return stream;
}

int UsageError(const QString& rqsMessage)
{
    Err() << "facetra-cli: " << rqsMessage << "\n"
          << "Try 'facetra-cli --help'.\n";
    Err().flush();
    return ecUsage;
}

int Failure(const QString& rqsMessage)
{
    Err() << "facetra-cli: " << rqsMessage << "\n";
    Err().flush();
    return ecFailed;
}

struct Command
{
    QString name;
    QStringList inputs;
    QString output;
    int zoom = 1;
    bool face = false;
};

// Parses the words after the program name; returns 0 when they make a command, else the
// exit code to end with (after the message has been printed).
int Parse(const QStringList& rWords, Command* pCommand)
{
    if (rWords.isEmpty())
        return UsageError(QStringLiteral("no command given"));
    if (rWords.contains(QStringLiteral("--help")) || rWords.contains(QStringLiteral("-h")))
    {
        Out() << QString::fromLatin1(Usage).arg(QString::fromLatin1(gui::ConvertCommand::Synopsis));
        Out().flush();
        return -1;
    }
    if (rWords.contains(QStringLiteral("--version")))
    {
        Out() << "facetra-cli " << gui::StartUp::ApplicationVersion << "\n";
        Out().flush();
        return -1;
    }
    pCommand->name = rWords.first();
    // These commands read their own arguments.
    if (pCommand->name == QLatin1String(gui::ExportCommand::Name) ||
        pCommand->name == QLatin1String(gui::InspectCommand::Name))
    {
        pCommand->inputs = rWords.mid(1);
        return 0;
    }
    QStringList positional;
    for (int i = 1; i < rWords.size(); ++i)
    {
        const QString& rqsWord = rWords.at(i);
        const bool bTakesOutput =
            pCommand->name == QLatin1String("render") || pCommand->name == QLatin1String("svg");
        if (bTakesOutput && rqsWord == QLatin1String("-o"))
        {
            if (++i >= rWords.size())
                return UsageError(QStringLiteral("-o needs a file name"));
            pCommand->output = rWords.at(i);
        }
        else if (pCommand->name == QLatin1String("render") && rqsWord == QLatin1String("--zoom"))
        {
            if (++i >= rWords.size())
                return UsageError(QStringLiteral("--zoom needs 1, 2 or 4"));
            const QString qsZoom = rWords.at(i);
            if (qsZoom != QLatin1String("1") && qsZoom != QLatin1String("2") &&
                qsZoom != QLatin1String("4"))
                return UsageError(QStringLiteral("--zoom must be 1, 2 or 4, not '%1'").arg(qsZoom));
            pCommand->zoom = qsZoom.toInt();
        }
        else if (pCommand->name == QLatin1String("render") && rqsWord == QLatin1String("--face"))
        {
            pCommand->face = true;
        }
        else if (rqsWord.startsWith(QLatin1Char('-')) && rqsWord.size() > 1)
        {
            return UsageError(QStringLiteral("unknown option '%1'").arg(rqsWord));
        }
        else
        {
            positional << rqsWord;
        }
    }

    if (pCommand->name == QLatin1String("save"))
    {
        if (positional.size() != 2)
            return UsageError(QStringLiteral("save needs IN and OUT"));
        pCommand->inputs = QStringList(positional.at(0));
        pCommand->output = positional.at(1);
        return 0;
    }
    if (pCommand->name == QLatin1String("check"))
    {
        if (positional.size() != 1)
            return UsageError(QStringLiteral("check needs one IN"));
        pCommand->inputs = positional;
        return 0;
    }
    if (pCommand->name == QLatin1String("render"))
    {
        if (positional.size() != 1)
            return UsageError(QStringLiteral("render needs one IN"));
        if (pCommand->output.isEmpty())
            return UsageError(QStringLiteral("render needs -o OUT.png"));
        pCommand->inputs = positional;
        return 0;
    }
    if (pCommand->name == QLatin1String("svg"))
    {
        if (positional.size() != 1)
            return UsageError(QStringLiteral("svg needs one IN"));
        pCommand->inputs = positional;
        return 0;
    }
    return UsageError(QStringLiteral("unknown command '%1'").arg(pCommand->name));
}

bool OpenInput(gui::HeadlessProject& rProject, const QString& rqsFileName)
{
    QString qsError;
    if (rProject.Open(rqsFileName, &qsError))
        return true;
    Failure(qsError);
    return false;
}

int RunSave(const Command& rCommand)
{
    gui::HeadlessProject project;
    if (!OpenInput(project, rCommand.inputs.first()))
        return ecFailed;
    QByteArray bytes;
    QString qsError;
    if (!project.Save(&bytes, &qsError))
        return Failure(qsError);
    gui::webass::QWAFileManager manager;
    if (!manager.WriteFile(rCommand.output, bytes))
        return Failure(QStringLiteral("Failed to save '%1'.").arg(rCommand.output));
    return ecDone;
}

// The editable items of the page in the order the project file lists them (topmost first),
// without groups and the scale, which the capacity rule does not count.
QList<gui::FacetraGraphicsItem*> Elements(gui::FacetraScene& rScene)
{
    QList<gui::FacetraGraphicsItem*> elements;
    for (QGraphicsItem* pItem : rScene.items(Qt::DescendingOrder))
    {
        gui::FacetraGraphicsItem* pElement = gui::FacetraGraphicsItem::FromGraphicsItem(pItem);
        if (pElement && pElement->type() == ItemTypeElement)
            elements << pElement;
    }
    return elements;
}

int RunCheck(const Command& rCommand)
{
    gui::HeadlessProject project;
    if (!OpenInput(project, rCommand.inputs.first()))
        return ecFailed;
    gui::FacetraScene& rScene = *project.Page()->Scene();
    int iFindings = 0;
    int iInside = 0;
    for (gui::FacetraGraphicsItem* pElement : Elements(rScene))
    {
        const QPoint position = pElement->scenePos().toPoint();
        const QString qsWhere = QStringLiteral("%1 at (%2, %3)")
                                    .arg(pElement->GetTypeKey())
                                    .arg(position.x())
                                    .arg(position.y());
        if (pElement->IsInsidePage())
        {
            ++iInside;
        }
        else
        {
            // Saving stores it apart: the instrument never shows it.
            Out() << qsWhere << ": outside the screen: stored apart\n";
            ++iFindings;
        }
        for (const QString& rqsWarning : pElement->GetWarnings())
        {
            Out() << qsWhere << ": " << rqsWarning << "\n";
            ++iFindings;
        }
    }
    if (gui::ScaleGraphicsItem* pScale = rScene.GetScaleItem())
    {
        for (const QString& rqsWarning : pScale->GetWarnings())
        {
            Out() << pScale->GetTypeKey() << ": " << rqsWarning << "\n";
            ++iFindings;
        }
    }
    if (iInside > gui::vexa::ModelVexa::Capacity)
    {
        Out() << QStringLiteral("Vexa capacity exceeded: %1 elements inside the screen; Vexa can "
                                "only display up to 20 elements.")
                     .arg(iInside)
              << "\n";
        ++iFindings;
    }
    Out().flush();
    return iFindings > 0 ? ecFindings : ecDone;
}

int RunRender(const Command& rCommand)
{
    gui::HeadlessProject project;
    if (!OpenInput(project, rCommand.inputs.first()))
        return ecFailed;
    const QImage image = gui::ScreenPicture::Render(
        *project.Page()->Scene(), project.Model()->ScreenSize(), rCommand.zoom, rCommand.face);

    QByteArray png;
    QBuffer buffer(&png);
    QImageWriter writer(&buffer, "png");
    QString qsError;
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image) ||
        !file::SafeFileWriter::Write(rCommand.output, png, &qsError))
        return Failure(QStringLiteral("Failed to write '%1'. %2").arg(rCommand.output, qsError));
    return ecDone;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    const bool bConvert =
        !words.isEmpty() && words.first() == QLatin1String(gui::ConvertCommand::Name) &&
        !words.contains(QStringLiteral("--help")) && !words.contains(QStringLiteral("-h"));
    Command command;
    const int iParsed = bConvert ? 0 : Parse(words, &command);
    if (iParsed < 0)
        return ecDone;
    if (iParsed > 0)
        return iParsed;

    // The tool never needs a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::RegisterApplicationFont();
    gui::StartUp::CreateSharedMemoryFile();
    const std::unique_ptr<gui::AbstractScreenEngine> pEngine = gui::StartUp::CreateScreenEngine();
    gui::StartUp::RegisterInstrumentFonts(*pEngine);
    if (bConvert)
        return gui::ConvertCommand::Run(words.mid(1));
    // A crowded screen is reported by check; saving goes on as in the editor, with a note.
    gui::vexa::ModelVexa::SetCapacityNotice(
        []
        {
            Err() << "facetra-cli: Vexa capacity exceeded: Vexa can only display up to 20 "
                     "elements.\n";
            Err().flush();
        });

    if (command.name == QLatin1String("save"))
        return RunSave(command);
    if (command.name == QLatin1String("check"))
        return RunCheck(command);
    if (command.name == QLatin1String(gui::ExportCommand::Name))
        return gui::ExportCommand::Run(command.inputs, Out(), Err());
    if (command.name == QLatin1String(gui::InspectCommand::Name))
        return gui::InspectCommand::Run(command.inputs, Out(), Err());
    if (command.name == QLatin1String("svg"))
        return gui::CliSvgCommand::Run(command.inputs.first(), command.output, Err());
    return RunRender(command);
}
