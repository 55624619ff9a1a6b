/*
 * A checkable button styled red when off and green when on, whose text and tooltip OnToggle keeps
 * in step.
 */
#include "properties/togglebutton.h"

namespace gui
{

namespace
{
constexpr int kWidth = 50;
constexpr int kHeight = 20;
} // namespace

ToggleButton::ToggleButton(QWidget* pParent)
    : QPushButton(pParent), m_qsTipOn(QStringLiteral("Press to turn ON")),
      m_qsTipOff(QStringLiteral("Press to turn OFF"))
{
    setCheckable(true);
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral(
        "QPushButton{background-color:red;} QPushButton:checked{background-color:green;}"));
    connect(this, &QPushButton::toggled, this, &ToggleButton::OnToggle);
    // toggled is not emitted for the initial unchecked state, so the text and tooltip are set here
    // once.
    OnToggle(false);
}

void ToggleButton::OnToggle(bool bChecked)
{
    setText(bChecked ? QStringLiteral("ON") : QStringLiteral("OFF"));
    setToolTip(bChecked ? m_qsTipOff : m_qsTipOn);
}

} // namespace gui
