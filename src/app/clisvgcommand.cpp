#include "clisvgcommand.h"

#include <QTextStream>

#include "app/headlessproject.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"
#include "tovi/scalebase.h"
#include "tovi/scalesvgexport.h"

namespace gui
{

namespace
{

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;

int Fail(QTextStream& rErr, const QString& rqsMessage)
{
    rErr << "facetra-cli: " << rqsMessage << "\n";
    rErr.flush();
    return ExitFailed;
}

} // namespace

QString CliSvgCommand::DefaultOutput(const QString& rqsInput)
{
    return vexa::ScaleSvgExport::SvgPath(rqsInput);
}

int CliSvgCommand::Run(const QString& rqsInput, const QString& rqsOutput, QTextStream& rErr)
{
    HeadlessProject project;
    QString qsError;
    if (!project.Open(rqsInput, &qsError))
        return Fail(rErr, qsError);
    const auto* pScale =
        dynamic_cast<const vexa::ScaleBase*>(project.Page()->Scene()->GetScaleItem());
    if (pScale == nullptr)
        return Fail(rErr, QStringLiteral("'%1' has no scale to export.").arg(rqsInput));
    const QString qsOutput = rqsOutput.isEmpty() ? DefaultOutput(rqsInput) : rqsOutput;
    if (!vexa::ScaleSvgExport::Write(*pScale, qsOutput, &qsError))
        return Fail(rErr, qsError);
    return ExitDone;
}

} // namespace gui
