/*
 * Carries out "render". CliTool checks the option words against Options, MissingValue and
 * CheckValue before parsing. Take then keeps the last output and zoom given and the face flag, and
 * Run opens the project, renders its first page and writes the result as PNG. The image is encoded
 * into memory first, so the output file is written in a single SafeFileWriter call, and only after
 * encoding has succeeded.
 */
#include "app/clirender.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QImage>
#include <QImageWriter>

#include "file/safefilewriter.h"
#include "model/abstractmodel.h"
#include "scene/page.h"

namespace gui
{

namespace
{

// Names without dashes: CliTool spells "o" as "-o" and "zoom" as "--zoom".
const QString OptionOutput = QStringLiteral("o");
const QString OptionZoom = QStringLiteral("zoom");
const QString OptionFace = QStringLiteral("face");
// Zooms are compared as text, so "02" or "2.0" is refused even though toInt would read it.
const QStringList Zooms = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};

} // namespace

QString CliRender::Name() const
{
    return QStringLiteral("render");
}

QString CliRender::Usage() const
{
    return QStringLiteral("  render IN -o OUT.png [--zoom 1|2|4] [--face]\n"
                          "                           draw the page as the editor shows it at "
                          "zoom level 0;\n"
                          "                           --face adds the face mask or the scale\n");
}

QList<QCommandLineOption> CliRender::Options() const
{
    // The face option has no value name, so CliTool treats it as a flag and checks the word after
    // it on its own.
    return {QCommandLineOption(OptionOutput, QString(), QStringLiteral("OUT.png")),
            QCommandLineOption(OptionZoom, QString(), QStringLiteral("ZOOM")),
            QCommandLineOption(OptionFace)};
}

QString CliRender::MissingValue(const QString& rqsOption) const
{
    // Only "-o" and "--zoom" take a value, so any word other than "-o" must be "--zoom".
    if (rqsOption == QLatin1String("-o"))
        return QStringLiteral("-o needs a file name");
    return QStringLiteral("--zoom needs 1, 2 or 4");
}

QString CliRender::CheckValue(const QString& rqsOption, const QString& rqsValue) const
{
    if (rqsOption == QLatin1String("--zoom") && !Zooms.contains(rqsValue))
        return QStringLiteral("--zoom must be 1, 2 or 4, not '%1'").arg(rqsValue);
    return QString();
}

QString CliRender::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    // A repeated option counts with its last value.
    const QStringList outputs = rParser.values(OptionOutput);
    const QStringList zooms = rParser.values(OptionZoom);
    m_qsOutput = outputs.isEmpty() ? QString() : outputs.last();
    // CheckValue has already refused anything but "1", "2" or "4", so toInt always succeeds here;
    // without --zoom the zoom is 1.
    m_iZoom = zooms.isEmpty() ? 1 : zooms.last().toInt();
    m_bFace = rParser.isSet(OptionFace);
    if (positional.size() != 1)
        return QStringLiteral("render needs one IN");
    if (m_qsOutput.isEmpty())
        return QStringLiteral("render needs -o OUT.png");
    m_qsInput = positional.first();
    return QString();
}

int CliRender::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    // The page with its elements and, on request, the face; grid lines stay out of the picture.
    const QImage image = pModel->Pages().first()->Render(m_iZoom, m_bFace);
    QByteArray png;
    QBuffer buffer(&png);
    QImageWriter writer(&buffer, "png");
    QString qsError;
    // The steps run in order, and the first failure stops the rest. qsError is filled only by the
    // file writer, so a failure to open the buffer or encode the image prints the message with an
    // empty reason.
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image) ||
        !file::SafeFileWriter::Write(m_qsOutput, png, &qsError))
        return Failure(QStringLiteral("Failed to write '%1'. %2").arg(m_qsOutput, qsError));
    return ecDone;
}

} // namespace gui
