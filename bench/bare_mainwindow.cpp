// Baseline of the start-up benchmark: an empty QMainWindow, shown and left as soon as it has
// been painted, so the benchmark sees what the toolkit alone costs.

#include <QApplication>
#include <QMainWindow>

#include "app/firstpaintnotifier.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    new gui::FirstPaintNotifier(&window);
    window.show();
    return app.exec();
}
