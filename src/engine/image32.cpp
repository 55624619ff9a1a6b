/*
 * Holds a 32-bit ARGB pixel buffer that may be absent: a size can be stored while allocation fails
 * or is skipped, and MakeEmpty marks the empty state with -1 dimensions. Copy, move, Resize and
 * Fill keep the width, height and buffer consistent, and each pixel accessor checks both the
 * bounds and the buffer. Conversions link the buffer to RGB565 pixmaps and QImage. Read and Write
 * store it as a picture file of run-length coded 32-bit values through PictureFile and RunLength.
 */
#include "image32.h"

#include "picturefile.h"
#include "pixmap16.h"
#include "runlength.h"
#include "screencolor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace gui::terva
{

Image32::Image32(int iWidth, int iHeight)
{
    Resize(iWidth, iHeight);
}

Image32::Image32(const Image32& rOther)
{
    *this = rOther;
}

Image32& Image32::operator=(const Image32& rOther)
{
    if (this == &rOther)
        return *this;
    // Resize keeps the buffer when the size already matches, so assignment between equal sizes
    // reuses it. The copy is skipped when either buffer is missing.
    Resize(rOther.m_iWidth, rOther.m_iHeight);
    if (m_pixels && rOther.m_pixels)
        std::copy(rOther.m_pixels.get(), rOther.m_pixels.get() + PixelCount(), m_pixels.get());
    return *this;
}

Image32::Image32(Image32&& rOther) noexcept
{
    *this = std::move(rOther);
}

Image32& Image32::operator=(Image32&& rOther) noexcept
{
    if (this == &rOther)
        return *this;
    m_iWidth = rOther.m_iWidth;
    m_iHeight = rOther.m_iHeight;
    m_pixels = std::move(rOther.m_pixels);
    // The source is left in the -1 by -1 empty state without a buffer.
    rOther.MakeEmpty();
    return *this;
}

void Image32::MakeEmpty()
{
    m_iWidth = -1;
    m_iHeight = -1;
    m_pixels.reset();
}

std::size_t Image32::PixelCount() const
{
    // Gives 0 without a buffer, whatever the stored dimensions, so loops bounded by PixelCount
    // stay inside the buffer.
    return m_pixels ? std::size_t(m_iWidth) * std::size_t(m_iHeight) : 0;
}

quint32 Image32::Pixel(int x, int y) const
{
    // A read out of range or without a buffer gives 0, transparent black.
    if (!m_pixels || x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return 0;
    return m_pixels[std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x)];
}

void Image32::SetPixel(int x, int y, quint32 uiArgb)
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return;
    m_pixels[std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x)] = uiArgb;
}

void Image32::Resize(int iWidth, int iHeight)
{
    // The same size returns early and keeps the pixels. Any other size discards them, and the new
    // buffer starts uninitialized.
    if (iWidth == m_iWidth && iHeight == m_iHeight)
        return;
    m_pixels.reset();
    m_iWidth = iWidth;
    m_iHeight = iHeight;
    if (iWidth > 0 && iHeight > 0)
        m_pixels.reset(new (std::nothrow) quint32[std::size_t(iWidth) * std::size_t(iHeight)]);
}

void Image32::Fill(quint32 uiValue)
{
    if (m_pixels)
        std::fill(m_pixels.get(), m_pixels.get() + PixelCount(), uiValue);
}

void Image32::SetAlpha(quint8 uiAlpha)
{
    // Alpha replaces the top byte and the low 24 bits keep the colour: 0x80 turns 0xFF123456 into
    // 0x80123456.
    const quint32 uiTop = quint32(uiAlpha) << 24;
    std::for_each(m_pixels.get(), m_pixels.get() + PixelCount(),
                  [uiTop](quint32& rPixel) { rPixel = (rPixel & 0xFFFFFF) | uiTop; });
}

Image32 Image32::Copy(const QRect& rRect) const
{
    // The rectangle is first clipped to the image. (-2, 3, 10, 10) on a 6 x 8 image copies x 0..5
    // and y 3..7, giving a 6 x 5 image.
    const QRect part =
        rRect.intersected(QRect(0, 0, std::max(m_iWidth, 0), std::max(m_iHeight, 0)));
    Image32 copy;
    // An empty intersection or a missing buffer yields a default image.
    if (part.isEmpty() || !m_pixels)
        return copy;
    copy.Resize(part.width(), part.height());
    if (!copy.m_pixels)
        return copy;
    for (int y = 0; y < part.height(); ++y)
    {
        const quint32* pFrom = m_pixels.get() + std::size_t(part.y() + y) * std::size_t(m_iWidth) +
                               std::size_t(part.x());
        std::copy(pFrom, pFrom + part.width(),
                  copy.m_pixels.get() + std::size_t(y) * std::size_t(part.width()));
    }
    return copy;
}

Image32 Image32::Flipped(bool bVertical, bool bHorizontal) const
{
    // Starting from a copy gives the right size, and every pixel is then overwritten from the
    // source.
    Image32 flipped(*this);
    if (!m_pixels)
        return flipped;
    for (int y = 0; y < m_iHeight; ++y)
    {
        // Each target pixel takes its source row and column, mirrored as requested: bVertical
        // flips top to bottom and bHorizontal left to right.
        const int iFromY = bVertical ? m_iHeight - 1 - y : y;
        for (int x = 0; x < m_iWidth; ++x)
        {
            const int iFromX = bHorizontal ? m_iWidth - 1 - x : x;
            flipped.m_pixels[std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x)] =
                Pixel(iFromX, iFromY);
        }
    }
    return flipped;
}

void Image32::FromPixmap(const Pixmap16& rPixmap)
{
    Resize(rPixmap.Width(), rPixmap.Height());
    if (!m_pixels || !rPixmap.HasPixels())
        return;
    // Each RGB565 value is widened by ScreenColor::Rgb565ToArgb, and both sides hold Width x
    // Height pixels.
    std::transform(rPixmap.Pixels(), rPixmap.Pixels() + PixelCount(), m_pixels.get(),
                   [](quint16 uiValue) { return ScreenColor::Rgb565ToArgb(uiValue); });
}

void Image32::FromQImage(const QImage& rImage)
{
    if (rImage.isNull())
    {
        MakeEmpty();
        return;
    }
    // Other formats are converted to ARGB32 first, so that each scanline can be copied as 32-bit
    // pixel values.
    const QImage argb = rImage.format() == QImage::Format_ARGB32
                            ? rImage
                            : rImage.convertToFormat(QImage::Format_ARGB32);
    Resize(argb.width(), argb.height());
    if (!m_pixels)
        return;
    for (int y = 0; y < m_iHeight; ++y)
    {
        const quint32* pRow = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        std::copy(pRow, pRow + m_iWidth, m_pixels.get() + std::size_t(y) * std::size_t(m_iWidth));
    }
}

QImage Image32::ToQImage() const
{
    if (!m_pixels)
        return QImage();
    // A failed allocation gives a null image, which is returned as is.
    QImage image(m_iWidth, m_iHeight, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < m_iHeight; ++y)
    {
        const quint32* pRow = m_pixels.get() + std::size_t(y) * std::size_t(m_iWidth);
        std::memcpy(image.scanLine(y), pRow, std::size_t(m_iWidth) * sizeof(quint32));
    }
    return image;
}

bool Image32::Read(const QString& rqsPath)
{
    // A picture that fails to read is left empty, never half read.
    MakeEmpty();
    PictureFile::Head head;
    // PictureFile supplies the dimensions and the run-length data.
    if (!PictureFile::Read(rqsPath, Magic, SectionName, "image", sizeof(quint32), head))
        return false;
    Resize(head.iWidth, head.iHeight);
    if (!m_pixels)
    {
        MakeEmpty();
        return false;
    }
    // Runs are unpacked into at most PixelCount values. The two cut flags only report overruns,
    // and only an incomplete cover fails the read.
    const RunLength::Decoded decoded = RunLength::Decode<quint32>(
        head.runs.data(), head.runs.size(), m_pixels.get(), PixelCount());
    if (decoded.bRepeatCut)
        std::fprintf(stderr, "Image out of boundary error 1.\n");
    if (decoded.bLiteralCut)
        std::fprintf(stderr, "Image out of boundary error 2.\n");
    if (!decoded.bComplete)
    {
        std::fprintf(stderr, "%s: The file ends before all pixels are covered.\n", SectionName);
        MakeEmpty();
        return false;
    }
    return true;
}

bool Image32::Write(const QString& rqsPath) const
{
    // Dimensions above 65535 are refused before anything is written.
    constexpr int MaxDimension = 0xFFFF;
    if (!m_pixels || m_iWidth > MaxDimension || m_iHeight > MaxDimension)
        return false;
    // The encoded runs are appended after the header bytes in the same array, which is then
    // written in one call.
    QByteArray bytes = PictureFile::HeadBytes(Magic, m_iWidth, m_iHeight);
    RunLength::Encode<quint32>(m_pixels.get(), PixelCount(), bytes);
    if (PictureFile::Write(rqsPath, bytes))
        return true;
    std::fprintf(stderr, "Failed to open %s.\n", qPrintable(rqsPath));
    return false;
}

} // namespace gui::terva
