#include "dialognew.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/instrumentchooser.h"

namespace gui
{

DialogNew::DialogNew(QWidget* pParent)
    : QDialog(pParent), m_pName(new QLineEdit(QStringLiteral("Untitled"), this)),
      m_pChooser(new InstrumentChooser(this))
{
    setWindowTitle(QStringLiteral("New Project"));
    setFixedSize(300, 200);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(25);
    pGrid->setVerticalSpacing(15);
    pGrid->addWidget(new QLabel(QStringLiteral("Project Name"), this), 0, 0);
    pGrid->addWidget(m_pName, 0, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("Instrument"), this), 1, 0);
    pGrid->addWidget(m_pChooser->InstrumentBox(), 1, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("Model"), this), 2, 0);
    pGrid->addWidget(m_pChooser->ModelBox(), 2, 1);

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

QString DialogNew::ProjectName() const
{
    const QString qsName = m_pName->text();
    return qsName.isEmpty() ? QStringLiteral("Untitled") : qsName;
}

vexa::Instrument DialogNew::SelectedInstrument() const
{
    return m_pChooser->SelectedInstrument();
}

void DialogNew::OnInstrumentChange(int iIndex)
{
    m_pChooser->OnInstrumentChange(iIndex);
}

} // namespace gui
