#pragma once

#include <QObject>

#include "model/instrument.h"

class QComboBox;
class QWidget;

namespace gui
{

// The instrument and model boxes shared by the new-project and instrument dialogs: the named
// instrument types in catalogue order, and the models of the chosen type.
class InstrumentChooser : public QObject
{
    Q_OBJECT

public:
    // Both boxes are created as children of the parent widget; the caller lays them out.
    explicit InstrumentChooser(QWidget* pParent);

    QComboBox* InstrumentBox() const { return m_pInstrumentBox; }
    QComboBox* ModelBox() const { return m_pModelBox; }
    // The chosen type and model; the invalid instrument when nothing sensible is chosen.
    vexa::Instrument SelectedInstrument() const;

public slots:
    void OnInstrumentChange(int iIndex);

private:
    QComboBox* m_pInstrumentBox;
    QComboBox* m_pModelBox;
};

} // namespace gui
