#pragma once

#include <QDialog>

#include "model/instrument.h"

namespace gui
{

class InstrumentChooser;

// Asks which instrument an opened file is for when the file names an unknown instrument.
// Runs modally; rejecting it leaves no valid instrument.
class DialogInstrument : public QDialog
{
    Q_OBJECT

public:
    // qsFileInstrument: the instrument name the file carries, told to the user.
    explicit DialogInstrument(QWidget* pParent = nullptr,
                              const QString& rqsFileInstrument = QString());

    vexa::Instrument SelectedInstrument() const;
    InstrumentChooser* Chooser() const { return m_pChooser; }

public slots:
    void OnInstrumentChange(int iIndex);

private:
    InstrumentChooser* m_pChooser;
};

} // namespace gui
