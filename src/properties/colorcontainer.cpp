/*
 * Paints a flat button in the selection's colour and turns a colour picked in a colour dialog into
 * one edit of every selected item. SetItems and RefreshValues repaint from the items, and
 * ClearItems resets the button to white. m_color holds what the button shows, so the dialog always
 * opens on it.
 */
#include "properties/colorcontainer.h"

#include <QColorDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "properties/selectionedit.h"
#include "scene/facetragraphicsitem.h"

namespace gui
{

ColorContainer::ColorContainer(PropertyGroup eSection, QWidget* pParent)
    : PropertyContainer(eSection, pParent), m_pButton(new QPushButton)
{
    m_pButton->setFlat(true);
    m_pButton->setAutoFillBackground(true);
    m_pLayout->addWidget(m_pButton);
    connect(m_pButton, &QPushButton::clicked, this, &ColorContainer::OnClicked);
    ShowColor(Qt::white);
}

void ColorContainer::SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack)
{
    PropertyContainer::SetItems(rItems, pStack);
    RefreshValues();
}

void ColorContainer::ClearItems()
{
    PropertyContainer::ClearItems();
    ShowColor(Qt::white);
}

void ColorContainer::RefreshValues()
{
    if (m_items.isEmpty())
        return;
    // A colour all items share is shown as it is; differing colours show their average, which is
    // not stored until a colour is chosen.
    ShowColor(SelectionEdit::IsShared(m_items, ptColor)
                  ? m_items.first()->GetProperty(ptColor).value<QColor>()
                  : SelectionEdit::AverageColor(m_items));
}

void ColorContainer::OnClicked()
{
    if (m_pDialog == nullptr)
    {
        // Built on the first click and then reused. open() shows it window-modal and delivers the
        // pick through colorSelected.
        m_pDialog = new QColorDialog(Qt::white, this);
        m_pDialog->hide();
        connect(m_pDialog, &QColorDialog::colorSelected, this, &ColorContainer::OnColorChosen);
    }
    m_pDialog->setCurrentColor(m_color);
    m_pDialog->open();
}

void ColorContainer::OnColorChosen(const QColor& rColor)
{
    if (!rColor.isValid() || m_items.isEmpty())
        return;
    SelectionEdit::Push(m_items, m_pUndoStack, ptColor, rColor);
    ShowColor(rColor);
    ValidateItems();
}

void ColorContainer::ShowColor(const QColor& rColor)
{
    m_color = rColor;
    QPalette palette = m_pButton->palette();
    palette.setBrush(QPalette::Button, rColor);
    m_pButton->setPalette(palette);
    m_pButton->update();
}

} // namespace gui
