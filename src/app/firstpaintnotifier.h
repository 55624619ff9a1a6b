#pragma once

#include <QObject>

class QWidget;

namespace gui
{

// Ends the application right after a widget was painted for the first time, writing the
// line "painted" to the standard output first. Start-up time is measured with it.
class FirstPaintNotifier : public QObject
{
public:
    explicit FirstPaintNotifier(QWidget* pWatched);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool m_bPainted = false;
};

} // namespace gui
