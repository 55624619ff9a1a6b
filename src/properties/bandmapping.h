#pragma once

// Turns a list of colour bands into the limits of a display element: the four
// limit values and the band layout at each end (which colours lie beyond
// green). Loading the engine's default bands and applying an edited band strip
// both go through it.

#include <QString>

#include "parameter/bandcontainer.h"

namespace gui
{

class BandMapping
{
public:
    // End styles; the same numbers as the element's band layouts.
    enum EndStyle
    {
        esRedYellow = 0,
        esYellow = 1,
        esRed = 2,
        esCarburetor = 3,
        esGreen = 4
    };

    struct EndLimits
    {
        int lowEnd = esGreen;
        int highEnd = esGreen;
        float yellowLow = 0.0f;
        float greenLow = 0.0f;
        float greenHigh = 0.0f;
        float yellowHigh = 0.0f;
    };

    // The low end from the first bands: green; yellow, green; red, green; red, yellow, green.
    static bool MapLowerEnd(const parameter::BandContainer& rBands, EndLimits* pLimits);
    // The high end from the last bands: green; green, yellow; green, red; green, yellow, red.
    static bool MapUpperEnd(const parameter::BandContainer& rBands, EndLimits* pLimits);
    // Exactly green, yellow, green: green at both ends, yellow in the middle.
    static bool MapCarburetor(const parameter::BandContainer& rBands, EndLimits* pLimits);
    // The mapping an element of this kind takes.
    static bool Map(const parameter::BandContainer& rBands, int iKind, EndLimits* pLimits);

    // Texts of the end styles as the elements store them; "Error" for a style
    // the end does not have.
    static QString LowEndText(int iStyle);
    static QString HighEndText(int iStyle);

    // Lower and upper boundary of band i.
    static float BandStart(const parameter::BandContainer& rBands, int i);
    static float BandEnd(const parameter::BandContainer& rBands, int i);
};

} // namespace gui
