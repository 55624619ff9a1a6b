#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "app/clicommand.h"

namespace gui
{

// facetra-cli itself: its commands, the usage text made from them, and the choice and parsing
// of the command the words name. A new command is one more entry in the constructor's list.
class CliTool
{
public:
    CliTool();
    ~CliTool();

    // Parses the words after the program name. Answers the command to run; null after the
    // help text (exit code ecDone in *pExitCode) or a usage error (ecUsage) has been printed.
    CliCommand* Parse(const QStringList& rWords, int* pExitCode);
    QString Usage() const;

private:
    CliCommand* Find(const QString& rqsName) const;
    // The first usage error among the option words after the command name, in their order:
    // an option the command does not take, an option without its value, a value it refuses.
    QString CheckOptionWords(const CliCommand* pCommand, const QStringList& rWords) const;
    int UsageError(const QString& rqsMessage) const;

    std::vector<std::unique_ptr<CliCommand>> m_commands;
};

} // namespace gui
