/*
 * Tests the bitmap Font: reading the six instrument fonts from Qt resources, writing them back
 * byte for byte, rejecting altered, truncated or missing files with a report on stderr, parsing an
 * in-memory image, kerning lookups, text extents, line breaking and copying. Each test builds its
 * own Font. Failures are checked in two ways: a StderrCapture made before the read collects the
 * report, and the font must be left empty afterwards (zero slots, zero height). Every temporary
 * file goes into the one QTemporaryDir m_dir, so names such as bad.fnt are overwritten on each
 * data row. Small fonts are built in code by KerningFont from MakeGlyph glyphs instead of being
 * read from a file.
 */
#include "engine/font.h"

#include "support/stderrcapture.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QTemporaryDir>

using gui::terva::Font;
using gui::terva::Glyph;
using testsupport::StderrCapture;

namespace
{

// Returns the raw bytes of a font under the ":Fonts/" resource prefix, or an empty array if it
// cannot be opened; callers catch that with isEmpty or a failing comparison.
QByteArray Resource(const QString& rqsName)
{
    QFile file(":Fonts/" + rqsName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ReadFile(const QString& rqsPath)
{
    QFile file(rqsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opens and every byte is written; a short write counts as failure.
bool WriteFile(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

// The codes that carry a bitmap in every instrument font.
QList<int> BitmapCodes()
{
    // Collects codes 1–4, 8, 9, 11, 12, 14–22, 24–126 without 32, and 176–181. That is
    // 4+2+2+9+102+6 = 125 codes, one fewer than the GlyphCount of 126 that instrumentFonts
    // expects, which checks the blank separately.
    QList<int> codes;
    for (int c = 1; c <= 255; ++c)
    {
        if ((c <= 4) || c == 8 || c == 9 || c == 11 || c == 12 || (c >= 14 && c <= 22) ||
            (c >= 24 && c <= 126 && c != 32) || (c >= 176 && c <= 181))
            codes.append(c);
    }
    return codes;
}

std::unique_ptr<Glyph> MakeGlyph(std::uint8_t uiAdvance, std::uint8_t uiWidth,
                                 std::uint8_t uiHeight, std::uint8_t uiTop)
{
    auto pGlyph = std::make_unique<Glyph>();
    pGlyph->Advance = uiAdvance;
    pGlyph->Width = uiWidth;
    pGlyph->Height = uiHeight;
    pGlyph->Top = uiTop;
    // The size is multiplied in std::size_t, e.g. 6×9 gives 54 bytes. The fill value 0x80 is what
    // copiesOwnTheirBitmaps expects to survive in a copy.
    pGlyph->Bitmap.assign(std::size_t(uiWidth) * uiHeight, 0x80);
    return pGlyph;
}

// A small font with kerning: "V" after "A" moves 2 left, after "T" 1 left.
Font KerningFont()
{
    Font font;
    font.Height = 12;
    font.Ascent = 9;
    font.Descent = 3;
    font.SetGlyph('A', MakeGlyph(7, 6, 9, 9));
    auto pV = MakeGlyph(6, 6, 9, 9);
    // The slice [0, 2) spans both kerning pairs, so a lookup for "V" searches the whole table. "T"
    // keeps the default slice, which the "empty slice" row expects to give 0.
    pV->KerningStart = 0;
    pV->KerningEnd = 2;
    font.SetGlyph('V', std::move(pV));
    // Top 7 with height 10 leaves 3 rows below the baseline, reaching the full descent of 3.
    font.SetGlyph('g', MakeGlyph(6, 5, 10, 7));
    // Top 11 rises above the ascent of 9, so its extent grows upward.
    font.SetGlyph('T', MakeGlyph(6, 6, 11, 11));
    // A default glyph, with neither advance nor bitmap; writtenFontReadsBack shows it is dropped
    // on the way through a file.
    font.SetGlyph(' ', std::make_unique<Glyph>());
    font.KerningPairs = {{'A', -2}, {'T', -1}};
    // Only A, V, g, T and the blank are set within the 256 slots, so GlyphCount after a write and
    // read is 4.
    font.SetGlyphSlots(256);
    return font;
}

} // namespace

class TestFont : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests for the object's lifetime; each test picks its own file name inside it.
    QTemporaryDir m_dir;

private slots:
    void instrumentFonts_data()
    {
        QTest::addColumn<QString>("qsName");
        QTest::addColumn<int>("iHeight");
        QTest::addColumn<int>("iAscent");
        QTest::addColumn<int>("iDescent");
        QTest::newRow("LX12") << "LX12" << 12 << 10 << 3;
        QTest::newRow("LX14") << "LX14" << 14 << 11 << 3;
        QTest::newRow("LX17") << "LX17" << 17 << 13 << 4;
        QTest::newRow("LX22") << "LX22" << 22 << 17 << 5;
        // The row names and heights differ here (LX28 is 29 high, LX34 is 35); the expectations
        // follow the file headers as read.
        QTest::newRow("LX28") << "LX28" << 29 << 22 << 6;
        QTest::newRow("LX34") << "LX34" << 35 << 26 << 7;
    }

    void instrumentFonts()
    {
        QFETCH(QString, qsName);
        QFETCH(int, iHeight);
        QFETCH(int, iAscent);
        QFETCH(int, iDescent);
        Font font;
        QVERIFY(font.ReadFontFile(":Fonts/" + qsName));
        QCOMPARE(int(font.Height), iHeight);
        QCOMPARE(int(font.Ascent), iAscent);
        QCOMPARE(int(font.Descent), iDescent);
        QCOMPARE(font.GlyphSlots(), 256);
        // 126 glyphs are expected in the 256 slots; the others are null.
        QCOMPARE(font.GlyphCount(), 126);
        QVERIFY(font.KerningPairs.empty());

        QList<int> withBitmap;
        for (int c = 0; c < 256; ++c)
        {
            const Glyph* pGlyph = font.GlyphAt(c);
            if (pGlyph != nullptr && pGlyph->HasBitmap())
            {
                withBitmap.append(c);
                QVERIFY(pGlyph->Advance > 0);
                // Every glyph stays within the ascent and the descent of its font.
                QVERIFY2(pGlyph->Top <= iAscent, qPrintable(QString::number(c)));
                // Height minus Top is the number of rows below the baseline, which must fit in the
                // descent.
                QVERIFY2(pGlyph->Height - pGlyph->Top <= iDescent, qPrintable(QString::number(c)));
            }
        }
        // The codes that have bitmaps must match BitmapCodes exactly, both in which codes appear
        // and in their order.
        QCOMPARE(withBitmap, BitmapCodes());

        const Glyph* pSpace = font.GlyphAt(' ');
        QVERIFY(pSpace != nullptr);
        QVERIFY(pSpace->Advance > 0);
        QVERIFY(!pSpace->HasBitmap());
        QVERIFY(pSpace->Bitmap.empty());
    }

    // Written again, a font read from a file gives the file back; with the file one byte short
    // reading fails: together, the reader consumes exactly the file.
    void instrumentFontsRoundTrip_data() { instrumentFonts_data(); }

    void instrumentFontsRoundTrip()
    {
        QFETCH(QString, qsName);
        const QByteArray original = Resource(qsName);
        QVERIFY(!original.isEmpty());
        Font font;
        QVERIFY(font.ReadFontFile(":Fonts/" + qsName));
        const QString qsCopy = m_dir.filePath(qsName + ".copy");
        QVERIFY(font.WriteFontFile(qsCopy));
        QCOMPARE(ReadFile(qsCopy), original);

        const QString qsShort = m_dir.filePath(qsName + ".short");
        // The copy lacks only its last byte, so a reader that ignored the end of the data would
        // still succeed here.
        QVERIFY(WriteFile(qsShort, original.left(original.size() - 1)));
        // Created before the read so the truncation report is captured.
        StderrCapture capture;
        QVERIFY(!font.ReadFontFile(qsShort));
        QCOMPARE(capture.Text(), QString("Font %1 is truncated.\n").arg(qsShort));
    }

    void sectionVersions_data()
    {
        QTest::addColumn<int>("iOffset");
        QTest::addColumn<QString>("qsReport");
        // Offset 8 is the byte right after the eight-byte magic.
        QTest::newRow("font section") << 8 << "Font: Invalid version 2 > 1.\n";
        // The first glyph record (code 0, empty) starts right after the font header.
        QTest::newRow("glyph section") << 15 << "Glyph: Invalid version 2 > 1.\n";
    }

    void sectionVersions()
    {
        QFETCH(int, iOffset);
        QFETCH(QString, qsReport);
        QByteArray bytes = Resource("LX12");
        // Confirms the version bytes are 01 00 before the change, so an offset that has drifted
        // fails here instead of corrupting some other field. Setting the first byte to 2 gives the
        // reported version 2, above the accepted 1.
        QCOMPARE(bytes.mid(iOffset, 2), QByteArray("\x01\x00", 2));
        bytes[iOffset] = 2;
        const QString qsPath = m_dir.filePath("version.fnt");
        QVERIFY(WriteFile(qsPath, bytes));
        Font font;
        StderrCapture capture;
        QVERIFY(!font.ReadFontFile(qsPath));
        QCOMPARE(capture.Text(), qsReport);
        // A rejected version leaves no glyph slots behind.
        QCOMPARE(font.GlyphSlots(), 0);
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("qsReport");
        const QByteArray lx = Resource("LX12");
        QByteArray magic = lx;
        // Byte 7 of the magic becomes '2'; the expected report is empty, so this read fails
        // without writing anything to stderr.
        magic[7] = '2';
        QTest::newRow("magic without its zero") << magic << QString();
        // With only the magic present, the version check reports version 0 rather than a
        // truncation.
        QTest::newRow("only the magic") << lx.left(8) << "Font: Invalid version 0 > 1.\n";
        QTest::newRow("cut in the header") << lx.left(13) << "Font %1 is truncated.\n";
        QTest::newRow("cut in a bitmap") << lx.left(600) << "Font %1 is truncated.\n";
        // Dropping the last two bytes cuts the file before the kerning pairs.
        QTest::newRow("cut before the pairs")
            << lx.left(lx.size() - 2) << "Font %1 is truncated.\n";
        QByteArray pairs = lx;
        // The row name says that raising this byte to 5 makes the pairs run past the end of the
        // file, which must report a truncation.
        pairs[pairs.size() - 2] = 5;
        QTest::newRow("pairs beyond the end") << pairs << "Font %1 is truncated.\n";
    }

    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, qsReport);
        const QString qsPath = m_dir.filePath("bad.fnt");
        QVERIFY(WriteFile(qsPath, bytes));
        Font font;
        // A nonzero height set in advance proves that a failed read resets the font instead of
        // just leaving it at its defaults.
        font.Height = 5;
        StderrCapture capture;
        QVERIFY(!font.ReadFontFile(qsPath));
        // Only reports that hold %1 are given the path; the empty report of the magic row stays
        // empty.
        QCOMPARE(capture.Text(), qsReport.contains("%1") ? qsReport.arg(qsPath) : qsReport);
        QCOMPARE(font.GlyphSlots(), 0);
        QCOMPARE(int(font.Height), 0);
    }

    void missingFile()
    {
        Font font;
        StderrCapture capture;
        QVERIFY(!font.ReadFontFile(m_dir.filePath("none.fnt")));
        QCOMPARE(capture.Text(),
                 QString("Failed to open the font %1 file.\n").arg(m_dir.filePath("none.fnt")));
    }

    void parseImage()
    {
        const QByteArray bytes = Resource("LX14");
        Font fromFile;
        QVERIFY(fromFile.ReadFontFile(":Fonts/LX14"));
        Font fromImage;
        StderrCapture capture;
        QVERIFY(fromImage.ParseFontImage(bytes));
        // ParseFontImage writes a summary of the header and the slot count to stderr, unlike
        // ReadFontFile on success.
        QCOMPARE(capture.Text(), QStringLiteral("H=14, A=11, D=3.\nGlyph count 256.\n"));
        QCOMPARE(fromImage.GlyphCount(), fromFile.GlyphCount());
        for (int c = 0; c < 256; ++c)
        {
            const Glyph* pA = fromFile.GlyphAt(c);
            const Glyph* pB = fromImage.GlyphAt(c);
            QCOMPARE(pA == nullptr, pB == nullptr);
            if (pA != nullptr)
            {
                QCOMPARE(pB->Bitmap, pA->Bitmap);
                QCOMPARE(pB->Advance, pA->Advance);
                QCOMPARE(pB->Top, pA->Top);
                QCOMPARE(pB->XOffset, pA->XOffset);
            }
        }
        // The image reader ignores section versions but not the end of the data.
        QByteArray versions = bytes;
        // Byte 8 is the font section version; the value 7 would make ReadFontFile fail, but the
        // image parser still succeeds.
        versions[8] = 7;
        QVERIFY(fromImage.ParseFontImage(versions));
        // Half the data is too short; the failed parse must also clear the glyphs from the earlier
        // successful parse.
        QVERIFY(!fromImage.ParseFontImage(bytes.left(bytes.size() / 2)));
        QCOMPARE(fromImage.GlyphSlots(), 0);
        // Five bytes cannot even hold the magic.
        QVERIFY(!fromImage.ParseFontImage(QByteArray("OFONT")));
    }

    void kerning_data()
    {
        QTest::addColumn<int>("iPrevious");
        QTest::addColumn<int>("iCode");
        QTest::addColumn<int>("iExpected");
        QTest::newRow("A then V") << int('A') << int('V') << -2;
        QTest::newRow("T then V") << int('T') << int('V') << -1;
        QTest::newRow("no pair") << int('g') << int('V') << 0;
        // "T" has the default kerning slice, so no pair is searched even though "A" has a pair.
        QTest::newRow("empty slice") << int('A') << int('T') << 0;
        // "W" has no glyph, and a missing glyph kerns by 0.
        QTest::newRow("missing glyph") << int('A') << int('W') << 0;
    }

    void kerning()
    {
        QFETCH(int, iPrevious);
        QFETCH(int, iCode);
        QFETCH(int, iExpected);
        const Font font = KerningFont();
        QCOMPARE(font.Kerning(std::uint8_t(iPrevious), std::uint8_t(iCode)), iExpected);
    }

    void kerningSliceBeyondThePairs()
    {
        Font font = KerningFont();
        auto pGlyph = MakeGlyph(5, 2, 2, 2);
        pGlyph->KerningStart = 1;
        // The slice runs far past the two pairs. Only index 1, {'T', -1}, lies inside it, so "T"
        // gives -1 and "Q", with no pair, gives 0; the lookup must stay within the pair table.
        pGlyph->KerningEnd = 900;
        font.SetGlyph('X', std::move(pGlyph));
        QCOMPARE(font.Kerning('T', 'X'), -1);
        QCOMPARE(font.Kerning('Q', 'X'), 0);
    }

    void textExtent_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QRect>("expected");
        // Ascent 9, descent 3: the line box is top -9, bottom floor(0.7 * 3) = 2.
        QTest::newRow("empty") << QByteArray() << QRect(QPoint(0, -9), QPoint(-1, 2));
        QTest::newRow("kerned pair") << QByteArray("AV") << QRect(QPoint(0, -9), QPoint(10, 2));
        // "?" has no glyph, so it adds neither advance nor kerning, and the box matches "AV".
        QTest::newRow("missing glyph skipped")
            << QByteArray("A?V") << QRect(QPoint(0, -9), QPoint(10, 2));
        // The advance of "g" is 6, so the right edge is at 5, and its 3 rows below the baseline
        // push the bottom from 2 to 3.
        QTest::newRow("descender") << QByteArray("g") << QRect(QPoint(0, -9), QPoint(5, 3));
        // Top 11 exceeds the ascent of 9, so the box starts at −11.
        QTest::newRow("tall glyph") << QByteArray("T") << QRect(QPoint(0, -11), QPoint(5, 2));
    }

    void textExtent()
    {
        QFETCH(QByteArray, text);
        QFETCH(QRect, expected);
        QCOMPARE(KerningFont().TextExtent(text), expected);
    }

    void writtenFontReadsBack()
    {
        const Font font = KerningFont();
        const QString qsPath = m_dir.filePath("kerning.fnt");
        QVERIFY(font.WriteFontFile(qsPath));
        Font read;
        QVERIFY(read.ReadFontFile(qsPath));
        QCOMPARE(read.GlyphSlots(), 256);
        QCOMPARE(read.GlyphCount(), 4);
        QCOMPARE(read.KerningPairs.size(), std::size_t(2));
        QCOMPARE(read.Kerning('A', 'V'), -2);
        // Equal extents confirm that advances, kerning, ascent and descent all survive the file.
        QCOMPARE(read.TextExtent("AV"), font.TextExtent("AV"));
        // A glyph with neither advance nor bitmap is not kept.
        QVERIFY(read.GlyphAt(' ') == nullptr);
    }

    void breakLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("widthOf");
        QTest::addColumn<int>("iExtra");
        QTest::addColumn<QList<QByteArray>>("lines");
        // The width handed to BreakLines is the extent of widthOf plus iExtra, so each row sets
        // its limit in real LX17 pixels.
        QTest::newRow("fits") << QByteArray("oil temp") << QByteArray("oil temp") << 0
                              << QList<QByteArray>{"oil temp"};
        QTest::newRow("breaks at blank") << QByteArray("oil temp high") << QByteArray("oil temp")
                                         << 0 << QList<QByteArray>{"oil temp", "high"};
        // One pixel less than "oil temp" forces the break at the blank.
        QTest::newRow("one pixel short") << QByteArray("oil temp") << QByteArray("oil temp") << -1
                                         << QList<QByteArray>{"oil", "temp"};
        // A word wider than the limit is kept whole on a line of its own, not split.
        QTest::newRow("word wider than the width") << QByteArray("manifold x") << QByteArray("m")
                                                   << 0 << QList<QByteArray>{"manifold", "x"};
        // A line feed breaks the line even though "a b" would fit.
        QTest::newRow("line feed")
            << QByteArray("a\nb") << QByteArray("a b") << 0 << QList<QByteArray>{"a", "b"};
        // An empty text gives one empty line, not an empty list.
        QTest::newRow("empty") << QByteArray() << QByteArray("a") << 0
                               << QList<QByteArray>{QByteArray()};
    }

    void breakLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, widthOf);
        QFETCH(int, iExtra);
        QFETCH(QList<QByteArray>, lines);
        Font font;
        QVERIFY(font.ReadFontFile(":Fonts/LX17"));
        QCOMPARE(font.BreakLines(text, font.TextExtent(widthOf).width() + iExtra), lines);
    }

    void copiesOwnTheirBitmaps()
    {
        Font original = KerningFont();
        const Font copy = original;
        // The glyphs are reached only through const pointers, hence the const_cast. The copy must
        // keep its 0x80 byte, which shows that copying a Font duplicates the glyph bitmaps and
        // does not share them.
        const_cast<Glyph*>(original.GlyphAt('A'))->Bitmap[0] = 0x11;
        QCOMPARE(copy.GlyphAt('A')->Bitmap[0], std::uint8_t(0x80));
        QCOMPARE(copy.Kerning('A', 'V'), -2);
    }
};

FACETRA_TEST_MAIN(TestFont)
#include "tst_font.moc"
