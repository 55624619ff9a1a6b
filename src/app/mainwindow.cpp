/*
 * Runs the editor's main window: it owns the open project model and the central work area that
 * shows its pages, along with the toolbar, the engine box and the status bar. An action that could
 * drop unsaved work goes through PromptUnsavedChanges, which either goes on at once or asks first;
 * ActionRedirect then carries the action out. Opening runs a file through ProjectReader and gives
 * the model to ShowProject. Saving writes through ProjectWriter and a file manager whose
 * FileSavedAs signal marks the model clean. While the model is modified, AutoSave keeps a
 * background copy, and OfferRecovery can reopen a leftover copy.
 */
#include "mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSizePolicy>
#include <QStatusBar>
#include <QToolBar>

#include <iterator>

#include "app/afterfirstpaint.h"
#include "app/dialogabout.h"
#include "app/dialoginstrument.h"
#include "app/dialognew.h"
#include "app/dialogunitgroup.h"
#include "app/enginecommand.h"
#include "app/enginesetting.h"
#include "app/projectdropfilter.h"
#include "app/qwafilemanager.h"
#include "app/recentprojects.h"
#include "app/startup.h"
#include "app/widgetcentral.h"
#include "model/abstractmodel.h"
#include "model/projectdocument.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "parameter/enginetype.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/resourceicon.h"
#include "scene/widgetpage.h"
#include "tovi/fxbconverter.h"
#include "tovi/scalebase.h"
#include "tovi/scalesvgexport.h"

namespace gui
{

namespace
{

// Settings keys shared by RestoreGeometry, the destructor and ReadAdminPermission.
const QString kKeyPos = QStringLiteral("MainWindow/pos");
const QString kKeySize = QStringLiteral("MainWindow/size");
const QString kKeyAdmin = QStringLiteral("Permissions/admin");

// Used when no position is stored or the stored one is rejected.
const QPoint kDefaultPos(150, 150);
// The work area with the palette, a Vexa page at zoom 1 with its tools strip, the properties
// panel and the status bar: a project created in a window of this size does not widen it.
const QSize kWorkAreaSize(1240, 600);
// Stored geometry beyond this is taken for a damaged settings store.
constexpr int kMaxCoordinate = 100000;

// A missing key yields the default. A value that is not a size converts to an invalid QSize and
// fails the check. For example, 0x600 or 120000x800 gives back rDefault, while 1400x900 is kept.
QSize StoredSize(const QSettings& rSettings, const QSize& rDefault)
{
    const QVariant value = rSettings.value(kKeySize, rDefault);
    const QSize size = value.toSize();
    const bool bSane = size.width() > 0 && size.height() > 0 && size.width() < kMaxCoordinate &&
                       size.height() < kMaxCoordinate;
    return bSane ? size : rDefault;
}

QPoint StoredPos(const QSettings& rSettings)
{
    const QVariant value = rSettings.value(kKeyPos, kDefaultPos);
    // Values that cannot become a point, and string values, fall back to the default position.
    if (!value.canConvert<QPoint>() || value.type() == QVariant::String)
        return kDefaultPos;
    const QPoint pos = value.toPoint();
    // Negative coordinates pass, so (-200, 50) is kept; (150000, 0) is rejected.
    const bool bSane = qAbs(pos.x()) < kMaxCoordinate && qAbs(pos.y()) < kMaxCoordinate;
    return bSane ? pos : kDefaultPos;
}

} // namespace

MainWindow::MainWindow(QWidget* pParent)
    : QMainWindow(pParent), m_pCentral(new WidgetCentral(this)),
      m_pToolBar(new QToolBar(QStringLiteral("Main"), this))
{
    // The theme's icon of the installed desktop entry when there is one, so the window and
    // the application menu show the same picture; the built-in one otherwise. Looking it up
    // in the theme and drawing it in every size the window system takes would hold up the
    // first picture of the window, so it comes right after.
    new AfterFirstPaint(this,
                        [this]
                        {
                            // The resource icon is the fallback that fromTheme returns when the
                            // theme has no entry under the desktop id.
                            setWindowIcon(
                                QIcon::fromTheme(QString::fromLatin1(StartUp::DesktopId),
                                                 ResourceIcon::Load(QStringLiteral(":Icon"))));
                        });
    setWindowTitle(QCoreApplication::applicationName());
    // Neither the window nor its toolbar offers a context menu, and the event is not passed on to
    // a parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCentralWidget(m_pCentral);
    // The work area stays hidden until ShowProject has a model to show.
    m_pCentral->hide();

    // The actions and the engine box must exist before SetProjectActionsEnabled and BuildToolBar
    // use them.
    CreateActions();
    CreateEngineBox();
    SetProjectActionsEnabled(false);

    const bool bAdmin = ReadAdminPermission();
    // Only with admin rights do the FXB and SVG export buttons appear on the toolbar.
    BuildToolBar(bAdmin);
    ConnectActions();
    // A dropped file takes the same unsaved-changes route as Open.
    connect(new ProjectDropFilter(this), &ProjectDropFilter::ProjectDropped, this,
            &MainWindow::OpenDroppedProject);
    // Made now, so the first result message does not shrink the work area under the user.
    statusBar();
    // The toolbar must be filled first, because the default size is derived from its size hint.
    RestoreGeometry();

    // AutoSave calls this to get the bytes and the file name of a copy. Returning false skips the
    // copy when there is no project, nothing is modified or the writer fails.
    m_pAutoSave = std::make_unique<AutoSave>(
        [this](QByteArray* pBytes, QString* pqsFileName)
        {
            if (!m_pModel || !m_pModel->IsModified())
                return false;
            // The copy is written in the background: nobody is told about a crowded screen.
            const ProjectWriter::Result written = ProjectWriter::Write(*m_pModel);
            if (!written.ok)
                return false;
            *pBytes = written.bytes;
            *pqsFileName = m_pModel->FileName();
            return true;
        });
}

// The pages are cleared before the model they were loaded from is released.
MainWindow::~MainWindow()
{
    // Only a window the user moved or resized is stored: the same values written again would
    // rewrite the settings file at every exit.
    QSettings settings;
    if (settings.value(kKeySize).toSize() != size())
        settings.setValue(kKeySize, size());
    if (settings.value(kKeyPos).toPoint() != pos())
        settings.setValue(kKeyPos, pos());
    m_pCentral->Clear();
    m_pModel.reset();
}

// An empty icon name leaves the action without an icon, as for Exit.
QAction* MainWindow::CreateAction(const QString& rqsText, const QString& rqsIcon, bool bCheckable)
{
    auto* pAction = new QAction(rqsText, this);
    if (!rqsIcon.isEmpty())
        pAction->setIcon(ResourceIcon::Load(rqsIcon));
    pAction->setCheckable(bCheckable);
    return pAction;
}

void MainWindow::CreateActions()
{
    m_pActionOpen = CreateAction(QStringLiteral("Open"), QStringLiteral(":Action/Open"), false);
    m_pActionOpen->setShortcut(QKeySequence::Open);
    // The toolbar shows a menu button beside Open with the recent projects.
    m_pRecentMenu = new QMenu(this);
    m_pActionOpen->setMenu(m_pRecentMenu);
    connect(m_pRecentMenu, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    m_pActionSave = CreateAction(QStringLiteral("Save"), QStringLiteral(":Action/Save"), false);
    m_pActionSave->setShortcut(QKeySequence::Save);
    m_pActionSaveAs =
        CreateAction(QStringLiteral("Save As"), QStringLiteral(":Action/SaveAs"), false);
    m_pActionSaveAs->setShortcut(QKeySequence::SaveAs);
    // New, Units and About are checkable: the check mark mirrors whether their window is open.
    m_pActionNew = CreateAction(QStringLiteral("New"), QStringLiteral(":Action/New"), true);
    m_pActionNew->setShortcut(QKeySequence::New);
    m_pActionExit = CreateAction(QStringLiteral("Exit"), QString(), false);
    m_pActionExit->setShortcut(QKeySequence::Quit);
    m_pActionZoomIn =
        CreateAction(QStringLiteral("Zoom In"), QStringLiteral(":Action/ZoomIn"), false);
    m_pActionZoomIn->setShortcut(QKeySequence::ZoomIn);
    m_pActionZoomOut =
        CreateAction(QStringLiteral("Zoom Out"), QStringLiteral(":Action/ZoomOut"), false);
    m_pActionZoomOut->setShortcut(QKeySequence::ZoomOut);
    m_pActionZoomDefault =
        CreateAction(QStringLiteral("Default"), QStringLiteral(":Action/ZoomDefault"), false);
    m_pActionUnits = CreateAction(QStringLiteral("Units"), QStringLiteral(":Action/Gears"), true);
    m_pActionClear = CreateAction(QStringLiteral("Clear"), QStringLiteral(":Action/Clear"), false);
    m_pActionClose = CreateAction(QStringLiteral("Close"), QStringLiteral(":Action/Close"), false);
    m_pActionScreenshot =
        CreateAction(QStringLiteral("Screenshot"), QStringLiteral(":Action/Screenshot"), false);
    m_pActionAbout = CreateAction(QStringLiteral("About"), QStringLiteral(":Action/Info"), true);
    m_pActionExportFXB =
        CreateAction(QStringLiteral("Export"), QStringLiteral(":Action/FXB"), false);
    m_pActionExportSVG =
        CreateAction(QStringLiteral("Export Scale"), QStringLiteral(":Action/SVG"), false);

    // Exit is not on the toolbar; on the window its shortcut still works.
    addAction(m_pActionExit);

    // These actions are switched on and off together. Clear and the two exports stay out of this
    // list because they also depend on the scene's content and the instrument type.
    m_projectActions = {m_pActionSave,    m_pActionSaveAs,      m_pActionZoomIn,
                        m_pActionZoomOut, m_pActionZoomDefault, m_pActionUnits,
                        m_pActionClose,   m_pActionScreenshot};
}

void MainWindow::CreateEngineBox()
{
    // Each entry carries its engine type number as item data, which SetEngine reads back.
    m_pEngineBox = new QComboBox(this);
    for (const powerplant::EngineTypeName& rEngine : powerplant::OfferedEngines())
        m_pEngineBox->addItem(rEngine.name, int(rEngine.type));

    const QString qsEngine = EngineSetting::Stored();
    // Only the very same text selects an entry; "jabiru 3300" is not an engine name.
    const int iIndex = m_pEngineBox->findText(qsEngine, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When the stored name matches no entry, the box keeps its first entry.
    if (iIndex >= 0)
        m_pEngineBox->setCurrentIndex(iIndex);
}

void MainWindow::BuildToolBar(bool bAdmin)
{
    m_pToolBar->setIconSize(QSize(20, 20));
    // Text beside icons makes the toolbar wide, and its width feeds StartSize.
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pToolBar->setMovable(false);
    setUnifiedTitleAndToolBarOnMac(true);
    addToolBar(m_pToolBar);

    m_pToolBar->addAction(m_pActionNew);
    m_pToolBar->addAction(m_pActionOpen);
    m_pToolBar->addAction(m_pActionSave);
    m_pToolBar->addAction(m_pActionSaveAs);
    if (bAdmin)
    {
        m_pToolBar->addAction(m_pActionExportFXB);
        m_pToolBar->addAction(m_pActionExportSVG);
    }
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(m_pActionZoomIn);
    m_pToolBar->addAction(m_pActionZoomDefault);
    m_pToolBar->addAction(m_pActionZoomOut);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(m_pActionUnits);
    m_pToolBar->addAction(m_pActionScreenshot);
    m_pToolBar->addSeparator();
    m_pToolBar->addWidget(m_pEngineBox);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(m_pActionClear);
    m_pToolBar->addAction(m_pActionClose);

    // Pushes About to the right end.
    auto* pSpacer = new QWidget(m_pToolBar);
    pSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pToolBar->addWidget(pSpacer);
    m_pToolBar->addAction(m_pActionAbout);
}

void MainWindow::ConnectActions()
{
    // Open, Exit and Close first settle unsaved changes; Save and the view actions run directly.
    connect(m_pActionOpen, &QAction::triggered, this,
            [this] { PromptUnsavedChanges(caOpenProject); });
    connect(m_pActionSave, &QAction::triggered, this, &MainWindow::OnSave);
    connect(m_pActionSaveAs, &QAction::triggered, this, &MainWindow::OnSaveAs);
    connect(m_pActionNew, &QAction::triggered, this,
            [this](bool bChecked)
            {
                // Unchecking only hides the new-project window; nothing is lost by that.
                if (bChecked)
                    PromptUnsavedChanges(caNewProject);
                else
                    OnNew();
            });
    connect(m_pActionExit, &QAction::triggered, this, [this] { PromptUnsavedChanges(caExit); });
    connect(m_pActionZoomIn, &QAction::triggered, this, &MainWindow::OnZoomIn);
    connect(m_pActionZoomOut, &QAction::triggered, this, &MainWindow::OnZoomOut);
    connect(m_pActionZoomDefault, &QAction::triggered, this, &MainWindow::OnZoomDefault);
    connect(m_pActionUnits, &QAction::triggered, this, &MainWindow::OnUnits);
    connect(m_pActionClear, &QAction::triggered, this, &MainWindow::OnClear);
    connect(m_pActionClose, &QAction::triggered, this,
            [this] { PromptUnsavedChanges(caCloseProject); });
    connect(m_pActionScreenshot, &QAction::triggered, this, &MainWindow::OnScreenShot);
    connect(m_pActionAbout, &QAction::triggered, this, &MainWindow::OnAbout);
    connect(m_pActionExportFXB, &QAction::triggered, this, &MainWindow::OnExportFXB);
    connect(m_pActionExportSVG, &QAction::triggered, this, &MainWindow::OnExportSVG);
    connect(m_pEngineBox, &QComboBox::currentTextChanged, this,
            &MainWindow::OnEngineSelectionChanged);
    // Notices of every page, passed on by the central widget.
    connect(m_pCentral, &WidgetCentral::CleanStateChanged, this, &MainWindow::ChangeWindowTitle);
    // Zoom buttons and the Clear action follow the page in view, through these notices.
    connect(m_pCentral, &WidgetCentral::Zoomed, this, &MainWindow::ZoomButtons);
    connect(m_pCentral, &WidgetCentral::SceneClear, this, &MainWindow::OnSceneClearChange);
}

// Width is the larger of the toolbar's and the work area's; height is their sum; both are then
// capped by the screen. With a 900x40 toolbar, the wanted size is 1240x640. That stays 1240x640 on
// a 1920x1040 screen and becomes 1024x640 on 1024x700. Without a screen size the wanted size is
// returned uncapped.
QSize MainWindow::StartSize(const QSize& rToolBar, const QSize& rAvailable)
{
    const QSize wanted(qMax(rToolBar.width(), kWorkAreaSize.width()),
                       rToolBar.height() + kWorkAreaSize.height());
    if (rAvailable.isEmpty())
        return wanted;
    return wanted.boundedTo(rAvailable);
}

void MainWindow::RestoreGeometry()
{
    const QSettings settings;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize available = pScreen ? pScreen->availableGeometry().size() : QSize();
    // The computed start size only applies when no sane size is stored.
    resize(StoredSize(settings, StartSize(m_pToolBar->sizeHint(), available)));
    move(StoredPos(settings));
}

bool MainWindow::ReadAdminPermission()
{
    QSettings settings;
    // Only an explicit "true" grants the rights; anything else, damaged values included,
    // counts as false and is written back so the switch is always present in the store.
    const QString qsValue = settings.value(kKeyAdmin, false).toString().trimmed().toLower();
    // The value is trimmed and lower-cased, so " TRUE " and "1" grant rights.
    const bool bAdmin = qsValue == QLatin1String("true") || qsValue == QLatin1String("1");
    // Rewriting an unchanged store would cost a file write at every start.
    if (!bAdmin && !(settings.contains(kKeyAdmin) && qsValue == QLatin1String("false")))
        settings.setValue(kKeyAdmin, false);
    return bAdmin;
}

void MainWindow::SetProjectActionsEnabled(bool bEnabled)
{
    // Enabling does not switch on Clear or the exports; ShowProject and the scene-clear notice
    // decide those.
    for (QAction* pAction : qAsConst(m_projectActions))
        pAction->setEnabled(bEnabled);
    m_pEngineBox->setEnabled(bEnabled);
    if (!bEnabled)
    {
        m_pActionClear->setEnabled(false);
        m_pActionExportFXB->setEnabled(false);
        m_pActionExportSVG->setEnabled(false);
    }
}

QString MainWindow::ProjectWindowTitle(const vexa::AbstractModel* pModel, bool bModified)
{
    if (pModel == nullptr)
        return QCoreApplication::applicationName();
    // The project title plus "*" when modified, for example "Panel*".
    return pModel->Title() + (bModified ? QStringLiteral("*") : QString());
}

bool MainWindow::StartProject(const vexa::Instrument& rInstrument, const QString& rqsFileName)
{
    m_pCentral->Clear();
    // Create can return null for an instrument it cannot make. ShowProject then keeps no model and
    // returns false.
    std::unique_ptr<vexa::AbstractModel> pModel = vexa::AbstractModel::Create(rInstrument);
    if (pModel)
    {
        // A new project takes the engine currently chosen in the box.
        pModel->SetEngineName(m_pEngineBox->currentText());
        pModel->SetFileName(rqsFileName);
    }
    return ShowProject(std::move(pModel));
}

bool MainWindow::ShowProject(std::unique_ptr<vexa::AbstractModel> pModel)
{
    // The old pages are dropped before the new model is assigned.
    m_pCentral->Clear();
    m_pModel = std::move(pModel);
    if (!m_pModel)
        return false;

    m_pCentral->show();
    SetProjectActionsEnabled(true);
    // Default zoom starts disabled, matching what ApplyZoomLevel gives for level 0.
    m_pActionZoomDefault->setEnabled(false);

    const vexa::InstrumentType eType = m_pModel->GetInstrument().Type();
    // FXB export applies to Vexa and Tovi instruments; SVG scale export applies to Tovi only.
    m_pActionExportFXB->setEnabled(eType == vexa::itVexa || eType == vexa::itTovi);
    m_pActionExportSVG->setEnabled(eType == vexa::itTovi);

    // The engine and title are set before LoadModel builds the pages.
    m_pCentral->SetEngine(m_pEngineBox->currentData().toInt());
    ChangeWindowTitle();

    m_pCentral->LoadModel(m_pModel.get());
    return true;
}

void MainWindow::CloseProject()
{
    // Clearing the pending flag first keeps the auto-saver from writing a copy of the project
    // being closed.
    if (m_pAutoSave)
        m_pAutoSave->SetPending(false);
    m_pCentral->Clear();
    m_pCentral->hide();
    m_pModel.reset();
    SetProjectActionsEnabled(false);
    setWindowTitle(QCoreApplication::applicationName());
}

void MainWindow::ShowStatus(const QString& rqsMessage)
{
    statusBar()->showMessage(rqsMessage, StatusTimeoutMs);
}

void MainWindow::ShowUnavailable(const QString& rqsCommand)
{
    ShowStatus(QStringLiteral("%1 is not available in this version.").arg(rqsCommand));
}

void MainWindow::PromptUnsavedChanges(CallerAction eCA)
{
    if (!m_pModel || !m_pModel->IsModified())
    {
        // Result 1 is neither 0 nor Cancel, so ActionRedirect goes straight on to the action.
        ActionRedirect(eCA, 1);
        return;
    }
    auto* pBox = new QMessageBox(this);
    // open() shows the box window-modal and returns at once. The answer arrives later through
    // finished, and the box deletes itself when closed.
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->setText(QStringLiteral("You have unsaved changes."));
    pBox->setInformativeText(QStringLiteral("Do you wish to continue without saving? By "
                                            "pressing 'Discard' your progress will be lost."));
    pBox->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    pBox->setDefaultButton(QMessageBox::Cancel);
    connect(pBox, &QMessageBox::finished, this,
            [this, eCA](int iResult) { ActionRedirect(eCA, iResult); });
    pBox->open();
}

void MainWindow::ChangeWindowTitle()
{
    const bool bModified = m_pModel && m_pModel->IsModified();
    setWindowTitle(ProjectWindowTitle(m_pModel.get(), bModified));
    if (m_pAutoSave)
        m_pAutoSave->SetPending(bModified);
}

void MainWindow::OfferRecovery(const RecoveryQuestion& rAsk)
{
    for (const AutoSave::Leftover& rLeftover : AutoSave::Leftovers())
    {
        // rAsk lets a caller answer without a dialog; when it is empty, the question box is shown.
        // A Later answer leaves the copy in place.
        const RecoveryAnswer eAnswer = rAsk ? rAsk(rLeftover) : AskAboutRecovery(rLeftover);
        if (eAnswer == raDiscard)
            AutoSave::Remove(rLeftover);
        // Only one project is open at a time; the others wait for a later start.
        if (eAnswer == raRecover && RecoverProject(rLeftover))
            return;
    }
}

MainWindow::RecoveryAnswer MainWindow::AskAboutRecovery(const AutoSave::Leftover& rLeftover)
{
    QMessageBox box(
        QMessageBox::Question, QCoreApplication::applicationName(),
        QStringLiteral("Facetra did not end cleanly. A copy of '%1' with unsaved "
                       "changes was kept on %2.")
            .arg(rLeftover.fileName, rLeftover.saved.toString(QStringLiteral("yyyy-MM-dd hh:mm"))),
        QMessageBox::NoButton, this);
    box.setInformativeText(QStringLiteral(
        "Recover opens the copy as an unsaved project; your file stays as it is until you "
        "save. Later keeps the copy for the next start."));
    QPushButton* pRecover = box.addButton(QStringLiteral("Recover"), QMessageBox::AcceptRole);
    QPushButton* pDiscard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
    box.setDefaultButton(pRecover);
    // Closing the box any other way than Recover or Discard counts as Later.
    box.exec();
    if (box.clickedButton() == pRecover)
        return raRecover;
    if (box.clickedButton() == pDiscard)
        return raDiscard;
    return raLater;
}

bool MainWindow::RecoverProject(const AutoSave::Leftover& rLeftover)
{
    QByteArray bytes;
    if (!AutoSave::ReadLeftover(rLeftover, &bytes))
    {
        ShowStatus(QStringLiteral("Cannot read the copy of '%1'.").arg(rLeftover.fileName));
        return false;
    }
    // Unsaved work in the open project is never replaced; the copy is kept for later.
    if (m_pModel && m_pModel->IsModified())
        return false;
    OpenProject(rLeftover.fileName, bytes);
    // A failed open can leave an older model or none, so the recovery counts only if a model with
    // pages is open.
    if (!m_pModel || m_pModel->Pages().isEmpty())
        return false;
    // The copy holds changes the user's file lacks: the project stays unsaved until saved.
    m_pModel->Pages().first()->Scene()->SetModified();
    ChangeWindowTitle();
    // This session keeps its own copy before the old one goes.
    m_pAutoSave->WriteNow();
    AutoSave::Remove(rLeftover);
    ShowStatus(QStringLiteral("Recovered '%1'.").arg(rLeftover.fileName));
    return true;
}

void MainWindow::ZoomButtons()
{
    // The zoom level belongs to the current page; without a page there is nothing to reflect.
    if (const WidgetPage* pPage = m_pCentral->CurrentPage())
        ApplyZoomLevel(pPage->ZoomLevel());
}

// Levels run from -1 to 2, with 0 as the default. At level 2 Zoom In is disabled, at -1 Zoom Out
// is, and at 0 Default is.
void MainWindow::ApplyZoomLevel(int iLevel)
{
    m_pActionZoomIn->setEnabled(iLevel != 2);
    m_pActionZoomOut->setEnabled(iLevel != -1);
    m_pActionZoomDefault->setEnabled(iLevel != 0);
}

void MainWindow::OnSceneClearChange(bool bClear)
{
    // An empty scene has nothing to clear.
    m_pActionClear->setEnabled(!bClear);
}

void MainWindow::ActionRedirect(gui::CallerAction eCA, int iResult)
{
    // Save runs the normal save; the action goes on only when nothing is left unsaved.
    if (iResult == QMessageBox::Save)
    {
        OnSave();
        // When saving leaves the project modified, for example because the write failed or no file
        // was chosen, the action is dropped as if cancelled.
        if (m_pModel && m_pModel->IsModified())
            iResult = QMessageBox::Cancel;
    }
    if (iResult == 0 || iResult == QMessageBox::Cancel)
    {
        // A cancelled New would otherwise stay checked without its window.
        if (eCA == caNewProject)
            m_pActionNew->setChecked(false);
        return;
    }
    switch (eCA)
    {
    case caNewProject:
        OnNew();
        break;
    case caOpenProject:
        OnOpen();
        break;
    case caCloseProject:
        CloseProject();
        break;
    case caExit:
        // Closing the project first means the close() below reaches closeEvent with nothing
        // modified, so the window really closes.
        CloseProject();
        close();
        break;
    case caOpenFile:
        // m_qsPendingFile was set by OpenRecentProject or OpenDroppedProject before the prompt.
        OpenFile(m_qsPendingFile);
        break;
    }
}

void MainWindow::OnNew()
{
    if (!m_pActionNew->isChecked())
    {
        if (m_pDialogNew)
            m_pDialogNew->hide();
        return;
    }
    // Each check makes a fresh dialog without a parent; OnNewFinished reads the result back from
    // it.
    auto* pDialog = new DialogNew;
    connect(pDialog, &QDialog::finished, this, &MainWindow::OnNewFinished);
    m_pDialogNew = pDialog;
    pDialog->show();
}

void MainWindow::OnNewFinished(int iResult)
{
    // The cast gives null when the dialog is already gone; then nothing is started.
    const auto* pDialog = qobject_cast<const DialogNew*>(m_pDialogNew.data());
    if (iResult == QDialog::Accepted && pDialog)
    {
        const vexa::Instrument instrument = pDialog->SelectedInstrument();
        const QString qsName = pDialog->ProjectName();
        // The old project closes only after the choice is taken from the dialog.
        CloseProject();
        if (StartProject(instrument, qsName))
            m_pModel->SetNew(true);
    }
    // The action is unchecked in every case, accepted or not.
    m_pActionNew->setChecked(false);
}

void MainWindow::OnOpen()
{
    webass::QWAFileManager manager;
    const QString qsFileName = manager.OpenFile(QStringLiteral("Facetra (*.fcp *.xml)"));
    if (qsFileName.isEmpty())
        return;
    OpenFile(qsFileName);
}

bool MainWindow::OpenFile(const QString& rqsFileName)
{
    QByteArray content;
    QString qsReason;
    // The file manager reports why reading failed, and that reason is shown in the status bar.
    if (!webass::QWAFileManager::ReadFile(rqsFileName, &content, &qsReason))
    {
        ShowStatus(QStringLiteral("Failed to open '%1'. %2").arg(rqsFileName, qsReason));
        return false;
    }
    OpenProject(rqsFileName, content);
    // True means only that the bytes were read; OpenProject may still refuse them.
    return true;
}

void MainWindow::OpenProject(const QString& rqsFileName, const QByteArray& fileContent)
{
    const QString qsInvalid = QStringLiteral("Failed to open '%1'. The file is invalid.");
    // The reader calls this when it needs the user to pick an instrument. A cancelled dialog gives
    // the invalid instrument.
    const auto ask = [this](const QString& rqsStoredType)
    {
        DialogInstrument dialog(this, rqsStoredType);
        return dialog.exec() == QDialog::Accepted ? dialog.SelectedInstrument()
                                                  : vexa::Instrument();
    };
    ProjectReader::Result read =
        ProjectReader::Read(rqsFileName, fileContent, ask, m_pEngineBox->currentText());
    switch (read.outcome)
    {
    case ProjectReader::roRefused:
        qWarning("MainWindow::OpenProject -> refused: %s", qPrintable(read.parse.message));
        ShowStatus(qsInvalid.arg(rqsFileName));
        return;
    case ProjectReader::roMalformed:
        qWarning("%s", qPrintable(ProjectDocument::ErrorLogText(read.parse)));
        ShowStatus(qsInvalid.arg(rqsFileName));
        return;
    case ProjectReader::roUnknownModel:
        // Refused before anything is closed: the open project stays as it was.
        ShowStatus(qsInvalid.arg(rqsFileName));
        return;
    case ProjectReader::roInvalidRoot:
    case ProjectReader::roRejected:
        // Without an instrument there is no project to show: the window is left without one.
        CloseProject();
        // With an invalid instrument, StartProject creates nothing and the window stays without a
        // project.
        StartProject(read.instrument, rqsFileName);
        return;
    case ProjectReader::roUnreadable:
    case ProjectReader::roNoModel:
        CloseProject();
        return;
    case ProjectReader::roOpened:
        break;
    }

    CloseProject();
    ShowProject(std::move(read.model));
    // The box shows the file's engine. OnEngineSelectionChanged then sees the model's own name and
    // adds no undo step.
    m_pEngineBox->setCurrentText(m_pModel->EngineName());
    ChangeWindowTitle();
    if (!read.skipped.isEmpty())
        ShowStatus(SkippedText(read.skipped));
    // Only a project that actually opened goes into the recent list.
    RememberProject(rqsFileName);
}

QString MainWindow::SkippedText(const QStringList& rSkipped)
{
    // The count includes repeats but the list does not. For {"Gauge", "Gauge", "Knob"} the text
    // reads "3 unknown element(s) left out: Gauge, Knob. ...".
    QStringList unique = rSkipped;
    unique.removeDuplicates();
    return QStringLiteral("%1 unknown element(s) left out: %2. Saving will not keep them.")
        .arg(rSkipped.size())
        .arg(unique.join(QStringLiteral(", ")));
}

void MainWindow::FillRecentMenu()
{
    // The menu is rebuilt every time it is about to show, so it always reflects the current list.
    m_pRecentMenu->clear();
    const QStringList list = RecentProjects::List();
    if (list.isEmpty())
    {
        m_pRecentMenu->addAction(QStringLiteral("No recent projects"))->setEnabled(false);
        return;
    }
    for (const QString& rqsPath : list)
    {
        QAction* pAction = m_pRecentMenu->addAction(QFileInfo(rqsPath).fileName());
        pAction->setToolTip(rqsPath);
        pAction->setStatusTip(rqsPath);
        connect(pAction, &QAction::triggered, this,
                [this, rqsPath] { OpenRecentProject(rqsPath); });
    }
}

void MainWindow::OpenRecentProject(const QString& rqsFileName)
{
    // A path that no longer leads to a file is dropped from the list without asking about unsaved
    // changes.
    if (!QFileInfo(rqsFileName).isFile())
    {
        RecentProjects::Remove(rqsFileName);
        ShowStatus(QStringLiteral("'%1' no longer exists and was removed from the recent projects.")
                       .arg(rqsFileName));
        return;
    }
    m_qsPendingFile = rqsFileName;
    PromptUnsavedChanges(caOpenFile);
}

void MainWindow::OpenDroppedProject(const QString& rqsFileName)
{
    m_qsPendingFile = rqsFileName;
    PromptUnsavedChanges(caOpenFile);
}

void MainWindow::RememberProject(const QString& rqsFileName)
{
    RecentProjects::Add(rqsFileName);
    webass::QWAFileManager::RememberProjectFile(rqsFileName);
}

bool MainWindow::WriteProject(QByteArray* pBytes)
{
    const ProjectWriter::Result written = ProjectWriter::Write(*m_pModel);
    // The capacity notice is only informational; the bytes are still handed back and written.ok
    // decides success.
    if (written.overCapacity)
        QMessageBox::information(nullptr, ProjectWriter::CapacityTitle(),
                                 ProjectWriter::CapacityText(), QMessageBox::Ok);
    *pBytes = written.bytes;
    return written.ok;
}

void MainWindow::OnSave()
{
    SaveProject();
}

bool MainWindow::SaveProject()
{
    if (!m_pModel)
        return false;
    QByteArray bytes;
    if (!WriteProject(&bytes))
    {
        ShowStatus(QStringLiteral("Failed to save '%1'.").arg(m_pModel->FileName()));
        return false;
    }
    bool bSaved = false;
    webass::QWAFileManager manager;
    connect(&manager, &webass::QWAFileManager::FileSavedAs, this, &MainWindow::OnSaveFinished);
    // bSaved becomes true only if FileSavedAs is emitted while the local manager exists. Its
    // connections end when it goes out of scope.
    connect(&manager, &webass::QWAFileManager::FileSavedAs, this, [&bSaved] { bSaved = true; });
    connect(&manager, &webass::QWAFileManager::StatusMessage, this, &MainWindow::ShowStatus);
    // The model's IsNew flag is passed to the manager along with the bytes and file details.
    manager.Save(bytes, m_pModel->FileName(), m_pModel->FileExtension(), m_pModel->FileFilter(),
                 m_pModel->IsNew());
    return bSaved;
}

void MainWindow::OnSaveAs()
{
    if (!m_pModel)
        return;
    QByteArray bytes;
    if (!WriteProject(&bytes))
    {
        qWarning("MainWindow: Error opening buffer for SaveAs");
        ShowStatus(QStringLiteral("Failed to save '%1'.").arg(m_pModel->FileName()));
        return;
    }
    webass::QWAFileManager manager;
    connect(&manager, &webass::QWAFileManager::FileSavedAs, this, &MainWindow::OnSaveFinished);
    connect(&manager, &webass::QWAFileManager::StatusMessage, this, &MainWindow::ShowStatus);
    // Success is handled only through FileSavedAs; this method reports nothing back to its caller.
    manager.SaveAs(bytes, m_pModel->FileExtension(), m_pModel->FileName(), m_pModel->FileFilter());
}

void MainWindow::OnSaveFinished(const QString& qsFileName)
{
    if (!m_pModel)
        return;
    // The saved name becomes the project's file name; the new flag is cleared and the model marked
    // clean, so the title loses its "*".
    m_pModel->SetFileName(qsFileName);
    m_pModel->SetNew(false);
    m_pModel->SetClean();
    ChangeWindowTitle();
    RememberProject(qsFileName);
}

void MainWindow::OnClose()
{
    CloseProject();
}

void MainWindow::OnUnits()
{
    if (!m_pActionUnits->isChecked())
    {
        if (m_pDialogUnits)
            m_pDialogUnits->hide();
        return;
    }
    // Without a project there are no units to edit, so the action is unchecked again.
    if (!m_pModel)
    {
        m_pActionUnits->setChecked(false);
        return;
    }
    auto* pDialog = new DialogUnitGroup(this, m_pModel->Units(), m_pModel->UnitGroupIds());
    connect(pDialog, &QDialog::finished, this, &MainWindow::OnUnitsFinished);
    m_pDialogUnits = pDialog;
    pDialog->show();
}

void MainWindow::OnUnitsFinished(int iResult)
{
    const auto* pDialog = qobject_cast<const DialogUnitGroup*>(m_pDialogUnits.data());
    const bool bApply =
        iResult == QDialog::Accepted || iResult == DialogUnitGroup::SaveDefaultsResult;
    if (bApply && pDialog && m_pModel)
    {
        const parameter::GlobalUnits units = pDialog->Result();
        if (iResult == DialogUnitGroup::SaveDefaultsResult)
            parameter::SaveGlobalUnits(units);
        m_pModel->ApplyUnits(units);
        // The properties panel is redrawn so its values show the new units.
        m_pCentral->RefreshProperties();
    }
    m_pActionUnits->setChecked(false);
}

void MainWindow::OnZoomIn()
{
    if (WidgetPage* pPage = m_pCentral->CurrentPage())
        pPage->ZoomIn();
    // The buttons are updated even without a page; ZoomButtons then does nothing.
    ZoomButtons();
}

void MainWindow::OnZoomOut()
{
    if (WidgetPage* pPage = m_pCentral->CurrentPage())
        pPage->ZoomOut();
    ZoomButtons();
}

void MainWindow::OnZoomDefault()
{
    if (WidgetPage* pPage = m_pCentral->CurrentPage())
        pPage->ZoomDefault();
    ZoomButtons();
}

void MainWindow::OnClear()
{
    if (WidgetPage* pPage = m_pCentral->CurrentPage())
        pPage->Clear();
}

void MainWindow::OnAbout()
{
    if (!m_pActionAbout->isChecked())
    {
        if (m_pDialogAbout)
            m_pDialogAbout->hide();
        return;
    }
    auto* pDialog = new DialogAbout;
    // toggle() emits toggled, not triggered, so closing the dialog unchecks the action without
    // calling OnAbout again.
    connect(pDialog, &QDialog::finished, this, &MainWindow::ToggleAbout);
    m_pDialogAbout = pDialog;
    pDialog->show();
}

void MainWindow::ToggleAbout()
{
    m_pActionAbout->toggle();
}

void MainWindow::OnScreenShot()
{
    WidgetPage* pPage = m_pCentral->CurrentPage();
    if (!m_pModel || pPage == nullptr)
        return;
    // The page also puts the picture on the clipboard.
    const QPixmap pixmap = pPage->ScreenShotImage();
    webass::QWAFileManager manager;
    connect(&manager, &webass::QWAFileManager::StatusMessage, this, &MainWindow::ShowStatus);
    // The file manager reports the outcome through StatusMessage while it exists.
    manager.SaveImage(pixmap, QStringLiteral("png"), QStringLiteral("Screenshot"), QString());
}

void MainWindow::OnExportFXB()
{
    // The saved project file is the input: an unsaved or cancelled project exports nothing.
    if (!m_pModel || !SaveProject())
        return;
    const QString qsProject = m_pModel->FileName();
    // The output path is derived from the project's file name, so it is computed after the save
    // has settled that name.
    const QString qsOutput = tovi::FxbConverter::FxbPath(qsProject);
    QFile file(qsProject);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qWarning() << "Failed to open" << qsProject;
        ShowStatus(QStringLiteral("Failed to open '%1'.").arg(qsProject));
        return;
    }
    tovi::FxbConverter converter;
    // The converter works on the text of the saved file, not on the model in memory.
    if (!converter.Convert(file.readAll()))
    {
        qWarning() << "Convertion failed on" << qsProject;
        ShowStatus(QStringLiteral("Export failed: %1").arg(converter.Error().trimmed()));
        return;
    }
    if (!converter.WriteFxb(qsOutput))
    {
        qWarning() << "Saving failed." << qsProject;
        ShowStatus(QStringLiteral("Export failed: %1").arg(converter.Error().trimmed()));
        return;
    }
    ShowStatus(QStringLiteral("Exported '%1'.").arg(qsOutput));
}

void MainWindow::OnExportSVG()
{
    WidgetPage* pPage = m_pCentral->CurrentPage();
    // Only a page whose scene has a scale item can export a scale.
    if (!m_pModel || pPage == nullptr || pPage->Scene()->GetScaleItem() == nullptr)
        return;
    const QString qsOutput = vexa::ScaleSvgExport::SvgPath(m_pModel->FileName());
    const auto* pScale = dynamic_cast<const vexa::ScaleBase*>(pPage->Scene()->GetScaleItem());
    if (m_pModel->GetInstrument().Type() != vexa::itTovi || pScale == nullptr)
    {
        qWarning().noquote() << "No Painter for instrument type"
                             << vexa::TypeName(m_pModel->GetInstrument().Type());
    }
    else
    {
        QString qsError;
        // Write reports its failure text through qsError, and that text is shown as is.
        if (!vexa::ScaleSvgExport::Write(*pScale, qsOutput, &qsError))
        {
            ShowStatus(qsError);
            return;
        }
    }
    ShowStatus(QStringLiteral("Exported '%1'.").arg(qsOutput));
}

void MainWindow::OnEngineSelectionChanged(const QString& qs)
{
    // The choice is stored as the setting even when no project is open.
    EngineSetting::Store(qs);
    // Choosing another engine changes the project, one undo step of the page in view; showing
    // the engine of a file just opened, or one that undo or redo brings back, does not.
    if (m_pModel && m_pModel->EngineName() != qs)
    {
        if (WidgetPage* pPage = m_pCentral->CurrentPage())
        {
            // The command gets the old and new names and the box, so undo and redo can put back
            // both the model's engine and the shown entry.
            pPage->UndoStack()->push(new EngineCommand(m_pModel.get(), m_pEngineBox, pPage->Scene(),
                                                       m_pModel->EngineName(), qs));
        }
        else
        {
            // Without a page there is no undo stack, so the change is applied directly and the
            // project marked modified.
            m_pModel->SetEngineName(qs);
            m_pModel->SetModified();
        }
    }
    // The engine number in the item data reaches every page through the central widget.
    m_pCentral->SetEngine(m_pEngineBox->currentData().toInt());
}

void MainWindow::closeEvent(QCloseEvent* pEvent)
{
    if (m_pModel && m_pModel->IsModified())
    {
        pEvent->ignore();
        // The window stays open while the user answers. The Exit route then closes the project and
        // calls close() again, and that second call is accepted.
        PromptUnsavedChanges(caExit);
        return;
    }
    pEvent->accept();
}

void MainWindow::resizeEvent(QResizeEvent* pEvent)
{
    QMainWindow::resizeEvent(pEvent);
    // A resize hides an open About dialog, or otherwise an open Units dialog, and unchecks its
    // action. setChecked emits no triggered, and the dialog is only hidden, so neither OnAbout nor
    // OnUnitsFinished runs.
    if (m_pDialogAbout && m_pActionAbout->isChecked())
    {
        m_pDialogAbout->hide();
        m_pActionAbout->setChecked(false);
    }
    else if (m_pDialogUnits && m_pActionUnits->isChecked())
    {
        m_pDialogUnits->hide();
        m_pActionUnits->setChecked(false);
    }
}

} // namespace gui
