/*
 * Implements the export command. Take fixes the input and output paths. Run opens the project,
 * serializes it in memory as a save would, converts those bytes to the panel format and writes the
 * result. Warnings are printed but do not fail the command; only a failed save, conversion or
 * write does.
 */
#include "exportcommand.h"

#include <QCommandLineParser>
#include <QLoggingCategory>
#include <QTextStream>

#include "file/safefilewriter.h"
#include "model/abstractmodel.h"
#include "model/projectwriter.h"
#include "tovi/fxbconverter.h"

namespace gui
{

QString ExportCommand::Name() const
{
    return QStringLiteral("export");
}

QString ExportCommand::Usage() const
{
    return QStringLiteral(
        "  export IN [-o OUT.fxb]   write the binary panel file for the instrument as the\n"
        "                           editor's Export does (default OUT: IN without .fcp, .fxb)\n");
}

QList<QCommandLineOption> ExportCommand::Options() const
{
    // The single-letter option takes a value, shown in the help as OUT.fxb.
    return {QCommandLineOption(QStringLiteral("o"), QString(), QStringLiteral("OUT.fxb"))};
}

QString ExportCommand::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    if (positional.size() != 1)
        return QStringLiteral("export needs one IN");
    m_qsInput = positional.first();
    // Without -o, the output path is derived from the input by the converter's own rule.
    m_qsOutput = rParser.isSet(QStringLiteral("o")) ? rParser.value(QStringLiteral("o"))
                                                    : tovi::FxbConverter::FxbPath(m_qsInput);
    return QString();
}

int ExportCommand::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    const ProjectWriter::Result written = ProjectWriter::Write(*pModel);
    if (!written.ok)
        return Failure(QStringLiteral("Failed to save '%1'.").arg(pModel->FileName()));

    // The converter's own log lines would repeat what is printed here.
    QLoggingCategory::setFilterRules(QStringLiteral("facetra.export=false"));
    tovi::FxbConverter converter;
    const bool bConverted = converter.Convert(written.bytes);
    // Warnings are printed even when the conversion fails, and they come before the failure
    // message.
    for (const QString& rqsWarning : converter.Warnings())
        Err() << "facetra-cli: warning: " << rqsWarning << "\n";
    Err().flush();
    if (!bConverted)
        return Failure(QStringLiteral("Conversion of '%1' failed: %2")
                           .arg(m_qsInput, converter.Error().trimmed()));
    // Writing is a separate step from conversion, so a write failure reports the converter's error
    // for the write.
    if (!converter.WriteFxb(m_qsOutput))
        return Failure(converter.Error().trimmed());
    // Standard output carries the file itself then.
    if (!file::SafeFileWriter::IsStandardStream(m_qsOutput))
    {
        Out() << "Exported '" << m_qsOutput << "'.\n";
        Out().flush();
    }
    return ecDone;
}

} // namespace gui
