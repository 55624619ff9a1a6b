/*
 * Keeps the recently used project list in the settings store under one key, as absolute, cleaned
 * paths without repeats. Every change reads the list through List, which repairs whatever is
 * stored, then edits it and writes the whole list back through Store.
 */
#include "recentprojects.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace gui
{

const char* const RecentProjects::SettingsKey = "MainWindow/recentProjects";

QString RecentProjects::Normalized(const QString& rqsFileName)
{
    if (rqsFileName.trimmed().isEmpty())
        return QString();
    // Relative names resolve against the current directory, and cleanPath folds "." and ".." so
    // that two spellings of one file compare equal; for example, "/w/a/../p" becomes "/w/p".
    return QDir::cleanPath(QFileInfo(rqsFileName).absoluteFilePath());
}

QStringList RecentProjects::List()
{
    // A damaged store may hold anything here; only non-empty texts count.
    const QVariant value = QSettings().value(QLatin1String(SettingsKey));
    QStringList list;
    for (const QString& rqsEntry : value.toStringList())
    {
        const QString qsPath = Normalized(rqsEntry);
        if (!qsPath.isEmpty() && !list.contains(qsPath))
            list.append(qsPath);
        // Stops once MaxCount distinct paths are collected, so later stored entries are dropped.
        if (list.size() == MaxCount)
            break;
    }
    return list;
}

void RecentProjects::Add(const QString& rqsFileName)
{
    const QString qsPath = Normalized(rqsFileName);
    if (qsPath.isEmpty())
        return;
    QStringList list = List();
    list.removeAll(qsPath);
    list.prepend(qsPath);
    // The prepend can make the list one longer than MaxCount; mid cuts it back.
    Store(list.mid(0, MaxCount));
}

void RecentProjects::Remove(const QString& rqsFileName)
{
    QStringList list = List();
    // Writes only when something was removed, so an empty or unlisted name leaves the store
    // untouched.
    if (list.removeAll(Normalized(rqsFileName)) > 0)
        Store(list);
}

void RecentProjects::Store(const QStringList& rList)
{
    QSettings().setValue(QLatin1String(SettingsKey), rList);
}

} // namespace gui
