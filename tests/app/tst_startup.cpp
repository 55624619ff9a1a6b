/*
 * Checks the start-up helpers the editor runs before its window appears: application names and a
 * C-style number format, one desktop id shared by the desktop entry and its icon, high-DPI
 * pixmaps, the shared-memory export buffer, and settings kept out of the home config folder.
 * namesAndLocale calls nothing itself, so it depends on the test's main having applied names and
 * locale already. The version and help options are checked by starting the built editor binary as
 * a separate process, and that test is skipped when the binary is absent.
 */
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QSettings>

#include "app/startup.h"
#include "file/sharedmemfile.h"

#include "support/testenvironment.h"

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void namesAndLocale()
    {
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Orvalis d.o.o."));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Facetra"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.1.1"));
        // A C locale formats 1234.5 with no group separator and a dot as the decimal point.
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    }

    // The desktop finds the window's entry, and the entry's icon, by one name.
    void desktopIdentity()
    {
        gui::StartUp::ApplyDesktopIdentity();
        const QString qsId = QString::fromLatin1(gui::StartUp::DesktopId);
        QCOMPARE(QGuiApplication::desktopFileName(), qsId);

        const QString qsDesktop = QStringLiteral(FACETRA_SOURCE_DIR "/src/resources/");
        QFile entry(qsDesktop + "desktop/" + qsId + ".desktop");
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        // Lines are matched whole, so the Icon and Exec lines must be exactly these strings, with
        // nothing else on them.
        const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
        QVERIFY(lines.contains("Icon=" + qsId));
        QVERIFY(lines.contains("Exec=facetra %f"));

        // The theme's scalable icon is the window's built-in one.
        QFile themed(qsDesktop + "icons/hicolor/scalable/apps/" + qsId + ".svg");
        QFile builtIn(QStringLiteral(":Icon"));
        QVERIFY(themed.open(QIODevice::ReadOnly) && builtIn.open(QIODevice::ReadOnly));
        // Byte for byte, the themed scalable icon must equal the one compiled into the resources.
        QCOMPARE(themed.readAll(), builtIn.readAll());
    }

    void highDpiPixmaps()
    {
        gui::StartUp::EnableHighDpiPixmaps();
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
    }

    void editorAnswersVersionAndHelp_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version") << "--version"
                                 << "Facetra 2.1.1\n";
        QTest::newRow("help") << "--help"
                              << "[project]";
    }

    void editorAnswersVersionAndHelp()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        const QString qsEditor = QStringLiteral(FACETRA_BINARY_DIR "/src/facetra");
        if (!QFile::exists(qsEditor))
            QSKIP("the editor is not built");
        QProcess process;
        // Help and version must not need a window system.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With DISPLAY removed but the xcb platform requested, any window-system connection would
        // fail, so exit code 0 shows the options are answered before one is opened.
        environment.remove("DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.start(qsEditor, {option});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString qsOut = QString::fromLocal8Bit(process.readAllStandardOutput());
        // Version output must match exactly, newline included; help only has to mention the
        // project argument.
        if (option == "--version")
            QCOMPARE(qsOut, expected);
        else
            QVERIFY2(qsOut.contains(expected), qPrintable(qsOut));
    }

    void settingsAreRedirected()
    {
        QSettings settings;
        QVERIFY(!settings.fileName().startsWith(QDir::homePath() + "/.config"));
    }

    void sharedMemoryFileHoldsTheExportBuffer()
    {
        QVERIFY(gui::StartUp::CreateSharedMemoryFile());
        const file::SharedMemFile* pFile = file::SharedMemFile::Instance();
        QVERIFY(pFile != nullptr);
        // 102400 bytes is 100 × 1024.
        QCOMPARE(pFile->Capacity(), std::uint32_t(102400));
    }
};

FACETRA_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
