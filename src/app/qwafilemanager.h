#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace gui
{
namespace webass
{

// Asks for file names and reads and writes the bytes of projects and screenshots. It keeps
// the interface of the browser form, which holds files and settings in the browser's local
// storage; this build carries out every role with the desktop's dialogs, files and settings
// store. The main window makes one, without parent and never shown, per command.
class QWAFileManager : public QWidget
{
    Q_OBJECT

public:
    // Chooses a file name: caption, starting path, filter → name, empty when cancelled.
    using FileDialog = std::function<QString(const QString& rqsCaption, const QString& rqsStart,
                                             const QString& rqsFilter)>;

    explicit QWAFileManager(QWidget* pParent = nullptr);

    // Replaces the platform's open and save dialogs for the whole program (tests and
    // unattended runs); an empty function restores the platform dialog.
    static void SetOpenDialog(FileDialog dialog);
    static void SetSaveDialog(FileDialog dialog);

    QString OpenFile(const QString& rqsFilter);
    bool SaveAs(const QByteArray& rBytes, const QString& rqsExtension, const QString& rqsSuggested,
                const QString& rqsFilter);
    bool Save(const QByteArray& rBytes, const QString& rqsFileName, const QString& rqsExtension,
              const QString& rqsFilter, bool bNew);
    bool SaveImage(const QPixmap& rPixmap, const QString& rqsExtension, const QString& rqsBaseName,
                   const QString& rqsFolder);

    // Replaces the file's content as a whole (see file::SafeFileWriter): a failed save leaves
    // the old file, a FIFO or device stays what it is, "-" is standard output.
    bool WriteFile(const QString& rqsFileName, const QByteArray& rBytes);
    // Reads at most one byte more than a project may have ("-" is standard input); on failure
    // *pqsError, when given, says why.
    static bool ReadFile(const QString& rqsFileName, QByteArray* pBytes,
                         QString* pqsError = nullptr);

    // Appends a point and the extension unless the name already ends with them.
    static QString WithExtension(const QString& rqsFileName, const QString& rqsExtension);

    // The project last opened or saved: the open dialog starts there and a new project is
    // proposed in its folder.
    static void RememberProjectFile(const QString& rqsFileName);
    // The folder of the remembered project (the stored value itself when it names no file).
    static QString ProjectFolder();

    // Small key-value store: the platform settings store here, local storage in a browser.
    static void SetValue(const QString& rqsKey, const QString& rqsValue);
    static QString Value(const QString& rqsKey, const QString& rqsDefault);
    // The scripts the browser form evaluates to store and read a value.
    static QString SetItemScript(const QString& rqsKey, const QString& rqsValue);
    static QString GetItemScript(const QString& rqsKey, const QString& rqsDefault);

signals:
    void FileSavedAs(QString qsFileName);
    // A result the user should read in the status bar (a failed write, a vanished file).
    void StatusMessage(QString qsMessage);

private:
    static QString ChooseOpenName(const QString& rqsCaption, const QString& rqsStart,
                                  const QString& rqsFilter);
    static QString ChooseSaveName(const QString& rqsCaption, const QString& rqsStart,
                                  const QString& rqsFilter);
};

} // namespace webass
} // namespace gui
