#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace gui::terva
{

class Pixmap16;

// A 32-bit ARGB (0xAARRGGBB) picture that carries transparency and is blended onto pixmaps;
// its file form is "OIM32.1". Empty (width and height -1, no pixels) until sized. Copies are
// deep; moving leaves the source empty.
class Image32
{
public:
    static constexpr char Magic[8] = {'O', 'I', 'M', '3', '2', '.', '1', '\0'};
    static constexpr const char* SectionName = "Image";

    Image32() = default;
    Image32(int iWidth, int iHeight);
    Image32(const Image32& rOther);
    Image32& operator=(const Image32& rOther);
    Image32(Image32&& rOther) noexcept;
    Image32& operator=(Image32&& rOther) noexcept;
    ~Image32() = default;

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    bool HasPixels() const { return m_pixels != nullptr; }
    std::size_t PixelCount() const;
    const quint32* Pixels() const { return m_pixels.get(); }
    quint32* Pixels() { return m_pixels.get(); }
    // The pixel at (x, y); 0 outside the image.
    quint32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, quint32 uiArgb);

    // New dimensions give new, uninitialised pixels (none unless both are positive); the same
    // dimensions keep the pixels.
    void Resize(int iWidth, int iHeight);
    void Fill(quint32 uiValue);
    // Sets the alpha byte of every pixel.
    void SetAlpha(quint8 uiAlpha);
    // The part of the image inside the rectangle (empty when they do not meet).
    Image32 Copy(const QRect& rRect) const;
    // A copy with the rows (vertical) and/or the columns (horizontal) in reverse order.
    Image32 Flipped(bool bVertical, bool bHorizontal) const;
    // Every pixel as opaque ARGB.
    void FromPixmap(const Pixmap16& rPixmap);
    void FromQImage(const QImage& rImage);
    QImage ToQImage() const;

    // Replaces the picture with the file's; a file that cannot be read leaves it empty.
    bool Read(const QString& rqsPath);
    bool Write(const QString& rqsPath) const;

private:
    void MakeEmpty();

    int m_iWidth = -1;
    int m_iHeight = -1;
    std::unique_ptr<quint32[]> m_pixels;
};

} // namespace gui::terva
