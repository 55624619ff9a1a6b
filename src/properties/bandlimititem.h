#pragma once

#include <QGraphicsTextItem>

namespace gui
{

// One limit of the band strip: its value as editable text. Only keys that
// keep the text a number (two decimals at most) reach it; Return ends the edit.
class BandLimitItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    explicit BandLimitItem(float fValue, QGraphicsItem* pParent = nullptr);

    // The value in the text; -1 for a text that is no number.
    float Value() const;
    void SetValue(float fValue);
    // The text of a value: general notation, 6 significant figures.
    static QString TextOf(float fValue);
    // True when the text would still be acceptable after typing rqsTyped.
    static bool Accepts(const QString& rqsText, const QString& rqsTyped, int iKey);

signals:
    // The item lost the focus; the strip lays itself out again.
    void EditFinished();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
};

} // namespace gui
