#pragma once

#include "scene/backgroundbase.h"

namespace gui
{

// A filled rectangle under the elements: a colour, a width and a height.
class Rectangle : public BackgroundBase
{
    Q_OBJECT

public:
    static constexpr int MinimumSide = 5;

    Rectangle();

    int GetKind() const override { return ekRectangle; }
    QString GetTypeKey() const override { return QStringLiteral("rectangle"); }
    // One empty element: a background shape keeps nothing in the project file.
    void WriteXml(XmlWriter& rWriter) const override;
    void Redraw() override;
};

} // namespace gui
