#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "app/startup.h"

namespace testsupport
{

void TestEnvironment::PrepareProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Even before the store is redirected, never point at the user's config.
    static QTemporaryDir earlyConfig;
    qputenv("XDG_CONFIG_HOME", earlyConfig.path().toLocal8Bit());
    // Recovery copies and other data files stay private to the test run too.
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
}

TestEnvironment::TestEnvironment()
{
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    ClearSettings();
}

TestEnvironment::~TestEnvironment() = default;

void TestEnvironment::ClearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

QString TestEnvironment::DataPath(const QString& rqsRelative)
{
    return QDir(QStringLiteral(FACETRA_TEST_DATA_DIR)).filePath(rqsRelative);
}

} // namespace testsupport
