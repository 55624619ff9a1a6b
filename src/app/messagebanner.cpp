/*
 * Draws a rounded banner in a fixed colour holding a word-wrapped white label and a small close
 * button, and hides it again when a single-shot timer runs out or the button is clicked.
 * SetMessages stacks several lines and sizes the banner to them, while ShowMessage replaces the
 * content with one line at a fixed height. ShowFor makes the banner visible and arms the timer
 * only if it is idle, so a second call does not extend a notice that is already counting down.
 */
#include "messagebanner.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "scene/resourceicon.h"

namespace gui
{

MessageBanner::MessageBanner(const QColor& rColor, QWidget* pParent)
    : QWidget(pParent), m_color(rColor), m_pLabel(new QLabel(this)),
      m_pButtonClose(new QPushButton(this))
{
    // The banner stays hidden until ShowFor or ShowMessage is called.
    setVisible(false);
    m_timer.setSingleShot(true);

    m_pLabel->setWordWrap(true);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel { color : white; }"));

    m_pButtonClose->setFlat(true);
    m_pButtonClose->setFixedSize(12, 12);
    m_pButtonClose->setIcon(ResourceIcon::Load(QStringLiteral(":Action/Close")));
    m_pButtonClose->setStyleSheet(QStringLiteral("QPushButton:pressed { border: none; }"));

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pLabel);
    pLayout->addWidget(m_pButtonClose);

    connect(&m_timer, &QTimer::timeout, this, &MessageBanner::Hide);
    connect(m_pButtonClose, &QPushButton::clicked, this, &MessageBanner::Hide);
}

void MessageBanner::SetMessages(const QStringList& rMessages)
{
    const int n = rMessages.size();
    m_pLabel->setText(rMessages.join(QLatin1Char('\n')));
    // For three messages the minimum height is 3*20*1.5 = 90 pixels and the maximum is 3*40+10 =
    // 130.
    setMinimumHeight(static_cast<int>(n * 20 * 1.5));
    setMaximumHeight(n * 40 + 10);
}

void MessageBanner::ShowFor(int iMs)
{
    show();
    if (!m_timer.isActive())
        m_timer.start(iMs);
}

void MessageBanner::ShowMessage(const QString& rqsText, int iMs)
{
    if (rqsText.isEmpty() || iMs <= 0)
        return;
    // Clear stops a running timer first, so ShowFor below starts it afresh with iMs instead of
    // keeping the old countdown.
    Clear();
    m_pLabel->setText(rqsText);
    setMinimumHeight(30);
    setMaximumHeight(40);
    ShowFor(iMs);
}

void MessageBanner::Clear()
{
    if (m_timer.isActive())
        m_timer.stop();
    m_pLabel->clear();
}

QString MessageBanner::Text() const
{
    return m_pLabel->text();
}

void MessageBanner::Hide()
{
    if (m_timer.isActive())
        m_timer.stop();
    hide();
}

void MessageBanner::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    // The whole widget is filled with the banner colour behind the label and button, with corners
    // rounded by 5 pixels.
    painter.drawRoundedRect(rect(), 5, 5);
}

} // namespace gui
