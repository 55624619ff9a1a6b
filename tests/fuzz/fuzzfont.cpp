// Fuzz target: the instrument font reader, on the bytes of a font file.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "engine/font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uiSize)
{
    const QByteArray bytes(reinterpret_cast<const char*>(pData), static_cast<int>(uiSize));
    gui::terva::Font font;
    if (font.ParseFontImage(bytes))
    {
        // A font that was accepted must also measure and break text without faults.
        font.TextExtent(QByteArrayLiteral("Ab 09 \x7F\xB0"));
        font.BreakLines(QByteArrayLiteral("ab cd\nef"), 8);
    }
    return 0;
}
