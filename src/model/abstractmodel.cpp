/*
 * Holds one open project without any widget: the constructor builds a page per instrument screen,
 * and Create picks the concrete model by instrument type. Unsaved state lives only in the page
 * scenes, and IsModified, SetModified and SetClean all go through them. Findings inspects the
 * first page alone. ApplyUnits replaces the selection that items read through a pointer, then has
 * each item convert from the old one.
 */
#include "abstractmodel.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QtGlobal>

#include "model/modeltovi.h"
#include "model/modelvexa.h"
#include "model/projectwriter.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/scalegraphicsitem.h"

namespace gui::vexa
{

namespace
{

// ":Mask/" followed by type and model name without blanks and points, e.g. ":Mask/VexaI".
QString MaskResource(const Instrument& rInstrument)
{
    QString qsName = TypeName(rInstrument.Type()) + ModelName(rInstrument);
    qsName.remove(QRegularExpression("[\\s\\.]"));
    return ":Mask/" + qsName;
}

} // namespace

AbstractModel::AbstractModel(const Instrument& rInstrument) : m_instrument(rInstrument)
{
    // The first offered unit of every group, then the user's stored defaults.
    m_units = parameter::DefaultGlobalUnits();
    // Pages are built in the base constructor, after m_instrument is set, so a subclass
    // constructor such as ModelTovi's already finds them.
    CreatePages();
}

AbstractModel::~AbstractModel() = default;

void AbstractModel::CreatePages()
{
    const int iPages = PageCount(m_instrument);
    const QSize screen = gui::vexa::ScreenSize(m_instrument);
    // The pixmap is loaded once and shared by every page; a failed load leaves the pages without a
    // mask.
    QPixmap mask;
    // A Tovi page shows its scale item instead of a mask; the model's factory for it arrives
    // with the scale element.
    const bool bMask =
        m_instrument.Type() != itTovi && mask.load(MaskResource(m_instrument), "PNG");
    // Type1 gives two pages and every other type one.
    for (int i = 0; i < iPages; ++i)
    {
        auto pPage = std::make_unique<Page>(screen, ToviStandardScale(m_instrument));
        if (bMask)
            pPage->SetMask(mask, FaceOffset(m_instrument));
        m_pages.push_back(std::move(pPage));
    }
}

QList<Page*> AbstractModel::Pages() const
{
    QList<Page*> pages;
    for (const std::unique_ptr<Page>& rPage : m_pages)
        pages.append(rPage.get());
    return pages;
}

// The caller owns the result; Type1, Type2 and invalid instruments get null. A Type1 has no type
// name, so its warning names ''.
std::unique_ptr<AbstractModel> AbstractModel::Create(const Instrument& rInstrument)
{
    switch (rInstrument.Type())
    {
    case itVexa:
        return std::make_unique<ModelVexa>(rInstrument);
    case itTovi:
        return std::make_unique<ModelTovi>(rInstrument);
    default:
        break;
    }
    const QString qsName =
        rInstrument.IsValid() ? DisplayName(rInstrument) : QStringLiteral("Invalid Instrument");
    qWarning("%s", qPrintable(QStringLiteral("Could not create model for '%1'").arg(qsName)));
    return nullptr;
}

Palette AbstractModel::BackgroundPalette() const
{
    return {};
}

QSize AbstractModel::ScreenSize() const
{
    return gui::vexa::ScreenSize(m_instrument);
}

QString AbstractModel::Title() const
{
    const QSize size = ScreenSize();
    QString qsTitle =
        DisplayName(m_instrument) + QStringLiteral(" (%1x%2)").arg(size.width()).arg(size.height());
    if (!m_qsFileName.isEmpty())
        qsTitle += QStringLiteral(" - ") + m_qsFileName;
    return qsTitle;
}

bool AbstractModel::IsModified() const
{
    // Unsaved changes live in the page scenes.
    for (const std::unique_ptr<Page>& rPage : m_pages)
    {
        if (rPage->Scene()->IsModified())
            return true;
    }
    return false;
}

void AbstractModel::SetModified()
{
    // Flagging the first scene is enough because IsModified reports any page; with no pages
    // nothing is marked.
    if (!m_pages.empty())
        m_pages.front()->Scene()->SetModified();
}

void AbstractModel::SetClean()
{
    for (const std::unique_ptr<Page>& rPage : m_pages)
        rPage->Scene()->SetClean();
}

QStringList AbstractModel::Findings() const
{
    QStringList findings;
    if (m_pages.empty())
        return findings;
    const FacetraScene& rScene = *m_pages.front()->Scene();
    int iInside = 0;
    for (const FacetraGraphicsItem* pElement : rScene.ElementsInFileOrder())
    {
        const QString qsWhere = pElement->Where();
        // Only elements inside the page count toward capacity.
        if (pElement->IsInsidePage())
            ++iInside;
        else
            // Saving stores it apart: the instrument never shows it.
            findings << qsWhere + QStringLiteral(": outside the screen: stored apart");
        for (const QString& rqsWarning : pElement->GetWarnings())
            findings << qsWhere + QStringLiteral(": ") + rqsWarning;
    }
    if (const ScaleGraphicsItem* pScale = rScene.GetScaleItem())
    {
        for (const QString& rqsWarning : pScale->GetWarnings())
            findings << pScale->GetTypeKey() + QStringLiteral(": ") + rqsWarning;
    }
    // The test is strictly greater: exactly ModelVexa::Capacity elements inside raise nothing, and
    // one more raises a single line.
    if (iInside > ModelVexa::Capacity)
        findings << QStringLiteral("%1: %2 elements inside the screen; %3")
                        .arg(ProjectWriter::CapacityTitle())
                        .arg(iInside)
                        .arg(ProjectWriter::CapacityText());
    return findings;
}

void AbstractModel::ApplyUnits(const UnitSelection& rUnits)
{
    // Items read the selection through a pointer to it, so it is replaced in place and each
    // item is told what it replaced.
    const UnitSelection previous = m_units;
    m_units = rUnits;
    for (const std::unique_ptr<Page>& rPage : m_pages)
    {
        for (QGraphicsItem* pGraphicsItem : rPage->Scene()->items())
        {
            FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphicsItem);
            // Non-Facetra items and groups are skipped; scene items() also returns group members,
            // so they are converted one by one.
            if (!pItem || pItem->type() == ItemTypeGroup)
                continue;
            pItem->ConvertUnits(previous);
            pItem->RefreshItem();
        }
    }
}

} // namespace gui::vexa
