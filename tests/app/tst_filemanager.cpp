/*
 * Tests the web-and-desktop file manager without real dialogs. Its open and save dialogs are
 * swapped for hooks that record the caption, start path and filter they get and return a prepared
 * answer. `init` clears the stored settings and gives each test fresh probes, so no answer, call
 * count or stored path carries over between tests. The tests cover extension appending,
 * localStorage script building, the settings store and open and save flows. They also cover the
 * errors reported through warnings and `StatusMessage`, and screenshot saving, checking the files
 * that end up on disk.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/qwafilemanager.h"
#include "support/testenvironment.h"

using gui::webass::QWAFileManager;

namespace
{

// Records what a file dialog was asked and answers with a prepared name.
struct DialogProbe
{
    QString caption;
    QString start;
    QString filter;
    int calls = 0;
    QString answer;

    // The hook captures this probe's address, not a copy, so later changes to `answer` take effect
    // and recorded fields are read back from the same object. The probe must therefore outlive
    // every installed hook.
    QWAFileManager::FileDialog Hook()
    {
        return [this](const QString& rqsCaption, const QString& rqsStart, const QString& rqsFilter)
        {
            caption = rqsCaption;
            start = rqsStart;
            filter = rqsFilter;
            ++calls;
            // An empty answer plays the part of a cancelled dialog.
            return answer;
        };
    }
};

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// matches expected content.
QByteArray Content(const QString& rqsPath)
{
    QFile file(rqsPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

} // namespace

class TestFileManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        testsupport::TestEnvironment::ClearSettings();
        // The probes keep their addresses when reassigned, and the hooks are installed again
        // anyway after the reset.
        m_openProbe = DialogProbe();
        m_saveProbe = DialogProbe();
        QWAFileManager::SetOpenDialog(m_openProbe.Hook());
        QWAFileManager::SetSaveDialog(m_saveProbe.Hook());
    }

    void cleanupTestCase()
    {
        // Removes the hooks before the test object and its probes are destroyed, so no hook is
        // left pointing at freed members.
        QWAFileManager::SetOpenDialog({});
        QWAFileManager::SetSaveDialog({});
    }

    void extensionRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The extension is appended unless the name already ends in "." plus the extension with
        // matching case: "/a/b.xml" becomes "/a/b.xml.fcp", and "panel.FCP" and "panelfcp" both
        // get ".fcp" added.
        QTest::newRow("plain") << "/a/panel"
                               << "/a/panel.fcp";
        QTest::newRow("already there") << "/a/panel.fcp"
                                       << "/a/panel.fcp";
        QTest::newRow("other extension") << "/a/b.xml"
                                         << "/a/b.xml.fcp";
        QTest::newRow("case matters") << "/a/panel.FCP"
                                      << "/a/panel.FCP.fcp";
        QTest::newRow("no point") << "/a/panelfcp"
                                  << "/a/panelfcp.fcp";
    }

    void extensionRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(QWAFileManager::WithExtension(name, "fcp"), expected);
    }

    void storageScripts()
    {
        QCOMPARE(QWAFileManager::SetItemScript("MainWindow/engine", "Rotax 914"),
                 QStringLiteral("localStorage.setItem('MainWindow/engine', 'Rotax 914');"));
        QCOMPARE(
            QWAFileManager::GetItemScript("MainWindow/engine", "Generic Engine"),
            QStringLiteral("(function() {var val = localStorage.getItem('MainWindow/engine'); "
                           "if (val == null) return 'Generic Engine'; else return val; }());"));
        // A quote in a value must stay inside the script's string.
        QCOMPARE(QWAFileManager::SetItemScript("k", "a'); alert('x"),
                 QStringLiteral("localStorage.setItem('k', 'a\\'); alert(\\'x');"));
        // The value's "%1" and "%2" come through literally, not as substitution markers, and the
        // single backslash is doubled to stay a backslash inside the script string.
        QCOMPARE(QWAFileManager::SetItemScript("k", "%1 \\ %2"),
                 QStringLiteral("localStorage.setItem('k', '%1 \\\\ %2');"));
    }

    void desktopStoreUsesTheSameKeys()
    {
        // With nothing stored, the default is returned. After `SetValue`, plain `QSettings` sees
        // the same key, so both sides share one store.
        QCOMPARE(QWAFileManager::Value("MainWindow/engine", "Generic Engine"),
                 QStringLiteral("Generic Engine"));
        QWAFileManager::SetValue("MainWindow/engine", "Jabiru 2200");
        QCOMPARE(QSettings().value("MainWindow/engine").toString(), QStringLiteral("Jabiru 2200"));
        QCOMPARE(QWAFileManager::Value("MainWindow/engine", "Generic Engine"),
                 QStringLiteral("Jabiru 2200"));
    }

    void openStartsAtAndStoresTheLastPath()
    {
        QWAFileManager manager;
        m_openProbe.answer = "/data/one.fcp";
        QCOMPARE(manager.OpenFile("Facetra (*.fcp *.xml)"), QStringLiteral("/data/one.fcp"));
        QCOMPARE(m_openProbe.caption, QStringLiteral("Open"));
        // With no stored path, the dialog starts in the home folder.
        QCOMPARE(m_openProbe.start, QDir::homePath());
        QCOMPARE(m_openProbe.filter, QStringLiteral("Facetra (*.fcp *.xml)"));
        // The second open is cancelled. It returns an empty string, yet starts at the file chosen
        // before, and the cancel does not overwrite the stored path.
        m_openProbe.answer.clear();
        QCOMPARE(manager.OpenFile("Facetra (*.fcp *.xml)"), QString());
        QCOMPARE(m_openProbe.start, QStringLiteral("/data/one.fcp"));
        QCOMPARE(QSettings().value("FileManagers/path").toString(),
                 QStringLiteral("/data/one.fcp"));
    }

    void saveNewProposesStoredPathAndAppendsExtension()
    {
        QTemporaryDir dir;
        QSettings().setValue("FileManagers/path", dir.path());
        // The answer has no extension, so the saved name must get ".fcp" appended: "Untitled"
        // becomes "Untitled.fcp".
        m_saveProbe.answer = dir.filePath("Untitled");
        QWAFileManager manager;
        QSignalSpy saved(&manager, &QWAFileManager::FileSavedAs);
        QVERIFY(manager.Save("<tovi/>", "Untitled", "fcp", "Facetra (*.fcp)", true));
        QCOMPARE(m_saveProbe.caption, QStringLiteral("Save As"));
        // The proposed name is the stored folder plus the document name with the extension added.
        QCOMPARE(m_saveProbe.start, dir.path() + "/Untitled.fcp");
        QCOMPARE(m_saveProbe.filter, QStringLiteral("Facetra (*.fcp)"));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), dir.filePath("Untitled.fcp"));
        QCOMPARE(Content(dir.filePath("Untitled.fcp")), QByteArray("<tovi/>"));
    }

    void saveExistingWritesWithoutDialog()
    {
        QTemporaryDir dir;
        const QString qsXml = dir.filePath("b.xml");
        QFile source(qsXml);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("old");
        source.close();
        QWAFileManager manager;
        QSignalSpy saved(&manager, &QWAFileManager::FileSavedAs);
        // An existing file that is not new is written without a dialog, but under the name with
        // the extension appended: "b.xml" is saved as "b.xml.fcp", and "b.xml" keeps "old".
        QVERIFY(manager.Save("new", qsXml, "fcp", "Facetra (*.fcp)", false));
        QCOMPARE(m_saveProbe.calls, 0);
        QCOMPARE(saved.at(0).at(0).toString(), qsXml + ".fcp");
        QCOMPARE(Content(qsXml + ".fcp"), QByteArray("new"));
        QCOMPARE(Content(qsXml), QByteArray("old"));
        // Saving again replaces the content as a whole.
        QVERIFY(manager.Save("x", qsXml + ".fcp", "fcp", "Facetra (*.fcp)", false));
        QCOMPARE(Content(qsXml + ".fcp"), QByteArray("x"));
    }

    void vanishedFileIsReportedAndSaveAsOffered()
    {
        QTemporaryDir dir;
        const QString qsGone = dir.filePath("gone.fcp");
        QWAFileManager manager;
        QSignalSpy saved(&manager, &QWAFileManager::FileSavedAs);
        QSignalSpy told(&manager, &QWAFileManager::StatusMessage);
        QTest::ignoreMessage(QtWarningMsg,
                             "File is not new but can not find it at the specified location.");
        // A not-new file that is missing gives a warning, one status message naming the path, and
        // a Save As dialog that starts at the old path. With the empty answer nothing is written
        // and `Save` returns false.
        QVERIFY(!manager.Save("data", qsGone, "fcp", "Facetra (*.fcp)", false));
        QCOMPARE(told.count(), 1);
        QVERIFY(told.at(0).at(0).toString().contains(qsGone));
        QCOMPARE(m_saveProbe.calls, 1);
        QCOMPARE(m_saveProbe.start, qsGone);
        QCOMPARE(saved.count(), 0);
        QVERIFY(!QFile::exists(qsGone));

        // Answering the repeated dialog saves to the chosen name plus ".fcp" and emits
        // `FileSavedAs` once.
        m_saveProbe.answer = dir.filePath("again");
        QTest::ignoreMessage(QtWarningMsg,
                             "File is not new but can not find it at the specified location.");
        QVERIFY(manager.Save("data", qsGone, "fcp", "Facetra (*.fcp)", false));
        QCOMPARE(Content(dir.filePath("again.fcp")), QByteArray("data"));
        QCOMPARE(saved.count(), 1);
    }

    void failedWriteIsReportedNotSaved()
    {
        QTemporaryDir dir;
        QWAFileManager manager;
        QSignalSpy saved(&manager, &QWAFileManager::FileSavedAs);
        QSignalSpy told(&manager, &QWAFileManager::StatusMessage);
        // The intermediate folders do not exist, so the write must fail: no `FileSavedAs`, and the
        // status text quotes the full path.
        const QString qsBad = dir.filePath("no/such/folder/p.fcp");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to write"));
        QVERIFY(!manager.WriteFile(qsBad, "data"));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("Failed to save '%1'.").arg(qsBad));
        // A folder in the file's place is not replaced either.
        QVERIFY(QDir(dir.path()).mkdir("taken.fcp"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to write"));
        QVERIFY(!manager.WriteFile(dir.filePath("taken.fcp"), "data"));
        QVERIFY(QFileInfo(dir.filePath("taken.fcp")).isDir());
        QCOMPARE(saved.count(), 0);
    }

    void screenshotDialogAndFolder()
    {
        QTemporaryDir dir;
        QPixmap pixmap(4, 3);
        pixmap.fill(Qt::red);
        QWAFileManager manager;
        m_saveProbe.answer = dir.filePath("shot.png");
        // An empty fourth argument lets the manager pick the start folder. The first time it is
        // the home folder plus the proposed name and extension, and the filter is built from the
        // upper-cased extension.
        QVERIFY(manager.SaveImage(pixmap, "png", "Screenshot", QString()));
        QCOMPARE(m_saveProbe.caption, QStringLiteral("Save File As"));
        QCOMPARE(m_saveProbe.start, QDir::homePath() + "/Screenshot.png");
        QCOMPARE(m_saveProbe.filter, QStringLiteral("PNG Files (*.png);;All Files (*)"));
        const QImage image(dir.filePath("shot.png"), "png");
        QCOMPARE(image.size(), QSize(4, 3));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
        // The next proposal starts in the folder of the last screenshot.
        m_saveProbe.answer.clear();
        // A cancelled dialog makes `SaveImage` return false. The start folder is now the one the
        // last screenshot went to.
        QVERIFY(!manager.SaveImage(pixmap, "png", "Screenshot", QString()));
        QCOMPARE(m_saveProbe.start, dir.path() + "/Screenshot.png");
        // A non-empty folder argument takes the place of the remembered folder: "/elsewhere" gives
        // "/elsewhere/Screenshot.png".
        QVERIFY(!manager.SaveImage(pixmap, "png", "Screenshot", "/elsewhere"));
        QCOMPARE(m_saveProbe.start, QStringLiteral("/elsewhere/Screenshot.png"));
    }

private:
    // The hooks installed in `init` point at these two members, which live as long as the test
    // object.
    DialogProbe m_openProbe;
    DialogProbe m_saveProbe;
};

FACETRA_TEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
