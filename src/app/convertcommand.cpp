/*
 * Runs the convert command. It walks the words once, sorting them into the two options that take a
 * value and the positional words. It then checks the count, the format and the background before
 * handing both paths to the picture converter. Each refusal goes through Complain, which prints
 * one line on the standard error stream and gives back the exit code that Run returns.
 */
#include "convertcommand.h"

#include "engine/pictureconverter.h"

#include <QTextStream>

namespace gui
{

namespace
{
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Only a usage error (2) adds the hint to ask for help; a failed conversion (1) prints just its
// message.
int Complain(const QString& rqsMessage, int iExitCode)
{
    QTextStream err(stderr);
    err << "facetra-cli: " << rqsMessage << "\n";
    if (iExitCode == ExitUsage)
        err << "Try 'facetra-cli --help'.\n";
    return iExitCode;
}
} // namespace

int ConvertCommand::Run(const QStringList& rWords)
{
    QStringList positional;
    QString qsFormat;
    QString qsBackground;
    for (int i = 0; i < rWords.size(); ++i)
    {
        const QString& rqsWord = rWords.at(i);
        if (rqsWord == QLatin1String("--to") || rqsWord == QLatin1String("--background"))
        {
            if (i + 1 >= rWords.size())
                return Complain(QStringLiteral("%1 needs a value").arg(rqsWord), ExitUsage);
            (rqsWord == QLatin1String("--to") ? qsFormat : qsBackground) = rWords.at(++i);
        }
        else if (rqsWord.startsWith(QLatin1Char('-')) && rqsWord.size() > 1)
        {
            return Complain(QStringLiteral("unknown option '%1'").arg(rqsWord), ExitUsage);
        }
        else
        {
            positional << rqsWord;
        }
    }
    if (positional.size() != 2)
        return Complain(QStringLiteral("convert needs IN and OUT"), ExitUsage);
    PictureConverter::Format eFormat = PictureConverter::fmPng;
    if (!PictureConverter::FormatFromName(qsFormat, &eFormat))
        return Complain(QStringLiteral("--to must be png, pixmap16 or image32"), ExitUsage);
    quint32 uiBackground = PictureConverter::DefaultBackground;
    // A background that was not given stays null and keeps the converter's default; one that was
    // given must parse or the command stops with a usage error.
    if (!qsBackground.isNull() && !PictureConverter::ColorFromName(qsBackground, &uiBackground))
        return Complain(QStringLiteral("--background must be RRGGBB, not '%1'").arg(qsBackground),
                        ExitUsage);

    QString qsError;
    if (!PictureConverter::Convert(positional.at(0), positional.at(1), eFormat, uiBackground,
                                   &qsError))
        return Complain(qsError, ExitFailed);
    return ExitDone;
}

} // namespace gui
