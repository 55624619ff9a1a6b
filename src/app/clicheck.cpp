/*
 * Carries out "check": Take stores the one input path, and Run opens the project as the editor
 * does and prints each finding the model reports on its own line.
 */
#include "app/clicheck.h"

#include <QCommandLineParser>

#include "model/abstractmodel.h"

namespace gui
{

QString CliCheck::Name() const
{
    return QStringLiteral("check");
}

QString CliCheck::Usage() const
{
    return QStringLiteral(
        "  check IN                 print every element warning and the capacity rule\n");
}

QString CliCheck::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    if (positional.size() != 1)
        return QStringLiteral("check needs one IN");
    m_qsInput = positional.first();
    return QString();
}

int CliCheck::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    const QStringList findings = pModel->Findings();
    for (const QString& rqsFinding : findings)
        Out() << rqsFinding << "\n";
    Out().flush();
    // Answers ecFindings (3) when any line was printed and ecDone when none was; an unopenable
    // project has already answered ecFailed above, after Open printed why.
    return findings.isEmpty() ? ecDone : ecFindings;
}

} // namespace gui
