#include "modelvexa.h"

#include <QDomElement>
#include <QIODevice>
#include <QIcon>
#include <QListWidget>
#include <QtGlobal>

#include "model/resourceicon.h"

#include <iterator>

namespace gui::vexa
{

namespace
{

// Palette of the Vexa screen, in the order the user sees it.
constexpr std::int32_t kVexaPaletteSize = 14;

} // namespace

ModelVexa::ModelVexa(const Instrument& rInstrument)
    : AbstractModel(rInstrument), m_vocabulary(ElementVocabulary::Shared())
{
}

ModelVexa::~ModelVexa() = default;

void ModelVexa::FillElementList(QListWidget* pList) const
{
    static constexpr PaletteEntry kEntries[kVexaPaletteSize] = {
        {5, ":Element/Label"},
        {6, ":Element/Value"},
        {13, ":Element/Time"},
        {7, ":Element/Box"},
        {0, ":Element/Arc"},
        {2, ":Element/HorBarComp"},
        {3, ":Element/GYGBar"},
        {9, ":Element/CompBar"},
        {8, ":Element/FuelBar"},
        {11, ":Element/SliderHor"},
        {10, ":Element/SliderVer"},
        {12, ":Element/ThrottleBox"},
        {14, ":Element/ThrottleValue"},
        {21, ":Element/Status"},
    };
    FillPalette(pList, std::begin(kEntries), std::end(kEntries));
}

void ModelVexa::FillPalette(QListWidget* pList, const PaletteEntry* pBegin,
                            const PaletteEntry* pEnd) const
{
    if (pList == nullptr)
        return;
    for (const PaletteEntry* pEntry = pBegin; pEntry != pEnd; ++pEntry)
    {
        const QString qsIcon = QString::fromLatin1(pEntry->pIcon);
        auto* pItem = new QListWidgetItem(ResourceIcon::Load(qsIcon),
                                          m_vocabulary.ElementTypes().LabelOfId(pEntry->iId));
        pItem->setData(Qt::UserRole, pEntry->iId);
        pItem->setData(Qt::UserRole + 1, qsIcon);
        pItem->setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
        pList->addItem(pItem);
    }
}

FacetraGraphicsItem* ModelVexa::CreateItem(std::int32_t iId) const
{
    // Element kinds join the factory as their classes are added; until then none exists.
    Q_UNUSED(iId);
    qWarning("The Item Does Not Exist!");
    return nullptr;
}

FacetraGraphicsItem* ModelVexa::CreateItemByLabel(const QString& rqsLabel) const
{
    const VocabularyRow* pRow = m_vocabulary.ElementTypes().FindByLabel(rqsLabel);
    return CreateItem(pRow ? pRow->iId : -1);
}

QString ModelVexa::FileExtension() const
{
    return QStringLiteral("fcp");
}

QString ModelVexa::FileFilter() const
{
    return QStringLiteral("Facetra (*.%1)").arg(FileExtension());
}

std::vector<std::int32_t> ModelVexa::UnitGroupIds() const
{
    // Every unit group but mass (5), wind (10) and lambda (13) is offered to the user.
    return {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 14};
}

bool ModelVexa::Save(QIODevice* /*pDevice*/)
{
    qWarning("ModelVexa: writing the project file is not available in this build.");
    return false;
}

void ModelVexa::Load(const QDomElement& /*rRoot*/)
{
    qWarning("ModelVexa: reading the project file is not available in this build.");
}

void ModelVexa::WritePanels(file::XmlWriter& /*rWriter*/)
{
    qWarning("ModelVexa: writing the panels is not available in this build.");
}

void ModelVexa::LoadPanel(const QDomElement& /*rPanel*/)
{
    qWarning("ModelVexa: reading a panel is not available in this build.");
}

} // namespace gui::vexa
