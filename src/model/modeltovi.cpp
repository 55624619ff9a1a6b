#include "modeltovi.h"

namespace gui::vexa
{

ModelTovi::ModelTovi(const Instrument& rInstrument) : ModelVexa(rInstrument) {}

ModelTovi::~ModelTovi() = default;

Palette ModelTovi::ElementPalette() const
{
    return PaletteOf({ekText, ekValue, ekTime, ekThrottleValue});
}

} // namespace gui::vexa
