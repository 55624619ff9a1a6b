#include "projectdocument.h"

#include "model/xmlprecheck.h"

namespace gui
{

ProjectDocument::ParseResult ProjectDocument::Parse(const QByteArray& bytes,
                                                    QDomDocument* pDocument)
{
    ParseResult result;
    const XmlPreCheck::Result check = XmlPreCheck::Check(bytes);
    if (!check.Passed())
    {
        result.refused = check.outcome == XmlPreCheck::ocRefused;
        result.line = check.line;
        result.column = check.column;
        result.message = check.message;
        return result;
    }
    QDomDocument document;
    if (!document.setContent(bytes, true, &result.message, &result.line, &result.column))
        return result;
    result.ok = true;
    result.message.clear();
    *pDocument = document;
    return result;
}

QString ProjectDocument::ErrorLogText(const ParseResult& result)
{
    return QString::asprintf("MainWindow::OpenProject -> XML Error: row %i, col %i, %s",
                             result.line, result.column, qPrintable(result.message));
}

} // namespace gui
