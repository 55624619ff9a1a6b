/*
 * Turns a scale into an SVG file. SvgPath derives the target name from a project file. Write
 * paints the scale with the export flag into an in-memory SVG generator, then hands the finished
 * bytes to the file writer. Every failing step returns false and, when a message pointer is given,
 * fills it with the reason.
 */
#include "scalesvgexport.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "file/safefilewriter.h"
#include "tovi/abstractscalepainter.h"
#include "tovi/scalebase.h"

namespace gui::vexa
{

namespace
{

const char* const ProjectExtension = ".fcp";
const char* const SvgExtension = ".svg";

// Callers may pass a null message pointer when they need only the boolean result; the message is
// then dropped.
void SetError(QString* pqsError, const QString& rqsMessage)
{
    if (pqsError)
        *pqsError = rqsMessage;
}

} // namespace

// Only a case-sensitive trailing ".fcp" is removed: "a/b.fcp" gives "a/b.svg", while "a/b.FCP"
// gives "a/b.FCP.svg".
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
    // The drawing is made in memory and written whole: a failed export leaves no half drawing,
    // and a FIFO or "-" (standard output) receives it as any other output does.
    QByteArray svg;
    QBuffer buffer(&svg);
    if (!buffer.open(QIODevice::WriteOnly))
    {
        SetError(pqsError, qsFailed);
        return false;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(Size, Size));
    generator.setViewBox(QRect(0, 0, ViewBox, ViewBox));
    generator.setResolution(Resolution);
    generator.setTitle(QStringLiteral("SVG Generator for scales"));
    generator.setDescription(
        QStringLiteral("An SVG drawing created by the SVG Generator Scale generator by Orvalis."));

    QPainter painter;
    if (!painter.begin(&generator))
    {
        SetError(pqsError, qsFailed);
        return false;
    }
    const bool bPainted = rScale.Paint(painter, tovi::AbstractScalePainter::efExport);
    // The painter is ended before the result is checked, so the generator has finished writing
    // into the buffer before its bytes are passed on.
    painter.end();
    if (!bPainted)
    {
        SetError(pqsError, QStringLiteral("No painter for the scale of '%1'.").arg(rqsFileName));
        return false;
    }
    if (!file::SafeFileWriter::Write(rqsFileName, svg))
    {
        SetError(pqsError, qsFailed);
        return false;
    }
    return true;
}

} // namespace gui::vexa
