/*
 * Converts one picture file into another format for PictureConverter. Load looks at the first
 * eight bytes to choose the reader: the pixmap magic goes to Pixmap16::Read, the image magic to
 * Image32::Read, and anything else goes through QImageReader into an Image32 after a size check
 * against PictureFile::MaxPixels. Convert then changes the loaded picture's form only when the
 * target needs the other kind, and writes it. Every failing path writes a message through
 * pqsError, so the pointer must be valid.
 */
#include "pictureconverter.h"

#include "image32.h"
#include "picturefile.h"
#include "pixmap16.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cstring>

namespace gui
{

namespace
{
// One picture read from a file: a pixmap stays a pixmap, everything else is an image.
struct Picture
{
    // Chooses which member holds the loaded picture; the other stays empty until Convert turns one
    // into the other.
    bool bPixmap = false;
    terva::Pixmap16 pixmap;
    terva::Image32 image;
};

// Reads at most MagicBytes bytes; a file that cannot be opened gives an empty array, which matches
// no magic and so falls through to QImageReader.
QByteArray Head(const QString& rqsPath)
{
    QFile file(rqsPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(qint64(terva::PictureFile::MagicBytes));
}

// Only a head of exactly eight bytes can match, so a file shorter than the magic never does; the
// comparison includes the trailing NUL of the magic.
bool StartsWith(const QByteArray& rHead, const char (&rMagic)[8])
{
    return rHead.size() == int(sizeof(rMagic)) &&
           std::memcmp(rHead.constData(), rMagic, sizeof(rMagic)) == 0;
}

bool Load(const QString& rqsPath, Picture& rPicture, QString* pqsError)
{
    // Checked first so that a missing file gets its own message instead of the generic damaged
    // one.
    if (!QFile::exists(rqsPath))
    {
        *pqsError = QStringLiteral("'%1' does not exist.").arg(rqsPath);
        return false;
    }
    const QByteArray head = Head(rqsPath);
    const QString qsDamaged = QStringLiteral("'%1' is not a readable picture.").arg(rqsPath);
    if (StartsWith(head, terva::Pixmap16::Magic))
    {
        rPicture.bPixmap = true;
        if (rPicture.pixmap.Read(rqsPath))
            return true;
        *pqsError = qsDamaged;
        return false;
    }
    if (StartsWith(head, terva::Image32::Magic))
    {
        if (rPicture.image.Read(rqsPath))
            return true;
        *pqsError = qsDamaged;
        return false;
    }
    // The format comes from the content rather than the file name's extension.
    QImageReader reader(rqsPath);
    reader.setDecideFormatFromContent(true);
    // The size comes from the header without decoding, so 5000 x 4000 = 20,000,000 pixels is
    // refused before any allocation. When the format reports no size, the decoded image is checked
    // against the same limit below.
    const QSize size = reader.size();
    if (size.isValid() &&
        qint64(size.width()) * size.height() > qint64(terva::PictureFile::MaxPixels))
    {
        *pqsError = QStringLiteral("'%1' is too large: %2 x %3 pixels.")
                        .arg(rqsPath)
                        .arg(size.width())
                        .arg(size.height());
        return false;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull() ||
        qint64(image.width()) * image.height() > qint64(terva::PictureFile::MaxPixels))
    {
        *pqsError = qsDamaged;
        return false;
    }
    // A QImage that FromQImage does not turn into pixels is reported as damaged.
    rPicture.image.FromQImage(image);
    if (rPicture.image.HasPixels())
        return true;
    *pqsError = qsDamaged;
    return false;
}

// QSaveFile writes to a temporary file, and commit replaces the target only after the whole PNG
// was written; cancelWriting throws the temporary away.
bool WritePng(const QImage& rImage, const QString& rqsPath)
{
    if (rImage.isNull())
        return false;
    QSaveFile file(rqsPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(rImage))
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

// Exact, case-sensitive match, so "PNG" is refused; *pFormat is left untouched on failure.
bool PictureConverter::FormatFromName(const QString& rqsName, Format* pFormat)
{
    static const struct
    {
        const char* pcName;
        Format eFormat;
    } Names[] = {{"png", fmPng}, {"pixmap16", fmPixmap16}, {"image32", fmImage32}};
    for (const auto& rName : Names)
    {
        if (rqsName == QLatin1String(rName.pcName))
        {
            *pFormat = rName.eFormat;
            return true;
        }
    }
    return false;
}

// Only six plain hex digits pass, so signs, spaces or a "0x" prefix are refused before toUInt. For
// example "ff8000" gives 0x00FF8000, with the alpha byte zero.
bool PictureConverter::ColorFromName(const QString& rqsName, quint32* pColor)
{
    constexpr int Digits = 6;
    if (rqsName.size() != Digits)
        return false;
    for (const QChar c : rqsName)
    {
        if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
            return false;
    }
    bool bOk = false;
    const uint uiValue = rqsName.toUInt(&bOk, 16);
    if (!bOk)
        return false;
    *pColor = uiValue;
    return true;
}

bool PictureConverter::Convert(const QString& rqsIn, const QString& rqsOut, Format eFormat,
                               quint32 uiBackground, QString* pqsError)
{
    Picture picture;
    if (!Load(rqsIn, picture, pqsError))
        return false;

    bool bWritten = false;
    switch (eFormat)
    {
    case fmPng:
        // A pixmap is widened to opaque ARGB first; an image is written with its alpha.
        if (picture.bPixmap)
            picture.image.FromPixmap(picture.pixmap);
        bWritten = WritePng(picture.image.ToQImage(), rqsOut);
        break;
    case fmPixmap16:
        // Only an image is flattened over uiBackground; a pixmap is written with its pixels
        // unchanged.
        if (!picture.bPixmap)
            picture.pixmap.FromImage(picture.image, uiBackground);
        bWritten = picture.pixmap.Write(rqsOut);
        break;
    case fmImage32:
        if (picture.bPixmap)
            picture.image.FromPixmap(picture.pixmap);
        bWritten = picture.image.Write(rqsOut);
        break;
    }
    if (!bWritten)
        *pqsError = QStringLiteral("Failed to write '%1'.").arg(rqsOut);
    return bWritten;
}

} // namespace gui
