#pragma once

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
    void WritePanels(file::XmlWriter& rWriter) override;
    void LoadPanel(const QDomElement& rPanel) override;

    const ElementVocabulary& Vocabulary() const { return m_vocabulary; }

protected:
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
};

} // namespace gui::vexa
