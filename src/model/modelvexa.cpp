#include "modelvexa.h"

#include <QDomElement>
#include <QGraphicsItem>
#include <QIODevice>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QtGlobal>

#include "model/resourceicon.h"

#include <iterator>

#include "file/xmlwriter.h"
#include "parameter/paramfunction.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/scalegraphicsitem.h"
#include "scene/widgetpage.h"
#include "vexa/arc.h"
#include "vexa/box.h"
#include "vexa/carburetorbar.h"
#include "vexa/compactbar.h"
#include "vexa/enginestatus.h"
#include "vexa/fuelbar.h"
#include "vexa/horizontalbar.h"
#include "vexa/horizontalbarcompound.h"
#include "vexa/sliderhorizontal.h"
#include "vexa/slidervertical.h"
#include "vexa/text.h"
#include "vexa/throttlebox.h"
#include "vexa/throttlevalue.h"
#include "vexa/time.h"
#include "vexa/value.h"
#include "vexa/verticalbar.h"

namespace gui::vexa
{

namespace
{

// The element class of an element type identifier; null for an unknown identifier.
FacetraGraphicsItem* NewElement(std::int32_t iId, const ElementVocabulary* pVocabulary,
                                const parameter::GlobalUnits* pUnits)
{
    switch (iId)
    {
    case ekArc:
        return new Arc(pVocabulary, pUnits);
    case ekHorizontalBar:
        return new HorizontalBar(pVocabulary, pUnits);
    case ekHorizontalBarCompound:
        return new HorizontalBarCompound(pVocabulary, pUnits);
    case ekCarburetorBar:
        return new CarburetorBar(pVocabulary, pUnits);
    case ekVerticalBar:
        return new VerticalBar(pVocabulary, pUnits);
    case ekText:
        return new Text(pVocabulary, pUnits);
    case ekValue:
        return new Value(pVocabulary, pUnits);
    case ekBox:
        return new Box(pVocabulary, pUnits);
    case ekFuelBar:
        return new FuelBar(pVocabulary, pUnits);
    case ekCompactBar:
        return new CompactBar(pVocabulary, pUnits);
    case ekSliderVertical:
        return new SliderVertical(pVocabulary, pUnits);
    case ekSliderHorizontal:
        return new SliderHorizontal(pVocabulary, pUnits);
    case ekThrottleBox:
        return new ThrottleBox(pVocabulary, pUnits);
    case ekTime:
        return new Time(pVocabulary, pUnits);
    case ekThrottleValue:
        return new ThrottleValue(pVocabulary, pUnits);
    case ekEngineStatus:
        return new EngineStatus(pVocabulary, pUnits);
    default:
        return nullptr;
    }
}

// Tags the editor writes for kinds the element-type table does not list: every tag the
// editor writes is one it reads back.
struct EditorTag
{
    const char* pKey;
    std::int32_t iId;
};
constexpr EditorTag kEditorTags[] = {
    {"horizontal-bar", ekHorizontalBar},
    {"vb", ekVerticalBar},
};

// Element type identifier of a stored type key; -1 when the editor knows no such key.
std::int32_t ElementTypeOfKey(const ElementVocabulary& rVocabulary, const QString& rqsKey)
{
    if (const VocabularyRow* pRow = rVocabulary.ElementTypes().FindByKey(rqsKey))
        return pRow->iId;
    for (const EditorTag& rTag : kEditorTags)
    {
        if (rqsKey == QLatin1String(rTag.pKey))
            return rTag.iId;
    }
    return -1;
}

ModelVexa::CapacityNotice& CapacityNoticeHook()
{
    static ModelVexa::CapacityNotice notice;
    return notice;
}

// Palette of the Vexa screen, in the order the user sees it.
constexpr std::int32_t kVexaPaletteSize = 14;

void ShowCapacityNotice()
{
    if (CapacityNoticeHook())
    {
        CapacityNoticeHook()();
        return;
    }
    QMessageBox::information(nullptr, QStringLiteral("Vexa capacity exceeded"),
                             QStringLiteral("Vexa can only display up to 20 elements."),
                             QMessageBox::Ok);
}

// A plain value bound to a time function is a time; a bar group bound to the carburetor
// temperature is the carburetor bar.
std::int32_t PromotedType(std::int32_t iId, const QDomElement& rElement)
{
    const QString qsCanId = rElement.firstChildElement(QStringLiteral("can-id")).text();
    if (qsCanId.isEmpty())
        return iId;
    const QString qsKey = parameter::FindByKey(qsCanId).key;
    static const QStringList timeKeys = {
        QStringLiteral("engine-time"), QStringLiteral("flight-time"),
        QStringLiteral("total-flight-time"), QStringLiteral("power-on-time"),
        QStringLiteral("engine-run-time")};
    if (iId == ekValue && timeKeys.contains(qsKey))
        return ekTime;
    if (iId == ekHorizontalBarCompound && qsKey == QLatin1String("carb-temp"))
        return ekCarburetorBar;
    return iId;
}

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
        // The narrow palette shortens the longer names; the tip shows them whole.
        pItem->setToolTip(pItem->text());
        pList->addItem(pItem);
    }
}

FacetraGraphicsItem* ModelVexa::CreateItem(std::int32_t iId) const
{
    FacetraGraphicsItem* pItem = NewElement(iId, &m_vocabulary, &Units());
    if (pItem == nullptr)
    {
        qWarning("The Item Does Not Exist!");
        return nullptr;
    }
    pItem->RefreshItem();
    return pItem;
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
    parameter::WriteGlobalUnits(writer, Units());
    writer.TextElement(QStringLiteral("engine-type"), EngineName());
    writer.CloseElement(qsRoot);
    writer.Finish();
    return writer.IsOk();
}

void ModelVexa::Load(const QDomElement& rRoot)
{
    // The units come first: every element is created for them.
    m_loaded.clear();
    UnitSelection units = Units();
    parameter::ReadGlobalUnits(rRoot.firstChildElement(QStringLiteral("global-units")), units);
    ApplyUnits(units);

    const QString qsPanel = QStringLiteral("panel");
    for (QDomElement panel = rRoot.firstChildElement(qsPanel); !panel.isNull();
         panel = panel.nextSiblingElement(qsPanel))
        LoadPanel(panel);
    LoadPanel(rRoot.firstChildElement(QStringLiteral("aliens")));
    PlaceLoaded();

    const QString qsEngine = rRoot.firstChildElement(QStringLiteral("engine-type")).text();
    if (!qsEngine.isEmpty())
        SetEngineName(qsEngine);

    FacetraScene* pScene = FirstScene();
    if (pScene == nullptr)
        return;
    const QDomElement scale = rRoot.firstChildElement(QStringLiteral("scale"));
    if (pScene->GetScaleItem() != nullptr && !scale.isNull())
        pScene->GetScaleItem()->ReadXml(scale);
    pScene->SetClean();
}

FacetraScene* ModelVexa::FirstScene() const
{
    if (Pages().isEmpty() || Pages().first() == nullptr)
        return nullptr;
    return Pages().first()->Scene();
}

void ModelVexa::WritePanels(XmlWriter& rWriter)
{
    const QString qsPanel = QStringLiteral("panel");
    const QString qsAliens = QStringLiteral("aliens");
    FacetraScene* pScene = FirstScene();
    const QList<QGraphicsItem*> items =
        pScene != nullptr ? pScene->items(Qt::DescendingOrder) : QList<QGraphicsItem*>();

    // n counts the elements inside the screen; beyond the capacity, and outside the screen,
    // elements are stored apart.
    int n = 0;
    QList<const FacetraGraphicsItem*> aliens;
    rWriter.OpenElement(qsPanel);
    for (QGraphicsItem* pGraphicsItem : items)
    {
        // Groups are not stored (their members are, one by one), nor is the scale here.
        const FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphicsItem);
        if (pItem == nullptr || pItem->type() != ItemTypeElement)
            continue;
        const bool bInside = pItem->IsInsidePage();
        if (n > Capacity - 1 || !bInside)
        {
            aliens.append(pItem);
            if (bInside)
                ++n;
            continue;
        }
        if (n > 0 && n % PanelCapacity == 0)
        {
            rWriter.CloseElement(qsPanel);
            rWriter.OpenElement(qsPanel);
        }
        pItem->WriteXml(rWriter);
        ++n;
    }
    rWriter.CloseElement(qsPanel);
    if (n <= PanelCapacity)
    {
        rWriter.OpenElement(qsPanel);
        rWriter.CloseElement(qsPanel);
    }

    rWriter.OpenElement(qsAliens);
    for (const FacetraGraphicsItem* pItem : qAsConst(aliens))
        pItem->WriteXml(rWriter);
    rWriter.CloseElement(qsAliens);

    if (pScene != nullptr && pScene->GetScaleItem() != nullptr)
        pScene->GetScaleItem()->WriteXml(rWriter);
    if (n > Capacity)
        ShowCapacityNotice();
}

void ModelVexa::LoadPanel(const QDomElement& rPanel)
{
    FacetraScene* pScene = FirstScene();
    if (pScene == nullptr || rPanel.isNull())
        return;
    // Comments or stray text between elements are passed over: stopping at them would drop
    // every element after them without a word.
    for (QDomElement element = rPanel.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
    {
        QString qsKey = element.attribute(QStringLiteral("type"));
        if (qsKey.isEmpty())
            qsKey = element.tagName();
        const std::int32_t iType = ElementTypeOfKey(m_vocabulary, qsKey);
        if (iType < 0)
        {
            // Not every unknown tag is an arc: it is left out, and the user is told.
            qWarning("%s", qPrintable(QStringLiteral("Unknown element '%1' skipped.").arg(qsKey)));
            continue;
        }
        // Made without the factory's first refresh: reading paints the element once, from
        // its loaded properties, which halves the work of opening a large project.
        FacetraGraphicsItem* pItem =
            NewElement(PromotedType(iType, element), &m_vocabulary, &Units());
        if (pItem == nullptr)
        {
            qWarning("The Item Does Not Exist!");
            continue;
        }
        m_loaded.emplace_back(pItem, element);
    }
}

void ModelVexa::PlaceLoaded()
{
    FacetraScene* pScene = FirstScene();
    if (pScene == nullptr)
        return;
    // The file lists the topmost element first, and of equal items the one added last lies on
    // top: adding them in reverse keeps the file's order (saving again writes the same order,
    // overlaps stay as they were) without restacking the scene for every element.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it)
        pScene->addItem(it->first->GraphicsItem());
    for (const auto& [pItem, element] : m_loaded)
        pItem->ReadXml(element);
    m_loaded.clear();
}

} // namespace gui::vexa
