#pragma once

#include <QColor>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace gui
{

// A timed notice on a rounded coloured background with a close button; hidden until shown.
class MessageBanner : public QWidget
{
    Q_OBJECT

public:
    MessageBanner(const QColor& rColor, QWidget* pParent = nullptr);

    // One line per message; the banner grows with the number of lines.
    void SetMessages(const QStringList& rMessages);
    // Shows the banner and starts the hide timer unless it already runs.
    void ShowFor(int iMs);
    // Replaces the content with one message shown for iMs; empty texts and iMs <= 0 are ignored.
    void ShowMessage(const QString& rqsText, int iMs);
    void Clear();

    QString Text() const;
    bool IsTimerActive() const { return m_timer.isActive(); }

public slots:
    void Hide();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    const QColor m_color;
    QTimer m_timer;
    QLabel* m_pLabel;
    QPushButton* m_pButtonClose;
};

} // namespace gui
