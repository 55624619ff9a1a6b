/*
 * Gives every command the shared defaults and helpers it relies on: no options, generic option
 * messages, one output stream and one error stream for the process, a failure printer, and project
 * opening as used at the start of each command's Run.
 */
#include "app/clicommand.h"

#include "app/enginesetting.h"
#include "model/abstractmodel.h"
#include "model/projectreader.h"

namespace gui
{

CliCommand::~CliCommand() = default;

QList<QCommandLineOption> CliCommand::Options() const
{
    return {};
}

QString CliCommand::MissingValue(const QString& rqsOption) const
{
    return QStringLiteral("%1 needs a value").arg(rqsOption);
}

QString CliCommand::CheckValue(const QString& /*rqsOption*/, const QString& /*rqsValue*/) const
{
    return QString();
}

QTextStream& CliCommand::Out()
{
    // A function-local static is created on first use and shared by all commands, so buffered text
    // from different callers stays in one stream.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& CliCommand::Err()
{
    static QTextStream stream(stderr);
    return stream;
}

int CliCommand::Failure(const QString& rqsMessage)
{
    Err() << "facetra-cli: " << rqsMessage << "\n";
    Err().flush();
    return ecFailed;
}

std::unique_ptr<vexa::AbstractModel> CliCommand::Open(const QString& rqsFileName)
{
    ProjectReader::Result read = ProjectReader::ReadFile(rqsFileName, {}, EngineSetting::Stored());
    // The error is printed here, but the model is returned either way; each Run tests the pointer
    // for null before using it.
    if (!read.Ok())
        Failure(read.ErrorText(rqsFileName));
    return std::move(read.model);
}

} // namespace gui
