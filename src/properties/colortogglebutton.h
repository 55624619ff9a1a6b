#pragma once

#include <QPushButton>

namespace gui
{

// A checkable button painted in the colour it names ("Red", "Yellow" ...); grey while off.
class ColorToggleButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorToggleButton(const QString& rqsName, QWidget* pParent = nullptr);

    const QString& ColorName() const { return m_qsName; }

public slots:
    void OnToggled();

private:
    const QString m_qsName;
};

} // namespace gui
