#pragma once

#include <QDomElement>

#include <functional>
#include <utility>
#include <vector>

class QGraphicsItem;

#include "model/abstractmodel.h"
#include "model/elementvocabulary.h"

namespace gui::vexa
{

// The model of a Vexa project: the full element palette, the item factory over the element
// vocabulary and the project file's reading and writing.
class ModelVexa : public AbstractModel
{
public:
    explicit ModelVexa(const Instrument& rInstrument);
    ~ModelVexa() override;

    void FillElementList(QListWidget* pList) const override;
    FacetraGraphicsItem* CreateItem(std::int32_t iId) const override;
    FacetraGraphicsItem* CreateItemByLabel(const QString& rqsLabel) const override;
    QString FileExtension() const override;
    QString FileFilter() const override;
    std::vector<std::int32_t> UnitGroupIds() const override;
    bool Save(QIODevice* pDevice) override;
    void Load(const QDomElement& rRoot) override;
    void WritePanels(XmlWriter& rWriter) override;
    void LoadPanel(const QDomElement& rPanel) override;

    const ElementVocabulary& Vocabulary() const { return m_vocabulary; }

    // A Vexa screen shows at most 20 elements, in two panels of ten.
    static constexpr int Capacity = 20;
    static constexpr int PanelCapacity = 10;
    // Tells the user that more elements lie inside the screen than it can show. The editor
    // shows a message box; tests and the command-line tool put their own notice in its place
    // (an empty function restores the message box).
    using CapacityNotice = std::function<void()>;
    static void SetCapacityNotice(CapacityNotice notice);

protected:
    // The scene of the first page, which holds the stored elements; null without pages.
    FacetraScene* FirstScene() const;

    // One palette entry per element type id, with the icon resource of that type.
    struct PaletteEntry
    {
        std::int32_t iId;
        const char* pIcon;
    };
    void FillPalette(QListWidget* pList, const PaletteEntry* pBegin,
                     const PaletteEntry* pEnd) const;

private:
    const ElementVocabulary& m_vocabulary;
    // Adds the elements read by LoadPanel to the scene and reads their properties.
    void PlaceLoaded();

    // Elements made while loading, in file order (topmost first), with their sub-trees.
    std::vector<std::pair<FacetraGraphicsItem*, QDomElement>> m_loaded;
};

} // namespace gui::vexa
