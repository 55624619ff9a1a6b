/*
 * Runs the "inspect" command: it takes one file argument and an optional --json switch, reads the
 * panel file with FxbReader, and prints the file length, the CRC and the decoded fields of each
 * record, panel by panel. Run writes usage and read failures to the error stream and returns the
 * matching exit code. On success it hands the reader to PrintText or PrintJson, which walk panels
 * and records in the same order. Both skip records whose Decode yields no fields, so the printed
 * record numbers can have gaps.
 */
#include "inspectcommand.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "app/cliexitcode.h"
#include "tovi/fxbreader.h"
#include "tovi/fxbrecord.h"

namespace gui
{

namespace
{

// Eight lowercase hex digits, zero-padded: 0x1a2b prints as "0x00001a2b".
QString Hex(std::uint32_t uiValue)
{
    return QStringLiteral("0x%1").arg(uiValue, 8, 16, QLatin1Char('0'));
}

QString Text(const QJsonValue& rValue)
{
    if (rValue.isNull())
        return QStringLiteral("unknown");
    if (rValue.isString())
        return rValue.toString();
    return QString::number(rValue.toDouble(), 'g', 9);
}

} // namespace

int InspectCommand::Run(const QStringList& rArguments, QTextStream& rOut, QTextStream& rErr)
{
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOption(json);
    // QCommandLineParser takes the first list element as the program name, so one is put in front
    // of the command's words. A failed parse gives an empty list, which lands in the usage branch
    // below.
    const QStringList positional =
        parser.parse(QStringList(QStringLiteral("facetra-cli")) + rArguments)
            ? parser.positionalArguments()
            : QStringList();
    if (positional.size() != 1)
    {
        // The parser's own message, such as an unknown option, comes first; the generic one covers
        // a wrong count of files.
        const QString qsMessage = parser.errorText().isEmpty()
                                      ? QStringLiteral("inspect needs one FILE.fxb")
                                      : parser.errorText();
        rErr << "facetra-cli: " << qsMessage << "\nTry 'facetra-cli --help'.\n";
        rErr.flush();
        return ceUsage;
    }
    const QString qsPath = positional.first();
    tovi::FxbReader reader;
    // A file that cannot be read or checked produces only the reader's message and the failure
    // status; nothing goes to rOut.
    if (!reader.ReadFile(qsPath))
    {
        rErr << "facetra-cli: " << reader.Error();
        rErr.flush();
        return ceFailed;
    }
    if (parser.isSet(json))
        PrintJson(qsPath, reader, rOut);
    else
        PrintText(qsPath, reader, rOut);
    rOut.flush();
    return ceDone;
}

void InspectCommand::PrintText(const QString& rqsPath, const tovi::FxbReader& rReader,
                               QTextStream& rOut)
{
    rOut << rqsPath << ": " << rReader.TotalLength() << " bytes, CRC " << Hex(rReader.Crc()) << ", "
         << rReader.PanelCount() << " panels\n";
    for (int iPanel = 0; iPanel < rReader.PanelCount(); ++iPanel)
    {
        rOut << "panel " << iPanel + 1 << "\n";
        // Each panel has PerPanel record slots; the output numbers panels and records from 1.
        for (int iIndex = 0; iIndex < tovi::FxbRecord::PerPanel; ++iIndex)
        {
            const QVector<tovi::FxbReader::Field> fields =
                tovi::FxbReader::Decode(rReader.Record(iPanel, iIndex));
            if (fields.isEmpty())
                continue;
            rOut << "  record " << iIndex + 1 << "\n";
            for (const tovi::FxbReader::Field& rField : fields)
                rOut << "    " << rField.name << ": " << Text(rField.value) << "\n";
        }
    }
}

void InspectCommand::PrintJson(const QString& rqsPath, const tovi::FxbReader& rReader,
                               QTextStream& rOut)
{
    QJsonArray panels;
    for (int iPanel = 0; iPanel < rReader.PanelCount(); ++iPanel)
    {
        QJsonArray records;
        for (int iIndex = 0; iIndex < tovi::FxbRecord::PerPanel; ++iIndex)
        {
            const QVector<tovi::FxbReader::Field> fields =
                tovi::FxbReader::Decode(rReader.Record(iPanel, iIndex));
            if (fields.isEmpty())
                continue;
            // QJsonObject::insert replaces an existing key, so a field named "record", or a
            // repeated field name, keeps only the last value.
            QJsonObject record{{QStringLiteral("record"), iIndex + 1}};
            for (const tovi::FxbReader::Field& rField : fields)
                record.insert(rField.name, rField.value);
            records.append(record);
        }
        panels.append(QJsonObject{{QStringLiteral("panel"), iPanel + 1},
                                  {QStringLiteral("records"), records}});
    }
    const QJsonObject document{{QStringLiteral("file"), rqsPath},
                               {QStringLiteral("length"), qint64(rReader.TotalLength())},
                               {QStringLiteral("crc"), Hex(rReader.Crc())},
                               {QStringLiteral("panels"), panels}};
    // One indented JSON document for the whole file, so a consumer can parse the entire output at
    // once.
    rOut << QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace gui
