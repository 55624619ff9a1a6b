/*
 * Carries out "svg": Take keeps the single input and the last -o value. Run opens the project,
 * takes the scale item from the scene of its first page and hands it to ScaleSvgExport. When no
 * output is given, the path is derived from the input through ScaleSvgExport::SvgPath.
 */
#include "app/clisvgcommand.h"

#include <QCommandLineParser>

#include "model/abstractmodel.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "tovi/scalebase.h"
#include "tovi/scalesvgexport.h"

namespace gui
{

namespace
{

// One letter, so CliTool spells it "-o".
const QString OptionOutput = QStringLiteral("o");

} // namespace

QString CliSvgCommand::DefaultOutput(const QString& rqsInput)
{
    return vexa::ScaleSvgExport::SvgPath(rqsInput);
}

QString CliSvgCommand::Name() const
{
    return QStringLiteral("svg");
}

QString CliSvgCommand::Usage() const
{
    return QStringLiteral(
        "  svg IN [-o OUT.svg]      write the drawing of the project's round scale;\n"
        "                           OUT defaults to IN without \".fcp\", plus "
        "\".svg\"\n");
}

QList<QCommandLineOption> CliSvgCommand::Options() const
{
    return {QCommandLineOption(OptionOutput, QString(), QStringLiteral("OUT.svg"))};
}

QString CliSvgCommand::MissingValue(const QString& /*rqsOption*/) const
{
    // The rule ignores the option name: "-o" is the only option with a value, so the message can
    // only concern it.
    return QStringLiteral("-o needs a file name");
}

QString CliSvgCommand::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    // A repeated option counts with its last value.
    const QStringList outputs = rParser.values(OptionOutput);
    // An empty output is not an error here; Run replaces it with DefaultOutput.
    m_qsOutput = outputs.isEmpty() ? QString() : outputs.last();
    if (positional.size() != 1)
        return QStringLiteral("svg needs one IN");
    m_qsInput = positional.first();
    return QString();
}

int CliSvgCommand::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    // dynamic_cast yields null both when the scene has no scale item and when the item is not a
    // ScaleBase; either way the command fails with "no scale".
    const auto* pScale =
        dynamic_cast<const vexa::ScaleBase*>(pModel->Pages().first()->Scene()->GetScaleItem());
    if (pScale == nullptr)
        return Failure(QStringLiteral("'%1' has no scale to export.").arg(m_qsInput));
    const QString qsOutput = m_qsOutput.isEmpty() ? DefaultOutput(m_qsInput) : m_qsOutput;
    QString qsError;
    if (!vexa::ScaleSvgExport::Write(*pScale, qsOutput, &qsError))
        return Failure(qsError);
    return ecDone;
}

} // namespace gui
