#pragma once

#include "scene/backgroundbase.h"

namespace gui
{

// A vertical line under the elements: a colour, a height and a thickness.
class LineVertical : public BackgroundBase
{
    Q_OBJECT

public:
    static constexpr int MinimumLength = 5;
    static constexpr int MinimumThickness = 1;

    LineVertical();

    int GetKind() const override { return ekLineVertical; }
    QString GetTypeKey() const override { return QStringLiteral("line-ver"); }
    // One empty element: a background shape keeps nothing in the project file.
    void WriteXml(XmlWriter& rWriter) const override;
    void Redraw() override;
};

} // namespace gui
