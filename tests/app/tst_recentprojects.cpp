/*
 * Tests the recent-projects list, both as a stored setting and as the window's Recent menu. It
 * covers cleaning the stored value, ordering and capping new entries, filling the menu from opens
 * and saves, opening an entry through the unsaved-changes prompt, dropping entries whose file is
 * gone, and opening projects by drag and drop. Each test starts from cleared settings with a.fcp,
 * b.fcp and c.FCP freshly written into one temporary folder. The menu is read only after its
 * aboutToShow signal, the way a user would see it.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

#include "app/mainwindow.h"
#include "app/projectdropfilter.h"
#include "app/qwafilemanager.h"
#include "app/recentprojects.h"
#include "model/abstractmodel.h"
#include "scene/facetragraphicsitem.h"
#include "app/widgetcentral.h"
#include "scene/widgetpage.h"
#include "support/testenvironment.h"

using namespace gui;
using gui::webass::QWAFileManager;

namespace
{

const QByteArray VexaDocument = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                                "<panel/><panel/></tovi>\n";

// True only if the file opened and all bytes were written.
bool Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

// The recent menu as the user sees it once it opens.
QStringList RecentEntries(MainWindow& rWindow)
{
    // The menu is read after the signal it sends on opening, so the entries match what the window
    // builds for display.
    emit rWindow.RecentMenu()->aboutToShow();
    QStringList entries;
    for (const QAction* pAction : rWindow.RecentMenu()->actions())
        entries << pAction->text();
    return entries;
}

// Refreshes the menu the same way and returns the entry with that exact text, or nullptr.
QAction* RecentEntry(MainWindow& rWindow, const QString& rqsText)
{
    emit rWindow.RecentMenu()->aboutToShow();
    for (QAction* pAction : rWindow.RecentMenu()->actions())
        if (pAction->text() == rqsText)
            return pAction;
    return nullptr;
}

// Returns the first visible message box, or nullptr when no prompt appeared;
// vanishedEntryIsDroppedWithAMessage relies on the nullptr.
QMessageBox* ShownPrompt()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pBox = qobject_cast<QMessageBox*>(pWidget); pBox && pBox->isVisible())
            return pBox;
    return nullptr;
}

// Drags the files over a widget of the window and, when the drag is taken, drops them.
bool DropOn(QWidget* pTarget, const QStringList& rFiles)
{
    // Both events are sent synchronously at the centre of the target. No drop is sent when the
    // enter event is refused, and the result is then false.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& rqsFile : rFiles)
        urls << QUrl::fromLocalFile(rqsFile);
    mime.setUrls(urls);
    const QPoint at = pTarget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &drop);
    return drop.isAccepted();
}

// QVERIFY only returns from this helper on failure, but the test's own checks then fail as well.
void MakeUnsaved(MainWindow& rWindow)
{
    WidgetPage* pPage = rWindow.Central()->CurrentPage();
    QVERIFY(pPage);
    pPage->AddItem(rWindow.Model()->CreateItem(ekValue));
    QVERIFY(rWindow.Model()->IsModified());
}

} // namespace

class TestRecentProjects : public QObject
{
    Q_OBJECT

private slots:
    // m_dir lives as long as the test object, so the files are rewritten before every test; a file
    // deleted by one test is back for the next. c.FCP has a capitalised suffix for the drop tests.
    void init()
    {
        testsupport::TestEnvironment::ClearSettings();
        QVERIFY(m_dir.isValid());
        for (const char* pName : {"a.fcp", "b.fcp", "c.FCP"})
            QVERIFY(Write(m_dir.filePath(QLatin1String(pName)), VexaDocument));
    }

    // Rows: no value gives an empty list, a single string counts as one entry, and empty or blank
    // entries are dropped. "/p/./a.fcp" is removed as a repeat of "/p/a.fcp", and twelve entries
    // keep the first ten.
    void storedListIsCleaned_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing") << QVariant() << QStringList();
        QTest::newRow("one text") << QVariant(QStringLiteral("/p/a.fcp"))
                                  << QStringList{"/p/a.fcp"};
        QTest::newRow("empties and repeats")
            << QVariant(QStringList{"", "/p/a.fcp", "  ", "/p/./a.fcp", "/p/b.fcp"})
            << QStringList{"/p/a.fcp", "/p/b.fcp"};
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << QStringLiteral("/p/%1.fcp").arg(i);
        QTest::newRow("beyond ten") << QVariant(twelve) << QStringList(twelve.mid(0, 10));
    }

    void storedListIsCleaned()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, expected);
        QSettings().setValue(RecentProjects::SettingsKey, stored);
        QCOMPARE(RecentProjects::List(), expected);
    }

    // Trace: after adding 0 to 11 the list is 11, 10, ..., 2, because only ten are kept. Adding 5
    // again moves it to the front, giving 5, 11, 10, 9, 8, 7, 6, 4, 3, 2, with no duplicate and 1
    // still gone. Removing 5 makes 11 first.
    void addKeepsTheTenNewestOnce()
    {
        for (int i = 0; i < 12; ++i)
            RecentProjects::Add(QStringLiteral("/p/%1.fcp").arg(i));
        RecentProjects::Add("/p/5.fcp");
        const QStringList list = RecentProjects::List();
        QCOMPARE(list.size(), RecentProjects::MaxCount);
        QCOMPARE(list.first(), QStringLiteral("/p/5.fcp"));
        QCOMPARE(list.at(1), QStringLiteral("/p/11.fcp"));
        QCOMPARE(list.count("/p/5.fcp"), 1);
        QVERIFY(!list.contains("/p/1.fcp"));
        RecentProjects::Remove("/p/5.fcp");
        QCOMPARE(RecentProjects::List().first(), QStringLiteral("/p/11.fcp"));
    }

    // An empty list shows one disabled placeholder entry. Entries show only the file name with the
    // full path as tooltip, newest first. OnSaveAs is called directly with a hook returning
    // "saved", so the name gets the suffix and goes first.
    void openAndSaveFillTheMenu()
    {
        MainWindow window;
        QCOMPARE(RecentEntries(window), QStringList{"No recent projects"});
        QVERIFY(!window.RecentMenu()->actions().first()->isEnabled());

        window.OpenProject(m_dir.filePath("a.fcp"), VexaDocument);
        window.OpenProject(m_dir.filePath("b.fcp"), VexaDocument);
        QCOMPARE(RecentEntries(window), (QStringList{"b.fcp", "a.fcp"}));

        // A save under a new name puts that name first.
        QWAFileManager::SetSaveDialog([this](const QString&, const QString&, const QString&)
                                      { return m_dir.filePath("saved"); });
        window.OnSaveAs();
        QWAFileManager::SetSaveDialog({});
        QCOMPARE(RecentEntries(window), (QStringList{"saved.fcp", "b.fcp", "a.fcp"}));
        QCOMPARE(RecentEntry(window, "a.fcp")->toolTip(), m_dir.filePath("a.fcp"));

        // The next new project is proposed in the folder of the last one.
        QCOMPARE(QWAFileManager::ProjectFolder(), m_dir.path());
    }

    // Cancel in the prompt keeps b.fcp open with its changes. Discard opens a.fcp clean and moves
    // it to the top of the list.
    void chosenEntryOpensThroughThePrompt()
    {
        MainWindow window;
        window.OpenProject(m_dir.filePath("a.fcp"), VexaDocument);
        window.OpenProject(m_dir.filePath("b.fcp"), VexaDocument);
        MakeUnsaved(window);

        RecentEntry(window, "a.fcp")->trigger();
        QMessageBox* pPrompt = ShownPrompt();
        QVERIFY(pPrompt);
        pPrompt->button(QMessageBox::Cancel)->click();
        QCOMPARE(window.Model()->FileName(), m_dir.filePath("b.fcp"));
        QVERIFY(window.Model()->IsModified());

        RecentEntry(window, "a.fcp")->trigger();
        pPrompt = ShownPrompt();
        QVERIFY(pPrompt);
        pPrompt->button(QMessageBox::Discard)->click();
        QCOMPARE(window.Model()->FileName(), m_dir.filePath("a.fcp"));
        QVERIFY(!window.Model()->IsModified());
        QCOMPARE(RecentEntries(window).first(), QStringLiteral("a.fcp"));
    }

    // The project is unmodified, so no prompt is expected. The missing file is reported, b.fcp
    // stays open, and the entry disappears from the menu.
    void vanishedEntryIsDroppedWithAMessage()
    {
        MainWindow window;
        window.OpenProject(m_dir.filePath("a.fcp"), VexaDocument);
        window.OpenProject(m_dir.filePath("b.fcp"), VexaDocument);
        QVERIFY(QFile::remove(m_dir.filePath("a.fcp")));

        RecentEntry(window, "a.fcp")->trigger();
        QVERIFY(!ShownPrompt());
        QCOMPARE(window.statusBar()->currentMessage(),
                 "'" + m_dir.filePath("a.fcp") +
                     "' no longer exists and was removed from the recent projects.");
        QCOMPARE(window.Model()->FileName(), m_dir.filePath("b.fcp"));
        QCOMPARE(RecentEntries(window), QStringList{"b.fcp"});
    }

    // The first .fcp in the dropped list is opened, so b.fcp wins over a.fcp. The suffix check
    // ignores case, and a drop without any project is not taken.
    void droppedFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("opened");
        QTest::newRow("project") << QStringList{"a.fcp"} << true << "a.fcp";
        QTest::newRow("suffix in capitals") << QStringList{"c.FCP"} << true << "c.FCP";
        QTest::newRow("first project among others")
            << QStringList{"page.png", "b.fcp", "a.fcp"} << true << "b.fcp";
        QTest::newRow("no project") << QStringList{"page.png"} << false << "";
    }

    // After the drop on the window itself, a second drop goes onto the page view's viewport of the
    // now open project.
    void droppedFile()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, taken);
        QFETCH(QString, opened);
        QStringList paths;
        for (const QString& rqsFile : files)
            paths << m_dir.filePath(rqsFile);
        MainWindow window;
        window.show();
        // Dropped on the window's own area and on the page view of an open project alike.
        QCOMPARE(DropOn(&window, paths), taken);
        QCOMPARE(window.Model() ? window.Model()->FileName() : QString(),
                 opened.isEmpty() ? QString() : m_dir.filePath(opened));
        if (!taken)
            return;
        window.OpenProject(m_dir.filePath("a.fcp"), VexaDocument);
        WidgetPage* pPage = window.Central()->CurrentPage();
        QVERIFY(pPage);
        QVERIFY(DropOn(pPage->View()->viewport(), {m_dir.filePath("b.fcp")}));
        QCOMPARE(window.Model()->FileName(), m_dir.filePath("b.fcp"));
    }

    // The drop is accepted, but the unsaved-changes prompt still decides; Cancel keeps a.fcp and
    // its changes.
    void dropAsksBeforeDiscarding()
    {
        MainWindow window;
        window.show();
        window.OpenProject(m_dir.filePath("a.fcp"), VexaDocument);
        MakeUnsaved(window);
        QVERIFY(DropOn(&window, {m_dir.filePath("b.fcp")}));
        QMessageBox* pPrompt = ShownPrompt();
        QVERIFY(pPrompt);
        pPrompt->button(QMessageBox::Cancel)->click();
        QCOMPARE(window.Model()->FileName(), m_dir.filePath("a.fcp"));
        QVERIFY(window.Model()->IsModified());
    }

    // The drop is taken because of the .fcp suffix alone. Opening then fails, no model is created,
    // and the status bar names the missing path.
    void unreadableDropIsReported()
    {
        MainWindow window;
        window.show();
        const QString qsMissing = m_dir.filePath("gone.fcp");
        QVERIFY(DropOn(&window, {qsMissing}));
        QVERIFY(!window.Model());
        QVERIFY2(
            window.statusBar()->currentMessage().startsWith("Failed to open '" + qsMissing + "'. "),
            qPrintable(window.statusBar()->currentMessage()));
    }

private:
    // Shared by all tests; created once with the test object.
    QTemporaryDir m_dir;
};

FACETRA_TEST_MAIN(TestRecentProjects)
#include "tst_recentprojects.moc"
