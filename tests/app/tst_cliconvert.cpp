/*
 * Checks the facetra-cli convert command end to end by running the built binary as a child process
 * and inspecting its exit code, standard error and output files. Each test writes its inputs into
 * a shared temporary directory, calls Cli, and then reads the results back with QImage, Image32 or
 * Pixmap16. The cases cover PNG to image32 and back, PNG to pixmap16 over a background colour,
 * damaged inputs that must leave the output untouched, bad arguments, unwritable outputs and the
 * help text.
 */
#include "engine/image32.h"
#include "engine/pixmap16.h"
#include "engine/screencolor.h"

#include "support/testenvironment.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using gui::terva::Image32;
using gui::terva::Pixmap16;

namespace
{

// Result of one tool run; exitCode stays -1 when the process did not finish in time and becomes -2
// when it ended abnormally.
struct Run
{
    int exitCode = -1;
    QByteArray err;
};

// Runs the real command-line tool without a display.
Run Cli(const QStringList& rArguments, const QString& rqsSettingsDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing DISPLAY makes the tool start without an X display, as a headless command-line run.
    environment.remove("DISPLAY");
    // Settings and runtime files go into the test's temporary directory, so runs never read or
    // change the user's own configuration.
    environment.insert("XDG_CONFIG_HOME", rqsSettingsDir);
    environment.insert("XDG_RUNTIME_DIR", rqsSettingsDir);
    // AddressSanitizer leak reports would turn a clean run into a nonzero exit and add text to
    // stderr, which the tests compare exactly.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FACETRA_BINARY_DIR) + "/src/facetra-cli", rArguments);
    Run run;
    // Waits at most 120000 ms, which is two minutes, and then returns the default run with
    // exitCode -1.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.err = process.readAllStandardError();
    return run;
}

bool Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

QByteArray Read(const QString& rqsPath)
{
    QFile file(rqsPath);
    // An unopenable or missing file reads as an empty array, so comparing it with "old" fails
    // instead of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Transparent, half transparent and opaque pixels in a 3 x 2 picture.
QImage Picture()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    // Index i maps to x = i % 3 and y = i / 3, so entry 4 lands at (1, 1), in the same row-major
    // order Pixels() uses in the checks below.
    const QRgb aPixels[] = {0x00FFFFFF, 0x80FF0000, 0xFF00FF00, 0xFF0000FF, 0x40FFFFFF, 0xFF123456};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, aPixels[i]);
    return image;
}

} // namespace

class TestCliConvert : public QObject
{
    Q_OBJECT

private slots:
    void pictureToImageAndBack()
    {
        const QString qsPng = m_dir.filePath("in.png");
        QVERIFY(Picture().save(qsPng, "png"));
        const QString qsImage = m_dir.filePath("out.oim");
        Run run = Cli({"convert", qsPng, qsImage, "--to", "image32"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        // The magic is built with an explicit length of 8, because its NUL byte would otherwise
        // end the literal.
        QVERIFY(Read(qsImage).startsWith(QByteArray("OIM32.1\0", 8)));
        Image32 image;
        QVERIFY(image.Read(qsImage));
        // Pixel (1, 0) keeps its unpremultiplied half-transparent value, which shows the alpha
        // channel survives conversion.
        QCOMPARE(image.Pixel(1, 0), 0x80FF0000u);

        const QString qsBack = m_dir.filePath("back.png");
        QCOMPARE(Cli({"convert", qsImage, qsBack, "--to", "png"}, m_dir.path()).exitCode, 0);
        // Reconverting to ARGB32 lets the round-tripped PNG compare equal to the source picture
        // whatever format the loader picked.
        QCOMPARE(QImage(qsBack).convertToFormat(QImage::Format_ARGB32), Picture());
    }

    void pictureToPixmapOverTheBackground_data()
    {
        QTest::addColumn<QStringList>("background");
        QTest::addColumn<quint32>("rgb");
        // Without --background the tool composes over black; the last row shows hex digits are
        // accepted in lower case.
        QTest::newRow("default black") << QStringList() << 0x000000u;
        QTest::newRow("blue") << QStringList{"--background", "0000FF"} << 0x0000FFu;
        QTest::newRow("lower case") << QStringList{"--background", "a0b0c0"} << 0xA0B0C0u;
    }

    void pictureToPixmapOverTheBackground()
    {
        QFETCH(QStringList, background);
        QFETCH(quint32, rgb);
        const QString qsPng = m_dir.filePath("p.png");
        QVERIFY(Picture().save(qsPng, "png"));
        const QString qsPixmap = m_dir.filePath("p.opm");
        const Run run = Cli(
            QStringList{"convert", qsPng, qsPixmap, "--to", "pixmap16"} + background, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        Pixmap16 pixmap;
        QVERIFY(pixmap.Read(qsPixmap));
        // Pixel (0, 0) is fully transparent, so only the background colour remains after blending.
        QCOMPARE(pixmap.Pixel(0, 0), gui::ScreenColor::ArgbToRgb565(rgb));
        QCOMPARE(pixmap.Pixel(1, 0),
                 gui::ScreenColor::ArgbToRgb565(gui::ScreenColor::Blend(0x80FF0000, rgb)));
        // The opaque source pixel ignores the background, and its alpha byte is dropped before the
        // 565 conversion.
        QCOMPARE(pixmap.Pixel(2, 1), gui::ScreenColor::ArgbToRgb565(0x123456));

        // A pixmap becomes PNG and image pixel for pixel.
        const QString qsPng2 = m_dir.filePath("p2.png");
        QCOMPARE(Cli({"convert", qsPixmap, qsPng2, "--to", "png"}, m_dir.path()).exitCode, 0);
        const QImage png(qsPng2);
        QCOMPARE(png.size(), QSize(3, 2));
        const QString qsImage = m_dir.filePath("p.oim");
        QCOMPARE(Cli({"convert", qsPixmap, qsImage, "--to", "image32"}, m_dir.path()).exitCode, 0);
        Image32 image;
        QVERIFY(image.Read(qsImage));
        for (int i = 0; i < 6; ++i)
        {
            // Expanding each 16-bit pixel back to ARGB gives the value both the PNG and the
            // image32 output must hold exactly.
            const quint32 uiArgb = gui::ScreenColor::Rgb565ToArgb(pixmap.Pixels()[i]);
            QCOMPARE(png.pixel(i % 3, i / 3), QRgb(uiArgb));
            QCOMPARE(image.Pixels()[i], uiArgb);
        }
    }

    void damagedInputWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Explicit byte counts keep the embedded NULs; the second row appends bytes to this same
        // header.
        QByteArray pixmap("OPM16.1\0\x01\x00\x04\x00\x04\x00", 14);
        QTest::newRow("pixmap without runs") << pixmap << "too short";
        QTest::newRow("pixmap cut short")
            << pixmap + QByteArray("\x04\x80\x00\x00", 4) << "ends before all pixels";
        QTest::newRow("huge image")
            << QByteArray("OIM32.1\0\x01\x00\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0\0", 20)
            << "Invalid dimensions";
        QTest::newRow("newer version")
            << QByteArray("OPM16.1\0\x02\x00\x01\x00\x01\x00", 14) << "Invalid version 2 > 1";
        QTest::newRow("not a picture") << QByteArray("hello, world") << "is not a readable picture";
        QTest::newRow("broken png")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) << "is not a readable picture";
    }

    void damagedInputWritesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString qsIn = m_dir.filePath("damaged.bin");
        QVERIFY(Write(qsIn, content));
        const QString qsOut = m_dir.filePath("kept.png");
        // The output is pre-filled with "old", so any write by a failing run would show up as
        // changed content.
        QVERIFY(Write(qsOut, "old"));
        for (const char* pcFormat : {"png", "pixmap16", "image32"})
        {
            const Run run = Cli({"convert", qsIn, qsOut, "--to", pcFormat}, m_dir.path());
            // Exit code 1 means the input could not be used, and each of the three target formats
            // must fail the same way.
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
            QCOMPARE(Read(qsOut), QByteArray("old"));
        }
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Argument errors exit with 2, while a missing input file exits with 1, as the last row
        // shows.
        QTest::newRow("no format") << QStringList{"a", "b"} << 2 << "--to must be";
        QTest::newRow("unknown format") << QStringList{"a", "b", "--to", "jpeg"} << 2
                                        << "--to must be png, pixmap16 or image32";
        QTest::newRow("one file") << QStringList{"a", "--to", "png"} << 2
                                  << "convert needs IN and OUT";
        QTest::newRow("bad colour") << QStringList{"a", "b", "--to", "png", "--background", "0x12"}
                                    << 2 << "--background must be RRGGBB";
        QTest::newRow("value missing")
            << QStringList{"a", "b", "--to"} << 2 << "--to needs a value";
        QTest::newRow("unknown option")
            << QStringList{"a", "b", "--to", "png", "-q"} << 2 << "unknown option '-q'";
        QTest::newRow("missing input") << QStringList{"/no/such.png", "b", "--to", "png"} << 1
                                       << "'/no/such.png' does not exist.";
    }

    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The subcommand is prepended here so each row lists only the arguments after it.
        const Run run = Cli(QStringList{"convert"} + arguments, m_dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    }

    void unwritableOutputFails()
    {
        const QString qsPng = m_dir.filePath("u.png");
        QVERIFY(Picture().save(qsPng, "png"));
        for (const char* pcFormat : {"png", "pixmap16", "image32"})
        {
            // The parent folders do not exist, so the write fails whatever the format.
            const QString qsOut = m_dir.filePath("no/such/folder/out");
            const Run run = Cli({"convert", qsPng, qsOut, "--to", pcFormat}, m_dir.path());
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("Failed to write '" + qsOut.toUtf8() + "'."),
                     run.err.constData());
        }
    }

    void helpNamesTheCommand()
    {
        QProcess process;
        // Runs without Cli's environment changes, and the usage line must appear on standard
        // output, not standard error.
        process.start(QStringLiteral(FACETRA_BINARY_DIR) + "/src/facetra-cli", {"--help"});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY(
            process.readAllStandardOutput().contains("convert IN OUT --to png|pixmap16|image32"));
    }

private:
    // One temporary directory serves every test and row, both for files and as the tool's settings
    // location; files with the same name are overwritten between rows.
    QTemporaryDir m_dir;
};

FACETRA_TEST_MAIN(TestCliConvert)
#include "tst_cliconvert.moc"
