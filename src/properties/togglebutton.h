#pragma once

#include <QPushButton>

namespace gui
{

// A small checkable ON/OFF switch: red "OFF", green "ON", with a tooltip that says what a
// press does.
class ToggleButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ToggleButton(QWidget* pParent = nullptr);

public slots:
    void OnToggle(bool bChecked);

private:
    const QString m_qsTipOn;
    const QString m_qsTipOff;
};

} // namespace gui
