#pragma once

#include "vexa/rectangle.h"

namespace gui
{

// A rectangular frame under the elements: a border of a chosen thickness inside its width
// and height. Only the drawn border takes mouse presses; the hollow middle lets them through
// to what lies beneath.
class Frame : public Rectangle
{
    Q_OBJECT

public:
    static constexpr int MinimumThickness = 1;

    Frame();

    int GetKind() const override { return ekFrame; }
    QString GetTypeKey() const override { return QStringLiteral("frame"); }
    void InitFlags() override;
    void Redraw() override;
};

} // namespace gui
