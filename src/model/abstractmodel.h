#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/instrument.h"
#include "parameter/units.h"

class QDomElement;
class QIODevice;
class QListWidget;
class XmlWriter;

namespace gui
{
class FacetraGraphicsItem;
class FacetraScene;
class WidgetPage;
} // namespace gui

namespace gui::vexa
{

// The document of one open project: its instrument, file name, engine, unit selection and
// pages, the element palette of its instrument and the factory of its scene items.
class AbstractModel
{
public:
    // The chosen unit of every unit group, one entry per group.
    using UnitSelection = parameter::GlobalUnits;
    static constexpr int UnitGroupCount = 18;

    explicit AbstractModel(const Instrument& rInstrument);
    AbstractModel(const AbstractModel&) = delete;
    AbstractModel& operator=(const AbstractModel&) = delete;

    // The model class for the instrument: ModelVexa for Vexa, ModelTovi for Tovi; any other
    // instrument gets none and a warning naming it.
    static std::unique_ptr<AbstractModel> Create(const Instrument& rInstrument);

    // Virtual operations in their fixed slot order.
    virtual ~AbstractModel();
    virtual void FillElementList(QListWidget* pList) const = 0;
    virtual void FillBackgroundList(QListWidget* pList) const;
    virtual FacetraGraphicsItem* CreateItem(std::int32_t iId) const = 0;
    virtual FacetraGraphicsItem* CreateItemByLabel(const QString& rqsLabel) const = 0;
    virtual QSize ScreenSize() const;
    virtual QString FileExtension() const = 0;
    virtual QString FileFilter() const = 0;
    virtual std::vector<std::int32_t> UnitGroupIds() const = 0;
    virtual bool Save(QIODevice* pDevice) = 0;
    virtual void Load(const QDomElement& rRoot) = 0;
    virtual void WritePanels(XmlWriter& rWriter) = 0;
    virtual void LoadPanel(const QDomElement& rPanel) = 0;

    // Display name, screen size and, once the project has a file, " - " and the file name.
    QString Title() const;
    // True when the scene of any page has unsaved changes.
    bool IsModified() const;
    // Marks a change that lives outside the pages (the engine) as unsaved.
    void SetModified();
    // Marks the scene of every page clean.
    void SetClean();
    // Takes a new unit selection for the project and converts every item's values to it.
    void ApplyUnits(const UnitSelection& rUnits);

    const QString& FileName() const { return m_qsFileName; }
    void SetFileName(const QString& rqsFileName) { m_qsFileName = rqsFileName; }
    bool IsNew() const { return m_bNew; }
    void SetNew(bool bNew) { m_bNew = bNew; }
    const Instrument& GetInstrument() const { return m_instrument; }
    const UnitSelection& Units() const { return m_units; }
    const QString& EngineName() const { return m_qsEngineName; }
    void SetEngineName(const QString& rqsName) { m_qsEngineName = rqsName; }

    // The open pages, in order; the model lists them but does not own them.
    const QList<WidgetPage*>& Pages() const { return m_pages; }
    void AddPage(WidgetPage* pPage);
    void RemovePage(WidgetPage* pPage);

private:
    QString m_qsFileName;
    bool m_bNew = false;
    Instrument m_instrument;
    UnitSelection m_units;
    QString m_qsEngineName;
    QList<WidgetPage*> m_pages;
};

} // namespace gui::vexa
