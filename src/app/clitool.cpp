/*
 * Dispatches facetra-cli's words to one of its commands. The constructor fixes the command list,
 * and that order is also the order of the usage text. Parse handles help and version wherever they
 * appear, finds the command from the first word and checks option words by hand. It then runs
 * QCommandLineParser with the command's options and lets the command take the result. Parse
 * answers the command to run, or null with *pExitCode set: ecDone after help or version, ecUsage
 * after UsageError has printed the problem.
 */
#include "app/clitool.h"

#include <QCommandLineParser>

#include "app/clicheck.h"
#include "app/clirender.h"
#include "app/clisave.h"
#include "app/clisvgcommand.h"
#include "app/convertcommand.h"
#include "app/defaultscommand.h"
#include "app/exportcommand.h"
#include "app/panelreportcommand.h"
#include "app/startup.h"

namespace gui
{

namespace
{

const QString HelpShort = QStringLiteral("-h");
const QString HelpLong = QStringLiteral("--help");

bool IsOptionWord(const QString& rqsWord)
{
    return rqsWord.startsWith(QLatin1Char('-')) && rqsWord.size() > 1;
}

// How an option is written on the command line: "-o" for one letter, "--zoom" for more.
QString Spelling(const QString& rqsName)
{
    // Spelling("o") gives "-o"; Spelling("zoom") gives "--zoom".
    return (rqsName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + rqsName;
}

} // namespace

CliTool::CliTool()
{
    m_commands.push_back(std::make_unique<CliSave>());
    m_commands.push_back(std::make_unique<CliCheck>());
    m_commands.push_back(std::make_unique<DefaultsCommand>());
    m_commands.push_back(std::make_unique<CliRender>());
    m_commands.push_back(std::make_unique<ExportCommand>());
    m_commands.push_back(std::make_unique<PanelReportCommand>());
    m_commands.push_back(std::make_unique<CliSvgCommand>());
}

CliTool::~CliTool() = default;

QString CliTool::Usage() const
{
    QString qsUsage = QStringLiteral("Usage: facetra-cli COMMAND ARGUMENTS\n"
                                     "\n"
                                     "Works on Facetra projects without a display.\n"
                                     "\n"
                                     "Commands:\n");
    for (const std::unique_ptr<CliCommand>& rCommand : m_commands)
        qsUsage += rCommand->Usage();
    // convert parses its own words; its lines come last.
    qsUsage += QString::fromLatin1(ConvertCommand::Synopsis);
    qsUsage += QStringLiteral("\n"
                              "A file name of - stands for standard input or output; an existing "
                              "FIFO or device is\n"
                              "written into, not replaced.\n"
                              "\n"
                              "Options:\n"
                              "  -h, --help               show this text\n"
                              "  --version                show the version\n"
                              "\n"
                              "Exit status: 0 done, 1 failed, 2 wrong usage, 3 check found "
                              "warnings.\n");
    return qsUsage;
}

CliCommand* CliTool::Find(const QString& rqsName) const
{
    for (const std::unique_ptr<CliCommand>& rCommand : m_commands)
    {
        // Names are compared exactly and case-sensitively; the first match wins.
        if (rCommand->Name() == rqsName)
            return rCommand.get();
    }
    return nullptr;
}

int CliTool::UsageError(const QString& rqsMessage) const
{
    QTextStream& rErr = CliCommand::Err();
    rErr << "facetra-cli: " << rqsMessage << "\n"
         << "Try 'facetra-cli --help'.\n";
    rErr.flush();
    return CliCommand::ecUsage;
}

QString CliTool::CheckOptionWords(const CliCommand* pCommand, const QStringList& rWords) const
{
    const QList<QCommandLineOption> options =
        pCommand != nullptr ? pCommand->Options() : QList<QCommandLineOption>();
    // Starts at 1 because word 0 is the command name.
    for (int i = 1; i < rWords.size(); ++i)
    {
        const QString& rqsWord = rWords.at(i);
        if (!IsOptionWord(rqsWord))
            continue;
        const QCommandLineOption* pOption = nullptr;
        for (const QCommandLineOption& rOption : options)
        {
            // Only each option's first name is compared, so only that spelling is accepted.
            if (Spelling(rOption.names().constFirst()) == rqsWord)
                pOption = &rOption;
        }
        // For an unknown command the option list is empty, so an option word is refused before the
        // unknown-command message is reached: "frob -x" reports "unknown option '-x'".
        if (pOption == nullptr)
            return QStringLiteral("unknown option '%1'").arg(rqsWord);
        if (pOption->valueName().isEmpty())
            continue;
        // Advancing i consumes the next word as the value, even when it starts with a dash: "-o -"
        // takes "-" as the output. In "render in.fcp -o", i reaches 3, the word count, and the
        // command's own missing-value text is returned.
        if (++i >= rWords.size())
            return pCommand->MissingValue(rqsWord);
        const QString qsError = pCommand->CheckValue(rqsWord, rWords.at(i));
        if (!qsError.isEmpty())
            return qsError;
    }
    return QString();
}

CliCommand* CliTool::Parse(const QStringList& rWords, int* pExitCode)
{
    *pExitCode = CliCommand::ecUsage;
    // No words at all is a usage error; the exit code stays ecUsage.
    if (rWords.isEmpty())
    {
        UsageError(QStringLiteral("no command given"));
        return nullptr;
    }
    // Help anywhere among the words wins over everything else, even as the value of an option.
    if (rWords.contains(HelpLong) || rWords.contains(HelpShort))
    {
        CliCommand::Out() << Usage();
        CliCommand::Out().flush();
        *pExitCode = CliCommand::ecDone;
        return nullptr;
    }
    if (rWords.contains(QStringLiteral("--version")))
    {
        CliCommand::Out() << "facetra-cli " << StartUp::ApplicationVersion << "\n";
        CliCommand::Out().flush();
        *pExitCode = CliCommand::ecDone;
        return nullptr;
    }
    CliCommand* pCommand = Find(rWords.first());
    // Only the options the command takes are spelt exactly as it declares them, so the parser
    // below sees nothing it could read another way.
    const QString qsOptionError = CheckOptionWords(pCommand, rWords);
    if (!qsOptionError.isEmpty())
    {
        UsageError(qsOptionError);
        return nullptr;
    }
    if (pCommand == nullptr)
    {
        UsageError(QStringLiteral("unknown command '%1'").arg(rWords.first()));
        return nullptr;
    }

    QCommandLineParser parser;
    // Single-dash words are read as whole option names, so "-o" names the option "o" and is not
    // read as a cluster of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(pCommand->Options());
    // The parser takes the program name first; the command name stands in for it.
    if (!parser.parse(rWords))
    {
        UsageError(parser.errorText());
        return nullptr;
    }
    // The command can still refuse what was parsed, for example render without -o.
    const QString qsError = pCommand->Take(parser);
    if (!qsError.isEmpty())
    {
        UsageError(qsError);
        return nullptr;
    }
    *pExitCode = CliCommand::ecDone;
    // The command stays owned by m_commands, so the pointer is valid only while this CliTool
    // exists.
    return pCommand;
}

} // namespace gui
