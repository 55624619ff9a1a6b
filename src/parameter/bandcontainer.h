#pragma once

// Colour bands of a measured value: from a low value upward, each edge closes a
// band in its colour. The digital elements keep their limits in this form.

#include <QVector>

namespace parameter
{

enum BandColour : quint8
{
    bcNone = 0,
    bcRed = 1,
    bcYellow = 2,
    bcGreen = 3
};

struct BandEdge
{
    float value;
    quint8 colour; // BandColour
    // Carried along with every edge; nothing reads it.
    float scale;
};

class BandContainer
{
public:
    // A limit of this value is not set.
    static constexpr float UnsetValue = -999999.0f;

    float low = 0.0f;
    QVector<BandEdge> edges;

    // Non-empty, and low < edge 0 < edge 1 < ... strictly.
    bool IsValid() const;
};

} // namespace parameter
