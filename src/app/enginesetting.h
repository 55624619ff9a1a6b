#pragma once

#include <QString>

namespace gui
{

// The engine last chosen in the editor, kept in the settings store. A project whose file names
// no engine gets it, in the editor and in the command-line tool alike.
class EngineSetting
{
public:
    static const char* const Key;
    static const char* const Default;

    static QString Stored();
    static void Store(const QString& rqsEngine);
};

} // namespace gui
