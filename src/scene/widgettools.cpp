/*
 * Builds the row of editing controls below a page as a grid layout: position boxes, align, centre
 * and distribute buttons, a size label, grid and snap controls, and on Tovi standard scale pages a
 * switch for scale editing. Button clicks go straight to the scene's Align, Center or Distribute,
 * with the current align mode where one applies. The page's NumberOfItemsSelected signal drives
 * SelectionHandler, which decides which controls are usable for that count. Stored choices are
 * read from QSettings while the controls are built and are written back only by the slots that
 * handle the user's changes.
 */
#include "scene/widgettools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>

#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"

namespace gui
{

namespace
{

// Each key is read once while its control is built and written only by that control's change slot.
const char* const KeyAlign = "WidgetTools/Align";
const char* const KeyGrid = "WidgetTools/Grid";
const char* const KeyGridX = "WidgetTools/GridX";
const char* const KeyGridY = "WidgetTools/GridY";
const char* const KeySnap = "WidgetTools/Snap";
const char* const KeyScale = "WidgetTools/Scale";

// The align box stores its visible text, so these texts are also the stored values; renaming one
// makes a stored choice fall back to the default.
const char* const TextToSelection = "To selection";
const char* const TextToScreen = "To screen";

constexpr int PositionLimit = 10000;
constexpr int PositionStep = 10;
const QSize GridBoxSize(40, 25);
const QSize ButtonIconSize(20, 20);

// The tools keep their values as decimal text, as the other stored choices are.
int ReadNumber(const char* pKey, int iDefault)
{
    bool bOk = false;
    // The default goes in as text, so a missing key and a stored value that does not parse (toInt
    // clears bOk) both return iDefault.
    const int iValue = QSettings().value(pKey, QString::number(iDefault)).toString().toInt(&bOk);
    return bOk ? iValue : iDefault;
}

void WriteNumber(const char* pKey, int iValue)
{
    QSettings().setValue(pKey, QString::number(iValue));
}

Qt::CheckState CheckState(int iState)
{
    // Any stored value other than Qt::Checked, the partial state included, becomes Unchecked, so a
    // box is never restored half checked.
    return iState == Qt::Checked ? Qt::Checked : Qt::Unchecked;
}

QWidget* Group(const QString& rqsTitle, QLayout* pLayout)
{
    // The group box takes over the layout; the caller places the box in the grid.
    auto* pGroup = new QGroupBox(rqsTitle);
    pLayout->setContentsMargins(4, 2, 4, 2);
    pGroup->setLayout(pLayout);
    return pGroup;
}

} // namespace

WidgetTools::WidgetTools(FacetraScene* pScene, WidgetPage* pPage, bool bToviStandardScale)
    : m_pScene(pScene), m_pPage(pPage)
{
    // The creators must all run before SelectionHandler(0) and ApplyGrid, which use the boxes,
    // combo and buttons they make. Their order also fixes the order of m_buttons, which
    // EnableButtons depends on.
    addWidget(CreatePositionGroup(), 0, 0);
    addWidget(CreateAlignGroup(), 0, 1);
    addWidget(CreateDistributeGroup(), 0, 2);
    addWidget(CreateSizeGroup(), 0, 3);
    addWidget(CreateGridRow(), 1, 0, 1, 3);
    // Without the scale group m_pScale stays null, and ScaleEditing then reports true.
    if (bToviStandardScale)
    {
        addWidget(CreateScaleGroup(), 1, 3);
    }
    // Stretching the empty fifth column keeps the groups packed to the left.
    setColumnStretch(4, 1);

    connect(m_pPage, &WidgetPage::NumberOfItemsSelected, this, &WidgetTools::SelectionHandler);
    // Starts with nothing selected, so every button and the align box begin disabled.
    SelectionHandler(0);
    // Applying the stored choices stores nothing: only the user's changes are written back.
    ApplyGrid();
}

QWidget* WidgetTools::CreatePositionGroup()
{
    auto* pLayout = new QHBoxLayout;
    m_pX = new QSpinBox;
    m_pY = new QSpinBox;
    for (QSpinBox* pBox : {m_pX, m_pY})
    {
        pBox->setRange(-PositionLimit, PositionLimit);
        pBox->setSingleStep(PositionStep);
        // editingFinished comes from the user's edits, not from setValue, so values put in by
        // ShowGeometry or SelectionHandler are not sent back as a move.
        connect(pBox, &QSpinBox::editingFinished, this, &WidgetTools::OnPositionChanged);
    }
    pLayout->addWidget(new QLabel("x"));
    pLayout->addWidget(m_pX);
    pLayout->addWidget(new QLabel("y"));
    pLayout->addWidget(m_pY);
    return Group("Position", pLayout);
}

QToolButton* WidgetTools::CreateButton(const QString& rqsIcon, const QString& rqsToolTip,
                                       void (WidgetTools::*pSlot)())
{
    auto* pButton = new QToolButton;
    pButton->setIcon(QIcon(rqsIcon));
    pButton->setIconSize(ButtonIconSize);
    pButton->setToolTip(rqsToolTip);
    pButton->setAutoRaise(true);
    connect(pButton, &QToolButton::clicked, this, pSlot);
    // Buttons are appended in creation order; EnableButtons enables a prefix of this list, so the
    // six align and centre buttons must be created before the two distribute buttons.
    m_buttons.append(pButton);
    return pButton;
}

QWidget* WidgetTools::CreateAlignGroup()
{
    auto* pLayout = new QHBoxLayout;
    pLayout->addWidget(CreateButton(":Tools/AlignTop", "Align Top Edges", &WidgetTools::AlignTop));
    pLayout->addWidget(
        CreateButton(":Tools/AlignLeft", "Align Left Edges", &WidgetTools::AlignLeft));
    pLayout->addWidget(
        CreateButton(":Tools/AlignBottom", "Align Bottom Edges", &WidgetTools::AlignBottom));
    pLayout->addWidget(
        CreateButton(":Tools/AlignRight", "Align Right Edges", &WidgetTools::AlignRight));
    pLayout->addWidget(
        CreateButton(":Tools/CenterVer", "Vertical Center", &WidgetTools::CenterVertical));
    pLayout->addWidget(
        CreateButton(":Tools/CenterHor", "Horizontal Center", &WidgetTools::CenterHorizontal));

    m_pAlignMode = new QComboBox;
    // The item data is the ToSelection or ToScreen value that AlignMode returns; the first item
    // added is current when nothing is restored.
    m_pAlignMode->addItem(TextToSelection, ToSelection);
    m_pAlignMode->addItem(TextToScreen, ToScreen);
    const QString qsStored = QSettings().value(KeyAlign, TextToSelection).toString();
    if (m_pAlignMode->findText(qsStored) >= 0)
    {
        // Restored before the signal is connected, so the stored text is not written again and
        // EnableButtons does not run while buttons are still being made.
        m_pAlignMode->setCurrentText(qsStored);
    }
    connect(m_pAlignMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WidgetTools::OnAlignSelectionChanged);
    pLayout->addWidget(m_pAlignMode);
    // A single "&" in a group title would mark a shortcut letter instead of showing.
    return Group("Align && Center", pLayout);
}

QWidget* WidgetTools::CreateDistributeGroup()
{
    auto* pLayout = new QHBoxLayout;
    pLayout->addWidget(
        CreateButton(":Tools/DistributeVer", "Vertical Distribution", &WidgetTools::DistributeVer));
    pLayout->addWidget(CreateButton(":Tools/DistributeHor", "Horizontal Distribution",
                                    &WidgetTools::DistributeHor));
    return Group("Distribute", pLayout);
}

QWidget* WidgetTools::CreateSizeGroup()
{
    auto* pLayout = new QHBoxLayout;
    m_pSize = new QLabel;
    m_pSize->setMinimumWidth(90);
    pLayout->addWidget(m_pSize);
    return Group("Size", pLayout);
}

QWidget* WidgetTools::CreateGridRow()
{
    auto* pRow = new QWidget;
    auto* pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(4, 0, 4, 0);

    m_pGrid = new QCheckBox("Show grid");
    m_pGrid->setCheckState(CheckState(ReadNumber(KeyGrid, Qt::Unchecked)));
    m_pGridX = new QSpinBox;
    // Ranges are set before the stored counts so that setValue clamps a count above the scene's
    // maximum to it. The counts are restored before their signals are connected below; otherwise
    // AddGrid would run ApplyGrid while m_pSnap does not exist yet.
    m_pGridX->setRange(0, m_pScene->MaxGridColumns());
    m_pGridY = new QSpinBox;
    m_pGridY->setRange(0, m_pScene->MaxGridRows());
    m_pGridX->setValue(ReadNumber(KeyGridX, 1));
    m_pGridY->setValue(ReadNumber(KeyGridY, 1));
    m_pSnap = new QCheckBox("Snap to grid");
    m_pSnap->setCheckState(CheckState(ReadNumber(KeySnap, Qt::Unchecked)));

    pLayout->addWidget(m_pGrid);
    for (QSpinBox* pBox : {m_pGridX, m_pGridY})
    {
        pBox->setFixedSize(GridBoxSize);
        connect(pBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &WidgetTools::AddGrid);
    }
    pLayout->addWidget(m_pGridX);
    pLayout->addWidget(new QLabel("x"));
    pLayout->addWidget(m_pGridY);
    pLayout->addWidget(m_pSnap);
    pLayout->addStretch(1);

    connect(m_pGrid, &QCheckBox::stateChanged, this, &WidgetTools::ShowGrid);
    connect(m_pSnap, &QCheckBox::stateChanged, this, &WidgetTools::Snapping);
    return pRow;
}

QWidget* WidgetTools::CreateScaleGroup()
{
    auto* pLayout = new QHBoxLayout;
    m_pScale = new QCheckBox("Enable scale editing");
    m_pScale->setCheckState(CheckState(ReadNumber(KeyScale, Qt::Unchecked)));
    connect(m_pScale, &QCheckBox::stateChanged, this, &WidgetTools::OnScaleEditChanged);
    pLayout->addWidget(m_pScale);
    return Group("Scale", pLayout);
}

int WidgetTools::AlignMode() const
{
    return m_pAlignMode->currentData().toInt();
}

bool WidgetTools::ScaleEditing() const
{
    // Pages built without the switch always allow scale editing.
    return m_pScale == nullptr || m_pScale->checkState() == Qt::Checked;
}

void WidgetTools::ShowGeometry(const QPoint& rqpPos, const QSize& rqsSize)
{
    m_pX->setValue(rqpPos.x());
    m_pY->setValue(rqpPos.y());
    m_pSize->setText(QString("( %1 x %2 )").arg(rqsSize.width()).arg(rqsSize.height()));
}

void WidgetTools::AlignTop()
{
    m_pScene->Align(amTop, AlignMode());
}

void WidgetTools::AlignBottom()
{
    m_pScene->Align(amBottom, AlignMode());
}

void WidgetTools::AlignLeft()
{
    m_pScene->Align(amLeft, AlignMode());
}

void WidgetTools::AlignRight()
{
    m_pScene->Align(amRight, AlignMode());
}

void WidgetTools::CenterVertical()
{
    m_pScene->Center(amCenterVertical, AlignMode());
}

void WidgetTools::CenterHorizontal()
{
    m_pScene->Center(amCenterHorizontal, AlignMode());
}

void WidgetTools::DistributeHor()
{
    m_pScene->Distribute(amCenterHorizontal);
}

void WidgetTools::DistributeVer()
{
    m_pScene->Distribute(amCenterVertical);
}

void WidgetTools::ApplyGrid()
{
    // UpdateGrid must come first so that GridLineCount reflects the new counts. Snapping is on
    // only when the snap and grid boxes are both checked and the scene reports at least one grid
    // line.
    m_pScene->UpdateGrid(m_pGrid->checkState(), m_pGridX->value(), m_pGridY->value());
    m_pScene->SetSnapping(m_pSnap->checkState() == Qt::Checked &&
                          m_pGrid->checkState() == Qt::Checked && m_pScene->GridLineCount() > 0);
}

void WidgetTools::ShowGrid(int iState)
{
    // The grid is applied from the boxes themselves; iState is only what gets stored.
    ApplyGrid();
    WriteNumber(KeyGrid, iState);
}

void WidgetTools::Snapping(int iState)
{
    ApplyGrid();
    WriteNumber(KeySnap, iState);
}

void WidgetTools::AddGrid()
{
    ApplyGrid();
    // A change to either box stores both counts.
    WriteNumber(KeyGridX, m_pGridX->value());
    WriteNumber(KeyGridY, m_pGridY->value());
}

void WidgetTools::SelectionHandler(int iCount)
{
    // The count is kept so that EnableButtons can run again when the align mode changes.
    m_iSelected = iCount;
    EnableButtons();

    const bool bOne = iCount == 1;
    m_pX->setEnabled(bOne);
    m_pY->setEnabled(bOne);
    // With zero or several items selected, no single position exists, so the fields show 0, 0 and
    // the size is cleared and hidden.
    if (!bOne)
    {
        m_pX->setValue(0);
        m_pY->setValue(0);
        m_pSize->clear();
    }
    m_pSize->setVisible(bOne);
    m_pAlignMode->setEnabled(iCount > 0);
}

void WidgetTools::EnableButtons()
{
    // With one item only To screen makes sense, giving the six align and centre buttons; two items
    // give those six; three or more also enable the two distribute buttons. With two selected,
    // buttons 0 to 5 are on and 6 and 7 are off.
    int iEnabled = 0;
    if (m_iSelected == 1)
    {
        iEnabled = AlignMode() == ToScreen ? AlignButtonCount : 0;
    }
    else if (m_iSelected == 2)
    {
        iEnabled = AlignButtonCount;
    }
    else if (m_iSelected >= 3)
    {
        iEnabled = ButtonCount;
    }
    for (int i = 0; i < m_buttons.size(); ++i)
    {
        m_buttons[i]->setEnabled(i < iEnabled);
    }
}

void WidgetTools::OnPositionChanged()
{
    emit PositionChanged(QPoint(m_pX->value(), m_pY->value()));
}

void WidgetTools::OnAlignSelectionChanged(int /*iIndex*/)
{
    // With one item selected the enabled buttons depend on the mode, so they are worked out again.
    EnableButtons();
    QSettings().setValue(KeyAlign, m_pAlignMode->currentText());
}

void WidgetTools::OnScaleEditChanged(int iState)
{
    // The scene is told at once, and the state is stored for the next run.
    m_pScene->SetScaleEnabled(iState == Qt::Checked);
    WriteNumber(KeyScale, iState);
}

} // namespace gui
