/*
 * Writes XML text through a QTextStream on a device. The constructor puts out the declaration;
 * each element call writes any pending indent, then the tag, then a line end in newline mode.
 * OpenElement and CloseElement grow and shrink the indent string by IndentStep spaces. Text and
 * attribute values pass through Escape, which first drops characters XML cannot hold. Finish ends
 * an open line and flushes, and the destructor calls it.
 */
#include "xmlwriter.h"

#include <QIODevice>
#include <QTextCodec>
#include <QVector>

#include <algorithm>

namespace
{

// Code points XML 1.0 allows: tab, line feed, carriage return, U+0020..U+D7FF,
// U+E000..U+FFFD and U+10000..U+10FFFF.
bool IsXmlChar(uint uCodePoint)
{
    // Below 0x20 only tab, line feed and carriage return pass; 0x07, for example, is dropped.
    if (uCodePoint < 0x20)
        return uCodePoint == 0x09 || uCodePoint == 0x0A || uCodePoint == 0x0D;
    if (uCodePoint <= 0xD7FF)
        return true;
    if (uCodePoint >= 0xE000 && uCodePoint <= 0xFFFD)
        return true;
    return uCodePoint >= 0x10000 && uCodePoint <= 0x10FFFF;
}

// Keeps surrogate pairs whole and drops lone surrogates as well as every other
// code point outside the XML character range.
QString WithoutNonXmlChars(const QString& rqsText)
{
    QString qsResult;
    qsResult.reserve(rqsText.size());
    const int nSize = rqsText.size();
    for (int i = 0; i < nSize; ++i)
    {
        const QChar ch = rqsText.at(i);
        // A high surrogate followed by a low one encodes a code point from U+10000 up, which XML
        // allows, so the pair is copied unchanged.
        if (ch.isHighSurrogate() && i + 1 < nSize && rqsText.at(i + 1).isLowSurrogate())
        {
            qsResult.append(ch);
            qsResult.append(rqsText.at(i + 1));
            ++i;
            continue;
        }
        // An unpaired half, such as U+D800 at the end of the text, is left out.
        if (ch.isSurrogate())
            continue;
        if (IsXmlChar(ch.unicode()))
            qsResult.append(ch);
    }
    return qsResult;
}

bool CodePointLess(const QString& rqsA, const QString& rqsB)
{
    // Comparing UTF-16 units would put U+10000 (high unit 0xD800) before U+FFFD; comparing UCS-4
    // values orders by code point.
    const QVector<uint> a = rqsA.toUcs4();
    const QVector<uint> b = rqsB.toUcs4();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

XmlWriter::XmlWriter(QIODevice* pDevice, QTextCodec* pCodec) : m_stream(pDevice)
{
    if (pCodec == nullptr)
    {
        m_stream.setCodec("UTF-8");
        m_stream << "<?xml version=\"1.0\"?>";
    }
    else
    {
        m_stream.setCodec(pCodec);
        m_stream << "<?xml version=\"1.0\" encoding=\""
                 << Escape(QString::fromLatin1(pCodec->name())) << "\"?>";
    }
    EndLine();
}

XmlWriter::~XmlWriter()
{
    Finish();
}

QString XmlWriter::Escape(const QString& rqsText)
{
    QString qs = WithoutNonXmlChars(rqsText);
    // The ampersand goes first so that no entity is escaped twice.
    qs.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    qs.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    qs.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    qs.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    qs.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return qs;
}

void XmlWriter::OpenElement(const QString& rqsName, const XmlAttributes& rAttributes)
{
    WritePendingIndent();
    WriteStartTag(rqsName, rAttributes);
    m_stream << '>';
    // The deeper indent applies from the next line on; this tag has already been indented.
    m_qsIndent += QString(IndentStep, QLatin1Char(' '));
    WriteLineEndInNewlineMode();
}

void XmlWriter::EmptyElement(const QString& rqsName, const XmlAttributes& rAttributes)
{
    WritePendingIndent();
    WriteStartTag(rqsName, rAttributes);
    m_stream << "/>";
    WriteLineEndInNewlineMode();
}

void XmlWriter::TextElement(const QString& rqsName, const QString& rqsText,
                            const XmlAttributes& rAttributes)
{
    WritePendingIndent();
    WriteStartTag(rqsName, rAttributes);
    m_stream << '>' << Escape(rqsText) << "</" << rqsName << '>';
    WriteLineEndInNewlineMode();
}

void XmlWriter::CloseElement(const QString& rqsName)
{
    // Chopping before writing the indent puts the closing tag at the depth of its opening tag.
    m_qsIndent.chop(IndentStep);
    WritePendingIndent();
    m_stream << "</" << rqsName << '>';
    WriteLineEndInNewlineMode();
}

void XmlWriter::Finish()
{
    // m_bFinished keeps a second call, such as the destructor's after an explicit Finish, from
    // adding another line end; it only flushes again.
    if (!m_bFinished && m_bNewlineMode && !m_bAtLineStart)
        EndLine();
    m_bFinished = true;
    m_stream.flush();
}

void XmlWriter::WritePendingIndent()
{
    // Outside newline mode no line end follows the first tag, so the flag stays false and no
    // indent is ever written.
    if (!m_bAtLineStart)
        return;
    m_stream << m_qsIndent;
    m_bAtLineStart = false;
}

void XmlWriter::WriteStartTag(const QString& rqsName, const XmlAttributes& rAttributes)
{
    m_stream << '<' << rqsName;
    QStringList names = rAttributes.keys();
    // QMap yields keys in QString's UTF-16 order; this sort puts them in code-point order, which
    // differs only for names with characters above U+FFFF.
    std::sort(names.begin(), names.end(), CodePointLess);
    for (const QString& qsName : qAsConst(names))
        m_stream << ' ' << qsName << "=\"" << Escape(rAttributes.value(qsName)) << '"';
}

void XmlWriter::EndLine()
{
    m_stream << '\n';
    m_bAtLineStart = true;
}

void XmlWriter::WriteLineEndInNewlineMode()
{
    if (m_bNewlineMode)
        EndLine();
}
