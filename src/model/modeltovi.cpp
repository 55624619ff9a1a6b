/*
 * Builds the Tovi model, which inherits loading, saving and item creation from ModelVexa, narrows
 * the palette to four element kinds and gives every page a scale item chosen by Tovi model.
 */
#include "modeltovi.h"

#include "scene/facetrascene.h"
#include "scene/page.h"
#include "tovi/tovialtimeter.h"
#include "tovi/tovistandard.h"

namespace gui::vexa
{

ModelTovi::ModelTovi(const Instrument& rInstrument) : ModelVexa(rInstrument)
{
    // A Tovi page shows its round scale instead of a mask.
    for (Page* pPage : Pages())
        pPage->Scene()->SetScaleItem(CreateScaleItem());
}

ModelTovi::~ModelTovi() = default;

Palette ModelTovi::ElementPalette() const
{
    return PaletteOf({ekText, ekValue, ekTime, ekThrottleValue});
}

ScaleGraphicsItem* ModelTovi::CreateScaleItem() const
{
    if (GetInstrument().Type() != itTovi)
        return nullptr;
    const int iModel = static_cast<int>(GetInstrument().Tovi());
    switch (GetInstrument().Tovi())
    {
    case ToviModel::tm57:
    case ToviModel::tm80:
        return new ToviStandard(iModel, &Units());
    case ToviModel::tmAltimeter80:
        return new ToviAltimeter(iModel, &Units());
    }
    return nullptr;
}

} // namespace gui::vexa
