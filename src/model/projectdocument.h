#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace gui
{

// Turns the bytes of a project file into a DOM document, refusing hostile content before the
// DOM parser sees it. Shared by the editor and the command-line tool so both open a file alike.
class ProjectDocument
{
public:
    struct ParseResult
    {
        bool ok = false;
        bool refused = false; // true when the safety scan refused the file, not a syntax error
        int line = 0;
        int column = 0;
        QString message;
    };

    static ParseResult Parse(const QByteArray& bytes, QDomDocument* pDocument);
    // The log line for a failed parse, with line, column and the parser's message.
    static QString ErrorLogText(const ParseResult& result);
};

} // namespace gui
