/*
 * Keeps a recovery copy of an unsaved project as three files per session under the "recovery"
 * folder of the application's data location: the copy (".fcp"), the project's file name (".name")
 * and a lock (".lock"), all named after the session. SetPending starts the timer, and each timeout
 * calls WriteNow. WriteNow asks the snapshot callback for bytes, takes the lock on its first
 * write, then writes the name and the copy. RemoveCopy, reached when changes stop being pending
 * and from the destructor, deletes this session's files only while the lock is held. Leftovers,
 * ReadLeftover and Remove deal with copies whose lock nobody holds.
 */
#include "autosave.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "app/qwafilemanager.h"
#include "file/safefilewriter.h"

namespace gui
{

namespace
{

const char* const CopySuffix = ".fcp";
const char* const NameSuffix = ".name";
const char* const LockSuffix = ".lock";

QString Sibling(const QString& rqsCopyPath, const char* pSuffix)
{
    QString qsPath = rqsCopyPath;
    // Swaps the copy suffix for another one: "1234-00ab12cd.fcp" with ".lock" gives
    // "1234-00ab12cd.lock". This relies on the path ending in ".fcp", as every path from
    // SessionPath(CopySuffix) and from the filter in Leftovers does.
    qsPath.chop(int(qstrlen(CopySuffix)));
    return qsPath + QLatin1String(pSuffix);
}

// Flushed to disk before it counts: a recovery copy exists for the power cut.
bool WriteWhole(const QString& rqsPath, const QByteArray& rBytes)
{
    return file::SafeFileWriter::Write(rqsPath, rBytes);
}

} // namespace

AutoSave::AutoSave(Snapshot snapshot, QObject* pParent)
    : QObject(pParent), m_snapshot(std::move(snapshot))
{
    // The process id plus a random 32-bit value as 8 zero-padded hex digits: pid 1234 and 0xab12cd
    // give "1234-00ab12cd". A reused pid therefore still yields different file names.
    m_qsSession = QStringLiteral("%1-%2")
                      .arg(QCoreApplication::applicationPid())
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    m_timer.setInterval(IntervalSeconds() * 1000);
    connect(&m_timer, &QTimer::timeout, this, &AutoSave::WriteNow);
}

AutoSave::~AutoSave()
{
    // Removes nothing unless this object holds the lock, so a session that never wrote a copy
    // leaves the folder untouched.
    RemoveCopy();
}

int AutoSave::IntervalSeconds()
{
    bool bOk = false;
    const int iSeconds = webass::QWAFileManager::Value(QStringLiteral("AutoSave/interval"),
                                                       QString::number(DefaultIntervalSeconds))
                             .toInt(&bOk);
    // A value that is not a number, or is negative, falls back to 60 seconds; 0 is kept and means
    // off.
    return bOk && iSeconds >= 0 ? iSeconds : DefaultIntervalSeconds;
}

QString AutoSave::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

QString AutoSave::SessionPath(const char* pSuffix) const
{
    return Folder() + QLatin1Char('/') + m_qsSession + QLatin1String(pSuffix);
}

QString AutoSave::CopyPath() const
{
    return SessionPath(CopySuffix);
}

void AutoSave::SetPending(bool bPending)
{
    if (!bPending)
    {
        m_timer.stop();
        RemoveCopy();
        return;
    }
    // Starting only an inactive timer keeps each new change from restarting the countdown, so
    // copies still come once per interval during continuous editing. The setting is read again
    // here, so a changed interval applies from the next start.
    if (IntervalSeconds() > 0 && !m_timer.isActive())
        m_timer.start(IntervalSeconds() * 1000);
}

bool AutoSave::WriteNow()
{
    QByteArray bytes;
    QString qsFileName;
    // A missing callback, or a snapshot that answers false, writes nothing and leaves any earlier
    // copy as it was.
    if (!m_snapshot || !m_snapshot(&bytes, &qsFileName))
        return false;
    if (!QDir().mkpath(Folder()))
    {
        qWarning("AutoSave: cannot create %s", qPrintable(Folder()));
        return false;
    }
    // The lock tells later sessions that this copy still has a living owner.
    if (!m_pLock)
    {
        auto pLock = std::make_unique<QLockFile>(SessionPath(LockSuffix));
        // With a stale time of 0, age alone never makes the lock stale, so a long session does not
        // lose it. tryLock(0) does not wait; on failure the next timeout tries again.
        pLock->setStaleLockTime(0);
        if (!pLock->tryLock(0))
            return false;
        // The lock is then held until RemoveCopy releases it.
        m_pLock = std::move(pLock);
    }
    // The name first: a copy never exists without the name of the file it belongs to.
    if (!WriteWhole(SessionPath(NameSuffix), qsFileName.toUtf8()) || !WriteWhole(CopyPath(), bytes))
    {
        qWarning("AutoSave: cannot write %s", qPrintable(CopyPath()));
        return false;
    }
    return true;
}

void AutoSave::RemoveCopy()
{
    // Also makes a second call harmless, because the first call resets the lock.
    if (!m_pLock)
        return;
    QFile::remove(CopyPath());
    QFile::remove(SessionPath(NameSuffix));
    m_pLock->unlock();
    m_pLock.reset();
}

QList<AutoSave::Leftover> AutoSave::Leftovers()
{
    QList<Leftover> leftovers;
    // Only "*.fcp" files are listed; each copy's name and lock files are derived from its path.
    QDirIterator it(Folder(), {QStringLiteral("*") + QLatin1String(CopySuffix)}, QDir::Files);
    while (it.hasNext())
    {
        const QString qsCopy = it.next();
        // A lock that can be taken belongs to a session that is gone.
        QLockFile lock(Sibling(qsCopy, LockSuffix));
        lock.setStaleLockTime(0);
        // A lock still held by a running session fails at once, and that copy is not offered.
        if (!lock.tryLock(0))
            continue;
        // Released again at once: the leftover stays unlocked until Remove deletes its files.
        lock.unlock();
        QFile name(Sibling(qsCopy, NameSuffix));
        Leftover leftover;
        leftover.copyPath = qsCopy;
        if (name.open(QIODevice::ReadOnly))
            leftover.fileName = QString::fromUtf8(name.read(64 * 1024));
        // The copy's modification time stands for when it was saved.
        leftover.saved = QFileInfo(qsCopy).lastModified();
        leftovers.append(leftover);
    }
    return leftovers;
}

bool AutoSave::ReadLeftover(const Leftover& rLeftover, QByteArray* pBytes)
{
    return webass::QWAFileManager::ReadFile(rLeftover.copyPath, pBytes);
}

void AutoSave::Remove(const Leftover& rLeftover)
{
    // Deletes all three files of that session, the lock included.
    QFile::remove(rLeftover.copyPath);
    QFile::remove(Sibling(rLeftover.copyPath, NameSuffix));
    QFile::remove(Sibling(rLeftover.copyPath, LockSuffix));
}

} // namespace gui
