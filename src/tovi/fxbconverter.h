#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace gui
{
namespace tovi
{

class FxbRecord;

// Turns a saved project document into the binary panel file the instrument loads: a checked
// container "TOVISBIN" whose payload is one block of ten 72-byte element records per "panel"
// of the project. Every text of the project is mapped to the instrument's numbers; a text
// that has no number fails the conversion rather than guessing one.
class FxbConverter
{
public:
    static constexpr const char* Magic = "TOVISBIN";

    FxbConverter();

    // An element of a panel as read from the document: its tag and its child elements, each
    // with its text, in document order.
    struct SourceElement
    {
        QString tag;
        QVector<QPair<QString, QString>> items;
    };

    // Reads the document and fills the panel list; on failure Error() says why.
    bool Convert(const QByteArray& rXmlBytes);
    // Writes the panel list through the process-wide memory file. The container is made in a
    // temporary file, read back and checked, and only then written to rqsPath by the safe
    // writer, so a failed export never damages an earlier one.
    bool WriteFxb(const QString& rqsPath);

    // The project path without a final ".fcp", with ".fxb" appended.
    static QString FxbPath(const QString& rqsProjectPath);

    // The message of the last failure, ending with a line feed.
    const QString& Error() const { return m_qsError; }
    // Unknown element and item tags met by the last conversion, in document order.
    const QStringList& Warnings() const { return m_warnings; }
    int PanelCount() const { return m_panels.size(); }
    // The payload: one 720-byte block per panel.
    QByteArray PanelBytes() const;

private:
    bool Fail(const QString& rqsMessage);
    void Warn(const QString& rqsMessage);
    // Fills the record of element E of type iType; false after Fail.
    bool ReadElement(const SourceElement& rElement, int iType, FxbRecord* pRecord);
    bool ReadValuePart(const SourceElement& rElement, FxbRecord* pRecord);
    bool ReadAlarmPart(const SourceElement& rElement, int iOffset, FxbRecord* pRecord);
    bool ReadTypeFields(const SourceElement& rElement, int iType, FxbRecord* pRecord);

    QVector<QVector<QByteArray>> m_panels;
    QString m_qsError;
    QStringList m_warnings;
};

} // namespace tovi
} // namespace gui
