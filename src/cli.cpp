// Entry point of the headless command-line tool.

#include <QCoreApplication>
#include <QTextStream>

#include "app/startup.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                        << QCoreApplication::applicationVersion() << '\n';
    return 0;
}
