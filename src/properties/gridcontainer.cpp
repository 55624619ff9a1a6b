/*
 * Builds label and editor rows for one property section and sends each finished edit to every
 * selected item through SelectionEdit. SetItems and RefreshValues both clear the rows and rebuild
 * them from the first item's keys; differing values show the varying text. Number and text editors
 * remember the value they last sent, so a field left unchanged sends nothing. Edits of the
 * function, needle or decimals also emit RefreshRequested.
 */
#include "properties/gridcontainer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

#include "properties/selectionedit.h"
#include "scene/facetragraphicsitem.h"
#include "scene/propertytable.h"

namespace gui
{

namespace
{

// Default bounds of a number field; a unit value with a valid range replaces them with its own.
constexpr double kNumberLimit = 99999.0;
constexpr int kRowHeight = 30;
constexpr int kBoxMargin = 50;

// An entered value in the type the items store, so that a width stays an
// integer and a limit a single-precision number.
QVariant LikeStored(const QVariant& rStored, const QVariant& rEntered)
{
    // Only an int or float stored value changes the type; any other stored type passes the entered
    // variant through as it came.
    switch (static_cast<QMetaType::Type>(rStored.type()))
    {
    case QMetaType::Int:
    {
        bool bOk = false;
        const double dValue = rEntered.toDouble(&bOk);
        // Rounded, not truncated: 12.6 entered for a stored width becomes 13. Text that is not a
        // number passes through unchanged.
        return bOk ? QVariant(qRound(dValue)) : rEntered;
    }
    case QMetaType::Float:
    {
        bool bOk = false;
        const float fValue = rEntered.toFloat(&bOk);
        return bOk ? QVariant(fValue) : rEntered;
    }
    default:
        return rEntered;
    }
}

} // namespace

GridContainer::GridContainer(PropertyGroup eSection, QWidget* pParent)
    : PropertyContainer(eSection, pParent), m_pGrid(new QGridLayout)
{
    m_pLayout->addLayout(m_pGrid);
}

PropertyList GridContainer::KeysOfSection(PropertyGroup eSection)
{
    // Sections whose order is not the key order.
    if (eSection == pgProperties)
        return {ptEngineType, ptCount,   ptCapacity,  ptLowEnd,    ptYellowLow,
                ptGreenLow,   ptHighEnd, ptGreenHigh, ptYellowHigh};
    if (eSection == pgSize)
        return {ptWidth, ptHeight, ptThickness};
    PropertyList keys;
    // Other sections take their keys in enum order from ptTestValue up to ptInvalid, without
    // ptAlarm.
    for (int iKey = ptTestValue; iKey < ptInvalid; ++iKey)
    {
        const auto eKey = static_cast<PropertyType>(iKey);
        if (eKey != ptAlarm && PropertyTable::Group(eKey) == eSection)
            keys << eKey;
    }
    return keys;
}

PropertyList GridContainer::SectionKeys() const
{
    return KeysOfSection(Section());
}

void GridContainer::SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack)
{
    // Rows are cleared before the empty check, so an empty selection leaves an empty box.
    ClearRows();
    if (rItems.isEmpty())
        return;
    m_items = rItems;
    m_pUndoStack = pStack;
    BuildRows();
}

void GridContainer::ClearItems()
{
    ClearRows();
    m_items.clear();
}

void GridContainer::RefreshValues()
{
    ClearRows();
    BuildRows();
}

void GridContainer::ClearRows()
{
    for (QWidget* pWidget : qAsConst(m_rowWidgets))
    {
        m_pGrid->removeWidget(pWidget);
        pWidget->hide();
        // disconnect(this) cuts only the connections to this box, so a widget still finishing a
        // signal cannot start another edit.
        pWidget->disconnect(this);
        pWidget->deleteLater();
    }
    m_rowWidgets.clear();
    m_editors.clear();
}

void GridContainer::BuildRows()
{
    if (m_items.isEmpty())
        return;
    FacetraGraphicsItem* pFirst = m_items.first();
    int iRow = 0;
    for (const PropertyType eKey : SectionKeys())
    {
        // Keys come from the first item only; a key it lacks gets no row, even if other items have
        // it.
        if (!pFirst->HasProperty(eKey))
            continue;
        // Each editor compares this value's text with VariesText() to tell that the selection is
        // mixed.
        const QVariant value = SelectionEdit::SharedValue(m_items, eKey);
        QWidget* pLabel = CreateLabel(pFirst, eKey);
        QWidget* pEditor = CreateEditor(pFirst, value, eKey);
        m_pGrid->addWidget(pLabel, iRow, 0);
        m_pGrid->addWidget(pEditor, iRow, 1);
        m_rowWidgets << pLabel << pEditor;
        m_editors.insert(eKey, pEditor);
        ++iRow;
    }
    m_pGrid->setColumnStretch(0, 1);
    m_pGrid->setColumnStretch(1, 1);
    SetRowCount(iRow);
}

QWidget* GridContainer::CreateEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                     PropertyType eKey)
{
    if (PropertyTable::IsChoice(eKey))
        return CreateChoiceEditor(pItem, rValue, eKey);
    if (PropertyTable::IsNumeric(eKey))
        return CreateNumberEditor(pItem, rValue, eKey);
    if (PropertyTable::IsOptionalMarker(eKey))
        return CreateCheckEditor(pItem, rValue, eKey);
    return CreateTextEditor(pItem, rValue, eKey);
}

QWidget* GridContainer::CreateLabel(FacetraGraphicsItem* pItem, PropertyType eKey)
{
    return new QLabel(pItem->GetPropertyName(eKey));
}

QWidget* GridContainer::CreateChoiceEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                           PropertyType eKey)
{
    auto* pCombo = new QComboBox;
    const QString qsVaries = SelectionEdit::VariesText();
    const QString qsValue = rValue.toString();
    // For a mixed selection the varying text becomes the first entry, with a separator under it
    // and the real choices after.
    if (qsValue == qsVaries)
    {
        pCombo->addItem(qsVaries);
        pCombo->insertSeparator(1);
    }
    const QStringList choices = pItem->GetChoices(eKey);
    pCombo->addItems(choices);
    pCombo->setCurrentText(qsValue);
    // A single choice leaves nothing to pick, so the box is disabled.
    pCombo->setEnabled(choices.size() != 1);
    const QVariant stored = pItem->GetProperty(eKey);
    // Connected after setCurrentText, so building the box sends no edit. Choosing the varying
    // entry is ignored. The first item's stored value gives each edit its type.
    connect(pCombo, &QComboBox::currentTextChanged, this,
            [this, eKey, stored, qsVaries](const QString& rqsText)
            {
                if (rqsText != qsVaries)
                    OnPropertyEdited(eKey, LikeStored(stored, rqsText));
            });
    return pCombo;
}

QWidget* GridContainer::CreateNumberEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                           PropertyType eKey)
{
    auto* pSpin = new QDoubleSpinBox;
    pSpin->setRange(-kNumberLimit, kNumberLimit);
    pSpin->setDecimals(0);
    // Unit values take the element's decimals, step, unit suffix and range; other numbers stay
    // whole, between -99999 and 99999.
    if (PropertyTable::IsUnitValue(eKey))
    {
        pSpin->setDecimals(qMax(0, pItem->GetDecimals()));
        pSpin->setSingleStep(pItem->GetStep());
        pSpin->setSuffix(QStringLiteral(" ") + pItem->GetUnitName());
        const QPair<float, float> range = pItem->GetRange();
        // The range never hides a stored value outside it: the field would
        // show the clamped number instead of what the element holds.
        const double dStored = rValue.toDouble();
        // A range whose second value is not above the first keeps the default bounds. Example: a
        // range of 0 to 100 with 120 stored gives bounds 0 to 120.
        if (range.second > range.first)
            pSpin->setRange(qMin(double(range.first), dStored),
                            qMax(double(range.second), dStored));
    }
    const bool bVaries = rValue.toString() == SelectionEdit::VariesText();
    if (bVaries)
    {
        // The lowest value reads "*VARIES*" until a number is entered.
        pSpin->setSpecialValueText(SelectionEdit::VariesText());
        // The special text shows only while the value equals the minimum, so entering the minimum
        // again also reads as varying.
        pSpin->setValue(pSpin->minimum());
    }
    else
    {
        pSpin->setValue(rValue.toDouble());
    }
    ConnectNumberEditor(pSpin, pItem, eKey);
    return pSpin;
}

QDoubleSpinBox* GridContainer::CreateSpinBox(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                             PropertyType eKey, double dMinimum, double dMaximum,
                                             int iDecimals, const QString& rqsSpecial)
{
    auto* pSpin = new QDoubleSpinBox;
    pSpin->setRange(dMinimum, dMaximum);
    pSpin->setDecimals(qMax(0, iDecimals));
    pSpin->setSingleStep(1.0);
    const bool bVaries = rValue.toString() == SelectionEdit::VariesText();
    pSpin->setSpecialValueText(bVaries ? SelectionEdit::VariesText() : rqsSpecial);
    pSpin->setValue(bVaries ? dMinimum : rValue.toDouble());
    ConnectNumberEditor(pSpin, pItem, eKey);
    return pSpin;
}

void GridContainer::ConnectNumberEditor(QDoubleSpinBox* pSpin, FacetraGraphicsItem* pItem,
                                        PropertyType eKey)
{
    const QVariant stored = pItem->GetProperty(eKey);
    // Leaving the field without a change is no edit: it would add an undo step
    // and, for a varying value, overwrite every item with the shown minimum.
    auto pShown = std::make_shared<double>(pSpin->value());
    connect(pSpin, &QDoubleSpinBox::editingFinished, this,
            [this, pSpin, eKey, stored, pShown]()
            {
                if (pSpin->value() == *pShown)
                    return;
                *pShown = pSpin->value();
                OnPropertyEdited(eKey, LikeStored(stored, pSpin->value()));
            });
}

QWidget* GridContainer::CreateTextEditor(FacetraGraphicsItem* /*pItem*/, const QVariant& rValue,
                                         PropertyType eKey)
{
    auto* pEdit = new QLineEdit(rValue.toString());
    // The same guard as the number fields: the last text sent, so finishing twice without a change
    // makes one edit.
    auto pShown = std::make_shared<QString>(pEdit->text());
    connect(pEdit, &QLineEdit::editingFinished, this,
            [this, pEdit, eKey, pShown]()
            {
                if (pEdit->text() == *pShown)
                    return;
                *pShown = pEdit->text();
                OnPropertyEdited(eKey, pEdit->text());
            });
    return pEdit;
}

QWidget* GridContainer::CreateCheckEditor(FacetraGraphicsItem* /*pItem*/, const QVariant& rValue,
                                          PropertyType eKey)
{
    auto* pCheck = new QCheckBox(QStringLiteral("Show"));
    pCheck->setChecked(rValue.toBool());
    // A toggle is always a change, so it is sent at once with no guard.
    connect(pCheck, &QCheckBox::toggled, this,
            [this, eKey](bool bChecked) { OnPropertyEdited(eKey, bChecked); });
    return pCheck;
}

void GridContainer::SetRowCount(int iRows)
{
    // Example: 4 rows give 4 × 30 + 50 = 170 pixels at most.
    setMaximumHeight(iRows * kRowHeight + kBoxMargin);
}

void GridContainer::OnPropertyEdited(PropertyType eProp, const QVariant& prop)
{
    if (m_items.isEmpty())
        return;
    SelectionEdit::Push(m_items, m_pUndoStack, eProp, prop);
    ValidateItems();
    // Only these three keys emit RefreshRequested; other edits keep the rows as they were built.
    if (eProp == ptFunction || eProp == ptNeedle || eProp == ptDecimals)
        emit RefreshRequested();
}

} // namespace gui
