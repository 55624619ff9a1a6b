/*
 * Watches the drag events of every object in the application and claims those over the given
 * window whose data holds a local file with the project suffix. Drag enter and drag move are
 * accepted as a copy so the cursor shows the drop is welcome. The drop itself also emits
 * ProjectDropped with the path. Drags without such a file, and drags over other windows, go on to
 * their targets as usual.
 */
#include "projectdropfilter.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace gui
{

namespace
{

const QString kProjectSuffix = QStringLiteral("fcp");

} // namespace

ProjectDropFilter::ProjectDropFilter(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow)
{
    m_pWindow->setAcceptDrops(true);
    // The filter is installed on the application rather than the window, so it sees events sent to
    // child widgets before those widgets handle them.
    QCoreApplication::instance()->installEventFilter(this);
}

QString ProjectDropFilter::ProjectFile(const QMimeData* pMimeData)
{
    if (pMimeData == nullptr || !pMimeData->hasUrls())
        return QString();
    for (const QUrl& rUrl : pMimeData->urls())
    {
        if (!rUrl.isLocalFile())
            continue;
        const QString qsPath = rUrl.toLocalFile();
        // The suffix is compared without regard to case, so Song.FCP counts. QFileInfo::suffix
        // takes the part after the last dot, so a.b.fcp gives fcp.
        if (QFileInfo(qsPath).suffix().compare(kProjectSuffix, Qt::CaseInsensitive) == 0)
            return qsPath;
    }
    return QString();
}

bool ProjectDropFilter::IsOnWindow(QObject* pWatched) const
{
    const auto* pWidget = qobject_cast<const QWidget*>(pWatched);
    return pWidget != nullptr && pWidget->window() == m_pWindow;
}

bool ProjectDropFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    if (eType != QEvent::DragEnter && eType != QEvent::DragMove && eType != QEvent::Drop)
        return false;
    if (!IsOnWindow(pWatched))
        return false;
    auto* pDrop = static_cast<QDropEvent*>(pEvent);
    const QString qsFile = ProjectFile(pDrop->mimeData());
    if (qsFile.isEmpty())
        return false;
    pDrop->setDropAction(Qt::CopyAction);
    pDrop->accept();
    if (eType == QEvent::Drop)
        emit ProjectDropped(qsFile);
    // Returning true stops the event here, so the child under the cursor never sees it.
    return true;
}

} // namespace gui
