#include "dialoginstrument.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/instrumentchooser.h"

namespace gui
{

DialogInstrument::DialogInstrument(QWidget* pParent)
    : QDialog(pParent), m_pChooser(new InstrumentChooser(this))
{
    setWindowTitle(QStringLiteral("Instrument Selection"));
    setMinimumSize(300, 150);

    auto* pGrid = new QGridLayout;
    m_pChooser->AddRows(pGrid, 0);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(InstrumentChooser::OkCancelRow(this));
}

vexa::Instrument DialogInstrument::SelectedInstrument() const
{
    return m_pChooser->SelectedInstrument();
}

void DialogInstrument::OnInstrumentChange(int iIndex)
{
    m_pChooser->OnInstrumentChange(iIndex);
}

} // namespace gui
