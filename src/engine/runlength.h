#pragma once

#include <QByteArray>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace gui::terva
{

// The run-length coding of the instrument's picture files. A run starts with a u16 header:
// with bit 15 set, the low 15 bits count how often the one pixel value that follows repeats;
// otherwise the header counts the literal pixel values that follow. Values are little-endian
// u16 (pixmaps) or u32 (images).
class RunLength
{
public:
    static constexpr std::uint16_t RepeatFlag = 0x8000;
    static constexpr std::size_t MaxRun = 0x7FFF;
    static constexpr std::size_t HeaderBytes = 2;

    struct Decoded
    {
        // Every pixel covered before the input ended.
        bool bComplete = false;
        // A repeat or a literal run passed the end of the pixels and was cut there.
        bool bRepeatCut = false;
        bool bLiteralCut = false;
    };

    // Appends the runs of the n values to rOut.
    template <typename Pixel>
    static void Encode(const Pixel* pValues, std::size_t n, QByteArray& rOut);

    // Decodes little-endian runs from the uiBytes bytes at pBytes until n pixels are covered.
    // Never reads beyond the input nor writes beyond the n pixels.
    template <typename Pixel>
    static Decoded Decode(const std::uint8_t* pBytes, std::size_t uiBytes, Pixel* pPixels,
                          std::size_t n);

    // The fewest bytes that can cover n pixels of uiPixelBytes each: every run as long as
    // it may be.
    static constexpr std::size_t LeastBytes(std::size_t n, std::size_t uiPixelBytes)
    {
        return (n + MaxRun - 1) / MaxRun * (HeaderBytes + uiPixelBytes);
    }
    // The most bytes n pixels can need: one repeat run per pixel.
    static constexpr std::size_t MostBytes(std::size_t n, std::size_t uiPixelBytes)
    {
        return n * (HeaderBytes + uiPixelBytes);
    }

private:
    template <typename Pixel> static void Append(QByteArray& rOut, Pixel value)
    {
        char acBytes[sizeof(Pixel)];
        for (std::size_t i = 0; i < sizeof(Pixel); ++i)
            acBytes[i] = char((std::uint32_t(value) >> (8 * i)) & 0xFF);
        rOut.append(acBytes, int(sizeof(Pixel)));
    }
    template <typename Pixel> static Pixel Take(const std::uint8_t* pBytes)
    {
        std::uint32_t uiValue = 0;
        for (std::size_t i = 0; i < sizeof(Pixel); ++i)
            uiValue |= std::uint32_t(pBytes[i]) << (8 * i);
        return Pixel(uiValue);
    }
};

template <typename Pixel>
void RunLength::Encode(const Pixel* pValues, std::size_t n, QByteArray& rOut)
{
    static_assert(std::is_unsigned<Pixel>::value, "pixels are unsigned");
    std::size_t p = 0;
    while (p < n)
    {
        const std::size_t e = std::min(n, p + MaxRun);
        // The first place in the window where three equal values start.
        std::size_t q = p;
        while (q < e &&
               !(q + 2 < n && pValues[q] == pValues[q + 1] && pValues[q] == pValues[q + 2]))
            ++q;
        if (q > p)
        {
            Append<std::uint16_t>(rOut, std::uint16_t(q - p));
            for (std::size_t i = p; i < q; ++i)
                Append<Pixel>(rOut, pValues[i]);
            p = q;
        }
        if (p < e)
        {
            std::size_t uiCount = 1;
            while (p + uiCount < e && pValues[p + uiCount] == pValues[p])
                ++uiCount;
            Append<std::uint16_t>(rOut, std::uint16_t(uiCount | RepeatFlag));
            Append<Pixel>(rOut, pValues[p]);
            p += uiCount;
        }
    }
}

template <typename Pixel>
RunLength::Decoded RunLength::Decode(const std::uint8_t* pBytes, std::size_t uiBytes,
                                     Pixel* pPixels, std::size_t n)
{
    Decoded result;
    std::size_t uiIn = 0;
    std::size_t uiOut = 0;
    while (uiOut < n)
    {
        if (uiBytes - uiIn < HeaderBytes)
            return result;
        const std::uint16_t uiHeader = Take<std::uint16_t>(pBytes + uiIn);
        uiIn += HeaderBytes;
        const std::size_t uiRun = uiHeader & MaxRun;
        const std::size_t uiLeft = n - uiOut;
        const std::size_t uiTaken = std::min(uiRun, uiLeft);
        if (uiHeader & RepeatFlag)
        {
            if (uiBytes - uiIn < sizeof(Pixel))
                return result;
            const Pixel value = Take<Pixel>(pBytes + uiIn);
            uiIn += sizeof(Pixel);
            result.bRepeatCut |= uiRun > uiLeft;
            std::fill(pPixels + uiOut, pPixels + uiOut + uiTaken, value);
        }
        else
        {
            // Only the values that land inside the pixels are needed.
            if ((uiBytes - uiIn) / sizeof(Pixel) < uiTaken)
                return result;
            result.bLiteralCut |= uiRun > uiLeft;
            for (std::size_t i = 0; i < uiTaken; ++i, uiIn += sizeof(Pixel))
                pPixels[uiOut + i] = Take<Pixel>(pBytes + uiIn);
            if (uiRun > uiTaken)
                uiIn = std::min(uiBytes, uiIn + (uiRun - uiTaken) * sizeof(Pixel));
        }
        uiOut += uiTaken;
    }
    result.bComplete = true;
    return result;
}

} // namespace gui::terva
