/*
 * Drives the properties panel. A selection from the page is filtered down to elements and scales.
 * When they all share one kind, every section box receives the selection and is shown if the first
 * item has that section. The boxes are made on first use and wired to the banners and to Refresh,
 * and they get the engine type once both they and the engine exist. The bulk actions push their
 * edits onto the undo stack taken at selection time and then reread every box.
 */
#include "properties/widgetproperties.h"

#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "app/messagebanner.h"
#include "model/instrument.h"
#include "properties/alarmcontainer.h"
#include "properties/colorcontainer.h"
#include "properties/defaultsloader.h"
#include "properties/gridcontainer.h"
#include "properties/limitscontainer.h"
#include "properties/scalecolorscontainer.h"
#include "properties/scalecontainer.h"
#include "properties/scalemarkerscontainer.h"
#include "properties/selectionedit.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/propertytable.h"
#include "scene/scalegraphicsitem.h"

namespace gui
{

namespace
{

const QColor kWarningColor(241, 135, 50);
const QColor kInfoColor(140, 135, 100);
// QSettings key that shows the scale style section when true; it defaults to false.
const QString kKeyAdmin = QStringLiteral("Permissions/admin");

} // namespace

WidgetProperties::WidgetProperties(QWidget* pParent)
    : QWidget(pParent), m_pLayout(new QVBoxLayout(this)),
      m_pWarningBanner(new MessageBanner(kWarningColor)),
      m_pInfoBanner(new MessageBanner(kInfoColor)),
      m_pFillButton(new QPushButton(QStringLiteral("Fill with scale data"))),
      m_pDefaultsButton(new QPushButton(QStringLiteral("Load defaults for selection")))
{
    // The section boxes come first in the layout; they are made when first needed.
    auto* pSpacer = new QWidget;
    // The spacer takes the spare height so the boxes stay at the top; boxes inserted later go
    // above it.
    pSpacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pLayout->addWidget(pSpacer);
    m_pLayout->addWidget(m_pWarningBanner);
    m_pLayout->addWidget(m_pInfoBanner);
    m_pLayout->addWidget(m_pFillButton);
    m_pLayout->addWidget(m_pDefaultsButton);
    m_pWarningBanner->hide();
    m_pInfoBanner->hide();
    m_pFillButton->hide();
    m_pDefaultsButton->setEnabled(false);
    connect(m_pFillButton, &QPushButton::clicked, this, &WidgetProperties::RequestScaleData);
    connect(m_pDefaultsButton, &QPushButton::clicked, this, &WidgetProperties::OnLoadDefaults);
}

PropertyContainer* WidgetProperties::CreateContainer(PropertyGroup eSection)
{
    switch (eSection)
    {
    case pgLimits:
        return new LimitsContainer(eSection);
    case pgAlarmLimits:
        return new AlarmContainer(eSection);
    case pgColor:
        return new ColorContainer(eSection);
    // Ticks and labels use the same box type as the drawing style, each as its own instance.
    case pgScale:
    case pgScaleStyle:
        return new ScaleContainer(eSection);
    case pgScaleColors:
        return new ScaleColorsContainer(eSection);
    case pgScaleMarkers:
        return new ScaleMarkersContainer(eSection);
    default:
        return new GridContainer(eSection);
    }
}

const QList<PropertyContainer*>& WidgetProperties::Containers() const
{
    // The editor starts without a project, and the section boxes are a good share of its
    // start-up: they are made the first time anybody reaches for them.
    if (m_containers.isEmpty())
        const_cast<WidgetProperties*>(this)->CreateContainers();
    return m_containers;
}

void WidgetProperties::CreateContainers()
{
    // One box per section, from pgFunction up to pgInvalid, in that order.
    for (int iSection = pgFunction; iSection < pgInvalid; ++iSection)
    {
        PropertyContainer* pContainer = CreateContainer(static_cast<PropertyGroup>(iSection));
        connect(pContainer, &PropertyContainer::ValidationWarning, this,
                &WidgetProperties::OnValidationWarning);
        connect(pContainer, &PropertyContainer::RefreshRequested, this, &WidgetProperties::Refresh);
        connect(pContainer, &PropertyContainer::Notice, this, &WidgetProperties::OnNotice);
        pContainer->hide();
        // Inserting at the current count keeps the boxes in section order above the spacer: the
        // first goes to 0, the second to 1, and the spacer and banners move down.
        m_pLayout->insertWidget(m_containers.size(), pContainer);
        m_containers << pContainer;
    }
    // An engine set before the boxes existed is handed over now; ApplyEngine calls Container,
    // which does not recurse because the list is already filled.
    if (m_bEngineSet)
        ApplyEngine();
}

PropertyContainer* WidgetProperties::Container(PropertyGroup eSection) const
{
    // Values outside the section range, such as pgInvalid, give null without making the boxes.
    return eSection >= pgFunction && eSection < pgInvalid ? Containers().at(eSection) : nullptr;
}

void WidgetProperties::SetEngine(int iEngineType)
{
    m_iEngineType = iEngineType;
    m_bEngineSet = true;
    // Before the boxes exist the value is only stored, and CreateContainers applies it later.
    if (!m_containers.isEmpty())
        ApplyEngine();
}

void WidgetProperties::ApplyEngine()
{
    // qobject_cast gives null when a section's box is of another type, so each call is guarded.
    if (auto* pLimits = qobject_cast<LimitsContainer*>(Container(pgLimits)))
        pLimits->SetEngine(m_iEngineType);
    if (auto* pAlarms = qobject_cast<AlarmContainer*>(Container(pgAlarmLimits)))
        pAlarms->SetEngine(m_iEngineType);
}

void WidgetProperties::SetInstrumentFlags(const vexa::Instrument& rInstrument)
{
    const vexa::InstrumentType eType = rInstrument.Type();
    // Defaults are allowed for Vexa and Tovi instruments; scale data only for Tovi models other
    // than tmAltimeter80.
    m_bDefaultsEnabled = eType == vexa::itVexa || eType == vexa::itTovi;
    m_bScaleDataEnabled =
        eType == vexa::itTovi && rInstrument.Tovi() != vexa::ToviModel::tmAltimeter80;
}

void WidgetProperties::Clear()
{
    // This iterates the stored list directly, so clearing before any box exists does not create
    // the boxes.
    for (PropertyContainer* pContainer : qAsConst(m_containers))
    {
        pContainer->ClearItems();
        pContainer->hide();
    }
    m_pWarningBanner->Clear();
    m_pWarningBanner->hide();
    m_pInfoBanner->Clear();
    m_pInfoBanner->hide();
    m_selection.clear();
    m_pUndoStack = nullptr;
    m_pDefaultsButton->setEnabled(false);
    m_pFillButton->hide();
}

void WidgetProperties::OnItemsSelected(QList<QGraphicsItem*> vpItems, QUndoStack* pStack)
{
    Clear();
    for (QGraphicsItem* pGraphicsItem : vpItems)
    {
        if (pGraphicsItem == nullptr)
            continue;
        // Any group in the selection stops the scan and leaves the panel empty, even when elements
        // were already collected.
        if (pGraphicsItem->type() == ItemTypeGroup)
        {
            // A selection with a group shows an empty panel.
            m_selection.clear();
            return;
        }
        if (pGraphicsItem->type() != ItemTypeElement && pGraphicsItem->type() != ItemTypeScale)
            continue;
        if (FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphicsItem))
            m_selection << pItem;
    }
    if (m_selection.isEmpty())
        return;
    m_pUndoStack = pStack;
    // The defaults action is enabled even for mixed kinds, which return below before any box gets
    // items.
    m_pDefaultsButton->setEnabled(true);

    const int iKind = m_selection.first()->GetKind();
    for (const FacetraGraphicsItem* pItem : qAsConst(m_selection))
    {
        // Mixed kinds leave every box hidden and without items, as Clear left them.
        if (pItem->GetKind() != iKind)
            return;
    }
    UpdateVisibility();
    for (PropertyContainer* pContainer : Containers())
        pContainer->SetItems(m_selection, m_pUndoStack);
    // These are the first item's warnings; later calls to ValidateItems on a box replace them.
    OnValidationWarning(m_selection.first()->GetWarnings());
    if (m_bScaleDataEnabled && iKind == ekValue)
        m_pFillButton->show();
}

void WidgetProperties::UpdateVisibility()
{
    if (m_selection.isEmpty())
        return;
    // The setting is read on every update, so a change to it shows on the next selection or
    // refresh.
    const bool bAdmin = QSettings().value(kKeyAdmin, false).toBool();
    const FacetraGraphicsItem* pFirst = m_selection.first();
    for (PropertyContainer* pContainer : Containers())
    {
        const PropertyGroup eSection = pContainer->Section();
        // A box shows when the first item has its section; pgScaleStyle also needs the admin
        // setting.
        const bool bShown =
            (eSection != pgScaleStyle || bAdmin) && pFirst->HasPropertyGroup(eSection);
        pContainer->setVisible(bShown);
    }
}

void WidgetProperties::Refresh()
{
    for (PropertyContainer* pContainer : Containers())
        pContainer->RefreshValues();
    // A panel showing mixed kinds keeps every section hidden.
    bool bSameKind = true;
    // An empty selection counts as one kind, and UpdateVisibility then returns at once.
    for (const FacetraGraphicsItem* pItem : qAsConst(m_selection))
        bSameKind = bSameKind && pItem->GetKind() == m_selection.first()->GetKind();
    if (bSameKind)
        UpdateVisibility();
}

void WidgetProperties::OnValidationWarning(const QStringList& qsWarn)
{
    // An empty list only hides the banner; a non-empty one replaces its messages.
    if (qsWarn.isEmpty())
    {
        m_pWarningBanner->hide();
        return;
    }
    m_pWarningBanner->SetMessages(qsWarn);
    m_pWarningBanner->show();
}

void WidgetProperties::OnNotice(const QString& rqsText)
{
    m_pInfoBanner->ShowMessage(rqsText, MessageMs);
}

bool WidgetProperties::LoadDefaults(FacetraGraphicsItem* pItem, int iId)
{
    // Fails without loading when the instrument does not allow defaults, or when no item or stack
    // is set.
    if (!m_bDefaultsEnabled || pItem == nullptr || m_pUndoStack == nullptr)
        return false;
    return DefaultsLoader::Load(pItem, m_iEngineType, m_pUndoStack, iId) ==
           DefaultsLoader::lsLoaded;
}

void WidgetProperties::OnLoadDefaults()
{
    if (m_selection.isEmpty() || m_pUndoStack == nullptr)
        return;
    // One id is shared by the defaults of every element in this action.
    const int iId = EditCommand::NewId();
    bool bAllLoaded = true;
    for (FacetraGraphicsItem* pItem : qAsConst(m_selection))
    {
        // A scale knows its own defaults for its scale type.
        if (pItem->type() == ItemTypeScale)
        {
            // Scales reset through their own method, which takes only the stack, and never count
            // as a failure.
            static_cast<ScaleGraphicsItem*>(pItem)->ResetToDefaults(m_pUndoStack);
            continue;
        }
        // LoadDefaults runs first, so one failure does not skip the remaining items.
        bAllLoaded = LoadDefaults(pItem, iId) && bAllLoaded;
    }
    // The message appears only when every element loaded; a failure shows nothing.
    if (bAllLoaded)
        m_pInfoBanner->ShowMessage(QStringLiteral("Default values loaded."), MessageMs);
    Refresh();
}

void WidgetProperties::FillWithScaleData(const PropertyValues& rValues)
{
    if (m_selection.isEmpty())
        return;
    // Values without a ptFunction entry are rejected as a whole, with a notice.
    const bool bHasFunction =
        std::any_of(rValues.begin(), rValues.end(),
                    [](const PropertyValue& rPair) { return rPair.first == ptFunction; });
    if (!bHasFunction)
    {
        m_pInfoBanner->ShowMessage(QStringLiteral("No function found for current scale."),
                                   MessageMs);
        return;
    }
    // Push does nothing when no stack was taken; Refresh runs either way.
    SelectionEdit::Push(m_selection, m_pUndoStack, rValues);
    Refresh();
}

} // namespace gui
