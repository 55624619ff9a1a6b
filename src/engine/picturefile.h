#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gui::terva
{

// What the pixmap and image files share: the 14-byte head (8-byte magic, section version 1,
// u16 width and height), reading the runs that follow without trusting the stated size, and
// writing the whole file in one go through a temporary file so that a failed write never
// leaves a truncated file behind.
class PictureFile
{
public:
    static constexpr std::uint16_t SectionVersion = 1;
    static constexpr std::size_t MagicBytes = 8;
    // No instrument picture comes near this; larger stated sizes are refused before any
    // allocation (4096 x 4096 pixels).
    static constexpr std::size_t MaxPixels = std::size_t(4096) * 4096;

    struct Head
    {
        int iWidth = 0;
        int iHeight = 0;
        // Bytes of the runs, at most as many as the pixels can need.
        std::vector<std::uint8_t> runs;
    };

    // Reads the head and the run bytes of the file at rqsPath. The stated dimensions must be
    // positive, at most MaxPixels in all, and the file must be long enough to cover them.
    // pcKind ("pixmap", "image") words the open failure; false after a report.
    static bool Read(const QString& rqsPath, const char* pcMagic, const char* pcSection,
                     const char* pcKind, std::size_t uiPixelBytes, Head& rHead);

    // The head of a file with these dimensions.
    static QByteArray HeadBytes(const char* pcMagic, int iWidth, int iHeight);
    // Writes the bytes to rqsPath through a temporary file; false when that fails.
    static bool Write(const QString& rqsPath, const QByteArray& rBytes);
};

} // namespace gui::terva
