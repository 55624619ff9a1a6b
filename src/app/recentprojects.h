#pragma once

#include <QString>
#include <QStringList>

namespace gui
{

// The projects opened or saved last, newest first, kept in the settings store so the
// editor can offer them beside Open. Paths are stored absolute and appear once.
class RecentProjects
{
public:
    static constexpr int MaxCount = 10;
    static const char* const SettingsKey;

    // The stored list, cleaned of empty and repeated entries and cut to MaxCount.
    static QStringList List();
    // Puts the project first, dropping an older entry of the same file and the oldest
    // entries beyond MaxCount.
    static void Add(const QString& rqsFileName);
    static void Remove(const QString& rqsFileName);

private:
    static QString Normalized(const QString& rqsFileName);
    static void Store(const QStringList& rList);
};

} // namespace gui
