/*
 * Tests reading, writing and pixel operations of Pixmap16, whose 16-bit pixels are compared as
 * RGB565, and of Image32, whose pixels are 32-bit ARGB. Files are built by hand or by Write: a
 * 14-byte header (8-byte magic, then little-endian 16-bit version, width and height) followed by
 * run data. They go into a temporary directory and are read back. In the run data a 16-bit word
 * with the top bit set starts a repeat of the low 15 bits' count followed by one value, and a word
 * without it starts a literal run followed by that many values. Messages the readers print to
 * stderr are caught with StderrCapture and matched.
 */
#include "engine/image32.h"
#include "engine/pixmap16.h"
#include "engine/screencolor.h"

#include "support/stderrcapture.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

using gui::terva::Image32;
using gui::terva::Pixmap16;
using testsupport::StderrCapture;

namespace
{

// 8 magic bytes plus three 16-bit fields; Head builds exactly this many bytes, and the tests split
// written files at this offset into header and runs.
constexpr int HeadBytes = 14;

// A file that cannot be opened gives an empty array, so it shows up as a mismatch in the
// comparisons that follow instead of failing here.
QByteArray ReadFile(const QString& rqsPath)
{
    QFile file(rqsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the file opens and every byte is written; a short write counts as a failure.
bool WriteFile(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

// Little-endian, low byte first: 0x8003 becomes the bytes 0x03, 0x80.
void AppendU16(QByteArray& rBytes, quint16 uiValue)
{
    rBytes.append(char(uiValue & 0xFF)).append(char(uiValue >> 8));
}

// Two 16-bit halves, low half first, so 0x80112233 is written as 33 22 11 80.
void AppendU32(QByteArray& rBytes, quint32 uiValue)
{
    AppendU16(rBytes, quint16(uiValue & 0xFFFF));
    AppendU16(rBytes, quint16(uiValue >> 16));
}

// Takes exactly 8 magic bytes, including a terminating zero if the array has one, then version,
// width and height, giving HeadBytes bytes in all.
QByteArray Head(const char (&rMagic)[8], quint16 uiVersion, quint16 uiWidth, quint16 uiHeight)
{
    QByteArray bytes(rMagic, 8);
    AppendU16(bytes, uiVersion);
    AppendU16(bytes, uiWidth);
    AppendU16(bytes, uiHeight);
    return bytes;
}

// Pixels with runs of equal values between stretches of noise, so both kinds of run occur.
template <typename Pixel> std::vector<Pixel> MixedPixels(std::size_t n, quint32 uiSeed)
{
    // The fixed seed makes the pixels the same on every run, so a failing case repeats. Each run
    // has 1 to 199 pixels, because the upper bound of bounded is exclusive, and is cut to what
    // remains of n.
    QRandomGenerator random(uiSeed);
    std::vector<Pixel> pixels(n);
    for (std::size_t i = 0; i < n;)
    {
        const std::size_t uiRun = std::min<std::size_t>(n - i, random.bounded(1, 200));
        const bool bRepeat = random.bounded(2) == 0;
        const Pixel value = Pixel(random.generate());
        for (std::size_t j = 0; j < uiRun; ++j, ++i)
            pixels[i] = bRepeat ? value : Pixel(random.generate());
    }
    return pixels;
}

// Equal only when both dimensions and every pixel value match.
bool SamePixmaps(const Pixmap16& rA, const Pixmap16& rB)
{
    return rA.Width() == rB.Width() && rA.Height() == rB.Height() &&
           std::equal(rA.Pixels(), rA.Pixels() + rA.PixelCount(), rB.Pixels());
}

} // namespace

// Each private slot is a Qt Test case; a slot named x_data supplies named rows that QTest runs x
// with, one row at a time.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs one row of pixels with the exact bytes expected after the header. 0x8000
    // copies of 9 exceed the 15-bit count, so they become one repeat of 0x7FFF (the word 0xFFFF)
    // and then a literal of 1 for the last pixel. The last row encodes two literals (word 2), four
    // 5s as 0x8004 and one literal 6.
    void runsInTheFile_data()
    {
        QTest::addColumn<QVector<quint16>>("pixels");
        QTest::addColumn<QByteArray>("runs");
        QByteArray repeat;
        AppendU16(repeat, 0x8003);
        AppendU16(repeat, 7);
        QTest::newRow("three equal") << QVector<quint16>{7, 7, 7} << repeat;
        QByteArray literal;
        for (quint16 v : {3, 1, 2, 3})
            AppendU16(literal, v);
        QTest::newRow("three different") << QVector<quint16>{1, 2, 3} << literal;
        QByteArray split;
        for (quint16 v : {0xFFFF, 9, 0x0001, 9})
            AppendU16(split, v);
        QTest::newRow("longer than a run") << QVector<quint16>(0x8000, 9) << split;
        QByteArray mixed;
        for (quint16 v : {2, 1, 2, 0x8004, 5, 1, 6})
            AppendU16(mixed, v);
        QTest::newRow("literal, repeat, literal") << QVector<quint16>{1, 2, 5, 5, 5, 5, 6} << mixed;
    }

    void runsInTheFile()
    {
        QFETCH(QVector<quint16>, pixels);
        QFETCH(QByteArray, runs);
        // coRaw takes the pixels unencoded; width equal to the pixel count and height 1 make the
        // vector a single row.
        const Pixmap16 pixmap(pixels.size(), 1, pixels.constData(), std::size_t(pixels.size()),
                              Pixmap16::coRaw);
        const QString qsPath = m_dir.filePath("runs.opm");
        QVERIFY(pixmap.Write(qsPath));
        const QByteArray bytes = ReadFile(qsPath);
        // The header must carry version 1 and the real dimensions.
        QCOMPARE(bytes.left(HeadBytes), Head(Pixmap16::Magic, 1, quint16(pixels.size()), 1));
        QCOMPARE(bytes.mid(HeadBytes), runs);

        // The same runs handed over as an array decode to the same pixels.
        std::vector<quint16> units(std::size_t(runs.size() / 2));
        // Reassembles the little-endian words from the written bytes, so the coRunLength
        // constructor decodes exactly what Write produced, and the comparison shows encoder and
        // decoder agree.
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = quint16(quint8(runs[int(2 * i)]) | quint8(runs[int(2 * i + 1)]) << 8);
        const Pixmap16 decoded(pixels.size(), 1, units.data(), units.size(), Pixmap16::coRunLength);
        QVERIFY(SamePixmaps(decoded, pixmap));
    }

    void roundTrips_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("screen") << 480 << 272;
        // 3 x 40000 gives 120000 pixels and a height above 32767 that still fits the unsigned
        // 16-bit header field.
        QTest::newRow("tall") << 3 << 40000;
    }

    void roundTrips()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const std::size_t n = std::size_t(width) * std::size_t(height);
        const std::vector<quint16> values16 = MixedPixels<quint16>(n, quint32(width + height));
        const Pixmap16 pixmap(width, height, values16.data(), n, Pixmap16::coRaw);
        QVERIFY(pixmap.Write(m_dir.filePath("trip.opm")));
        Pixmap16 readPixmap;
        QVERIFY(readPixmap.Read(m_dir.filePath("trip.opm")));
        QVERIFY(SamePixmaps(readPixmap, pixmap));

        const std::vector<quint32> values32 = MixedPixels<quint32>(n, quint32(width * height));
        // Image32 is filled through its pixel buffer; reading back must restore both dimensions
        // and every 32-bit value, alpha included.
        Image32 image(width, height);
        std::copy(values32.begin(), values32.end(), image.Pixels());
        QVERIFY(image.Write(m_dir.filePath("trip.oim")));
        Image32 readImage;
        QVERIFY(readImage.Read(m_dir.filePath("trip.oim")));
        QCOMPARE(readImage.Width(), width);
        QCOMPARE(readImage.Height(), height);
        QVERIFY(std::equal(values32.begin(), values32.end(), readImage.Pixels()));
    }

    // The image column picks Image32 (true) or Pixmap16 (false) as the reader, and message is a
    // substring the stderr text must contain. pixmap and image are valid files, a repeat of 8
    // covering 4 x 2 and a repeat of 4 covering 2 x 2, and each row damages one part of them.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        QByteArray pixmap = Head(Pixmap16::Magic, 1, 4, 2);
        AppendU16(pixmap, 0x8008);
        AppendU16(pixmap, 0x1234);
        QByteArray image = Head(Image32::Magic, 1, 2, 2);
        AppendU16(image, 0x8004);
        AppendU32(image, 0x80112233);

        QTest::newRow("empty file") << false << QByteArray() << "Invalid magic";
        // Only the 8 magic bytes are replaced; the rest of the file stays valid.
        QTest::newRow("bad magic")
            << false << QByteArray("OPM16.2").append('\0') + pixmap.mid(8) << "Invalid magic";
        QTest::newRow("image magic in a pixmap") << false << image << "Invalid magic";
        // Bytes 8 and 9 hold the version; rows set them to 0 and to 2 to test both sides of
        // version 1.
        QTest::newRow("version 0") << false << pixmap.left(8) + QByteArray(2, 0) + pixmap.mid(10)
                                   << "Pixmap16: Invalid version 0 > 1.";
        QTest::newRow("version 2")
            << false << pixmap.left(8) + QByteArray("\x02\x00", 2) + pixmap.mid(10)
            << "Pixmap16: Invalid version 2 > 1.";
        QTest::newRow("image version 2")
            << true << image.left(8) + QByteArray("\x02\x00", 2) + image.mid(10)
            << "Image: Invalid version 2 > 1.";
        // 11 bytes end inside the width field.
        QTest::newRow("no dimensions") << false << pixmap.left(11) << "ends before its dimensions";
        QTest::newRow("zero width")
            << false << Head(Pixmap16::Magic, 1, 0, 5) << "Invalid dimensions 0 x 5";
        QTest::newRow("zero height image")
            << true << Head(Image32::Magic, 1, 5, 0) << "Invalid dimensions 5 x 0";
        // The header alone, then the header with a run word but no value.
        QTest::newRow("no runs") << false << pixmap.left(HeadBytes) << "too short";
        QTest::newRow("run without value") << false << pixmap.left(HeadBytes + 2) << "too short";
        // A repeat of 4 covers only half of the 4 x 2 = 8 pixels.
        QByteArray half = Head(Pixmap16::Magic, 1, 4, 2);
        AppendU16(half, 0x8004);
        AppendU16(half, 1);
        QTest::newRow("runs end early") << false << half << "ends before all pixels";
        // A literal run of 4 followed by a single 32-bit value.
        QByteArray shortLiteral = Head(Image32::Magic, 1, 2, 2);
        AppendU16(shortLiteral, 4);
        AppendU32(shortLiteral, 1);
        QTest::newRow("literal values missing") << true << shortLiteral << "ends before all";
        // Long enough for its runs at full length, but far beyond any picture.
        QByteArray huge = Head(Pixmap16::Magic, 1, 0xFFFF, 0xFFFF);
        // Each run is the word 0xFFFF, a repeat of 32767, with value 0. 65535 * 65535 / 32767 is
        // 131072, and 131072 runs cover 4294836224 pixels, one short of 65535 x 65535 =
        // 4294836225, so the +2 adds the missing run and one more. The refusal therefore comes
        // from the dimensions, not from short data.
        for (int i = 0; i < qint64(0xFFFF) * 0xFFFF / 0x7FFF + 2; ++i)
        {
            AppendU16(huge, 0xFFFF);
            AppendU16(huge, 0);
        }
        QTest::newRow("huge dimensions") << false << huge << "Invalid dimensions 65535 x 65535";
        // A single run is far too short, yet the row expects the dimension message.
        QByteArray hugeImage = Head(Image32::Magic, 1, 0xFFFF, 0xFFFF);
        AppendU16(hugeImage, 0xFFFF);
        AppendU32(hugeImage, 0);
        QTest::newRow("huge image") << true << hugeImage << "Invalid dimensions";
    }

    // Starting from a 3 x 3 picture checks that a refused Read drops the old pixels and leaves
    // width -1. Capture begins after the file is written, so only reader output is matched, and
    // the full text is shown if the match fails.
    void damagedFilesAreRefused()
    {
        QFETCH(bool, image);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString qsPath = m_dir.filePath("damaged");
        QVERIFY(WriteFile(qsPath, bytes));
        StderrCapture capture;
        if (image)
        {
            Image32 picture(3, 3);
            QVERIFY(!picture.Read(qsPath));
            QVERIFY(!picture.HasPixels());
            QCOMPARE(picture.Width(), -1);
        }
        else
        {
            Pixmap16 picture(3, 3);
            QVERIFY(!picture.Read(qsPath));
            QVERIFY(!picture.HasPixels());
            QCOMPARE(picture.Width(), -1);
        }
        QVERIFY2(capture.Text().contains(message), qPrintable(capture.Text()));
    }

    void runsPastTheEndAreCut_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("message");
        QTest::newRow("repeat") << true << "Image out of boundary error 1.\n";
        QTest::newRow("literal") << false << "Image out of boundary error 2.\n";
    }

    // Both files are 2 x 1 but declare a run of 5. Read must still succeed and keep the first two
    // pixels: after a repeat, pixel 1 holds the single value (0xFF000000 or 0); after a literal,
    // it holds the second value. Only the Image32 read's stderr is compared, before the pixmap is
    // read.
    void runsPastTheEndAreCut()
    {
        QFETCH(bool, repeat);
        QFETCH(QString, message);
        QByteArray image = Head(Image32::Magic, 1, 2, 1);
        QByteArray pixmap = Head(Pixmap16::Magic, 1, 2, 1);
        AppendU16(image, repeat ? 0x8005 : 5);
        AppendU16(pixmap, repeat ? 0x8005 : 5);
        // A repeat gets one value and a literal five, numbered by i, so pixel 1 shows which value
        // landed there.
        for (int i = 0; i < (repeat ? 1 : 5); ++i)
        {
            AppendU32(image, 0xFF000000 + quint32(i));
            AppendU16(pixmap, quint16(i));
        }
        QVERIFY(WriteFile(m_dir.filePath("cut.oim"), image));
        QVERIFY(WriteFile(m_dir.filePath("cut.opm"), pixmap));

        StderrCapture capture;
        Image32 readImage;
        QVERIFY(readImage.Read(m_dir.filePath("cut.oim")));
        QCOMPARE(capture.Text(), message);
        QCOMPARE(readImage.Pixel(1, 0), repeat ? 0xFF000000u : 0xFF000001u);
        Pixmap16 readPixmap;
        QVERIFY(readPixmap.Read(m_dir.filePath("cut.opm")));
        QCOMPARE(readPixmap.Pixel(1, 0), quint16(repeat ? 0 : 1));
    }

    void openFailuresAreReported()
    {
        StderrCapture capture;
        Pixmap16 pixmap;
        QVERIFY(!pixmap.Read(m_dir.filePath("missing.opm")));
        Image32 image;
        QVERIFY(!image.Read(m_dir.filePath("missing.oim")));
        // A default Pixmap16 has nothing to write; Write must fail and, as checked last, create no
        // file.
        QVERIFY(!Pixmap16().Write(m_dir.filePath("empty.opm")));
        Image32 unwritable(1, 1);
        // Filled so that this write can fail only on the missing directory.
        unwritable.Fill(0);
        QVERIFY(!unwritable.Write(m_dir.filePath("no/such/dir/x.oim")));
        const QString qsText = capture.Text();
        QVERIFY(qsText.contains("Failed to open the pixmap " + m_dir.filePath("missing.opm") +
                                " file.\n"));
        QVERIFY(qsText.contains("Failed to open the image " + m_dir.filePath("missing.oim") +
                                " file.\n"));
        // Write failures use different wording from read failures.
        QVERIFY(qsText.contains("Failed to open " + m_dir.filePath("no/such/dir/x.oim") + ".\n"));
        QVERIFY(!QFile::exists(m_dir.filePath("empty.opm")));
    }

    // 0x0841 is red 1, green 2, blue 1 in RGB565, so a change to any channel shows. Opaque red
    // becomes 0xF800. Half white over black becomes 0x8410, that is red 16, green 32 and blue 16,
    // about half of 31 and 63.
    void setPixelBlends_data()
    {
        QTest::addColumn<quint32>("argb");
        QTest::addColumn<quint16>("result");
        const quint16 uiBefore = 0x0841;
        QTest::newRow("transparent keeps") << 0x00FFFFFFu << uiBefore;
        QTest::newRow("opaque replaces") << 0xFFFF0000u << quint16(0xF800);
        QTest::newRow("half white over black") << 0x80FFFFFFu << quint16(0x8410);
    }

    void setPixelBlends()
    {
        QFETCH(quint32, argb);
        QFETCH(quint16, result);
        Pixmap16 pixmap(2, 1);
        pixmap.Fill(0x0841);
        // The half-white row starts from black, so the expected result is half of full white.
        if (argb == 0x80FFFFFFu)
            pixmap.Fill(0);
        pixmap.SetPixel(1, 0, argb);
        pixmap.SetPixel(2, 0, 0xFFFFFFFF); // outside: ignored
        // A negative x is out of range too; neither call may change pixel 0, which is checked
        // last.
        pixmap.SetPixel(-1, 0, 0xFFFFFFFF);
        QCOMPARE(pixmap.Pixel(1, 0), result);
        QCOMPARE(pixmap.Pixel(0, 0), quint16(argb == 0x80FFFFFFu ? 0 : 0x0841));
    }

    // FromImage flattens alpha over the ARGB background 0x0000FF (RGB565 0x001F). Transparent
    // gives the background, and opaque green gives 0x07E0. Half white over blue must match
    // 0x8080FF converted directly: red and green become about 255 * 128 / 255 = 128, and blue
    // stays 255.
    void fromImageUsesTheBackground()
    {
        Image32 image(3, 1);
        image.SetPixel(0, 0, 0x00123456); // transparent
        image.SetPixel(1, 0, 0xFF00FF00); // opaque
        image.SetPixel(2, 0, 0x80FFFFFF); // half
        Pixmap16 pixmap;
        pixmap.FromImage(image, 0x0000FF);
        QCOMPARE(pixmap.Width(), 3);
        QCOMPARE(pixmap.Pixel(0, 0), quint16(0x001F));
        QCOMPARE(pixmap.Pixel(1, 0), quint16(0x07E0));
        QCOMPARE(pixmap.Pixel(2, 0), gui::ScreenColor::ArgbToRgb565(0x808080FF & 0xFFFFFF));
    }

    // The target is 4 x 3. A 2 x 2 at (2, 1) ends exactly at column 3 and row 2. 2 + 3 = 5 > 4
    // columns is one too wide, and 0 + 2 + 2 = 4 > 3 rows is one too high. An empty message marks
    // a fit.
    void drawChecksOriginAndFit_data()
    {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("imageMessage");
        QTest::addColumn<QString>("pixmapMessage");
        QTest::newRow("fits at the corner") << QPoint(2, 1) << QSize(2, 2) << ""
                                            << "";
        QTest::newRow("negative x") << QPoint(-1, 0) << QSize(1, 1) << "Invalid origin.\n"
                                    << "Invalid origin.\n";
        QTest::newRow("negative y") << QPoint(0, -1) << QSize(1, 1) << "Invalid origin.\n"
                                    << "Invalid origin.\n";
        QTest::newRow("one too wide")
            << QPoint(2, 0) << QSize(3, 1) << "Image does not fit into pixmap.\n"
            << "Given pixmap does not fit into this pixmap.\n";
        QTest::newRow("one too high")
            << QPoint(0, 2) << QSize(1, 2) << "Image does not fit into pixmap.\n"
            << "Given pixmap does not fit into this pixmap.\n";
    }

    void drawChecksOriginAndFit()
    {
        QFETCH(QPoint, origin);
        QFETCH(QSize, size);
        QFETCH(QString, imageMessage);
        QFETCH(QString, pixmapMessage);
        Pixmap16 target(4, 3);
        target.Fill(0);
        Image32 image(size.width(), size.height());
        image.Fill(0xFFFFFFFF);
        Pixmap16 other(size.width(), size.height());
        other.Fill(0x1234);
        const bool bFits = imageMessage.isEmpty();
        {
            StderrCapture capture;
            QCOMPARE(target.DrawImage(origin, image), bFits);
            QCOMPARE(capture.Text(), imageMessage);
        }
        // White 0xFFFFFFFF becomes 0xFFFF in the 16-bit target, so counting those among the 12
        // pixels shows how many were painted; a refused draw must paint none.
        const int iPainted = int(std::count(target.Pixels(), target.Pixels() + 12, 0xFFFF));
        QCOMPARE(iPainted, bFits ? size.width() * size.height() : 0);
        {
            StderrCapture capture;
            // Drawn on the same target; on success its bottom-right pixel replaces the white with
            // 0x1234.
            QCOMPARE(target.DrawPixmap(origin, other), bFits);
            QCOMPARE(capture.Text(), pixmapMessage);
        }
        if (bFits)
            QCOMPARE(target.Pixel(origin.x() + size.width() - 1, origin.y() + size.height() - 1),
                     quint16(0x1234));
    }

    void scrollMovesAndFills_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QVector<quint16>>("result");
        // The 3 x 2 pixmap 1 2 3 / 4 5 6; colour 0x0000FF is 0x001F.
        QTest::newRow("none") << 0 << 0 << 0x0000FFu << QVector<quint16>{1, 2, 3, 4, 5, 6};
        // Each row moves one column right and the freed column takes 0x1F. In "up left" only 5 and
        // 6 land in the top row. With None the freed area keeps its old values, so columns 0 and 1
        // stay 1 2 after a shift of 2. A shift as large as the width or height fills everything
        // when given a colour and changes nothing without one.
        QTest::newRow("right") << 1 << 0 << 0x0000FFu << QVector<quint16>{0x1F, 1, 2, 0x1F, 4, 5};
        QTest::newRow("up left") << -1 << -1 << 0x0000FFu
                                 << QVector<quint16>{5, 6, 0x1F, 0x1F, 0x1F, 0x1F};
        QTest::newRow("right without colour")
            << 2 << 0 << gui::ScreenColor::None << QVector<quint16>{1, 2, 1, 4, 5, 4};
        QTest::newRow("beyond the width") << 4 << 0 << 0x0000FFu << QVector<quint16>(6, 0x1F);
        QTest::newRow("the full height") << 0 << -2 << 0x0000FFu << QVector<quint16>(6, 0x1F);
        QTest::newRow("beyond without colour")
            << 9 << 9 << gui::ScreenColor::None << QVector<quint16>{1, 2, 3, 4, 5, 6};
    }

    // A fresh 3 x 2 pixmap per row, so rows do not affect each other.
    void scrollMovesAndFills()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(quint32, color);
        QFETCH(QVector<quint16>, result);
        const quint16 auiPixels[] = {1, 2, 3, 4, 5, 6};
        Pixmap16 pixmap(3, 2, auiPixels, 6, Pixmap16::coRaw);
        pixmap.Scroll(dx, dy, color);
        QCOMPARE(QVector<quint16>(pixmap.Pixels(), pixmap.Pixels() + 6), result);
    }

    void rotateTurnsAQuarter()
    {
        // 1 2 3 / 4 5 6 turned clockwise is 4 1 / 5 2 / 6 3.
        const quint16 auiPixels[] = {1, 2, 3, 4, 5, 6};
        Pixmap16 pixmap(3, 2, auiPixels, 6, Pixmap16::coRaw);
        pixmap.Rotate(true);
        QCOMPARE(pixmap.Width(), 2);
        QCOMPARE(pixmap.Height(), 3);
        QCOMPARE(QVector<quint16>(pixmap.Pixels(), pixmap.Pixels() + 6),
                 (QVector<quint16>{4, 1, 5, 2, 6, 3}));
        // Turning back must restore the original order exactly.
        pixmap.Rotate(false);
        QCOMPARE(QVector<quint16>(pixmap.Pixels(), pixmap.Pixels() + 6),
                 (QVector<quint16>{1, 2, 3, 4, 5, 6}));
    }

    void imageOperations()
    {
        // 0 1 2 / 3 4 5 with full alpha.
        Image32 image(3, 2);
        for (int i = 0; i < 6; ++i)
            image.Pixels()[i] = 0xFF000000u + quint32(i);
        // Copy clips the rectangle to the image: from (1, 1) only 2 columns and 1 row exist,
        // starting at value 4. A rectangle wholly outside gives an empty image.
        const Image32 part = image.Copy(QRect(1, 1, 5, 5));
        QCOMPARE(part.Width(), 2);
        QCOMPARE(part.Height(), 1);
        QCOMPARE(part.Pixel(0, 0), 0xFF000004u);
        QVERIFY(!image.Copy(QRect(5, 5, 2, 2)).HasPixels());

        // Flipping both ways swaps opposite corners. Flipped(false, true) is expected to mirror
        // across the width, so (0, 1) takes the value of (2, 1).
        const Image32 both = image.Flipped(true, true);
        QCOMPARE(both.Pixel(0, 0), 0xFF000005u);
        QCOMPARE(both.Pixel(2, 1), 0xFF000000u);
        QCOMPARE(image.Flipped(false, true).Pixel(0, 1), 0xFF000005u);

        Image32 back;
        // A round trip through QImage keeps every value, and ToQImage keeps the same QRgb value,
        // 0xFF000004 at (1, 1).
        back.FromQImage(image.ToQImage());
        QVERIFY(std::equal(image.Pixels(), image.Pixels() + 6, back.Pixels()));
        QCOMPARE(image.ToQImage().pixel(1, 1), QRgb(0xFF000004));
        // Only the alpha byte changes: 0xFF000002 becomes 0x40000002.
        back.SetAlpha(0x40);
        QCOMPARE(back.Pixel(2, 0), 0x40000002u);

        Pixmap16 pixmap(1, 1);
        pixmap.Fill(0xF81F);
        Image32 fromPixmap;
        fromPixmap.FromPixmap(pixmap);
        // 0xF81F has red 31 and blue 31. Each channel is shifted left (31 << 3 = 0xF8) without
        // filling the low bits, and alpha is set opaque, giving 0xFFF800F8.
        QCOMPARE(fromPixmap.Pixel(0, 0), 0xFFF800F8u);
    }

    // Filling the copy must leave the original at 5, so copies do not share pixels. The moved-from
    // pixmap is left empty with width -1.
    void copiesAreDeepAndMovesEmpty()
    {
        Pixmap16 pixmap(2, 2);
        pixmap.Fill(5);
        Pixmap16 copy(pixmap);
        copy.Fill(6);
        QCOMPARE(pixmap.Pixel(1, 1), quint16(5));
        const Pixmap16 moved(std::move(copy));
        QCOMPARE(moved.Pixel(1, 1), quint16(6));
        QCOMPARE(copy.Width(), -1);
        QVERIFY(!copy.HasPixels());

        const quint16* pBefore = pixmap.Pixels();
        // Resizing to the current size keeps the same buffer, and a zero dimension leaves no
        // pixels.
        pixmap.Resize(2, 2);
        QCOMPARE(pixmap.Pixels(), pBefore);
        pixmap.Resize(0, 7);
        QVERIFY(!pixmap.HasPixels());
    }

private:
    // Every case writes its files here; QTemporaryDir removes the directory when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

FACETRA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
