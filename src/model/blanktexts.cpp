#include "blanktexts.h"

#include <QDomDocument>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

namespace gui
{

namespace
{

// One open element of the stream and its counterpart in the document.
struct OpenElement
{
    QDomElement element;
    QDomElement lastChild; // the child element met last, to find the next one
    QString text;
    bool hasChildElements = false;
};

} // namespace

void BlankTexts::Restore(const QByteArray& rBytes, QDomDocument& rDocument)
{
    QXmlStreamReader reader(rBytes);
    QVector<OpenElement> open;
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
        {
            OpenElement child;
            if (open.isEmpty())
            {
                child.element = rDocument.documentElement();
            }
            else
            {
                OpenElement& rParent = open.last();
                child.element = rParent.lastChild.isNull() ? rParent.element.firstChildElement()
                                                           : rParent.lastChild.nextSiblingElement();
                rParent.lastChild = child.element;
                rParent.hasChildElements = true;
            }
            // The two parsers disagree about the structure: leave the document as it is.
            if (child.element.isNull())
                return;
            open.append(child);
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty())
                open.last().text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
        {
            if (open.isEmpty())
                return;
            OpenElement closed = open.takeLast();
            if (!closed.hasChildElements && !closed.text.isEmpty() &&
                closed.element.text().isEmpty())
                closed.element.appendChild(rDocument.createTextNode(closed.text));
            break;
        }
        default:
            break;
        }
    }
}

} // namespace gui
