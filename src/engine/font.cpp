/*
 * Loads, stores and measures an instrument font. Reading from a file path or from the bytes of a
 * file both check the magic and then share ReadFrom, which parses the line metrics, one section
 * per glyph slot and the kerning-pair table, and clears the font on any failure. WriteTo emits the
 * same layout for WriteFontFile, with a version word before the header and before every slot's
 * section. Kerning searches a glyph's slice of the shared pair table, and TextExtent and
 * BreakLines build on it to measure and wrap text.
 */
#include "font.h"

#include "file/fileqt.h"
#include "file/memoryfile.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gui::terva
{

// Each glyph is cloned so the copy owns its own, and an empty slot stays null.
Font::Font(const Font& rOther)
    : Height(rOther.Height), Ascent(rOther.Ascent), Descent(rOther.Descent),
      KerningPairs(rOther.KerningPairs)
{
    m_glyphs.reserve(rOther.m_glyphs.size());
    for (const std::unique_ptr<Glyph>& rpGlyph : rOther.m_glyphs)
        m_glyphs.push_back(rpGlyph ? std::make_unique<Glyph>(*rpGlyph) : nullptr);
}

Font& Font::operator=(const Font& rOther)
{
    // A temporary is built by the copy constructor and then moved in, so a copy that throws leaves
    // this font untouched.
    if (this != &rOther)
        *this = Font(rOther);
    return *this;
}

void Font::Clear()
{
    Height = 0;
    Ascent = 0;
    Descent = 0;
    m_glyphs.clear();
    KerningPairs.clear();
}

const Glyph* Font::GlyphAt(int iCode) const
{
    // Negative codes, codes past the slots and empty slots all give null.
    if (iCode < 0 || iCode >= int(m_glyphs.size()))
        return nullptr;
    return m_glyphs[std::size_t(iCode)].get();
}

int Font::GlyphCount() const
{
    // Counts only filled slots, so it can be below GlyphSlots.
    return int(std::count_if(m_glyphs.begin(), m_glyphs.end(),
                             [](const std::unique_ptr<Glyph>& rpGlyph) { return bool(rpGlyph); }));
}

void Font::SetGlyphSlots(int iCount)
{
    // A negative count gives zero slots, and shrinking drops the glyphs past the new end.
    m_glyphs.resize(std::size_t(std::max(iCount, 0)));
}

void Font::SetGlyph(int iCode, std::unique_ptr<Glyph> pGlyph)
{
    // Negative codes are ignored. A code past the end grows the slots to code + 1: code 90 with 65
    // slots gives 91 slots, with 65 to 89 empty.
    if (iCode < 0)
        return;
    if (iCode >= int(m_glyphs.size()))
        m_glyphs.resize(std::size_t(iCode) + 1);
    m_glyphs[std::size_t(iCode)] = std::move(pGlyph);
}

bool Font::ReadFontFile(const QString& rqsPath)
{
    // Clearing first means that every false return leaves the font empty.
    Clear();
    file::FileQt file(rqsPath);
    if (!file.Open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "Failed to open the font %s file.\n", qPrintable(rqsPath));
        return false;
    }
    // All 8 magic bytes, the terminating zero included, must match.
    char acMagic[sizeof(Magic)] = {};
    if (file.Read(acMagic, sizeof(acMagic)) != sizeof(acMagic) ||
        !std::equal(acMagic, acMagic + sizeof(acMagic), Magic))
        return false;
    return ReadFrom(file, rqsPath, true);
}

bool Font::ParseFontImage(const QByteArray& rImage)
{
    Clear();
    // An image shorter than the magic or with a wrong magic fails before any parsing, and parsing
    // then starts just past the magic.
    if (rImage.size() < int(sizeof(Magic)) ||
        !std::equal(Magic, Magic + sizeof(Magic), rImage.constData()))
        return false;
    file::MemoryFile image(static_cast<const void*>(rImage.constData()),
                           std::uint32_t(rImage.size()));
    image.Seek(sizeof(Magic));
    return ReadFrom(image, QStringLiteral("font image"), false);
}

bool Font::ReadFrom(file::AbstractFile& rFile, const QString& rqsName, bool bCheckVersions)
{
    // Only truncation is reported here, and a failed version check adds no message of its own.
    // Both cases clear the font.
    const auto fail = [&](bool bTruncated)
    {
        if (bTruncated)
            std::fprintf(stderr, "Font %s is truncated.\n", qPrintable(rqsName));
        Clear();
        return false;
    };
    std::uint16_t uiVersion = 0;
    // Files check each section's version with CheckVersion, and a result of 0 fails. Images only
    // read the version word and ignore its value.
    if (bCheckVersions && rFile.CheckVersion("Font", SectionVersion) == 0)
        return fail(false);
    if (!bCheckVersions && !rFile.ReadU16(uiVersion))
        return fail(true);

    std::uint16_t uiCount = 0;
    if (!rFile.ReadU8(Height) || !rFile.ReadU8(Ascent) || !rFile.ReadI8(Descent) ||
        !rFile.ReadU16(uiCount))
        return fail(true);
    // Images print their metrics and glyph count to stderr as they load.
    if (!bCheckVersions)
    {
        std::fprintf(stderr, "H=%u, A=%u, D=%i.\n", unsigned(Height), unsigned(Ascent),
                     int(Descent));
        std::fprintf(stderr, "Glyph count %i.\n", int(uiCount));
    }

    // Sections follow in code order, one per slot, so a section's index is its character code.
    m_glyphs.resize(uiCount);
    for (std::uint16_t uiCode = 0; uiCode < uiCount; ++uiCode)
    {
        if (bCheckVersions && rFile.CheckVersion("Glyph", SectionVersion) == 0)
            return fail(false);
        if (!bCheckVersions && !rFile.ReadU16(uiVersion))
            return fail(true);
        auto pGlyph = std::make_unique<Glyph>();
        if (!rFile.ReadU8(pGlyph->Advance) || !rFile.ReadU8(pGlyph->Height) ||
            !rFile.ReadU8(pGlyph->Width))
            return fail(true);
        // Only glyphs with both a width and a height carry bitmap bytes and the fields after them.
        // A 5 x 7 glyph reads 35 coverage bytes, then Top, XOffset and its kerning slice.
        if (pGlyph->HasBitmap())
        {
            const std::uint32_t uiSize = std::uint32_t(pGlyph->Width) * pGlyph->Height;
            pGlyph->Bitmap.resize(uiSize);
            if (rFile.Read(pGlyph->Bitmap.data(), uiSize) != uiSize || !rFile.ReadU8(pGlyph->Top) ||
                !rFile.ReadI8(pGlyph->XOffset) || !rFile.ReadU16(pGlyph->KerningStart) ||
                !rFile.ReadU16(pGlyph->KerningEnd))
                return fail(true);
        }
        // A section with neither an advance nor a bitmap leaves its slot null. Such a glyph
        // therefore reads back as an empty slot.
        if (pGlyph->Advance != 0 || pGlyph->HasBitmap())
            m_glyphs[uiCode] = std::move(pGlyph);
    }

    std::uint16_t uiPairs = 0;
    if (!rFile.ReadU16(uiPairs))
        return fail(true);
    // Each pair is a previous code and a signed adjustment, and glyphs refer to them by index
    // range.
    KerningPairs.resize(uiPairs);
    for (KerningPair& rPair : KerningPairs)
    {
        if (!rFile.ReadU8(rPair.Previous) || !rFile.ReadI8(rPair.Adjustment))
            return fail(true);
    }
    return true;
}

bool Font::WriteFontFile(const QString& rqsPath) const
{
    file::FileQt file(rqsPath);
    if (!file.Open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "Failed to open the font %s file.\n", qPrintable(rqsPath));
        return false;
    }
    // Flush and Close run even when writing failed, and both outcomes decide the result.
    const bool bWritten = file.Write(Magic, sizeof(Magic)) == sizeof(Magic) && WriteTo(file);
    const bool bFlushed = file.Flush();
    file.Close();
    if (!bWritten || !bFlushed)
        std::fprintf(stderr, "Failed to write the font %s file.\n", qPrintable(rqsPath));
    return bWritten && bFlushed;
}

bool Font::WriteTo(file::AbstractFile& rFile) const
{
    // Counts are stored as 16-bit words, so more than 65535 slots or pairs fail before any of the
    // font body is written.
    if (m_glyphs.size() > 0xFFFF || KerningPairs.size() > 0xFFFF)
        return false;
    bool bOk = rFile.WriteU16(SectionVersion) && rFile.WriteU8(Height) && rFile.WriteU8(Ascent) &&
               rFile.WriteI8(Descent) && rFile.WriteU16(std::uint16_t(m_glyphs.size()));
    for (const std::unique_ptr<Glyph>& rpGlyph : m_glyphs)
    {
        // An empty slot is written as a zero glyph: advance, height and width 0, and no bitmap.
        const Glyph empty;
        const Glyph& rGlyph = rpGlyph ? *rpGlyph : empty;
        const bool bBitmap = rGlyph.HasBitmap();
        const std::uint32_t uiSize = std::uint32_t(rGlyph.Width) * rGlyph.Height;
        // The reader takes exactly Width x Height bytes, so a bitmap of any other size stops the
        // write.
        if (bBitmap && rGlyph.Bitmap.size() != uiSize)
            return false;
        // bOk short-circuits, so after the first failed write nothing more is written, but the
        // loop still runs its size checks.
        bOk = bOk && rFile.WriteU16(SectionVersion) && rFile.WriteU8(rGlyph.Advance) &&
              rFile.WriteU8(rGlyph.Height) && rFile.WriteU8(rGlyph.Width);
        if (bBitmap)
        {
            bOk = bOk && rFile.Write(rGlyph.Bitmap.data(), uiSize) == uiSize &&
                  rFile.WriteU8(rGlyph.Top) && rFile.WriteI8(rGlyph.XOffset) &&
                  rFile.WriteU16(rGlyph.KerningStart) && rFile.WriteU16(rGlyph.KerningEnd);
        }
    }
    bOk = bOk && rFile.WriteU16(std::uint16_t(KerningPairs.size()));
    for (const KerningPair& rPair : KerningPairs)
        bOk = bOk && rFile.WriteU8(rPair.Previous) && rFile.WriteI8(rPair.Adjustment);
    return bOk;
}

int Font::Kerning(std::uint8_t uiPrevious, std::uint8_t uiCode) const
{
    const Glyph* pGlyph = GlyphAt(uiCode);
    if (pGlyph == nullptr)
        return 0;
    // A slice reaching past the pair table is cut at its end.
    const std::size_t uiEnd = std::min<std::size_t>(pGlyph->KerningEnd, KerningPairs.size());
    // The first pair in the slice with a matching previous code wins. KerningStart 4 and
    // KerningEnd 7 check pairs 4, 5 and 6.
    for (std::size_t i = pGlyph->KerningStart; i < uiEnd; ++i)
    {
        if (KerningPairs[i].Previous == uiPrevious)
            return KerningPairs[i].Adjustment;
    }
    return 0;
}

QList<QByteArray> Font::BreakLines(const QByteArray& rText, int iWidth) const
{
    QList<QByteArray> lines;
    // Each line feed starts a new paragraph, and an empty paragraph still yields one empty line.
    for (const QByteArray& rParagraph : rText.split('\n'))
    {
        QByteArray line;
        for (const QByteArray& rWord : rParagraph.split(' '))
        {
            // Empty words come from adjacent, leading or trailing blanks, so skipping them
            // collapses the runs.
            if (rWord.isEmpty())
                continue;
            const QByteArray candidate = line.isEmpty() ? rWord : line + ' ' + rWord;
            // A word wider than the width gets a line of its own rather than being split.
            if (line.isEmpty() || TextExtent(candidate).width() <= iWidth)
            {
                line = candidate;
                continue;
            }
            // The full line is closed and the word starts the next one. Widths include kerning
            // because they come from TextExtent.
            lines.append(line);
            line = rWord;
        }
        lines.append(line);
    }
    return lines;
}

QRect Font::TextExtent(const QByteArray& rText) const
{
    // Even an empty text has a height: the ascent above the baseline and 70 % of the descent,
    // rounded down, below it. Ascent 10 and Descent 4 give top -10 and bottom 2.
    int iTop = -int(Ascent);
    int iBottom = int(std::floor(0.7 * Descent));
    int iWidth = 0;
    bool bHasPrevious = false;
    std::uint8_t uiPrevious = 0;
    for (const char c : rText)
    {
        const auto uiCode = std::uint8_t(c);
        const Glyph* pGlyph = GlyphAt(uiCode);
        // A code without a glyph is skipped without breaking the kerning chain, so the next glyph
        // is kerned against the last one measured.
        if (pGlyph == nullptr)
            continue;
        // The first glyph gets no kerning.
        if (bHasPrevious)
            iWidth += Kerning(uiPrevious, uiCode);
        iWidth += pGlyph->Advance;
        iTop = std::min(iTop, -int(pGlyph->Top));
        // A glyph extends the bottom by the part of its bitmap below the baseline: Height 9 with
        // Top 7 gives 2.
        iBottom = std::max(iBottom, int(pGlyph->Height) - int(pGlyph->Top));
        uiPrevious = uiCode;
        bHasPrevious = true;
    }
    // The corners are inclusive, so a total advance of 0 gives right -1, which is a rectangle of
    // width 0.
    return QRect(QPoint(0, iTop), QPoint(iWidth - 1, iBottom));
}

} // namespace gui::terva
