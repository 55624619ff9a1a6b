#include "app/defaultscommand.h"

#include <QTextStream>

#include "app/headlessproject.h"
#include "app/qwafilemanager.h"
#include "model/abstractmodel.h"
#include "parameter/enginetype.h"
#include "properties/defaultsloader.h"
#include "scene/editcommand.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/widgetpage.h"

namespace gui
{

namespace
{

constexpr int kDone = 0;
constexpr int kFailed = 1;

int Fail(QTextStream& rErr, const QString& rqsMessage)
{
    rErr << "facetra-cli: " << rqsMessage << "\n";
    rErr.flush();
    return kFailed;
}

// The elements of a page in the order the project file lists them, group members included.
QList<FacetraGraphicsItem*> PageElements(FacetraScene& rScene)
{
    QList<FacetraGraphicsItem*> elements;
    for (QGraphicsItem* pGraphicsItem : rScene.items(Qt::DescendingOrder))
    {
        FacetraGraphicsItem* pItem = FacetraGraphicsItem::FromGraphicsItem(pGraphicsItem);
        if (pItem && pItem->type() == ItemTypeElement)
            elements << pItem;
    }
    return elements;
}

QString Where(const FacetraGraphicsItem& rItem)
{
    const QPoint position = rItem.scenePos().toPoint();
    return QStringLiteral("%1 at (%2, %3)")
        .arg(rItem.GetTypeKey())
        .arg(position.x())
        .arg(position.y());
}

} // namespace

int DefaultsCommand::Run(const QString& rqsIn, const QString& rqsOut, QTextStream& rOut,
                         QTextStream& rErr)
{
    HeadlessProject project;
    QString qsError;
    if (!project.Open(rqsIn, &qsError))
        return Fail(rErr, qsError);
    vexa::AbstractModel* pModel = project.Model();
    const int iEngine = powerplant::EngineTypeOfName(pModel->EngineName());
    for (WidgetPage* pPage : pModel->Pages())
    {
        const int iId = EditCommand::NewId();
        for (FacetraGraphicsItem* pItem : PageElements(*pPage->Scene()))
        {
            switch (DefaultsLoader::Load(pItem, iEngine, pPage->UndoStack(), iId))
            {
            case DefaultsLoader::lsLoaded:
                rOut << Where(*pItem) << ": defaults loaded\n";
                break;
            case DefaultsLoader::lsUnmappable:
                rOut << Where(*pItem) << ": the default bands do not fit its limits\n";
                break;
            default:
                break;
            }
        }
    }
    rOut.flush();
    QByteArray bytes;
    if (!project.Save(&bytes, &qsError))
        return Fail(rErr, qsError);
    webass::QWAFileManager manager;
    if (!manager.WriteFile(rqsOut, bytes))
        return Fail(rErr, QStringLiteral("Failed to save '%1'.").arg(rqsOut));
    return kDone;
}

} // namespace gui
