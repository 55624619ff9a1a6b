#include "app/clicheck.h"

#include <QCommandLineParser>

#include "model/abstractmodel.h"
#include "model/modelvexa.h"
#include "model/projectwriter.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "scene/scalegraphicsitem.h"

namespace gui
{

namespace
{

// The editable items of the page in the order the project file lists them (topmost first),
// without groups and the scale, which the capacity rule does not count.
QList<FacetraGraphicsItem*> Elements(const FacetraScene& rScene)
{
    QList<FacetraGraphicsItem*> elements;
    for (QGraphicsItem* pItem : rScene.items(Qt::DescendingOrder))
    {
        FacetraGraphicsItem* pElement = FacetraGraphicsItem::FromGraphicsItem(pItem);
        if (pElement && pElement->type() == ItemTypeElement)
            elements << pElement;
    }
    return elements;
}

} // namespace

QString CliCheck::Name() const
{
    return QStringLiteral("check");
}

QString CliCheck::Usage() const
{
    return QStringLiteral(
        "  check IN                 print every element warning and the capacity rule\n");
}

QString CliCheck::Take(const QCommandLineParser& rParser)
{
    const QStringList positional = rParser.positionalArguments();
    if (positional.size() != 1)
        return QStringLiteral("check needs one IN");
    m_qsInput = positional.first();
    return QString();
}

int CliCheck::Run()
{
    const std::unique_ptr<vexa::AbstractModel> pModel = Open(m_qsInput);
    if (!pModel)
        return ecFailed;
    const FacetraScene& rScene = *pModel->Pages().first()->Scene();
    int iFindings = 0;
    int iInside = 0;
    for (const FacetraGraphicsItem* pElement : Elements(rScene))
    {
        const QPoint position = pElement->scenePos().toPoint();
        const QString qsWhere = QStringLiteral("%1 at (%2, %3)")
                                    .arg(pElement->GetTypeKey())
                                    .arg(position.x())
                                    .arg(position.y());
        if (pElement->IsInsidePage())
            ++iInside;
        for (const QString& rqsWarning : pElement->GetWarnings())
        {
            Out() << qsWhere << ": " << rqsWarning << "\n";
            ++iFindings;
        }
    }
    if (const ScaleGraphicsItem* pScale = rScene.GetScaleItem())
    {
        for (const QString& rqsWarning : pScale->GetWarnings())
        {
            Out() << pScale->GetTypeKey() << ": " << rqsWarning << "\n";
            ++iFindings;
        }
    }
    if (iInside > vexa::ModelVexa::Capacity)
    {
        Out() << QStringLiteral("%1: %2 elements inside the screen; %3")
                     .arg(ProjectWriter::CapacityTitle())
                     .arg(iInside)
                     .arg(ProjectWriter::CapacityText())
              << "\n";
        ++iFindings;
    }
    Out().flush();
    return iFindings > 0 ? ecFindings : ecDone;
}

} // namespace gui
