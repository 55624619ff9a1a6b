#pragma once

// The command-line tool's "svg" command: opens a project and writes the drawing of its round
// scale, as the editor's Export Scale does.

#include <QString>

#include "app/clicommand.h"

namespace gui
{

class CliSvgCommand : public CliCommand
{
public:
    // Output name when none is given: the input without a final ".fcp", plus ".svg".
    static QString DefaultOutput(const QString& rqsInput);

    QString Name() const override;
    QString Usage() const override;
    QList<QCommandLineOption> Options() const override;
    QString MissingValue(const QString& rqsOption) const override;
    QString Take(const QCommandLineParser& rParser) override;
    // ecDone when written; ecFailed with a message when the project cannot be opened, has no
    // scale or the drawing cannot be written.
    int Run() override;

private:
    QString m_qsInput;
    QString m_qsOutput;
};

} // namespace gui
