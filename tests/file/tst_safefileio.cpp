/*
 * Tests a writer that replaces files and a reader capped at a byte limit, using real file system
 * objects in temporary folders. The writer is checked for keeping mode, owner and group, for
 * writing in place through FIFOs, read-only folders and hard links, and for following symbolic
 * links. It must also refuse what it cannot write and give an error text. The reader is checked
 * for reading at most one byte past its limit from regular, sparse and endless sources. It must
 * also fail at once on a FIFO without a writer, a missing file or a folder. The helpers in the
 * unnamed namespace use QFile and POSIX calls directly, so each result is checked apart from the
 * code under test.
 */
#include "file/boundedfilereader.h"
#include "file/safefilewriter.h"

#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using file::BoundedFileReader;
using file::SafeFileWriter;

namespace
{

// The bytes every write test stores and expects back.
const QByteArray Content("<project>new</project>\n");

// Returns a marker instead of an empty array when the file can't be opened, so a failed open never
// equals empty content.
QByteArray ReadAll(const QString& rqsPath)
{
    QFile file(rqsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failing check here marks the test failed but only returns from this helper, so the calling
// slot carries on.
void WriteRaw(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(rBytes), qint64(rBytes.size()));
}

// Uses lstat, so for a symbolic link the link itself is described. When the call fails, the zeroed
// struct is returned.
struct stat Stat(const QString& rqsPath)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(rqsPath).constData(), &info);
    return info;
}

// Creates a named pipe that only the owner can read and write; returns true on success.
bool MakeFifo(const QString& rqsPath)
{
    return ::mkfifo(QFile::encodeName(rqsPath).constData(), 0600) == 0;
}

} // namespace

class TestSafeFileIo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The stream tests' writers see a closed pipe as an error, not as a fatal signal.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // The old file is larger than the new content and has mode 0640. After the write, the test
    // checks the content, the mode, and a folder listing (hidden entries included) that holds no
    // leftover temporary.
    void replacesRegularFileKeepingModeAndLeavesNoTemporary()
    {
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("a.fcp");
        WriteRaw(qsPath, QByteArray(4096, 'o'));
        QFile::setPermissions(qsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup);
        QString qsError;
        QVERIFY2(SafeFileWriter::Write(qsPath, Content, &qsError), qPrintable(qsError));
        QCOMPARE(ReadAll(qsPath), Content);
        QCOMPARE(Stat(qsPath).st_mode & 0777, mode_t(0640));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("a.fcp"));

        // The owner and group stay where the user may keep them (the superuser always may).
        if (::geteuid() == 0)
        {
            // These ids differ from the runner's root ids of 0, so a write that handed the file to
            // its writer would show up.
            const uid_t otherOwner = 1;
            const gid_t otherGroup = 1;
            QVERIFY(::chown(QFile::encodeName(qsPath).constData(), otherOwner, otherGroup) == 0);
            QVERIFY(SafeFileWriter::Write(qsPath, Content + Content));
            QCOMPARE(Stat(qsPath).st_uid, otherOwner);
            QCOMPARE(Stat(qsPath).st_gid, otherGroup);
        }

        // A new file gets the usual permissions, not the temporary file's private ones.
        const QString qsNew = dir.filePath("b.fcp");
        QVERIFY(SafeFileWriter::Write(qsNew, Content));
        // The umask can only be read by setting it, so it is set to 0 and restored at once. The
        // expected mode is 0666 without the masked bits, for example 0644 for a mask of 022.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(Stat(qsNew).st_mode & 0777, mode_t(0666 & ~mask));
    }

    // The bytes must reach the reader through the pipe, and the path must stay a FIFO rather than
    // be replaced by a regular file. The reader thread opens only after 50 ms, so the write must
    // wait for it.
    void fifoWithReaderGetsBytesAndStaysFifo()
    {
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("out.fcp");
        QVERIFY(MakeFifo(qsPath));
        QByteArray received;
        std::thread reader(
            [&]
            {
                // The writer waits a moment for a reader that comes late.
                QThread::msleep(50);
                received = ReadAll(qsPath);
            });
        const bool bWritten = SafeFileWriter::Write(qsPath, Content);
        reader.join();
        QVERIFY(bWritten);
        QCOMPARE(received, Content);
        QVERIFY(S_ISFIFO(Stat(qsPath).st_mode));
    }

    // Each kind gives a path the writer must refuse with an error text: a FIFO nobody reads, a
    // folder, a file the owner can only read, and a path inside a folder that doesn't exist.
    void refusesWhatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO without reader") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("missing folder") << "missing";
    }

    void refusesWhatCannotBeWritten()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString qsPath = dir.filePath("target");
        if (kind == "fifo")
            QVERIFY(MakeFifo(qsPath));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("target"));
        else if (kind == "missing")
            qsPath = dir.filePath("nowhere/target");
        else
        {
            WriteRaw(qsPath, "old");
            QFile::setPermissions(qsPath, QFileDevice::ReadOwner);
            if (::geteuid() == 0)
                QSKIP("the superuser may write any file");
        }
        QString qsError;
        QVERIFY(!SafeFileWriter::Write(qsPath, Content, &qsError, 0));
        QVERIFY(!qsError.isEmpty());
        // Beyond the refusal, a read-only file must keep its old bytes and a FIFO must stay a
        // FIFO, showing nothing was put in their place.
        if (kind == "readonly")
            QCOMPARE(ReadAll(qsPath), QByteArray("old"));
        if (kind == "fifo")
            QVERIFY(S_ISFIFO(Stat(qsPath).st_mode));
    }

    // In both cases the file can't simply be replaced. Either the folder can't take a new entry,
    // or the file has a second name that must see the new content. An unchanged inode number shows
    // the file was rewritten in place.
    void writesInPlaceForReadOnlyFolderAndHardLinks_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("read-only folder") << true << false;
        QTest::newRow("hard link") << false << true;
    }

    void writesInPlaceForReadOnlyFolderAndHardLinks()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(bool, hardLink);
        QTemporaryDir dir;
        const QString qsFolder = dir.filePath("project");
        QVERIFY(QDir(dir.path()).mkdir("project"));
        const QString qsPath = qsFolder + "/a.fcp";
        const QString qsLink = dir.filePath("link.fcp");
        WriteRaw(qsPath, QByteArray(10000, 'o'));
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(qsPath), QFile::encodeName(qsLink)) == 0);
        const ino_t inode = Stat(qsPath).st_ino;
        if (readOnlyFolder)
            QFile::setPermissions(qsFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString qsError;
        const bool bWritten = SafeFileWriter::Write(qsPath, Content, &qsError);
        // Write permission is restored before any check, so a failing check still leaves a folder
        // that QTemporaryDir can remove.
        QFile::setPermissions(qsFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QVERIFY2(bWritten, qPrintable(qsError));
        QCOMPARE(ReadAll(qsPath), Content);
        if (hardLink)
            QCOMPARE(ReadAll(qsLink), Content);
        // The superuser may add entries to a read-only folder, so for that row the inode is
        // compared only for other users; for the hard link it is always compared.
        if (::geteuid() != 0 || hardLink)
            QCOMPARE(Stat(qsPath).st_ino, inode);
    }

    // Writing through a symbolic link changes the file it points to and leaves the link in place,
    // which Stat sees because it uses lstat.
    void followsSymbolicLink()
    {
        QTemporaryDir dir;
        const QString qsTarget = dir.filePath("real.fcp");
        const QString qsLink = dir.filePath("link.fcp");
        WriteRaw(qsTarget, "old");
        QVERIFY(QFile::link(qsTarget, qsLink));
        QVERIFY(SafeFileWriter::Write(qsLink, Content));
        QVERIFY(S_ISLNK(Stat(qsLink).st_mode));
        QCOMPARE(ReadAll(qsTarget), Content);
    }

    // With a limit of 100, files up to 100 bytes are read in full with stRead. Larger files give
    // stTooLarge with exactly 101 bytes, the one extra byte showing the overflow.
    void readsAtMostLimitPlusOne_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("read");
        QTest::newRow("empty") << 0 << int(BoundedFileReader::stRead) << 0;
        QTest::newRow("at the limit") << 100 << int(BoundedFileReader::stRead) << 100;
        QTest::newRow("one beyond") << 101 << int(BoundedFileReader::stTooLarge) << 101;
        QTest::newRow("far beyond") << 300000 << int(BoundedFileReader::stTooLarge) << 101;
    }

    void readsAtMostLimitPlusOne()
    {
        QFETCH(int, size);
        QFETCH(int, status);
        QFETCH(int, read);
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("in.fcp");
        // The letters cycle from a to z, so bytes read from the wrong offset would fail the
        // comparison.
        QByteArray content(size, 'x');
        for (int i = 0; i < size; ++i)
            content[i] = char('a' + i % 26);
        WriteRaw(qsPath, content);
        QByteArray bytes;
        QCOMPARE(int(BoundedFileReader::Read(qsPath, 100, &bytes)), status);
        QCOMPARE(bytes, content.left(read));
    }

    // A 3 GiB file made by resize, yet for a limit of 1000 the reader stops at 1001 bytes instead
    // of reading the whole length.
    void hugeSparseFileStopsAtLimit()
    {
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("sparse.fcp");
        QFile file(qsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(3) * 1024 * 1024 * 1024));
        file.close();
        QByteArray bytes;
        QCOMPARE(BoundedFileReader::Read(qsPath, 1000, &bytes), BoundedFileReader::stTooLarge);
        QCOMPARE(bytes.size(), 1001);
    }

    // A FIFO fed without end by a writer thread; the reader must stop at limit+1 bytes of 'z' and
    // report stTooLarge.
    void endlessStreamStopsAtLimit()
    {
        QTemporaryDir dir;
        const QString qsPath = dir.filePath("stream");
        QVERIFY(MakeFifo(qsPath));
        const int iLimit = 200000;
        std::atomic<qint64> written(0);
        std::atomic<bool> done(false);
        std::atomic<bool> finished(false);
        std::thread writer(
            [&]
            {
                const QByteArray chunk(4096, 'z');
                // Each round waits for a reader and writes until it goes away; a reader that
                // found the pipe empty and left ends a round early.
                while (!done)
                {
                    // Blocks until a reader opens. The inner loop ends when a write fails after
                    // the reader closes, since SIGPIPE is ignored.
                    const int fd = ::open(QFile::encodeName(qsPath).constData(), O_WRONLY);
                    while (fd >= 0 && ::write(fd, chunk.constData(), size_t(chunk.size())) > 0)
                        written += chunk.size();
                    if (fd >= 0)
                        ::close(fd);
                }
                finished = true;
            });
        QByteArray bytes;
        // Starts as stFailed so the loop runs; it retries up to 500 times, 10 ms apart, while the
        // reader finds the pipe empty.
        BoundedFileReader::Status status = BoundedFileReader::stFailed;
        // The reader may open before the writer: an empty pipe is then reported, not awaited.
        for (int i = 0; i < 500 && status == BoundedFileReader::stFailed; ++i)
        {
            status = BoundedFileReader::Read(qsPath, iLimit, &bytes);
            if (status == BoundedFileReader::stFailed)
                QThread::msleep(10);
        }
        // Brief visits of a reader let the writer's last open return, so it sees it is done.
        done = true;
        while (!finished)
        {
            ::close(::open(QFile::encodeName(qsPath).constData(), O_RDONLY | O_NONBLOCK));
            QThread::msleep(1);
        }
        writer.join();
        QCOMPARE(status, BoundedFileReader::stTooLarge);
        QCOMPARE(bytes.size(), iLimit + 1);
        QCOMPARE(bytes, QByteArray(iLimit + 1, 'z'));
        // The writer got no further than what a pipe buffers beyond the bytes read.
        QVERIFY(written.load() < iLimit + 1 + 2 * 1024 * 1024);
    }

    // Each path must fail without waiting, empty the stale output and give an error text. When the
    // text is empty, the path is printed with the failure.
    void fifoWithoutWriterAndMissingFileFailAtOnce()
    {
        QTemporaryDir dir;
        const QString qsFifo = dir.filePath("quiet");
        QVERIFY(MakeFifo(qsFifo));
        for (const QString& rqsPath : {qsFifo, dir.filePath("missing.fcp"), dir.path()})
        {
            QByteArray bytes("stale");
            QString qsError;
            QCOMPARE(BoundedFileReader::Read(rqsPath, 1000, &bytes, &qsError),
                     BoundedFileReader::stFailed);
            QVERIFY(bytes.isEmpty());
            QVERIFY2(!qsError.isEmpty(), qPrintable(rqsPath));
        }
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
FACETRA_TEST_MAIN(TestSafeFileIo)
#include "tst_safefileio.moc"
