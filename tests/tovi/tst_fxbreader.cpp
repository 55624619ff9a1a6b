/*
 * Tests FxbReader, which checks an exported panel file and decodes its records, against the
 * converter's checked-in golden output. Read checks the length, magic, stated size, checksum and
 * panel count; on failure, Error holds a message ending in a newline and no panels are kept.
 * Decode turns one FxbRecord into named fields. The round-trip test rebuilds project text from
 * those fields and feeds it back to FxbConverter, so the reader and the converter must agree on
 * every field.
 */
#include <QFile>
#include <QtEndian>

#include "file/checksum.h"
#include "file/sharedmemfile.h"
#include "support/testenvironment.h"
#include "tovi/fxbconverter.h"
#include "tovi/fxbreader.h"
#include "tovi/fxbrecord.h"

using gui::tovi::FxbConverter;
using gui::tovi::FxbReader;
using gui::tovi::FxbRecord;

namespace
{

// Returns an empty array when the golden file cannot be opened.
QByteArray Golden()
{
    QFile file(testsupport::TestEnvironment::DataPath("fxb/alltypes.fxb"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A checked container around the payload, with a correct length and CRC.
QByteArray Container(const QByteArray& rPayload)
{
    // Builds the header by hand so tests can make files that pass the header checks and fail later
    // ones. The length covers the 16 header bytes too, so a 100-byte payload gets 116, while the
    // checksum covers the payload alone.
    QByteArray bytes = QByteArray("TOVISBIN") + QByteArray(8, '\0') + rPayload;
    qToLittleEndian(quint32(bytes.size()), bytes.data() + 8);
    qToLittleEndian(file::Checksum::Compute(rPayload.constData(), size_t(rPayload.size())),
                    bytes.data() + 12);
    return bytes;
}

// The project text of one decoded record: every field as the child of that name, the
// function by its key, the numbers the converter derives from it left out.
QString ElementText(const QVector<FxbReader::Field>& rFields)
{
    // Numbers print with 9 significant digits, enough for any float such as 0.5 or 80.5 to read
    // back to the same value.
    QString qsTag;
    QString qsChildren;
    for (const FxbReader::Field& rField : rFields)
    {
        const QString qsValue = rField.value.isString()
                                    ? rField.value.toString()
                                    : QString::number(rField.value.toDouble(), 'g', 9);
        // The reader's names differ from the project tags in two places: its function is the
        // project's can-id, and its value-type is the project's type.
        if (rField.name == "type")
            qsTag = qsValue;
        else if (rField.name == "function")
            qsChildren += QStringLiteral("<can-id>%1</can-id>").arg(qsValue);
        else if (rField.name == "value-type")
            qsChildren += QStringLiteral("<type>%1</type>").arg(qsValue);
        else if (rField.name != "can-id" && rField.name != "native-unit")
            qsChildren += QStringLiteral("<%1>%2</%1>").arg(rField.name, qsValue);
    }
    // The type field names the tag; a field list without one would give an empty tag name.
    return QStringLiteral("<%1>%2</%1>").arg(qsTag, qsChildren);
}

} // namespace

class TestFxbReader : public QObject
{
    Q_OBJECT

private slots:
    // Each row damages the golden file in one way and gives the start of the expected error. The
    // CRC row flips one bit of byte 100, which lies inside the payload, so the size and magic
    // still pass and only the checksum differs.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray golden = Golden();
        QByteArray magic = golden;
        magic[0] = 'X';
        QByteArray crc = golden;
        crc[100] = char(crc.at(100) ^ 1);
        // Fewer than 16 bytes cannot even hold the header, so both the empty and the 15-byte input
        // are refused by size alone.
        QTest::newRow("empty") << QByteArray() << "'f' is too short for a panel file: 0 bytes";
        QTest::newRow("short") << golden.left(15) << "'f' is too short for a panel file: 15 bytes";
        QTest::newRow("magic") << magic
                               << "'f' is not a panel file: its magic is 'XOVISBIN', not "
                                  "'TOVISBIN'.";
        // The header says 1456, which is 16 plus two 720-byte panels. Cutting the file to 1000
        // bytes, or adding one panel of zeros to reach 2176, both break the length check.
        QTest::newRow("cut") << golden.left(1000)
                             << "'f' has the wrong length: the header says 1456 bytes, the file "
                                "has 1000.";
        QTest::newRow("appended") << golden + QByteArray(720, '\0')
                                  << "'f' has the wrong length: the header says 1456 bytes, the "
                                     "file has 2176.";
        // Only the stored checksum is fixed in the expected text; the computed value follows it
        // and is left to startsWith.
        QTest::newRow("crc") << crc
                             << "'f' is damaged: the stored CRC is 0x8b9ca030, the "
                                "content gives";
        // A valid header around 100 payload bytes fails because 100 is not a multiple of 720, and
        // a valid header around no payload fails as holding no panels.
        QTest::newRow("part of a panel") << Container(QByteArray(100, '\0'))
                                         << "'f' does not hold whole panels: 100 payload bytes "
                                            "are not a multiple of 720.";
        QTest::newRow("no panels") << Container(QByteArray()) << "'f' holds no panels.";
    }

    // Only the start of each message is compared, since some end with a computed value. Every
    // message must still end with a newline and leave no panels behind.
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        FxbReader reader;
        QVERIFY(!reader.Read(bytes, "f"));
        QVERIFY2(reader.Error().startsWith(fault), qPrintable(reader.Error()));
        QVERIFY(reader.Error().endsWith('\n'));
        QCOMPARE(reader.PanelCount(), 0);
    }

    void headerAndRecords()
    {
        FxbReader reader;
        QVERIFY2(reader.Read(Golden(), "alltypes.fxb"), qPrintable(reader.Error()));
        QCOMPARE(reader.TotalLength(), 1456u);
        QCOMPARE(reader.Crc(), 0x8b9ca030u);
        QCOMPARE(reader.PanelCount(), 2);
        QCOMPARE(reader.Payload().size(), 2 * FxbRecord::PanelSize);
        // Decode gives no fields for record 6 of panel 1; recordsConvertBack uses an empty result
        // like this to skip a slot.
        QVERIFY(FxbReader::Decode(reader.Record(1, 6)).isEmpty());

        // Record 1 of panel 0 decodes to its fields in record order, each shown through its
        // QVariant text.
        const QVector<FxbReader::Field> fields = FxbReader::Decode(reader.Record(0, 1));
        QStringList decoded;
        for (const FxbReader::Field& rField : fields)
            decoded << rField.name + "=" + rField.value.toVariant().toString();
        QCOMPARE(decoded, (QStringList{"type=value",
                                       "x=100",
                                       "y=20",
                                       "function=oil-temp",
                                       "can-id=536",
                                       "can-service=0",
                                       "value-type=float",
                                       "native-unit=C",
                                       "unit=F",
                                       "decimals=1",
                                       "round=0.5",
                                       "yellow-min=50",
                                       "green-min=90",
                                       "green-max=110",
                                       "yellow-max=130",
                                       "alarm-low=inactive",
                                       "alarm-high=active-always-warn",
                                       "alarm-style=text-colors",
                                       "font=fs20",
                                       "alignment=right",
                                       "color=white"}));
    }

    // Every record of the golden file, read back into project text and converted again, gives
    // the same bytes: the reader and the converter agree on every field of every type.
    void recordsConvertBack()
    {
        // Each non-empty record becomes a one-element project with no instrument attributes and no
        // engine type. It is converted again, and its first record must equal the original bytes
        // exactly.
        FxbReader reader;
        QVERIFY(reader.Read(Golden(), "alltypes.fxb"));
        for (int iPanel = 0; iPanel < reader.PanelCount(); ++iPanel)
        {
            // FxbRecord::PerPanel sets how many record slots each panel is scanned for.
            for (int iIndex = 0; iIndex < FxbRecord::PerPanel; ++iIndex)
            {
                const FxbRecord record = reader.Record(iPanel, iIndex);
                const QVector<FxbReader::Field> fields = FxbReader::Decode(record);
                if (fields.isEmpty())
                    continue;
                const QString qsElement = ElementText(fields);
                FxbConverter converter;
                QVERIFY2(
                    converter.Convert("<tovi><panel>" + qsElement.toUtf8() + "</panel></tovi>"),
                    qPrintable(converter.Error()));
                QCOMPARE(converter.PanelBytes().left(FxbRecord::Size).toHex(),
                         record.Bytes().toHex());
            }
        }
    }

    // A record with an unknown type still decodes. It gives type, x, one field in between and a
    // final bytes field in hex text, whose end shows the 0xAB written to the record's last byte.
    void unknownTypeShowsItsBytes()
    {
        FxbRecord record;
        record.SetU8(FxbRecord::OffType, 42);
        record.SetU16(FxbRecord::OffX, 7);
        record.SetU8(FxbRecord::Size - 1, 0xAB);
        const QVector<FxbReader::Field> fields = FxbReader::Decode(record);
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(0).value.toInt(), 42);
        QCOMPARE(fields.at(1).value.toInt(), 7);
        QCOMPARE(fields.at(3).name, QStringLiteral("bytes"));
        QVERIFY(fields.at(3).value.toString().endsWith("00ab"));
    }
};

FACETRA_TEST_MAIN(TestFxbReader)
#include "tst_fxbreader.moc"
