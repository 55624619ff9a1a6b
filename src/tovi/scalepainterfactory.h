#pragma once

// Chooses the dial painter of an instrument model.

#include <memory>

#include "tovi/abstractscalepainter.h"

namespace gui::tovi
{

class ScalePainterFactory
{
public:
    // Model 0 → 57, 1 → 80, 2 → altimeter; any other model logs a warning and gives null.
    static std::unique_ptr<AbstractScalePainter> Create(int iModel, int iExportFlag);
};

} // namespace gui::tovi
