#include "xmlprecheck.h"

#include <QXmlStreamReader>

namespace gui
{

namespace
{

XmlPreCheck::Result Refuse(const QXmlStreamReader& reader, const QString& message)
{
    XmlPreCheck::Result result;
    result.outcome = XmlPreCheck::ocRefused;
    result.line = static_cast<int>(reader.lineNumber());
    result.column = static_cast<int>(reader.columnNumber());
    result.message = message;
    return result;
}

// Entity declarations are refused outright, internal ones because their repeated expansion is
// the classic way to blow up a small file, external ones because a project never needs them.
bool DeclaresEntities(const QXmlStreamReader& reader)
{
    return !reader.entityDeclarations().isEmpty() ||
           reader.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive);
}

// An internal subset (attribute-list, element and notation declarations) is never written by
// the editor, and the DOM parser handles a flood of its declarations in quadratic time.
bool DeclaresMarkup(const QXmlStreamReader& reader)
{
    return !reader.notationDeclarations().isEmpty() || reader.text().contains(QLatin1Char('['));
}

// Counts the nodes the DOM would build, inside the entry being read or outside all entries.
class NodeCounter
{
public:
    explicit NodeCounter(const XmlPreCheck::Limits& rLimits) : m_limits(rLimits) {}

    void StartEntry() { m_inEntry = 0; }
    // False once a count passes its limit.
    bool Add(int iDepth)
    {
        if (iDepth >= EntryDepth)
            return ++m_inEntry <= m_limits.maxNodesPerEntry;
        return ++m_outside <= m_limits.maxNodesOutsideEntries;
    }

    // Depth 3 holds the entries of the root's sections, the panels' elements among them.
    static constexpr int EntryDepth = 3;

private:
    const XmlPreCheck::Limits& m_limits;
    int m_inEntry = 0;
    int m_outside = 0;
};

} // namespace

XmlPreCheck::Result XmlPreCheck::Check(const QByteArray& bytes)
{
    return Check(bytes, Limits());
}

XmlPreCheck::Result XmlPreCheck::Check(const QByteArray& bytes, const Limits& limits)
{
    Result result;
    if (bytes.size() > limits.maxBytes)
    {
        result.outcome = ocRefused;
        result.message =
            QStringLiteral("The document is larger than %1 bytes.").arg(limits.maxBytes);
        return result;
    }

    QXmlStreamReader reader(bytes);
    // Namespace prefixes are the DOM parser's business; this scan only looks at the shape.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int entries = 0;
    qint64 textInElement = 0;
    NodeCounter nodes(limits);
    const QString tooManyNodes = QStringLiteral("The document holds too many nodes.");
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::DTD:
            if (DeclaresEntities(reader))
                return Refuse(reader, QStringLiteral("The document declares entities."));
            if (DeclaresMarkup(reader))
                return Refuse(reader,
                              QStringLiteral("The document carries document-type declarations."));
            break;
        case QXmlStreamReader::StartElement:
            textInElement = 0;
            if (++depth > limits.maxDepth)
                return Refuse(reader,
                              QStringLiteral("The document is nested deeper than %1 levels.")
                                  .arg(limits.maxDepth));
            if (depth == NodeCounter::EntryDepth)
            {
                if (++entries > limits.maxEntries)
                    return Refuse(reader,
                                  QStringLiteral("The document holds more than %1 elements.")
                                      .arg(limits.maxEntries));
                nodes.StartEntry();
            }
            if (reader.attributes().size() > limits.maxAttributes)
                return Refuse(reader,
                              QStringLiteral("An element carries more than %1 attributes.")
                                  .arg(limits.maxAttributes));
            for (const QXmlStreamAttribute& rAttribute : reader.attributes())
            {
                if (rAttribute.value().size() > limits.maxText)
                    return Refuse(reader, QStringLiteral("A text is longer than %1 characters.")
                                              .arg(limits.maxText));
            }
            if (!nodes.Add(depth))
                return Refuse(reader, tooManyNodes);
            break;
        case QXmlStreamReader::EndElement:
            textInElement = 0;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            textInElement += reader.text().size();
            if (textInElement > limits.maxText)
                return Refuse(reader, QStringLiteral("A text is longer than %1 characters.")
                                          .arg(limits.maxText));
            if (!nodes.Add(depth + 1))
                return Refuse(reader, tooManyNodes);
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (!nodes.Add(depth + 1))
                return Refuse(reader, tooManyNodes);
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
    {
        result.outcome = ocMalformed;
        result.line = static_cast<int>(reader.lineNumber());
        result.column = static_cast<int>(reader.columnNumber());
        result.message = reader.errorString();
    }
    return result;
}

} // namespace gui
