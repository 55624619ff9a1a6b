#pragma once

// The rows of a round scale's colour bands: only the edges the current needle uses, each
// band edge labelled by a button in its colour that switches the band on or off. A band
// switched off holds the unset value and reads "not used".

#include "properties/gridcontainer.h"

namespace gui
{

class ScaleColorsContainer : public GridContainer
{
    Q_OBJECT

public:
    explicit ScaleColorsContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    PropertyList SectionKeys() const override;
    QWidget* CreateNumberEditor(FacetraGraphicsItem* pItem, const QVariant& rValue,
                                PropertyType eKey) override;
    QWidget* CreateLabel(FacetraGraphicsItem* pItem, PropertyType eKey) override;

    // The value a band edge holds while its band is switched off.
    static constexpr double Unset = -999999.0;

public slots:
    // A band button was switched; its "prop" property names the band edge.
    void OnColorToggled(bool bOn);

private:
    // The value a band switched on starts with, from the nearest edge above it in the list.
    double StartValue(PropertyType eKey) const;
};

} // namespace gui
