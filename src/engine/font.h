#pragma once

#include "glyph.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace file
{
class AbstractFile;
}

namespace gui::terva
{

// An instrument font ("OFONT.1"): line metrics, glyphs indexed by character code (null where
// the font has none) and a shared table of kerning pairs. Reads and writes the file form.
class Font
{
public:
    static constexpr char Magic[8] = {'O', 'F', 'O', 'N', 'T', '.', '1', '\0'};
    static constexpr std::uint16_t SectionVersion = 1;

    struct KerningPair
    {
        std::uint8_t Previous = 0;
        std::int8_t Adjustment = 0;
    };

    Font() = default;
    Font(const Font& rOther);
    Font& operator=(const Font& rOther);
    Font(Font&&) noexcept = default;
    Font& operator=(Font&&) noexcept = default;
    ~Font() = default;

    void Clear();

    // Reads a font file (or resource); false with a report on failure, leaving the font empty.
    bool ReadFontFile(const QString& rqsPath);
    bool WriteFontFile(const QString& rqsPath) const;
    // Reads a font from the bytes of a font file.
    bool ParseFontImage(const QByteArray& rImage);

    // Adjustment when code follows previous; 0 without a glyph, slice or matching pair.
    int Kerning(std::uint8_t uiPrevious, std::uint8_t uiCode) const;
    // Rectangle covered by the text relative to the pen origin on the baseline.
    QRect TextExtent(const QByteArray& rText) const;

    // Splits text at line feeds, and at blanks into lines no wider than iWidth; a word wider
    // than iWidth keeps a line of its own. Runs of blanks collapse at the breaks.
    QList<QByteArray> BreakLines(const QByteArray& rText, int iWidth) const;

    const Glyph* GlyphAt(int iCode) const;
    int GlyphSlots() const { return int(m_glyphs.size()); }
    int GlyphCount() const;

    std::uint8_t Height = 0;
    std::uint8_t Ascent = 0;
    std::int8_t Descent = 0;
    std::vector<KerningPair> KerningPairs;

    // Slots are grown as needed; a null glyph empties the slot.
    void SetGlyph(int iCode, std::unique_ptr<Glyph> pGlyph);
    void SetGlyphSlots(int iCount);

private:
    bool ReadFrom(file::AbstractFile& rFile, const QString& rqsName, bool bCheckVersions);
    bool WriteTo(file::AbstractFile& rFile) const;

    std::vector<std::unique_ptr<Glyph>> m_glyphs;
};

} // namespace gui::terva
