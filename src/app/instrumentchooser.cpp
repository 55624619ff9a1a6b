#include "instrumentchooser.h"

#include <QComboBox>

#include <stdexcept>

namespace gui
{

InstrumentChooser::InstrumentChooser(QWidget* pParent)
    : QObject(pParent), m_pInstrumentBox(new QComboBox(pParent)),
      m_pModelBox(new QComboBox(pParent))
{
    for (const vexa::InstrumentType eType : vexa::NamedTypes())
        m_pInstrumentBox->addItem(vexa::TypeName(eType), eType);
    connect(m_pInstrumentBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InstrumentChooser::OnInstrumentChange);
    OnInstrumentChange(m_pInstrumentBox->currentIndex());
}

void InstrumentChooser::OnInstrumentChange(int iIndex)
{
    m_pModelBox->clear();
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

} // namespace gui
