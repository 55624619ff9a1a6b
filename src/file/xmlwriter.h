#pragma once

// The indenting XML writer behind the project file: every element sits on a
// line of its own (in newline mode), indented by three spaces per level, and
// attributes come out sorted by name so that a saved file depends only on its
// content, never on the order in which the attributes were gathered.

#include <QMap>
#include <QString>
#include <QTextStream>

class QIODevice;
class QTextCodec;

// Attribute name to value; written sorted by name in code-point order.
using XmlAttributes = QMap<QString, QString>;

class XmlWriter
{
public:
    static constexpr int IndentStep = 3;

    // Writes the declaration and a line end. Without a codec the text is UTF-8
    // and the declaration names no encoding.
    explicit XmlWriter(QIODevice* pDevice, QTextCodec* pCodec = nullptr);
    // Finishes the document when Finish() has not been called.
    ~XmlWriter();

    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void SetNewlineMode(bool bOn) { m_bNewlineMode = bOn; }

    // Escapes markup characters and leaves out the characters an XML 1.0
    // document cannot hold at all (most control characters), which would make
    // the whole file unreadable.
    static QString Escape(const QString& rqsText);

    void OpenElement(const QString& rqsName, const XmlAttributes& rAttributes = XmlAttributes());
    void EmptyElement(const QString& rqsName, const XmlAttributes& rAttributes = XmlAttributes());
    void TextElement(const QString& rqsName, const QString& rqsText,
                     const XmlAttributes& rAttributes = XmlAttributes());
    void CloseElement(const QString& rqsName);

    // Ends a pending line (newline mode) and flushes the text to the device.
    // Calling it more than once does no harm.
    void Finish();
    // False once a write to the device has failed; a document that is not complete must
    // never be taken for a saved project.
    bool IsOk() const { return m_stream.status() == QTextStream::Ok; }

private:
    void WritePendingIndent();
    void WriteStartTag(const QString& rqsName, const XmlAttributes& rAttributes);
    void EndLine();
    void WriteLineEndInNewlineMode();

    QTextStream m_stream;
    QString m_qsIndent;
    bool m_bNewlineMode = false;
    bool m_bAtLineStart = true;
    bool m_bFinished = false;
};
