/*
 * An editable text item that holds one limit value of the band strip. Key presses pass only if
 * Accepts finds the extended text still valid for a C-locale QDoubleValidator. A Return or Enter
 * release drops the focus. Focus in selects the whole text, and focus out clears the selection and
 * emits EditFinished, which BandScene connects to LayoutStrip.
 */
#include "properties/bandlimititem.h"

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QTextCursor>

namespace gui
{

namespace
{
constexpr int kValidatorDecimals = 2;
constexpr int kSignificantFigures = 6;
} // namespace

BandLimitItem::BandLimitItem(float fValue, QGraphicsItem* pParent)
    : QGraphicsTextItem(TextOf(fValue), pParent)
{
    setFlag(QGraphicsItem::ItemIsFocusable);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setTabChangesFocus(true);
}

QString BandLimitItem::TextOf(float fValue)
{
    // Example: 1234567 becomes "1.23457e+06"; 12.5 stays "12.5".
    return QString::number(fValue, 'g', kSignificantFigures);
}

float BandLimitItem::Value() const
{
    bool bOk = false;
    const float fValue = toPlainText().toFloat(&bOk);
    // A text that is no number gives -1, the same as a typed -1.
    return bOk ? fValue : -1.0f;
}

void BandLimitItem::SetValue(float fValue)
{
    setPlainText(TextOf(fValue));
}

bool BandLimitItem::Accepts(const QString& rqsText, const QString& rqsTyped, int iKey)
{
    // Commas are refused outright; Backspace and Delete pass without checking.
    if (iKey == Qt::Key_Comma)
        return false;
    if (iKey == Qt::Key_Backspace || iKey == Qt::Key_Delete)
        return true;
    QDoubleValidator validator;
    validator.setNotation(QDoubleValidator::StandardNotation);
    validator.setDecimals(kValidatorDecimals);
    validator.setLocale(QLocale::c());
    // The typed text is checked as if appended at the end, whatever the cursor position.
    // Intermediate texts such as "" or "-" pass, while a third decimal such as "1.234" is Invalid
    // and refused.
    QString qsResult = rqsText + rqsTyped;
    int iPos = 0;
    return validator.validate(qsResult, iPos) != QValidator::Invalid;
}

void BandLimitItem::keyPressEvent(QKeyEvent* pEvent)
{
    // Tab belongs to the view, which moves to the next limit.
    if (pEvent->key() == Qt::Key_Tab || pEvent->key() == Qt::Key_Backtab ||
        pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
    {
        // Ignored on press so that the key reaches the view.
        pEvent->ignore();
        return;
    }
    if (!Accepts(toPlainText(), pEvent->text(), pEvent->key()))
        return;
    QGraphicsTextItem::keyPressEvent(pEvent);
}

void BandLimitItem::keyReleaseEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
    {
        // Ending the edit with Return drops the focus, which runs focusOutEvent and so
        // EditFinished.
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        clearFocus();
        return;
    }
    QGraphicsTextItem::keyReleaseEvent(pEvent);
}

void BandLimitItem::focusInEvent(QFocusEvent* pEvent)
{
    QGraphicsTextItem::focusInEvent(pEvent);
    QTextCursor cursor = textCursor();
    // The whole text is selected on entry.
    cursor.select(QTextCursor::Document);
    setTextCursor(cursor);
}

void BandLimitItem::focusOutEvent(QFocusEvent* pEvent)
{
    QGraphicsTextItem::focusOutEvent(pEvent);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    emit EditFinished();
}

} // namespace gui
