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
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::DTD:
            if (DeclaresEntities(reader))
                return Refuse(reader, QStringLiteral("The document declares entities."));
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > limits.maxDepth)
                return Refuse(reader,
                              QStringLiteral("The document is nested deeper than %1 levels.")
                                  .arg(limits.maxDepth));
            // Depth 3 holds the entries of the root's sections, the panels' elements among them.
            if (depth == 3 && ++entries > limits.maxEntries)
                return Refuse(reader, QStringLiteral("The document holds more than %1 elements.")
                                          .arg(limits.maxEntries));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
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
