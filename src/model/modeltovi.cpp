#include "modeltovi.h"

#include <iterator>

#include "tovi/tovialtimeter.h"
#include "tovi/tovistandard.h"

namespace gui::vexa
{

ModelTovi::ModelTovi(const Instrument& rInstrument) : ModelVexa(rInstrument) {}

ModelTovi::~ModelTovi() = default;

void ModelTovi::FillElementList(QListWidget* pList) const
{
    static constexpr PaletteEntry kEntries[] = {
        {5, ":Element/Label"},
        {6, ":Element/Value"},
        {13, ":Element/Time"},
        {14, ":Element/ThrottleValue"},
    };
    FillPalette(pList, std::begin(kEntries), std::end(kEntries));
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
