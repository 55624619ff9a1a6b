#include "projectparts.h"

#include <QVector>
#include <QXmlStreamReader>

namespace gui
{

namespace
{

const QString PanelTag = QStringLiteral("panel");
const QString AliensTag = QStringLiteral("aliens");

// The element the reader stands on, without its content, made the way the DOM parser makes it
// with namespace processing.
QDomElement NewElement(const QXmlStreamReader& rReader, QDomDocument& rDocument)
{
    QDomElement element = rDocument.createElementNS(rReader.namespaceUri().toString(),
                                                    rReader.qualifiedName().toString());
    for (const QXmlStreamAttribute& rAttribute : rReader.attributes())
        element.setAttributeNS(rAttribute.namespaceUri().toString(),
                               rAttribute.qualifiedName().toString(), rAttribute.value().toString());
    return element;
}

// An element being built, with the text met since its start tag or its last child.
struct OpenElement
{
    QDomElement element;
    QString text;
    bool hasChildElements = false;
};

// Adds the text gathered in an element. Between child elements a text of white space alone is
// layout and is dropped, as the DOM parser drops it; the whole text of an element without
// children is kept, so a label of one blank reads back as one blank.
void FlushText(OpenElement& rOpen, QDomDocument& rDocument)
{
    if (rOpen.text.isEmpty())
        return;
    if (!rOpen.hasChildElements || !rOpen.text.trimmed().isEmpty())
        rOpen.element.appendChild(rDocument.createTextNode(rOpen.text));
    rOpen.text.clear();
}

// Builds the element the reader stands on, with everything inside it, under rParent, reading
// up to and including its end tag. Comments and processing instructions are passed over.
bool BuildElement(QXmlStreamReader& rReader, QDomDocument& rDocument, QDomNode& rParent)
{
    QVector<OpenElement> open(1);
    open.last().element = NewElement(rReader, rDocument);
    rParent.appendChild(open.last().element);
    while (!open.isEmpty())
    {
        switch (rReader.readNext())
        {
        case QXmlStreamReader::StartElement:
        {
            OpenElement& rParentOpen = open.last();
            rParentOpen.hasChildElements = true;
            FlushText(rParentOpen, rDocument);
            OpenElement child;
            child.element = NewElement(rReader, rDocument);
            rParentOpen.element.appendChild(child.element);
            open.append(child);
            break;
        }
        case QXmlStreamReader::Characters:
            open.last().text += rReader.text();
            break;
        case QXmlStreamReader::EndElement:
            FlushText(open.last(), rDocument);
            open.removeLast();
            break;
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

bool ProjectParts::Read(const QByteArray& rBytes)
{
    m_bytes = rBytes;
    m_outline = QDomDocument();
    QXmlStreamReader reader(rBytes);
    if (!reader.readNextStartElement())
        return false;
    QDomElement root = NewElement(reader, m_outline);
    m_outline.appendChild(root);
    bool bAliensSeen = false;
    while (reader.readNextStartElement())
    {
        const QStringRef name = reader.qualifiedName();
        const bool bPanel = name == PanelTag;
        const bool bAliens = name == AliensTag;
        if (!bPanel && !bAliens)
        {
            if (!BuildElement(reader, m_outline, root))
                return false;
            continue;
        }
        // The model reads every panel before the elements stored apart.
        if (bPanel && bAliensSeen)
            return false;
        bAliensSeen = bAliensSeen || bAliens;
        root.appendChild(NewElement(reader, m_outline));
        reader.skipCurrentElement();
    }
    // What follows the root can still make the document malformed.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool ProjectParts::ForEachElement(const ElementVisit& rVisit) const
{
    QXmlStreamReader reader(m_bytes);
    if (!reader.readNextStartElement())
        return false;
    bool bAliensRead = false;
    // One small document serves every element; each is taken out of it again once read.
    QDomDocument part;
    while (reader.readNextStartElement())
    {
        const QStringRef name = reader.qualifiedName();
        const bool bAliens = name == AliensTag && !bAliensRead;
        if (name != PanelTag && !bAliens)
        {
            reader.skipCurrentElement();
            continue;
        }
        bAliensRead = bAliensRead || bAliens;
        while (reader.readNextStartElement())
        {
            if (!BuildElement(reader, part, part))
                return false;
            const QDomElement element = part.documentElement();
            rVisit(element);
            part.removeChild(element);
        }
    }
    return !reader.hasError();
}

} // namespace gui
