#include "modeltovi.h"

#include <iterator>

namespace gui::vexa
{

ModelTovi::ModelTovi(const Instrument& rInstrument) : ModelVexa(rInstrument) {}

ModelTovi::~ModelTovi() = default;

void ModelTovi::FillElementList(QListWidget* pList) const
{
    static constexpr PaletteEntry kEntries[] = {
        {5, ":Element/Label"},
        {6, ":Element/Value"},
        {13, ":Element/Time"},
        {14, ":Element/ThrottleValue"},
    };
    FillPalette(pList, std::begin(kEntries), std::end(kEntries));
}

} // namespace gui::vexa
