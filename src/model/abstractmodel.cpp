#include "abstractmodel.h"

#include <QtGlobal>

#include "model/modeltovi.h"
#include "model/modelvexa.h"

namespace gui::vexa
{

AbstractModel::AbstractModel(const Instrument& rInstrument)
    : m_instrument(rInstrument), m_units(UnitGroupCount, -1)
{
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
    // Unsaved changes live in the page scenes; a model without pages has none.
    return false;
}

void AbstractModel::SetClean()
{
    // Nothing to mark while the model has no page scenes.
}

void AbstractModel::ApplyUnits(const UnitSelection& rUnits)
{
    m_units = rUnits;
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
