/*
 * Implements Pixmap16 as one row-major array of RGB565 values. Resize is the only place that
 * allocates, and it uses nothrow, so a failed allocation leaves the dimensions set but HasPixels
 * false; every method checks the pointer before touching pixels. SetPixel, FromImage and DrawImage
 * handle alpha through ScreenColor. Read and Write pair PictureFile for the head with RunLength
 * for the pixels.
 */
#include "pixmap16.h"

#include "image32.h"
#include "picturefile.h"
#include "runlength.h"
#include "screencolor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace gui::terva
{

namespace
{
// The thresholds compare whole ARGB values: anything below VisibleFrom has alpha 0, and anything
// from OpaqueFrom up has alpha 255.
constexpr quint32 OpaqueFrom = 0xFF000000;
constexpr quint32 VisibleFrom = 0x01000000;
} // namespace

Pixmap16::Pixmap16(int iWidth, int iHeight)
{
    Resize(iWidth, iHeight);
}

Pixmap16::Pixmap16(int iWidth, int iHeight, const quint16* pUnits, std::size_t uiUnits,
                   Coding eCoding)
{
    Resize(iWidth, iHeight);
    // Nothing to fill when the dimensions are not positive or the allocation failed.
    if (!m_pixels)
        return;
    const std::size_t n = PixelCount();
    if (pUnits == nullptr)
    {
        Fill(0);
        return;
    }
    if (eCoding == coRaw)
    {
        // Zeroed first so that fewer units than pixels leave the rest black; units beyond the
        // pixel count are ignored.
        std::fill(m_pixels.get(), m_pixels.get() + n, quint16(0));
        std::copy(pUnits, pUnits + std::min(n, uiUnits), m_pixels.get());
        return;
    }
    // The units become little-endian bytes, as in the file, so the same decoder serves both:
    // 0x8003 becomes 0x03, 0x80.
    std::vector<std::uint8_t> bytes(uiUnits * 2);
    for (std::size_t i = 0; i < uiUnits; ++i)
    {
        bytes[2 * i] = std::uint8_t(pUnits[i] & 0xFF);
        bytes[2 * i + 1] = std::uint8_t(pUnits[i] >> 8);
    }
    // The decoder stops when its input ends and leaves the remaining pixels as they were, hence
    // black.
    Fill(0);
    RunLength::Decode<quint16>(bytes.data(), bytes.size(), m_pixels.get(), n);
}

Pixmap16::Pixmap16(const Pixmap16& rOther)
{
    *this = rOther;
}

Pixmap16& Pixmap16::operator=(const Pixmap16& rOther)
{
    if (this == &rOther)
        return *this;
    // Equal dimensions keep the existing buffer; an empty source frees it. The copy uses this
    // pixmap's count, which the Resize made equal.
    Resize(rOther.m_iWidth, rOther.m_iHeight);
    if (m_pixels && rOther.m_pixels)
        std::copy(rOther.m_pixels.get(), rOther.m_pixels.get() + PixelCount(), m_pixels.get());
    return *this;
}

Pixmap16::Pixmap16(Pixmap16&& rOther) noexcept
{
    *this = std::move(rOther);
}

Pixmap16& Pixmap16::operator=(Pixmap16&& rOther) noexcept
{
    if (this == &rOther)
        return *this;
    m_iWidth = rOther.m_iWidth;
    m_iHeight = rOther.m_iHeight;
    m_pixels = std::move(rOther.m_pixels);
    // The source gets width and height -1, so it reads as empty rather than sized with no pixels.
    rOther.MakeEmpty();
    return *this;
}

void Pixmap16::MakeEmpty()
{
    m_iWidth = -1;
    m_iHeight = -1;
    m_pixels.reset();
}

std::size_t Pixmap16::PixelCount() const
{
    // A sized pixmap whose allocation failed counts zero pixels.
    return m_pixels ? std::size_t(m_iWidth) * std::size_t(m_iHeight) : 0;
}

quint16 Pixmap16::Pixel(int x, int y) const
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return 0;
    return m_pixels[std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x)];
}

void Pixmap16::Resize(int iWidth, int iHeight)
{
    // Returning here keeps the old content, so a caller that needs defined pixels after a Resize
    // must fill them.
    if (iWidth == m_iWidth && iHeight == m_iHeight)
        return;
    m_pixels.reset();
    m_iWidth = iWidth;
    m_iHeight = iHeight;
    if (iWidth > 0 && iHeight > 0)
        m_pixels.reset(new (std::nothrow) quint16[std::size_t(iWidth) * std::size_t(iHeight)]);
}

void Pixmap16::Fill(quint16 uiValue)
{
    if (m_pixels)
        std::fill(m_pixels.get(), m_pixels.get() + PixelCount(), uiValue);
}

void Pixmap16::SetPixel(int x, int y, quint32 uiArgb)
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return;
    // Alpha 0 leaves the pixel as it was.
    if (uiArgb < VisibleFrom)
        return;
    quint16& rPixel = m_pixels[std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x)];
    if (uiArgb >= OpaqueFrom)
    {
        rPixel = ScreenColor::ArgbToRgb565(uiArgb);
        return;
    }
    // The existing RGB565 pixel is widened to ARGB so that ScreenColor::Blend can mix the colour
    // over it.
    rPixel =
        ScreenColor::ArgbToRgb565(ScreenColor::Blend(uiArgb, ScreenColor::Rgb565ToArgb(rPixel)));
}

void Pixmap16::FromImage(const Image32& rImage, quint32 uiBackground)
{
    Resize(rImage.Width(), rImage.Height());
    if (!m_pixels || !rImage.HasPixels())
        return;
    const quint32* pSource = rImage.Pixels();
    const std::size_t n = PixelCount();
    for (std::size_t i = 0; i < n; ++i)
    {
        const quint32 c = pSource[i];
        quint32 uiArgb = c;
        // A fully transparent pixel shows the background, and a partly transparent one is blended
        // over it.
        if (c < VisibleFrom)
            uiArgb = uiBackground;
        else if (c < OpaqueFrom)
            uiArgb = ScreenColor::Blend(c, uiBackground);
        m_pixels[i] = ScreenColor::ArgbToRgb565(uiArgb);
    }
}

bool Pixmap16::DrawImage(const QPoint& rOrigin, const Image32& rImage)
{
    if (rOrigin.x() < 0 || rOrigin.y() < 0)
    {
        std::fprintf(stderr, "Invalid origin.\n");
        return false;
    }
    // The sums are taken in 64 bits so that a large origin cannot overflow int. For example,
    // origin x 10 and image width 50 on a 55-wide pixmap give 60 and are refused.
    if (qint64(rOrigin.x()) + rImage.Width() > m_iWidth ||
        qint64(rOrigin.y()) + rImage.Height() > m_iHeight)
    {
        std::fprintf(stderr, "Image does not fit into pixmap.\n");
        return false;
    }
    if (!rImage.HasPixels())
        return true;
    // Going through SetPixel lets each pixel replace, keep or blend by its own alpha.
    for (int i = 0; i < rImage.Height(); ++i)
    {
        for (int j = 0; j < rImage.Width(); ++j)
            SetPixel(rOrigin.x() + j, rOrigin.y() + i, rImage.Pixel(j, i));
    }
    return true;
}

bool Pixmap16::DrawPixmap(const QPoint& rOrigin, const Pixmap16& rOther)
{
    if (rOrigin.x() < 0 || rOrigin.y() < 0)
    {
        std::fprintf(stderr, "Invalid origin.\n");
        return false;
    }
    if (qint64(rOrigin.x()) + rOther.m_iWidth > m_iWidth ||
        qint64(rOrigin.y()) + rOther.m_iHeight > m_iHeight)
    {
        std::fprintf(stderr, "Given pixmap does not fit into this pixmap.\n");
        return false;
    }
    if (!rOther.m_pixels || !m_pixels)
        return true;
    // Each source row is one contiguous block of width values, moved into the target row at the
    // origin column.
    const std::size_t uiRow = std::size_t(rOther.m_iWidth);
    for (int i = 0; i < rOther.m_iHeight; ++i)
    {
        const quint16* pFrom = rOther.m_pixels.get() + std::size_t(i) * uiRow;
        quint16* pTo = m_pixels.get() + std::size_t(rOrigin.y() + i) * std::size_t(m_iWidth) +
                       std::size_t(rOrigin.x());
        std::memmove(pTo, pFrom, uiRow * sizeof(quint16));
    }
    return true;
}

void Pixmap16::Rotate(bool bClockwise)
{
    // Without pixels only the dimensions are swapped.
    if (!m_pixels)
    {
        std::swap(m_iWidth, m_iHeight);
        return;
    }
    const std::size_t w = std::size_t(m_iWidth);
    const std::size_t h = std::size_t(m_iHeight);
    std::unique_ptr<quint16[]> turned(new (std::nothrow) quint16[w * h]);
    if (!turned)
        return;
    // The turned pixmap is h wide and w high.
    for (std::size_t y = 0; y < h; ++y)
    {
        for (std::size_t x = 0; x < w; ++x)
        {
            // On a 3-wide, 2-high pixmap turned clockwise, (0, 0) goes to (1, 0), the top right of
            // the 2-wide result; turned the other way it goes to (0, 2), the bottom left.
            const std::size_t uiToX = bClockwise ? h - 1 - y : y;
            const std::size_t uiToY = bClockwise ? x : w - 1 - x;
            turned[uiToY * h + uiToX] = m_pixels[y * w + x];
        }
    }
    m_pixels = std::move(turned);
    std::swap(m_iWidth, m_iHeight);
}

void Pixmap16::Scroll(int dx, int dy, quint32 uiColor)
{
    if (!m_pixels)
        return;
    const bool bFill = uiColor != ScreenColor::None;
    const quint16 uiFill = ScreenColor::ArgbToRgb565(uiColor);
    // The absolute values are taken in 64 bits so that INT_MIN cannot overflow. A shift of the
    // full width or height leaves no pixel in view.
    if (qint64(std::abs(qint64(dx))) >= m_iWidth || qint64(std::abs(qint64(dy))) >= m_iHeight)
    {
        if (bFill)
            Fill(uiFill);
        return;
    }
    if (dx == 0 && dy == 0)
        return;
    // Reading from the copy means pixels that have already moved are not read again. With dx = 2,
    // x = 5 takes the old x = 3, while x = 0 and 1 have no source.
    const std::vector<quint16> before(m_pixels.get(), m_pixels.get() + PixelCount());
    for (int y = 0; y < m_iHeight; ++y)
    {
        for (int x = 0; x < m_iWidth; ++x)
        {
            const int iFromX = x - dx;
            const int iFromY = y - dy;
            quint16& rPixel = m_pixels[std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x)];
            if (iFromX >= 0 && iFromX < m_iWidth && iFromY >= 0 && iFromY < m_iHeight)
                rPixel = before[std::size_t(iFromY) * std::size_t(m_iWidth) + std::size_t(iFromX)];
            else if (bFill)
                rPixel = uiFill;
        }
    }
}

bool Pixmap16::Read(const QString& rqsPath)
{
    // A picture that fails to read is left empty, never half read.
    MakeEmpty();
    PictureFile::Head head;
    if (!PictureFile::Read(rqsPath, Magic, SectionName, "pixmap", sizeof(quint16), head))
        return false;
    // MakeEmpty set the dimensions to -1, so this Resize always allocates a new buffer.
    Resize(head.iWidth, head.iHeight);
    if (!m_pixels)
    {
        MakeEmpty();
        return false;
    }
    const RunLength::Decoded decoded = RunLength::Decode<quint16>(
        head.runs.data(), head.runs.size(), m_pixels.get(), PixelCount());
    // Only full coverage counts; runs cut at the end of the pixels are accepted.
    if (!decoded.bComplete)
    {
        std::fprintf(stderr, "%s: The file ends before all pixels are covered.\n", SectionName);
        MakeEmpty();
        return false;
    }
    return true;
}

bool Pixmap16::Write(const QString& rqsPath) const
{
    // The head holds u16 dimensions, so a larger side cannot be written.
    constexpr int MaxDimension = 0xFFFF;
    if (!m_pixels || m_iWidth > MaxDimension || m_iHeight > MaxDimension)
        return false;
    QByteArray bytes = PictureFile::HeadBytes(Magic, m_iWidth, m_iHeight);
    // The runs are appended directly after the 14-byte head.
    RunLength::Encode<quint16>(m_pixels.get(), PixelCount(), bytes);
    return PictureFile::Write(rqsPath, bytes);
}

} // namespace gui::terva
