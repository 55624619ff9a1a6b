#pragma once

#include "model/modelvexa.h"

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
};

} // namespace gui::vexa
