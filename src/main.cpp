// Entry point of the editor.

#include <QApplication>
#include <QMainWindow>

#include "app/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::RegisterApplicationFont();
    QMainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.show();
    return app.exec();
}
