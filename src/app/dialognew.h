#pragma once

#include <QDialog>

#include "model/instrument.h"

class QLineEdit;

namespace gui
{

class InstrumentChooser;

// Asks for the name, instrument and model of a new project. Shown without blocking from the
// New action; deletes itself when closed.
class DialogNew : public QDialog
{
    Q_OBJECT

public:
    explicit DialogNew(QWidget* pParent = nullptr);

    // The name typed, or "Untitled" when the field is empty.
    QString ProjectName() const;
    vexa::Instrument SelectedInstrument() const;

    QLineEdit* NameEdit() const { return m_pName; }
    InstrumentChooser* Chooser() const { return m_pChooser; }

public slots:
    void OnInstrumentChange(int iIndex);

private:
    QLineEdit* m_pName;
    InstrumentChooser* m_pChooser;
};

} // namespace gui
