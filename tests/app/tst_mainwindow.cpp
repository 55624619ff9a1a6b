/*
 * Tests `MainWindow` from the outside: its toolbar layout, its actions and their enabled states,
 * the engine box, and what it reads from and writes to the settings store. Helpers turn the
 * toolbar into a list of strings and look actions up by their text, so checks compare plain text
 * lists. `init` clears the settings before each test, so each window starts from an empty store
 * unless the test writes values first. The tests run the project lifecycle through `StartProject`,
 * the Close and Exit actions and `ActionRedirect`, checking window title, palette, engine and
 * export state at each step. `StartSize` and `ProjectWindowTitle` are tested as pure functions
 * with fixed inputs.
 */
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>

#include "app/mainwindow.h"
#include "app/widgetcentral.h"
#include "model/abstractmodel.h"
#include "properties/propertycontainer.h"
#include "scene/widgetitemslist.h"
#include "support/testenvironment.h"

using namespace gui;

namespace
{

// Toolbar content as text: action texts, "|" for separators, "[engine]" for the engine box
// and "[spacer]" for the widget that pushes About to the right.
QStringList ToolBarContent(const MainWindow& rWindow)
{
    // Any widget action that is not the engine box is reported as "[spacer]", so a second embedded
    // widget would also show up under that name.
    QStringList content;
    for (QAction* pAction : rWindow.ToolBar()->actions())
    {
        if (pAction->isSeparator())
            content << "|";
        else if (auto* pWidgetAction = qobject_cast<QWidgetAction*>(pAction))
            content << (rWindow.ToolBar()->widgetForAction(pWidgetAction) == rWindow.EngineBox()
                            ? "[engine]"
                            : "[spacer]");
        else
            content << pAction->text();
    }
    return content;
}

QAction* FindAction(const MainWindow& rWindow, const QString& rqsText)
{
    // Returns the first child action whose text matches exactly, or null. Callers that loop over
    // `kProjectActions` dereference the result directly, so every name there must exist.
    for (QAction* pAction : rWindow.findChildren<QAction*>())
    {
        if (pAction->text() == rqsText)
            return pAction;
    }
    return nullptr;
}

bool IsEnabled(const MainWindow& rWindow, const char* pText)
{
    QAction* pAction = FindAction(rWindow, QString::fromLatin1(pText));
    // A missing action aborts the whole run with its name, not just the current test.
    if (pAction == nullptr)
        qFatal("no action %s", pText);
    return pAction->isEnabled();
}

// Project-bound actions: each is disabled while no project is open, and with a project all but
// "Default" are enabled.
const QStringList kProjectActions = {"Save",    "Save As", "Zoom In", "Zoom Out",
                                     "Default", "Units",   "Close",   "Screenshot"};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { testsupport::TestEnvironment::ClearSettings(); }

    void firstStartWithEmptyStore()
    {
        MainWindow window;
        // With an empty store the window is placed at (150, 150), and its size comes from
        // `StartSize` fed with the toolbar's size hint and the primary screen's free area.
        QCOMPARE(window.pos(), QPoint(150, 150));
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(window.size(),
                 MainWindow::StartSize(window.findChild<QToolBar*>()->sizeHint(), available));
        QCOMPARE(window.windowTitle(), QStringLiteral("Facetra"));
        QCOMPARE(window.EngineBox()->currentData().toInt(), 0);
        QCOMPARE(window.EngineBox()->currentText(), QStringLiteral("Generic Engine"));
        QCOMPARE(window.contextMenuPolicy(), Qt::PreventContextMenu);
        // A non-admin start leaves both export actions off the toolbar.
        QVERIFY(!ToolBarContent(window).contains("Export"));
        QVERIFY(!ToolBarContent(window).contains("Export Scale"));
        QVERIFY(window.Model() == nullptr);
        QVERIFY(window.Central()->isHidden());
        // Present from the start, so the first message does not move the work area.
        QVERIFY(window.findChild<QStatusBar*>() != nullptr);

        QSettings settings;
        // The admin key is written as false even though the store was empty, so it exists for
        // editing after the first start.
        QVERIFY(settings.contains("Permissions/admin"));
        QCOMPARE(settings.value("Permissions/admin").toBool(), false);
    }

    // Work the first picture does not need waits: the property sections are made with the
    // first selection, and the window icon comes once the window has been painted.
    void startDefersWhatTheFirstPictureDoesNotNeed()
    {
        MainWindow window;
        QVERIFY(window.findChildren<gui::PropertyContainer*>().isEmpty());
        // Equal cache keys mean the window still uses the application icon. `QTRY_VERIFY` then
        // polls until the window sets its own icon after being exposed.
        QVERIFY(window.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey());
        QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());
        // Showing the window alone creates no property containers; they wait for a first
        // selection.
        QVERIFY(window.findChildren<gui::PropertyContainer*>().isEmpty());
    }

    void toolbarOrder_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("content");
        const QStringList tail = {"|",     "Zoom In",    "Default",  "Zoom Out", "|",
                                  "Units", "Screenshot", "|",        "[engine]", "|",
                                  "Clear", "Close",      "[spacer]", "About"};
        // Admin only inserts "Export" and "Export Scale" after "Save As"; the tail from the first
        // separator to "About" is the same for both.
        QTest::newRow("user") << false << (QStringList{"New", "Open", "Save", "Save As"} + tail);
        QTest::newRow("admin")
            << true
            << (QStringList{"New", "Open", "Save", "Save As", "Export", "Export Scale"} + tail);
    }

    void toolbarOrder()
    {
        QFETCH(bool, admin);
        QSettings().setValue("Permissions/admin", admin);
        MainWindow window;
        QTEST(ToolBarContent(window), "content");
        QCOMPARE(window.ToolBar()->iconSize(), QSize(20, 20));
        QCOMPARE(window.ToolBar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(!window.ToolBar()->isMovable());
        // Exit lives on the window, not on the toolbar, so its shortcut works.
        QAction* pExit = FindAction(window, "Exit");
        QVERIFY(pExit != nullptr);
        QVERIFY(window.actions().contains(pExit));
        // Building the window must not rewrite the stored admin flag.
        QCOMPARE(QSettings().value("Permissions/admin").toBool(), admin);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("Open") << "Open" << true << QKeySequence(QKeySequence::Open) << false;
        QTest::newRow("Save") << "Save" << true << QKeySequence(QKeySequence::Save) << false;
        QTest::newRow("Save As") << "Save As" << true << QKeySequence(QKeySequence::SaveAs)
                                 << false;
        QTest::newRow("New") << "New" << true << QKeySequence(QKeySequence::New) << true;
        QTest::newRow("Exit") << "Exit" << false << QKeySequence(QKeySequence::Quit) << false;
        QTest::newRow("Zoom In") << "Zoom In" << true << QKeySequence(QKeySequence::ZoomIn)
                                 << false;
        QTest::newRow("Zoom Out") << "Zoom Out" << true << QKeySequence(QKeySequence::ZoomOut)
                                  << false;
        QTest::newRow("Default") << "Default" << true << QKeySequence() << false;
        QTest::newRow("Units") << "Units" << true << QKeySequence() << true;
        QTest::newRow("Clear") << "Clear" << true << QKeySequence() << false;
        QTest::newRow("Close") << "Close" << true << QKeySequence() << false;
        QTest::newRow("Screenshot") << "Screenshot" << true << QKeySequence() << false;
        QTest::newRow("About") << "About" << true << QKeySequence() << true;
        QTest::newRow("Export") << "Export" << true << QKeySequence() << false;
        QTest::newRow("Export Scale") << "Export Scale" << true << QKeySequence() << false;
    }

    void actions()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasIcon);
        MainWindow window;
        QAction* pAction = FindAction(window, text);
        QVERIFY(pAction != nullptr);
        // An icon counts as present when it yields a non-null 20×20 pixmap; "Exit" is the only
        // action expected without one.
        QCOMPARE(!pAction->icon().pixmap(20, 20).isNull(), hasIcon);
        QTEST(pAction->shortcut(), "shortcut");
        QTEST(pAction->isCheckable(), "checkable");
    }

    void storedEngineIsSelected_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("id");
        // The stored name must match an entry exactly: "jabiru 3300" differs only in case and
        // still falls back to id 0, as do unknown names and names not in the box.
        QTest::newRow("known") << "Jabiru 3300" << 201;
        QTest::newRow("last") << "TK 295 B-040" << 900;
        QTest::newRow("not offered") << "Rotax 912 100-A" << 0;
        QTest::newRow("unknown") << "Steam" << 0;
        QTest::newRow("other case") << "jabiru 3300" << 0;
    }

    void storedEngineIsSelected()
    {
        QFETCH(QString, stored);
        QSettings().setValue("MainWindow/engine", stored);
        MainWindow window;
        QTEST(window.EngineBox()->currentData().toInt(), "id");
        // The box always holds 17 entries and stays disabled until a project is open.
        QCOMPARE(window.EngineBox()->count(), 17);
        QVERIFY(!window.EngineBox()->isEnabled());
    }

    void damagedStoreFallsBackToDefaults()
    {
        {
            QSettings settings;
            settings.setValue("MainWindow/size", "huge");
            settings.setValue("MainWindow/pos", "far away");
            settings.setValue("Permissions/admin", "perhaps");
            settings.setValue("MainWindow/engine", QStringList{"a", "b"});
        }
        MainWindow window;
        // An unreadable stored size gives 800×600 and an unreadable position gives (150, 150). The
        // admin value "perhaps" is overwritten with false, and a list in place of the engine name
        // selects id 0.
        QCOMPARE(window.size(), QSize(800, 600));
        QCOMPARE(window.pos(), QPoint(150, 150));
        QVERIFY(!ToolBarContent(window).contains("Export"));
        QCOMPARE(QSettings().value("Permissions/admin").toString(), QStringLiteral("false"));
        QCOMPARE(window.EngineBox()->currentData().toInt(), 0);

        // A stored size of the right type but out of range (negative width, huge height) is
        // rejected the same way.
        QSettings().setValue("MainWindow/size", QSize(-5, 1000000));
        MainWindow second;
        QCOMPARE(second.size(), QSize(800, 600));
    }

    // A first start shows the whole toolbar and room for a page at zoom 1 where the screen
    // allows it, and never more than the screen.
    void startSize_data()
    {
        QTest::addColumn<QSize>("toolBar");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        // The width is the toolbar width, at least 1240, and at most the screen width. The height
        // is 637 unless the screen is lower. Large: 1467 fits, so 1467×637. Narrow toolbar: 900 is
        // raised to 1240. Laptop: 1467 is cut to 1366. Small screen: both sides are cut to
        // 1024×600.
        QTest::newRow("large screen") << QSize(1467, 37) << QSize(1920, 1040) << QSize(1467, 637);
        QTest::newRow("narrow toolbar") << QSize(900, 37) << QSize(1920, 1040) << QSize(1240, 637);
        QTest::newRow("laptop") << QSize(1467, 37) << QSize(1366, 728) << QSize(1366, 637);
        QTest::newRow("small screen") << QSize(1467, 37) << QSize(1024, 600) << QSize(1024, 600);
    }

    void startSize()
    {
        QFETCH(QSize, toolBar);
        QFETCH(QSize, available);
        QTEST(MainWindow::StartSize(toolBar, available), "size");
    }

    // Creating a project keeps the window as the user has it.
    void newProjectKeepsTheWindowSize()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize before = window.size();
        QVERIFY(window.StartProject(vexa::Instrument(vexa::VexaModel::vmI), "n"));
        // Processes pending events so any resize posted by starting the project is applied before
        // the compare.
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), before);
    }

    void geometryIsStoredAndRestored()
    {
        {
            // Destroying the window at the end of this block stores its size and position. The
            // window is never shown.
            MainWindow window;
            window.resize(1024, 700);
            window.move(40, 60);
        }
        QSettings settings;
        QCOMPARE(settings.value("MainWindow/size").toSize(), QSize(1024, 700));
        QCOMPARE(settings.value("MainWindow/pos").toPoint(), QPoint(40, 60));
        MainWindow window;
        QCOMPARE(window.size(), QSize(1024, 700));
        QCOMPARE(window.pos(), QPoint(40, 60));
    }

    // Starting and closing without a change leaves the settings file as it was.
    void unchangedStartLeavesTheStoreAlone()
    {
        {
            // This first start creates the store. Its modification time is then set to a fixed
            // past value, so any write by the second start would change it.
            MainWindow window;
        }
        const QString qsStore = QSettings().fileName();
        const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        {
            QFile store(qsStore);
            QVERIFY(store.open(QIODevice::ReadWrite));
            QVERIFY(store.setFileTime(past, QFileDevice::FileModificationTime));
        }
        {
            MainWindow window;
        }
        // Flushes pending settings writes before the file time is read.
        QSettings().sync();
        QCOMPARE(QFileInfo(qsStore).lastModified().toUTC(), past);
    }

    void noProjectState()
    {
        MainWindow window;
        for (const QString& rqsText : kProjectActions)
            QVERIFY2(!FindAction(window, rqsText)->isEnabled(), qPrintable(rqsText));
        for (const char* pText : {"Clear", "Export", "Export Scale"})
            QVERIFY2(!IsEnabled(window, pText), pText);
        // Without a project only these four remain usable.
        for (const char* pText : {"New", "Open", "About", "Exit"})
            QVERIFY2(IsEnabled(window, pText), pText);
    }

    void projectState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("export");
        QTest::addColumn<bool>("exportScale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("palette");
        // The columns are instrument type and model name for `ModelByName`, the export states, the
        // expected title and the palette size. Only the Tovi row offers Export Scale.
        QTest::newRow("Vexa") << 0 << "I" << true << false << "Vexa I (480x272) - panel" << 14;
        QTest::newRow("Tovi") << 3 << "80" << true << true << "Tovi 80 (220x176) - panel" << 4;
    }

    void projectState()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        // The stored engine must reach both the model, by name, and the central widget, as id 101.
        QSettings().setValue("MainWindow/engine", "Rotax 914");
        MainWindow window;
        window.show();
        QVERIFY(window.StartProject(gui::vexa::ModelByName(type, model), "panel"));

        QVERIFY(window.Central()->isVisible());
        for (const QString& rqsText : kProjectActions)
        {
            const bool bExpected = rqsText != "Default";
            QCOMPARE(FindAction(window, rqsText)->isEnabled(), bExpected);
        }
        QVERIFY(window.EngineBox()->isEnabled());
        QTEST(IsEnabled(window, "Export"), "export");
        QTEST(IsEnabled(window, "Export Scale"), "exportScale");
        QVERIFY(!IsEnabled(window, "Clear"));
        QTEST(window.windowTitle(), "title");
        QTEST(window.Central()->ElementList()->count(), "palette");
        QCOMPARE(window.Model()->EngineName(), QStringLiteral("Rotax 914"));
        QCOMPARE(window.Central()->Engine(), 101);

        // False marks the scene as not clear, which enables Clear; true disables it again.
        window.OnSceneClearChange(false);
        QVERIFY(IsEnabled(window, "Clear"));
        window.OnSceneClearChange(true);
        QVERIFY(!IsEnabled(window, "Clear"));

        window.OnSceneClearChange(false);
        // The scene is left non-clear before Close, and Close still removes the model, hides and
        // empties the central widget, resets the title and disables every project action and the
        // engine box.
        FindAction(window, "Close")->trigger();
        QVERIFY(window.Model() == nullptr);
        QVERIFY(window.Central()->isHidden());
        QCOMPARE(window.Central()->ElementList()->count(), 0);
        QCOMPARE(window.windowTitle(), QStringLiteral("Facetra"));
        for (const QString& rqsText : kProjectActions)
            QVERIFY(!FindAction(window, rqsText)->isEnabled());
        for (const char* pText : {"Clear", "Export", "Export Scale"})
            QVERIFY2(!IsEnabled(window, pText), pText);
        QVERIFY(!window.EngineBox()->isEnabled());
    }

    void instrumentWithoutModelLeavesNoProject()
    {
        MainWindow window;
        QTest::ignoreMessage(QtWarningMsg, "Could not create model for 'Invalid Instrument'");
        // A default-constructed instrument yields no model: `StartProject` returns false with a
        // warning, and the window stays in its no-project state.
        QVERIFY(!window.StartProject(gui::vexa::Instrument(), "x"));
        QVERIFY(window.Model() == nullptr);
        QVERIFY(window.Central()->isHidden());
        QVERIFY(!IsEnabled(window, "Save"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Facetra"));
    }

    void windowTitles()
    {
        // With no model the title is just the application name. Otherwise it is the model
        // description, " - " and the file name, with "*" added when the second argument is true.
        QCOMPARE(MainWindow::ProjectWindowTitle(nullptr, false), QStringLiteral("Facetra"));
        const auto pModel =
            gui::vexa::AbstractModel::Create(gui::vexa::Instrument(gui::vexa::VexaModel::vmI));
        pModel->SetFileName("C:/work/panel.fcp");
        QCOMPARE(MainWindow::ProjectWindowTitle(pModel.get(), false),
                 QStringLiteral("Vexa I (480x272) - C:/work/panel.fcp"));
        QCOMPARE(MainWindow::ProjectWindowTitle(pModel.get(), true),
                 QStringLiteral("Vexa I (480x272) - C:/work/panel.fcp*"));
    }

    void saveFinishedTakesTheFileName()
    {
        MainWindow window;
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::ToviModel::tm57), "Untitled"));
        window.Model()->SetNew(true);
        // Taking the saved name clears the new flag and puts the name into the title.
        window.OnSaveFinished("/tmp/scale.fcp");
        QCOMPARE(window.Model()->FileName(), QStringLiteral("/tmp/scale.fcp"));
        QVERIFY(!window.Model()->IsNew());
        QCOMPARE(window.windowTitle(), QStringLiteral("Tovi 57 (220x176) - /tmp/scale.fcp"));
    }

    void redirectAfterPrompt()
    {
        MainWindow window;
        window.show();
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::VexaModel::vmI), ""));
        // Cancel, or a prompt that was closed, keeps the project and the window.
        window.ActionRedirect(caCloseProject, QMessageBox::Cancel);
        window.ActionRedirect(caExit, 0);
        QVERIFY(window.Model() != nullptr);
        QVERIFY(window.isVisible());
        // Discard carries the command out.
        window.ActionRedirect(caCloseProject, QMessageBox::Discard);
        QVERIFY(window.Model() == nullptr);
        QVERIFY(window.isVisible());
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::VexaModel::vmI), ""));
        // Discard on exit drops the project and hides the window; on close it drops only the
        // project.
        window.ActionRedirect(caExit, QMessageBox::Discard);
        QVERIFY(window.Model() == nullptr);
        QVERIFY(!window.isVisible());
    }

    void cancelledNewIsUnchecked()
    {
        MainWindow window;
        QAction* pNew = FindAction(window, "New");
        pNew->setChecked(true);
        // New is checkable, so a cancelled redirect must uncheck it or its button stays pressed.
        window.ActionRedirect(caNewProject, QMessageBox::Cancel);
        QVERIFY(!pNew->isChecked());
    }

    void exitWithoutChangesClosesAtOnce()
    {
        MainWindow window;
        window.show();
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::ToviModel::tm80), ""));
        // An unchanged project does not stop Exit: the window hides and the model is gone with no
        // prompt answer passed in.
        FindAction(window, "Exit")->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(window.Model() == nullptr);
    }

    void closeWithoutProjectIsAccepted()
    {
        MainWindow window;
        window.show();
        QVERIFY(window.close());
    }

    void engineSelectionIsStoredAndPassedOn()
    {
        MainWindow window;
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::VexaModel::vmI), ""));
        // Changing the box's text alone stores the name and passes it to the model and, as id 602,
        // to the central widget.
        window.EngineBox()->setCurrentText("ULPower CAN 500kb/s");
        QCOMPARE(QSettings().value("MainWindow/engine").toString(),
                 QStringLiteral("ULPower CAN 500kb/s"));
        QCOMPARE(window.Model()->EngineName(), QStringLiteral("ULPower CAN 500kb/s"));
        QCOMPARE(window.Central()->Engine(), 602);
    }

    // Export Scale writes the scale's drawing beside the project file.
    void exportScaleWritesTheSvg()
    {
        QTemporaryDir dir;
        const QString qsProject = dir.filePath("scale.fcp");
        MainWindow window;
        QVERIFY(window.StartProject(gui::vexa::Instrument(gui::vexa::ToviModel::tm80), qsProject));
        // The drawing is written beside the project with ".fcp" replaced by ".svg", and the status
        // bar names the written file.
        window.OnExportSVG();
        const QString qsSvg = dir.filePath("scale.svg");
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Exported '%1'.").arg(qsSvg));
        QFile file(qsSvg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<title>SVG Generator for scales</title>"));
    }

    void statusMessages()
    {
        MainWindow window;
        window.ShowStatus("Exported 'a.fxb'.");
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Exported 'a.fxb'."));
        // Status bar messages stay up for 10000 ms.
        QCOMPARE(MainWindow::StatusTimeoutMs, 10000);
    }
};

FACETRA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
