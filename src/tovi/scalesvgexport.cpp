#include "scalesvgexport.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "tovi/abstractscalepainter.h"
#include "tovi/scalebase.h"

namespace gui::vexa
{

namespace
{

const char* const ProjectExtension = ".fcp";
const char* const SvgExtension = ".svg";

void SetError(QString* pqsError, const QString& rqsMessage)
{
    if (pqsError)
        *pqsError = rqsMessage;
}

} // namespace

QString ScaleSvgExport::SvgPath(const QString& rqsProjectFile)
{
    QString qsPath = rqsProjectFile;
    const QLatin1String extension(ProjectExtension);
    if (qsPath.endsWith(extension, Qt::CaseSensitive))
        qsPath.chop(extension.size());
    return qsPath + QLatin1String(SvgExtension);
}

bool ScaleSvgExport::Write(const ScaleBase& rScale, const QString& rqsFileName, QString* pqsError)
{
    const QString qsFailed = QStringLiteral("Failed to export '%1'.").arg(rqsFileName);
    QSaveFile file(rqsFileName);
    if (!file.open(QIODevice::WriteOnly))
    {
        SetError(pqsError, qsFailed);
        return false;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(QSize(Size, Size));
    generator.setViewBox(QRect(0, 0, ViewBox, ViewBox));
    generator.setResolution(Resolution);
    generator.setTitle(QStringLiteral("SVG Generator for scales"));
    generator.setDescription(
        QStringLiteral("An SVG drawing created by the SVG Generator Scale generator by Orvalis."));

    QPainter painter;
    if (!painter.begin(&generator))
    {
        file.cancelWriting();
        SetError(pqsError, qsFailed);
        return false;
    }
    const bool bPainted = rScale.Paint(painter, tovi::AbstractScalePainter::efExport);
    painter.end();
    if (!bPainted)
    {
        file.cancelWriting();
        SetError(pqsError, QStringLiteral("No painter for the scale of '%1'.").arg(rqsFileName));
        return false;
    }
    if (!file.commit())
    {
        SetError(pqsError, qsFailed);
        return false;
    }
    return true;
}

} // namespace gui::vexa
