/*
 * Reads one coverage byte of a glyph bitmap, giving 0 outside its bounds or past the stored bytes.
 */
#include "glyph.h"

namespace gui::terva
{

std::uint8_t Glyph::Coverage(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return 0;
    const std::size_t uiIndex = std::size_t(y) * Width + std::size_t(x);
    return uiIndex < Bitmap.size() ? Bitmap[uiIndex] : 0;
}

} // namespace gui::terva
