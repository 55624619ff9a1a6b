// Entry point of facetra-cli, the headless command-line tool: it opens, checks, saves and
// renders projects exactly as the editor does, without a display.

#include <QApplication>
#include <QStringList>

#include "app/clitool.h"
#include "app/startup.h"

int main(int argc, char* argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    gui::CliTool tool;
    int iExitCode = gui::CliCommand::ecDone;
    gui::CliCommand* pCommand = tool.Parse(words, &iExitCode);
    if (pCommand == nullptr)
        return iExitCode;

    // The tool never needs a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::RegisterApplicationFont();
    gui::StartUp::CreateSharedMemoryFile();
    return pCommand->Run();
}
