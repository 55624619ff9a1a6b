/*
 * Turns project bytes into a DOM document in two stages: Check runs the XML pre-check alone, and
 * Parse calls Check first, then the namespace-aware DOM parser, then BlankTexts::Restore on the
 * result. InstrumentOf reads the root's tag and its "instrument" and "model" attributes to settle
 * which instrument the document is for, and uses the callback only when the type name is unknown.
 */
#include "projectdocument.h"

#include <QtGlobal>

#include <stdexcept>

#include "model/blanktexts.h"
#include "model/xmlprecheck.h"

namespace gui
{

ProjectDocument::ParseResult ProjectDocument::Check(const QByteArray& bytes)
{
    ParseResult result;
    const XmlPreCheck::Result check = XmlPreCheck::Check(bytes);
    result.ok = check.Passed();
    if (result.ok)
        return result;
    // Only a failed check reaches here; refused tells a pre-check refusal apart from malformed
    // XML.
    result.refused = check.outcome == XmlPreCheck::ocRefused;
    result.line = check.line;
    result.column = check.column;
    result.message = check.message;
    return result;
}

ProjectDocument::ParseResult ProjectDocument::Parse(const QByteArray& bytes,
                                                    QDomDocument* pDocument)
{
    ParseResult result = Check(bytes);
    if (!result.ok)
        return result;
    // The pre-check passed, so ok is reset until setContent succeeds; a failed parse returns the
    // parser's own message, line and column.
    result.ok = false;
    QDomDocument document;
    if (!document.setContent(bytes, true, &result.message, &result.line, &result.column))
        return result;
    BlankTexts::Restore(bytes, document);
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

ProjectDocument::InstrumentResult ProjectDocument::InstrumentOf(const QDomElement& rRoot,
                                                                const InstrumentQuestion& rAsk)
{
    InstrumentResult result;
    const QString qsTag = rRoot.tagName();
    // Any other root tag leaves status at its default, isInvalidRoot.
    if (qsTag != QLatin1String("tovi") && qsTag != QLatin1String("terva"))
    {
        qWarning("MainWindow::OnOpen -> XML Error: Invalid root tag.");
        return result;
    }
    const vexa::InstrumentType eType =
        vexa::TypeByName(rRoot.attribute(QStringLiteral("instrument")));
    if (eType == vexa::itInvalid)
    {
        // Without a callback the invalid instrument stands, so the status becomes isRejected.
        result.instrument =
            rAsk ? rAsk(rRoot.attribute(QStringLiteral("instrument"))) : vexa::Instrument();
        result.status = result.instrument.IsValid() ? isFound : isRejected;
        return result;
    }
    try
    {
        result.instrument = vexa::ModelByName(eType, rRoot.attribute(QStringLiteral("model")));
        result.status = isFound;
    }
    catch (const std::exception& rError)
    {
        // A model the catalogue does not know: the file is refused instead of half opened.
        qWarning("MainWindow::OnOpen -> %s", rError.what());
        result.status = isUnknownModel;
    }
    return result;
}

} // namespace gui
