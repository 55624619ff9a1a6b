#pragma once

// The generic section box: one row per property of the section, a label and
// an editor chosen by the property's class (choice list, number field, check
// box or text field). The scale sections derive from it and adjust the rows.

#include <QMap>

#include "properties/propertycontainer.h"

class QDoubleSpinBox;
class QGridLayout;

namespace gui
{

class GridContainer : public PropertyContainer
{
    Q_OBJECT

public:
    explicit GridContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    void SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack) override;
    void ClearItems() override;
    void RefreshValues() override;

    // Added operations, in this order.
    virtual void BuildRows();
    // The keys this section lists, in the order it shows them.
    virtual PropertyList SectionKeys() const;
    virtual QWidget* CreateChoiceEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                        PropertyType eKey);
    virtual QWidget* CreateNumberEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                        PropertyType eKey);
    virtual QWidget* CreateTextEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                      PropertyType eKey);
    virtual QWidget* CreateCheckEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                       PropertyType eKey);
    virtual QWidget* CreateLabel(FacetraGraphicsItem* pItem, PropertyType eKey);
    virtual void SetRowCount(int iRows);

    // The editor of a key's row; null when the section shows no such row.
    QWidget* Editor(PropertyType eKey) const { return m_editors.value(eKey); }
    int RowCount() const { return m_editors.size(); }

    // The keys of a section in the order the panel lists them.
    static PropertyList KeysOfSection(PropertyGroup eSection);

public slots:
    void OnPropertyEdited(PropertyType eProp, const QVariant& prop);

protected:
    // The editor for the value's class: choice, number, optional marker, text.
    QWidget* CreateEditor(FacetraGraphicsItem* pItem, const QVariant& rValue, PropertyType eKey);
    // Sends a finished change of the field, in the type the item stores, as an edit of the
    // key; call it once the field shows the value it starts with.
    void ConnectNumberEditor(QDoubleSpinBox* pSpin, FacetraGraphicsItem* pItem, PropertyType eKey);
    // A number field with the given range, decimals and single step 1, showing the value (or
    // the varying text); a non-empty special text names the minimum, as "not used" does.
    QDoubleSpinBox* CreateSpinBox(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                  PropertyType eKey, double dMinimum, double dMaximum,
                                  int iDecimals, const QString& rqsSpecial = QString());
    // Removes the rows; the widgets go later, one of them may be sending a signal.
    void ClearRows();
    QGridLayout* Grid() const { return m_pGrid; }

private:
    QGridLayout* m_pGrid;
    QList<QWidget*> m_rowWidgets;
    QMap<PropertyType, QWidget*> m_editors;
};

} // namespace gui
