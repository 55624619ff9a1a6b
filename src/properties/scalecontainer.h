#pragma once

// The rows of a round scale's ticks and labels, and of its drawing style: number fields
// wide enough for any scale, with the decimals each key is shown with.

#include "properties/gridcontainer.h"

namespace gui
{

class ScaleContainer : public GridContainer
{
    Q_OBJECT

public:
    explicit ScaleContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    QWidget* CreateNumberEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                PropertyType eKey) override;

    // The widest value a scale field takes, either sign.
    static constexpr double NumberLimit = 999999.0;
};

} // namespace gui
