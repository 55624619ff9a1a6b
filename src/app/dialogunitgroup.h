#pragma once

#include <QDialog>
#include <QList>

#include <cstdint>
#include <vector>

#include "parameter/units.h"

class QComboBox;

namespace gui
{

// The display unit of each unit group the instrument offers, with stored defaults. Shown
// without blocking from the Units action; finishes with 1 (Save), 0 (Cancel) or
// 2 (Save Defaults) and deletes itself when closed. Nothing reaches the project until the
// main window applies the result.
class DialogUnitGroup : public QDialog
{
    Q_OBJECT

public:
    static constexpr int SaveDefaultsResult = 2;

    DialogUnitGroup(QWidget* pParent, const parameter::GlobalUnits& rUnits,
                    const std::vector<std::int32_t>& rGroupIds);

    // The selection as the boxes show it.
    parameter::GlobalUnits Result() const;
    const QList<QComboBox*>& UnitBoxes() const { return m_boxes; }

public slots:
    void SaveDefault();
    void LoadDefault();

private:
    void ShowUnits();

    QList<QComboBox*> m_boxes;
    parameter::GlobalUnits m_units;
};

} // namespace gui
