/*
 * Builds the alarm section as a grid with the low end in columns 0–1 and the high end in columns
 * 2–3. Each end has a title, a toggle button, a value spin box and an "Active engine only" check
 * box. The widgets are filled from the first selected item, but only when the selection shares its
 * function. Edits go to all items through SelectionEdit::Push, and the mode is stored as the text
 * "OFF", "ON" or "ACTIVE ENGINE", built from the toggle and the check box. Every refresh first
 * returns both ends to the blank, disabled state of ResetEnd.
 */
#include "properties/alarmcontainer.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "properties/selectionedit.h"
#include "properties/togglebutton.h"
#include "scene/facetragraphicsitem.h"

namespace gui
{

namespace
{

// Stored only as the texts from ModeText, never as these numbers.
enum AlarmMode
{
    amOff = 0,
    amOn = 1,
    amActiveEngine = 2
};

// Spin box range while an end is blank, and also while the item reports an empty range.
constexpr double kValueLimit = 50000.0;
constexpr int kSpacing = 30;
// Sets the height limits: 3 * 30 + 30 = 120 minimum and 3 * 40 + 40 = 160 maximum.
constexpr int kRows = 3;

} // namespace

// Any number other than amOn or amActiveEngine gives "OFF".
QString AlarmContainer::ModeText(int iMode)
{
    switch (iMode)
    {
    case amOn:
        return QStringLiteral("ON");
    case amActiveEngine:
        return QStringLiteral("ACTIVE ENGINE");
    default:
        return QStringLiteral("OFF");
    }
}

AlarmContainer::AlarmContainer(PropertyGroup eSection, QWidget* pParent)
    : PropertyContainer(eSection, pParent), m_pGrid(new QGridLayout)
{
    m_pLayout->addLayout(m_pGrid);
    m_pGrid->setHorizontalSpacing(kSpacing);
    m_low = MakeEnd(QStringLiteral("LOW"), ptAlarmLowMode, ptAlarmLowValue, 0);
    m_high = MakeEnd(QStringLiteral("HIGH"), ptAlarmHighMode, ptAlarmHighValue, 2);
    setMinimumHeight(kRows * 30 + 30);
    setMaximumHeight(kRows * 40 + 40);
    // A toggle click enables or disables the end's fields and stores the mode. A check box click
    // only stores the mode. Finishing an edit in the spin box stores the value.
    connect(m_low.pToggle, &QPushButton::clicked, this,
            [this](bool bOn) { OnToggled(m_low, bOn); });
    connect(m_high.pToggle, &QPushButton::clicked, this,
            [this](bool bOn) { OnToggled(m_high, bOn); });
    connect(m_low.pCheck, &QCheckBox::clicked, this, &AlarmContainer::SetAlarmLow);
    connect(m_high.pCheck, &QCheckBox::clicked, this, &AlarmContainer::SetAlarmHigh);
    connect(m_low.pSpin, &QDoubleSpinBox::editingFinished, this, [this]() { StoreValue(m_low); });
    connect(m_high.pSpin, &QDoubleSpinBox::editingFinished, this, [this]() { StoreValue(m_high); });
    ResetEnd(m_low);
    ResetEnd(m_high);
}

AlarmContainer::End AlarmContainer::MakeEnd(const QString& rqsTitle, PropertyType eModeKey,
                                            PropertyType eValueKey, int iColumn)
{
    // Label and toggle go in row 0; the spin box and check box go under the label in rows 1 and 2.
    End end{new QLabel(rqsTitle),
            new ToggleButton,
            new QDoubleSpinBox,
            new QCheckBox(QStringLiteral("Active engine only")),
            eModeKey,
            eValueKey};
    m_pGrid->addWidget(end.pLabel, 0, iColumn);
    m_pGrid->addWidget(end.pToggle, 0, iColumn + 1);
    m_pGrid->addWidget(end.pSpin, 1, iColumn);
    m_pGrid->addWidget(end.pCheck, 2, iColumn);
    return end;
}

void AlarmContainer::ResetEnd(End& rEnd)
{
    // Signals stay blocked while the widgets are set back, so resetting sends nothing to the
    // handlers.
    const QSignalBlocker blockToggle(rEnd.pToggle);
    const QSignalBlocker blockSpin(rEnd.pSpin);
    const QSignalBlocker blockCheck(rEnd.pCheck);
    rEnd.pToggle->setChecked(false);
    rEnd.pToggle->OnToggle(false);
    rEnd.pSpin->setRange(-kValueLimit, kValueLimit);
    rEnd.pSpin->setSuffix(QString());
    rEnd.pSpin->setValue(0.0);
    rEnd.pSpin->setEnabled(false);
    rEnd.pCheck->setChecked(false);
    rEnd.pCheck->setEnabled(false);
    // Shows the widgets again, because ShowEnd hides all four for an item without the end's mode
    // property.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(rEnd.pLabel), static_cast<QWidget*>(rEnd.pToggle),
          static_cast<QWidget*>(rEnd.pSpin), static_cast<QWidget*>(rEnd.pCheck)})
        pWidget->setVisible(true);
}

void AlarmContainer::ClearItems()
{
    PropertyContainer::ClearItems();
    ResetEnd(m_low);
    ResetEnd(m_high);
}

void AlarmContainer::SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack)
{
    // Clears first, so an empty list leaves the section blank and does not take the new undo
    // stack.
    ClearItems();
    if (rItems.isEmpty())
        return;
    m_items = rItems;
    m_pUndoStack = pStack;
    RefreshValues();
}

void AlarmContainer::RefreshValues()
{
    ResetEnd(m_low);
    ResetEnd(m_high);
    // If the selected items do not share the function property, both ends stay blank: visible but
    // disabled.
    if (m_items.isEmpty() || !SelectionEdit::IsShared(m_items, ptFunction))
        return;
    ShowEnd(m_low);
    ShowEnd(m_high);
}

void AlarmContainer::ShowEnd(End& rEnd)
{
    const FacetraGraphicsItem* pFirst = m_items.first();
    // All values come from the first item only. An item without this end's mode key hides the
    // whole end.
    if (!pFirst->HasProperty(rEnd.eModeKey))
    {
        for (QWidget* pWidget :
             {static_cast<QWidget*>(rEnd.pLabel), static_cast<QWidget*>(rEnd.pToggle),
              static_cast<QWidget*>(rEnd.pSpin), static_cast<QWidget*>(rEnd.pCheck)})
            pWidget->setVisible(false);
        return;
    }
    const QSignalBlocker blockToggle(rEnd.pToggle);
    const QSignalBlocker blockSpin(rEnd.pSpin);
    const QSignalBlocker blockCheck(rEnd.pCheck);
    const QString qsMode = pFirst->GetProperty(rEnd.eModeKey).toString();
    // Any text other than "OFF" counts as on, so "ACTIVE ENGINE" turns the end on and also ticks
    // the check box.
    const bool bOn = qsMode != ModeText(amOff);
    rEnd.pToggle->setChecked(bOn);
    rEnd.pToggle->OnToggle(bOn);
    rEnd.pSpin->setEnabled(bOn);
    rEnd.pCheck->setEnabled(bOn);
    rEnd.pCheck->setChecked(qsMode == ModeText(amActiveEngine));
    // A negative decimal count from the item becomes 0.
    rEnd.pSpin->setDecimals(qMax(0, pFirst->GetDecimals()));
    rEnd.pSpin->setSingleStep(pFirst->GetStep());
    rEnd.pSpin->setSuffix(QStringLiteral(" ") + pFirst->GetUnitName());
    const QPair<float, float> range = pFirst->GetRange();
    const double dStored = pFirst->GetProperty(rEnd.eValueKey).toDouble();
    // As in the other number fields, a stored value outside the range shows as stored.
    if (range.first != range.second)
        rEnd.pSpin->setRange(qMin(double(range.first), dStored),
                             qMax(double(range.second), dStored));
    rEnd.pSpin->setValue(dStored);
}

void AlarmContainer::OnToggled(End& rEnd, bool bOn)
{
    rEnd.pSpin->setEnabled(bOn);
    rEnd.pCheck->setEnabled(bOn);
    StoreMode(rEnd);
}

void AlarmContainer::SetAlarmLow()
{
    StoreMode(m_low);
}

void AlarmContainer::SetAlarmHigh()
{
    StoreMode(m_high);
}

void AlarmContainer::StoreMode(const End& rEnd)
{
    // When the toggle is off, the mode is "OFF" whatever the check box shows. When it is on, a
    // ticked box gives "ACTIVE ENGINE", otherwise "ON". The mode is pushed even when it matches
    // the stored one.
    int iMode = amOff;
    if (rEnd.pToggle->isChecked())
        iMode = rEnd.pCheck->isChecked() ? amActiveEngine : amOn;
    SelectionEdit::Push(m_items, m_pUndoStack, rEnd.eModeKey, ModeText(iMode));
}

void AlarmContainer::StoreValue(const End& rEnd)
{
    if (m_items.isEmpty())
        return;
    // Compares in float, as the value is stored, so a double that rounds to the stored float
    // counts as unchanged.
    const float fValue = static_cast<float>(rEnd.pSpin->value());
    // Leaving the field unchanged is no edit.
    if (SelectionEdit::IsShared(m_items, rEnd.eValueKey) &&
        m_items.first()->GetProperty(rEnd.eValueKey).toFloat() == fValue)
        return;
    // When the items do not share the value, every item gets this value, even if it equals the
    // first item's.
    SelectionEdit::Push(m_items, m_pUndoStack, rEnd.eValueKey, fValue);
}

} // namespace gui
