/*
 * Tests ScreenEngineQt: font registration at start-up, lookup of pixmaps and images by number
 * through the static AbstractScreenEngine instance, and drawing of spans, text, pixels, pictures,
 * lines and thick lines. Drawing tests wrap a transparent ARGB32 QImage in a Canvas. Its
 * constructor calls Begin with a ScreenTarget that holds the painter, and Finish calls End before
 * the painter ends. Pixels are then read back and compared with exact colours.
 */
#include "engine/font.h"
#include "engine/image32.h"
#include "engine/pixmap16.h"
#include "engine/screenengineqt.h"

#include "app/startup.h"
#include "support/stderrcapture.h"
#include "support/testenvironment.h"

#include <QImage>
#include <QPainter>

#include <memory>

using gui::AbstractScreenEngine;
using gui::ScreenTarget;
using gui::terva::Font;
using gui::terva::Image32;
using gui::terva::Pixmap16;
using gui::terva::ScreenEngineQt;
using testsupport::StderrCapture;

namespace
{

// Untouched pixels keep this value; it is the "." in span rows and the fill of the clear image.
constexpr QRgb Clear = 0x00000000;

// A transparent picture with an engine drawing pass open on it.
struct Canvas
{
    // Defaults to 40 x 20. The engine is held by reference and must outlive the Canvas, which
    // every test ensures by declaring it first.
    explicit Canvas(ScreenEngineQt& rEngine, int iWidth = 40, int iHeight = 20)
        : image(iWidth, iHeight, QImage::Format_ARGB32), m_rEngine(rEngine)
    {
        image.fill(Clear);
        painter.begin(&image);
        // Source mode makes painter fills replace the destination, alpha included, instead of
        // blending with the clear background.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // x2 and y2 are the last column and row, inclusive, so a 20 x 10 canvas reports AreaWidth
        // 20 and AreaHeight 10.
        target.x2 = iWidth - 1;
        target.y2 = iHeight - 1;
        target.pPainter = &painter;
        m_rEngine.Begin(&target);
    }
    const QImage& Finish()
    {
        // End comes before painter.end() because the target points at this painter.
        m_rEngine.End();
        painter.end();
        return image;
    }

    QImage image;
    // Declared after image, so it is destroyed first.
    QPainter painter;
    ScreenTarget target;

private:
    ScreenEngineQt& m_rEngine;
};

} // namespace

class TestScreenEngine : public QObject
{
    Q_OBJECT

private slots:
    // CreateScreenEngine must also register itself as Instance. The five fonts are expected at
    // numbers 0 to 4 in the order of names, each matching the same font read from ":Fonts/<name>"
    // in height, glyph count and the 'A' bitmap; numbers 5 and -1 stay empty.
    void startUpRegistersTheInstrumentFonts()
    {
        std::unique_ptr<AbstractScreenEngine> pEngine = gui::StartUp::CreateScreenEngine();
        QCOMPARE(AbstractScreenEngine::Instance(), pEngine.get());
        QCOMPARE(gui::StartUp::RegisterInstrumentFonts(*pEngine), 5);
        const QStringList names = {"LX22", "LX17", "LX28", "LX34", "LX12"};
        for (int i = 0; i < names.size(); ++i)
        {
            Font expected;
            QVERIFY(expected.ReadFontFile(":Fonts/" + names.at(i)));
            const Font* pFont = pEngine->FontAt(i);
            QVERIFY2(pFont != nullptr, qPrintable(names.at(i)));
            QCOMPARE(pFont->Height, expected.Height);
            QCOMPARE(pFont->GlyphCount(), expected.GlyphCount());
            QCOMPARE(pFont->GlyphAt('A')->Bitmap, expected.GlyphAt('A')->Bitmap);
        }
        QVERIFY(pEngine->FontAt(5) == nullptr);
        QVERIFY(pEngine->FontAt(-1) == nullptr);
        // A second round finds every number taken and keeps the first fonts.
        const Font* pFirst = pEngine->FontAt(0);
        // A second round registers none and keeps font 0's object.
        QCOMPARE(gui::StartUp::RegisterInstrumentFonts(*pEngine), 0);
        QCOMPARE(pEngine->FontAt(0), pFirst);
        // Destroying the engine must clear the instance.
        pEngine.reset();
        QVERIFY(AbstractScreenEngine::Instance() == nullptr);
    }

    void objectsAreFoundByNumber()
    {
        // Without an instance, lookups return null.
        QVERIFY(AbstractScreenEngine::FindPixmap(1) == nullptr);
        ScreenEngineQt engine;
        // The static lookups go through the instance, so it is set to this stack engine and
        // cleared at the end, before the engine goes out of scope.
        AbstractScreenEngine::SetInstance(&engine);
        auto pPixmap = std::make_unique<Pixmap16>(2, 2);
        Pixmap16* pRegistered = pPixmap.get();
        QVERIFY(engine.RegisterPixmap(1, std::move(pPixmap)));
        // A number already taken is refused, while images are numbered apart from pixmaps, so
        // image 1 still registers.
        QVERIFY(!engine.RegisterPixmap(1, std::make_unique<Pixmap16>(3, 3)));
        QVERIFY(engine.RegisterImage(1, std::make_unique<Image32>(4, 4)));
        // Capture starts after registration, so only the two failed lookups print; 4000000000 is
        // printed as an unsigned number.
        StderrCapture capture;
        QCOMPARE(AbstractScreenEngine::FindPixmap(1), pRegistered);
        QCOMPARE(AbstractScreenEngine::FindImage(1)->Width(), 4);
        QVERIFY(AbstractScreenEngine::FindPixmap(2) == nullptr);
        QVERIFY(AbstractScreenEngine::FindImage(4000000000u) == nullptr);
        QCOMPARE(capture.Text(),
                 QStringLiteral("Object 2 not found.\nObject 4000000000 not found.\n"));
        AbstractScreenEngine::SetInstance(nullptr);
    }

    // span holds x, y, then run lengths starting with foreground: {2, 5, 3, 2, 4} paints columns
    // 2-4 foreground, 5-6 background and 7-10 foreground on row 5. After a background run of 0
    // nothing more is drawn, while a foreground run of 0 just starts with background. With
    // 0xFFFFFE, which the row calls none, only the background is painted.
    void spans_data()
    {
        QTest::addColumn<quint32>("foreground");
        QTest::addColumn<QVector<int>>("span");
        QTest::addColumn<QString>("row");
        // F foreground, B background, . untouched; the span starts at column 2.
        QTest::newRow("three runs") << 0x00FF0000u << QVector<int>{2, 5, 3, 2, 4} << "..FFFBBFFFF.";
        QTest::newRow("foreground none")
            << 0xFFFFFEu << QVector<int>{2, 5, 3, 2, 4} << ".....BB.....";
        QTest::newRow("no middle run ends")
            << 0x00FF0000u << QVector<int>{2, 5, 3, 0, 4} << "..FFF.......";
        QTest::newRow("empty first run")
            << 0x00FF0000u << QVector<int>{2, 5, 0, 3, 1} << "..BBBF......";
    }

    void spans()
    {
        QFETCH(quint32, foreground);
        QFETCH(QVector<int>, span);
        QFETCH(QString, row);
        ScreenEngineQt engine;
        // This foreground has zero alpha, yet it is expected to be drawn opaque as 0xFFFF0000.
        engine.SetColor(foreground);
        engine.SetBackground(0x0000FF);
        Canvas canvas(engine, 12, 8);
        // One span, read from the start of the vector.
        engine.DrawSpans(span.constData(), 1);
        const QImage& rImage = canvas.Finish();
        QString drawn;
        for (int x = 0; x < 12; ++x)
        {
            // Row 5 is the span's y; any colour other than the three expected becomes '?', so a
            // wrong shade fails.
            const QRgb pixel = rImage.pixel(x, 5);
            drawn += pixel == 0xFFFF0000   ? 'F'
                     : pixel == 0xFF0000FF ? 'B'
                     : pixel == Clear      ? '.'
                                           : '?';
        }
        QCOMPARE(drawn, row);
    }

    void textUsesTheGlyphBitmaps()
    {
        ScreenEngineQt engine;
        // Font 0 is read from the resource inside the lambda and handed over.
        QVERIFY(engine.RegisterFont(0,
                                    []
                                    {
                                        auto pFont = std::make_unique<Font>();
                                        pFont->ReadFontFile(":Fonts/LX22");
                                        return pFont;
                                    }()));
        QVERIFY(engine.SelectFont(0));
        engine.SetColor(0xFF204060);
        Canvas canvas(engine, 60, 40);
        const int x = 5;
        const int y = 30;
        engine.DrawText(x, y, "Ab");
        const QImage& rImage = canvas.Finish();

        const Font& rFont = *engine.CurrentFont();
        const gui::terva::Glyph* pA = rFont.GlyphAt('A');
        const gui::terva::Glyph* pB = rFont.GlyphAt('b');
        QVERIFY(pA && pB && pA->HasBitmap() && pB->HasBitmap());
        // b starts after A's advance plus the kerning for the pair.
        const int xB = x + pA->Advance + rFont.Kerning('A', 'b');
        QImage expected(rImage.size(), QImage::Format_ARGB32);
        expected.fill(Clear);
        for (const auto& [pGlyph, iLeft] : {std::make_pair(pA, x), std::make_pair(pB, xB)})
        {
            for (int row = 0; row < pGlyph->Height; ++row)
            {
                for (int column = 0; column < pGlyph->Width; ++column)
                {
                    // Coverage becomes alpha over the text colour, placed at the glyph's left plus
                    // XOffset and at y minus Top plus the row, so y is the baseline.
                    const int iCoverage = pGlyph->Coverage(column, row);
                    if (iCoverage != 0)
                        expected.setPixel(iLeft + pGlyph->XOffset + column, y - pGlyph->Top + row,
                                          qRgba(0x20, 0x40, 0x60, iCoverage));
                }
            }
        }
        int iDifferent = 0;
        for (int py = 0; py < rImage.height(); ++py)
        {
            for (int px = 0; px < rImage.width(); ++px)
            {
                const QRgb drawn = rImage.pixel(px, py);
                const QRgb wanted = expected.pixel(px, py);
                // Alpha exact; the colour exact where the glyph is opaque.
                if (qAlpha(drawn) != qAlpha(wanted) || (qAlpha(wanted) == 255 && drawn != wanted))
                    ++iDifferent;
            }
        }
        QCOMPARE(iDifferent, 0);
    }

    void textWithoutFontOrGlyphs()
    {
        ScreenEngineQt engine;
        Canvas canvas(engine);
        engine.DrawText(2, 15, "Ab");
        QCOMPARE(canvas.Finish(),
                 []
                 {
                     QImage clear(40, 20, QImage::Format_ARGB32);
                     clear.fill(Clear);
                     return clear;
                 }());
    }

    void pixelsAndPictures()
    {
        ScreenEngineQt engine;
        Canvas canvas(engine);
        // SetPixel writes the ARGB value unchanged.
        engine.SetPixel(1, 1, 0xFF123456);
        const quint16 auiValues[] = {0xF800, 0x07E0, 0x001F};
        // RGB565 values are widened by shifting (31 << 3 = 0xF8, 63 << 2 = 0xFC), so 0xF800
        // becomes 0xFFF80000 and the white pixmap pixel 0xFFFF becomes 0xFFF8FCF8.
        engine.DrawPixels565(3, 2, auiValues, 3);
        Image32 image(2, 1);
        image.SetPixel(0, 0, 0xFFABCDEF);
        image.SetPixel(1, 0, 0x80112233);
        engine.DrawImage(10, 10, image);
        Pixmap16 pixmap(1, 1);
        pixmap.Fill(0xFFFF);
        engine.DrawPixmap(20, 10, pixmap);
        engine.SetColor(0x00FF00);
        // 0x00FF00 has no alpha but is drawn opaque, and the end point (5, 18) is included.
        engine.DrawLine(0, 18, 5, 18);
        const QImage& rImage = canvas.Finish();
        QCOMPARE(rImage.pixel(1, 1), QRgb(0xFF123456));
        QCOMPARE(rImage.pixel(3, 2), QRgb(0xFFF80000));
        QCOMPARE(rImage.pixel(4, 2), QRgb(0xFF00FC00));
        QCOMPARE(rImage.pixel(5, 2), QRgb(0xFF0000F8));
        QCOMPARE(rImage.pixel(10, 10), QRgb(0xFFABCDEF));
        // The half-transparent image pixel keeps alpha 0x80 instead of being made opaque.
        QCOMPARE(qAlpha(rImage.pixel(11, 10)), 0x80);
        QCOMPARE(rImage.pixel(20, 10), QRgb(0xFFF8FCF8));
        QCOMPARE(rImage.pixel(5, 18), QRgb(0xFF00FF00));
    }

    void thickShapesDrawThroughTheEngine()
    {
        ScreenEngineQt engine;
        Canvas canvas(engine, 20, 10);
        QCOMPARE(engine.AreaWidth(), 20);
        QCOMPARE(engine.AreaHeight(), 10);
        // The line runs from x -5 to 30, past both edges of the 20-pixel canvas, 4 wide at y 5.
        // Full blue is expected on row 5 and alpha 128 at row 3 near its edge.
        engine.ThickLine(-5, 5, 30, 5, 4, 0x0000FF);
        const QImage& rImage = canvas.Finish();
        QCOMPARE(rImage.pixel(0, 5), QRgb(0xFF0000FF));
        QCOMPARE(qAlpha(rImage.pixel(19, 3)), 128);
    }

    void fixedAnswers()
    {
        ScreenEngineQt engine;
        // Without a target the engine answers -1, and its colour starts as opaque black.
        QCOMPARE(engine.QueryValue(), -1);
        QCOMPARE(engine.GetColor(), 0xFF000000u);
        // The warning is declared expected; QTest fails the case if it never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Undefined");
        engine.UndefinedOperation(1, 2);
        // Nothing is drawn before Begin.
        engine.SetPixel(0, 0, 0xFFFFFFFF);
        // With no target the test only requires these calls to return.
        engine.DrawText(0, 0, "A");
    }
};

FACETRA_TEST_MAIN(TestScreenEngine)
#include "tst_screenengine.moc"
