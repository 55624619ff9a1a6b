#include "abstractmodel.h"

#include <QtGlobal>

#include "model/modeltovi.h"
#include "model/modelvexa.h"
#include "parameter/units.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"

namespace gui::vexa
{

AbstractModel::AbstractModel(const Instrument& rInstrument) : m_instrument(rInstrument)
{
    // The first offered unit of every group, then the user's stored defaults.
    m_units = parameter::DefaultGlobalUnits();
}

AbstractModel::~AbstractModel() = default;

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

void AbstractModel::FillBackgroundList(QListWidget* /*pList*/) const
{
    // Neither instrument offers background shapes in its palette.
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
    for (const WidgetPage* pPage : m_pages)
    {
        if (pPage->Scene() && pPage->Scene()->IsModified())
            return true;
    }
    return false;
}

void AbstractModel::SetModified()
{
    if (!m_pages.isEmpty() && m_pages.first()->Scene())
        m_pages.first()->Scene()->SetModified();
}

void AbstractModel::SetClean()
{
    for (WidgetPage* pPage : qAsConst(m_pages))
    {
        if (pPage->Scene())
            pPage->Scene()->SetClean();
    }
}

void AbstractModel::ApplyUnits(const UnitSelection& rUnits)
{
    // Items read the selection through a pointer to it, so it is replaced in place and each
    // item is told what it replaced.
    const UnitSelection previous = m_units;
    m_units = rUnits;
    for (WidgetPage* pPage : qAsConst(m_pages))
    {
        if (!pPage->Scene())
            continue;
        for (QGraphicsItem* pGraphicsItem : pPage->Scene()->items())
        {
            FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphicsItem);
            if (!pItem || pItem->type() == ItemTypeGroup)
                continue;
            pItem->ConvertUnits(previous);
            pItem->RefreshItem();
        }
    }
}

void AbstractModel::AddPage(WidgetPage* pPage)
{
    if (pPage != nullptr && !m_pages.contains(pPage))
        m_pages.append(pPage);
}

void AbstractModel::RemovePage(WidgetPage* pPage)
{
    m_pages.removeAll(pPage);
}

} // namespace gui::vexa
