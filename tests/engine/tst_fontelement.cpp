/*
 * Tests the built-in element fonts: the glyph tables returned by ElementFont, the ElementGlyph
 * view over one table entry, glyph selection with fallbacks through ElementFontGlyph, and the
 * run-length codec of ElementGlyph::Encode and Decode. A table is indexed by character code up to
 * ElementFontSlots; entries may be null, and the tests treat entry 0 as the header. Ids 10, 15 and
 * 20 are text fonts with 114 codes, while 25 and 35 hold 47 numeral codes; any other id gives the
 * id 10 table. ConsumedBytes walks the stream on its own, which lets glyphRecords check that each
 * data length has no slack.
 */
#include "engine/elementfont.h"
#include "engine/elementglyph.h"

#include "support/testenvironment.h"

#include <QRandomGenerator>

using namespace gui::terva;

namespace
{

QList<int> TextCodes()
{
    // Codes 1–122 without 10, 64 and 91–96: 122 − 1 − 1 − 6 = 114 codes.
    QList<int> codes;
    for (int c = 1; c <= 122; ++c)
    {
        if (c != 10 && c != 64 && !(c >= 91 && c <= 96))
            codes.append(c);
    }
    return codes;
}

QList<int> NumeralCodes()
{
    QList<int> codes;
    for (int c = 1; c <= 122; ++c)
    {
        // 30 codes from 1–31 without 10, plus 4 from 34–37, plus 45 and 46, plus 11 from 48–58: 47
        // codes in all.
        if ((c <= 31 && c != 10) || (c >= 34 && c <= 37) || c == 45 || c == 46 ||
            (c >= 48 && c <= 58))
            codes.append(c);
    }
    return codes;
}

// Number of data bytes a run-length stream really uses to produce uiPixels pixels.
int ConsumedBytes(const std::uint8_t* pData, int iLength, std::size_t uiPixels)
{
    // Walks the stream with the same rules as Decode: a control of 128 or more repeats its one
    // data byte for 2×(control−128) pixels, and a smaller control is followed by that many literal
    // bytes, two pixels each. The walk stops once the pixels are produced, so unused trailing
    // bytes are not counted. A literal longer than the remaining data pushes the count past
    // iLength, which the equality check also catches.
    std::size_t uiDone = 0;
    int i = 0;
    while (i < iLength && uiDone < uiPixels)
    {
        const int iControl = pData[i++];
        if (iControl >= 128)
        {
            i += 1;
            uiDone += 2 * std::size_t(iControl - 128);
        }
        else
        {
            i += iControl;
            uiDone += 2 * std::size_t(iControl);
        }
    }
    return i;
}

} // namespace

class TestFontElement : public QObject
{
    Q_OBJECT

private slots:
    void fonts_data()
    {
        QTest::addColumn<int>("iId");
        QTest::addColumn<int>("iHeight");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("tiny") << 10 << 14 << TextCodes();
        QTest::newRow("small") << 15 << 24 << TextCodes();
        QTest::newRow("normal") << 20 << 28 << TextCodes();
        QTest::newRow("large") << 25 << 33 << NumeralCodes();
        QTest::newRow("huge") << 35 << 56 << NumeralCodes();
    }

    void fonts()
    {
        QFETCH(int, iId);
        QFETCH(int, iHeight);
        QFETCH(QList<int>, codes);
        const ElementFontTable pTable = ElementFont(iId);
        QCOMPARE(ElementFontHeight(pTable), iHeight);
        // Guards the code lists themselves: 114 for ids up to 20, otherwise 47.
        QCOMPARE(codes.size(), iId <= 20 ? 114 : 47);

        QList<int> present;
        // Scanning from 1 skips entry 0, which holds no glyph.
        for (int c = 1; c < ElementFontSlots; ++c)
        {
            if (pTable[c] != nullptr)
                present.append(c);
        }
        QCOMPARE(present, codes);
    }

    // Every glyph lies within the line, its data codes exactly its pixels, and every picture
    // but the blank has ink.
    void glyphRecords_data() { fonts_data(); }

    void glyphRecords()
    {
        QFETCH(int, iId);
        QFETCH(int, iHeight);
        QFETCH(QList<int>, codes);
        const ElementFontTable pTable = ElementFont(iId);
        for (const int iCode : codes)
        {
            const ElementGlyph glyph(pTable[iCode]);
            const QByteArray where = QByteArray::number(iId) + "/" + QByteArray::number(iCode);
            const std::size_t uiPixels = std::size_t(glyph.Width()) * glyph.Rows();
            QVERIFY2(glyph.Advance() > 0, where);
            // Top lies between the number of rows and the line height, so every row of the glyph
            // sits above the baseline and inside the line.
            QVERIFY2(glyph.Top() <= iHeight && glyph.Top() >= glyph.Rows(), where);
            QVERIFY2(glyph.Width() <= glyph.Advance(), where);
            // Every byte of the glyph's data must be needed to produce exactly Width×Rows pixels.
            QCOMPARE(ConsumedBytes(glyph.Data(), glyph.DataLength(), uiPixels), glyph.DataLength());
            const std::vector<std::uint8_t> pixels =
                ElementGlyph::Decode(glyph.Data(), glyph.DataLength(), uiPixels);
            QCOMPARE(pixels.size(), uiPixels);
            const int iInk = int(
                std::count_if(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v != 0; }));
            // The blank and only the blank has no nonzero pixel.
            QVERIFY2((iCode == ' ') == (iInk == 0), where);
            QVERIFY2(
                std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v <= 15; }),
                where);
        }
    }

    void blankAdvancesWithoutPicture()
    {
        for (const int iId : {10, 15, 20})
        {
            const ElementGlyph space(ElementFont(iId)[' ']);
            QCOMPARE(space.Width(), 0);
            QCOMPARE(space.DataLength(), 0);
            QVERIFY(space.Advance() > 0);
            QVERIFY(space.Pixels().empty());
        }
    }

    void glyphChoice_data()
    {
        QTest::addColumn<int>("iId");
        QTest::addColumn<int>("iCode");
        QTest::addColumn<int>("iDrawn");
        QTest::newRow("plain") << 10 << int('A') << int('A');
        // Codes above 122, including 123 and a char that reads as −56, draw entry 122 in the text
        // fonts.
        QTest::newRow("above the table") << 10 << 200 << 122;
        QTest::newRow("code 123") << 20 << 123 << 122;
        QTest::newRow("negative char") << 15 << -56 << 122;
        // An absent code, the line feed and code 0 all fall back to entry 45.
        QTest::newRow("missing code") << 10 << 64 << 45;
        QTest::newRow("line feed") << 15 << 10 << 45;
        QTest::newRow("code 0 is the header") << 10 << 0 << 45;
        QTest::newRow("blank in large") << 25 << int(' ') << 45;
        QTest::newRow("letter in huge") << 35 << int('k') << 45;
        // The numeral fonts lack entry 122, so codes above the table fall back to 45 as well.
        QTest::newRow("above the table in huge") << 35 << 150 << 45;
        QTest::newRow("unknown id is tiny") << 99 << int('A') << int('A');
    }

    void glyphChoice()
    {
        QFETCH(int, iId);
        QFETCH(int, iCode);
        QFETCH(int, iDrawn);
        const ElementFontTable pTable = ElementFont(iId);
        QVERIFY(ElementFontGlyph(pTable, iCode) == pTable[iDrawn]);
    }

    void unknownIdsSelectTiny()
    {
        // Only exact ids select a table: 0, 11, 30, 99 and −1 all give the same pointer as 10.
        for (const int iId : {0, 10, 11, 30, 99, -1})
            QVERIFY(ElementFont(iId) == ElementFont(10));
        QVERIFY(ElementFont(15) != ElementFont(10));
    }

    void unitPicturesAreWiderThanADigit()
    {
        // Unit pictures such as km/h, gal and % follow the number as one glyph each.
        for (const int iId : {10, 15, 20, 25, 35})
        {
            const ElementFontTable pTable = ElementFont(iId);
            const int iDigit = ElementGlyph(pTable['0']).Advance();
            // Codes 5, 6 and 29 exist in every font, text and numeral, and each is wider than the
            // digit zero.
            for (const int iCode : {5, 6, 29})
                QVERIFY(ElementGlyph(pTable[iCode]).Advance() > iDigit);
        }
    }

    void runLengthRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("pixels");
        QTest::newRow("empty") << QByteArray();
        // Three pixels, an odd count, do not fill the last data byte.
        QTest::newRow("odd count") << QByteArray("\x01\x02\x03", 3);
        // 600 equal pixels exceed the 254 that one repeat control can yield (2×127), so several
        // controls are needed.
        QTest::newRow("long run") << QByteArray(600, '\x0F');
        // 700 pixels that change at every step exercise literal runs longer than one control's 127
        // bytes.
        QTest::newRow("long literal") << []
        {
            QByteArray pixels;
            for (int i = 0; i < 700; ++i)
                pixels.append(char(i % 16));
            return pixels;
        }();
        QTest::newRow("random") << []
        {
            // The fixed seed makes the stream the same on every run; about two thirds of the
            // pixels are zero.
            QRandomGenerator random(4);
            QByteArray pixels;
            for (int i = 0; i < 2000; ++i)
                pixels.append(char(random.bounded(3) == 0 ? random.bounded(16) : 0));
            return pixels;
        }();
    }

    void runLengthRoundTrip()
    {
        QFETCH(QByteArray, pixels);
        const std::vector<std::uint8_t> input(pixels.begin(), pixels.end());
        const std::vector<std::uint8_t> code = ElementGlyph::Encode(input);
        // Decode gets the original pixel count, which is how an odd count is cut back to size.
        QCOMPARE(ElementGlyph::Decode(code.data(), int(code.size()), input.size()), input);
    }

    void decodeStaysInsideItsData()
    {
        // A repeat control at the very end, and a literal run longer than the data.
        const std::uint8_t auiRepeatCut[] = {0x02, 0x12, 0x34, 0x85};
        QCOMPARE(ElementGlyph::Decode(auiRepeatCut, 4, 100),
                 (std::vector<std::uint8_t>{1, 2, 3, 4}));
        // 0x7F announces 127 literal bytes, but only one remains, giving pixels 1 and 2.
        const std::uint8_t auiLiteralCut[] = {0x7F, 0x12};
        QCOMPARE(ElementGlyph::Decode(auiLiteralCut, 2, 100), (std::vector<std::uint8_t>{1, 2}));
        // More data than pixels: decoding stops at the pixel count.
        const std::uint8_t auiLong[] = {0x90, 0xFF};
        QCOMPARE(ElementGlyph::Decode(auiLong, 2, 3), (std::vector<std::uint8_t>{15, 15, 15}));
    }
};

FACETRA_TEST_MAIN(TestFontElement)
#include "tst_fontelement.moc"
