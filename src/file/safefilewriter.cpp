#include "safefilewriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{

namespace
{

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;
constexpr int kReaderPollMs = 10;

// Sets *pqsError from errno and returns false, so failures read as one line.
bool Fail(QString* pqsError, int iErrno)
{
    if (pqsError)
        *pqsError = QString::fromLocal8Bit(std::strerror(iErrno));
    return false;
}

// A reader that goes away would end the whole program with SIGPIPE; the write should fail with
// EPIPE instead. The signal is held back for this thread and a pending one is taken away.
class PipeSignalGuard
{
public:
    PipeSignalGuard()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~PipeSignalGuard()
    {
        const struct timespec noWait = {0, 0};
        while (sigtimedwait(&m_pipe, nullptr, &noWait) > 0)
        {
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    PipeSignalGuard(const PipeSignalGuard&) = delete;
    PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
};

// Writes every byte; 0 when done, else the errno of the failure.
int WriteAll(int fd, const QByteArray& rBytes)
{
    PipeSignalGuard guard;
    const char* pData = rBytes.constData();
    qint64 iLeft = rBytes.size();
    while (iLeft > 0)
    {
        const ssize_t iWritten = ::write(fd, pData, size_t(iLeft));
        if (iWritten < 0 && errno == EINTR)
            continue;
        if (iWritten < 0)
            return errno;
        if (iWritten == 0)
            return EIO;
        pData += iWritten;
        iLeft -= iWritten;
    }
    return 0;
}

// Closes fd, keeping the first error: close reports deferred write errors on some file systems.
int CloseKeeping(int fd, int iError)
{
    const int iClosed = ::close(fd) == 0 ? 0 : errno;
    return iError != 0 ? iError : iClosed;
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Opens without blocking; a FIFO without a reader (ENXIO) is tried again every few
// milliseconds until the wait is over.
int OpenStraight(const QByteArray& rName, int iReaderWaitMs)
{
    const int iFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int iWaited = 0;
    for (;;)
    {
        const int fd = ::open(rName.constData(), iFlags);
        if (fd >= 0 || errno != ENXIO || iWaited >= iReaderWaitMs)
            return fd;
        ::usleep(kReaderPollMs * 1000);
        iWaited += kReaderPollMs;
    }
}

// A FIFO or device: no temporary file, no rename, no truncation, no flush to disk.
bool WriteStraight(const QByteArray& rName, const QByteArray& rBytes, int iReaderWaitMs,
                   QString* pqsError)
{
    const int fd = OpenStraight(rName, iReaderWaitMs);
    if (fd < 0 && errno == ENXIO)
    {
        if (pqsError)
            *pqsError = QStringLiteral("Nothing reads from the pipe.");
        return false;
    }
    if (fd < 0)
        return Fail(pqsError, errno);
    const int iFlags = ::fcntl(fd, F_GETFL);
    if (iFlags >= 0)
        ::fcntl(fd, F_SETFL, iFlags & ~O_NONBLOCK);
    const int iError = CloseKeeping(fd, WriteAll(fd, rBytes));
    return iError == 0 || Fail(pqsError, iError);
}

bool WriteInPlace(const QByteArray& rName, const QByteArray& rBytes, QString* pqsError)
{
    const int fd = ::open(rName.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(pqsError, errno);
    // Cutting after writing keeps the old content whole until the new one is there.
    int iError = WriteAll(fd, rBytes);
    if (iError == 0 && ::ftruncate(fd, rBytes.size()) != 0)
        iError = errno;
    if (iError == 0 && ::fsync(fd) != 0)
        iError = errno;
    iError = CloseKeeping(fd, iError);
    return iError == 0 || Fail(pqsError, iError);
}

int SyncFolder(const QByteArray& rFolder)
{
    const int fd = ::open(rFolder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int iError = ::fsync(fd) == 0 ? 0 : errno;
    // Some file systems cannot flush a folder; the rename is as safe as they make it.
    if (iError == EINVAL || iError == EROFS)
        iError = 0;
    return CloseKeeping(fd, iError);
}

// Temporary file beside the target, flushed, renamed over it. Returns 0 or the errno.
int WriteReplacing(const QByteArray& rName, const QByteArray& rBytes, const struct stat* pOld)
{
    const QFileInfo info(QFile::decodeName(rName));
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int iError = WriteAll(fd, rBytes);
    // The superuser keeps the owner too; others may keep the group only where they belong to
    // it, and otherwise the new file has their own group, as any new file would.
    if (iError == 0 && pOld && ::fchown(fd, pOld->st_uid, pOld->st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), pOld->st_gid);
    // After the owner: changing it clears the set-id bits.
    const mode_t mode = pOld ? (pOld->st_mode & kPermissionBits) : (kNewFileMode & ~CurrentUmask());
    if (iError == 0 && ::fchmod(fd, mode) != 0)
        iError = errno;
    if (iError == 0 && ::fsync(fd) != 0)
        iError = errno;
    iError = CloseKeeping(fd, iError);
    if (iError == 0 && ::rename(temporary.constData(), rName.constData()) != 0)
        iError = errno;
    if (iError != 0)
    {
        ::unlink(temporary.constData());
        return iError;
    }
    return SyncFolder(folder);
}

bool IsFolderWritable(const QByteArray& rName)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(rName)).absolutePath());
    return ::access(folder.constData(), W_OK) == 0;
}

} // namespace

bool SafeFileWriter::IsStandardStream(const QString& rqsPath)
{
    return rqsPath == QLatin1String("-");
}

bool SafeFileWriter::Write(const QString& rqsPath, const QByteArray& rBytes, QString* pqsError,
                           int iReaderWaitMs)
{
    if (IsStandardStream(rqsPath))
    {
        std::fflush(stdout);
        const int iError = WriteAll(STDOUT_FILENO, rBytes);
        return iError == 0 || Fail(pqsError, iError);
    }
    if (rqsPath.isEmpty())
        return Fail(pqsError, ENOENT);

    QByteArray name = QFile::encodeName(rqsPath);
    struct stat old = {};
    const bool bExists = ::stat(name.constData(), &old) == 0;
    if (bExists && S_ISDIR(old.st_mode))
        return Fail(pqsError, EISDIR);
    if (bExists && !S_ISREG(old.st_mode))
        return WriteStraight(name, rBytes, iReaderWaitMs, pqsError);
    if (!bExists)
    {
        const int iError = WriteReplacing(name, rBytes, nullptr);
        return iError == 0 || Fail(pqsError, iError);
    }

    // A link is followed, so the file it names gets the new content and the link stays.
    const QString qsTarget = QFileInfo(rqsPath).canonicalFilePath();
    if (!qsTarget.isEmpty())
        name = QFile::encodeName(qsTarget);
    // A file the user may not write is not replaced behind its back, even in a writable folder.
    if (::access(name.constData(), W_OK) != 0)
        return Fail(pqsError, errno);
    const bool bInPlace = old.st_nlink > 1 || !IsFolderWritable(name);
    if (!bInPlace)
    {
        const int iError = WriteReplacing(name, rBytes, &old);
        if (iError == 0)
            return true;
        if (iError != EACCES && iError != EPERM)
            return Fail(pqsError, iError);
    }
    return WriteInPlace(name, rBytes, pqsError);
}

} // namespace file
