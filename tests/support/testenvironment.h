#pragma once

// Runs every test program headless and with a private settings store, so no
// test reads or writes the user's settings.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTemporaryDir>

namespace testsupport
{

class TestEnvironment
{
public:
    // Call before the application object exists.
    static void PrepareProcess();
    // Call once the application object exists; redirects the settings store.
    explicit TestEnvironment();
    ~TestEnvironment();

    QString SettingsDir() const { return m_settingsDir.path(); }
    // Removes every stored setting, for tests that need a first start.
    static void ClearSettings();
    // Absolute path of a file below tests/data.
    static QString DataPath(const QString& rqsRelative);

private:
    QTemporaryDir m_settingsDir;
};

} // namespace testsupport

// Replacement for QTEST_MAIN: a widgets application, offscreen, with the
// application's own names and a temporary settings store.
#define FACETRA_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        testsupport::TestEnvironment::PrepareProcess();                                            \
        QApplication app(argc, argv);                                                              \
        testsupport::TestEnvironment environment;                                                  \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
