#include "modelvexa.h"

#include <QDomElement>
#include <QIODevice>
#include <QIcon>
#include <QListWidget>
#include <QtGlobal>

#include <iterator>

#include "file/xmlwriter.h"
#include "parameter/units.h"

namespace gui::vexa
{

namespace
{

ModelVexa::CapacityNotice& CapacityNoticeHook()
{
    static ModelVexa::CapacityNotice notice;
    return notice;
}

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
        {5, ":Element/Label"},        {6, ":Element/Value"},
        {13, ":Element/Time"},        {7, ":Element/Box"},
        {0, ":Element/Arc"},          {2, ":Element/HorBarComp"},
        {3, ":Element/GYGBar"},       {9, ":Element/CompBar"},
        {8, ":Element/FuelBar"},      {11, ":Element/SliderHor"},
        {10, ":Element/SliderVer"},   {12, ":Element/ThrottleBox"},
        {14, ":Element/ThrottleValue"}, {21, ":Element/Status"},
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
        auto* pItem = new QListWidgetItem(QIcon(qsIcon),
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

void ModelVexa::SetCapacityNotice(CapacityNotice notice)
{
    CapacityNoticeHook() = std::move(notice);
}

bool ModelVexa::Save(QIODevice* pDevice)
{
    if (pDevice == nullptr || !pDevice->isWritable())
        return false;
    XmlWriter writer(pDevice);
    writer.SetNewlineMode(true);
    const Instrument& rInstrument = GetInstrument();
    const QString qsRoot = QStringLiteral("tovi");
    writer.OpenElement(qsRoot, {{QStringLiteral("instrument"), TypeName(rInstrument.Type())},
                                {QStringLiteral("model"), ModelName(rInstrument)}});
    WritePanels(writer);
    const UnitSelection& rUnits = Units();
    parameter::WriteGlobalUnits(writer, parameter::GlobalUnits(rUnits.begin(), rUnits.end()));
    writer.TextElement(QStringLiteral("engine-type"), EngineName());
    writer.CloseElement(qsRoot);
    writer.Finish();
    return writer.IsOk();
}

void ModelVexa::Load(const QDomElement& rRoot)
{
    // The units come first: every element is created for them.
    const UnitSelection& rCurrent = Units();
    parameter::GlobalUnits units(rCurrent.begin(), rCurrent.end());
    parameter::ReadGlobalUnits(rRoot.firstChildElement(QStringLiteral("global-units")), units);
    ApplyUnits(UnitSelection(units.begin(), units.end()));

    const QString qsPanel = QStringLiteral("panel");
    for (QDomElement panel = rRoot.firstChildElement(qsPanel); !panel.isNull();
         panel = panel.nextSiblingElement(qsPanel))
        LoadPanel(panel);
    LoadPanel(rRoot.firstChildElement(QStringLiteral("aliens")));

    const QString qsEngine = rRoot.firstChildElement(QStringLiteral("engine-type")).text();
    if (!qsEngine.isEmpty())
        SetEngineName(qsEngine);
}

void ModelVexa::WritePanels(XmlWriter& rWriter)
{
    const QString qsPanel = QStringLiteral("panel");
    const QString qsAliens = QStringLiteral("aliens");
    rWriter.OpenElement(qsPanel);
    rWriter.CloseElement(qsPanel);
    rWriter.OpenElement(qsPanel);
    rWriter.CloseElement(qsPanel);
    rWriter.OpenElement(qsAliens);
    rWriter.CloseElement(qsAliens);
}

void ModelVexa::LoadPanel(const QDomElement& /*rPanel*/)
{
}

} // namespace gui::vexa
