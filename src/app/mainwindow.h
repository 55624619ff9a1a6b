#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/autosave.h"
#include "app/calleraction.h"
#include "model/instrument.h"

class QAction;
class QComboBox;
class QDialog;
class QMenu;
class QToolBar;

namespace gui
{

namespace vexa
{
class AbstractModel;
}

class WidgetCentral;

// The editor's only top-level window: the toolbar with every user command, the engine
// selection, the work area and the open project's model. It keeps the title in step with
// the project, remembers its geometry and guards unsaved work.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int StatusTimeoutMs = 10000;

    explicit MainWindow(QWidget* pParent = nullptr);
    ~MainWindow() override;

    // Title of the window for a project (application name without one); "*" marks changes.
    static QString ProjectWindowTitle(const vexa::AbstractModel* pModel, bool bModified);
    // Size of a first start: the whole toolbar and the work area with a page at zoom 1, never
    // more than the available part of the screen.
    static QSize StartSize(const QSize& rToolBar, const QSize& rAvailable);

    // Creates the model for the instrument and shows the project; false when the instrument
    // has no model, in which case the window stays without a project.
    bool StartProject(const vexa::Instrument& rInstrument, const QString& rqsFileName);
    // Drops the pages and the model and returns to the no-project state.
    void CloseProject();
    // Reads a project file and shows it; failures go to the status bar. False when the file
    // could not be read at all.
    bool OpenFile(const QString& rqsFileName);

    vexa::AbstractModel* Model() const { return m_pModel.get(); }
    WidgetCentral* Central() const { return m_pCentral; }
    QComboBox* EngineBox() const { return m_pEngineBox; }
    QToolBar* ToolBar() const { return m_pToolBar; }
    // Result messages go to the status bar for ten seconds.
    void ShowStatus(const QString& rqsMessage);
    // The status message for elements left out on opening.
    static QString SkippedText(const QStringList& rSkipped);

    // Asks before unsaved changes are lost, then carries out the command.
    void PromptUnsavedChanges(CallerAction eCA);

    // Recent projects offered beside Open, rebuilt each time it opens.
    QMenu* RecentMenu() const { return m_pRecentMenu; }
    // Opens a project chosen from the recent list or dropped on the window, through the
    // unsaved-changes prompt; a recent project that has vanished leaves the list.
    void OpenRecentProject(const QString& rqsFileName);
    void OpenDroppedProject(const QString& rqsFileName);

    enum RecoveryAnswer
    {
        raRecover,
        raDiscard,
        raLater
    };
    using RecoveryQuestion = std::function<RecoveryAnswer(const AutoSave::Leftover&)>;
    // Offers each copy left by a session that did not end cleanly; a recovered copy opens as
    // an unsaved project under its own file name. Without a question the user is asked.
    void OfferRecovery(const RecoveryQuestion& rAsk = RecoveryQuestion());
    AutoSave* RecoveryCopy() const { return m_pAutoSave.get(); }

public slots:
    void ChangeWindowTitle();
    void ZoomButtons();
    void OnSceneClearChange(bool bClear);
    void ActionRedirect(gui::CallerAction eCA, int iResult = 1);
    void OnNew();
    void OnNewFinished(int iResult);
    void OnOpen();
    void OpenProject(const QString& rqsFileName, const QByteArray& fileContent);
    void OnSave();
    void OnSaveAs();
    void OnSaveFinished(const QString& qsFileName);
    void OnClose();
    void OnUnits();
    void OnUnitsFinished(int iResult);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomDefault();
    void OnClear();
    void OnAbout();
    void ToggleAbout();
    void OnScreenShot();
    void OnExportFXB();
    void OnExportSVG();
    void OnEngineSelectionChanged(const QString& qs);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QAction* CreateAction(const QString& rqsText, const QString& rqsIcon, bool bCheckable);
    void CreateActions();
    void CreateEngineBox();
    void BuildToolBar(bool bAdmin);
    void ConnectActions();
    void RestoreGeometry();
    static bool ReadAdminPermission();
    void SetProjectActionsEnabled(bool bEnabled);
    // Enables the zoom actions for a page at this zoom level (-1 ... 2).
    void ApplyZoomLevel(int iLevel);
    void ShowUnavailable(const QString& rqsCommand);
    // Shows a model that is ready (new or read) in the work area; false without one.
    bool ShowProject(std::unique_ptr<vexa::AbstractModel> pModel);
    // The project document in memory, every write checked; false when it could not be made.
    // The user is told when the screen holds more elements than it can show.
    bool WriteProject(QByteArray* pBytes);
    // Save as the Save command does; true when the project file was written.
    bool SaveProject();
    void FillRecentMenu();
    // Reads and opens the file; one that cannot be read is reported with the reason.
    // A project just opened or saved: first among the recent ones, its folder the next start.
    static void RememberProject(const QString& rqsFileName);

    RecoveryAnswer AskAboutRecovery(const AutoSave::Leftover& rLeftover);
    bool RecoverProject(const AutoSave::Leftover& rLeftover);

    std::unique_ptr<vexa::AbstractModel> m_pModel;
    WidgetCentral* m_pCentral;
    QToolBar* m_pToolBar;

    QAction* m_pActionOpen = nullptr;
    QAction* m_pActionSave = nullptr;
    QAction* m_pActionSaveAs = nullptr;
    QAction* m_pActionNew = nullptr;
    QAction* m_pActionExit = nullptr;
    QAction* m_pActionZoomIn = nullptr;
    QAction* m_pActionZoomOut = nullptr;
    QAction* m_pActionZoomDefault = nullptr;
    QAction* m_pActionUnits = nullptr;
    QAction* m_pActionClear = nullptr;
    QAction* m_pActionClose = nullptr;
    QAction* m_pActionScreenshot = nullptr;
    QAction* m_pActionAbout = nullptr;
    QAction* m_pActionExportFXB = nullptr;
    QAction* m_pActionExportSVG = nullptr;
    QComboBox* m_pEngineBox = nullptr;
    QMenu* m_pRecentMenu = nullptr;
    // The file a caOpenFile command opens once the prompt is answered.
    QString m_qsPendingFile;

    QPointer<QDialog> m_pDialogNew;
    QPointer<QDialog> m_pDialogUnits;
    QPointer<QDialog> m_pDialogAbout;

    // Enabled and disabled together with the project.
    QList<QAction*> m_projectActions;
    // Made after the model member and destroyed before it: its end removes the copy.
    std::unique_ptr<AutoSave> m_pAutoSave;
};

} // namespace gui
