/*
 * Tests FxbConverter, which turns a project XML document into a binary panel file: each panel
 * becomes a fixed-size block of records, and WriteFxb puts a 16-byte header of magic, total length
 * and checksum in front of that payload. The helpers build small project texts, so each test feeds
 * Convert one document and then inspects PanelBytes, Error, Warnings or the written file.
 * initTestCase creates the shared memory block once, before any test runs, and the panel-limit
 * error quotes the same 102400 bytes. Conversion stops at the first fault, and a refused or failed
 * export must leave any earlier file unchanged and no extra file beside it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>

#include "file/checksum.h"
#include "file/sharedmemfile.h"
#include "support/testenvironment.h"
#include "tovi/fxbconverter.h"
#include "tovi/fxbrecord.h"

using gui::tovi::FxbConverter;
using gui::tovi::FxbRecord;

namespace
{

// Size of the shared memory block. The panel-limit test expects this exact figure inside the
// converter's error text, so the two must change together.
constexpr std::uint32_t SharedSize = 102400;

// A project document whose panels hold the given element texts.
QByteArray Project(const QStringList& rPanels)
{
    // Wraps each panel text in a panel tag under a tovi root for the Vexa model I. It closes with
    // an empty aliens tag and an engine type, so each element needs only its own children. An
    // empty string in rPanels still makes a panel, and emptyPanelIsZeroBlock relies on that.
    QByteArray xml = "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\">\n";
    for (const QString& rqsPanel : rPanels)
        xml += "<panel>" + rqsPanel.toUtf8() + "</panel>\n";
    return xml + "<aliens/><engine-type>Generic Engine</engine-type></tovi>\n";
}

// One element with a position and the given children.
QString Element(const QString& rqsTag, const QString& rqsChildren)
{
    // The %1 appears twice, for the opening and the closing tag. For example, Element("arc",
    // "<max>1</max>") gives <arc><x>1</x><y>2</y><max>1</max></arc>, so rows that leave the
    // position alone pass the x and y checks.
    return QStringLiteral("<%1><x>1</x><y>2</y>%2</%1>").arg(rqsTag, rqsChildren);
}

QByteArray Read(const QString& rqsPath)
{
    QFile file(rqsPath);
    // Returns an empty array when the file cannot be opened, so a missing golden file shows up as
    // a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    // Succeeds only when the file opens and every byte is written; a short write counts as a
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

QByteArray Float(float fValue)
{
    std::uint32_t uiBits = 0;
    std::memcpy(&uiBits, &fValue, sizeof(uiBits));
    QByteArray bytes(4, '\0');
    qToLittleEndian(uiBits, bytes.data());
    return bytes;
}

} // namespace

class TestFxbConverter : public QObject
{
    Q_OBJECT

private slots:
    // If the shared block cannot be created, the whole class fails here before any test runs.
    void initTestCase() { QVERIFY(file::SharedMemFile::Create(SharedSize)); }

    // Every exported element type once, in two panels; the file was checked field by field
    // against the record layout. FACETRA_WRITE_GOLDEN=1 rewrites it after a deliberate change.
    void goldenFile()
    {
        // Both the project and the expected output are checked-in data files. The conversion must
        // succeed without a single warning.
        const QString qsProject = testsupport::TestEnvironment::DataPath("fxb/alltypes.fcp");
        const QString qsGolden = testsupport::TestEnvironment::DataPath("fxb/alltypes.fxb");
        FxbConverter converter;
        QVERIFY2(converter.Convert(Read(qsProject)), qPrintable(converter.Error()));
        QVERIFY(converter.Warnings().isEmpty());
        const QString qsOut = m_dir.filePath("alltypes.fxb");
        QVERIFY2(converter.WriteFxb(qsOut), qPrintable(converter.Error()));
        const QByteArray written = Read(qsOut);
        // With the variable set to 1, the fresh output overwrites the golden file before the
        // comparison, so that comparison passes; the header checks below still run.
        if (qEnvironmentVariableIntValue("FACETRA_WRITE_GOLDEN") == 1)
            QVERIFY(Write(qsGolden, written));
        QCOMPARE(written, Read(qsGolden));

        // The header: magic, total length, CRC of the payload.
        QCOMPARE(written.size(), 16 + 2 * 720);
        // Bytes 0 to 7 are the magic, 8 to 11 the total file length including the header, and 12
        // to 15 the checksum of everything from byte 16 on. All numbers are little-endian.
        QCOMPARE(written.left(8), QByteArray("TOVISBIN"));
        QCOMPARE(qFromLittleEndian<quint32>(written.constData() + 8), quint32(written.size()));
        QCOMPARE(qFromLittleEndian<quint32>(written.constData() + 12),
                 file::Checksum::Compute(written.constData() + 16, size_t(written.size() - 16)));
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"alltypes.fxb"});
    }

    // Single fields of one record: offset and expected bytes.
    void recordFields_data()
    {
        // Each row converts one element alone in one panel and compares a slice of its first
        // record: offset is a byte position within that record, and bytes is the exact expected
        // content there.
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // This row sets its own x and y, unlike the 1 and 2 that Element gives, so it checks the
        // position bytes right after the type.
        QTest::newRow("type and position")
            << "<arc><x>300</x><y>258</y></arc>" << 0 << QByteArray::fromHex("08002c010201");
        QTest::newRow("time is a value of value type 5")
            << Element("value", "<type>time</type><can-id>flight-time</can-id>") << 0
            << QByteArray::fromHex("0200010002000000"
                                   "0500f2056900");
        QTest::newRow("glider-vario is accepted")
            << Element("value", "<can-id>glider-vario</can-id>") << 10
            << QByteArray::fromHex("d60651");
        // Two font spellings, f-normal and fs20, must produce the same byte at offset 36.
        QTest::newRow("f-normal") << Element("value", "<font>f-normal</font>") << 36
                                  << QByteArray::fromHex("14");
        QTest::newRow("fs20") << Element("value", "<font>fs20</font>") << 36
                              << QByteArray::fromHex("14");
        // With no font, alignment or colour child, all three fields take their defaults. The next
        // row shows that an empty or self-closed child behaves the same as an absent one.
        QTest::newRow("defaults: font 10, left, white")
            << Element("value", "") << 36 << QByteArray::fromHex("0a00ff");
        QTest::newRow("empty child keeps the default")
            << Element("value", "<font></font><color/>") << 36 << QByteArray::fromHex("0a00ff");
        // A fuel bar maximum of 0 and a missing maximum both fall back to 50.0, while a real value
        // such as 80.5 is stored as given.
        QTest::newRow("fuel max 0 gives 50")
            << Element("bar-fuel", "<max>0</max>") << 36 << Float(50.0f);
        QTest::newRow("fuel max missing gives 50") << Element("bar-fuel", "") << 36 << Float(50.0f);
        QTest::newRow("fuel max") << Element("bar-fuel", "<max>80.5</max>") << 36 << Float(80.5f);
        // The string text field at offset 12 takes 19 characters padded with 41 zeros, 60 bytes in
        // all. The navbox field at offset 40 keeps only 11 characters plus a zero, so 15
        // characters are cut to ABCDEFGHIJK.
        QTest::newRow("19-character text fills its field")
            << Element("string", "<text>ABCDEFGHIJKLMNOPQRS</text>") << 12
            << QByteArray("ABCDEFGHIJKLMNOPQRS") + QByteArray(41, '\0');
        QTest::newRow("longer text is cut")
            << Element("navbox", "<text>ABCDEFGHIJKLMNO</text>") << 40
            << QByteArray("ABCDEFGHIJK") + QByteArray(1, '\0');
        // A two-byte UTF-8 character in the XML must come out as a single Latin-1 byte, followed
        // by C and a terminating zero.
        QTest::newRow("text is Latin-1") << Element("string", QString::fromUtf8("<text>\xc2\xb0"
                                                                                "C</text>"))
                                         << 12 << QByteArray::fromHex("b04300");
        // Values wider than a byte keep only their low byte: a count of 260 is stored as 4, and a
        // length of 300 is stored as 44.
        QTest::newRow("length and count keep their low byte")
            << Element("bar-compact", "<count>260</count>") << 39 << QByteArray::fromHex("04");
        QTest::newRow("slider length low byte")
            << Element("slider-hor", "<length>300</length>") << 36 << QByteArray::fromHex("2c");
        // Unrecognised end-low and engine-type texts raise no error here, unlike other fields; the
        // byte at offset 39 is simply 0.
        QTest::newRow("unknown end and engine give 0")
            << Element("throttle-value", "<end-low>x</end-low><engine-type>other</engine-type>")
            << 39 << QByteArray::fromHex("00");
        // A per-cylinder function takes its can-service number, 3 here, into the four bytes
        // checked from offset 9.
        QTest::newRow("per-cylinder channel")
            << Element("bar-compact", "<can-id>cht</can-id><can-service>3</can-service>") << 9
            << QByteArray::fromHex("03dc0532");
        // The alarm activation and style fields of an arc start at offset 52, and the row checks
        // all four bytes as one block.
        QTest::newRow("alarm part of an arc at 52")
            << Element("arc", "<alarm-low>active-always-warn</alarm-low>"
                              "<alarm-high>active-armed</alarm-high>"
                              "<alarm-style>varavuror</alarm-style>")
            << 52 << QByteArray::fromHex("04030001");
        // An engine-status record leaves the 31 bytes from offset 8 at zero even though a can-id
        // is given; only the byte after them is set.
        QTest::newRow("engine status has no value part")
            << Element("engine-status",
                       "<can-id>oil-temp</can-id><engine-type>ulpower</engine-type>")
            << 8 << QByteArray(31, '\0') + QByteArray::fromHex("03");
    }

    // The first FxbRecord::Size bytes of the payload are the record of the single element.
    // Comparing hex text makes a failure print readable bytes.
    void recordFields()
    {
        QFETCH(QString, element);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        FxbConverter converter;
        QVERIFY2(converter.Convert(Project({element})), qPrintable(converter.Error()));
        const QByteArray record = converter.PanelBytes().left(FxbRecord::Size);
        QCOMPARE(record.mid(offset, bytes.size()).toHex(), bytes.toHex());
    }

    void errors_data()
    {
        // Each row is a document that Convert must refuse, together with the exact error text,
        // trailing newline included.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");
        // Parse errors carry the XML parser's message with its line and column. The second row
        // shows that content after the root element is caught as well.
        QTest::newRow("parse")
            << QByteArray("<tovi><panel></tovi>")
            << "Parse DOM Error: Opening and ending tag mismatch, line 1, column 20.\n";
        QTest::newRow("parse after the root")
            << QByteArray("<tovi><panel><arc/></panel></tovi>\n<tovi>")
            << "Parse DOM Error: Extra content at end of document, line 2, column 6.\n";
        // A well-formed document whose root is not tovi is refused.
        QTest::newRow("root") << QByteArray("<terva><panel/></terva>")
                              << "'tovi' root element not found.\n";
        // These rows build elements by hand, without Element, so that x or y can be left out; both
        // position tags are required.
        QTest::newRow("x") << Project({"<value><y>1</y></value>"})
                           << "x tag is missing in value.\n";
        QTest::newRow("y") << Project({"<arc><x>1</x></arc>"}) << "y tag is missing in arc.\n";
        QTest::newRow("can-id") << Project({Element("arc", "<can-id>rpm</can-id>")})
                                << "'rpm' is invalid can-id in arc.\n";
        QTest::newRow("type") << Project({Element("value", "<type>double</type>")})
                              << "'double' is invalid type in value.\n";
        QTest::newRow("unit") << Project({Element("value", "<unit>c</unit>")})
                              << "'c' is invalid unit in value.\n";
        // A bad alarm activation is reported as an invalid type, and below a bad side is reported
        // as an invalid alignment, so the message does not name the tag itself.
        QTest::newRow("alarm activation")
            << Project({Element("navbox", "<alarm-high>always</alarm-high>")})
            << "'always' is invalid type in navbox.\n";
        QTest::newRow("alarm style")
            << Project({Element("bar-fuel", "<alarm-style>loud</alarm-style>")})
            << "'loud' is invalid alarm style in bar-fuel.\n";
        QTest::newRow("font") << Project({Element("string", "<font>huge</font>")})
                              << "'huge' is invalid font in string.\n";
        // A font on an element type that has no font field gets the same message as an unknown
        // font name.
        QTest::newRow("font of a type without one")
            << Project({Element("engine-status", "<font>fs11</font>")})
            << "'fs11' is invalid font in engine-status.\n";
        QTest::newRow("alignment") << Project({Element("value", "<alignment>top</alignment>")})
                                   << "'top' is invalid alignment in value.\n";
        QTest::newRow("color") << Project({Element("string", "<color>pink</color>")})
                               << "'pink' is invalid color in string.\n";
        QTest::newRow("side") << Project({Element("bar-fuel", "<side>up</side>")})
                              << "'up' is invalid alignment in bar-fuel.\n";
        // The first panel is empty and the second holds eleven sprites. The limit is ten elements
        // per panel, and the message counts panels from 1.
        QTest::newRow("eleventh element")
            << Project({"", QString(Element("sprite", "")).repeated(11)})
            << "Panel 2 holds more than 10 elements; 'sprite' is one too many.\n";
        // The first fault stops the conversion, later elements are not looked at.
        QTest::newRow("first error wins")
            << Project({Element("value", "<unit>c</unit>") + Element("arc", "<font>x</font>")})
            << "'c' is invalid unit in value.\n";
    }

    // The converter also logs each error as an info message without its newline. ignoreMessage
    // both hides that message and makes the test fail if it is never logged.
    void errors()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);
        FxbConverter converter;
        QTest::ignoreMessage(QtInfoMsg, qPrintable("Error: " + QString(error).remove('\n')));
        QVERIFY(!converter.Convert(document));
        QCOMPARE(converter.Error(), error);
        // After a failed conversion no panels remain, and WriteFxb must refuse without creating
        // the file.
        QCOMPARE(converter.PanelCount(), 0);
        QVERIFY(!converter.WriteFxb(m_dir.filePath("never.fxb")));
        QVERIFY(!QFile::exists(m_dir.filePath("never.fxb")));
    }

    // Unknown tags are reported and skipped; ten known elements next to them still fit.
    void unknownTagsWarn()
    {
        // Ten sprites after the unknown vb fill the first panel exactly, so the conversion only
        // passes if the skipped vb takes no slot.
        const QString qsTen = QString(Element("sprite", "")).repeated(10);
        FxbConverter converter;
        // Both warnings are also logged; declaring them here checks that they appear and keeps
        // them out of the test output.
        QTest::ignoreMessage(QtWarningMsg, "vb is not a valid element.");
        QTest::ignoreMessage(QtWarningMsg, "sparkle is not a valid element item.");
        QVERIFY(converter.Convert(Project(
            {Element("vb", "<can-id>oil-temp</can-id>") + qsTen,
             Element("navbox", "<test-value>12</test-value><sparkle/><text>A</text>")})));
        // The editor's test value is not the instrument's business and passes without a word.
        QCOMPARE(converter.Warnings(), (QStringList{"vb is not a valid element.",
                                                    "sparkle is not a valid element item."}));
        // Each panel is PanelSize bytes. The first byte of each panel is the type of its first
        // record, which shows that vb left no record and that the navbox opens the second panel.
        const QByteArray payload = converter.PanelBytes();
        QCOMPARE(payload.size(), 2 * FxbRecord::PanelSize);
        QCOMPARE(payload.at(0), char(3));
        QCOMPARE(payload.at(FxbRecord::PanelSize), char(4));
    }

    // A panel with a single record is padded with zeros up to PanelSize, and an empty panel is
    // still a full block of zeros, so each panel keeps its fixed place in the payload.
    void emptyPanelIsZeroBlock()
    {
        FxbConverter converter;
        QVERIFY(converter.Convert(Project({Element("string", "<text>A</text>"), ""})));
        const QByteArray payload = converter.PanelBytes();
        QCOMPARE(payload.size(), 2 * FxbRecord::PanelSize);
        QCOMPARE(payload.mid(FxbRecord::Size, FxbRecord::PanelSize - FxbRecord::Size),
                 QByteArray(FxbRecord::PanelSize - FxbRecord::Size, '\0'));
        QCOMPARE(payload.mid(FxbRecord::PanelSize), QByteArray(FxbRecord::PanelSize, '\0'));
    }

    // The export buffer holds 142 panels; more are refused instead of cut off, and a refused
    // or failed export leaves the earlier file as it was.
    void panelLimit_data()
    {
        // With 720-byte panels and the 16-byte header, 142 panels take 102256 bytes, which fits in
        // 102400, while 143 panels need 102976. Zero panels convert but must not be written.
        QTest::addColumn<int>("panels");
        QTest::addColumn<bool>("written");
        QTest::newRow("142") << 142 << true;
        QTest::newRow("143") << 143 << false;
        QTest::newRow("none") << 0 << false;
    }

    void panelLimit()
    {
        QFETCH(int, panels);
        QFETCH(bool, written);
        const QString qsPath = m_dir.filePath("limit.fxb");
        // Known content is written to the target first, so a refused export can be shown to leave
        // it as it was.
        const QByteArray previous = "previous export";
        QVERIFY(Write(qsPath, previous));
        FxbConverter converter;
        QVERIFY(
            converter.Convert(Project(QVector<QString>(panels, Element("sprite", "")).toList())));
        QCOMPARE(converter.WriteFxb(qsPath), written);
        const QByteArray bytes = Read(qsPath);
        if (written)
            QCOMPARE(bytes.size(), 16 + panels * FxbRecord::PanelSize);
        else
            QCOMPARE(bytes, previous);
        // Only the 143 row checks the error text.
        if (panels == 143)
            QCOMPARE(converter.Error(), QStringLiteral("143 panels do not fit the export buffer "
                                                       "of 102400 bytes; at most 142 panels "
                                                       "fit.\n"));
        // The pattern also matches any file whose name continues after limit.fxb, so a leftover
        // temporary file would fail the comparison.
        QCOMPARE(QDir(m_dir.path()).entryList({"limit.fxb*"}, QDir::Files),
                 QStringList{"limit.fxb"});
    }

    // A directory at the target path makes the write fail, and the error text ends with the
    // system's reason.
    void failedWriteLeavesNoTrace()
    {
        FxbConverter converter;
        QVERIFY(converter.Convert(Project({Element("sprite", "")})));
        // A folder where the file should go: it stays as it was, nothing is left beside it.
        QVERIFY(QDir(m_dir.path()).mkpath("taken.fxb/inside"));
        QVERIFY(!converter.WriteFxb(m_dir.filePath("taken.fxb")));
        QCOMPARE(converter.Error(), QStringLiteral("Failed to write '%1': Is a directory.\n")
                                        .arg(m_dir.filePath("taken.fxb")));
        QVERIFY(QDir(m_dir.filePath("taken.fxb")).exists("inside"));
        QCOMPARE(
            QDir(m_dir.path()).entryList({"taken.fxb*"}, QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"taken.fxb"});
        // A path whose folders do not exist also fails; only the start of that message is checked.
        QVERIFY(!converter.WriteFxb(m_dir.filePath("no/such/folder/a.fxb")));
        QVERIFY(converter.Error().startsWith("Failed to write"));
    }

    // Only a lowercase .fcp ending is replaced by .fxb, and only the last one. Any other name,
    // including one ending in .FCP or one with no extension, gets .fxb appended.
    void fxbPath_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("fxb");
        QTest::newRow("fcp") << "C:/a/b.fcp"
                             << "C:/a/b.fxb";
        QTest::newRow("xml") << "C:/a/b.xml"
                             << "C:/a/b.xml.fxb";
        QTest::newRow("case-sensitive") << "/a/b.FCP"
                                        << "/a/b.FCP.fxb";
        QTest::newRow("only the last") << "b.fcp.fcp"
                                       << "b.fcp.fxb";
        QTest::newRow("no extension") << "Untitled"
                                      << "Untitled.fxb";
    }

    void fxbPath()
    {
        QFETCH(QString, project);
        QTEST(FxbConverter::FxbPath(project), "fxb");
    }

private:
    // One temporary folder is shared by every test and removed when the test object is destroyed;
    // the tests use distinct file names inside it.
    QTemporaryDir m_dir;
};

// The test class is declared with Q_OBJECT in this .cpp file, so the moc output has to be included
// after it.
FACETRA_TEST_MAIN(TestFxbConverter)
#include "tst_fxbconverter.moc"
