#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace gui
{

// Keeps a recovery copy of a project with unsaved changes. While changes are pending a copy
// is written every interval (setting "AutoSave/interval" in seconds, 60 by default, 0 off) to
// the application's data folder; saving, discarding and a clean end remove it. Each session
// holds a lock beside its copy, so a copy whose lock is free at start was left by a session
// that did not end cleanly and can be offered for recovery. The user's own file is never
// written here.
class AutoSave : public QObject
{
    Q_OBJECT

public:
    // Fills the project's bytes and its file name; false when there is nothing to keep.
    using Snapshot = std::function<bool(QByteArray* pBytes, QString* pqsFileName)>;

    // A copy left behind by an earlier session.
    struct Leftover
    {
        QString copyPath;
        QString fileName; // the project's own file name when it was copied
        QDateTime saved;
    };

    static constexpr int DefaultIntervalSeconds = 60;

    explicit AutoSave(Snapshot snapshot, QObject* pParent = nullptr);
    // A clean end: the copy goes with the session.
    ~AutoSave() override;

    // Changes are pending (the copy is kept up to date) or not (the copy is removed).
    void SetPending(bool bPending);
    // Writes the copy now; false when there was nothing to write or it failed.
    bool WriteNow();
    QString CopyPath() const;

    // The interval from the settings store, in seconds; 0 turns copies off.
    static int IntervalSeconds();
    static QString Folder();
    static QList<Leftover> Leftovers();
    static bool ReadLeftover(const Leftover& rLeftover, QByteArray* pBytes);
    static void Remove(const Leftover& rLeftover);

private:
    void RemoveCopy();
    QString SessionPath(const char* pSuffix) const;

    Snapshot m_snapshot;
    QTimer m_timer;
    QString m_qsSession;
    std::unique_ptr<QLockFile> m_pLock;
};

} // namespace gui
