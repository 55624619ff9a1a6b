#pragma once

// The command-line tool's "defaults" command: opens a project as the editor
// does, loads the default bands of the project's engine into every element
// (as selecting all elements and pressing "Load defaults for selection"),
// reports each element that received defaults or could not take them, and
// saves the result as the editor saves.

#include <QString>

class QTextStream;

namespace gui
{

class DefaultsCommand
{
public:
    // Exit codes: 0 done, 1 failed (the reason on rErr).
    static int Run(const QString& rqsIn, const QString& rqsOut, QTextStream& rOut,
                   QTextStream& rErr);
};

} // namespace gui
