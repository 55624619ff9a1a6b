/*
 * Tests MemoryFile's checked, compressed and plain file forms, and the Checksum they rely on. A
 * checked file holds an 8-byte magic, the little-endian total length including the 16-byte header,
 * the little-endian checksum of the payload, and then the payload. CheckedFile builds that layout
 * on its own so saved files can be compared byte for byte. A compressed file holds the magic, the
 * uncompressed size at offset 8, the checksum of the compressed bytes at 12, their length at 16
 * and the data from 20. Each hostile case writes damaged bytes, loads them with stderr captured,
 * and checks the return of 0, the start of the report and that the object is left closed.
 */
#include "file/checksum.h"
#include "file/memoryfile.h"

#include "support/stderrcapture.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using file::Checksum;
using file::MemoryFile;
using testsupport::StderrCapture;

namespace
{

// CheckedFile copies exactly 8 bytes of this, so no terminator reaches the file.
const char* const Magic = "FACETRA1";

// Bit by bit, as the instrument documents it, to check the table-driven version against.
std::uint32_t ReferenceCrc(const QByteArray& rData)
{
    // This is a reflected CRC with polynomial 0xEDB88320 that takes each byte low bit first. There
    // is no final inversion, so an empty input returns the start value 0x0FFFFFFF unchanged.
    std::uint32_t uiCrc = 0x0FFFFFFF;
    for (const char c : rData)
    {
        // The cast to uint8_t stops a negative char from sign-extending into the upper bits.
        uiCrc ^= std::uint8_t(c);
        for (int bit = 0; bit < 8; ++bit)
            uiCrc = (uiCrc & 1) ? (uiCrc >> 1) ^ 0xEDB88320u : uiCrc >> 1;
    }
    return uiCrc;
}

QByteArray Pattern(int iSize)
{
    QByteArray data;
    for (int i = 0; i < iSize; ++i)
        data.append(char((i * 7) % 13 == 0 ? i & 0xFF : 'a' + (i % 5)));
    return data;
}

QByteArray U32(std::uint32_t uiValue)
{
    QByteArray bytes(4, '\0');
    // The least significant byte is written first whatever the host order, matching the header
    // fields.
    qToLittleEndian(uiValue, bytes.data());
    return bytes;
}

QByteArray CheckedFile(const QByteArray& rPayload)
{
    // The total length counts the 16 header bytes, so a 100-byte payload gives 116, as the hostile
    // cases expect.
    return QByteArray(Magic, 8) + U32(std::uint32_t(16 + rPayload.size())) +
           U32(ReferenceCrc(rPayload)) + rPayload;
}

void WriteFile(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile out(rqsPath);
    // A failing QVERIFY here only returns from this helper; the failure is still recorded for the
    // test.
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(rBytes), qint64(rBytes.size()));
}

QByteArray ReadFile(const QString& rqsPath)
{
    QFile in(rqsPath);
    // A file that can't be opened and an empty file both yield an empty array.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A producer's payload, written after the reserved header as the export writes it.
void Produce(MemoryFile& rMemory, const QByteArray& rPayload)
{
    // Restarting with the header size leaves room before the payload, and SaveChecked fills that
    // room with the header.
    rMemory.Restart(MemoryFile::CheckedHeaderSize);
    rMemory.Write(rPayload.constData(), std::uint32_t(rPayload.size()));
}

} // namespace

class TestContainer : public QObject
{
    Q_OBJECT

private:
    // All rows share one directory and reuse file names, so each row overwrites the file of the
    // one before.
    QTemporaryDir m_dir;
    QString Path(const char* pcName) const { return m_dir.filePath(pcName); }

    // Compresses a payload with the writer and returns the file's bytes.
    QByteArray Compressed(const QByteArray& rPayload)
    {
        // The capacity is well above the largest payload here, 50000 bytes;
        // compressedWriterNeedsRoom shows that saving asks for more space than the data size.
        MemoryFile memory(400000);
        memory.Write(rPayload.constData(), std::uint32_t(rPayload.size()));
        const QString qsPath = Path("make.lzo");
        // Returning empty makes the callers' checks fail instead of reading a file left from an
        // earlier row.
        if (!memory.SaveCompressed(qsPath, Magic))
            return {};
        return ReadFile(qsPath);
    }

private slots:
    void checksumValues_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("uiExpected");
        QTest::newRow("empty") << QByteArray() << quint32(0x0FFFFFFF);
        // "abc" pins the table-driven version to a fixed value; the other rows only compare it
        // with ReferenceCrc.
        QTest::newRow("abc") << QByteArray("abc") << quint32(0xCADBBECD);
        const QByteArray pattern = Pattern(5000);
        QTest::newRow("5000 bytes") << pattern << quint32(ReferenceCrc(pattern));
        const QByteArray zeros(1024, '\0');
        QTest::newRow("zeros") << zeros << quint32(ReferenceCrc(zeros));
    }

    void checksumValues()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, uiExpected);
        QCOMPARE(Checksum::Compute(data.constData(), std::size_t(data.size())), uiExpected);
    }

    void checkedRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("panel data");
        QTest::newRow("binary") << Pattern(3000);
    }

    void checkedRoundTrip()
    {
        QFETCH(QByteArray, payload);
        MemoryFile memory(4096);
        Produce(memory, payload);
        const QString qsPath = Path("round.fxb");
        QVERIFY(memory.SaveChecked(qsPath, Magic));
        // Saving leaves the object closed.
        QVERIFY(!memory.IsOpen());

        const QByteArray bytes = ReadFile(qsPath);
        QCOMPARE(bytes, CheckedFile(payload));

        MemoryFile loaded(4096);
        // The return value is the total length from the header, not the payload size. The position
        // after loading is 16, so Read starts at the payload.
        QCOMPARE(loaded.LoadChecked(qsPath, Magic), std::uint32_t(16 + payload.size()));
        QCOMPARE(loaded.GetPosition(), 16u);
        QByteArray read(payload.size(), '\0');
        QCOMPARE(loaded.Read(read.data(), std::uint32_t(read.size())), std::uint32_t(read.size()));
        QCOMPARE(read, payload);
        // Reading exactly the payload length must reach the end, so nothing may follow the
        // payload.
        QVERIFY(loaded.IsEOF());
    }

    void emptyCheckedFileIsItsHeader()
    {
        MemoryFile memory(64);
        // This reserves the header and writes no payload.
        memory.Restart(16);
        const QString qsPath = Path("empty.fxb");
        QVERIFY(memory.SaveChecked(qsPath, Magic));
        const QByteArray bytes = ReadFile(qsPath);
        QCOMPARE(bytes.size(), 16);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 8), 16u);
        // The checksum field of an empty payload holds the start value, matching the "empty"
        // checksum row.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 12), 0x0FFFFFFFu);
    }

    void wrongMagicReportsBoth()
    {
        const QString qsPath = Path("magic.fxb");
        WriteFile(qsPath, CheckedFile("data"));
        MemoryFile memory(256);
        StderrCapture capture;
        // The report names the expected magic first and the one found second, followed by a line
        // from the failed check.
        QCOMPARE(memory.LoadChecked(qsPath, "OTHERMAG"), 0u);
        QCOMPARE(capture.Text(), QStringLiteral("Invalid magic 'OTHERMAG' 'FACETRA1'.\n"
                                                "CRC: CheckMagic failed\n"));
        QVERIFY(!memory.IsOpen());
    }

    void loadNeedsAClosedFile()
    {
        const QString qsPath = Path("closed.fxb");
        WriteFile(qsPath, CheckedFile("data"));
        MemoryFile memory(256);
        // Writing opens the object and moves its position to 1.
        memory.Write("x", 1);
        StderrCapture capture;
        QCOMPARE(memory.LoadChecked(qsPath, Magic), 0u);
        QCOMPARE(capture.Text(), QStringLiteral("MemoryFile is still open. Close it first.\n"
                                                "CRC: CheckIsClosed failed\n"));
        // The refused load leaves the earlier contents and position untouched.
        QCOMPARE(memory.GetPosition(), 1u);
    }

    void hostileCheckedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("qsReport");
        // good is 16 + 100 = 116 bytes; each row edits a copy of it.
        const QByteArray good = CheckedFile(Pattern(100));

        // Offset 8 holds the total length, and 8 is shorter than the 16-byte header.
        QTest::newRow("total below header")
            << QByteArray(good).replace(8, 4, U32(8)) << "Invalid length 8 in";
        // No space report comes before the short read of 116 bytes out of 4294967280.
        QTest::newRow("total beyond file")
            << QByteArray(good).replace(8, 4, U32(0xFFFFFFF0u))
            << "Failed to read the complete file. 116 bytes from 4294967280 read.\n";
        // Only 60 of the 116 bytes the header announces are present.
        QTest::newRow("truncated payload")
            << good.left(60) << "Failed to read the complete file. 60 bytes from 116 read.\n";
        // The file ends inside the 16-byte header.
        QTest::newRow("truncated header")
            << good.left(12) << "Failed to read the complete file. 12 bytes from 16 read.\n";
        QByteArray flipped = good;
        // Byte 50 lies in the payload, at offset 34 of it, so only the checksum can catch the
        // change.
        flipped[50] = char(flipped[50] ^ 0x01);
        QTest::newRow("payload changed")
            << flipped
            << QString("MemoryFile CRC failure. FACETRA1 0x%1 != 0x%2.\n")
                   .arg(ReferenceCrc(flipped.mid(16)), 0, 16)
                   .arg(ReferenceCrc(good.mid(16)), 0, 16);
        // An empty file is reported as a magic mismatch with nothing found.
        QTest::newRow("empty file") << QByteArray() << "Invalid magic 'FACETRA1' ''.\n";
    }

    void hostileCheckedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, qsReport);
        const QString qsPath = Path("hostile.fxb");
        WriteFile(qsPath, bytes);
        MemoryFile memory(256);
        StderrCapture capture;
        QCOMPARE(memory.LoadChecked(qsPath, Magic), 0u);
        QVERIFY2(capture.Text().startsWith(qsReport), qPrintable(capture.Text()));
        QVERIFY(!memory.IsOpen());
    }

    void checkedLoadIntoSmallStorage()
    {
        const QString qsPath = Path("big.fxb");
        WriteFile(qsPath, CheckedFile(Pattern(200)));

        std::uint8_t auiStorage[64] = {};
        // Storage handed in from outside can't grow.
        MemoryFile external(auiStorage, sizeof(auiStorage));
        // LoadChecked refuses an open object, so it is closed first.
        external.Close();
        StderrCapture capture;
        // 16 + 200 = 216 bytes exceed the 64 bytes of fixed storage, so the load fails.
        QCOMPARE(external.LoadChecked(qsPath, Magic), 0u);
        QCOMPARE(
            capture.Text(),
            QStringLiteral("Not enough space in MemoryFile object: Requested 216 > max 64.\n"));

        MemoryFile owned(64);
        // Owned storage grows to fit instead, and the same file loads.
        QCOMPARE(owned.LoadChecked(qsPath, Magic), 216u);
        QVERIFY(owned.Capacity() >= 216u);
    }

    void checkedWriterRefusesCutData()
    {
        // The 16 reserved bytes plus 30 make 46, which don't fit in 40, so the payload is cut.
        MemoryFile memory(40);
        Produce(memory, Pattern(30));
        const QString qsPath = Path("cut.fxb");
        StderrCapture capture;
        // The capture starts after Produce, so the report comes from SaveChecked refusing the cut
        // data; no file may be left behind.
        QVERIFY(!memory.SaveChecked(qsPath, Magic));
        QCOMPARE(capture.Text(),
                 QStringLiteral("Not enough space in MemoryFile object: Requested 46 > max 40.\n"));
        QVERIFY(!QFile::exists(qsPath));
    }

    void checkedWriterNeedsTheHeader()
    {
        MemoryFile memory(40);
        // Without Restart, the 5 bytes sit where the header belongs and are shorter than it.
        memory.Write("short", 5);
        const QString qsPath = Path("noheader.fxb");
        StderrCapture capture;
        QVERIFY(!memory.SaveChecked(qsPath, Magic));
        QVERIFY(!QFile::exists(qsPath));
        QVERIFY(!capture.Text().isEmpty());
    }

    void checkedWriterOpenFailure()
    {
        MemoryFile memory(64);
        Produce(memory, "abc");
        // The parent directories don't exist, so opening fails.
        const QString qsPath = Path("missing/dir/out.fxb");
        StderrCapture capture;
        QVERIFY(!memory.SaveChecked(qsPath, Magic));
        QCOMPARE(capture.Text(), QString("Failed to open file %1 for write access.\n").arg(qsPath));
    }

    void compressedRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("repetitive") << QByteArray(20000, 'z');
        QTest::newRow("mixed") << Pattern(50000);
    }

    void compressedRoundTrip()
    {
        QFETCH(QByteArray, payload);
        const QByteArray bytes = Compressed(payload);
        // 20 bytes is the header alone.
        QVERIFY(bytes.size() >= 20);
        QCOMPARE(bytes.left(8), QByteArray(Magic));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 8), quint32(payload.size()));
        const quint32 uiCompressed = qFromLittleEndian<quint32>(bytes.constData() + 16);
        // Offset 16 holds the compressed length, which must equal everything after the header.
        QCOMPARE(int(uiCompressed), bytes.size() - 20);
        // The checksum covers the compressed bytes, not the original payload.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 12),
                 quint32(ReferenceCrc(bytes.mid(20))));
        // Only payloads above 1000 bytes must shrink; the empty one still costs its header.
        if (payload.size() > 1000)
            QVERIFY(bytes.size() < payload.size());

        const QString qsPath = Path("round.lzo");
        WriteFile(qsPath, bytes);
        MemoryFile loaded(60000);
        QCOMPARE(loaded.LoadCompressed(qsPath, Magic), std::uint32_t(payload.size()));
        // Unlike LoadChecked, the position is 0 here and Data begins with the payload itself.
        QCOMPARE(loaded.GetPosition(), 0u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(loaded.Data()), payload.size()), payload);
    }

    void compressedWriterNeedsRoom()
    {
        MemoryFile memory(100000);
        memory.Write(Pattern(1000).constData(), 1000);
        StderrCapture capture;
        // Even 1000 bytes are refused when the space the writer asks for, 133266 bytes, exceeds
        // the capacity, and no file is created.
        QVERIFY(!memory.SaveCompressed(Path("room.lzo"), Magic));
        QCOMPARE(capture.Text(), QStringLiteral("Not enough space in MemoryFile object: "
                                                "Requested 133266 > max 100000.\n"));
        QVERIFY(!QFile::exists(Path("room.lzo")));
    }

    void compressedWriterRefusesCutData()
    {
        MemoryFile memory(140000);
        const QByteArray big = Pattern(150000);
        // Writing 150000 bytes into 140000 of capacity leaves the data cut.
        memory.Write(big.constData(), std::uint32_t(big.size()));
        StderrCapture capture;
        QVERIFY(!memory.SaveCompressed(Path("cutz.lzo"), Magic));
        QVERIFY(capture.Text().startsWith("Not enough space in MemoryFile object"));
        QVERIFY(!QFile::exists(Path("cutz.lzo")));
    }

    void hostileCompressedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("qsReport");
        const QByteArray payload = Pattern(5000);
        const QByteArray good = Compressed(payload);
        QVERIFY(!good.isEmpty());
        // This recomputes the checksum over the bytes from offset 20, so edited data still passes
        // the checksum and reaches decompression.
        const auto withCrc = [](QByteArray bytes)
        { return bytes.replace(12, 4, U32(ReferenceCrc(bytes.mid(20)))); };

        // 18 bytes end before the 20-byte header does.
        QTest::newRow("truncated header") << good.left(18) << "Failed to read compressed file.\n";
        QTest::newRow("compressed length beyond file")
            << QByteArray(good).replace(16, 4, U32(0x7FFFFFFF))
            << "Failed to read compressed file.\n";
        QTest::newRow("truncated data")
            << good.left(good.size() - 10) << "Failed to read compressed file.\n";
        // An uncompressed size beyond the 60000 capacity is reported as a space failure.
        QTest::newRow("length beyond capacity")
            << QByteArray(good).replace(8, 4, U32(0x7FFFFFFF))
            << "Not enough space in MemoryFile object: Requested 2147483647 > max 60000.\n";
        // Editing offset 8 leaves the checksum over the data valid, so decompression runs and
        // fails for any size other than the real 5000.
        QTest::newRow("length too small")
            << QByteArray(good).replace(8, 4, U32(4000)) << "LZO decompression failed";
        QTest::newRow("length too large")
            << QByteArray(good).replace(8, 4, U32(6000)) << "LZO decompression failed";
        QByteArray flipped = good;
        // Byte 40 lies inside the compressed data, which the checksum covers.
        flipped[40] = char(flipped[40] ^ 0x20);
        QTest::newRow("data changed") << flipped << "CRC failure.\n";
        // 300 filler bytes get a matching compressed length and, through withCrc, a valid
        // checksum, so only decompression can reject them.
        QByteArray garbage = good.left(20) + QByteArray(300, '\xF1');
        garbage.replace(16, 4, U32(300));
        QTest::newRow("garbage with valid crc") << withCrc(garbage) << "LZO decompression failed";
    }

    void hostileCompressedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, qsReport);
        const QString qsPath = Path("hostile.lzo");
        WriteFile(qsPath, bytes);
        MemoryFile memory(60000);
        StderrCapture capture;
        QCOMPARE(memory.LoadCompressed(qsPath, Magic), 0u);
        QVERIFY2(capture.Text().startsWith(qsReport), qPrintable(capture.Text()));
        QVERIFY(!memory.IsOpen());
    }

    void loadPlainReadsWholeFile()
    {
        const QString qsPath = Path("plain.bin");
        // The magic "OPM16.1" and its terminating zero fill the first 8 bytes, followed by 6 bytes
        // of data.
        WriteFile(qsPath, QByteArray("OPM16.1\0pixels", 14));
        MemoryFile memory(8);
        StderrCapture capture;
        // The 14-byte file exceeds the capacity of 8 and the space report is printed, yet the
        // owned storage grows and the load returns the file size.
        QCOMPARE(memory.LoadPlain(qsPath, "OPM16.1", 8), 14u);
        QCOMPARE(capture.Text(),
                 QStringLiteral("Not enough space in MemoryFile object: Requested 14 > max 8.\n"));
        QCOMPARE(memory.Capacity(), 20u);
        // Position 8 skips the magic. Byte 14, just past the file's data, reads as zero.
        QCOMPARE(memory.GetPosition(), 8u);
        QCOMPARE(memory.Data()[14], std::uint8_t(0));

        memory.Close();
        // A different magic fails the load and leaves the object closed.
        QCOMPARE(memory.LoadPlain(qsPath, "OIM32.1", 8), 0u);
        QVERIFY(!memory.IsOpen());

        StderrCapture missing;
        // Here the magic is null with length 0, and the missing file is reported by its path.
        QCOMPARE(memory.LoadPlain(Path("none.bin"), nullptr, 0), 0u);
        QCOMPARE(missing.Text(), QString("Failed to open the %1 file.\n").arg(Path("none.bin")));
    }
};

FACETRA_TEST_MAIN(TestContainer)
#include "tst_container.moc"
