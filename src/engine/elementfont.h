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
//
// Codes 1-31 (not 10) and 34, 36, 37 are unit pictures that follow a number: 1 and 2 degree
// sign, 3 kts, 4 m/s, 5 km/h, 6 ft/min, 7 mph, 8 m, 9 km, 11 NM, 12 psi, 13 litre, 14 bar,
// 15 mi, 16 ft, 17 kg, 18 inHg, 19 hPa, 20 lb, 21 rpm, 22 h, 23 min, 24 s, 25 K, 26 degree C,
// 27 degree F, 28 kW, 29 gal/h, 30 l/h, 31 A, 34 V, 36 gal, 37 %.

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
