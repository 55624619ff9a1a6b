#pragma once

#include <QList>
#include <QWidget>

#include "scene/propertytype.h"
#include "scene/widgetitemslist.h"

class QListWidgetItem;
class QScrollArea;
class QTabWidget;
class QUndoStack;

namespace gui
{

namespace vexa
{
class AbstractModel;
}

class WidgetPage;
class WidgetProperties;

// The work area of the main window while a project is open: the element
// palette on the left, one tab per instrument screen in the middle and the
// properties tab on the right. It creates the pages for a model and passes
// their notices on to the main window.
class WidgetCentral : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetCentral(QWidget* pParent = nullptr);
    ~WidgetCentral() override;

    // Forgets the current model, then shows the palette and the pages of the
    // given one (not owned).
    void LoadModel(vexa::AbstractModel* pModel);
    // Drops the pages and the palette and forgets the model.
    void Clear();
    vexa::AbstractModel* Model() const { return m_pModel; }

    // The page of the selected tab; null without a project.
    WidgetPage* CurrentPage() const;
    QList<WidgetPage*> Pages() const;

    // The engine type identifier chosen in the main window.
    void SetEngine(int iEngineType);
    // The panel rereads the selected items, for changes made outside it (units).
    void RefreshProperties();
    int Engine() const { return m_iEngineType; }

    WidgetItemsList* ElementList() const { return m_pListElements; }
    QTabWidget* PaletteTabs() const { return m_pTabsPalette; }
    QTabWidget* PageTabs() const { return m_pTabsPages; }
    QTabWidget* PropertiesTabs() const { return m_pTabsProperties; }
    // The properties panel on the "Properties" tab.
    WidgetProperties* PropertiesPanel() const { return m_pProperties; }

signals:
    // Notices of the pages, passed on to the main window.
    void CleanStateChanged();
    void Zoomed();
    void SceneClear(bool bClear);
    // The selection of a page changed; for the properties panel.
    void ItemSelected(QList<QGraphicsItem*> items, QUndoStack* pStack);
    // The properties of selected items changed outside the panel.
    void UpdateProperties();
    // The scale data of the current page, answering OnScaleDataRequest().
    void ScaleData(PropertyValues values);

public slots:
    void OnItemDoubleClicked(QListWidgetItem* pI);
    void OnScaleDataRequest();
    // The panel shows the current page's selection (after a tab change or a new model).
    void ShowPageSelection();

private:
    void CreatePages();
    void ConnectPage(WidgetPage* pPage);

    vexa::AbstractModel* m_pModel = nullptr;
    QTabWidget* m_pTabsPalette;
    WidgetItemsList* m_pListElements;
    WidgetItemsList* m_pListBackgrounds;
    QTabWidget* m_pTabsPages;
    QTabWidget* m_pTabsProperties;
    QScrollArea* m_pPropertiesArea;
    WidgetProperties* m_pProperties;
    int m_iEngineType = 0;
};

} // namespace gui
