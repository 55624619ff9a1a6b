#pragma once

#include <QString>

#include <memory>

class QCoreApplication;

namespace gui
{

class AbstractScreenEngine;

// The process-wide settings made once at start-up, shared by the editor, the
// command-line tool and the tests so that all three behave alike.
class StartUp
{
public:
    static const char* const ApplicationVersion;
    // Names the installed desktop entry, the icon in the desktop's theme and the file types.
    static const char* const DesktopId;

    // Organisation, application name and version: these name the settings store.
    static void ApplyApplicationNames();
    // Tells the desktop which entry the editor's windows belong to (their icon and name).
    static void ApplyDesktopIdentity();
    // Pixmaps follow the screen's device pixel ratio.
    static void EnableHighDpiPixmaps();
    // Numbers are written and parsed with a point and no grouping everywhere.
    static void ApplyCLocale();
    // Registers ":Fonts/CertaSans" (once per process; the scale painters also do it when first
    // needed); false when the resource cannot be loaded.
    static bool RegisterApplicationFont();
    // The process-wide memory file in which exports build their payload.
    static bool CreateSharedMemoryFile();

    // The screen engine for the life of the process, published as the process-wide engine
    // (which it stops being when destroyed).
    static std::unique_ptr<AbstractScreenEngine> CreateScreenEngine();
    // Reads the instrument fonts from the resources and registers each that reads under its
    // number; returns how many were registered.
    static int RegisterInstrumentFonts(AbstractScreenEngine& rEngine);

    static constexpr unsigned SharedMemoryFileSize = 102400;
};

} // namespace gui
