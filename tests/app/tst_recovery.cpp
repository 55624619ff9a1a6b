// Crash recovery as a user meets it: an editor with unsaved changes is killed, and the next
// start offers the copy it kept. The killed editor is this same program started again in a
// child role, so the copy is written by the real window, timer and project writer.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "app/autosave.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "model/abstractmodel.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "app/widgetcentral.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"

using gui::AutoSave;
using gui::MainWindow;

namespace
{

// Marks a process as the child editor and carries the project path to it; main checks it first, so
// the relaunched binary runs RunChild instead of the tests.
const char* const ChildVariable = "FACETRA_RECOVERY_CHILD";

// Written to disk before each test and compared byte for byte afterwards, so any write by recovery
// to the user's file shows up; cleanEndsRemoveTheCopy also passes it straight to OpenProject.
const QByteArray Project = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                           "<panel><string><x>10</x><y>10</y><text>OIL</text></string></panel>"
                           "<panel/><aliens/><engine-type>Rotax 914</engine-type></tovi>\n";

// Counts only items whose type() is ItemTypeElement, so other scene items are left out;
// CurrentPage() is used without a check, so call it only while a project is open.
int ElementCount(const MainWindow& rWindow)
{
    int iCount = 0;
    for (QGraphicsItem* pItem : rWindow.Central()->CurrentPage()->Scene()->items())
        iCount += pItem->type() == ItemTypeElement ? 1 : 0;
    return iCount;
}

// The editor that will be killed: opens the project, places an element and says "ready"
// once its recovery copy exists.
int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    // Set before the window is built; a short interval makes the copy appear soon after the
    // element is placed, which the poll below waits for.
    QSettings().setValue(QStringLiteral("AutoSave/interval"), QStringLiteral("1"));
    const QString qsPath = QString::fromLocal8Bit(qgetenv(ChildVariable));
    QFile file(qsPath);
    // Return codes 2 and 3 end the child without printing ready, so the parent's QVERIFY2 fails
    // and shows the child's standard error.
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    MainWindow window;
    window.OpenProject(qsPath, file.readAll());
    auto* pPalette = qobject_cast<QListWidget*>(window.Central()->PaletteTabs()->widget(0));
    const QList<QListWidgetItem*> found =
        pPalette->findItems(QStringLiteral("Value"), Qt::MatchExactly);
    if (found.isEmpty())
        return 3;
    // Acts as a double click on the palette's Value entry, giving the project an unsaved change
    // for the autosave to copy.
    window.Central()->OnItemDoubleClicked(found.first());
    // Checks every 20 ms for the copy file and, once it exists, prints ready a single time and
    // stops; the flush matters because the parent reads this through a pipe while the child keeps
    // running.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         if (!QFile::exists(window.RecoveryCopy()->CopyPath()))
                             return;
                         poll.stop();
                         std::fputs("ready\n", stdout);
                         std::fflush(stdout);
                     });
    poll.start(20);
    // The event loop does not end on its own: the parent kills the process, so the copy stays
    // behind as after a crash.
    return app.exec();
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Emptying the autosave folder before each row keeps the copy kept by the "later" row from
        // being offered to the next one; the project file is written fresh each time.
        QDir(AutoSave::Folder()).removeRecursively();
        QVERIFY(m_dir.isValid());
        m_qsProject = m_dir.filePath(QStringLiteral("engine.fcp"));
        QFile file(m_qsProject);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(Project), qint64(Project.size()));
    }

    void killedEditorIsOffered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("recovered");
        QTest::addColumn<int>("leftovers");
        // Each row gives the answer to the offer, whether a model is open afterwards and how many
        // copies remain; only "later" keeps its copy for another start.
        QTest::newRow("recover") << int(MainWindow::raRecover) << true << 0;
        QTest::newRow("discard") << int(MainWindow::raDiscard) << false << 0;
        QTest::newRow("later") << int(MainWindow::raLater) << false << 1;
    }

    void killedEditorIsOffered()
    {
        QFETCH(int, answer);
        QFETCH(bool, recovered);
        QFETCH(int, leftovers);
        KillEditorWithUnsavedChanges();

        MainWindow window;
        QStringList offered;
        // The callback records each file it is asked about and returns the row's answer; exactly
        // one offer, naming the killed editor's project, is expected.
        window.OfferRecovery(
            [&](const AutoSave::Leftover& rLeftover)
            {
                offered.append(rLeftover.fileName);
                return MainWindow::RecoveryAnswer(answer);
            });
        QCOMPARE(offered, QStringList{m_qsProject});

        // The user's file is never written by recovery, whatever the answer.
        QFile file(m_qsProject);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Project);

        QCOMPARE(window.Model() != nullptr, recovered);
        if (recovered)
        {
            // A recovered project takes the original file name but stays modified, with a starred
            // title, so the change reaches disk only when the user saves.
            QCOMPARE(window.Model()->FileName(), m_qsProject);
            QVERIFY(window.Model()->IsModified());
            QVERIFY(window.windowTitle().endsWith('*'));
            // The label of the file and the placed Value.
            QCOMPARE(ElementCount(window), 2);
        }
        QCOMPARE(AutoSave::Leftovers().size(), leftovers);
    }

    // Saving, discarding and a clean end leave no copy behind.
    void cleanEndsRemoveTheCopy()
    {
        // A long interval leaves writing the copy to the explicit WriteNow calls below.
        QSettings().setValue(QStringLiteral("AutoSave/interval"), QStringLiteral("60"));
        QString qsCopy;
        {
            MainWindow window;
            QFile file(m_qsProject);
            QVERIFY(file.open(QIODevice::ReadOnly));
            window.OpenProject(m_qsProject, file.readAll());
            window.Model()->Pages().first()->Scene()->SetModified();
            QVERIFY(window.RecoveryCopy()->WriteNow());
            qsCopy = window.RecoveryCopy()->CopyPath();
            QVERIFY(QFile::exists(qsCopy));
            // A living session's copy is not offered to another window.
            QVERIFY(AutoSave::Leftovers().isEmpty());
            // Marking the model clean, as a save would, removes the copy at once; CloseProject
            // below does the same for the copy written again just before it.
            window.Model()->SetClean();
            QVERIFY(!QFile::exists(qsCopy));
            window.Model()->Pages().first()->Scene()->SetModified();
            QVERIFY(window.RecoveryCopy()->WriteNow());
            window.CloseProject();
            QVERIFY(!QFile::exists(qsCopy));
            // The third copy is left for the end of this block, where the window is destroyed and
            // the check after it expects the copy gone.
            window.OpenProject(m_qsProject, Project);
            window.Model()->Pages().first()->Scene()->SetModified();
            QVERIFY(window.RecoveryCopy()->WriteNow());
        }
        QVERIFY(!QFile::exists(qsCopy));
        QVERIFY(AutoSave::Leftovers().isEmpty());
    }

private:
    void KillEditorWithUnsavedChanges()
    {
        // Relaunches this test binary with ChildVariable set, so its main runs RunChild with the
        // project path from the same variable.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildVariable, m_qsProject);
        // Turns off AddressSanitizer leak detection in the child when the binary is built with it.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Output is gathered until it contains ready, since it may arrive in pieces; each wait
        // gives up after two minutes without new output.
        while (!out.contains("ready") && child.waitForReadyRead(120000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.contains("ready"), child.readAllStandardError().constData());
        // The kill leaves the child no chance to clean up, so its copy stays on disk as after a
        // crash; waiting for the end makes sure the process is gone before the parent's window
        // looks for leftovers.
        child.kill();
        QVERIFY(child.waitForFinished());
    }

    QTemporaryDir m_dir;
    QString m_qsProject;
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return RunChild(argc, argv);
    testsupport::TestEnvironment::PrepareProcess();
    QApplication app(argc, argv);
    testsupport::TestEnvironment environment;
    TestRecovery tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_recovery.moc"
