/*
 * Saves a model into an in-memory buffer and reports, beside the bytes, how many elements Save
 * placed inside the screen and whether that count passes ModelVexa::Capacity.
 */
#include "model/projectwriter.h"

#include <QBuffer>

#include "model/abstractmodel.h"
#include "model/modelvexa.h"

namespace gui
{

ProjectWriter::Result ProjectWriter::Write(vexa::AbstractModel& rModel)
{
    Result result;
    QBuffer buffer(&result.bytes);
    // If the buffer cannot open, the result stays not ok with empty bytes.
    if (!buffer.open(QIODevice::WriteOnly))
        return result;
    result.ok = rModel.Save(&buffer, &result.inside);
    result.overCapacity = result.inside > vexa::ModelVexa::Capacity;
    result.skipped = rModel.SkippedOnLoad();
    return result;
}

QString ProjectWriter::CapacityTitle()
{
    return QStringLiteral("Vexa capacity exceeded");
}

QString ProjectWriter::CapacityText()
{
    return QStringLiteral("Vexa can only display up to %1 elements.")
        .arg(vexa::ModelVexa::Capacity);
}

} // namespace gui
