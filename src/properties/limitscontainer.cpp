/*
 * Edits the band limits of the selected elements in a band strip with add and remove buttons, a
 * ratio choice and one weight spin box per band. SetItems fills the strip with the engine's
 * default bands when all items share a function, then restores the first item's relative weights;
 * RefreshValues repeats it. Scene signals keep the buttons, the ratio list and the order warning
 * in step. OnApply stores the ratio on every item, plus the limits mapped from an ordered strip,
 * under one command id.
 */
#include "properties/limitscontainer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include "parameter/defaultbands.h"
#include "parameter/paramfunction.h"
#include "properties/bandrectitem.h"
#include "properties/bandscene.h"
#include "properties/bandview.h"
#include "properties/defaultsloader.h"
#include "properties/selectionedit.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"

namespace gui
{

namespace
{

constexpr int kViewMinHeight = 140;
constexpr int kViewMaxHeight = 160;
constexpr int kToolSize = 25;
constexpr int kApplyWidth = 80;

// The weights stored under ptRatioValues, whichever form the value has.
QList<int> StoredWeights(const QVariant& rValue)
{
    QList<int> weights;
    // A string holds weights separated by spaces, as "2 1 1"; any other variant is read through
    // toStringList. Parts that are not integers are dropped, so "2 x 3" gives 2 and 3.
    const QStringList parts = rValue.type() == QVariant::String
                                  ? rValue.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                  : rValue.toStringList();
    for (const QString& rqsPart : parts)
    {
        bool bOk = false;
        const int iWeight = rqsPart.toInt(&bOk);
        if (bOk)
            weights << iWeight;
    }
    return weights;
}

} // namespace

QString LimitsContainer::RatioText(int iMode)
{
    // These texts are stored under ptRatio and compared in SetItems, and the list index doubles as
    // the mode, so index 0 must stay Absolute and 1 Relative.
    return iMode == BandScene::rmRelative ? QStringLiteral("Relative Ratio")
                                          : QStringLiteral("Absolute Ratio");
}

LimitsContainer::LimitsContainer(PropertyGroup eSection, QWidget* pParent)
    : PropertyContainer(eSection, pParent), m_pScene(new BandScene(this)),
      m_pView(new BandView(m_pScene)), m_pSpinLayout(new QHBoxLayout), m_pRatioList(new QComboBox),
      m_pAddButton(new QPushButton), m_pRemoveButton(new QPushButton),
      m_pApplyButton(new QPushButton(QStringLiteral("Apply"))), m_pOrderLabel(new QLabel)
{
    m_pView->setMinimumHeight(kViewMinHeight);
    m_pView->setMaximumHeight(kViewMaxHeight);
    m_pAddButton->setIcon(QIcon(QStringLiteral(":Action/New")));
    m_pRemoveButton->setIcon(QIcon(QStringLiteral(":Action/Trash")));
    m_pAddButton->setToolTip(QStringLiteral("Add a band"));
    m_pRemoveButton->setToolTip(QStringLiteral("Remove the selected bands"));
    for (QPushButton* pButton : {m_pAddButton, m_pRemoveButton})
        pButton->setFixedSize(kToolSize, kToolSize);
    m_pRemoveButton->setEnabled(false);
    m_pApplyButton->setFixedWidth(kApplyWidth);
    m_pRatioList->addItems({RatioText(BandScene::rmAbsolute), RatioText(BandScene::rmRelative)});
    m_pOrderLabel->setWordWrap(true);
    m_pOrderLabel->setStyleSheet(QStringLiteral("color: rgb(200, 60, 20);"));
    m_pOrderLabel->hide();

    auto* pStripRow = new QHBoxLayout;
    pStripRow->addWidget(m_pView);
    auto* pTools = new QVBoxLayout;
    pTools->addWidget(m_pAddButton);
    pTools->addWidget(m_pRemoveButton);
    pTools->addStretch();
    pStripRow->addLayout(pTools);
    auto* pRatioRow = new QHBoxLayout;
    pRatioRow->addWidget(m_pRatioList);
    pRatioRow->addWidget(m_pApplyButton);
    m_pLayout->addLayout(pStripRow);
    m_pLayout->addWidget(m_pOrderLabel);
    m_pLayout->addLayout(pRatioRow);
    m_pLayout->addLayout(m_pSpinLayout);

    connect(m_pScene, &QGraphicsScene::selectionChanged, this,
            &LimitsContainer::OnSelectionChanged);
    // changed arrives from the next event loop pass after the scene updates, StripChanged straight
    // from the scene's own edits; both refresh the same controls.
    connect(m_pScene, &QGraphicsScene::changed, this, &LimitsContainer::OnSceneChanged);
    connect(m_pScene, &BandScene::StripChanged, this, &LimitsContainer::OnSceneChanged);
    connect(m_pScene, &BandScene::ItemRemoved, this, &LimitsContainer::RemoveRatioSpinbox);
    connect(m_pRatioList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LimitsContainer::OnRatioOptionChanged);
    connect(m_pApplyButton, &QPushButton::clicked, this, &LimitsContainer::OnApply);
    connect(m_pAddButton, &QPushButton::clicked, this, &LimitsContainer::OnAddItem);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &LimitsContainer::OnRemoveItem);
    OnSceneChanged();
}

void LimitsContainer::ClearItems()
{
    m_pScene->ClearBands();
    for (QSpinBox* pSpin : qAsConst(m_spinBoxes))
    {
        pSpin->hide();
        m_pSpinLayout->removeWidget(pSpin);
        pSpin->deleteLater();
    }
    m_spinBoxes.clear();
    // The index change, if any, runs OnRatioOptionChanged, which now finds no spin boxes.
    m_pRatioList->setCurrentIndex(BandScene::rmAbsolute);
    PropertyContainer::ClearItems();
    OnSceneChanged();
}

void LimitsContainer::SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack)
{
    ClearItems();
    if (rItems.isEmpty())
        return;
    m_items = rItems;
    m_pUndoStack = pStack;
    FacetraGraphicsItem* pFirst = m_items.first();
    // The strip is filled only when every item has the same function; a mixed selection gets an
    // empty strip and no spin boxes.
    if (SelectionEdit::IsShared(m_items, ptFunction))
    {
        const int iFunction = pFirst->GetFunction();
        const parameter::BandContainer bands =
            iFunction > parameter::fnNone && iFunction <= parameter::fnLast
                ? parameter::DefaultBands::Get(m_iEngineType,
                                               static_cast<parameter::Function>(iFunction))
                : parameter::BandContainer();
        m_pScene->SetBands(bands);
        // One weight box per band edge, each starting at 1, so the weights start equal.
        for (int i = 0; i < bands.edges.size(); ++i)
            AddRatioSpinBox(1);
    }
    // Only the first item's ratio decides. Its weights fill the boxes in order; stored weights
    // beyond the boxes are ignored, and boxes past the stored weights keep 1.
    if (pFirst->GetProperty(ptRatio).toString() == RatioText(BandScene::rmRelative))
    {
        const QList<int> weights = StoredWeights(pFirst->GetProperty(ptRatioValues));
        for (int i = 0; i < weights.size() && i < m_spinBoxes.size(); ++i)
        {
            // Blocked, so each box filled does not send a partly filled weight list to the scene.
            const QSignalBlocker blocker(m_spinBoxes.at(i));
            m_spinBoxes.at(i)->setValue(weights.at(i));
        }
        m_pRatioList->setCurrentIndex(BandScene::rmRelative);
    }
    // Called directly because setCurrentIndex sends nothing when the index is already shown, as
    // after ClearItems has set Absolute.
    OnRatioOptionChanged(m_pRatioList->currentIndex());
    OnSceneChanged();
}

void LimitsContainer::RefreshValues()
{
    // A new function brings its own default bands; the strip starts again from them.
    const QList<FacetraGraphicsItem*> items = m_items;
    SetItems(items, m_pUndoStack);
}

void LimitsContainer::AddRatioSpinBox(int iValue)
{
    auto* pSpin = new QSpinBox;
    pSpin->setMinimum(1);
    pSpin->setValue(iValue);
    connect(pSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LimitsContainer::OnRatioValueChanged);
    m_pSpinLayout->addWidget(pSpin);
    m_spinBoxes << pSpin;
    UpdateSpinBoxVisibility();
}

void LimitsContainer::UpdateSpinBoxVisibility()
{
    // The boxes show only in relative mode with two or more bands.
    const bool bShown =
        m_pRatioList->currentIndex() == BandScene::rmRelative && m_spinBoxes.size() > 1;
    for (QSpinBox* pSpin : qAsConst(m_spinBoxes))
        pSpin->setVisible(bShown);
}

QList<float> LimitsContainer::SpinWeights() const
{
    QList<float> weights;
    for (const QSpinBox* pSpin : m_spinBoxes)
        weights << float(pSpin->value());
    return weights;
}

void LimitsContainer::OnAddItem()
{
    if (m_pScene->BandCount() >= BandScene::MaxBands)
        return;
    m_pScene->AddBand();
    // The new band gets a weight box of 1, keeping one box per band in the same order.
    AddRatioSpinBox(1);
    m_pScene->SetRatio(m_pRatioList->currentIndex(), SpinWeights());
    OnSceneChanged();
}

void LimitsContainer::OnRemoveItem()
{
    // Spin boxes of removed bands go through the scene's ItemRemoved signal, which is connected to
    // RemoveRatioSpinbox.
    m_pScene->RemoveSelectedBands();
    OnSceneChanged();
}

void LimitsContainer::RemoveRatioSpinbox(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_spinBoxes.size())
        return;
    QSpinBox* pSpin = m_spinBoxes.takeAt(iIndex);
    m_pSpinLayout->removeWidget(pSpin);
    pSpin->hide();
    pSpin->deleteLater();
    UpdateSpinBoxVisibility();
    // Sends the remaining weights again; the mode is read from the scene, not from the list.
    m_pScene->SetRatio(m_pScene->RatioMode(), SpinWeights());
}

void LimitsContainer::OnSelectionChanged()
{
    bool bBandSelected = false;
    for (QGraphicsItem* pItem : m_pScene->selectedItems())
        bBandSelected = bBandSelected || dynamic_cast<BandRectItem*>(pItem) != nullptr;
    m_pRemoveButton->setEnabled(bBandSelected);
}

void LimitsContainer::OnSceneChanged()
{
    const int n = m_pScene->BandCount();
    m_pAddButton->setEnabled(n < BandScene::MaxBands);
    m_pRatioList->setEnabled(n >= 2);
    // With fewer than two bands the list falls back to Absolute, and that index change runs
    // OnRatioOptionChanged.
    if (n < 2 && m_pRatioList->currentIndex() != BandScene::rmAbsolute)
        m_pRatioList->setCurrentIndex(BandScene::rmAbsolute);
    const QString qsOrder = m_pScene->OrderMessage();
    m_pOrderLabel->setText(qsOrder);
    m_pOrderLabel->setVisible(!qsOrder.isEmpty());
}

void LimitsContainer::OnRatioOptionChanged(int iIndex)
{
    UpdateSpinBoxVisibility();
    m_pScene->SetRatio(iIndex, SpinWeights());
}

void LimitsContainer::OnRatioValueChanged()
{
    m_pScene->SetRatio(m_pRatioList->currentIndex(), SpinWeights());
}

void LimitsContainer::SetBandContainer()
{
    m_editedBands = m_pScene->Bands();
}

parameter::BandContainer LimitsContainer::EditedBands() const
{
    return m_pScene->Bands();
}

void LimitsContainer::OnApply()
{
    if (m_items.isEmpty() || m_pUndoStack == nullptr)
        return;
    QVariantList weights;
    // Weights are stored only in relative mode; absolute mode stores an empty list.
    if (m_pRatioList->currentIndex() == BandScene::rmRelative)
    {
        for (const QSpinBox* pSpin : qAsConst(m_spinBoxes))
            weights << pSpin->value();
    }
    const PropertyValues ratio = {qMakePair(ptRatio, QVariant(m_pRatioList->currentText())),
                                  qMakePair(ptRatioValues, QVariant(weights))};
    SetBandContainer();
    const QString qsOrder = m_pScene->OrderMessage();
    // Limits go out only when the strip has bands and they ascend; otherwise every item counts as
    // unmapped.
    const bool bBands = !m_editedBands.edges.isEmpty() && qsOrder.isEmpty();

    // One command per element under one id: the ratio and, where the strip
    // fits the element's band layouts, its limits and end styles.
    const int iId = EditCommand::NewId();
    int iUnmapped = 0;
    for (FacetraGraphicsItem* pItem : qAsConst(m_items))
    {
        PropertyValues values = ratio;
        const PropertyValues limits =
            bBands ? DefaultsLoader::LimitValues(*pItem, m_editedBands) : PropertyValues();
        if (limits.isEmpty())
            ++iUnmapped;
        values.append(limits);
        // Pushed even when only the ratio changes, so every item gets exactly one command under
        // the id.
        m_pUndoStack->push(new EditCommand(pItem, values, iId));
    }
    ValidateItems();
    // At most one notice, in this order: limits out of order, no bands, then elements the bands do
    // not fit.
    if (!qsOrder.isEmpty())
        emit Notice(qsOrder + QStringLiteral(" Only the ratio was stored."));
    else if (m_editedBands.edges.isEmpty())
        emit Notice(QStringLiteral("No bands to apply; only the ratio was stored."));
    else if (iUnmapped > 0)
        emit Notice(QStringLiteral("These bands do not fit the element's limits; only the ratio "
                                   "was stored."));
}

} // namespace gui
