/*
 * Builds the instrument and model combo boxes. Each instrument item stores its type as item data,
 * and every change of the instrument index refills the model box with that type's model names.
 * SelectedInstrument maps the two current choices back to an instrument and falls back to an empty
 * one.
 */
#include "instrumentchooser.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace gui
{

InstrumentChooser::InstrumentChooser(QWidget* pParent)
    : QObject(pParent), m_pInstrumentBox(new QComboBox(pParent)),
      m_pModelBox(new QComboBox(pParent))
{
    // The type is kept as item data, so later lookups do not depend on the shown name.
    for (const vexa::InstrumentType eType : vexa::NamedTypes())
        m_pInstrumentBox->addItem(vexa::TypeName(eType), eType);
    connect(m_pInstrumentBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InstrumentChooser::OnInstrumentChange);
    // The first addItem selected index 0 before the connection existed, so the model box for that
    // type is filled by this direct call.
    OnInstrumentChange(m_pInstrumentBox->currentIndex());
}

void InstrumentChooser::OnInstrumentChange(int iIndex)
{
    m_pModelBox->clear();
    // Index -1 means an empty instrument box; the model box then stays empty and disabled.
    if (iIndex >= 0)
        m_pModelBox->addItems(vexa::ModelNames(m_pInstrumentBox->itemData(iIndex).toInt()));
    // A type with a single model leaves nothing to choose.
    m_pModelBox->setEnabled(m_pModelBox->count() > 1);
}

vexa::Instrument InstrumentChooser::SelectedInstrument() const
{
    const int iIndex = m_pInstrumentBox->currentIndex();
    if (iIndex < 0)
        return vexa::Instrument();
    // Any std::exception from the lookup, for example for a model text that matches nothing, is
    // turned into the empty instrument.
    try
    {
        return vexa::ModelByName(m_pInstrumentBox->itemData(iIndex).toInt(),
                                 m_pModelBox->currentText());
    }
    catch (const std::exception&)
    {
        return vexa::Instrument();
    }
}

void InstrumentChooser::AddRows(QGridLayout* pGrid, int iFirstRow) const
{
    // The labels get the boxes' parent as their owner, so they are destroyed together with the
    // boxes.
    QWidget* pOwner = m_pInstrumentBox->parentWidget();
    pGrid->addWidget(new QLabel(QStringLiteral("Instrument"), pOwner), iFirstRow, 0);
    pGrid->addWidget(m_pInstrumentBox, iFirstRow, 1);
    pGrid->addWidget(new QLabel(QStringLiteral("Model"), pOwner), iFirstRow + 1, 0);
    pGrid->addWidget(m_pModelBox, iFirstRow + 1, 1);
}

QHBoxLayout* InstrumentChooser::OkCancelRow(QDialog* pDialog)
{
    auto* pOk = new QPushButton(QStringLiteral("OK"), pDialog);
    auto* pCancel = new QPushButton(QStringLiteral("Cancel"), pDialog);
    pOk->setDefault(true);
    QObject::connect(pOk, &QPushButton::clicked, pDialog, &QDialog::accept);
    QObject::connect(pCancel, &QPushButton::clicked, pDialog, &QDialog::reject);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    return pButtons;
}

} // namespace gui
