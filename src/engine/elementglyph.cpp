/*
 * Converts a glyph's 4-bit coverage picture to and from its run-length byte stream. Pixels takes
 * the size and data length from the glyph header, and Decode expands the stream into at most width
 * times rows values, with any shortfall padded with 0. Encode packs the values two per byte and
 * writes repeat runs of three or more equal bytes, and literal groups otherwise, each capped at
 * 127 bytes.
 */
#include "elementglyph.h"

namespace gui::terva
{

namespace
{
constexpr int RepeatFlag = 128;
// Runs and literal group counts must fit in the 7 bits below RepeatFlag.
constexpr int MaxRun = 127;
// A repeat run costs 2 bytes; shorter repeats stay among the literals.
constexpr int MinRepeat = 3;
} // namespace

std::vector<std::uint8_t> ElementGlyph::Pixels() const
{
    const std::size_t uiPixels = std::size_t(Width()) * std::size_t(Rows());
    std::vector<std::uint8_t> pixels = Decode(Data(), DataLength(), uiPixels);
    pixels.resize(uiPixels, 0);
    return pixels;
}

std::vector<std::uint8_t> ElementGlyph::Decode(const std::uint8_t* pData, int iLength,
                                               std::size_t uiPixels)
{
    std::vector<std::uint8_t> pixels;
    pixels.reserve(uiPixels);
    const auto put = [&](std::uint8_t uiByte)
    {
        // Stops at uiPixels even within a byte, so for an odd pixel count the last low nibble is
        // dropped.
        if (pixels.size() < uiPixels)
            pixels.push_back(std::uint8_t(uiByte >> 4));
        if (pixels.size() < uiPixels)
            pixels.push_back(std::uint8_t(uiByte & 0x0F));
    };
    int i = 0;
    while (i < iLength && pixels.size() < uiPixels)
    {
        const int iControl = pData[i++];
        if (iControl >= RepeatFlag)
        {
            // A repeat control at the very end, without its byte, ends decoding.
            if (i >= iLength)
                break;
            const std::uint8_t uiByte = pData[i++];
            for (int n = 0; n < iControl - RepeatFlag; ++n)
                put(uiByte);
            continue;
        }
        for (int n = 0; n < iControl && i < iLength; ++n)
            put(pData[i++]);
    }
    return pixels;
}

std::vector<std::uint8_t> ElementGlyph::Encode(const std::vector<std::uint8_t>& rPixels)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < rPixels.size(); i += 2)
    {
        const std::uint8_t uiHigh = rPixels[i] & 0x0F;
        // An odd count is padded with a 0 nibble.
        const std::uint8_t uiLow = i + 1 < rPixels.size() ? (rPixels[i + 1] & 0x0F) : 0;
        bytes.push_back(std::uint8_t((uiHigh << 4) | uiLow));
    }

    std::vector<std::uint8_t> code;
    std::vector<std::uint8_t> literals;
    const auto flushLiterals = [&]()
    {
        if (literals.empty())
            return;
        code.push_back(std::uint8_t(literals.size()));
        code.insert(code.end(), literals.begin(), literals.end());
        literals.clear();
    };
    std::size_t i = 0;
    while (i < bytes.size())
    {
        std::size_t uiRun = 1;
        while (i + uiRun < bytes.size() && bytes[i + uiRun] == bytes[i] && uiRun < MaxRun)
            ++uiRun;
        // e.g. bytes 11 11 11 05 are coded as 83 11 01 05.
        if (uiRun >= MinRepeat)
        {
            flushLiterals();
            code.push_back(std::uint8_t(RepeatFlag + uiRun));
            code.push_back(bytes[i]);
            i += uiRun;
            continue;
        }
        literals.push_back(bytes[i++]);
        // A literal group is flushed at 127 bytes, so its count never reaches RepeatFlag.
        if (literals.size() == MaxRun)
            flushLiterals();
    }
    flushLiterals();
    return code;
}

} // namespace gui::terva
