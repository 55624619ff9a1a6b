#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gui::antialias
{

// The instrument's rasteriser for wide anti-aliased strokes: lines of a given width and thick
// circular arcs. It works on integer pixels of a drawing area, keeps a one-bit coverage mask
// of the area for the outline of the shape being filled, and hands every pixel, its alpha
// being its coverage, to SetPixel. Nothing is ever emitted outside the area.
//
// Angles grow from the positive x axis towards the positive y axis, which on a screen whose
// y axis points down is clockwise.
class AbstractThickPainter
{
public:
    // One outline point of a rasterised circle.
    struct CirclePoint
    {
        int x = 0;
        int y = 0;
        // How far the point lies beyond the ideal circle: 0 half a pixel inside, 255 half
        // a pixel outside.
        quint8 alpha = 0;
        // Tenths of a degree, 0 to 3599.
        int angle = 0;
    };
    using CircleTable = std::vector<CirclePoint>;

    // Which side of an edge line, looking from its first point to its second, is solid.
    enum Side
    {
        sdRight = 0,
        sdLeft = 1
    };

    static constexpr int InitialWidth = 320;
    static constexpr int InitialHeight = 240;
    // Shapes with a coordinate or radius beyond this are not drawn: no screen is that large,
    // and the outline walks would otherwise run for billions of steps.
    static constexpr int CoordinateLimit = 32767;
    // The drawing area is cut to this many pixels either way, which keeps the mask small.
    static constexpr int MaxSide = 8192;
    // Arcs with a span of at most this many degrees are not drawn.
    static constexpr double SmallestSpan = 4.0;

    AbstractThickPainter();
    AbstractThickPainter(const AbstractThickPainter&) = delete;
    AbstractThickPainter& operator=(const AbstractThickPainter&) = delete;
    virtual ~AbstractThickPainter();

    virtual void SetPixel(int x, int y, quint32 uiArgb) = 0;

    // The drawing area (each side at most MaxSide), and the mask with it.
    void SetSize(int iWidth, int iHeight);
    int AreaWidth() const { return m_iWidth; }
    int AreaHeight() const { return m_iHeight; }
    void ClearMask();
    bool IsMarked(int x, int y) const;

    // Marks the pixels of a Bresenham line in the mask.
    void TraceEdge(int x1, int y1, int x2, int y2);
    // A Bresenham line whose pixels are as opaque as the part of them on the solid side of
    // the ideal line.
    void EdgeLine(int x1, int y1, int x2, int y2, quint32 uiColor, Side eSolid);
    // A line iWidth pixels wide, anti-aliased along its long sides; its ends are square.
    void ThickLine(int x1, int y1, int x2, int y2, int iWidth, quint32 uiColor);
    // The outline table of radius R (negative radii count as 0), built on first use; null
    // when it cannot be built.
    const CircleTable* Circle(int iRadius);
    // The ring sector between radii r1 and r2 from fStart over fSpan degrees (a negative span
    // goes the other way); a span of 360 degrees or more is the whole ring.
    void ThickArc(int cx, int cy, int r1, int r2, float fStart, float fSpan, quint32 uiColor);

private:
    void Emit(int x, int y, quint32 uiArgb);
    void Mark(int x, int y);
    // Clears the mask rows marked since the last clearing.
    void ClearMarkedRows();
    static CircleTable BuildCircle(int iRadius);
    static std::size_t Nearest(const CircleTable& rTable, int iAngle);

    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<quint32> m_mask;
    // Per row, the leftmost and rightmost marked column (columns outside the area clamp to
    // -1 and the width, so a shape crossing a side still bounds its rows).
    std::vector<int> m_rowFirst;
    std::vector<int> m_rowLast;
    int m_iMarkedFrom = 0;
    int m_iMarkedTo = -1;
    std::unordered_map<int, std::unique_ptr<CircleTable>> m_circles;
};

} // namespace gui::antialias
