/*
 * Builds the project work area: element and background palettes, one WidgetPage tab per model
 * page, and a scrolling properties panel, side by side in a splitter sized from the primary
 * screen's width. LoadModel clears the old state, fills the palettes, creates and connects the
 * pages, then shows the current page's selection in the panel; Clear undoes all of this. Page and
 * scene notices are passed on through this widget's own signals. The panel gets its selection from
 * a page's ItemSelected or from ShowPageSelection. Double-clicking a palette entry asks the model
 * for a new item and centres it on the current page.
 */
#include "app/widgetcentral.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

#include "model/abstractmodel.h"
#include "properties/widgetproperties.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/scalegraphicsitem.h"
#include "scene/widgetitemslist.h"
#include "scene/widgetpage.h"

namespace gui
{

namespace
{

// Without a screen the columns are laid out for one this wide.
constexpr int FallbackScreenWidth = 1280;
// The palette takes an eighth of the screen width, the properties six thirty-seconds; the
// panel inside the properties tab leaves room for the scroll area's frame.
constexpr int PaletteWidthDivisor = 8;
constexpr int PropertiesWidthNumerator = 6;
constexpr int PropertiesWidthDenominator = 32;
constexpr int PropertiesPanelMargin = 10;

int PrimaryScreenWidth()
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a primary screen the layout uses FallbackScreenWidth, so the widths below are never
    // computed from zero.
    return pScreen != nullptr ? pScreen->geometry().width() : FallbackScreenWidth;
}

} // namespace

WidgetCentral::WidgetCentral(QWidget* pParent)
    : QWidget(pParent), m_pTabsPalette(new QTabWidget), m_pListElements(new WidgetItemsList),
      m_pListBackgrounds(new WidgetItemsList), m_pTabsPages(new QTabWidget),
      m_pTabsProperties(new QTabWidget), m_pPropertiesArea(new QScrollArea),
      m_pProperties(new WidgetProperties)
{
    const int iScreenWidth = PrimaryScreenWidth();

    m_pTabsPalette->setTabPosition(QTabWidget::West);
    m_pTabsPalette->addTab(m_pListElements, "Elements");
    m_pTabsPalette->addTab(m_pListBackgrounds, "Backgrounds");
    // For a 1920-pixel screen the palette is 1920 / 8 = 240 pixels wide.
    m_pTabsPalette->setFixedWidth(iScreenWidth / PaletteWidthDivisor);
    for (WidgetItemsList* pList : {m_pListElements, m_pListBackgrounds})
    {
        connect(pList, &QListWidget::itemDoubleClicked, this, &WidgetCentral::OnItemDoubleClicked);
    }

    // The multiplication comes first in integer arithmetic: a 1920-pixel screen gives 1920 * 6 /
    // 32 = 360, so the tab is 360 wide and the panel at most 350.
    const int iPropertiesWidth =
        iScreenWidth * PropertiesWidthNumerator / PropertiesWidthDenominator;
    m_pProperties->setMaximumWidth(iPropertiesWidth - PropertiesPanelMargin);
    m_pProperties->setFocusPolicy(Qt::StrongFocus);
    // The scroll area sizes the panel to its viewport; the panel's maximum width keeps it inside
    // the fixed-width tab.
    m_pPropertiesArea->setWidgetResizable(true);
    m_pPropertiesArea->setWidget(m_pProperties);
    m_pTabsProperties->addTab(m_pPropertiesArea, "Properties");
    m_pTabsProperties->setFixedWidth(iPropertiesWidth);

    connect(this, &WidgetCentral::ItemSelected, m_pProperties, &WidgetProperties::OnItemsSelected);
    connect(this, &WidgetCentral::UpdateProperties, m_pProperties, &WidgetProperties::Refresh);
    connect(this, &WidgetCentral::ScaleData, m_pProperties, &WidgetProperties::FillWithScaleData);
    // The request is answered synchronously: OnScaleDataRequest emits ScaleData, which the
    // connection above feeds into FillWithScaleData.
    connect(m_pProperties, &WidgetProperties::RequestScaleData, this,
            &WidgetCentral::OnScaleDataRequest);
    // Switching tabs makes the panel show the newly current page's selection.
    connect(m_pTabsPages, &QTabWidget::currentChanged, this, &WidgetCentral::ShowPageSelection);

    auto* pSplitter = new QSplitter;
    pSplitter->addWidget(m_pTabsPalette);
    pSplitter->addWidget(m_pTabsPages);
    pSplitter->addWidget(m_pTabsProperties);
    // Only the pages column, at index 1, takes extra width when the window grows.
    pSplitter->setStretchFactor(1, 1);
    // Without sizes of its own the splitter would give the fixed-width palette a wider
    // section than the palette fills, leaving a blank strip beside it in a wide window.
    pSplitter->setSizes({iScreenWidth / PaletteWidthDivisor, iScreenWidth, iPropertiesWidth});

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(pSplitter);
}

WidgetCentral::~WidgetCentral()
{
    // Clear detaches the panel from the items before the pages are deleted.
    Clear();
}

void WidgetCentral::LoadModel(vexa::AbstractModel* pModel)
{
    // Clearing first keeps pages from two models from ever stacking up; a null model leaves the
    // area empty.
    Clear();
    m_pModel = pModel;
    if (m_pModel == nullptr)
    {
        return;
    }
    m_pListElements->Fill(m_pModel->ElementPalette());
    m_pListBackgrounds->Fill(m_pModel->BackgroundPalette());
    // Neither instrument a project can be made for has background shapes.
    const vexa::InstrumentType eType = m_pModel->GetInstrument().Type();
    const bool bBackgrounds = eType != vexa::itVexa && eType != vexa::itTovi;
    // Hiding the tab, rather than removing it, keeps the list and its index for the next model.
    m_pTabsPalette->setTabVisible(m_pTabsPalette->indexOf(m_pListBackgrounds), bBackgrounds);
    m_pTabsProperties->show();
    m_pProperties->SetInstrumentFlags(m_pModel->GetInstrument());
    CreatePages();
    // This runs again after all pages exist, which also covers a model with no pages, where no tab
    // change is signalled.
    ShowPageSelection();
}

void WidgetCentral::SetEngine(int iEngineType)
{
    m_iEngineType = iEngineType;
    m_pProperties->SetEngine(iEngineType);
}

void WidgetCentral::RefreshProperties()
{
    m_pProperties->Refresh();
}

void WidgetCentral::ShowPageSelection()
{
    WidgetPage* pPage = CurrentPage();
    if (pPage == nullptr)
    {
        // Without a page the panel gets an empty selection and no undo stack.
        m_pProperties->OnItemsSelected({}, nullptr);
        return;
    }
    m_pProperties->OnItemsSelected(pPage->Scene()->selectedItems(), pPage->UndoStack());
}

void WidgetCentral::CreatePages()
{
    const QList<Page*> pages = m_pModel->Pages();
    const int iPages = pages.size();
    // Tabs are numbered from 1, and a lone page is just "Screen"; three pages give "Screen 1" to
    // "Screen 3".
    for (int i = 1; i <= iPages; ++i)
    {
        auto* pPage = new WidgetPage(pages.at(i - 1), m_pModel);
        pPage->setFocusPolicy(Qt::ClickFocus);
        ConnectPage(pPage);
        m_pTabsPages->addTab(pPage, iPages == 1 ? QString("Screen") : QString("Screen %1").arg(i));
    }
}

void WidgetCentral::ConnectPage(WidgetPage* pPage)
{
    const FacetraScene* pScene = pPage->Scene();
    connect(pPage, &WidgetPage::ItemSelected, this, &WidgetCentral::ItemSelected);
    connect(pScene, &FacetraScene::CleanStateChanged, this, &WidgetCentral::CleanStateChanged);
    connect(pPage, &WidgetPage::Zoomed, this, &WidgetCentral::Zoomed);
    connect(pScene, &FacetraScene::SceneClear, this, &WidgetCentral::SceneClear);
    connect(pScene, &FacetraScene::UpdateProperties, this, &WidgetCentral::UpdateProperties);
    // The page may have been filled before it had a view: its state is passed on now.
    pPage->Scene()->Refresh();
}

void WidgetCentral::Clear()
{
    // The panel must let go of the items before their pages go.
    m_pProperties->OnItemsSelected({}, nullptr);
    // Tabs are removed one by one from index 0 and each page is deleted here, because removeTab
    // does not delete the widget.
    while (m_pTabsPages->count() > 0)
    {
        // The cast relies on every page tab holding a WidgetPage, as CreatePages ensures.
        auto* pPage = static_cast<WidgetPage*>(m_pTabsPages->widget(0));
        m_pTabsPages->removeTab(0);
        delete pPage;
    }
    m_pListElements->clear();
    m_pListBackgrounds->clear();
    // With the pointer cleared, OnItemDoubleClicked does nothing until the next LoadModel.
    m_pModel = nullptr;
}

WidgetPage* WidgetCentral::CurrentPage() const
{
    // Null when there are no tabs; the cast assumes every tab is a WidgetPage.
    return static_cast<WidgetPage*>(m_pTabsPages->currentWidget());
}

QList<WidgetPage*> WidgetCentral::Pages() const
{
    QList<WidgetPage*> pages;
    for (int i = 0; i < m_pTabsPages->count(); ++i)
    {
        pages.append(static_cast<WidgetPage*>(m_pTabsPages->widget(i)));
    }
    return pages;
}

void WidgetCentral::OnItemDoubleClicked(QListWidgetItem* pI)
{
    WidgetPage* pPage = CurrentPage();
    if (pI == nullptr || pPage == nullptr || m_pModel == nullptr)
    {
        return;
    }
    // The palette entry carries the item type in TypeRole; when the model returns no item, nothing
    // is added.
    FacetraGraphicsItem* pItem = m_pModel->CreateItem(pI->data(WidgetItemsList::TypeRole).toInt());
    if (pItem == nullptr)
    {
        return;
    }
    const QSize screen = m_pModel->ScreenSize();
    const QSize size = pItem->GetSize();
    // Centring uses integer division: on a 480x272 screen, a 100x40 item lands at (190, 116).
    pItem->setPos(screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2);
    pPage->AddItem(pItem);
    // The new element is what the user works on next: the arrow keys move it.
    pPage->setFocus(Qt::OtherFocusReason);
}

void WidgetCentral::OnScaleDataRequest()
{
    const WidgetPage* pPage = CurrentPage();
    if (pPage == nullptr)
    {
        return;
    }
    const ScaleGraphicsItem* pScale = pPage->Scene()->GetScaleItem();
    // A page without a scale item sends no ScaleData, so the panel keeps what it had.
    if (pScale != nullptr)
    {
        emit ScaleData(pScale->GetScaleProperties());
    }
}

} // namespace gui
