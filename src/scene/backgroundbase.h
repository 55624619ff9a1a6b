#pragma once

// Base of the background shapes (lines, rectangle, frame): items that lie
// under the elements, have no choices, no warnings and read nothing from the
// project file.

#include "scene/facetragraphicsitem.h"

namespace gui
{

class BackgroundBase : public FacetraGraphicsItem
{
    Q_OBJECT

public:
    explicit BackgroundBase(const parameter::GlobalUnits* pUnits = nullptr);

    void ReadXml(const QDomElement& rElement) override;
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    int GetItemType() const override;
    // The base flags, hover events on and z value 0 below the elements.
    void InitFlags() override;
    int type() const override;
};

} // namespace gui
