#include "elementfont.h"

#include "elementfonttables.h"

namespace gui::terva
{

ElementFontTable ElementFont(int iId)
{
    switch (iId)
    {
    case efSmall:
        return ElementFontSmall;
    case efNormal:
        return ElementFontNormal;
    case efLarge:
        return ElementFontLarge;
    case efHuge:
        return ElementFontHuge;
    default:
        return ElementFontTiny;
    }
}

int ElementFontHeight(ElementFontTable pTable)
{
    return pTable[0][0];
}

const std::uint8_t* ElementFontGlyph(ElementFontTable pTable, int iCode)
{
    // Text arrives as bytes; a negative char is a code above 127.
    const int iByte = iCode & 0xFF;
    const int iSlot = iByte > ElementFontLastCode ? ElementFontLastCode : iByte;
    // Slot 0 holds the font header, not a glyph.
    const std::uint8_t* pGlyph = iSlot > 0 ? pTable[iSlot] : nullptr;
    return pGlyph != nullptr ? pGlyph : pTable[ElementFontFallbackCode];
}

} // namespace gui::terva
