/*
 * Checks that the program's compiled-in resources are complete and usable through Qt's resource
 * system. The data slots feed rows of resource paths or page names to their test slots by column
 * name. One group of tests covers pictures: icons must load and scale through gui::ResourceIcon,
 * and a window mask must have exact alpha. Another covers the bundled font and the HTML pages with
 * their %n placeholders. A last test reruns the resource generator script and compares its output
 * byte for byte with the files in the source tree, so every resource test depends only on what is
 * compiled in or committed.
 */
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "app/startup.h"
#include "scene/resourceicon.h"
#include "support/testenvironment.h"

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Each resource path serves as both the row tag and the name column, so a failing row names
    // the icon it tried.
    void iconsLoad_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* pName : {":Icon",
                                  ":Action/Open",
                                  ":Action/Save",
                                  ":Action/SaveAs",
                                  ":Action/New",
                                  ":Action/ZoomIn",
                                  ":Action/ZoomOut",
                                  ":Action/ZoomDefault",
                                  ":Action/Gears",
                                  ":Action/Clear",
                                  ":Action/Close",
                                  ":Action/Screenshot",
                                  ":Action/Info",
                                  ":Action/FXB",
                                  ":Action/SVG",
                                  ":Action/Trash",
                                  ":Tools/AlignTop",
                                  ":Tools/AlignLeft",
                                  ":Tools/AlignBottom",
                                  ":Tools/AlignRight",
                                  ":Tools/CenterVer",
                                  ":Tools/CenterHor",
                                  ":Tools/DistributeVer",
                                  ":Tools/DistributeHor",
                                  ":Element/Label",
                                  ":Element/Value",
                                  ":Element/Time",
                                  ":Element/Box",
                                  ":Element/Arc",
                                  ":Element/HorBarComp",
                                  ":Element/GYGBar",
                                  ":Element/CompBar",
                                  ":Element/FuelBar",
                                  ":Element/SliderHor",
                                  ":Element/SliderVer",
                                  ":Element/ThrottleBox",
                                  ":Element/ThrottleValue",
                                  ":Element/Status"})
            QTest::newRow(pName) << QString::fromLatin1(pName);
    }

    void iconsLoad()
    {
        QFETCH(QString, name);
        // Both the icon and a plain picture (the palette drags one) must come out.
        const QPixmap pixmap = QIcon(name).pixmap(20, 20);
        QVERIFY(!pixmap.isNull());
        // A pixmap made only of gray pixels counts as a blank load; the Close icon is the one
        // entry the test exempts from this.
        QVERIFY(!pixmap.toImage().allGray() || name.contains("Close"));
        const QImage image(name);
        QVERIFY(!image.isNull());
        // The editor's own engine draws the same resource at any size and state.
        const QIcon icon = gui::ResourceIcon::Load(name);
        // ResourceIcon must return exactly the requested size at 12, 20 and 50 pixels, whereas a
        // plain QIcon may hand back a smaller pixmap than asked.
        for (int iSize : {12, 20, 50})
            QCOMPARE(icon.pixmap(iSize, iSize).size(), QSize(iSize, iSize));
        // The disabled state must also give a picture, not only the normal state.
        QVERIFY(!icon.pixmap(20, 20, QIcon::Disabled).isNull());
    }

    void missingResourceGivesNoPicture()
    {
        // A path absent from the resources must give a null pixmap rather than some fallback
        // picture.
        QVERIFY(gui::ResourceIcon::Load(":Action/Missing").pixmap(20, 20).isNull());
    }

    void faceMaskShowsExactlyTheScreen()
    {
        // The png format hint makes the reader decode the resource as PNG; on failure its
        // errorString becomes the failure message.
        QImageReader reader(":Mask/VexaI", "png");
        // Converting to ARGB32 lets qAlpha read a real alpha channel whatever format the file was
        // stored in.
        const QImage mask = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!mask.isNull(), qPrintable(reader.errorString()));
        // Placed at (-33, -28), the window must cover the 480 x 272 screen and nothing else.
        const QRect screen(33, 28, 480, 272);
        // QRect::right() is left + width - 1, so right() + 1 is 513 and bottom() + 1 is 300; the
        // mask must be wider than 513 and taller than 300 so the ring just outside the screen is
        // still inside the image and pixel() stays in range.
        QVERIFY(mask.width() > screen.right() + 1 && mask.height() > screen.bottom() + 1);
        // The loops cover the screen plus a one-pixel border: y from 27 to 300 and x from 32 to
        // 513.
        for (int y = screen.top() - 1; y <= screen.bottom() + 1; ++y)
        {
            for (int x = screen.left() - 1; x <= screen.right() + 1; ++x)
            {
                const bool bInside = screen.contains(x, y);
                const int iAlpha = qAlpha(mask.pixel(x, y));
                // Inside the screen the mask must be fully transparent and on the border fully
                // opaque; any other alpha fails with its value and position.
                if (bInside ? iAlpha != 0 : iAlpha != 255)
                    QFAIL(qPrintable(
                        QStringLiteral("alpha %1 at (%2, %3)").arg(iAlpha).arg(x).arg(y)));
            }
        }
    }

    void applicationFontRegisters()
    {
        // Registration must report success and make the family visible to a fresh font database,
        // and the font's license text must sit beside the font files in the source tree.
        QVERIFY(gui::StartUp::RegisterApplicationFont());
        QVERIFY(QFontDatabase().families().contains(QStringLiteral("Certa Sans")));
        QVERIFY(QFile::exists(QStringLiteral(FACETRA_SOURCE_DIR "/src/resources/fonts/"
                                                                "LICENSE-CertaSans.txt")));
    }

    // Each row gives a page and how many of %1, %2 and %3 it must contain, counted from %1 upward.
    void pagesCarryTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("placeholders");
        QTest::newRow("about") << ":FCT.html" << 3;
        QTest::newRow("help") << ":Help.html" << 0;
        QTest::newRow("toolkit") << ":QT.html" << 3;
    }

    void pagesCarryTheirPlaceholders()
    {
        QFETCH(QString, name);
        QFETCH(int, placeholders);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString qsText = QString::fromUtf8(file.readAll());
        QVERIFY(qsText.contains("<html"));
        // "%%1".arg(i) yields "%1", "%2" and "%3" in turn; a page with 3 placeholders must contain
        // all of them and one with 0 none, so a missing or extra marker fails.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(qsText.contains(QStringLiteral("%%1").arg(i)), i <= placeholders);
        if (placeholders == 3)
        {
            // The three-argument arg fills %1 to %3 in one pass, and no marker may survive the
            // fill.
            const QString qsFilled = qsText.arg("2.1.1", "Orvalis d.o.o.", "2026");
            QVERIFY(!qsFilled.contains("%1") && !qsFilled.contains("%2") &&
                    !qsFilled.contains("%3"));
        }
    }

    void generatorReproducesTheCommittedFiles()
    {
        // The generator runs only where python3 is at this fixed path; elsewhere the test is
        // skipped.
        const QString qsPython = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(qsPython))
            QSKIP("python3 is not installed");
        // The temporary directory and everything the script writes into it are removed when out
        // goes out of scope.
        QTemporaryDir out;
        QProcess process;
        process.start(qsPython, {QStringLiteral(FACETRA_SOURCE_DIR "/tools/make_resources.py"),
                                 QStringLiteral("--out"), out.path()});
        // Waits up to 120 seconds; a timeout fails, and so does a non-zero exit, which reports the
        // script's stderr.
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

        const QDir committed(QStringLiteral(FACETRA_SOURCE_DIR "/src/resources"));
        int nFiles = 0;
        // Each generated file, in any subdirectory, is compared byte for byte with the file at the
        // same relative path under src/resources. A generated file with no committed counterpart
        // fails at open. Committed files the script does not produce are not checked.
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString qsFresh = it.next();
            const QString qsRelative = QDir(out.path()).relativeFilePath(qsFresh);
            QFile fresh(qsFresh);
            QFile old(committed.filePath(qsRelative));
            QVERIFY(fresh.open(QIODevice::ReadOnly));
            QVERIFY2(old.open(QIODevice::ReadOnly), qPrintable(qsRelative));
            QVERIFY2(fresh.readAll() == old.readAll(), qPrintable(qsRelative));
            ++nFiles;
        }
        // Requiring more than 40 files catches a run that writes little or nothing, which would
        // leave the loop with nothing to compare.
        QVERIFY(nFiles > 40);
    }
};

FACETRA_TEST_MAIN(TestResources)
#include "tst_resources.moc"
