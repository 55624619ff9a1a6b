/*
 * Wraps the open and save dialogs, file writing and remembered folders. Dialogs go through two
 * process-wide hooks that, when set, replace the QFileDialog calls. Every write goes through
 * SafeFileWriter, with failures reported on the StatusMessage signal and successful project writes
 * on FileSavedAs. The last project file and the last screenshot folder are kept in QSettings and
 * give the starting place of the next dialog. Reading is capped at the project size limit, and two
 * helpers build localStorage script snippets with their strings escaped.
 */
#include "qwafilemanager.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "file/boundedfilereader.h"
#include "file/safefilewriter.h"
#include "model/xmlprecheck.h"

namespace gui
{
namespace webass
{

namespace
{

// PathKey holds the last project file chosen or remembered, and ScreenshotKey holds the folder of
// the last saved image.
const char* const PathKey = "FileManagers/path";
const char* const ScreenshotKey = "FileManagers/screenshot";

// Each hook is a function-local static, so it exists before its first use and stays empty until
// SetOpenDialog or SetSaveDialog fills it.
QWAFileManager::FileDialog& OpenDialogHook()
{
    static QWAFileManager::FileDialog hook;
    return hook;
}

QWAFileManager::FileDialog& SaveDialogHook()
{
    static QWAFileManager::FileDialog hook;
    return hook;
}

// Keys and values end up inside single-quoted script strings; a quote, backslash or line break
// in them must not end the string early and turn the rest into script. Plain text is unchanged.
QString ScriptString(const QString& rqs)
{
    QString qsOut;
    qsOut.reserve(rqs.size());
    // For example, it's becomes it\'s and a line break becomes the two characters \n. The line and
    // paragraph separators are escaped because they also end a string in older JavaScript.
    for (const QChar c : rqs)
    {
        switch (c.unicode())
        {
        case '\\':
            qsOut += QLatin1String("\\\\");
            break;
        case '\'':
            qsOut += QLatin1String("\\'");
            break;
        case '\n':
            qsOut += QLatin1String("\\n");
            break;
        case '\r':
            qsOut += QLatin1String("\\r");
            break;
        case 0x2028:
            qsOut += QLatin1String("\\u2028");
            break;
        case 0x2029:
            qsOut += QLatin1String("\\u2029");
            break;
        default:
            qsOut += c;
            break;
        }
    }
    return qsOut;
}

} // namespace

QWAFileManager::QWAFileManager(QWidget* pParent) : QWidget(pParent)
{
    hide();
}

void QWAFileManager::SetOpenDialog(FileDialog dialog)
{
    OpenDialogHook() = std::move(dialog);
}

void QWAFileManager::SetSaveDialog(FileDialog dialog)
{
    SaveDialogHook() = std::move(dialog);
}

QString QWAFileManager::ChooseOpenName(const QString& rqsCaption, const QString& rqsStart,
                                       const QString& rqsFilter)
{
    // An empty std::function tests false, so the platform dialog is used until a hook is set.
    if (OpenDialogHook())
        return OpenDialogHook()(rqsCaption, rqsStart, rqsFilter);
    return QFileDialog::getOpenFileName(nullptr, rqsCaption, rqsStart, rqsFilter);
}

QString QWAFileManager::ChooseSaveName(const QString& rqsCaption, const QString& rqsStart,
                                       const QString& rqsFilter)
{
    if (SaveDialogHook())
        return SaveDialogHook()(rqsCaption, rqsStart, rqsFilter);
    return QFileDialog::getSaveFileName(nullptr, rqsCaption, rqsStart, rqsFilter);
}

QString QWAFileManager::OpenFile(const QString& rqsFilter)
{
    const QString qsStart = Value(QLatin1String(PathKey), QDir::homePath());
    const QString qsName = ChooseOpenName(QStringLiteral("Open"), qsStart, rqsFilter);
    // A cancelled dialog gives an empty name, which is returned as it is and leaves the stored
    // path unchanged.
    if (!qsName.isEmpty())
        SetValue(QLatin1String(PathKey), qsName);
    return qsName;
}

bool QWAFileManager::SaveAs(const QByteArray& rBytes, const QString& rqsExtension,
                            const QString& rqsSuggested, const QString& rqsFilter)
{
    const QString qsName = ChooseSaveName(QStringLiteral("Save As"), rqsSuggested, rqsFilter);
    if (qsName.isEmpty())
        return false;
    // The extension is appended only when the chosen name lacks it, so song becomes song.fcp.
    return WriteFile(WithExtension(qsName, rqsExtension), rBytes);
}

bool QWAFileManager::Save(const QByteArray& rBytes, const QString& rqsFileName,
                          const QString& rqsExtension, const QString& rqsFilter, bool bNew)
{
    // A new project has no place yet, so the dialog opens in the folder of the last project with
    // the given name and extension.
    if (bNew)
    {
        const QString qsSuggested =
            ProjectFolder() + "/" + WithExtension(rqsFileName, rqsExtension);
        return SaveAs(rBytes, rqsExtension, qsSuggested, rqsFilter);
    }
    // An existing file is overwritten in place without a dialog.
    if (QFileInfo::exists(rqsFileName))
        return WriteFile(WithExtension(rqsFileName, rqsExtension), rBytes);

    // The file vanished since it was opened or saved: saving nothing in silence would let the
    // user believe the work is safe, so say so and let them choose where it goes.
    qWarning() << "File is not new but can not find it at the specified location.";
    emit StatusMessage(
        QStringLiteral("Could not find '%1'. Choose where to save the project.").arg(rqsFileName));
    return SaveAs(rBytes, rqsExtension, WithExtension(rqsFileName, rqsExtension), rqsFilter);
}

bool QWAFileManager::SaveImage(const QPixmap& rPixmap, const QString& rqsExtension,
                               const QString& rqsBaseName, const QString& rqsFolder)
{
    const QString qsFolder =
        rqsFolder.isEmpty() ? Value(QLatin1String(ScreenshotKey), QDir::homePath()) : rqsFolder;
    // For example, folder /home/u, base shot and extension png give /home/u/shot.png and the
    // filter "PNG Files (*.png);;All Files (*)".
    const QString qsStart = qsFolder + "/" + rqsBaseName + "." + rqsExtension;
    const QString qsFilter =
        QStringLiteral("%1 Files (*.%2);;All Files (*)").arg(rqsExtension.toUpper(), rqsExtension);
    const QString qsName = ChooseSaveName(QStringLiteral("Save File As"), qsStart, qsFilter);
    if (qsName.isEmpty())
        return false;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The extension doubles as the image format name passed to QPixmap::save. A format Qt cannot
    // write makes save fail and takes the error path below.
    const QByteArray format = rqsExtension.toLatin1();
    QString qsError;
    // The three steps run in order and the first failure skips the rest, so nothing is written
    // when encoding fails.
    if (!buffer.open(QIODevice::WriteOnly) || !rPixmap.save(&buffer, format.constData()) ||
        !file::SafeFileWriter::Write(qsName, bytes, &qsError))
    {
        qWarning() << "Failed to save image" << qsName << qsError;
        emit StatusMessage(QStringLiteral("Failed to save '%1'.").arg(qsName));
        return false;
    }
    // The folder is remembered, so the next screenshot is proposed beside this one.
    SetValue(QLatin1String(ScreenshotKey), QFileInfo(qsName).absolutePath());
    return true;
}

void QWAFileManager::RememberProjectFile(const QString& rqsFileName)
{
    SetValue(QLatin1String(PathKey), rqsFileName);
}

QString QWAFileManager::ProjectFolder()
{
    // The stored value is the last project file: "/home/u/a.fcp/Untitled.fcp" would name a
    // place no dialog can go to.
    const QString qsStored = Value(QLatin1String(PathKey), QDir::homePath());
    const QFileInfo info(qsStored);
    // A directory, or a path that does not exist, is returned as stored.
    return info.isFile() ? info.absolutePath() : qsStored;
}

bool QWAFileManager::WriteFile(const QString& rqsFileName, const QByteArray& rBytes)
{
    QString qsError;
    if (!file::SafeFileWriter::Write(rqsFileName, rBytes, &qsError))
    {
        qWarning() << "Failed to write" << rqsFileName << qsError;
        emit StatusMessage(QStringLiteral("Failed to save '%1'.").arg(rqsFileName));
        return false;
    }
    emit FileSavedAs(rqsFileName);
    return true;
}

bool QWAFileManager::ReadFile(const QString& rqsFileName, QByteArray* pBytes, QString* pqsError)
{
    // One byte beyond the project size limit is enough for opening to refuse the file with
    // its size message; an endless or huge input is never read further.
    const qint64 maxBytes = XmlPreCheck::Limits().maxBytes;
    // Every result but stFailed counts as success, which leaves the size verdict to the opening
    // code.
    return file::BoundedFileReader::Read(rqsFileName, maxBytes, pBytes, pqsError) !=
           file::BoundedFileReader::stFailed;
}

QString QWAFileManager::WithExtension(const QString& rqsFileName, const QString& rqsExtension)
{
    const QString qsSuffix = "." + rqsExtension;
    // The comparison is case-sensitive, so a.FCP gets .fcp added and becomes a.FCP.fcp.
    if (rqsFileName.endsWith(qsSuffix, Qt::CaseSensitive))
        return rqsFileName;
    return rqsFileName + qsSuffix;
}

void QWAFileManager::SetValue(const QString& rqsKey, const QString& rqsValue)
{
    // A default-constructed QSettings uses the application's organisation and name, so the value
    // persists between runs.
    QSettings().setValue(rqsKey, rqsValue);
}

QString QWAFileManager::Value(const QString& rqsKey, const QString& rqsDefault)
{
    return QSettings().value(rqsKey, rqsDefault).toString();
}

QString QWAFileManager::SetItemScript(const QString& rqsKey, const QString& rqsValue)
{
    // For example, key path and value it's give localStorage.setItem('path', 'it\'s');
    return QStringLiteral("localStorage.setItem('%1', '%2');")
        .arg(ScriptString(rqsKey), ScriptString(rqsValue));
}

QString QWAFileManager::GetItemScript(const QString& rqsKey, const QString& rqsDefault)
{
    // The script evaluates to the stored item, or to rqsDefault when localStorage holds nothing
    // under the key.
    return QStringLiteral("(function() {var val = localStorage.getItem('%1'); if (val == null) "
                          "return '%2'; else return val; }());")
        .arg(ScriptString(rqsKey), ScriptString(rqsDefault));
}

} // namespace webass
} // namespace gui
