#pragma once

#include <QObject>

#include "model/instrument.h"

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QWidget;

namespace gui
{

// The instrument and model boxes shared by the new-project and instrument dialogs: the named
// instrument types in catalogue order, and the models of the chosen type; also the rows and the
// OK/Cancel buttons both dialogs lay out alike.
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
    // Puts the "Instrument" and "Model" rows into the grid from the given row on.
    void AddRows(QGridLayout* pGrid, int iFirstRow) const;
    // An "OK" (default, accepts) and "Cancel" (rejects) button row for the dialog.
    static QHBoxLayout* OkCancelRow(QDialog* pDialog);

public slots:
    void OnInstrumentChange(int iIndex);

private:
    QComboBox* m_pInstrumentBox;
    QComboBox* m_pModelBox;
};

} // namespace gui
