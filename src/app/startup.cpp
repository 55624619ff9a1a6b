#include "startup.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>

#include <clocale>

#include "file/sharedmemfile.h"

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
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale(QLocale::C, QLocale::AnyCountry));
}

bool StartUp::RegisterApplicationFont()
{
    return QFontDatabase::addApplicationFont(QStringLiteral(":Fonts/CertaSans")) >= 0;
}

bool StartUp::CreateSharedMemoryFile()
{
    return file::SharedMemFile::Create(SharedMemoryFileSize) != nullptr;
}

} // namespace gui
