/*
 * Holds the element choice tables as constant rows of id, caption and file key, wrapped into table
 * views. One shared instance is built on first use and read by all callers afterwards.
 */
#include "elementvocabulary.h"

#include <iterator>

namespace gui::vexa
{

namespace
{

// The second spelling of each font ("fs10" ...) is read from older files and never written.
constexpr VocabularyRow kFonts[] = {
    {10, "Tiny", "f-tiny"},   {15, "Small", "f-small"}, {20, "Normal", "f-normal"},
    {25, "Large", "f-large"}, {35, "Huge", "f-huge"},   {10, "Tiny", "fs10"},
    {15, "Small", "fs15"},    {20, "Normal", "fs20"},   {25, "Large", "fs25"},
    {35, "Huge", "fs35"},
};

// Several file keys carry id 0 and the caption "None", so reading any of them gives the same
// choice.
constexpr VocabularyRow kAlarmStyles[] = {
    {0, "None", "inactive"},
    {4, "Warning", "active-always-warn"},
    {5, "Active Engine Warning", "active-engine-rpm-warn"},
    {0, "None", "active-always"},
    {0, "None", "active-engine-rpm"},
    {0, "None", "active-armed"},
};

// Ids match EndId: 4 eiGreen, 2 eiRed, 1 eiYellow, 0 eiRedYellow and 3 eiCarburetor.
constexpr VocabularyRow kLowEnds[] = {
    {4, "Green", "none"},
    {2, "Red-Green", "r"},
    {1, "Yellow-Green", "y"},
    {0, "Red-Yellow-Green", "ry"},
    {3, "Green-Yellow-Green", "gyg"},
};

// Keys are the element type keys stored in project files, such as "navbox" and "bar-compact".
constexpr VocabularyRow kElementTypes[] = {
    {0, "Arc", "arc"},
    {7, "Box", "navbox"},
    {3, "Carburetor Bar", "gyg-hor-bar"},
    {9, "Compact Bar Group", "bar-compact"},
    {8, "Fuel Bar", "bar-fuel"},
    {2, "Horizontal Bar Group", "bar-navbox"},
    {11, "Horizontal Slider", "slider-hor"},
    {5, "Label", "string"},
    {6, "Value", "value"},
    {10, "Vertical Slider", "slider-ver"},
    {12, "Throttle Box", "throttle-box"},
    {14, "Throttle Value", "throttle-value"},
    {13, "Time", "time-value"},
    {21, "Engine Status", "engine-status"},
};

// Lacks id 3, so the carburetor layout can only be a low end.
constexpr VocabularyRow kHighEnds[] = {
    {4, "Green", "none"},
    {2, "Green-Red", "r"},
    {1, "Green-Yellow", "y"},
    {0, "Green-Yellow-Red", "yr"},
};

constexpr VocabularyRow kEngineTypes[] = {
    {1, "Rotax 912 iS", "rotax-912-is"},
    {2, "Rotax 915 iS", "rotax-915-is"},
    {3, "UL Power", "ulpower"},
    {0, "Other", "other"},
};

// Ids follow AlignmentId, while row order puts Center between Left and Right.
constexpr VocabularyRow kAlignments[] = {
    {0, "Left", "left"},
    {2, "Center", "center"},
    {1, "Right", "right"},
};

// N is deduced from the array, so the row count handed to the table always matches its length.
template <std::size_t N> constexpr VocabularyTable TableOf(const VocabularyRow (&rows)[N])
{
    return VocabularyTable(rows, N);
}

} // namespace

const ElementVocabulary& ElementVocabulary::Shared()
{
    // A function-local static is built once on the first call, with initialization safe across
    // threads, and lasts until the program ends; the constructor is private, so this is the only
    // instance.
    static const ElementVocabulary vocabulary;
    return vocabulary;
}

ElementVocabulary::ElementVocabulary()
    : m_fonts(TableOf(kFonts)), m_alarmStyles(TableOf(kAlarmStyles)), m_lowEnds(TableOf(kLowEnds)),
      m_elementTypes(TableOf(kElementTypes)), m_highEnds(TableOf(kHighEnds)),
      m_engineTypes(TableOf(kEngineTypes)), m_alignments(TableOf(kAlignments))
{
}

} // namespace gui::vexa
