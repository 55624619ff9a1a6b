#pragma once

#include <QDomElement>

#include <vector>

class QGraphicsItem;

#include <initializer_list>

#include "model/abstractmodel.h"
#include "scene/propertytype.h"
#include "vexa/elementvocabulary.h"

namespace gui::vexa
{

// The model of a Vexa project: the full element palette, the item factory over the element
// vocabulary and the project file's reading and writing.
class ModelVexa : public AbstractModel
{
public:
    explicit ModelVexa(const Instrument& rInstrument);
    ~ModelVexa() override;

    Palette ElementPalette() const override;
    FacetraGraphicsItem* CreateItem(std::int32_t iId) const override;
    FacetraGraphicsItem* CreateItemByLabel(const QString& rqsLabel) const override;
    QString FileExtension() const override;
    QString FileFilter() const override;
    std::vector<std::int32_t> UnitGroupIds() const override;
    bool Save(QIODevice* pDevice, int* pInside = nullptr) override;
    void Load(const QDomElement& rRoot) override;
    int WritePanels(XmlWriter& rWriter) override;
    void LoadPanel(const QDomElement& rPanel) override;
    void LoadParts(const ProjectParts& rParts) override;

    const ElementVocabulary& Vocabulary() const { return m_vocabulary; }

    // A Vexa screen shows at most 20 elements, in two panels of ten.
    static constexpr int Capacity = 20;
    static constexpr int PanelCapacity = 10;

protected:
    // The scene of the first page, which holds the stored elements; null without pages.
    FacetraScene* FirstScene() const;

    // The palette of the given kinds, in that order, with their names and icons.
    Palette PaletteOf(std::initializer_list<ElementKind> kinds) const;

private:
    // Loading in three steps, shared by the whole tree and the parts: the units (every element
    // is made for them), each element, then what the root holds after the panels.
    void BeginLoading(const QDomElement& rRoot);
    void LoadElement(const QDomElement& rElement);
    void FinishLoading(const QDomElement& rRoot);

    const ElementVocabulary& m_vocabulary;
    // Elements read while loading, in file order (topmost first), not yet in the scene.
    std::vector<FacetraGraphicsItem*> m_loaded;
};

} // namespace gui::vexa
