#include "modelvexa.h"

#include <QDomElement>
#include <QGraphicsItem>
#include <QHash>
#include <QIODevice>
#include <QtGlobal>

#include "file/xmlwriter.h"
#include "model/projectparts.h"
#include "parameter/paramfunction.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/scalegraphicsitem.h"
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

// The icon resource of an element kind in the palette.
QString PaletteIcon(ElementKind eKind)
{
    static const QHash<int, QString> icons = {
        {ekText, QStringLiteral(":Element/Label")},
        {ekValue, QStringLiteral(":Element/Value")},
        {ekTime, QStringLiteral(":Element/Time")},
        {ekBox, QStringLiteral(":Element/Box")},
        {ekArc, QStringLiteral(":Element/Arc")},
        {ekHorizontalBarCompound, QStringLiteral(":Element/HorBarComp")},
        {ekCarburetorBar, QStringLiteral(":Element/GYGBar")},
        {ekCompactBar, QStringLiteral(":Element/CompBar")},
        {ekFuelBar, QStringLiteral(":Element/FuelBar")},
        {ekSliderHorizontal, QStringLiteral(":Element/SliderHor")},
        {ekSliderVertical, QStringLiteral(":Element/SliderVer")},
        {ekThrottleBox, QStringLiteral(":Element/ThrottleBox")},
        {ekThrottleValue, QStringLiteral(":Element/ThrottleValue")},
        {ekEngineStatus, QStringLiteral(":Element/Status")},
    };
    return icons.value(eKind);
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

ModelVexa::~ModelVexa()
{
    qDeleteAll(m_loaded);
}

Palette ModelVexa::ElementPalette() const
{
    return PaletteOf({ekText, ekValue, ekTime, ekBox, ekArc, ekHorizontalBarCompound,
                      ekCarburetorBar, ekCompactBar, ekFuelBar, ekSliderHorizontal,
                      ekSliderVertical, ekThrottleBox, ekThrottleValue, ekEngineStatus});
}

Palette ModelVexa::PaletteOf(std::initializer_list<ElementKind> kinds) const
{
    Palette palette;
    for (const ElementKind eKind : kinds)
        palette.append({eKind, m_vocabulary.ElementTypes().LabelOfId(eKind), PaletteIcon(eKind)});
    return palette;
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
    // Every unit group but mass, wind and lambda is offered to the user.
    using namespace parameter;
    return {ugDistance, ugSpeed,  ugAltitude, ugVario,     ugQnh,      ugTemperature,
            ugPressure, ugVolume, ugFlow,     ugEngineRpm, ugRotorRpm, ugManifold};
}

bool ModelVexa::Save(QIODevice* pDevice, int* pInside)
{
    if (pDevice == nullptr || !pDevice->isWritable())
        return false;
    XmlWriter writer(pDevice);
    writer.SetNewlineMode(true);
    const Instrument& rInstrument = GetInstrument();
    const QString qsRoot = QStringLiteral("tovi");
    writer.OpenElement(qsRoot, {{QStringLiteral("instrument"), TypeName(rInstrument.Type())},
                                {QStringLiteral("model"), ModelName(rInstrument)}});
    const int iInside = WritePanels(writer);
    if (pInside != nullptr)
        *pInside = iInside;
    parameter::WriteGlobalUnits(writer, Units());
    writer.TextElement(QStringLiteral("engine-type"), EngineName());
    writer.CloseElement(qsRoot);
    writer.Finish();
    return writer.IsOk();
}

void ModelVexa::Load(const QDomElement& rRoot)
{
    BeginLoading(rRoot);
    const QString qsPanel = QStringLiteral("panel");
    for (QDomElement panel = rRoot.firstChildElement(qsPanel); !panel.isNull();
         panel = panel.nextSiblingElement(qsPanel))
        LoadPanel(panel);
    LoadPanel(rRoot.firstChildElement(QStringLiteral("aliens")));
    FinishLoading(rRoot);
}

void ModelVexa::LoadParts(const ProjectParts& rParts)
{
    const QDomElement root = rParts.Root();
    BeginLoading(root);
    rParts.ForEachElement([this](const QDomElement& rElement) { LoadElement(rElement); });
    FinishLoading(root);
}

void ModelVexa::BeginLoading(const QDomElement& rRoot)
{
    qDeleteAll(m_loaded);
    m_loaded.clear();
    ClearSkipped();
    UnitSelection units = Units();
    parameter::ReadGlobalUnits(rRoot.firstChildElement(QStringLiteral("global-units")), units);
    ApplyUnits(units);
}

void ModelVexa::FinishLoading(const QDomElement& rRoot)
{
    FacetraScene* pScene = FirstScene();
    // The file lists the topmost element first, and of equal items the one added last lies on
    // top: adding them in reverse keeps the file's order (saving again writes the same order,
    // overlaps stay as they were) without restacking the scene for every element.
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it)
    {
        if (pScene != nullptr)
            pScene->addItem((*it)->GraphicsItem());
        else
            delete *it;
    }
    m_loaded.clear();

    const QString qsEngine = rRoot.firstChildElement(QStringLiteral("engine-type")).text();
    if (!qsEngine.isEmpty())
        SetEngineName(qsEngine);

    if (pScene == nullptr)
        return;
    const QDomElement scale = rRoot.firstChildElement(QStringLiteral("scale"));
    if (pScene->GetScaleItem() != nullptr && !scale.isNull())
        pScene->GetScaleItem()->ReadXml(scale);
    pScene->SetClean();
}

FacetraScene* ModelVexa::FirstScene() const
{
    const QList<Page*> pages = Pages();
    return pages.isEmpty() ? nullptr : pages.first()->Scene();
}

int ModelVexa::WritePanels(XmlWriter& rWriter)
{
    const QString qsPanel = QStringLiteral("panel");
    const QString qsAliens = QStringLiteral("aliens");
    FacetraScene* pScene = FirstScene();
    // Groups are not stored (their members are, one by one), nor is the scale here.
    const QList<FacetraGraphicsItem*> elements =
        pScene != nullptr ? pScene->ElementsInFileOrder() : QList<FacetraGraphicsItem*>();

    // n counts the elements inside the screen; beyond the capacity, and outside the screen,
    // elements are stored apart.
    int n = 0;
    QList<const FacetraGraphicsItem*> aliens;
    rWriter.OpenElement(qsPanel);
    for (const FacetraGraphicsItem* pItem : elements)
    {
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
    return n;
}

void ModelVexa::LoadPanel(const QDomElement& rPanel)
{
    if (rPanel.isNull())
        return;
    // Comments or stray text between elements are passed over: stopping at them would drop
    // every element after them without a word.
    for (QDomElement element = rPanel.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
        LoadElement(element);
}

void ModelVexa::LoadElement(const QDomElement& rElement)
{
    if (FirstScene() == nullptr)
        return;
    QString qsKey = rElement.attribute(QStringLiteral("type"));
    if (qsKey.isEmpty())
        qsKey = rElement.tagName();
    const std::int32_t iType = ElementTypeOfKey(m_vocabulary, qsKey);
    if (iType < 0)
    {
        // Not every unknown tag is an arc: it is left out, and the user is told.
        qWarning("%s", qPrintable(QStringLiteral("Unknown element '%1' skipped.").arg(qsKey)));
        NoteSkipped(qsKey);
        return;
    }
    // Made without the factory's first refresh: reading paints the element once, from its
    // loaded properties. It reads itself before it joins the scene, which takes the elements
    // once all are read, in the order that keeps the file's stacking.
    FacetraGraphicsItem* pItem =
        NewElement(PromotedType(iType, rElement), &m_vocabulary, &Units());
    if (pItem == nullptr)
    {
        qWarning("The Item Does Not Exist!");
        return;
    }
    pItem->ReadXml(rElement);
    m_loaded.push_back(pItem);
}

} // namespace gui::vexa
