#include "dialoginstrument.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    pGrid->addWidget(new QLabel(QStringLiteral("Instrument"), this), 0, 0);
    pGrid->addWidget(m_pChooser->InstrumentBox(), 0, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("Model"), this), 1, 0);
    pGrid->addWidget(m_pChooser->ModelBox(), 1, 1);

    auto* pOk = new QPushButton(QStringLiteral("OK"), this);
    auto* pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(pButtons);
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
