#pragma once

// The command-line tool's "defaults" command: opens a project as the editor
// does, loads the default bands of the project's engine into every element
// (as selecting all elements and pressing "Load defaults for selection"),
// reports each element that received defaults or could not take them, and
// saves the result as the editor saves.

#include <QString>

#include "app/clicommand.h"

namespace gui
{

class DefaultsCommand : public CliCommand
{
public:
    QString Name() const override;
    QString Usage() const override;
    QString Take(const QCommandLineParser& rParser) override;
    // ecDone when saved; ecFailed with the reason when the project cannot be opened or saved.
    int Run() override;

private:
    QString m_qsInput;
    QString m_qsOutput;
};

} // namespace gui
