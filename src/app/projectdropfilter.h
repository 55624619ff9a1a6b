#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace gui
{

// Lets a project file dropped anywhere on a window open it. Installed on the application,
// it takes the drags that carry a local ".fcp" file before any child (a page view that
// only takes palette entries, say) can refuse them; every other drag passes untouched.
class ProjectDropFilter : public QObject
{
    Q_OBJECT

public:
    explicit ProjectDropFilter(QWidget* pWindow);

    // The first local ".fcp" file among the dragged URLs; empty when there is none.
    static QString ProjectFile(const QMimeData* pMimeData);

signals:
    void ProjectDropped(QString qsFileName);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsOnWindow(QObject* pWatched) const;

    QWidget* m_pWindow;
};

} // namespace gui
