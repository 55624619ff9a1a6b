/*
 * A checkable button that starts checked and restyles itself on every toggle: its background is
 * the colour its own text names while checked, and grey while unchecked.
 */
#include "properties/colortogglebutton.h"

namespace gui
{

ColorToggleButton::ColorToggleButton(const QString& rqsName, QWidget* pParent)
    : QPushButton(rqsName, pParent), m_qsName(rqsName)
{
    setCheckable(true);
    setChecked(true);
    connect(this, &QPushButton::toggled, this, &ColorToggleButton::OnToggled);
    OnToggled();
}

void ColorToggleButton::OnToggled()
{
    setStyleSheet(isChecked() ? QStringLiteral("QPushButton{background-color:") + m_qsName +
                                    QStringLiteral(";}")
                              : QStringLiteral("QPushButton{background-color: gray;}"));
}

} // namespace gui
