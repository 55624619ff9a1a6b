/*
 * Implements the inspect command line command. Take reads exactly one positional file path and the
 * json flag, and Run reads that file with FxbReader; if the file cannot be read, Run writes the
 * reader's error to the error stream and returns the failure code. On success, the same walk over
 * panels and records feeds either a plain text listing or one indented JSON document. Each walk
 * visits every record slot of every panel, decodes the slot into named fields and skips slots that
 * decode to nothing. Panel and record numbers count from 1.
 */
#include "panelreportcommand.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "tovi/fxbreader.h"
#include "tovi/fxbrecord.h"

namespace gui
{

namespace
{

// The value is padded with zeros to eight hex digits, so 255 prints as 0x000000ff.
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

QString PanelReportCommand::Name() const
{
    return QStringLiteral("inspect");
}

QString PanelReportCommand::Usage() const
{
    return QStringLiteral("  inspect FILE.fxb [--json]\n"
                          "                           check a panel file (magic, length, CRC) "
                          "and print its\n"
                          "                           panels and element records\n");
}

QList<QCommandLineOption> PanelReportCommand::Options() const
{
    return {QCommandLineOption(QStringLiteral("json"))};
}

// Returns an empty string when the arguments are usable, otherwise the message to show. Zero
// positional arguments and two positional arguments are both refused.
QString PanelReportCommand::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    if (positional.size() != 1)
        return QStringLiteral("inspect needs one FILE.fxb");
    m_qsPath = positional.first();
    m_bJson = rParser.isSet(QStringLiteral("json"));
    return QString();
}

// Take must run first, since m_qsPath and m_bJson are only set there.
int PanelReportCommand::Run()
{
    tovi::FxbReader reader;
    if (!reader.ReadFile(m_qsPath))
    {
        Err() << "facetra-cli: " << reader.Error();
        // The stream is flushed before returning, so the message is out before the exit code is
        // acted on.
        Err().flush();
        return ecFailed;
    }
    if (m_bJson)
        PrintJson(m_qsPath, reader, Out());
    else
        PrintText(m_qsPath, reader, Out());
    Out().flush();
    return ecDone;
}

void PanelReportCommand::PrintText(const QString& rqsPath, const tovi::FxbReader& rReader,
                               QTextStream& rOut)
{
    // The heading line looks like "a.fxb: 4096 bytes, CRC 0x0000abcd, 2 panels".
    rOut << rqsPath << ": " << rReader.TotalLength() << " bytes, CRC " << Hex(rReader.Crc()) << ", "
         << rReader.PanelCount() << " panels\n";
    for (int iPanel = 0; iPanel < rReader.PanelCount(); ++iPanel)
    {
        rOut << "panel " << iPanel + 1 << "\n";
        for (int iIndex = 0; iIndex < tovi::FxbRecord::PerPanel; ++iIndex)
        {
            const QVector<tovi::FxbReader::Field> fields =
                tovi::FxbReader::Decode(rReader.Record(iPanel, iIndex));
            // Empty slots are left out but still counted, so record numbers keep their slot
            // position: a record in the third slot prints as record 3 even when slots 1 and 2 are
            // empty.
            if (fields.isEmpty())
                continue;
            rOut << "  record " << iIndex + 1 << "\n";
            for (const tovi::FxbReader::Field& rField : fields)
                rOut << "    " << rField.name << ": " << Text(rField.value) << "\n";
        }
    }
}

void PanelReportCommand::PrintJson(const QString& rqsPath, const tovi::FxbReader& rReader,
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
            // Each field name becomes a key beside the record number, and its value is inserted as
            // decoded, so a null value stays JSON null rather than the text unknown.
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
    rOut << QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace gui
