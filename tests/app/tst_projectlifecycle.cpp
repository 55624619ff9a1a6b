/*
 * Tests how MainWindow creates, opens, saves, exports and closes projects, and how it handles
 * screenshots, units and the About window. In init the save and open dialogs of QWAFileManager are
 * replaced by lambdas. The save lambda returns m_saveAnswer and records its start path and call
 * count, and the open lambda returns m_openAnswer, so each test scripts what the user picks and
 * can check whether a dialog was asked at all. Settings are cleared before every test. The helpers
 * find actions, visible dialogs and buttons by their visible text, so renaming a menu entry or
 * button breaks the lookups.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/dialogabout.h"
#include "app/dialoginstrument.h"
#include "app/dialognew.h"
#include "app/dialogunitgroup.h"
#include "app/instrumentchooser.h"
#include "app/mainwindow.h"
#include "app/qwafilemanager.h"
#include "file/sharedmemfile.h"
#include "model/abstractmodel.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "app/widgetcentral.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"
#include "tovi/fxbreader.h"

#include <sys/stat.h>

using namespace gui;
using gui::webass::QWAFileManager;

namespace
{

const QByteArray VexaDocument = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                                "<panel/><panel/><aliens/>"
                                "<engine-type>Jabiru 2200</engine-type></tovi>\n";

// Returns the first QAction child whose text matches exactly, or nullptr. Callers trigger the
// result directly, so an action that was renamed crashes the test instead of failing a check.
QAction* Action(const MainWindow& rWindow, const QString& rqsText)
{
    for (QAction* pAction : rWindow.findChildren<QAction*>())
        if (pAction->text() == rqsText)
            return pAction;
    return nullptr;
}

// Picks the first top-level widget of type Dialog that is visible. A hidden instance left from
// earlier is skipped, and nullptr means the dialog never appeared.
template <class Dialog> Dialog* Shown()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pDialog = qobject_cast<Dialog*>(pWidget); pDialog && pDialog->isVisible())
            return pDialog;
    return nullptr;
}

// Looks up a push button by its exact text among all descendants; nullptr when none matches.
QPushButton* Button(const QWidget& rWidget, const QString& rqsText)
{
    for (QPushButton* pButton : rWidget.findChildren<QPushButton*>())
        if (pButton->text() == rqsText)
            return pButton;
    return nullptr;
}

// True only if the file opened and every byte was written; a short write counts as failure.
bool Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

// Reads through the application's own file manager; any failure yields an empty array, so the
// later contains() checks fail instead of crashing.
QByteArray Read(const QString& rqsPath)
{
    QByteArray bytes;
    return QWAFileManager::ReadFile(rqsPath, &bytes) ? bytes : QByteArray();
}

} // namespace

// QtTest runs the private slots in declaration order; init runs before each one, and the *_data
// slots feed their row sets to the slot of the same name.
class TestProjectLifecycle : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. If the 102400-byte shared memory file cannot be created, QtTest
    // fails initTestCase and runs no test functions.
    void initTestCase() { QVERIFY(file::SharedMemFile::Create(102400)); }

    // m_openAnswer is not reset here, so tests that trigger Open set it themselves, and
    // unreadableFileIsReported clears it when done.
    void init()
    {
        testsupport::TestEnvironment::ClearSettings();
        m_saveAnswer.clear();
        m_saveStart.clear();
        m_saveCalls = 0;
        // Only the start path argument is kept. An empty m_saveAnswer is how the "save cancelled"
        // rows make the dialog report a cancel.
        QWAFileManager::SetSaveDialog(
            [this](const QString&, const QString& rqsStart, const QString&)
            {
                ++m_saveCalls;
                m_saveStart = rqsStart;
                return m_saveAnswer;
            });
        QWAFileManager::SetOpenDialog([this](const QString&, const QString&, const QString&)
                                      { return m_openAnswer; });
    }

    // Drops both hooks so the lambdas, which capture this, are not called after the test object is
    // gone.
    void cleanupTestCase()
    {
        QWAFileManager::SetSaveDialog({});
        QWAFileManager::SetOpenDialog({});
    }

    // With the name cleared, instrument index 1 and model "80" give the title "Tovi 80 (220x176) -
    // Untitled". The first Save asks for a name and starts at the stored folder plus
    // "Untitled.fcp". The typed answer "gauge" has no suffix and is saved as gauge.fcp.
    void newWithEmptyNameIsUntitledAndSavesWithExtension()
    {
        QTemporaryDir dir;
        // Sets the folder the save dialog proposes, which is checked against m_saveStart below.
        QSettings().setValue("FileManagers/path", dir.path());
        MainWindow window;
        QAction* pNew = Action(window, "New");
        pNew->trigger();
        DialogNew* pDialog = Shown<DialogNew>();
        QVERIFY(pDialog);
        pDialog->NameEdit()->clear();
        pDialog->Chooser()->InstrumentBox()->setCurrentIndex(1);
        pDialog->Chooser()->ModelBox()->setCurrentText("80");
        Button(*pDialog, "OK")->click();
        // The New action is a checkable toggle tied to its dialog; once the dialog is accepted it
        // must be unchecked again.
        QVERIFY(!pNew->isChecked());
        QVERIFY(window.Model());
        QCOMPARE(window.Model()->FileName(), QStringLiteral("Untitled"));
        QVERIFY(window.Model()->IsNew());
        QCOMPARE(window.windowTitle(), QStringLiteral("Tovi 80 (220x176) - Untitled"));

        m_saveAnswer = dir.filePath("gauge");
        Action(window, "Save")->trigger();
        QCOMPARE(m_saveStart, dir.path() + "/Untitled.fcp");
        const QString qsSaved = dir.filePath("gauge.fcp");
        QVERIFY(Read(qsSaved).contains("<tovi instrument=\"Tovi\" model=\"80\">"));
        QVERIFY(!window.Model()->IsNew());
        QCOMPARE(window.Model()->FileName(), qsSaved);
        QCOMPARE(window.windowTitle(), "Tovi 80 (220x176) - " + qsSaved);

        // The project is no longer new: Save writes in place without asking.
        Action(window, "Save")->trigger();
        QCOMPARE(m_saveCalls, 1);
    }

    // Cancelling the New dialog creates no model and still releases the checked New action.
    void cancelledNewChangesNothing()
    {
        MainWindow window;
        Action(window, "New")->trigger();
        DialogNew* pDialog = Shown<DialogNew>();
        QVERIFY(pDialog);
        Button(*pDialog, "Cancel")->click();
        QVERIFY(!window.Model());
        QVERIFY(!Action(window, "New")->isChecked());
    }

    // The dialog starts at the model's file name exactly as passed to StartProject ("Panel").
    // "typed" becomes typed.fcp, while "again.fcp" already ends in the suffix and must not become
    // again.fcp.fcp.
    void saveAsAppendsExtension()
    {
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "Panel"));
        m_saveAnswer = dir.filePath("typed");
        Action(window, "Save As")->trigger();
        QCOMPARE(m_saveStart, QStringLiteral("Panel"));
        QVERIFY(QFile::exists(dir.filePath("typed.fcp")));
        QCOMPARE(window.windowTitle(), "Vexa I (480x272) - " + dir.filePath("typed.fcp"));
        m_saveAnswer = dir.filePath("again.fcp");
        Action(window, "Save As")->trigger();
        QVERIFY(QFile::exists(dir.filePath("again.fcp")));
        QVERIFY(!QFile::exists(dir.filePath("again.fcp.fcp")));
    }

    // An opened .xml keeps its own path as file name and is not new, and its engine-type reaches
    // both the engine box and the model. The settings key then holds the full path of the opened
    // file. Save asks nothing (zero dialog calls) but writes b.xml.fcp beside it, and the original
    // stays byte-identical.
    void openedXmlSavesBesideItWithExtension()
    {
        QTemporaryDir dir;
        const QString qsXml = dir.filePath("b.xml");
        QVERIFY(Write(qsXml, VexaDocument));
        m_openAnswer = qsXml;
        MainWindow window;
        Action(window, "Open")->trigger();
        QVERIFY(window.Model());
        QCOMPARE(window.Model()->FileName(), qsXml);
        QVERIFY(!window.Model()->IsNew());
        QCOMPARE(window.EngineBox()->currentText(), QStringLiteral("Jabiru 2200"));
        QCOMPARE(window.Model()->EngineName(), QStringLiteral("Jabiru 2200"));
        QCOMPARE(QSettings().value("FileManagers/path").toString(), qsXml);

        Action(window, "Save")->trigger();
        QCOMPARE(m_saveCalls, 0);
        QCOMPARE(window.Model()->FileName(), qsXml + ".fcp");
        QVERIFY(Read(qsXml + ".fcp").contains("<engine-type>Jabiru 2200</engine-type>"));
        QCOMPARE(Read(qsXml), VexaDocument);
    }

    // Picking an engine in the box updates the model and the MainWindow/engine setting at once,
    // and the next Save As writes that engine into the project.
    void engineSelectionIsSaved()
    {
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "e"));
        window.EngineBox()->setCurrentText("Rotax 914");
        QCOMPARE(window.Model()->EngineName(), QStringLiteral("Rotax 914"));
        QCOMPARE(QSettings().value("MainWindow/engine").toString(), QStringLiteral("Rotax 914"));
        m_saveAnswer = dir.filePath("e");
        Action(window, "Save As")->trigger();
        QVERIFY(Read(dir.filePath("e.fcp")).contains("<engine-type>Rotax 914</engine-type>"));
    }

    // Another engine is a change of the project: Close must ask before it is lost. Opening a
    // file with its own engine is none.
    void engineChangeIsUnsaved()
    {
        MainWindow window;
        // OpenProject takes the path and the bytes directly; the path need not exist, so no file
        // is read here.
        window.OpenProject("/p/t.fcp", VexaDocument);
        QVERIFY(!window.Model()->IsModified());
        QVERIFY(!window.windowTitle().endsWith("*"));
        window.EngineBox()->setCurrentText("Rotax 914");
        QVERIFY(window.Model()->IsModified());
        QVERIFY(window.windowTitle().endsWith("*"));
    }

    // Undoing every edit back to the saved state leaves nothing unsaved; redoing one is a
    // change again.
    void undoBackToTheSavedStateIsClean()
    {
        // Trace: save after one item (clean), add two more (dirty), undo twice (back at the saved
        // state, so clean), undo a third time to remove the item that was saved (dirty), redo it
        // (clean again). Modified status therefore follows the position in the undo stack, not the
        // number of edits.
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "u"));
        WidgetPage* pPage = window.Central()->CurrentPage();
        pPage->AddItem(window.Model()->CreateItem(ekValue));
        m_saveAnswer = dir.filePath("u");
        Action(window, "Save As")->trigger();
        QVERIFY(!window.Model()->IsModified());
        pPage->AddItem(window.Model()->CreateItem(ekText));
        pPage->AddItem(window.Model()->CreateItem(ekText));
        QVERIFY(window.windowTitle().endsWith("*"));
        pPage->UndoStack()->undo();
        pPage->UndoStack()->undo();
        QVERIFY(!window.Model()->IsModified());
        QVERIFY(!window.windowTitle().endsWith("*"));
        pPage->UndoStack()->undo();
        QVERIFY(window.Model()->IsModified());
        pPage->UndoStack()->redo();
        QVERIFY(!window.Model()->IsModified());
        QVERIFY(!window.windowTitle().endsWith("*"));
    }

    // Files that cannot be opened leave the open project exactly as it was.
    void refusedFileKeepsTheProject_data()
    {
        // Each row holds the file bytes and a regular expression the logged warning must match.
        // "deep nesting" turns 5000 '<' into 5000 nested "<a>" tags. "entities" declares an
        // internal entity and uses it twice. Both are expected to be refused by OpenProject, while
        // the unknown model is rejected in OnOpen.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("log");
        QTest::newRow("parse error")
            << QByteArray("<?xml version=\"1.0\"?>\n<tovi>\n<panel>\n</tovi>\n")
            << "^MainWindow::OpenProject -> XML Error: row 4, col \\d+, ";
        QTest::newRow("unknown model") << QByteArray("<tovi instrument=\"Tovi\" model=\"120\"/>")
                                       << "^MainWindow::OnOpen -> Invalid instrument model.$";
        QTest::newRow("deep nesting")
            << QByteArray(5000, '<').replace('<', "<a>") << "^MainWindow::OpenProject -> refused: ";
        QTest::newRow("entities")
            << QByteArray("<!DOCTYPE tovi [<!ENTITY a \"aaaa\">]><tovi instrument=\"Vexa\" "
                          "model=\"I\">&a;&a;</tovi>")
            << "^MainWindow::OpenProject -> refused: ";
    }

    // ignoreMessage also makes QtTest fail if the expected warning is never logged, so the log
    // column is checked too. Comparing the model pointer shows that no replacement model was
    // built, even briefly kept.
    void refusedFileKeepsTheProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, log);
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "/keep/me.fcp"));
        const vexa::AbstractModel* pBefore = window.Model();
        const QString qsTitle = window.windowTitle();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
        window.OpenProject("/x/bad.fcp", content);
        QCOMPARE(window.Model(), pBefore);
        QCOMPARE(window.windowTitle(), qsTitle);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Failed to open '/x/bad.fcp'. The file is invalid."));
    }

    // A FIFO nobody writes into is not waited for: opening says why it failed at once.
    void unreadableFileIsReported()
    {
        QTemporaryDir dir;
        m_openAnswer = dir.filePath("quiet.fcp");
        QVERIFY(::mkfifo(QFile::encodeName(m_openAnswer).constData(), 0600) == 0);
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "/keep/me.fcp"));
        const vexa::AbstractModel* pBefore = window.Model();
        Action(window, "Open")->trigger();
        QCOMPARE(window.Model(), pBefore);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Failed to open '%1'. Nothing was written into the pipe.")
                     .arg(m_openAnswer));
        // Cleared by hand because init leaves m_openAnswer alone.
        m_openAnswer.clear();
    }

    // Both "terva" and "tovi" root tags are accepted. The title is built from instrument, model,
    // screen size and path, e.g. Tovi 57 gives 220x176.
    void rootsThatOpen_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("title");
        QTest::newRow("terva") << QByteArray("<terva instrument=\"Tovi\" model=\"57\"/>")
                               << "Tovi 57 (220x176) - /p/t.fcp";
        QTest::newRow("tovi") << VexaDocument << "Vexa I (480x272) - /p/t.fcp";
    }

    void rootsThatOpen()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        MainWindow window;
        window.OpenProject("/p/t.fcp", content);
        QVERIFY(window.Model());
        QCOMPARE(window.windowTitle(), title);
    }

    // An element the program does not know is left out, and the user hears of it.
    void skippedElementsAreReported()
    {
        // The string element with its x child is known and logs nothing. Only gauge and dial are
        // counted, and they are listed in document order in the status bar.
        MainWindow window;
        QTest::ignoreMessage(QtWarningMsg, "Unknown element 'gauge' skipped.");
        QTest::ignoreMessage(QtWarningMsg, "Unknown element 'dial' skipped.");
        window.OpenProject("/p/s.fcp", "<tovi instrument=\"Vexa\" model=\"I\"><panel>"
                                       "<gauge/><dial/><string><x>1</x></string></panel></tovi>");
        QVERIFY(window.Model());
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("2 unknown element(s) left out: gauge, dial. Saving will not "
                                "keep them."));
    }

    // Unlike the refused files above, a wrong root does close the current project: no model
    // remains and the title falls back to "Facetra".
    void wrongRootClosesWithoutModel()
    {
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "a.fcp"));
        QTest::ignoreMessage(QtWarningMsg, "MainWindow::OnOpen -> XML Error: Invalid root tag.");
        QTest::ignoreMessage(QtWarningMsg, "Could not create model for 'Invalid Instrument'");
        window.OpenProject("b.fcp", "<panel/>");
        QVERIFY(!window.Model());
        QCOMPARE(window.windowTitle(), QStringLiteral("Facetra"));
    }

    // The question says which instrument the file names and that the user may pick one.
    void unknownInstrumentAsksTheUser()
    {
        MainWindow window;
        QString qsExplanation;
        // OpenProject blocks in the modal instrument dialog, so this zero-delay timer runs inside
        // that dialog's event loop. It collects all label texts, picks instrument index 1 with
        // model "Altimeter 80" and accepts. If no such dialog is active it does nothing, and the
        // explanation check below then fails.
        QTimer::singleShot(0,
                           [&qsExplanation]
                           {
                               auto* pDialog = qobject_cast<DialogInstrument*>(
                                   QApplication::activeModalWidget());
                               if (!pDialog)
                                   return;
                               for (const QLabel* pLabel : pDialog->findChildren<QLabel*>())
                                   qsExplanation += pLabel->text();
                               pDialog->Chooser()->InstrumentBox()->setCurrentIndex(1);
                               pDialog->Chooser()->ModelBox()->setCurrentText("Altimeter 80");
                               pDialog->accept();
                           });
        window.OpenProject("/p/old.fcp", "<tovi instrument=\"Serin\" model=\"7\"/>");
        QVERIFY(window.Model());
        QCOMPARE(window.windowTitle(), QStringLiteral("Tovi Altimeter 80 (220x126) - /p/old.fcp"));
        QVERIFY2(qsExplanation.contains("'Serin'") && qsExplanation.contains("open it as"),
                 qPrintable(qsExplanation));
    }

    // The unsaved-changes question offers Save: a save that succeeds closes the project, one
    // that fails keeps it open with its changes.
    void promptSavesBeforeClosing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("saved") << "c" << true;
        QTest::newRow("save failed") << "no/folder/c" << false;
        QTest::newRow("save cancelled") << "" << false;
    }

    // The prompt is found as a child of the window right after trigger returns, so it is still
    // open at that point. Clicking Save goes through the save hook, and the project closes only if
    // c.fcp was really written. Otherwise the model stays with its changes marked.
    void promptSavesBeforeClosing()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "c"));
        window.Central()->CurrentPage()->AddItem(window.Model()->CreateItem(ekValue));
        m_saveAnswer = answer.isEmpty() ? QString() : dir.filePath(answer);
        Action(window, "Close")->trigger();
        auto* pBox = window.findChild<QMessageBox*>();
        QVERIFY(pBox);
        QCOMPARE(pBox->standardButtons(),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Only the failing row logs a write failure, and it must be registered before the click
        // that produces it.
        if (answer.contains("folder"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to write"));
        pBox->button(QMessageBox::Save)->click();
        QCOMPARE(window.Model() == nullptr, closed);
        QCOMPARE(QFile::exists(dir.filePath("c.fcp")), closed);
        if (!closed)
            QVERIFY(window.Model()->IsModified());
    }

    // The file is opened from disk and then deleted. Save warns and falls back to asking (one
    // dialog call). m_saveAnswer is empty, so that counts as a cancel: nothing is written, the
    // file name stays the old path, and the status bar names it.
    void vanishedFileOffersSaveAs()
    {
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("p.fcp");
        QVERIFY(Write(qsPath, VexaDocument));
        MainWindow window;
        window.OpenProject(qsPath, VexaDocument);
        QVERIFY(QFile::remove(qsPath));
        QTest::ignoreMessage(QtWarningMsg,
                             "File is not new but can not find it at the specified location.");
        Action(window, "Save")->trigger();
        QCOMPARE(m_saveCalls, 1);
        QVERIFY(window.statusBar()->currentMessage().contains(qsPath));
        QVERIFY(!QFile::exists(qsPath));
        QCOMPARE(window.Model()->FileName(), qsPath);
    }

    // The suffix is added before the write, so the error names n.fcp. The model keeps the name "n"
    // it was started with because nothing was saved.
    void failedWriteIsShown()
    {
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "n"));
        m_saveAnswer = dir.filePath("missing/folder/n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to write"));
        Action(window, "Save As")->trigger();
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Failed to save '%1'.").arg(dir.filePath("missing/folder/n.fcp")));
        QCOMPARE(window.Model()->FileName(), QStringLiteral("n"));
    }

    // A failed Save As leaves the item unsaved and the title's asterisk in place. A following
    // successful one clears both and shows the new path.
    void failedSaveKeepsTheMark()
    {
        QTemporaryDir dir;
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "m"));
        WidgetPage* pPage = window.Central()->CurrentPage();
        QVERIFY(pPage);
        pPage->AddItem(window.Model()->CreateItem(ekValue));
        QVERIFY(window.windowTitle().endsWith("*"));
        m_saveAnswer = dir.filePath("no/folder/m");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to write"));
        Action(window, "Save As")->trigger();
        QVERIFY(window.Model()->IsModified());
        QVERIFY(window.windowTitle().endsWith("*"));
        m_saveAnswer = dir.filePath("m");
        Action(window, "Save As")->trigger();
        QVERIFY(!window.Model()->IsModified());
        QCOMPARE(window.windowTitle(), "Vexa I (480x272) - " + dir.filePath("m.fcp"));
    }

    // Export saves first and converts the saved file; without a saved file nothing is written.
    void exportFollowsTheSave_data()
    {
        QTest::addColumn<QString>("saveAnswer");
        QTest::addColumn<bool>("exported");
        QTest::newRow("saved") << "p" << true;
        QTest::newRow("save cancelled") << "" << false;
        QTest::newRow("save failed") << "no/folder/p" << false;
    }

    // The project starts under the stale file's path but is flagged new, so Export must ask where
    // to save (exactly one dialog call). Without a successful save the folder holds only the
    // untouched stale p.fcp. After a save, p.fxb lies beside it with the document's two panels,
    // and the first record of panel 0 decodes to "value".
    void exportFollowsTheSave()
    {
        QFETCH(QString, saveAnswer);
        QFETCH(bool, exported);
        QTemporaryDir dir;
        MainWindow window;
        // A stale project file lies where the save would go: only a save makes it the input.
        const QString qsProject = dir.filePath("p.fcp");
        QVERIFY(Write(qsProject, VexaDocument));
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), qsProject));
        window.Model()->SetNew(true);
        window.Central()->CurrentPage()->AddItem(window.Model()->CreateItem(ekValue));
        m_saveAnswer = saveAnswer.isEmpty() ? QString() : dir.filePath(saveAnswer);
        // Only the failing row's answer contains a folder separator.
        if (saveAnswer.contains('/'))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to write"));
        Action(window, "Export")->trigger();
        QCOMPARE(m_saveCalls, 1);
        const QString qsFxb = dir.filePath("p.fxb");
        if (!exported)
        {
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.fcp"});
            QCOMPARE(Read(qsProject), VexaDocument);
            return;
        }
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Exported '%1'.").arg(qsFxb));
        gui::tovi::FxbReader reader;
        QVERIFY2(reader.ReadFile(qsFxb), qPrintable(reader.Error()));
        QCOMPARE(reader.PanelCount(), 2);
        QCOMPARE(gui::tovi::FxbReader::Decode(reader.Record(0, 0)).first().value.toString(),
                 QStringLiteral("value"));
        // A second export saves in place without asking and replaces the file.
        QVERIFY(QFile::remove(qsFxb));
        Action(window, "Export")->trigger();
        // Still one call: the project is no longer new, so the second export saves in place.
        QCOMPARE(m_saveCalls, 1);
        QVERIFY(QFile::exists(qsFxb));
    }

    // The window is shown so that rendering happens. The label is invalid because it is too long,
    // it is selected, and the grid has lines, so any editing aid that leaked into the picture
    // would show up in the pixel scan.
    void screenshotIsSavedAsPng()
    {
        QTemporaryDir dir;
        MainWindow window;
        window.show();
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "s"));
        // A selected element with a warning, on a page with the grid shown: the picture is the
        // screen as the instrument shows it, with none of the editing aids.
        WidgetPage* pPage = window.Central()->CurrentPage();
        FacetraGraphicsItem* pLabel = window.Model()->CreateItem(ekText);
        pLabel->SetProperty(ptLabel, QStringLiteral("Much too long a label"));
        pLabel->setPos(100, 100);
        pPage->AddItem(pLabel);
        pLabel->RefreshItem();
        QVERIFY(!pLabel->IsValid() && pLabel->GraphicsItem()->isSelected());
        pPage->Scene()->UpdateGrid(2, 4, 3);
        QVERIFY(pPage->Scene()->GridLineCount() > 0);
        m_saveAnswer = dir.filePath("shot.png");
        Action(window, "Screenshot")->trigger();
        // Settings were cleared in init, so the screenshot dialog starts in the home folder. After
        // the save, the chosen folder is stored under FileManagers/screenshot, as checked at the
        // end.
        QCOMPARE(m_saveStart, QDir::homePath() + "/Screenshot.png");
        const QImage image(dir.filePath("shot.png"), "png");
        QCOMPARE(image.size(), QSize(480, 272));
        QCOMPARE(QApplication::clipboard()->pixmap().size(), QSize(480, 272));
        const QRect label = pLabel->GetRect();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                // Each pixel must be either the screen colour (20,20,20) anywhere, or a neutral
                // grey at least as bright inside the label's rectangle. For example, white inside
                // the label passes, grey outside it fails, and any tinted pixel such as a
                // selection or warning colour fails.
                const QColor pixel = image.pixelColor(x, y);
                const bool bScreen = pixel == QColor(20, 20, 20);
                // The label's glyphs are white with grey edges over the screen colour.
                const bool bGray = pixel.red() == pixel.green() && pixel.green() == pixel.blue();
                const bool bGlyph = label.contains(x, y) && bGray && pixel.red() >= 20;
                QVERIFY2(
                    bScreen || bGlyph,
                    qPrintable(QStringLiteral("%1 at (%2, %3)").arg(pixel.name()).arg(x).arg(y)));
            }
        // Taking the screenshot must not drop the selection it hid.
        QVERIFY(pLabel->GraphicsItem()->isSelected());
        QCOMPARE(QSettings().value("FileManagers/screenshot").toString(), dir.path());
    }

    // The Oil temp. item's yellow limit of 100 is in Celsius. Switching the temperature group to F
    // converts it to 100 * 9 / 5 + 32 = 212.
    void unitsConvertTheItems()
    {
        MainWindow window;
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "c"));
        FacetraGraphicsItem* pValue = window.Model()->CreateItem(ekValue);
        window.Central()->CurrentPage()->AddItem(pValue);
        pValue->SetProperty(ptFunction, QStringLiteral("Oil temp."));
        pValue->SetProperty(ptYellowHigh, 100.0f);
        vexa::AbstractModel::UnitSelection units = window.Model()->Units();
        units[parameter::ugTemperature] = parameter::UnitIndex("F");
        window.Model()->ApplyUnits(units);
        QCOMPARE(pValue->GetProperty(ptYellowHigh).toFloat(), 212.0f);
    }

    // applied means the model's units change, and stored means the choice is written to settings
    // as defaults.
    void unitWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("stored");
        QTest::newRow("load defaults, cancel") << "Cancel" << false << false;
        QTest::newRow("save") << "Save" << true << false;
        QTest::newRow("save defaults") << "Save Defaults" << true << true;
    }

    void unitWindow()
    {
        QFETCH(QString, button);
        QFETCH(bool, applied);
        QFETCH(bool, stored);
        MainWindow window;
        window.show();
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "u"));
        const vexa::AbstractModel::UnitSelection before = window.Model()->Units();
        // Set before opening so that Load Defaults reads F into the dialog. The key is then
        // removed, so after the click it reappears only if the dialog writes defaults itself.
        QSettings().setValue("Temperature", "F");
        QAction* pUnits = Action(window, "Units");
        pUnits->trigger();
        auto* pDialog = window.findChild<DialogUnitGroup*>();
        QVERIFY(pDialog);
        QVERIFY(pDialog->isVisible());
        // Cancel changes nothing, Save changes only the model, and Save Defaults also writes every
        // group, which shows up as Speed stored as km/h.
        QCOMPARE(pDialog->size(), QSize(300, 460));
        Button(*pDialog, "Load Defaults")->click();
        QSettings().remove("Temperature");
        Button(*pDialog, button)->click();
        QVERIFY(!pUnits->isChecked());

        vexa::AbstractModel::UnitSelection expected = before;
        if (applied)
            expected[parameter::ugTemperature] = parameter::UnitIndex("F");
        QCOMPARE(window.Model()->Units(), expected);
        QCOMPARE(QSettings().value("Temperature").toString(),
                 stored ? QStringLiteral("F") : QString());
        if (stored)
            QCOMPARE(QSettings().value("Speed").toString(), QStringLiteral("km/h"));
    }

    // The About action stays checked while its window is open and is unchecked when the window
    // closes.
    void aboutWindowFollowsItsAction()
    {
        MainWindow window;
        QAction* pAbout = Action(window, "About");
        pAbout->trigger();
        DialogAbout* pDialog = Shown<DialogAbout>();
        QVERIFY(pDialog);
        QVERIFY(pAbout->isChecked());
        pDialog->close();
        QVERIFY(!pAbout->isChecked());
    }

private:
    // Path the save hook returns; empty stands for a cancelled dialog.
    QString m_saveAnswer;
    // Start path the save dialog last received.
    QString m_saveStart;
    // Path the open hook returns; kept across tests because init does not clear it.
    QString m_openAnswer;
    // Number of save-dialog calls since the last init.
    int m_saveCalls = 0;
};

FACETRA_TEST_MAIN(TestProjectLifecycle)
#include "tst_projectlifecycle.moc"
