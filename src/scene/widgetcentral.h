#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace gui
{

namespace vexa
{
class AbstractModel;
}

// The work area of the main window while a project is open: the element palette of the
// project's instrument beside the pages.
class WidgetCentral : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetCentral(QWidget* pParent = nullptr);

    // Forgets the current model and shows the palette of the given one (not owned).
    void LoadModel(vexa::AbstractModel* pModel);
    // Drops the palette and the pages and forgets the model.
    void Clear();
    vexa::AbstractModel* Model() const { return m_pModel; }

    // The engine type identifier chosen in the main window.
    void SetEngine(int iEngineType) { m_iEngineType = iEngineType; }
    int Engine() const { return m_iEngineType; }

    QListWidget* ElementList() const { return m_pListElements; }
    QListWidget* BackgroundList() const { return m_pListBackgrounds; }

private:
    vexa::AbstractModel* m_pModel = nullptr;
    QTabWidget* m_pTabsPalette;
    QListWidget* m_pListElements;
    QListWidget* m_pListBackgrounds;
    QTabWidget* m_pTabsPages;
    int m_iEngineType = 0;
};

} // namespace gui
