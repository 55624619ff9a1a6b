#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/instrument.h"
#include "parameter/units.h"
#include "scene/itemfactory.h"
#include "scene/paletteentry.h"

class QDomElement;
class QIODevice;
class XmlWriter;

namespace gui
{
class FacetraGraphicsItem;
class FacetraScene;
class Page;
class ProjectParts;
} // namespace gui

namespace gui::vexa
{

// The document of one open project: its instrument, file name, engine, unit selection and
// pages, the element palette of its instrument and the factory of its scene items. It owns
// its pages and needs no widget; the editor's page widgets only show them.
class AbstractModel : public ItemFactory
{
public:
    // The chosen unit of every unit group, one entry per group.
    using UnitSelection = parameter::GlobalUnits;

    explicit AbstractModel(const Instrument& rInstrument);
    AbstractModel(const AbstractModel&) = delete;
    AbstractModel& operator=(const AbstractModel&) = delete;

    // The model class for the instrument: ModelVexa for Vexa, ModelTovi for Tovi; any other
    // instrument gets none and a warning naming it.
    static std::unique_ptr<AbstractModel> Create(const Instrument& rInstrument);

    // Virtual operations in their fixed slot order.
    ~AbstractModel() override;
    // The element palette of the instrument, in the order the user sees it.
    virtual Palette ElementPalette() const = 0;
    // The background shapes offered; neither instrument offers any.
    virtual Palette BackgroundPalette() const;
    FacetraGraphicsItem* CreateItem(std::int32_t iId) const override = 0;
    virtual FacetraGraphicsItem* CreateItemByLabel(const QString& rqsLabel) const = 0;
    virtual QSize ScreenSize() const;
    virtual QString FileExtension() const = 0;
    virtual QString FileFilter() const = 0;
    virtual std::vector<std::int32_t> UnitGroupIds() const = 0;
    // Writes the project document; *pInside (when given) counts the elements inside the
    // screen.
    virtual bool Save(QIODevice* pDevice, int* pInside = nullptr) = 0;
    virtual void Load(const QDomElement& rRoot) = 0;
    // Writes the panels and answers how many elements lie inside the screen.
    virtual int WritePanels(XmlWriter& rWriter) = 0;
    virtual void LoadPanel(const QDomElement& rPanel) = 0;
    // Reads the project from its parts (outline first, then the elements one at a time), as
    // Load reads it from the whole tree.
    virtual void LoadParts(const ProjectParts& rParts) = 0;

    // Display name, screen size and, once the project has a file, " - " and the file name.
    QString Title() const;
    // True when the scene of any page has unsaved changes.
    bool IsModified() const;
    // Marks a change that lives outside the pages (the engine) as unsaved.
    void SetModified();
    // Marks the scene of every page clean.
    void SetClean();
    // What the project's first page should not hold, one line each: every element warning
    // ("value at (10, 20): ..."), the scale's warnings and a screen holding more elements than
    // the instrument shows. Empty for a sound project.
    QStringList Findings() const;
    // Takes a new unit selection for the project and converts every item's values to it.
    void ApplyUnits(const UnitSelection& rUnits);

    const QString& FileName() const { return m_qsFileName; }
    void SetFileName(const QString& rqsFileName) { m_qsFileName = rqsFileName; }
    bool IsNew() const { return m_bNew; }
    void SetNew(bool bNew) { m_bNew = bNew; }
    const Instrument& GetInstrument() const { return m_instrument; }
    const UnitSelection& Units() const { return m_units; }
    const QString& EngineName() const { return m_qsEngineName; }
    // Type keys of the elements the last loading left out because they are unknown.
    const QStringList& SkippedOnLoad() const { return m_skipped; }
    void SetEngineName(const QString& rqsName) { m_qsEngineName = rqsName; }

    // The pages of the instrument's screens, in order, each with the instrument's face.
    QList<Page*> Pages() const;

protected:
    // Loading notes every element it leaves out, from a fresh list.
    void ClearSkipped() { m_skipped.clear(); }
    void NoteSkipped(const QString& rqsKey) { m_skipped.append(rqsKey); }

private:
    void CreatePages();

    QString m_qsFileName;
    bool m_bNew = false;
    Instrument m_instrument;
    UnitSelection m_units;
    QString m_qsEngineName;
    QStringList m_skipped;
    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace gui::vexa
