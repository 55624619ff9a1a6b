#include "app/afterfirstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace gui
{

AfterFirstPaint::AfterFirstPaint(QWidget* pWatched, std::function<void()> work)
    : QObject(pWatched), m_work(std::move(work))
{
    pWatched->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Paint && m_work)
    {
        pWatched->removeEventFilter(this);
        // Not now: the paint that is starting would wait for the work.
        QTimer::singleShot(0, this, std::exchange(m_work, nullptr));
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace gui
