#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QTextStream>

#include <memory>

class QCommandLineParser;

namespace gui
{

namespace vexa
{
class AbstractModel;
}

// One command of facetra-cli: its name, its lines in the usage text, its options, how it takes
// its arguments and what it does. A new command derives from it and is listed in CliTool.
class CliCommand
{
public:
    enum ExitCode
    {
        ecDone = 0,
        ecFailed = 1,
        ecUsage = 2,
        ecFindings = 3
    };

    virtual ~CliCommand();

    virtual QString Name() const = 0;
    // The command's lines under "Commands:" in the usage text, each ending in a newline.
    virtual QString Usage() const = 0;
    // The options the command takes; a one-letter name is written "-o", a longer one "--zoom".
    virtual QList<QCommandLineOption> Options() const;
    // The usage error for an option that is given without its value.
    virtual QString MissingValue(const QString& rqsOption) const;
    // The usage error for a value the option cannot take; empty when it can.
    virtual QString CheckValue(const QString& rqsOption, const QString& rqsValue) const;
    // Takes the parsed options and positional arguments: empty when they make a command, else
    // the usage error to print.
    virtual QString Take(const QCommandLineParser& rParser) = 0;
    // Carries the command out and answers the exit code.
    virtual int Run() = 0;

    static QTextStream& Out();
    static QTextStream& Err();

protected:
    // Prints the message as the tool's failure and answers ecFailed.
    static int Failure(const QString& rqsMessage);
    // The project of the input, opened as the editor opens it; null after printing why it
    // could not be opened. Nobody can be asked here, so an unknown instrument type is refused.
    static std::unique_ptr<vexa::AbstractModel> Open(const QString& rqsFileName);
};

} // namespace gui
