#include "exportcommand.h"

#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QTextStream>

#include "app/cliexitcode.h"
#include "app/headlessproject.h"
#include "file/safefilewriter.h"
#include "tovi/fxbconverter.h"

namespace gui
{

namespace
{

int Fail(QTextStream& rErr, const QString& rqsMessage)
{
    rErr << "facetra-cli: " << rqsMessage.trimmed() << "\n";
    rErr.flush();
    return ceFailed;
}

int UsageError(QTextStream& rErr, const QString& rqsMessage)
{
    rErr << "facetra-cli: " << rqsMessage << "\n"
         << "Try 'facetra-cli --help'.\n";
    rErr.flush();
    return ceUsage;
}

} // namespace

int ExportCommand::Run(const QStringList& rArguments, QTextStream& rOut, QTextStream& rErr)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("OUT.fxb"));
    parser.addOption(output);
    if (!parser.parse(QStringList(QStringLiteral("facetra-cli")) + rArguments))
        return UsageError(rErr, parser.errorText());
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(rErr, QStringLiteral("export needs one IN"));
    const QString qsIn = positional.first();
    const QString qsOut =
        parser.isSet(output) ? parser.value(output) : tovi::FxbConverter::FxbPath(qsIn);

    HeadlessProject project;
    QString qsError;
    QByteArray bytes;
    if (!project.Open(qsIn, &qsError) || !project.Save(&bytes, &qsError))
        return Fail(rErr, qsError);

    // The converter's own log lines would repeat what is printed here.
    QLoggingCategory::setFilterRules(QStringLiteral("facetra.export=false"));
    tovi::FxbConverter converter;
    const bool bConverted = converter.Convert(bytes);
    for (const QString& rqsWarning : converter.Warnings())
        rErr << "facetra-cli: warning: " << rqsWarning << "\n";
    rErr.flush();
    if (!bConverted)
        return Fail(rErr,
                    QStringLiteral("Conversion of '%1' failed: %2").arg(qsIn, converter.Error()));
    if (!converter.WriteFxb(qsOut))
        return Fail(rErr, converter.Error());
    // Standard output carries the file itself then.
    if (!file::SafeFileWriter::IsStandardStream(qsOut))
    {
        rOut << "Exported '" << qsOut << "'.\n";
        rOut.flush();
    }
    return ceDone;
}

} // namespace gui
