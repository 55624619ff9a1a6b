#pragma once

#include <cstdint>
#include <vector>

namespace gui::terva
{

// A read-only view of one glyph of a built-in element font, and the 4-bit run-length code of
// its picture.
//
// Glyph layout: byte 0 x offset (i8, not used when drawing); byte 1 top (the first row lies
// font height - top pixels below the top of the line); byte 2 width; byte 3 rows; byte 4
// advance; bytes 5-6 data length, big-endian; then the run-length data. A control byte
// n >= 128 repeats the next byte n - 128 times, a control byte n < 128 is followed by n
// literal bytes. Every data byte holds two pixels, the high nibble first; pixel k lies at
// column k mod width, row k div width. A nibble is a coverage 0-15.
class ElementGlyph
{
public:
    static constexpr int HeaderSize = 7;

    // pData is an entry of an element font table (not entry 0, the font header).
    explicit ElementGlyph(const std::uint8_t* pData) : m_pData(pData) {}

    int XOffset() const { return std::int8_t(m_pData[0]); }
    int Top() const { return m_pData[1]; }
    int Width() const { return m_pData[2]; }
    int Rows() const { return m_pData[3]; }
    int Advance() const { return m_pData[4]; }
    int DataLength() const { return (m_pData[5] << 8) | m_pData[6]; }
    const std::uint8_t* Data() const { return m_pData + HeaderSize; }

    // The Width() x Rows() coverage values, row by row; pixels the data does not reach are 0.
    std::vector<std::uint8_t> Pixels() const;

    // Decodes a run-length stream into at most uiPixels coverage values.
    static std::vector<std::uint8_t> Decode(const std::uint8_t* pData, int iLength,
                                            std::size_t uiPixels);
    // Codes coverage values (0-15) as a run-length stream.
    static std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& rPixels);

private:
    const std::uint8_t* m_pData;
};

} // namespace gui::terva
