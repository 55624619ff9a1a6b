#pragma once

#include <QColor>

#include "properties/propertycontainer.h"

class QColorDialog;
class QPushButton;

namespace gui
{

// The colour section: a button painted in the selection's colour (the average
// of differing colours) that opens a colour dialog; the chosen colour goes to
// every selected item as one undo step.
class ColorContainer : public PropertyContainer
{
    Q_OBJECT

public:
    explicit ColorContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    void SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack) override;
    void ClearItems() override;
    void RefreshValues() override;

    QColor ShownColor() const { return m_color; }
    QPushButton* Button() const { return m_pButton; }

public slots:
    void OnClicked();
    void OnColorChosen(const QColor& rColor);

private:
    void ShowColor(const QColor& rColor);

    QPushButton* m_pButton;
    QColorDialog* m_pDialog = nullptr;
    QColor m_color;
};

} // namespace gui
