// The command-line tool's "defaults" command, run as the real program: one
// project with several element kinds under two engines; the saved limits and
// end styles, the report lines and the exit codes.

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/testenvironment.h"

namespace
{

// Result of one tool run. exitCode stays -1 when the process does not finish within the wait, and
// becomes -2 when it ends by a crash or signal instead of a normal exit.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built command-line tool with the given arguments and waits up to two minutes, so each
// test sees the tool's real exit code and both output streams.
Run Cli(const QStringList& rArguments, const QString& rqsSettingsDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing the config and runtime directories at the test's temporary directory keeps the
    // tool's saved settings apart from the user's own and from other runs.
    environment.insert("XDG_CONFIG_HOME", rqsSettingsDir);
    environment.insert("XDG_RUNTIME_DIR", rqsSettingsDir);
    // Leak reports from an address-sanitized build would write to stderr and could change the exit
    // code, so they are turned off.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FACETRA_BINARY_DIR) + "/src/facetra-cli", rArguments);
    Run run;
    // On timeout the streams are not read and exitCode keeps -1, so any check expecting 0, 1 or 2
    // fails.
    if (!process.waitForFinished(120000))
        return run;
    // For a crashed process exitCode() has no meaning, so -2 is used; it matches none of the codes
    // the tests expect.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A voltage value (bands for every engine), an oil-temperature arc (bands per
// engine), a carburetor bar bound to oil temperature (whose bands do not fit
// it) and a label.
QByteArray Project(const QString& rqsEngine)
{
    // Only the first panel holds elements, and Saved reads from that one; the engine name is
    // pasted into engine-type as raw text.
    return "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\"><panel>"
           "<value><x>10</x><y>10</y><can-id>voltage</can-id></value>"
           "<arc><x>100</x><y>10</y><can-id>oil-temp</can-id></arc>"
           "<bar-navbox type=\"gyg-hor-bar\"><x>10</x><y>100</y><can-id>oil-temp</can-id>"
           "</bar-navbox>"
           "<string><x>10</x><y>200</y><text>Oil</text></string>"
           "</panel><panel/><aliens/><engine-type>" +
           rqsEngine.toUtf8() + "</engine-type></tovi>\n";
}

// The saved element with this tag, as child tag -> text.
QMap<QString, QString> Saved(const QDomDocument& rDocument, const QString& rqsTag)
{
    // Only the first matching element under the first panel is read. If the tag is missing the
    // element is null, the loop does not run, and every later value() gives an empty string.
    QMap<QString, QString> texts;
    const QDomElement element =
        rDocument.documentElement().firstChildElement("panel").firstChildElement(rqsTag);
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        texts.insert(child.tagName(), child.text());
    return texts;
}

} // namespace

class TestCliDefaults : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the engine, the report lines in any order, and the arc's saved green-min and
    // end-low. The value element's limits, the arc's end-high and the bar's end style are the same
    // for every row.
    void loadsTheEnginesBands_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("arcGreenMin");
        QTest::addColumn<QString>("arcEndLow");

        // With engine bands the arc gets green-min 90 and a report line. The bar bound to the same
        // oil temperature is reported as not fitting, and the label gets no line.
        QTest::newRow("Rotax 912") << "Rotax 912 100 HP"
                                   << QStringList{"value at (10, 10): defaults loaded",
                                                  "arc at (100, 10): defaults loaded",
                                                  "bar-navbox at (10, 100): the default bands "
                                                  "do not fit its limits"}
                                   << "90"
                                   << "ry";
        // Without engine bands the arc keeps the limits it was made with.
        QTest::newRow("generic engine")
            << "Generic Engine" << QStringList{"value at (10, 10): defaults loaded"} << "25"
            << "ry";
    }

    void loadsTheEnginesBands()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, lines);
        QFETCH(QString, arcGreenMin);
        QFETCH(QString, arcEndLow);

        // Both files live in the shared temporary directory, so the previous row's output is
        // removed first; otherwise a tool that wrote nothing could still pass on an old file.
        const QString qsIn = m_dir.filePath("in.fcp");
        const QString qsOut = m_dir.filePath("out.fcp");
        QFile::remove(qsOut);
        QFile in(qsIn);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(Project(engine));
        in.close();

        const Run run = Cli({"defaults", qsIn, qsOut}, m_dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Empty lines are dropped and both lists sorted, so the order of the report lines does not
        // matter, but a missing or extra line does.
        QStringList printed = run.out.split('\n', Qt::SkipEmptyParts);
        printed.sort();
        lines.sort();
        QCOMPARE(printed, lines);

        QFile out(qsOut);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&out));
        // The tool must keep the project's engine when it writes OUT.
        QCOMPARE(document.documentElement().firstChildElement("engine-type").text(), engine);

        const QMap<QString, QString> value = Saved(document, "value");
        // The voltage value gets the same limits under both engines: test value 13.5, yellow 11.0
        // to 15.5, green 11.8 to 14.8.
        QCOMPARE(value.value("test-value").toFloat(), 13.5f);
        QCOMPARE(value.value("yellow-min").toFloat(), 11.0f);
        QCOMPARE(value.value("green-min").toFloat(), 11.8f);
        QCOMPARE(value.value("green-max").toFloat(), 14.8f);
        QCOMPARE(value.value("yellow-max").toFloat(), 15.5f);

        const QMap<QString, QString> arc = Saved(document, "arc");
        // green-min is 90 with engine bands and 25 without; end-low is "ry" in both rows.
        QCOMPARE(arc.value("green-min"), arcGreenMin);
        QCOMPARE(arc.value("end-low"), arcEndLow);
        QCOMPARE(arc.value("end-high"), QString("yr"));

        // The carburetor bar keeps its own layout.
        QCOMPARE(Saved(document, "bar-navbox").value("end-low"), QString("gyg"));
    }

    void usageAndFailures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrHas");
        // A usage error exits with 2 and an unreadable input with 1; either way stderr must
        // contain the given text.
        QTest::newRow("needs OUT")
            << QStringList{"defaults", "a.fcp"} << 2 << "defaults needs IN and OUT";
        QTest::newRow("missing input") << QStringList{"defaults", "/no/such.fcp", "o.fcp"} << 1
                                       << "Cannot read '/no/such.fcp'";
    }

    void usageAndFailures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrHas);
        const Run run = Cli(arguments, m_dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(stderrHas), qPrintable(run.err));
    }

    void helpNamesTheCommand()
    {
        // --help must exit 0 and list the command with its two arguments.
        const Run run = Cli({"--help"}, m_dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("defaults IN OUT"));
    }

private:
    // One temporary directory serves every test: the settings directories and the input and output
    // projects.
    QTemporaryDir m_dir;
};

FACETRA_TEST_MAIN(TestCliDefaults)
#include "tst_clidefaults.moc"
