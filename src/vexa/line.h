#pragma once

#include "scene/backgroundbase.h"

namespace gui
{

// A horizontal line under the elements: a colour, a width and a thickness.
class Line : public BackgroundBase
{
    Q_OBJECT

public:
    static constexpr int MinimumLength = 5;
    static constexpr int MinimumThickness = 1;

    Line();

    int GetKind() const override { return ekLine; }
    QString GetTypeKey() const override { return QStringLiteral("line-hor"); }
    // One empty element: a background shape keeps nothing in the project file.
    void WriteXml(XmlWriter& rWriter) const override;
    void Redraw() override;
};

} // namespace gui
