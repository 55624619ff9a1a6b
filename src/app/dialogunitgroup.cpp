/*
 * Builds the unit dialog over a working copy of the units, with one combo box per offered group.
 * Each item carries its group id as data. ShowUnits selects in each box the unit the copy holds,
 * and LoadDefault replaces the copy with the stored defaults and shows them. Result reads the
 * boxes back into a copy sized for all groups. Save and Cancel end the dialog in the usual way,
 * while Save Defaults ends it with its own code.
 */
#include "dialogunitgroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui
{

DialogUnitGroup::DialogUnitGroup(QWidget* pParent, const parameter::GlobalUnits& rUnits,
                                 const std::vector<std::int32_t>& rGroupIds)
    : QDialog(pParent), m_units(rUnits)
{
    setWindowTitle(QStringLiteral("Unit Settings"));
    // The height is 30 pixels per group plus 100 for the buttons and margins, so three groups give
    // 190.
    setFixedSize(300, static_cast<int>(rGroupIds.size()) * 30 + 100);
    setAttribute(Qt::WA_DeleteOnClose);
    // The copy is sized for every group, so Result and ShowUnits can index it by any group id.
    m_units.resize(parameter::UnitGroupCount);

    auto* pGrid = new QGridLayout;
    int iRow = 0;
    for (const std::int32_t iGroup : rGroupIds)
    {
        auto* pBox = new QComboBox(this);
        pBox->setMinimumWidth(140);
        for (const qint32 iUnit : parameter::GroupUnits(iGroup))
            pBox->addItem(parameter::UnitName(iUnit), iGroup);
        pGrid->addWidget(new QLabel(parameter::GroupName(iGroup), this), iRow, 0);
        pGrid->addWidget(pBox, iRow, 1);
        m_boxes.append(pBox);
        ++iRow;
    }
    ShowUnits();

    auto* pSave = new QPushButton(QStringLiteral("Save"), this);
    auto* pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* pSaveDefaults = new QPushButton(QStringLiteral("Save Defaults"), this);
    auto* pLoadDefaults = new QPushButton(QStringLiteral("Load Defaults"), this);
    connect(pSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pSaveDefaults, &QPushButton::clicked, this, &DialogUnitGroup::SaveDefault);
    connect(pLoadDefaults, &QPushButton::clicked, this, &DialogUnitGroup::LoadDefault);
    auto* pButtons = new QGridLayout;
    pButtons->addWidget(pSave, 0, 0);
    pButtons->addWidget(pCancel, 0, 1);
    pButtons->addWidget(pSaveDefaults, 1, 0);
    pButtons->addWidget(pLoadDefaults, 1, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(pButtons);
}

void DialogUnitGroup::ShowUnits()
{
    for (QComboBox* pBox : qAsConst(m_boxes))
    {
        const int iGroup = pBox->itemData(0).toInt();
        // The unit is matched by name. A group missing from the copy looks up unit -1, and a name
        // not in the box leaves the selection where it was.
        const int iIndex = pBox->findText(parameter::UnitName(m_units.value(iGroup, -1)));
        if (iIndex >= 0)
            pBox->setCurrentIndex(iIndex);
    }
}

void DialogUnitGroup::SaveDefault()
{
    // Ends the dialog with 2, distinct from accept (1) and reject (0), so the caller can tell a
    // defaults save from a plain Save.
    done(SaveDefaultsResult);
}

void DialogUnitGroup::LoadDefault()
{
    parameter::LoadGlobalUnits(m_units);
    ShowUnits();
}

parameter::GlobalUnits DialogUnitGroup::Result() const
{
    parameter::GlobalUnits result = m_units;
    for (QComboBox* pBox : m_boxes)
    {
        const int iGroup = pBox->currentData().toInt();
        // Boxes whose group id falls outside the copy are skipped, which leaves that entry as it
        // was.
        if (iGroup >= 0 && iGroup < result.size())
            result[iGroup] = parameter::UnitIndex(pBox->currentText());
    }
    return result;
}

} // namespace gui
