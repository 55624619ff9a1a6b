#pragma once

#include <cstdint>

namespace gui::terva
{

// The built-in element fonts, selected by the label-size id of an element: 10 Tiny (line
// height 14), 15 Small (24), 20 Normal (28), 25 Large (33), 35 Huge (56); any other id gives
// Tiny. A font is a table of ElementFontSlots pointers indexed by character code 0-122:
// entry 0 points at the font header (byte 0: line height), a null entry means no glyph, any
// other entry points at a glyph (layout in ElementGlyph). Codes above 122 are drawn with
// glyph 122, codes without a glyph with "-" (45), which every font has.

constexpr int ElementFontSlots = 123;
constexpr int ElementFontLastCode = ElementFontSlots - 1;
constexpr int ElementFontFallbackCode = '-';

enum ElementFontId
{
    efTiny = 10,
    efSmall = 15,
    efNormal = 20,
    efLarge = 25,
    efHuge = 35
};

using ElementFontTable = const std::uint8_t* const*;

ElementFontTable ElementFont(int iId);
// Line height of a font table.
int ElementFontHeight(ElementFontTable pTable);
// The glyph data drawn for a character code: code 122 stands for higher codes, "-" for
// codes without a glyph.
const std::uint8_t* ElementFontGlyph(ElementFontTable pTable, int iCode);

} // namespace gui::terva
