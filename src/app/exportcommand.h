#pragma once

#include <QStringList>

class QTextStream;

namespace gui
{

// "facetra-cli export IN [-o OUT.fxb]": opens the project as the editor does, saves it to
// memory as the editor would save it and converts those bytes, so the panel file equals what
// the editor's Export writes. Warnings go to the error stream and still succeed.
class ExportCommand
{
public:
    static constexpr const char* Name = "export";

    // rArguments: the words after the command name. Returns the exit status.
    static int Run(const QStringList& rArguments, QTextStream& rOut, QTextStream& rErr);
};

} // namespace gui
