/*
 * Carries out the one-time process settings: names and desktop identity, the C locale, the
 * application font, the shared memory file, the screen engine and its instrument fonts. Each step
 * is a separate static call, so callers choose which to run. RegisterInstrumentFonts needs the
 * engine that CreateScreenEngine returns.
 */
#include "startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <clocale>

#include "engine/font.h"
#include "engine/screenengineqt.h"
#include "file/sharedmemfile.h"
#include "tovi/scalefont.h"

namespace gui
{

const char* const StartUp::ApplicationVersion = "2.1.1";
const char* const StartUp::DesktopId = "si.orvalis.facetra";

void StartUp::ApplyApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvalis d.o.o."));
    QCoreApplication::setApplicationName(QStringLiteral("Facetra"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ApplicationVersion));
}

void StartUp::ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopId));
}

void StartUp::EnableHighDpiPixmaps()
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void StartUp::ApplyCLocale()
{
    // Both the C runtime and Qt's default locale are set, so std formatting and QLocale-based
    // number conversion agree.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale(QLocale::C, QLocale::AnyCountry));
}

bool StartUp::RegisterApplicationFont()
{
    return tovi::ScaleFont::EnsureRegistered();
}

bool StartUp::CreateSharedMemoryFile()
{
    // The returned pointer is only tested for null; nothing here keeps it.
    return file::SharedMemFile::Create(SharedMemoryFileSize) != nullptr;
}

std::unique_ptr<AbstractScreenEngine> StartUp::CreateScreenEngine()
{
    auto pEngine = std::make_unique<terva::ScreenEngineQt>();
    // The engine is published before it is returned, so Instance() finds it at once. The caller's
    // unique_ptr owns it, and the engine's destructor clears the published pointer.
    AbstractScreenEngine::SetInstance(pEngine.get());
    return pEngine;
}

int StartUp::RegisterInstrumentFonts(AbstractScreenEngine& rEngine)
{
    // LX14 is built in as well but has no number.
    struct InstrumentFont
    {
        const char* pcResource;
        int iNumber;
    };
    // Each resource is registered under the number beside it; the numbers do not follow the order
    // of the table.
    static const InstrumentFont Fonts[] = {{":Fonts/LX12", 4},
                                           {":Fonts/LX22", 0},
                                           {":Fonts/LX17", 1},
                                           {":Fonts/LX28", 2},
                                           {":Fonts/LX34", 3}};
    int iRegistered = 0;
    for (const InstrumentFont& rFont : Fonts)
    {
        auto pFont = std::make_unique<terva::Font>();
        // A font that fails to read, or whose number is already taken, is destroyed with pFont and
        // skipped without stopping the loop. The count can therefore be below five.
        if (pFont->ReadFontFile(QString::fromLatin1(rFont.pcResource)) &&
            rEngine.RegisterFont(rFont.iNumber, std::move(pFont)))
            ++iRegistered;
    }
    return iRegistered;
}

} // namespace gui
