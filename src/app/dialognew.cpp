/*
 * Builds the New Project dialog: a name field on the first grid row, the shared instrument
 * chooser's rows below it, then an OK/Cancel row. Results are read back through ProjectName and
 * SelectedInstrument, and the latter is answered by the chooser.
 */
#include "dialognew.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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
    // The chooser starts at row 1 because row 0 holds the name.
    m_pChooser->AddRows(pGrid, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(InstrumentChooser::OkCancelRow(this));
}

QString DialogNew::ProjectName() const
{
    const QString qsName = m_pName->text();
    // A cleared field falls back to the same "Untitled" the field starts with; whitespace alone is
    // kept as typed.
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
