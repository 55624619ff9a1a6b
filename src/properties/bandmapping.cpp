/*
 * Reads the colour sequence at each end of a band list and turns it into the four limit values and
 * an end style per end. Band i runs from BandStart (the container's low for band 0, otherwise the
 * previous edge) to edge i's value. Map uses MapCarburetor for ekCarburetorBar elements and
 * otherwise needs both MapLowerEnd and MapUpperEnd to succeed. It writes the result into pLimits
 * only on success.
 */
#include "properties/bandmapping.h"

#include <QtGlobal>

#include "scene/propertytype.h"

namespace gui
{

namespace
{

using parameter::bcGreen;
using parameter::bcRed;
using parameter::bcYellow;

// Colour of band i counted from the start (bFromEnd false) or from the end.
int ColourAt(const parameter::BandContainer& rBands, int i, bool bFromEnd)
{
    // An index outside the list gives -1. -1 matches no colour, so a list too short for a pattern
    // fails that pattern.
    const int n = rBands.edges.size();
    const int iIndex = bFromEnd ? n - 1 - i : i;
    return iIndex >= 0 && iIndex < n ? rBands.edges.at(iIndex).colour : -1;
}

// True when the bands begin (or end) with exactly these colours in this order,
// listed from the outermost band inward.
bool EndsWith(const parameter::BandContainer& rBands, std::initializer_list<int> colours,
              bool bFromEnd)
{
    // Compares the colours pairwise from the outermost band inward and stops at the first
    // mismatch.
    int i = 0;
    for (const int iColour : colours)
    {
        if (ColourAt(rBands, i++, bFromEnd) != iColour)
            return false;
    }
    return true;
}

} // namespace

float BandMapping::BandStart(const parameter::BandContainer& rBands, int i)
{
    // Any i of 0 or less gives the container's low value.
    return i <= 0 ? rBands.low : rBands.edges.at(i - 1).value;
}

float BandMapping::BandEnd(const parameter::BandContainer& rBands, int i)
{
    // i must be a valid edge index.
    return rBands.edges.at(i).value;
}

bool BandMapping::MapLowerEnd(const parameter::BandContainer& rBands, EndLimits* pLimits)
{
    const float fStart = rBands.low;
    // Patterns are tried in this order. Example: low 0 with edges red to 10, yellow to 20 and
    // green to 80 fails the first three and matches red, yellow, green, giving yellowLow 10 and
    // greenLow 20.
    if (EndsWith(rBands, {bcGreen}, false))
    {
        pLimits->lowEnd = esGreen;
        pLimits->yellowLow = fStart;
        pLimits->greenLow = fStart;
        return true;
    }
    if (EndsWith(rBands, {bcYellow, bcGreen}, false))
    {
        pLimits->lowEnd = esYellow;
        pLimits->yellowLow = fStart;
        pLimits->greenLow = BandEnd(rBands, 0);
        return true;
    }
    // With no yellow band, both limits lie at the top of the red band.
    if (EndsWith(rBands, {bcRed, bcGreen}, false))
    {
        pLimits->lowEnd = esRed;
        pLimits->yellowLow = BandEnd(rBands, 0);
        pLimits->greenLow = BandEnd(rBands, 0);
        return true;
    }
    if (EndsWith(rBands, {bcRed, bcYellow, bcGreen}, false))
    {
        pLimits->lowEnd = esRedYellow;
        pLimits->yellowLow = BandEnd(rBands, 0);
        pLimits->greenLow = BandEnd(rBands, 1);
        return true;
    }
    // Any other start fails, and the fields set so far stay as they are.
    qWarning("WidgetProperties::MapLowerEnd - Invalid color combination.");
    return false;
}

bool BandMapping::MapUpperEnd(const parameter::BandContainer& rBands, EndLimits* pLimits)
{
    const int n = rBands.edges.size();
    // Colours are counted from the last band. A green last band puts both limits at its upper
    // edge.
    if (EndsWith(rBands, {bcGreen}, true))
    {
        pLimits->highEnd = esGreen;
        pLimits->yellowHigh = BandEnd(rBands, n - 1);
        pLimits->greenHigh = BandEnd(rBands, n - 1);
        return true;
    }
    if (EndsWith(rBands, {bcYellow, bcGreen}, true))
    {
        pLimits->highEnd = esYellow;
        pLimits->yellowHigh = BandEnd(rBands, n - 1);
        // yellowHigh is the top of the yellow band, while greenHigh is the top of the green band
        // before it.
        pLimits->greenHigh = BandEnd(rBands, n - 2);
        return true;
    }
    if (EndsWith(rBands, {bcRed, bcGreen}, true))
    {
        pLimits->highEnd = esRed;
        pLimits->yellowHigh = BandStart(rBands, n - 1);
        pLimits->greenHigh = BandStart(rBands, n - 1);
        return true;
    }
    if (EndsWith(rBands, {bcRed, bcYellow, bcGreen}, true))
    {
        pLimits->highEnd = esRedYellow;
        // Example: edges green to 80, yellow to 90 and red to 100 give yellowHigh 90 and greenHigh
        // 80.
        pLimits->yellowHigh = BandStart(rBands, n - 1);
        pLimits->greenHigh = BandStart(rBands, n - 2);
        return true;
    }
    qWarning("WidgetProperties::MapUpperEnd - Invalid color combination.");
    return false;
}

bool BandMapping::MapCarburetor(const parameter::BandContainer& rBands, EndLimits* pLimits)
{
    // Needs exactly three bands. Example: low 0 with edges 30, 50 and 100 gives greenLow 0,
    // yellowLow 30, yellowHigh 50 and greenHigh 100.
    if (rBands.edges.size() != 3 || !EndsWith(rBands, {bcGreen, bcYellow, bcGreen}, false))
        return false;
    pLimits->lowEnd = esCarburetor;
    pLimits->highEnd = esCarburetor;
    pLimits->greenLow = rBands.low;
    pLimits->yellowLow = BandEnd(rBands, 0);
    pLimits->yellowHigh = BandEnd(rBands, 1);
    pLimits->greenHigh = BandEnd(rBands, 2);
    return true;
}

bool BandMapping::Map(const parameter::BandContainer& rBands, int iKind, EndLimits* pLimits)
{
    if (rBands.edges.isEmpty())
        return false;
    // Builds the result in a local copy, so a failed mapping, such as a low end that maps followed
    // by a high end that does not, leaves pLimits untouched.
    EndLimits limits;
    const bool bMapped = iKind == ekCarburetorBar
                             ? MapCarburetor(rBands, &limits)
                             : MapLowerEnd(rBands, &limits) && MapUpperEnd(rBands, &limits);
    if (bMapped)
        *pLimits = limits;
    return bMapped;
}

QString BandMapping::LowEndText(int iStyle)
{
    switch (iStyle)
    {
    case esRedYellow:
        return QStringLiteral("Red-Yellow-Green");
    case esYellow:
        return QStringLiteral("Yellow-Green");
    case esRed:
        return QStringLiteral("Red-Green");
    case esCarburetor:
        return QStringLiteral("Green-Yellow-Green");
    case esGreen:
        return QStringLiteral("Green");
    default:
        return QStringLiteral("Error");
    }
}

// There is no carburetor text for the high end; that style gives "Error".
QString BandMapping::HighEndText(int iStyle)
{
    switch (iStyle)
    {
    case esRedYellow:
        return QStringLiteral("Green-Yellow-Red");
    case esYellow:
        return QStringLiteral("Green-Yellow");
    case esRed:
        return QStringLiteral("Green-Red");
    case esGreen:
        return QStringLiteral("Green");
    default:
        return QStringLiteral("Error");
    }
}

} // namespace gui
