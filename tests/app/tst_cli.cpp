/*
 * Tests the command-line tool by running the built binary as a child process through Cli, with its
 * own settings and runtime folders, then checking exit codes, standard output, standard error and
 * the files written. The codes checked are 0 for success, 1 for unreadable or unwritable files and
 * damaged input, 2 for usage errors and 3 for check findings. Panel and Tovi build project texts,
 * and m_dir holds the files of all tests. Some tests also open the same project in the editor's
 * main window in this process and compare its output byte for byte with the tool's.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "app/mainwindow.h"
#include "app/qwafilemanager.h"
#include "file/sharedmemfile.h"
#include "support/testenvironment.h"

namespace
{

// The smallest Vexa project used as input: two empty panels, an empty aliens list and an engine
// type.
const QByteArray EmptyVexa = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                             "<panel/><panel/><aliens/><engine-type>Rotax 914</engine-type>"
                             "</tovi>\n";

// Outcome of one tool run. exitCode stays -1 when the tool does not finish within the wait and
// becomes -2 when it does not exit normally.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real command-line tool with a private settings store and no display settings.
Run Cli(const QStringList& rArguments, const QString& rqsSettingsDir,
        const QByteArray& rStdin = QByteArray(), const QStringList& rPrefix = QStringList())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool must not need a display, whatever platform the environment asks for.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // With the xcb platform chosen and no DISPLAY, a tool that tried to open a display would fail
    // to start, so each passing run shows none is needed.
    environment.remove("DISPLAY");
    // On Linux, QSettings reads from XDG_CONFIG_HOME, so the tool sees the given folder instead of
    // the user's settings, and settingsAreLeftAlone can plant its own file there.
    environment.insert("XDG_CONFIG_HOME", rqsSettingsDir);
    environment.insert("XDG_RUNTIME_DIR", rqsSettingsDir);
    // AddressSanitizer's leak check would print to standard error and change the exit code at
    // exit, which the tests compare exactly.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(environment);
    const QString qsTool = QStringLiteral(FACETRA_BINARY_DIR) + "/src/facetra-cli";
    // A prefix such as setpriv with its options runs the tool: its first entry is the program,
    // then its own arguments, the tool path and the tool's arguments.
    if (rPrefix.isEmpty())
        process.start(qsTool, rArguments);
    else
        process.start(rPrefix.first(), rPrefix.mid(1) + QStringList(qsTool) + rArguments);
    process.write(rStdin);
    // Closing standard input lets a tool reading "-" see the end of its input; with no stdin bytes
    // it sees an empty input at once.
    process.closeWriteChannel();
    Run run;
    // Waits at most 120000 ms; on timeout the run comes back with exit code -1 and empty streams.
    if (!process.waitForFinished(120000))
        return run;
    // A crash maps to -2, distinct from every real exit code and from the timeout value.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

QByteArray Read(const QString& rqsPath)
{
    QFile file(rqsPath);
    // An unreadable file reads as empty, so tests that need the file to exist check for non-empty
    // contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; if creation fails, QtTest skips every test.
    void initTestCase() { QVERIFY(file::SharedMemFile::Create(102400)); }

    // Each row gives the arguments, the exit code, and text that must appear in standard output
    // and in standard error. An empty expected text always matches, since every array contains the
    // empty string.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: facetra-cli"
                              << "";
        // -h after a command still prints the help, with exit code 0, instead of being taken as
        // that command's argument.
        QTest::newRow("help after command") << QStringList{"save", "-h"} << 0 << "render IN"
                                            << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "facetra-cli 2.1.1\n"
                                 << "";
        QTest::newRow("nothing") << QStringList{} << 2 << ""
                                 << "no command given";
        QTest::newRow("unknown command") << QStringList{"publish", "a"} << 2 << ""
                                         << "unknown command 'publish'";
        QTest::newRow("help names export") << QStringList{"--help"} << 0 << "export IN [-o OUT.fxb]"
                                           << "";
        QTest::newRow("export needs IN") << QStringList{"export"} << 2 << ""
                                         << "export needs one IN";
        QTest::newRow("export option") << QStringList{"export", "a.fcp", "--fast"} << 2 << ""
                                       << "unknown option '--fast'";
        QTest::newRow("inspect needs one") << QStringList{"inspect", "a.fxb", "b.fxb"} << 2 << ""
                                           << "inspect needs one FILE.fxb";
        // A well-formed command whose file cannot be read exits 1, not the usage code 2.
        QTest::newRow("missing panel file") << QStringList{"inspect", "/no/such.fxb"} << 1 << ""
                                            << "Cannot read '/no/such.fxb'.";
        QTest::newRow("save needs two") << QStringList{"save", "a.fcp"} << 2 << ""
                                        << "save needs IN and OUT";
        QTest::newRow("render needs -o") << QStringList{"render", "a.fcp"} << 2 << ""
                                         << "render needs -o OUT.png";
        QTest::newRow("svg needs one IN") << QStringList{"svg"} << 2 << ""
                                          << "svg needs one IN";
        // Only zoom factors 1, 2 and 4 are accepted; renderSizes checks the picture sizes for 2
        // and 4.
        QTest::newRow("bad zoom") << QStringList{"render", "a.fcp", "-o", "a.png", "--zoom", "3"}
                                  << 2 << ""
                                  << "--zoom must be 1, 2 or 4";
        QTest::newRow("unknown option") << QStringList{"check", "a.fcp", "--fast"} << 2 << ""
                                        << "unknown option '--fast'";
        QTest::newRow("missing input") << QStringList{"check", "/no/such/file.fcp"} << 1 << ""
                                       << "Cannot read '/no/such/file.fcp': No such file";
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        const Run run = Cli(arguments, m_dir.path());
        QCOMPARE(run.exitCode, exitCode);
        // On failure the captured stream is printed, so the tool's real message is visible.
        QVERIFY2(run.out.contains(stdoutHas.toUtf8()), run.out.constData());
        QVERIFY2(run.err.contains(stderrHas.toUtf8()), run.err.constData());
        // A successful run must also leave standard error empty.
        if (exitCode == 0)
            QVERIFY(run.err.isEmpty());
    }

    // The help text is part of the tool's interface: it changes only on purpose.
    void helpMatchesItsGoldenFile()
    {
        const Run run = Cli({"--help"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        // A byte-for-byte comparison with the data file, so any change to the help text needs the
        // same change in cli-help.txt.
        QCOMPARE(run.out, Read(testsupport::TestEnvironment::DataPath("cli-help.txt")));
    }

    void invalidInputFails_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // The panel opened on the second row is never closed, and the message names row 3, where
        // the parser finds the mismatch.
        QTest::newRow("syntax") << QByteArray("<tovi>\n<panel>\n</tovi>") << "is invalid: row 3";
        // 3000 nested open tags, 9000 bytes, which the reader refuses instead of descending into.
        QTest::newRow("hostile") << QByteArray(3000, 'x').replace('x', "<a>") << "was refused";
        QTest::newRow("unknown model") << QByteArray("<tovi instrument=\"Vexa\" model=\"II\"/>")
                                       << "does not name a known instrument";
        QTest::newRow("wrong root")
            << QByteArray("<project/>") << "does not name a known instrument";
    }

    // Besides exit code 1 and the message, the output file must not exist: a failed load leaves
    // nothing behind.
    void invalidInputFails()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString qsIn = m_dir.filePath("bad.fcp");
        QVERIFY(Write(qsIn, content));
        const QString qsOut = m_dir.filePath("never.fcp");
        const Run run = Cli({"save", qsIn, qsOut}, m_dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QVERIFY(!QFile::exists(qsOut));
    }

    // The minimal input comes out indented by three spaces per level, with default unit entries
    // added and the engine type last. Saving that output again must give the same bytes.
    void saveWritesWhatTheEditorWrites()
    {
        const QString qsIn = m_dir.filePath("in.xml");
        QVERIFY(Write(qsIn, EmptyVexa));
        const QString qsOut = m_dir.filePath("out.fcp");
        const Run run = Cli({"save", qsIn, qsOut}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QByteArray saved = Read(qsOut);
        QVERIFY(saved.startsWith("<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n"
                                 "   <panel>\n   </panel>\n   <panel>\n   </panel>\n"));
        QVERIFY(saved.contains("      <unit group=\"Temperature\" key=\"C\"/>\n"));
        QVERIFY(saved.endsWith("   <engine-type>Rotax 914</engine-type>\n</tovi>\n"));
        // Saving the saved file again changes nothing.
        const QString qsAgain = m_dir.filePath("again.fcp");
        QCOMPARE(Cli({"save", qsOut, qsAgain}, m_dir.path()).exitCode, 0);
        QCOMPARE(Read(qsAgain), saved);
    }

    void unwritableOutputFails_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("save") << "save";
        QTest::newRow("render") << "render";
        QTest::newRow("svg") << "svg";
    }

    // The output folder does not exist. svg gets a Tovi project because a Vexa project has no
    // scale to export (see svgWithoutScaleFails), and save takes OUT as a position while the other
    // commands take -o.
    void unwritableOutputFails()
    {
        QFETCH(QString, command);
        const QString qsIn = m_dir.filePath("w.fcp");
        const QString qsOut = m_dir.filePath("no/such/folder/out");
        const bool bScale = command == "svg";
        QVERIFY(Write(qsIn, bScale ? Tovi("57", "") : EmptyVexa));
        const QStringList arguments = command == "save" ? QStringList{"save", qsIn, qsOut}
                                                        : QStringList{command, qsIn, "-o", qsOut};
        const Run run = Cli(arguments, m_dir.path());
        QCOMPARE(run.exitCode, 1);
        // The error must name the path that could not be written.
        QVERIFY2(run.err.contains(qsOut.toUtf8()), run.err.constData());
    }

    // The tool and the editor write the same bytes for the same project.
    void saveMatchesTheEditor()
    {
        const QString qsIn = m_dir.filePath("same.fcp");
        // A label with an escaped ampersand, a right-aligned value bound to oil-temp with a yellow
        // maximum, and a fuel bar.
        QVERIFY(Write(qsIn, Panel("<string><x>30</x><y>40</y><text>A &amp; B</text></string>"
                                  "<value><x>200</x><y>10</y><alignment>right</alignment>"
                                  "<can-id>oil-temp</can-id><yellow-max>110</yellow-max></value>"
                                  "<bar-fuel><x>10</x><y>150</y><max>60</max></bar-fuel>")));
        const QString qsTool = m_dir.filePath("by-tool.fcp");
        QCOMPARE(Cli({"save", qsIn, qsTool}, m_dir.path()).exitCode, 0);

        const QString qsEditor = m_dir.filePath("by-editor.fcp");
        // The save dialog is replaced by a function that returns the target path, so OnSaveAs
        // writes without asking; the window lives only in the inner block.
        gui::webass::QWAFileManager::SetSaveDialog(
            [qsEditor](const QString&, const QString&, const QString&) { return qsEditor; });
        {
            gui::MainWindow window;
            window.OpenProject(qsIn, Read(qsIn));
            QVERIFY(window.Model());
            window.OnSaveAs();
        }
        // Restoring the default keeps later tests from saving silently into this path.
        gui::webass::QWAFileManager::SetSaveDialog({});
        // Without this check, two failed reads would compare equal as empty arrays.
        QVERIFY(!Read(qsTool).isEmpty());
        QCOMPARE(Read(qsEditor), Read(qsTool));
    }

    // The tool exports what the editor's Export writes, checks it, and reads it back.
    void exportMatchesTheEditorAndInspects()
    {
        const QString qsIn = m_dir.filePath("x.fcp");
        QVERIFY(Write(qsIn, Panel(ExportedElements)));
        // Uses the same three elements as saveMatchesTheEditor, from ExportedElements.
        const Run run = Cli({"export", qsIn, "-o", m_dir.filePath("tool.fxb")}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        // The success line is exact: the output path in quotes and a full stop.
        QCOMPARE(run.out, "Exported '" + m_dir.filePath("tool.fxb").toUtf8() + "'.\n");
        // The editor stores a test value that the instrument does not read: no warning for it.
        QVERIFY2(!run.err.contains("warning"), run.err.constData());

        {
            gui::MainWindow window;
            window.OpenProject(qsIn, Read(qsIn));
            QVERIFY(window.Model());
            // The editor's export writes x.fxb beside the project, which the comparison below
            // relies on.
            window.OnExportFXB();
        }
        // Hex text shows readable differences when the files disagree.
        QCOMPARE(Read(m_dir.filePath("tool.fxb")).toHex(), Read(m_dir.filePath("x.fxb")).toHex());

        // Without -o the file goes beside the project.
        QVERIFY(QFile::remove(m_dir.filePath("x.fxb")));
        QCOMPARE(Cli({"export", qsIn}, m_dir.path()).exitCode, 0);
        QCOMPARE(Read(m_dir.filePath("x.fxb")), Read(m_dir.filePath("tool.fxb")));

        // The text listing reports the length of 1456 bytes, a CRC, both panels, and each record's
        // type, position and fields, with the value's function shown both as its key and as its
        // numeric can-id.
        const Run text = Cli({"inspect", m_dir.filePath("x.fxb")}, m_dir.path());
        QCOMPARE(text.exitCode, 0);
        QVERIFY(text.err.isEmpty());
        for (const char* pcLine :
             {"1456 bytes, CRC 0x", "2 panels\n", "panel 1\n  record 1\n",
              "    type: string\n    x: 30\n    y: 40\n", "    type: value\n    x: 200\n",
              "    function: oil-temp\n    can-id: 536\n", "    yellow-max: 110\n",
              "    type: bar-fuel\n", "    max: 60\n", "panel 2\n"})
            QVERIFY2(text.out.contains(pcLine), pcLine);

        // The JSON listing has the same length, two panels, three records in the first (one per
        // element) with the value record second, and an empty second panel.
        const Run json = Cli({"inspect", m_dir.filePath("x.fxb"), "--json"}, m_dir.path());
        QCOMPARE(json.exitCode, 0);
        const QJsonObject document = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(document.value("length").toInt(), 1456);
        const QJsonArray panels = document.value("panels").toArray();
        QCOMPARE(panels.size(), 2);
        const QJsonArray records = panels.at(0).toObject().value("records").toArray();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(1).toObject().value("unit").toString(), QStringLiteral("C"));
        QCOMPARE(records.at(1).toObject().value("alignment").toString(), QStringLiteral("right"));
        QVERIFY(panels.at(1).toObject().value("records").toArray().isEmpty());
    }

    // cut is the length to truncate to (0 keeps the whole file) and flip is the index of a byte to
    // change (-1 changes none). The "short" row keeps 12 bytes, "magic" changes byte 3, "length"
    // keeps 1000 bytes, and "crc" changes byte 500 with the length intact.
    void damagedPanelFileFails_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("flip");
        QTest::addColumn<QString>("fault");
        QTest::newRow("short") << 12 << -1 << "is too short for a panel file";
        QTest::newRow("magic") << 0 << 3 << "is not a panel file";
        QTest::newRow("length") << 1000 << -1 << "has the wrong length";
        QTest::newRow("crc") << 0 << 500 << "is damaged: the stored CRC";
    }

    void damagedPanelFileFails()
    {
        QFETCH(int, cut);
        QFETCH(int, flip);
        QFETCH(QString, fault);
        QByteArray bytes = Read(testsupport::TestEnvironment::DataPath("fxb/alltypes.fxb"));
        QVERIFY(!bytes.isEmpty());
        if (cut > 0)
            bytes.truncate(cut);
        if (flip >= 0)
            bytes[flip] = char(bytes.at(flip) ^ 0x20);
        const QString qsPath = m_dir.filePath("damaged.fxb");
        QVERIFY(Write(qsPath, bytes));
        const Run run = Cli({"inspect", qsPath, "--json"}, m_dir.path());
        QCOMPARE(run.exitCode, 1);
        // Even with --json a failed inspect prints no partial output.
        QVERIFY(run.out.isEmpty());
        // Messages start with the tool name, then the quoted path, then the fault.
        QVERIFY2(run.err.startsWith("facetra-cli: '" + qsPath.toUtf8() + "' " + fault.toUtf8()),
                 run.err.constData());
    }

    // The error names the path, and the success line must not appear.
    void exportToAnUnwritablePlaceFails()
    {
        const QString qsIn = m_dir.filePath("u.fcp");
        QVERIFY(Write(qsIn, Panel(ExportedElements)));
        const QString qsOut = m_dir.filePath("no/such/folder/u.fxb");
        const Run run = Cli({"export", qsIn, "-o", qsOut}, m_dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Failed to write '" + qsOut.toUtf8() + "'"), run.err.constData());
        QVERIFY(!run.out.contains("Exported"));
    }

    // A project with nothing to report gives exit code 0 and no output.
    void cleanProjectChecksClean()
    {
        const QString qsIn = m_dir.filePath("clean.fcp");
        QVERIFY(Write(qsIn, EmptyVexa));
        const Run run = Cli({"check", qsIn}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
    }

    // The screen is 480 x 272, and each zoom factor multiplies both sides: zoom 2 gives 960 x 544
    // and zoom 4 gives 1920 x 1088.
    void renderSizes_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::newRow("screen") << QStringList{} << QSize(480, 272);
        QTest::newRow("zoom 2") << QStringList{"--zoom", "2"} << QSize(960, 544);
        QTest::newRow("zoom 4") << QStringList{"--zoom", "4"} << QSize(1920, 1088);
    }

    void renderSizes()
    {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        const QString qsIn = m_dir.filePath("r.fcp");
        QVERIFY(Write(qsIn, EmptyVexa));
        const QString qsPng = m_dir.filePath("r.png");
        // Removing the picture from an earlier row keeps a stale file from passing.
        QFile::remove(qsPng);
        const Run run = Cli(QStringList{"render", qsIn, "-o", qsPng} + options, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        const QImage image(qsPng, "png");
        QCOMPARE(image.size(), size);
    }

    // The picture must exceed the screen by the face's margins: width above 513 and height above
    // 300.
    void renderWithFaceShowsTheBezel()
    {
        const QString qsIn = m_dir.filePath("f.fcp");
        QVERIFY(Write(qsIn, EmptyVexa));
        const QString qsPng = m_dir.filePath("f.png");
        QCOMPARE(Cli({"render", qsIn, "-o", qsPng, "--face"}, m_dir.path()).exitCode, 0);
        const QImage image(qsPng, "png");
        // The face reaches 33 pixels left of and 28 above the screen.
        QVERIFY(image.width() > 480 + 33);
        QVERIFY(image.height() > 272 + 28);
    }

    // Only the long label at (10, 20) produces findings, and every finding line starts with the
    // element type and its position. The short label adds none. Exit code 3 marks findings.
    void checkNamesEachWarning()
    {
        const QString qsIn = m_dir.filePath("warn.fcp");
        QVERIFY(Write(qsIn, Panel("<string><x>10</x><y>20</y><text>Much too long a label</text>"
                                  "</string>"
                                  "<string><x>30</x><y>100</y><text>Fine</text></string>")));
        const Run run = Cli({"check", qsIn}, m_dir.path());
        QCOMPARE(run.exitCode, 3);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        // Shows standard error if the tool printed nothing.
        QVERIFY2(!lines.isEmpty(), run.err.constData());
        for (const QString& rqsLine : lines)
            QVERIFY2(rqsLine.startsWith("string at (10, 20): "), qPrintable(rqsLine));
    }

    // An element not wholly on the screen is stored apart and never shown: a finding.
    void checkReportsElementsOffTheScreen()
    {
        const QString qsIn = m_dir.filePath("off.fcp");
        // x = 500 lies beyond the 480-pixel screen width; the second label stays on screen and
        // adds no line.
        QVERIFY(Write(qsIn, Panel("<string><x>500</x><y>20</y><text>Gone</text></string>"
                                  "<string><x>30</x><y>100</y><text>Fine</text></string>")));
        const Run run = Cli({"check", qsIn}, m_dir.path());
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("string at (500, 20): outside the screen: stored apart\n"));
    }

    // 21 labels on a grid of five columns 80 pixels apart and rows 40 apart: i = 20 lands at (10,
    // 170), so all 21 lie inside the 480 x 272 screen.
    void capacityRule()
    {
        QByteArray labels;
        for (int i = 0; i < 21; ++i)
            labels += QStringLiteral("<string><x>%1</x><y>%2</y></string>")
                          .arg(10 + (i % 5) * 80)
                          .arg(10 + (i / 5) * 40)
                          .toUtf8();
        const QString qsIn = m_dir.filePath("full.fcp");
        QVERIFY(Write(qsIn, Panel(labels)));
        const Run check = Cli({"check", qsIn}, m_dir.path());
        QCOMPARE(check.exitCode, 3);
        QCOMPARE(QString::fromUtf8(check.out),
                 QStringLiteral("Vexa capacity exceeded: 21 elements inside the screen; Vexa can "
                                "only display up to 20 elements.\n"));

        // Saving still completes, with a note, and stores the 21st element apart.
        const QString qsOut = m_dir.filePath("full-saved.fcp");
        // Over capacity, save still exits 0, prints the note on standard error, keeps all 21
        // labels and puts exactly one of them after the aliens tag.
        const Run save = Cli({"save", qsIn, qsOut}, m_dir.path());
        QCOMPARE(save.exitCode, 0);
        QVERIFY(save.err.contains("Vexa capacity exceeded"));
        const QByteArray saved = Read(qsOut);
        QCOMPARE(saved.count("<string>"), 21);
        const int iAliens = saved.indexOf("<aliens>");
        QCOMPARE(saved.mid(iAliens).count("<string>"), 1);
    }

    // Compares a render with one label to an empty render: the corners (10, 10) and (470, 260)
    // stay the same, while more than 100 of the 800 pixels in the 40 x 20 area at the label's
    // position must differ.
    void renderDrawsTheElements()
    {
        const QString qsEmpty = m_dir.filePath("empty.fcp");
        QVERIFY(Write(qsEmpty, EmptyVexa));
        const QString qsBox = m_dir.filePath("label.fcp");
        QVERIFY(Write(qsBox, Panel("<string><x>200</x><y>100</y><text>MMMM</text></string>")));
        QCOMPARE(Cli({"render", qsEmpty, "-o", m_dir.filePath("e.png")}, m_dir.path()).exitCode, 0);
        QCOMPARE(Cli({"render", qsBox, "-o", m_dir.filePath("b.png")}, m_dir.path()).exitCode, 0);
        const QImage empty(m_dir.filePath("e.png"), "png");
        const QImage label(m_dir.filePath("b.png"), "png");
        QCOMPARE(label.size(), empty.size());
        QCOMPARE(label.pixel(10, 10), empty.pixel(10, 10));
        QCOMPARE(label.pixel(470, 260), empty.pixel(470, 260));
        int iChanged = 0;
        for (int y = 100; y < 120; ++y)
        {
            for (int x = 200; x < 240; ++x)
                iChanged += label.pixel(x, y) != empty.pixel(x, y) ? 1 : 0;
        }
        QVERIFY(iChanged > 100);
    }

    // "IN" is replaced by a real path, and "-" means a standard stream. "save from -" reads the
    // project that Cli passes on standard input in every row.
    void standardStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("png");
        QTest::newRow("save to -") << QStringList{"save", "IN", "-"} << false;
        QTest::newRow("save from -") << QStringList{"save", "-", "-"} << false;
        QTest::newRow("render to -") << QStringList{"render", "IN", "-o", "-"} << true;
    }

    // "-" stands for standard input and output.
    void standardStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, png);
        const QString qsIn = m_dir.filePath("stream.fcp");
        QVERIFY(Write(qsIn, EmptyVexa));
        // The anchored pattern replaces only an argument that is exactly IN.
        arguments.replaceInStrings(QRegularExpression("^IN$"), qsIn);
        const Run run = Cli(arguments, m_dir.path(), EmptyVexa);
        QCOMPARE(run.exitCode, 0);
        if (png)
        {
            // A PNG written to standard output must decode to the screen size.
            QCOMPARE(QImage::fromData(run.out, "png").size(), QSize(480, 272));
            return;
        }
        const QString qsFile = m_dir.filePath("stream-file.fcp");
        QCOMPARE(Cli({"save", qsIn, qsFile}, m_dir.path()).exitCode, 0);
        // Saving to standard output must give the same bytes as saving to a file.
        QCOMPARE(run.out, Read(qsFile));
    }

    void outputIntoFifo_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("save") << "save";
        QTest::newRow("render") << "render";
    }

    // A FIFO (and, by the same path, a device) is written into, not replaced by a file.
    void outputIntoFifo()
    {
        QFETCH(QString, command);
        const QString qsIn = m_dir.filePath("fifo-in.fcp");
        QVERIFY(Write(qsIn, EmptyVexa));
        const QString qsFifo = m_dir.filePath("fifo-" + command);
        // The FIFO is readable and writable only by the owner.
        QVERIFY(::mkfifo(QFile::encodeName(qsFifo).constData(), 0600) == 0);
        QByteArray received;
        // On POSIX, opening a FIFO blocks until the other end is opened too, so the reader runs on
        // its own thread while the tool writes. The thread is joined before any check.
        std::thread reader([&] { received = Read(qsFifo); });
        const Run run = Cli(command == "save" ? QStringList{"save", qsIn, qsFifo}
                                              : QStringList{"render", qsIn, "-o", qsFifo},
                            m_dir.path());
        reader.join();
        QCOMPARE(run.exitCode, 0);
        // After the run the path is still a FIFO, not a regular file put in its place.
        QVERIFY(QFileInfo(qsFifo).isFile() == false);
        struct stat info = {};
        QVERIFY(::stat(QFile::encodeName(qsFifo).constData(), &info) == 0 &&
                S_ISFIFO(info.st_mode));
        if (command == "save")
            QVERIFY(received.startsWith("<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\""));
        else
            QCOMPARE(QImage::fromData(received, "png").size(), QSize(480, 272));
    }

    // Only one byte beyond the size limit is read: a huge sparse file is refused with the size
    // message at once instead of being read whole.
    void oversizedInputIsRefusedEarly()
    {
        // Resizing to 3 GiB normally makes a sparse file, so creating it costs no disk space; the
        // tool must refuse it with the 33554432-byte (32 MiB) limit.
        const QString qsIn = m_dir.filePath("huge.fcp");
        QFile file(qsIn);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(3) * 1024 * 1024 * 1024));
        file.close();
        const Run run = Cli({"check", qsIn}, m_dir.path());
        // Removed right after the run, before any check can end the test.
        QFile::remove(qsIn);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("larger than 33554432 bytes"), run.err.constData());
    }

    // The tool reads the user's settings but never writes them.
    void settingsAreLeftAlone()
    {
        const QString qsIn = m_dir.filePath("settings-in.fcp");
        // A value element bound to oil-temp, used by the commands below.
        QVERIFY(Write(qsIn, Panel("<value><x>20</x><y>20</y><can-id>oil-temp</can-id></value>")));
        QTemporaryDir settingsHome;
        // The settings file goes where QSettings looks under the planted XDG_CONFIG_HOME; its
        // modification time is then set to a fixed past instant.
        QVERIFY(QDir(settingsHome.path()).mkpath("Orvalis d.o.o."));
        const QString qsSettings = settingsHome.filePath("Orvalis d.o.o./Facetra.conf");
        const QByteArray stored = "[WidgetTools]\nGrid=2\nGridX=3\nGridY=3\n";
        QVERIFY(Write(qsSettings, stored));
        const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        QFile settings(qsSettings);
        QVERIFY(settings.open(QIODevice::ReadWrite));
        QVERIFY(settings.setFileTime(past, QFileDevice::FileModificationTime));
        settings.close();
        // Saving, checking, rendering, a failing check on a missing file, and the help are each
        // run once.
        const QList<QStringList> commands = {{"save", qsIn, m_dir.filePath("settings-out.fcp")},
                                             {"check", qsIn},
                                             {"render", qsIn, "-o", m_dir.filePath("settings.png")},
                                             {"check", m_dir.filePath("missing.fcp")},
                                             {"--help"}};
        for (const QStringList& rCommand : commands)
        {
            const Run run = Cli(rCommand, settingsHome.path());
            // Any outcome but a usage error is accepted; exitCode >= 0 excludes a timeout (-1) and
            // a crash (-2).
            QVERIFY2(run.exitCode >= 0 && run.exitCode != 2, qPrintable(rCommand.join(' ')));
            // Both the modification time and the bytes must be unchanged after every command.
            QCOMPARE(QFileInfo(qsSettings).lastModified().toUTC(), past);
            QCOMPARE(Read(qsSettings), stored);
        }
    }

    // A user who may write the file but not its folder still saves, in place: the file keeps
    // its inode. The superuser may write any folder, so then the tool runs as another user.
    void saveIntoReadOnlyFolderWritesInPlace()
    {
        QStringList prefix;
        // 65534 is used as the uid and gid that the tool switches to under setpriv.
        const uint nobody = 65534;
        if (::geteuid() == 0)
        {
            if (QStandardPaths::findExecutable("setpriv").isEmpty())
                QSKIP("needs setpriv to leave the superuser's rights");
            // setpriv sets the real and effective uid and gid and clears the supplementary groups
            // before running the tool.
            prefix = QStringList{"setpriv", QStringLiteral("--reuid=%1").arg(nobody),
                                 QStringLiteral("--regid=%1").arg(nobody), "--clear-groups"};
        }
        QTemporaryDir dir;
        const QString qsFolder = dir.filePath("project");
        QVERIFY(QDir(dir.path()).mkpath("project"));
        const QString qsIn = dir.filePath("in.fcp");
        const QString qsOut = qsFolder + "/out.fcp";
        QVERIFY(Write(qsIn, EmptyVexa));
        QVERIFY(Write(qsOut, "old"));
        const QByteArray out = QFile::encodeName(qsOut);
        if (!prefix.isEmpty())
        {
            // The other user must own the input and the output, and must be able to enter the
            // temporary folder, which is made world-accessible.
            QVERIFY(::chown(QFile::encodeName(qsIn).constData(), nobody, nobody) == 0);
            QVERIFY(::chown(out.constData(), nobody, nobody) == 0);
            QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        }
        // The project folder becomes read-only, so the tool cannot create a new file beside the
        // output.
        QVERIFY(::chmod(QFile::encodeName(qsFolder).constData(), 0555) == 0);
        struct stat before = {};
        QVERIFY(::stat(out.constData(), &before) == 0);
        const Run run = Cli({"save", qsIn, qsOut}, dir.path(), QByteArray(), prefix);
        ::chmod(QFile::encodeName(qsFolder).constData(), 0755);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(Read(qsOut).startsWith("<?xml"));
        struct stat after = {};
        QVERIFY(::stat(out.constData(), &after) == 0);
        // The same inode shows the output was written in place, not replaced by a new file.
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // A Tovi project gets its scale on opening; saving writes it, and the saved file is the
    // same after another round.
    void toviScaleIsSavedAndReadBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("57") << "57";
        QTest::newRow("80") << "80";
        QTest::newRow("altimeter") << "Altimeter 80";
    }

    // The saved file must contain the scale with its needle and an arc, and a second save must
    // give the same bytes.
    void toviScaleIsSavedAndReadBack()
    {
        QFETCH(QString, model);
        const QString qsIn = m_dir.filePath("tovi.fcp");
        QVERIFY(Write(qsIn, Tovi(model, "")));
        const QString qsOut = m_dir.filePath("tovi-saved.fcp");
        QCOMPARE(Cli({"save", qsIn, qsOut}, m_dir.path()).exitCode, 0);
        const QByteArray saved = Read(qsOut);
        QVERIFY(saved.contains("   <scale>\n      <needle>"));
        QVERIFY(saved.contains("         <arc span="));
        const QString qsAgain = m_dir.filePath("tovi-again.fcp");
        QCOMPARE(Cli({"save", qsOut, qsAgain}, m_dir.path()).exitCode, 0);
        QCOMPARE(Read(qsAgain), saved);
    }

    void checkReportsTheScale()
    {
        const QString qsIn = m_dir.filePath("green.fcp");
        // A green value of 60 gives one exact scale finding and exit code 3; the project without a
        // scale element checks clean.
        QVERIFY(Write(qsIn, Tovi("57", "<scale><green>60</green></scale>")));
        const Run run = Cli({"check", qsIn}, m_dir.path());
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, QByteArray("scale: 'Green' should not be less than or equal to "
                                     "'Start'.\n"));
        QVERIFY(Write(qsIn, Tovi("57", "")));
        QCOMPARE(Cli({"check", qsIn}, m_dir.path()).exitCode, 0);
    }

    void svgWritesTheScale()
    {
        const QString qsIn = m_dir.filePath("scale.fcp");
        QVERIFY(Write(qsIn, Tovi("80", "")));
        const QString qsSvg = m_dir.filePath("scale.svg");
        // Removed first, so only the command run below can make the check pass; without -o the SVG
        // goes beside the project under the same base name.
        QFile::remove(qsSvg);
        const Run run = Cli({"svg", qsIn}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(Read(qsSvg).contains("<title>SVG Generator for scales</title>"));

        const QString qsNamed = m_dir.filePath("named.svg");
        QCOMPARE(Cli({"svg", qsIn, "-o", qsNamed}, m_dir.path()).exitCode, 0);
        // With -o the named file gets the scale picture on a 400 x 400 view box.
        QVERIFY(Read(qsNamed).contains("viewBox=\"0 0 400 400\""));
    }

    void svgWithoutScaleFails()
    {
        const QString qsIn = m_dir.filePath("vexa.fcp");
        QVERIFY(Write(qsIn, EmptyVexa));
        const Run run = Cli({"svg", qsIn}, m_dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("has no scale to export"), run.err.constData());
        // A Vexa project has no scale, so the command fails and writes no SVG.
        QVERIFY(!QFile::exists(m_dir.filePath("vexa.svg")));
    }

    void renderWithFaceDrawsTheDial()
    {
        const QString qsIn = m_dir.filePath("dial.fcp");
        QVERIFY(Write(qsIn, Tovi("80", "")));
        const QString qsPng = m_dir.filePath("dial.png");
        QCOMPARE(Cli({"render", qsIn, "-o", qsPng, "--face"}, m_dir.path()).exitCode, 0);
        const QImage image(qsPng, "png");
        // The 380 x 380 face lies 90 left of and 103 above the screen; the picture takes the
        // face with its bounding margin.
        QVERIFY(qAbs(image.width() - 380) <= 2);
        QVERIFY(qAbs(image.height() - 380) <= 2);
        // Its disc is black, and outside the disc the page is white.
        QCOMPARE(image.pixel(image.width() / 2, 6), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    }

private:
    // The three elements shared by the export tests, whose exported length of 1456 bytes and three
    // records depend on them.
    static constexpr const char* ExportedElements =
        "<string><x>30</x><y>40</y><text>A &amp; B</text></string>"
        "<value><x>200</x><y>10</y><alignment>right</alignment>"
        "<can-id>oil-temp</can-id><yellow-max>110</yellow-max></value>"
        "<bar-fuel><x>10</x><y>150</y><max>60</max></bar-fuel>";

    // A Tovi project of the given model with two empty panels. rScale goes after the aliens tag,
    // and an empty rScale leaves the scale to be added when the project is opened.
    static QByteArray Tovi(const QString& rqsModel, const QByteArray& rScale)
    {
        return "<?xml version=\"1.0\"?>\n<tovi instrument=\"Tovi\" model=\"" + rqsModel.toUtf8() +
               "\"><panel/><panel/><aliens/>" + rScale + "</tovi>\n";
    }

    static QByteArray Panel(const QByteArray& rElements)
    {
        return "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\"><panel>" +
               rElements + "</panel><panel/><aliens/></tovi>\n";
    }

    // One folder for the whole test object, shared by every test; it is removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
};

FACETRA_TEST_MAIN(TestCli)
#include "tst_cli.moc"
