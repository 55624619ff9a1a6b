#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

#include "model/instrument.h"
#include "model/projectdocument.h"

namespace gui
{

namespace vexa
{
class AbstractModel;
}

// Opens a project the one way every part of the program opens one: bytes, safety pre-check,
// DOM, instrument, model with its pages, loading. No widget is made; whoever reads decides
// how an unknown instrument type is settled (the editor asks the user, the tool refuses) and
// which engine a project without one gets.
class ProjectReader
{
public:
    enum Outcome
    {
        roOpened,
        roUnreadable,   // the file could not be read
        roRefused,      // the safety scan refused the bytes
        roMalformed,    // the bytes are no well-formed XML
        roInvalidRoot,  // the root is no project root
        roRejected,     // the type was unknown and nobody chose one
        roUnknownModel, // the type is known but its model is not
        roNoModel       // the instrument has no model class
    };

    struct Result
    {
        Outcome outcome = roUnreadable;
        // The open project; set only when the outcome is roOpened.
        std::unique_ptr<vexa::AbstractModel> model;
        // Where the XML scan or parse stopped, and why.
        ProjectDocument::ParseResult parse;
        // The instrument found or chosen; invalid when there is none.
        vexa::Instrument instrument;
        // Why the file could not be read, when it could not.
        QString readError;
        // Type keys of the elements left out because the program does not know them.
        QStringList skipped;

        bool Ok() const { return outcome == roOpened; }
        // One line saying why the file did not open, naming it.
        QString ErrorText(const QString& rqsFileName) const;
    };

    // rAsk settles an unknown instrument type (none: the file is refused); rqsEngineName is the
    // engine of a project whose file names none.
    static Result Read(const QString& rqsFileName, const QByteArray& rBytes,
                       const ProjectDocument::InstrumentQuestion& rAsk,
                       const QString& rqsEngineName);
    static Result ReadFile(const QString& rqsFileName,
                           const ProjectDocument::InstrumentQuestion& rAsk,
                           const QString& rqsEngineName);
};

} // namespace gui
