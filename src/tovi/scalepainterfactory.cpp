/*
 * Maps an instrument model number to the dial painter that draws it, passing the export flag
 * through unchanged; the caller owns the returned painter and must check it for null.
 */
#include "scalepainterfactory.h"

#include <QtGlobal>

#include "tovi/scalepainter57.h"
#include "tovi/scalepainter80.h"
#include "tovi/scalepainteralt.h"

namespace gui::tovi
{

namespace
{

constexpr int Model57 = 0;
constexpr int Model80 = 1;
constexpr int ModelAltimeter80 = 2;

} // namespace

std::unique_ptr<AbstractScalePainter> ScalePainterFactory::Create(int iModel, int iExportFlag)
{
    switch (iModel)
    {
    case Model57:
        return std::make_unique<ScalePainter57>(iExportFlag);
    case Model80:
        return std::make_unique<ScalePainter80>(iExportFlag);
    case ModelAltimeter80:
        return std::make_unique<ScalePainterAlt>(iExportFlag);
    // Any other number, such as 3 or -1, logs a warning and returns null.
    default:
        qWarning("Unknown instrument subtype. Cannot create ScalePainter.");
        return nullptr;
    }
}

} // namespace gui::tovi
