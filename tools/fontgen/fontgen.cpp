// Font generator: renders the five built-in element fonts (as C++ sources in src/engine/generated) and the
// six instrument font files LX12..LX34 (src/resources/fonts) from DejaVu Sans Condensed Bold of
// the Debian package fonts-dejavu-core. Unit codes are drawn as small unit pictures.
//
// Usage: fontgen <source dir> [<picture dir>]   (run through tools/generate-fonts)
// With a picture dir it also saves an enlarged sheet of every font as PNG.
// The output depends only on the font file and the renderer, so it regenerates byte for byte.

#include "engine/elementfont.h"
#include "engine/elementglyph.h"
#include "engine/font.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace
{

const char* const SourceFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

// How a unit code is drawn: a short text, or a fraction (numerator over denominator).
struct UnitPicture
{
    QString qsText;
    QString qsDenominator; // empty: plain text
};

// Unit pictures by glyph code. The codes of the unit table of the value elements are fixed;
// the free codes below 32 carry further units so that no code stays blank.
const std::map<int, UnitPicture>& UnitPictures()
{
    static const std::map<int, UnitPicture> pictures = {
        {1, {QString::fromUtf8("\u00B0"), {}}}, // degree ring
        {2, {QString::fromUtf8("\u00B0"), {}}}, // deg
        {3, {"kts", {}}},
        {4, {"m", "s"}},
        {5, {"km", "h"}},
        {6, {"ft", "min"}},
        {7, {"mph", {}}},
        {8, {"m", {}}},
        {9, {"km", {}}},
        {11, {"NM", {}}},
        {12, {"psi", {}}},
        {13, {"L", {}}},
        {14, {"bar", {}}},
        {15, {"mi", {}}},
        {16, {"ft", {}}},
        {17, {"kg", {}}},
        {18, {"inHg", {}}},
        {19, {"hPa", {}}},
        {20, {"lb", {}}},
        {21, {"rpm", {}}},
        {22, {"h", {}}},
        {23, {"min", {}}},
        {24, {"s", {}}},
        {25, {"K", {}}},
        {26, {QString::fromUtf8("\u00B0C"), {}}},
        {27, {QString::fromUtf8("\u00B0F"), {}}},
        {28, {"kW", {}}},
        {29, {"gal", "h"}},
        {30, {"L", "h"}},
        {31, {"A", {}}},
        {34, {"V", {}}},
        {36, {"gal", {}}},
        {37, {"%", {}}},
    };
    return pictures;
}

// A rendered character: 8-bit coverage with its place relative to the pen on the baseline.
struct Rendered
{
    int iAdvance = 0;
    int iLeft = 0; // first column, relative to the pen
    int iTop = 0;  // first row, relative to the baseline (negative above it)
    int iWidth = 0;
    int iHeight = 0;
    std::vector<std::uint8_t> coverage;
};

// Renders text straight from the font file, so no installed font can stand in for it.
class Renderer
{
public:
    explicit Renderer(int iPixelSize) : m_iPixelSize(iPixelSize) {}

    int PixelSize() const { return m_iPixelSize; }
    int Ascent() const { return int(std::ceil(Raw(m_iPixelSize).ascent())); }
    int Descent() const { return int(std::ceil(Raw(m_iPixelSize).descent())); }

    // Unit pictures take the codes below 32; the element fonts also draw the unit codes
    // 34 (V), 36 (gal) and 37 (%) as pictures, where the instrument fonts keep ASCII.
    Rendered Character(int iCode, bool bUnitCodesAbove31) const
    {
        const auto it = UnitPictures().find(iCode);
        if (it != UnitPictures().end() && (iCode < 32 || bUnitCodesAbove31))
            return Unit(it->second);
        const QString qsText = QString(QChar(iCode));
        return DrawParts({{qsText, m_iPixelSize, 0, 0}}, {}, Advance(qsText, m_iPixelSize));
    }

private:
    struct Part
    {
        QString qsText;
        int iPixelSize;
        int iX;
        int iY; // baseline offset
    };

    static QRawFont Raw(int iPixelSize)
    {
        return QRawFont(QString::fromLatin1(SourceFontPath), iPixelSize, QFont::PreferFullHinting);
    }

    static int Advance(const QString& rqsText, int iPixelSize)
    {
        const QRawFont raw = Raw(iPixelSize);
        const QVector<quint32> indexes = raw.glyphIndexesForString(rqsText);
        double dAdvance = 0;
        for (const QPointF& rAdvance : raw.advancesForGlyphIndexes(indexes))
            dAdvance += rAdvance.x();
        return int(std::lround(dAdvance));
    }

    static Rendered DrawParts(const std::vector<Part>& rParts, const QRect& rBar, int iAdvance)
    {
        const int iSize = 4 * std::max(64, rParts.front().iPixelSize);
        const int iPen = iSize / 4;
        const int iBase = iSize / 2;
        QImage image(iSize, iSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setPen(Qt::white);
            for (const Part& rPart : rParts)
            {
                const QRawFont raw = Raw(rPart.iPixelSize);
                QGlyphRun run;
                run.setRawFont(raw);
                const QVector<quint32> indexes = raw.glyphIndexesForString(rPart.qsText);
                const QVector<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
                QVector<QPointF> positions;
                double dX = 0;
                for (const QPointF& rAdvance : advances)
                {
                    positions.append(QPointF(std::round(dX), 0));
                    dX += rAdvance.x();
                }
                run.setGlyphIndexes(indexes);
                run.setPositions(positions);
                painter.drawGlyphRun(QPointF(iPen + rPart.iX, iBase + rPart.iY), run);
            }
            if (!rBar.isNull())
                painter.fillRect(rBar.translated(iPen, iBase), Qt::white);
        }
        int iMinX = iSize, iMinY = iSize, iMaxX = -1, iMaxY = -1;
        for (int y = 0; y < iSize; ++y)
        {
            const auto* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < iSize; ++x)
            {
                if (qAlpha(pLine[x]) == 0)
                    continue;
                iMinX = std::min(iMinX, x);
                iMaxX = std::max(iMaxX, x);
                iMinY = std::min(iMinY, y);
                iMaxY = std::max(iMaxY, y);
            }
        }
        Rendered result;
        result.iAdvance = iAdvance;
        if (iMaxX < 0)
            return result;
        result.iLeft = iMinX - iPen;
        result.iTop = iMinY - iBase;
        result.iWidth = iMaxX - iMinX + 1;
        result.iHeight = iMaxY - iMinY + 1;
        for (int y = iMinY; y <= iMaxY; ++y)
        {
            const auto* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = iMinX; x <= iMaxX; ++x)
                result.coverage.push_back(std::uint8_t(qAlpha(pLine[x])));
        }
        return result;
    }

    int Scaled(double dFactor) const
    {
        return std::max(6, int(std::lround(m_iPixelSize * dFactor)));
    }

    // A unit follows a number: a small gap, then the unit in a smaller size on the baseline,
    // or as a fraction spanning the line.
    Rendered Unit(const UnitPicture& rPicture) const
    {
        const int iGap = std::max(1, int(std::lround(m_iPixelSize * 0.08)));
        // A numerator with a descender would cross the bar: such units stay on one line.
        const bool bInline = rPicture.qsDenominator.isEmpty() || m_iPixelSize < 18 ||
                             rPicture.qsText.contains(QRegularExpression("[gjpqy]"));
        if (bInline)
        {
            const QString qsText = rPicture.qsDenominator.isEmpty()
                                       ? rPicture.qsText
                                       : rPicture.qsText + "/" + rPicture.qsDenominator;
            // The bare degree and percent signs keep the full size: reduced they read as a dot
            // and a smudge. Small sizes keep the full size too, or the letters would be too
            // small to read.
            const bool bSign = qsText == QString(QChar(0x00B0)) || qsText == "%";
            const int iPixel = bSign || m_iPixelSize < 14 ? m_iPixelSize : Scaled(0.72);
            const int iWidth = Advance(qsText, iPixel);
            return DrawParts({{qsText, iPixel, iGap, 0}}, {}, iGap + iWidth + iGap);
        }
        // Fraction: numerator above a bar, denominator below it.
        const int iAscent = Ascent();
        const int iLine = iAscent + Descent();
        const int iHalf = (iLine - 1) / 2;
        const int iPixel = Scaled(double(iHalf) / iLine * 1.12);
        const int iNumWidth = Advance(rPicture.qsText, iPixel);
        const int iDenWidth = Advance(rPicture.qsDenominator, iPixel);
        const int iWidth = std::max(iNumWidth, iDenWidth) + 2;
        const int iBarY = -iAscent + iHalf;
        const int iBarH = std::max(1, m_iPixelSize / 16);
        const int iPartAscent = int(std::lround(Raw(iPixel).capHeight()));
        const std::vector<Part> parts = {
            {rPicture.qsText, iPixel, iGap + (iWidth - iNumWidth) / 2, iBarY - 1},
            {rPicture.qsDenominator, iPixel, iGap + (iWidth - iDenWidth) / 2,
             iBarY + iBarH + 1 + iPartAscent}};
        return DrawParts(parts, QRect(iGap, iBarY, iWidth, iBarH), iGap + iWidth + iGap);
    }

    int m_iPixelSize;
};

struct ElementFontSpec
{
    const char* pcName; // table and file name suffix
    int iId;
    int iHeight;
    int iPixelSize;
    bool bDigitsOnly;
};

std::vector<int> ElementCodes(bool bDigitsOnly)
{
    std::vector<int> codes;
    for (int c = 1; c <= gui::terva::ElementFontLastCode; ++c)
    {
        if (bDigitsOnly)
        {
            const bool bKept = (c <= 31 && c != 10) || (c >= 34 && c <= 37) || c == 45 || c == 46 ||
                               (c >= 48 && c <= 58);
            if (bKept)
                codes.push_back(c);
            continue;
        }
        if (c != 10 && c != 64 && !(c >= 91 && c <= 96))
            codes.push_back(c);
    }
    return codes;
}

std::vector<int> InstrumentCodes()
{
    std::vector<int> codes;
    for (int c = 1; c <= 255; ++c)
    {
        const bool bKept = (c >= 1 && c <= 4) || c == 8 || c == 9 || c == 11 || c == 12 ||
                           (c >= 14 && c <= 22) || (c >= 24 && c <= 126) || (c >= 176 && c <= 181);
        if (bKept)
            codes.push_back(c);
    }
    return codes;
}

// Coverage 0-255 to the 4-bit coverage of the element fonts, rounded.
std::uint8_t ToNibble(std::uint8_t uiCoverage)
{
    return std::uint8_t((uiCoverage * 15 + 127) / 255);
}

struct ElementGlyphData
{
    int iCode;
    std::vector<std::uint8_t> bytes;
};

// Builds the glyph record of the element font form. The bitmap starts at the pen position
// (the x offset is not used when drawing), so ink left of the pen moves right by that much.
ElementGlyphData MakeElementGlyph(int iCode, const Rendered& rGlyph, int iHeight, int iBaseline)
{
    ElementGlyphData data{iCode, {}};
    int iWidth = 0;
    int iRows = 0;
    int iTop = 0;
    std::vector<std::uint8_t> pixels;
    if (!rGlyph.coverage.empty())
    {
        const int iShift = std::max(0, rGlyph.iLeft);
        const int iFirstRow = std::max(0, iBaseline + rGlyph.iTop);
        const int iLastRow = std::min(iHeight - 1, iBaseline + rGlyph.iTop + rGlyph.iHeight - 1);
        iWidth = iShift + rGlyph.iWidth;
        iRows = iLastRow - iFirstRow + 1;
        iTop = iHeight - iFirstRow;
        pixels.assign(std::size_t(iWidth) * iRows, 0);
        for (int r = 0; r < iRows; ++r)
        {
            const int iSourceRow = iFirstRow - (iBaseline + rGlyph.iTop) + r;
            for (int c = 0; c < rGlyph.iWidth; ++c)
            {
                const std::uint8_t uiValue =
                    rGlyph.coverage[std::size_t(iSourceRow) * rGlyph.iWidth + c];
                pixels[std::size_t(r) * iWidth + iShift + c] = ToNibble(uiValue);
            }
        }
    }
    const std::vector<std::uint8_t> code = gui::terva::ElementGlyph::Encode(pixels);
    const int iAdvance = std::max(rGlyph.iAdvance, iWidth);
    data.bytes = {0,
                  std::uint8_t(iTop),
                  std::uint8_t(iWidth),
                  std::uint8_t(iRows),
                  std::uint8_t(iAdvance),
                  std::uint8_t(code.size() >> 8),
                  std::uint8_t(code.size() & 0xFF)};
    data.bytes.insert(data.bytes.end(), code.begin(), code.end());
    return data;
}

QString TableName(const char* pcName)
{
    return QString("ElementFont") + pcName;
}

bool WriteElementFontSource(const QString& rqsPath, const ElementFontSpec& rSpec,
                            const std::vector<ElementGlyphData>& rGlyphs)
{
    QFile file(rqsPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "// Generated by tools/fontgen from DejaVu Sans Condensed Bold (fonts-dejavu-core),\n"
        << "// licence in src/resources/fonts/DejaVu-LICENSE. Do not edit: run "
           "tools/generate-fonts.\n\n"
        << "#include \"engine/elementfonttables.h\"\n\n"
        << "namespace gui::terva\n{\n\nnamespace\n{\n\n"
        << "const std::uint8_t Header[] = {" << rSpec.iHeight << "};\n";
    for (const ElementGlyphData& rGlyph : rGlyphs)
    {
        out << "\n// code " << rGlyph.iCode << "\n";
        out << "const std::uint8_t Glyph" << rGlyph.iCode << "[] = {";
        for (std::size_t i = 0; i < rGlyph.bytes.size(); ++i)
        {
            if (i % 16 == 0)
                out << "\n    ";
            out << int(rGlyph.bytes[i]) << (i + 1 < rGlyph.bytes.size() ? "," : "");
            if (i % 16 != 15 && i + 1 < rGlyph.bytes.size())
                out << " ";
        }
        out << "};\n";
    }
    out << "\n} // namespace\n\n"
        << "const std::uint8_t* const " << TableName(rSpec.pcName) << "[ElementFontSlots] = {\n";
    std::map<int, bool> present;
    for (const ElementGlyphData& rGlyph : rGlyphs)
        present[rGlyph.iCode] = true;
    for (int c = 0; c < gui::terva::ElementFontSlots; ++c)
    {
        out << "    ";
        if (c == 0)
            out << "Header";
        else if (present.count(c))
            out << "Glyph" << c;
        else
            out << "nullptr";
        out << ",\n";
    }
    out << "};\n\n} // namespace gui::terva\n";
    return true;
}

// An enlarged sheet of every glyph of an element font, decoded from the generated records
// exactly as text drawing reads them. Glyphs flow left to right with a gap; a grey cell shows
// each glyph's advance over the line height, a red line the baseline.
QImage ElementSheet(const std::vector<ElementGlyphData>& rGlyphs, int iHeight, int iBaseline)
{
    const int iScale = iHeight < 20 ? 6 : (iHeight < 40 ? 4 : 2);
    const int iLineWidth = 1560 / iScale;
    const int iGap = 3;
    std::vector<QPoint> origins;
    int iX = 0;
    int iY = 0;
    for (const ElementGlyphData& rGlyph : rGlyphs)
    {
        const gui::terva::ElementGlyph glyph(rGlyph.bytes.data());
        const int iExtent = std::max(glyph.Advance(), glyph.Width());
        if (iX > 0 && iX + iExtent > iLineWidth)
        {
            iX = 0;
            iY += iHeight + iGap;
        }
        origins.emplace_back(iX, iY);
        iX += iExtent + iGap;
    }
    QImage sheet(iLineWidth * iScale, (iY + iHeight + iGap) * iScale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (std::size_t n = 0; n < rGlyphs.size(); ++n)
    {
        const gui::terva::ElementGlyph glyph(rGlyphs[n].bytes.data());
        const int iX0 = origins[n].x() * iScale;
        const int iY0 = origins[n].y() * iScale;
        painter.fillRect(iX0, iY0, glyph.Advance() * iScale, iHeight * iScale,
                         QColor(225, 225, 240));
        painter.fillRect(iX0, iY0 + iBaseline * iScale, glyph.Advance() * iScale, 1, Qt::red);
        const std::vector<std::uint8_t> pixels = glyph.Pixels();
        const int iFirstRow = iHeight - glyph.Top();
        for (std::size_t k = 0; k < pixels.size(); ++k)
        {
            if (pixels[k] == 0)
                continue;
            const int iCol = int(k % std::size_t(glyph.Width()));
            const int iRow = int(k / std::size_t(glyph.Width()));
            const int iGrey = 255 - pixels[k] * 17;
            painter.fillRect(iX0 + iCol * iScale, iY0 + (iFirstRow + iRow) * iScale, iScale, iScale,
                             QColor(iGrey, iGrey, iGrey));
        }
    }
    return sheet;
}

bool GenerateElementFonts(const QString& rqsSourceDir, const QString& rqsPictureDir)
{
    const std::vector<ElementFontSpec> specs = {
        {"Tiny", gui::terva::efTiny, 14, 12, false},
        {"Small", gui::terva::efSmall, 24, 20, false},
        {"Normal", gui::terva::efNormal, 28, 24, false},
        {"Large", gui::terva::efLarge, 33, 28, true},
        {"Huge", gui::terva::efHuge, 56, 48, true},
    };
    for (const ElementFontSpec& rSpec : specs)
    {
        const Renderer renderer(rSpec.iPixelSize);
        // The descenders fill the bottom of the line; the ascenders get the rest.
        const int iBaseline = rSpec.iHeight - renderer.Descent();
        std::vector<ElementGlyphData> glyphs;
        for (const int iCode : ElementCodes(rSpec.bDigitsOnly))
            glyphs.push_back(
                MakeElementGlyph(iCode, renderer.Character(iCode, true), rSpec.iHeight, iBaseline));
        const QString qsSource =
            rqsSourceDir + "/src/engine/generated/elementfont" + QString(rSpec.pcName).toLower() + ".cpp";
        if (!WriteElementFontSource(qsSource, rSpec, glyphs))
        {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(qsSource));
            return false;
        }
        std::printf("%s: height %d, %zu glyphs, baseline %d\n", rSpec.pcName, rSpec.iHeight,
                    glyphs.size(), iBaseline);
        if (!rqsPictureDir.isEmpty())
            ElementSheet(glyphs, rSpec.iHeight, iBaseline)
                .save(rqsPictureDir + "/elementfont-" + QString(rSpec.pcName).toLower() + ".png");
    }
    return true;
}

struct InstrumentFontSpec
{
    const char* pcName;
    int iHeight;
    int iAscent;
    int iDescent;
};

struct InstrumentFont
{
    gui::terva::Font font;
    int iMaxTop = 0;   // highest glyph top above the baseline
    int iMaxBelow = 0; // lowest glyph row below the baseline
};

InstrumentFont BuildInstrumentFont(const InstrumentFontSpec& rSpec, int iPixelSize)
{
    const Renderer renderer(iPixelSize);
    InstrumentFont result;
    gui::terva::Font& rFont = result.font;
    rFont.Height = std::uint8_t(rSpec.iHeight);
    rFont.Ascent = std::uint8_t(rSpec.iAscent);
    rFont.Descent = std::int8_t(rSpec.iDescent);
    rFont.SetGlyphSlots(256);
    for (const int iCode : InstrumentCodes())
    {
        const Rendered rendered = renderer.Character(iCode, false);
        auto pGlyph = std::make_unique<gui::terva::Glyph>();
        pGlyph->Advance = std::uint8_t(std::max(1, rendered.iAdvance));
        if (!rendered.coverage.empty())
        {
            // The top is counted up from the baseline and cannot be negative: a glyph
            // wholly below the baseline ("_") gets blank rows down from the baseline.
            const int iPadRows = std::max(0, rendered.iTop);
            pGlyph->Top = std::uint8_t(std::max(0, -rendered.iTop));
            pGlyph->XOffset = std::int8_t(rendered.iLeft);
            pGlyph->Width = std::uint8_t(rendered.iWidth);
            pGlyph->Height = std::uint8_t(rendered.iHeight + iPadRows);
            pGlyph->Bitmap.assign(std::size_t(iPadRows) * rendered.iWidth, 0);
            pGlyph->Bitmap.insert(pGlyph->Bitmap.end(), rendered.coverage.begin(),
                                  rendered.coverage.end());
            result.iMaxTop = std::max(result.iMaxTop, int(pGlyph->Top));
            result.iMaxBelow = std::max(result.iMaxBelow, int(pGlyph->Height) - int(pGlyph->Top));
        }
        rFont.SetGlyph(iCode, std::move(pGlyph));
    }
    return result;
}

// An enlarged sheet of every glyph of an instrument font, placed by its x offset and top on
// the baseline (red); a grey cell shows each advance over ascent and descent.
QImage InstrumentSheet(const gui::terva::Font& rFont)
{
    const int iScale = rFont.Height < 20 ? 6 : 4;
    const int iLineWidth = 1560 / iScale;
    const int iGap = 3;
    const int iLine = rFont.Ascent + rFont.Descent;
    std::vector<std::pair<int, QPoint>> placed;
    int iX = 0;
    int iY = 0;
    for (int c = 0; c < rFont.GlyphSlots(); ++c)
    {
        const gui::terva::Glyph* pGlyph = rFont.GlyphAt(c);
        if (pGlyph == nullptr)
            continue;
        const int iExtent = std::max(int(pGlyph->Advance), pGlyph->XOffset + pGlyph->Width);
        if (iX > 0 && iX + iExtent + 2 > iLineWidth)
        {
            iX = 0;
            iY += iLine + iGap;
        }
        placed.emplace_back(c, QPoint(iX + 2, iY));
        iX += iExtent + 2 + iGap;
    }
    QImage sheet(iLineWidth * iScale, (iY + iLine + iGap) * iScale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (const auto& [iCode, origin] : placed)
    {
        const gui::terva::Glyph& rGlyph = *rFont.GlyphAt(iCode);
        const int iX0 = origin.x() * iScale;
        const int iY0 = origin.y() * iScale;
        painter.fillRect(iX0, iY0, rGlyph.Advance * iScale, iLine * iScale, QColor(225, 225, 240));
        painter.fillRect(iX0, iY0 + rFont.Ascent * iScale, rGlyph.Advance * iScale, 1, Qt::red);
        for (int y = 0; y < rGlyph.Height; ++y)
        {
            for (int x = 0; x < rGlyph.Width; ++x)
            {
                const int iCoverage = rGlyph.Coverage(x, y);
                if (iCoverage == 0)
                    continue;
                const int iGrey = 255 - iCoverage;
                painter.fillRect(iX0 + (rGlyph.XOffset + x) * iScale,
                                 iY0 + (rFont.Ascent - rGlyph.Top + y) * iScale, iScale, iScale,
                                 QColor(iGrey, iGrey, iGrey));
            }
        }
    }
    return sheet;
}

bool GenerateInstrumentFonts(const QString& rqsSourceDir, const QString& rqsPictureDir)
{
    const std::vector<InstrumentFontSpec> specs = {
        {"LX12", 12, 10, 3}, {"LX14", 14, 11, 3}, {"LX17", 17, 13, 4},
        {"LX22", 22, 17, 5}, {"LX28", 29, 22, 6}, {"LX34", 35, 26, 7},
    };
    for (const InstrumentFontSpec& rSpec : specs)
    {
        // The largest size whose glyphs all stay within the ascent and the descent.
        int iPixelSize = rSpec.iAscent + rSpec.iDescent;
        InstrumentFont built = BuildInstrumentFont(rSpec, iPixelSize);
        while (iPixelSize > 6 &&
               (built.iMaxTop > rSpec.iAscent || built.iMaxBelow > rSpec.iDescent))
            built = BuildInstrumentFont(rSpec, --iPixelSize);

        const QString qsPath = rqsSourceDir + "/src/resources/fonts/" + rSpec.pcName;
        if (!built.font.WriteFontFile(qsPath))
            return false;
        if (!rqsPictureDir.isEmpty())
            InstrumentSheet(built.font).save(rqsPictureDir + "/" + rSpec.pcName + ".png");
        std::printf("%s: %d glyphs, pixel size %d, highest top %d, lowest row %d below the "
                    "baseline\n",
                    rSpec.pcName, built.font.GlyphCount(), iPixelSize, built.iMaxTop,
                    built.iMaxBelow);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: fontgen <source dir> [<picture dir>]\n");
        return 2;
    }
    if (!QRawFont(QString::fromLatin1(SourceFontPath), 12).isValid())
    {
        std::fprintf(stderr, "Cannot load %s\n", SourceFontPath);
        return 1;
    }
    const QString qsSourceDir = QString::fromLocal8Bit(argv[1]);
    const QString qsPictureDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(qsSourceDir + "/src/resources/fonts");
    if (!GenerateElementFonts(qsSourceDir, qsPictureDir))
        return 1;
    return GenerateInstrumentFonts(qsSourceDir, qsPictureDir) ? 0 : 1;
}
