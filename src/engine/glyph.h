#pragma once

#include <cstdint>
#include <vector>

namespace gui::terva
{

// One character of an instrument font file: its metrics, 8-bit coverage bitmap (row by row,
// top row first) and the slice of the font's kerning pairs that apply when it follows
// another character.
class Glyph
{
public:
    std::uint8_t Advance = 0;
    // Distance from the baseline up to the bitmap's top row.
    std::uint8_t Top = 0;
    std::int8_t XOffset = 0;
    std::uint8_t Height = 0;
    std::uint8_t Width = 0;
    // Width x Height coverage bytes; empty when either is 0.
    std::vector<std::uint8_t> Bitmap;
    std::uint16_t KerningStart = 0;
    std::uint16_t KerningEnd = 0;

    bool HasBitmap() const { return Width != 0 && Height != 0; }
    // Coverage at column x, row y of the bitmap; 0 outside it.
    std::uint8_t Coverage(int x, int y) const;
};

} // namespace gui::terva
