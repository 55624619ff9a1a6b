/*
 * Holds the file handling shared by Pixmap16 and Image32. Read checks the magic, the section
 * version and the u16 dimensions, then loads only as many run bytes as the pixel count can use.
 * HeadBytes builds the matching 14-byte head. Write stores a finished byte array through
 * QSaveFile.
 */
#include "picturefile.h"

#include "runlength.h"

#include "file/fileqt.h"

#include <QDebug>
#include <QSaveFile>

#include <cstdio>

namespace gui::terva
{

bool PictureFile::Read(const QString& rqsPath, const char* pcMagic, const char* pcSection,
                       const char* pcKind, std::size_t uiPixelBytes, Head& rHead)
{
    file::FileQt file(rqsPath);
    if (!file.Open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "Failed to open the %s %s file.\n", pcKind, qPrintable(rqsPath));
        return false;
    }
    if (!file.CheckMagic(pcMagic, MagicBytes))
        return false;
    if (file.CheckVersion(pcSection, SectionVersion) == 0)
        return false;
    std::uint16_t uiWidth = 0;
    std::uint16_t uiHeight = 0;
    if (!file.ReadU16(uiWidth) || !file.ReadU16(uiHeight))
    {
        std::fprintf(stderr, "%s: The file ends before its dimensions.\n", pcSection);
        return false;
    }
    // Two u16 values multiply without overflow; a zero side gives zero and is refused. 4096 x 4096
    // = 16,777,216 equals MaxPixels and passes, while 4097 x 4096 does not.
    const std::size_t uiPixels = std::size_t(uiWidth) * uiHeight;
    if (uiPixels == 0 || uiPixels > MaxPixels)
    {
        std::fprintf(stderr, "%s: Invalid dimensions %u x %u.\n", pcSection, unsigned(uiWidth),
                     unsigned(uiHeight));
        return false;
    }
    const std::size_t uiLeft = file.GetSize() - file.GetPosition();
    // For 100 x 100 pixmap pixels, one run of at most 32767 covers all 10,000, so fewer than 2 + 2
    // = 4 remaining bytes are refused.
    if (uiLeft < RunLength::LeastBytes(uiPixels, uiPixelBytes))
    {
        std::fprintf(stderr, "%s: The file is too short for %u x %u pixels.\n", pcSection,
                     unsigned(uiWidth), unsigned(uiHeight));
        return false;
    }
    // Whatever follows the most bytes the pixels can need is never looked at.
    const std::size_t uiWanted = std::min(uiLeft, RunLength::MostBytes(uiPixels, uiPixelBytes));
    rHead.runs.resize(uiWanted);
    // Shrunk to the count file.Read returns, so a short read leaves fewer bytes and the decoder
    // reports the pixels as incomplete.
    rHead.runs.resize(file.Read(rHead.runs.data(), std::uint32_t(uiWanted)));
    rHead.iWidth = uiWidth;
    rHead.iHeight = uiHeight;
    return true;
}

QByteArray PictureFile::HeadBytes(const char* pcMagic, int iWidth, int iHeight)
{
    // Each value goes low byte first: a width of 300 becomes 0x2C, 0x01. Eight magic bytes plus
    // three u16 values make 14 bytes.
    QByteArray head(pcMagic, int(MagicBytes));
    for (const int iValue : {int(SectionVersion), iWidth, iHeight})
    {
        head.append(char(iValue & 0xFF));
        head.append(char((iValue >> 8) & 0xFF));
    }
    return head;
}

bool PictureFile::Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QSaveFile file(rqsPath);
    if (!file.open(QIODevice::WriteOnly))
    {
        qDebug("Failed to open file %s.", qPrintable(rqsPath));
        return false;
    }
    // On a short write the temporary file is discarded and the target keeps its old content.
    if (file.write(rBytes) != rBytes.size())
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace gui::terva
