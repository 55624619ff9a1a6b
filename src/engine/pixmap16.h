#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace gui::terva
{

class Image32;

// A 16-bit RGB565 picture as the display memory holds it, row by row, top row first; its file
// form is "OPM16.1". Empty (width and height -1, no pixels) until sized. Copies are deep;
// moving leaves the source empty.
class Pixmap16
{
public:
    static constexpr char Magic[8] = {'O', 'P', 'M', '1', '6', '.', '1', '\0'};
    static constexpr const char* SectionName = "Pixmap16";

    enum Coding
    {
        coRaw,
        coRunLength
    };

    Pixmap16() = default;
    Pixmap16(int iWidth, int iHeight);
    // From uiUnits u16 values, either one per pixel or run-length coded as in the file; pixels
    // the coded units do not cover stay black.
    Pixmap16(int iWidth, int iHeight, const quint16* pUnits, std::size_t uiUnits, Coding eCoding);
    Pixmap16(const Pixmap16& rOther);
    Pixmap16& operator=(const Pixmap16& rOther);
    Pixmap16(Pixmap16&& rOther) noexcept;
    Pixmap16& operator=(Pixmap16&& rOther) noexcept;
    ~Pixmap16() = default;

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    bool HasPixels() const { return m_pixels != nullptr; }
    std::size_t PixelCount() const;
    const quint16* Pixels() const { return m_pixels.get(); }
    quint16* Pixels() { return m_pixels.get(); }
    // The pixel at (x, y); 0 outside the pixmap.
    quint16 Pixel(int x, int y) const;

    // New dimensions give new, uninitialised pixels (none unless both are positive); the same
    // dimensions keep the pixels.
    void Resize(int iWidth, int iHeight);
    void Fill(quint16 uiValue);
    // Opaque ARGB replaces the pixel, alpha 0 keeps it, anything between blends over it.
    // Points outside the pixmap are ignored.
    void SetPixel(int x, int y, quint32 uiArgb);
    // This pixmap becomes the image over an RGB background.
    void FromImage(const Image32& rImage, quint32 uiBackground);
    // Blends the image in with its top-left corner at the origin; it must fit completely.
    bool DrawImage(const QPoint& rOrigin, const Image32& rImage);
    // Copies the other pixmap in with its top-left corner at the origin; it must fit completely.
    bool DrawPixmap(const QPoint& rOrigin, const Pixmap16& rOther);
    // Turns by 90 degrees; width and height swap. Unchanged when memory runs out.
    void Rotate(bool bClockwise);
    // Moves the content right by dx and down by dy (negative values left and up); the uncovered
    // pixels take the RGB colour unless it is ScreenColor::None, when they keep what they had.
    void Scroll(int dx, int dy, quint32 uiColor);

    // Replaces the picture with the file's; a file that cannot be read leaves it empty.
    bool Read(const QString& rqsPath);
    bool Write(const QString& rqsPath) const;

private:
    void MakeEmpty();

    int m_iWidth = -1;
    int m_iHeight = -1;
    std::unique_ptr<quint16[]> m_pixels;
};

} // namespace gui::terva
