#pragma once

// The panel on the "Properties" tab that edits the items selected on the
// current page: one section box per property section, shown when the
// selection has that section, banners for warnings and results, and the bulk
// actions "Load defaults for selection" and "Fill with scale data".

#include <QList>
#include <QWidget>

#include "scene/propertytype.h"

class QGraphicsItem;
class QPushButton;
class QUndoStack;
class QVBoxLayout;

namespace gui
{

namespace vexa
{
class Instrument;
}

class FacetraGraphicsItem;
class MessageBanner;
class PropertyContainer;

class WidgetProperties : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MessageMs = 5000;

    explicit WidgetProperties(QWidget* pParent = nullptr);

    void SetEngine(int iEngineType);
    // Defaults for Vexa and Tovi; scale data for Tovi 57 and Tovi 80.
    void SetInstrumentFlags(const vexa::Instrument& rInstrument);
    void FillWithScaleData(const PropertyValues& rValues);
    // Loads the default bands into one element under the action's id.
    bool LoadDefaults(FacetraGraphicsItem* pItem, int iId);

    PropertyContainer* Container(PropertyGroup eSection) const;
    QPushButton* DefaultsButton() const { return m_pDefaultsButton; }
    QPushButton* FillButton() const { return m_pFillButton; }
    MessageBanner* WarningBanner() const { return m_pWarningBanner; }
    MessageBanner* InfoBanner() const { return m_pInfoBanner; }
    const QList<FacetraGraphicsItem*>& Selection() const { return m_selection; }
    int Engine() const { return m_iEngineType; }

signals:
    void RequestScaleData();

public slots:
    void OnItemsSelected(QList<QGraphicsItem*> vpItems, QUndoStack* pStack);
    void OnLoadDefaults();
    void Refresh();
    void OnValidationWarning(const QStringList& qsWarn);
    void OnNotice(const QString& rqsText);

private:
    void Clear();
    void UpdateVisibility();
    // The section boxes, made on the first call.
    const QList<PropertyContainer*>& Containers() const;
    void CreateContainers();
    PropertyContainer* CreateContainer(PropertyGroup eSection);
    void ApplyEngine();

    QList<FacetraGraphicsItem*> m_selection;
    QUndoStack* m_pUndoStack = nullptr;
    bool m_bDefaultsEnabled = false;
    bool m_bScaleDataEnabled = false;
    int m_iEngineType = 0;
    bool m_bEngineSet = false;
    QVBoxLayout* m_pLayout;
    QList<PropertyContainer*> m_containers;
    MessageBanner* m_pWarningBanner;
    MessageBanner* m_pInfoBanner;
    QPushButton* m_pFillButton;
    QPushButton* m_pDefaultsButton;
};

} // namespace gui
