#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace gui
{

// One entry of an element palette: the kind of element it places, the name the user reads and
// the icon resource it shows.
struct PaletteEntry
{
    std::int32_t iKind;
    QString qsLabel;
    QString qsIcon;
};

using Palette = QList<PaletteEntry>;

} // namespace gui
