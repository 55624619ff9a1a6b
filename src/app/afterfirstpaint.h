#pragma once

// Runs a piece of work once, soon after a widget has been painted for the first time: work
// the first picture of a window does not need waits until the window shows.

#include <QObject>

#include <functional>

class QWidget;

namespace gui
{

class AfterFirstPaint : public QObject
{
public:
    // Owned by the watched widget; the work never runs if the widget is never painted.
    AfterFirstPaint(QWidget* pWatched, std::function<void()> work);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    std::function<void()> m_work;
};

} // namespace gui
