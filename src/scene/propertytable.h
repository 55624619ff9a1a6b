#pragma once

// Fixed facts about every property key: its default label, the panel section
// it is shown in and the classes (choice, unit value, numeric, optional
// marker, scale colour) that decide how it is edited, copied and converted.

#include <QString>

#include "scene/propertytype.h"

namespace gui
{

class PropertyTable
{
public:
    // Default name of the key ("Invalid" for keys outside the table).
    static QString Label(PropertyType eKey);
    // Section the key is shown in; keys without a section belong to pgProperties.
    static PropertyGroup Group(PropertyType eKey);
    // Title of a panel section ("Invalid" outside the table).
    static QString GroupTitle(PropertyGroup eGroup);

    // The value is one text of the item's GetChoices list.
    static bool IsChoice(PropertyType eKey);
    // A value of the item's measured function, held in the current unit.
    static bool IsUnitValue(PropertyType eKey);
    // Edited with a number field.
    static bool IsNumeric(PropertyType eKey);
    // A numeric marker that can be switched off.
    static bool IsOptionalMarker(PropertyType eKey);
    // A scale band boundary whose colour segment can be switched on and off.
    static bool IsScaleColor(PropertyType eKey);

    // True for the keys ptTestValue .. ptInvalid.
    static bool IsKey(int iKey);
};

} // namespace gui
