#pragma once

// The plain values a scale element hands to its painter, built fresh from the
// element's properties on every paint: ticks and labels, the colour bands,
// the airspeed marks and the look of all of these.

#include <QList>
#include <QRgb>
#include <QString>

namespace gui::tovi
{

// Band colours: the indices of the painter's colour table.
enum BandColor : qint8
{
    bcNone = 0,
    bcRed = 1,
    bcYellow = 2,
    bcGreen = 3
};

struct ScaleTicks
{
    float majorStep = 0.0f;
    qint32 minorCount = 0;
    float labelStart = 0.0f;
    float labelStep = 0.0f;
    float multiples = 1.0f;
    qint32 decimals = 0;
};

// Each edge closes a band: the band from the previous edge's value (for the
// first edge the start value) up to this edge's value has this edge's colour.
struct ScaleBandEdge
{
    float value = 0.0f;
    qint8 color = bcNone;
    qint8 flag = 0;
};

struct ScaleBands
{
    float start = 0.0f;
    QList<ScaleBandEdge> edges;

    // The value of the last edge, or the start value without edges.
    float End() const { return edges.isEmpty() ? start : edges.last().value; }
};

enum VMarkShape
{
    vsTriangle = 0,
    vsRectangle = 1
};

struct VMark
{
    float value = 0.0f;
    QRgb color = 0;
    int shape = vsTriangle;
    QString label;
};

struct VMarks
{
    float whiteStart = 0.0f;
    float whiteEnd = 0.0f;
    QList<VMark> marks;
};

struct TickStyle
{
    float length = 0.0f;
    float width = 0.0f;
    QRgb color = 0xFFFFFF;
};

struct ScaleStyle
{
    TickStyle major;
    TickStyle minor;
    TickStyle vRect;
    TickStyle vTriangle;
    TickStyle vneDash;
    QRgb vneColor = 0x6A0000;
    struct
    {
        float width = 0.0f;
        QRgb color = 0xFFFFFF;
        float halfWidth = 0.0f;
        QRgb whiteArcColor = 0xFFFFFF;
    } band;
    struct
    {
        QString family = QStringLiteral("Certa Sans");
        int size = 0;
        QRgb color = 0xFFFFFF;
        bool bold = false;
    } label;
    struct
    {
        float major = 0.0f;
        float minor = 0.0f;
        float label = 0.0f;
        float band = 0.0f;
        float whiteArc = 0.0f;
        float vRect = 0.0f;
        float vTriangle = 0.0f;
        float vneDash = 0.0f;
    } offset;
};

} // namespace gui::tovi
