#pragma once

// The rows of a round scale's speed marks: a mark at 0 is not drawn and reads "not used".

#include "properties/gridcontainer.h"

namespace gui
{

class ScaleMarkersContainer : public GridContainer
{
    Q_OBJECT

public:
    explicit ScaleMarkersContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    QWidget* CreateNumberEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                PropertyType eKey) override;
};

} // namespace gui
