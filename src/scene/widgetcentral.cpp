/*
 * Builds the main window's work area: a splitter holding the palette tabs (elements and
 * backgrounds) and the page tabs. LoadModel always clears first, then lets the model fill both
 * lists and shows the backgrounds tab only for instrument types that have background shapes. Clear
 * deletes every page widget and empties the lists; the model pointer is only borrowed.
 */
#include "widgetcentral.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>

#include "model/abstractmodel.h"

namespace gui
{

WidgetCentral::WidgetCentral(QWidget* pParent)
    : QWidget(pParent), m_pTabsPalette(new QTabWidget), m_pListElements(new QListWidget),
      m_pListBackgrounds(new QListWidget), m_pTabsPages(new QTabWidget)
{
    // Tabs on the left edge keep the palette narrow beside the pages.
    m_pTabsPalette->setTabPosition(QTabWidget::West);
    m_pTabsPalette->addTab(m_pListElements, QStringLiteral("Elements"));
    m_pTabsPalette->addTab(m_pListBackgrounds, QStringLiteral("Backgrounds"));
    for (QListWidget* pList : {m_pListElements, m_pListBackgrounds})
    {
        pList->setSelectionMode(QAbstractItemView::SingleSelection);
        pList->setDragEnabled(false);
        pList->setAcceptDrops(false);
    }

    auto* pSplitter = new QSplitter;
    pSplitter->addWidget(m_pTabsPalette);
    pSplitter->addWidget(m_pTabsPages);
    // Index 1 is the page tabs, so extra width goes to the pages while the palette keeps its size.
    pSplitter->setStretchFactor(1, 1);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(pSplitter);
}

void WidgetCentral::LoadModel(vexa::AbstractModel* pModel)
{
    // Old pages and entries go before the new model fills the lists; a null model leaves the area
    // empty.
    Clear();
    m_pModel = pModel;
    if (m_pModel == nullptr)
        return;
    m_pModel->FillElementList(m_pListElements);
    m_pModel->FillBackgroundList(m_pListBackgrounds);
    // Neither instrument a project can be made for has background shapes.
    const auto eType = m_pModel->GetInstrument().Type();
    const bool bBackgrounds = eType != vexa::itVexa && eType != vexa::itTovi;
    // Hiding by index keeps the backgrounds list alive and filled, ready for a later model that
    // shows it.
    m_pTabsPalette->setTabVisible(m_pTabsPalette->indexOf(m_pListBackgrounds), bBackgrounds);
}

void WidgetCentral::Clear()
{
    while (m_pTabsPages->count() > 0)
    {
        QWidget* pPage = m_pTabsPages->widget(0);
        // removeTab does not delete the widget, so each page is deleted here; index 0 is taken
        // until no tab is left.
        m_pTabsPages->removeTab(0);
        delete pPage;
    }
    m_pListElements->clear();
    m_pListBackgrounds->clear();
    m_pModel = nullptr;
}

} // namespace gui
