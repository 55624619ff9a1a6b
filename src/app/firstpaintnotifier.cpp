/*
 * Watches one widget through an event filter. On the widget's first paint event it queues a
 * zero-delay callback that prints "painted", flushes and quits the application. The notifier is
 * the widget's child, so it lives as long as the watched widget.
 */
#include "firstpaintnotifier.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace gui
{

FirstPaintNotifier::FirstPaintNotifier(QWidget* pWatched) : QObject(pWatched)
{
    pWatched->installEventFilter(this);
}

bool FirstPaintNotifier::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The flag keeps later paints from queueing a second quit.
    if (pEvent->type() == QEvent::Paint && !m_bPainted)
    {
        m_bPainted = true;
        // Reported once the painted frame has been handed to the window system.
        QTimer::singleShot(0, this,
                           []
                           {
                               std::fputs("painted\n", stdout);
                               std::fflush(stdout);
                               QCoreApplication::quit();
                           });
    }
    // The event is passed on unchanged, so the widget still paints.
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace gui
