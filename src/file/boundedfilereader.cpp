/*
 * Reads a path, or standard input when SafeFileWriter::IsStandardStream accepts the path, into a
 * byte array while never asking for more than the limit plus one byte; getting that extra byte is
 * how a too large source is told apart. Failures come back as the system's error text.
 */
#include "boundedfilereader.h"

#include "safefilewriter.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{

namespace
{

constexpr qint64 kChunk = 64 * 1024;

QString SystemError(int iErrno)
{
    return QString::fromLocal8Bit(std::strerror(iErrno));
}

// Opens the file without waiting for a FIFO's writer, then makes reads wait for data again.
int OpenForReading(const QString& rqsPath)
{
    const QByteArray name = QFile::encodeName(rqsPath);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fd;
    const int iFlags = ::fcntl(fd, F_GETFL);
    if (iFlags >= 0)
        ::fcntl(fd, F_SETFL, iFlags & ~O_NONBLOCK);
    return fd;
}

// Reads until the end or until iWanted bytes; -1 with errno set on a read error.
qint64 ReadUpTo(int fd, qint64 iWanted, QByteArray* pBytes)
{
    qint64 iTotal = 0;
    while (iTotal < iWanted)
    {
        const qint64 iStep = qMin(kChunk, iWanted - iTotal);
        // The array grows by at most one 64 KiB chunk per read and is cut to the bytes actually
        // read at the end.
        pBytes->resize(int(iTotal + iStep));
        const ssize_t iRead = ::read(fd, pBytes->data() + iTotal, size_t(iStep));
        // A read interrupted by a signal is retried.
        if (iRead < 0 && errno == EINTR)
            continue;
        if (iRead < 0)
            return -1;
        if (iRead == 0)
            break;
        iTotal += iRead;
    }
    pBytes->resize(int(iTotal));
    return iTotal;
}

} // namespace

BoundedFileReader::Status BoundedFileReader::Read(const QString& rqsPath, qint64 maxBytes,
                                                  QByteArray* pBytes, QString* pqsError)
{
    QString qsIgnored;
    QString& rqsError = pqsError ? *pqsError : qsIgnored;
    pBytes->clear();
    const bool bStdin = SafeFileWriter::IsStandardStream(rqsPath);
    const int fd = bStdin ? STDIN_FILENO : OpenForReading(rqsPath);
    if (fd < 0)
    {
        rqsError = SystemError(errno);
        return stFailed;
    }
    struct stat info = {};
    const bool bKnown = ::fstat(fd, &info) == 0;
    Status status = stFailed;
    if (bKnown && S_ISDIR(info.st_mode))
    {
        rqsError = SystemError(EISDIR);
    }
    else
    {
        // The buffer never grows beyond a QByteArray's reach, whatever the caller asks.
        const qint64 iWanted = qBound<qint64>(0, maxBytes, INT32_MAX - kChunk) + 1;
        const qint64 iRead = ReadUpTo(fd, iWanted, pBytes);
        if (iRead < 0)
            rqsError = SystemError(errno);
        else if (iRead == 0 && bKnown && S_ISFIFO(info.st_mode) && !bStdin)
            rqsError = QStringLiteral("Nothing was written into the pipe.");
        else
            status = iRead >= iWanted ? stTooLarge : stRead;
    }
    // Standard input is left open for the rest of the process.
    if (!bStdin)
        ::close(fd);
    if (status == stFailed)
        pBytes->clear();
    return status;
}

} // namespace file
