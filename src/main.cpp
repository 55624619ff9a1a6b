// Entry point of the editor.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cstring>

#include "app/firstpaintnotifier.h"
#include "app/mainwindow.h"
#include "app/qwafilemanager.h"
#include "app/startup.h"
#include "engine/abstractscreenengine.h"

namespace
{

const char* const kOptionQuitAfterPaint = "quit-after-first-paint";

void AddOptions(QCommandLineParser& rParser)
{
    rParser.setApplicationDescription(
        QStringLiteral("Editor for the faces of Vexa and Tovi aircraft instruments."));
    rParser.addHelpOption();
    rParser.addVersionOption();
    rParser.addOption(QCommandLineOption(
        QString::fromLatin1(kOptionQuitAfterPaint),
        QStringLiteral("Quit as soon as the main window has been painted (for timing).")));
    rParser.addPositionalArgument(QStringLiteral("project"),
                                  QStringLiteral("Project file (.fcp or .xml) to open."),
                                  QStringLiteral("[project]"));
}

// Help and version need no window system, so they are answered before one is opened.
bool AsksForTextOnly(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
    {
        for (const char* pOption : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
        {
            if (std::strcmp(argv[i], pOption) == 0)
                return true;
        }
    }
    return false;
}

int AnswerTextOnly(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(app); // prints help or version and ends the process
    return 0;
}

void OpenGivenProject(gui::MainWindow& rWindow, const QString& rqsPath)
{
    if (!rWindow.OpenFile(rqsPath))
        QTextStream(stderr) << QStringLiteral("Could not read '%1'.").arg(rqsPath) << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    if (AsksForTextOnly(argc, argv))
        return AnswerTextOnly(argc, argv);

    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyDesktopIdentity();
    gui::StartUp::EnableHighDpiPixmaps();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::CreateSharedMemoryFile();

    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(app);

    gui::MainWindow window;
    // Declared after the window, so it goes first when main returns.
    const std::unique_ptr<gui::AbstractScreenEngine> pEngine = gui::StartUp::CreateScreenEngine();
    gui::StartUp::RegisterInstrumentFonts(*pEngine);
    if (parser.isSet(QString::fromLatin1(kOptionQuitAfterPaint)))
        new gui::FirstPaintNotifier(&window);
    window.show();
    if (!parser.positionalArguments().isEmpty())
        OpenGivenProject(window, parser.positionalArguments().constFirst());
    // Copies left by a session that did not end cleanly are offered once the window shows.
    if (!parser.isSet(QString::fromLatin1(kOptionQuitAfterPaint)))
        QTimer::singleShot(0, &window, [&window]() { window.OfferRecovery(); });
    return app.exec();
}
