/*
 * Exercises the in-memory file and its Qt-backed and shared siblings through Qt Test slots. Each
 * slot checks one behaviour through return values, position and size, and the exact text printed
 * to stderr, which StderrCapture collects. A MemoryFile is built either over caller storage or
 * with an owned capacity. The caller-storage view starts open with the given length; the owned
 * buffer starts closed, and writing or seeking opens it. Data-driven slots pair a _data method
 * that fills rows with a slot that fetches them. The last slot expects SharedMemFile's
 * process-wide instance not to exist yet, and no earlier slot creates it.
 */
#include "file/fileqt.h"
#include "file/memoryfile.h"
#include "file/sharedmemfile.h"

#include "support/stderrcapture.h"
#include "support/testenvironment.h"

#include <QTemporaryDir>

using file::MemoryFile;
using testsupport::StderrCapture;

class TestMemoryFile : public QObject
{
    Q_OBJECT

private slots:
    // A view over five caller bytes is open at once with size 5. Asking for 8 bytes yields only
    // the 5 that exist, after which the view is at end and a further read returns 0.
    void externalStorageIsAReadableView()
    {
        char acData[] = "hello";
        MemoryFile view(acData, 5);
        QVERIFY(view.IsOpen());
        QCOMPARE(view.GetSize(), 5u);
        char acOut[8] = {};
        QCOMPARE(view.Read(acOut, 8), 5u);
        QCOMPARE(QByteArray(acOut), QByteArray("hello"));
        QVERIFY(view.IsEOF());
        QCOMPARE(view.Read(acOut, 1), 0u);
    }

    // The owned 4-byte buffer starts closed. Writing 6 bytes stores only 'abcd', moves the
    // position to 4, sets the truncated flag and prints nothing, and a later write stores nothing.
    void writePastCapacityTruncatesSilently()
    {
        MemoryFile memory(4);
        QVERIFY(!memory.IsOpen());
        // Started before the writes, so any warning they printed would fail the final empty check.
        StderrCapture capture;
        QCOMPARE(memory.Write("abcdef", 6), 4u);
        QCOMPARE(memory.GetPosition(), 4u);
        QCOMPARE(memory.GetSize(), 4u);
        QVERIFY(memory.IsTruncated());
        QCOMPARE(memory.Write("x", 1), 0u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(memory.Data()), 4), QByteArray("abcd"));
        QVERIFY(capture.Text().isEmpty());

        // Seeking to 4, which equals the capacity, is refused while 3 succeeds.
        QVERIFY(!memory.Seek(4));
        QVERIFY(memory.Seek(3));
        QCOMPARE(memory.GetPosition(), 3u);
    }

    // Seeking past the current length grows the size to the target (10 of 32) and opens the file.
    // Close then reports success, closes the file and drops the size back to 0.
    void seekExtendsTheLength()
    {
        MemoryFile memory(32);
        QVERIFY(memory.Seek(10));
        QCOMPARE(memory.GetSize(), 10u);
        QVERIFY(memory.IsOpen());
        QVERIFY(memory.Close());
        QVERIFY(!memory.IsOpen());
        QCOMPARE(memory.GetSize(), 0u);
    }

    // Restart on a file left open by a write prints exactly one warning, while on a file never
    // opened it stays silent.
    void restartWarnsOnceWhenOpen()
    {
        MemoryFile memory(64);
        memory.Write("payload", 7);
        StderrCapture capture;
        memory.Restart(16);
        QCOMPARE(capture.Text(),
                 QStringLiteral("Warning: File was not closed! It is closed now.\n"));
        // Both position and size land on the offset passed (16), even though only 7 bytes had been
        // written.
        QCOMPARE(memory.GetPosition(), 16u);
        QCOMPARE(memory.GetSize(), 16u);

        MemoryFile closed(64);
        StderrCapture quiet;
        closed.Restart(16);
        QVERIFY(quiet.Text().isEmpty());
        QCOMPARE(closed.GetPosition(), 16u);
    }

    // Two refusals, each with its own report. One is an owned buffer opened by a write; the other
    // is caller storage explicitly closed, so that only its external origin blocks the resize.
    void resizeRefusals_data()
    {
        QTest::addColumn<bool>("bExternal");
        QTest::addColumn<bool>("bOpen");
        QTest::addColumn<QString>("qsReport");
        QTest::newRow("open") << false << true << "MemoryFile: Can't resize if file is open.\n";
        QTest::newRow("external") << true << false
                                  << "MemoryFile: Can't resize external storage.\n";
    }

    void resizeRefusals()
    {
        QFETCH(bool, bExternal);
        QFETCH(bool, bOpen);
        QFETCH(QString, qsReport);
        char acStorage[8] = {};
        MemoryFile external(acStorage, 8);
        // A view starts open, so closing it keeps the open-file refusal from masking the
        // external-storage one.
        external.Close();
        MemoryFile owned(8);
        MemoryFile& rFile = bExternal ? external : owned;
        if (bOpen)
            rFile.Write("a", 1);
        StderrCapture capture;
        // A refused Resize must also leave the capacity at its old 8 bytes.
        QVERIFY(!rFile.Resize(100));
        QCOMPARE(capture.Text(), qsReport);
        QCOMPARE(rFile.Capacity(), 8u);
    }

    // A zero-capacity buffer may be resized while closed, and the new 100 bytes accept writes.
    void resizeGivesAnEmptyBuffer()
    {
        MemoryFile memory(0);
        QCOMPARE(memory.Capacity(), 0u);
        QVERIFY(memory.Resize(100));
        QCOMPARE(memory.Capacity(), 100u);
        QCOMPARE(memory.Write("abc", 3), 3u);
    }

    // Each row lists what successive ReadLine calls return, with CR LF and LF both stripped. iMax
    // counts the terminating NUL, so a limit of 4 returns 'abcdef' as 'abc' then 'def'. For data
    // with a NUL byte the row expects 'ab', then a null return with the buffer's first byte set to
    // NUL, then 'cd'.
    void readLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("iMax");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("ab\r\ncd") << 16 << QStringList{"ab", "cd"};
        QTest::newRow("lf") << QByteArray("one\ntwo\n") << 16 << QStringList{"one", "two"};
        QTest::newRow("cut at max") << QByteArray("abcdef") << 4 << QStringList{"abc", "def"};
        QTest::newRow("nul ends line")
            << QByteArray("ab\0cd", 5) << 16 << QStringList{"ab", "<null>", "cd"};
    }

    void readLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, iMax);
        QFETCH(QStringList, lines);
        MemoryFile memory(content.constData(), std::uint32_t(content.size()));
        // Prefilled with 'x', so a line only matches if ReadLine wrote its bytes and its
        // terminator.
        std::vector<char> buffer(std::size_t(iMax), 'x');
        for (const QString& rqsExpected : lines)
        {
            // Each call continues where the previous one stopped.
            const char* pcLine = memory.ReadLine(buffer.data(), std::uint32_t(iMax));
            if (rqsExpected == "<null>")
            {
                QVERIFY(pcLine == nullptr);
                QCOMPARE(buffer[0], '\0');
                continue;
            }
            QVERIFY(pcLine == buffer.data());
            QCOMPARE(QString::fromLatin1(pcLine), rqsExpected);
        }
    }

    // The version is read as two bytes, low byte first, and checked against the maximum 2.
    // Versions 1 and 2 are returned as read. Version 3, version 0 and a one-byte file all return 0
    // and print the report; the short file reports version 0.
    void versionCheck_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("iExpected");
        QTest::addColumn<QString>("qsReport");
        QTest::newRow("current") << QByteArray("\x02\x00", 2) << 2 << QString();
        QTest::newRow("older") << QByteArray("\x01\x00", 2) << 1 << QString();
        QTest::newRow("newer") << QByteArray("\x03\x00", 2) << 0
                               << "Section: Invalid version 3 > 2.\n";
        QTest::newRow("zero") << QByteArray("\x00\x00", 2) << 0
                              << "Section: Invalid version 0 > 2.\n";
        QTest::newRow("truncated")
            << QByteArray("\x01", 1) << 0 << "Section: Invalid version 0 > 2.\n";
    }

    void versionCheck()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, iExpected);
        QFETCH(QString, qsReport);
        MemoryFile memory(content.constData(), std::uint32_t(content.size()));
        StderrCapture capture;
        QCOMPARE(int(memory.CheckVersion("Section", 2)), iExpected);
        QCOMPARE(capture.Text(), qsReport);
    }

    // The comparison stops at a zero in the expected text, so 'OFONT.1' with its trailing NUL
    // matches an 8-byte check. Lengths above 32 are refused with their own report, and a file
    // shorter than the magic prints the bytes it has.
    void magicCheck_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("iLen");
        QTest::addColumn<bool>("bMatch");
        QTest::addColumn<QString>("qsReport");
        QTest::newRow("match") << QByteArray("FACETRA1rest") << 8 << true << QString();
        QTest::newRow("zero ends comparison")
            << QByteArray("OFONT.1\0", 8) << 8 << true << QString();
        QTest::newRow("mismatch") << QByteArray("FACETRA2") << 8 << false
                                  << "Invalid magic 'FACETRA1' 'FACETRA2'.\n";
        QTest::newRow("too long") << QByteArray(40, 'A') << 33 << false
                                  << "Magic size is too long.\n";
        QTest::newRow("short file")
            << QByteArray("FACE") << 8 << false << "Invalid magic 'FACETRA1' 'FACE'.\n";
    }

    void magicCheck()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, iLen);
        QFETCH(bool, bMatch);
        QFETCH(QString, qsReport);
        MemoryFile memory(content.constData(), std::uint32_t(content.size()));
        // The expected magic is chosen by the content's first bytes. For the too-long row the
        // content itself serves, since only the length refusal is under test.
        const char* pcMagic = content.startsWith("OFONT") ? "OFONT.1" : "FACETRA1";
        if (iLen > 32)
            pcMagic = content.constData();
        StderrCapture capture;
        QCOMPARE(memory.CheckMagic(pcMagic, std::uint32_t(iLen)), bMatch);
        QCOMPARE(capture.Text(), qsReport);
    }

    // Strings are stored as a two-byte length, low byte first, followed by the bytes. 'engine'
    // takes 2+6 bytes and the empty string 2, so the position is 10 and the first two bytes are 06
    // 00.
    void stringsRoundTrip()
    {
        MemoryFile memory(64);
        QVERIFY(memory.WriteString("engine"));
        QVERIFY(memory.WriteString(QByteArray()));
        QCOMPARE(memory.GetPosition(), 2u + 6u + 2u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(memory.Data()), 2),
                 QByteArray("\x06\x00", 2));
        // Rewinds before reading; the written bytes stay in place to be read back.
        memory.Seek(0);
        QCOMPARE(memory.ReadString(), QByteArray("engine"));
        QCOMPARE(memory.ReadString(), QByteArray());
    }

    // A length beyond the file yields only the bytes present ('abc' for 0x10). A length of FFFF
    // yields an empty string, and so does a file too short to hold the length.
    void readStringStopsAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("length beyond file") << QByteArray("\x10\x00"
                                                          "abc",
                                                          5)
                                            << QByteArray("abc");
        QTest::newRow("negative length") << QByteArray("\xFF\xFF"
                                                       "abc",
                                                       5)
                                         << QByteArray();
        QTest::newRow("no length") << QByteArray("\x05", 1) << QByteArray();
    }

    void readStringStopsAtTheEnd()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        MemoryFile memory(content.constData(), std::uint32_t(content.size()));
        QCOMPARE(memory.ReadString(), expected);
    }

    // A view over const bytes refuses writes by returning 0, and the source bytes stay unchanged.
    void readOnlyViewKeepsItsBytes()
    {
        const QByteArray content("constant");
        MemoryFile view(content.constData(), std::uint32_t(content.size()));
        view.Seek(0);
        QCOMPARE(view.Write("XX", 2), 0u);
        QCOMPARE(content, QByteArray("constant"));
    }

    // FileQt writes 11 bytes, seeks to 7 and restarts at 0. The size afterwards is 7, the position
    // sought rather than the argument. Reading back gives 'ab' and 'cd' with CR LF and LF removed,
    // then null once the file ends.
    void fileQtReadsLinesAndTruncates()
    {
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("lines.txt");
        {
            file::FileQt out(qsPath);
            QVERIFY(out.Open(QIODevice::WriteOnly));
            QCOMPARE(out.Write("ab\r\ncd\nrest", 11), 11u);
            QVERIFY(out.Seek(7));
            out.Restart(0);
            QCOMPARE(out.GetSize(), 7u);
        }
        file::FileQt in(qsPath);
        QVERIFY(in.Open(QIODevice::ReadOnly));
        char acLine[16];
        QCOMPARE(QByteArray(in.ReadLine(acLine, sizeof(acLine))), QByteArray("ab"));
        QCOMPARE(QByteArray(in.ReadLine(acLine, sizeof(acLine))), QByteArray("cd"));
        QVERIFY(in.ReadLine(acLine, sizeof(acLine)) == nullptr);
        QVERIFY(in.IsEOF());
    }

    // Instance before Create returns null and prints a report. Create makes the shared buffer with
    // the given capacity. A second Create returns the same object, prints a notice and keeps the
    // first capacity of 102400.
    void sharedInstanceIsCreatedOnce()
    {
        StderrCapture capture;
        QVERIFY(file::SharedMemFile::Instance() == nullptr);
        QCOMPARE(capture.Text(), QStringLiteral("SharedMemFile: Instance was not created yet.\n"));

        file::SharedMemFile* pShared = file::SharedMemFile::Create(102400);
        QVERIFY(pShared != nullptr);
        QCOMPARE(pShared->Capacity(), 102400u);
        QVERIFY(file::SharedMemFile::Instance() == pShared);

        StderrCapture second;
        QVERIFY(file::SharedMemFile::Create(10) == pShared);
        QCOMPARE(second.Text(), QStringLiteral("SharedMemFile: Instance already created.\n"));
        QCOMPARE(pShared->Capacity(), 102400u);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
FACETRA_TEST_MAIN(TestMemoryFile)
#include "tst_memoryfile.moc"
