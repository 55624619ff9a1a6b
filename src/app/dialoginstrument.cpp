/*
 * Builds the dialog that asks which instrument to open a file as. It shows an explanation naming
 * the file's instrument, the chooser's rows in a grid, and an OK/Cancel row. Reading the selection
 * and reacting to a change are both forwarded to the InstrumentChooser, which the dialog owns as a
 * child.
 */
#include "dialoginstrument.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/instrumentchooser.h"

namespace gui
{

DialogInstrument::DialogInstrument(QWidget* pParent, const QString& rqsFileInstrument)
    : QDialog(pParent), m_pChooser(new InstrumentChooser(this))
{
    setWindowTitle(QStringLiteral("Instrument Selection"));
    setMinimumSize(300, 150);

    auto* pGrid = new QGridLayout;
    // The chooser fills the grid from row 0, since this dialog has no rows of its own above it.
    m_pChooser->AddRows(pGrid, 0);

    auto* pLayout = new QVBoxLayout(this);
    auto* pExplanation = new QLabel(
        QStringLiteral("The file is made for the instrument '%1', which this editor does not "
                       "know. Choose the instrument to open it as.")
            .arg(rqsFileInstrument),
        this);
    pExplanation->setWordWrap(true);
    pLayout->addWidget(pExplanation);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(InstrumentChooser::OkCancelRow(this));
}

vexa::Instrument DialogInstrument::SelectedInstrument() const
{
    return m_pChooser->SelectedInstrument();
}

// Forwarded so the chooser reacts to the index the user picked.
void DialogInstrument::OnInstrumentChange(int iIndex)
{
    m_pChooser->OnInstrumentChange(iIndex);
}

} // namespace gui
