// Entry point of facetra-cli, the headless command-line tool: it opens, checks, saves and
// renders projects exactly as the editor does, without a display.

#include <QApplication>
#include <QStringList>

#include <memory>

#include "app/clitool.h"
#include "app/convertcommand.h"
#include "app/startup.h"
#include "engine/abstractscreenengine.h"

int main(int argc, char* argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    // convert parses its own words.
    const bool bConvert =
        !words.isEmpty() && words.first() == QLatin1String(gui::ConvertCommand::Name) &&
        !words.contains(QStringLiteral("--help")) && !words.contains(QStringLiteral("-h"));
    gui::CliTool tool;
    int iExitCode = gui::CliCommand::ecDone;
    gui::CliCommand* pCommand = bConvert ? nullptr : tool.Parse(words, &iExitCode);
    if (!bConvert && pCommand == nullptr)
        return iExitCode;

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
    return pCommand->Run();
}
