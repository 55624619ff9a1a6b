#pragma once

// The command-line tool's "svg" command: opens a project and writes the drawing of its round
// scale, as the editor's Export Scale does.

#include <QString>

class QTextStream;

namespace gui
{

class CliSvgCommand
{
public:
    // Output name when none is given: the input without a final ".fcp", plus ".svg".
    static QString DefaultOutput(const QString& rqsInput);
    // 0 when written; 1 with a message on rErr when the project cannot be opened, has no
    // scale or the drawing cannot be written.
    static int Run(const QString& rqsInput, const QString& rqsOutput, QTextStream& rErr);
};

} // namespace gui
