#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <functional>

#include "model/instrument.h"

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

    enum InstrumentStatus
    {
        isFound,       // the root names a known type and model, or the user chose one
        isInvalidRoot, // the root is neither "tovi" nor "terva"
        isRejected,    // the type was unknown and the user chose none
        isUnknownModel // the type is known but its model name is not
    };

    struct InstrumentResult
    {
        InstrumentStatus status = isInvalidRoot;
        vexa::Instrument instrument;
    };

    // Asks the user for type and model, given the type the file names; the invalid instrument
    // when they decline.
    using InstrumentQuestion = std::function<vexa::Instrument(const QString& rqsStoredType)>;

    // The safety scan alone: ok when the bytes may be parsed.
    static ParseResult Check(const QByteArray& bytes);
    static ParseResult Parse(const QByteArray& bytes, QDomDocument* pDocument);
    // The log line for a failed parse, with line, column and the parser's message.
    static QString ErrorLogText(const ParseResult& result);
    // The instrument a project document is for, from its root element. An unknown type is put
    // to the user (when there is a question to ask); an unknown model name refuses the file.
    static InstrumentResult InstrumentOf(const QDomElement& rRoot, const InstrumentQuestion& rAsk);
};

} // namespace gui
