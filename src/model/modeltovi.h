#pragma once

#include "model/modelvexa.h"

namespace gui
{
class ScaleGraphicsItem;
}

namespace gui::vexa
{

// The model of a Tovi project: a Vexa model whose palette offers only the text elements
// that fit beside the round scale.
class ModelTovi : public ModelVexa
{
public:
    explicit ModelTovi(const Instrument& rInstrument);
    ~ModelTovi() override;

    Palette ElementPalette() const override;
    // The page's round scale: ToviStandard for the 57 and 80, ToviAltimeter for the
    // Altimeter 80; null for any other model. The caller owns it.
    ScaleGraphicsItem* CreateScaleItem() const;
};

} // namespace gui::vexa
