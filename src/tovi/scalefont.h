#pragma once

// The font family the round scales write their labels and legends in. It comes from the
// resources and is registered the first time a scale painter needs it, so that a start
// without a round scale does not pay for reading it.

namespace gui::tovi
{

class ScaleFont
{
public:
    // Registers ":Fonts/CertaSans" once per process; false when the resource cannot be loaded.
    static bool EnsureRegistered();
};

} // namespace gui::tovi
