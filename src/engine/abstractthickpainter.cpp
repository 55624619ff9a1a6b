/*
 * Rasterises thick anti-aliased lines and ring sectors through a one-bit mask over the drawing
 * area. ThickLine and ThickArc first mark their outlines, and Mark also widens per-row first and
 * last columns and the span of marked rows. They then scan only those rows between those bounds,
 * giving unmarked interior pixels full opacity and outline pixels an alpha from their distance to
 * the ideal boundary. Every pixel leaves through Emit, which drops pixels outside the area or with
 * zero alpha before calling SetPixel. Each shape clears its marked rows before and after filling,
 * and circle outline tables are cached per radius.
 */
#include "abstractthickpainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gui::antialias
{

namespace
{
// Initial bucket count of the circle cache; the cache still grows past it.
constexpr int CircleBuckets = 64;
// Angles in this file are tenths of a degree, so a full turn is 3600 and a quarter turn 900.
constexpr int FullTurn = 3600;
constexpr int QuarterTurn = 900;
constexpr int MaskWordBits = 32;
constexpr quint32 RgbMask = 0xFFFFFF;
constexpr quint32 Opaque = 255;
constexpr double Pi = 3.14159265358979323846;

// uiAlpha must be at most 255, or its upper bits are shifted out; e.g. colour 0x80112233 with
// alpha 0x40 gives 0x40112233.
quint32 WithAlpha(quint32 uiColor, quint32 uiAlpha)
{
    return (uiAlpha << 24) | (uiColor & RgbMask);
}

// Every drawing method rejects values beyond the limit before walking, which keeps the differences
// and walk lengths below in range.
bool Outside(int iValue)
{
    return iValue < -AbstractThickPainter::CoordinateLimit ||
           iValue > AbstractThickPainter::CoordinateLimit;
}

// Walks the pixels of the line from (x1, y1) to (x2, y2) along its major axis; each pixel is
// the ideal line rounded on the minor axis. fnVisit gets the pixel, the major length g and
// the distance s of the ideal line from the pixel centre towards the positive minor axis, in
// units of 1 / (2g) pixel (-g ... g).
template <typename Visit> void WalkLine(int x1, int y1, int x2, int y2, Visit fnVisit)
{
    // The differences are 64-bit, so they cannot overflow int.
    const qint64 dx = qint64(x2) - x1;
    const qint64 dy = qint64(y2) - y1;
    // Ties with |dx| equal to |dy| count as x-major, so a diagonal steps in x.
    const bool bXMajor = std::llabs(dx) >= std::llabs(dy);
    const qint64 g = bXMajor ? std::llabs(dx) : std::llabs(dy);
    const qint64 m = bXMajor ? std::llabs(dy) : std::llabs(dx);
    const int iMajorStep = (bXMajor ? dx : dy) < 0 ? -1 : 1;
    const int iMinorStep = (bXMajor ? dy : dx) < 0 ? -1 : 1;
    // A zero-length line visits its single pixel with g = 0, which EdgeLine treats as half
    // coverage.
    if (g == 0)
    {
        fnVisit(x1, y1, qint64(0), qint64(0));
        return;
    }
    for (qint64 i = 0; i <= g; ++i)
    {
        // k is i * m / g rounded half up; e.g. with g = 4 and m = 1, i = 0 to 4 give k = 0, 0, 1,
        // 1, 1.
        const qint64 k = (2 * i * m + g) / (2 * g);
        // This is the exact minor offset minus the rounded one, scaled by 2g and signed by the
        // minor direction, so it stays within -g to g; e.g. g = 4, m = 1, i = 1 gives 2 - 0 = 2, a
        // quarter pixel.
        const qint64 s = (2 * i * m - 2 * g * k) * iMinorStep;
        const int iMajor = int((bXMajor ? x1 : y1) + i * iMajorStep);
        const int iMinor = int((bXMajor ? y1 : x1) + k * iMinorStep);
        if (bXMajor)
            fnVisit(iMajor, iMinor, g, s);
        else
            fnVisit(iMinor, iMajor, g, s);
    }
}
} // namespace

// SetSize sizes the mask and the row bounds for the initial area.
AbstractThickPainter::AbstractThickPainter() : m_circles(CircleBuckets)
{
    SetSize(InitialWidth, InitialHeight);
}

AbstractThickPainter::~AbstractThickPainter() = default;

// Negative sizes clamp to 0. The row bounds start empty (first = width, last = -1), so the fill
// loops skip rows without marks.
void AbstractThickPainter::SetSize(int iWidth, int iHeight)
{
    m_iWidth = std::clamp(iWidth, 0, MaxSide);
    m_iHeight = std::clamp(iHeight, 0, MaxSide);
    const std::size_t uiBits = std::size_t(m_iWidth) * std::size_t(m_iHeight);
    // Rounds the bit count up to whole 32-bit words.
    m_mask.assign((uiBits + MaskWordBits - 1) / MaskWordBits, 0);
    m_rowFirst.assign(std::size_t(m_iHeight), m_iWidth);
    m_rowLast.assign(std::size_t(m_iHeight), -1);
    // An empty marked span has from greater than to, which ClearMarkedRows checks first.
    m_iMarkedFrom = m_iHeight;
    m_iMarkedTo = -1;
}

// Clears the whole mask and all row bounds, unlike ClearMarkedRows, which touches only the marked
// span.
void AbstractThickPainter::ClearMask()
{
    std::fill(m_mask.begin(), m_mask.end(), 0);
    std::fill(m_rowFirst.begin(), m_rowFirst.end(), m_iWidth);
    std::fill(m_rowLast.begin(), m_rowLast.end(), -1);
    m_iMarkedFrom = m_iHeight;
    m_iMarkedTo = -1;
}

// Bits are set only through Mark, which widens the span, so every row outside the span is already
// zero.
void AbstractThickPainter::ClearMarkedRows()
{
    if (m_iMarkedTo < m_iMarkedFrom)
        return;
    const std::size_t uiFrom = std::size_t(m_iMarkedFrom) * std::size_t(m_iWidth);
    const std::size_t uiTo = (std::size_t(m_iMarkedTo) + 1) * std::size_t(m_iWidth);
    // The end word is rounded up to include a partly used last word; e.g. width 10 and rows 3 to 4
    // cover bits 30 to 49, which are words 0 and 1.
    std::fill(m_mask.begin() + std::ptrdiff_t(uiFrom / MaskWordBits),
              m_mask.begin() + std::ptrdiff_t((uiTo + MaskWordBits - 1) / MaskWordBits), 0);
    std::fill(m_rowFirst.begin() + m_iMarkedFrom, m_rowFirst.begin() + m_iMarkedTo + 1, m_iWidth);
    std::fill(m_rowLast.begin() + m_iMarkedFrom, m_rowLast.begin() + m_iMarkedTo + 1, -1);
    m_iMarkedFrom = m_iHeight;
    m_iMarkedTo = -1;
}

// Pixels outside the area are never marked; bit y * width + x holds pixel (x, y).
bool AbstractThickPainter::IsMarked(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight)
        return false;
    const std::size_t uiBit = std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x);
    return (m_mask[uiBit / MaskWordBits] >> (uiBit % MaskWordBits)) & 1U;
}

// Row bounds and the marked span are widened even for x outside the area (clamped to -1 or the
// width), so a shape crossing a side still gives the fill a range reaching that side. Only in-area
// pixels set a mask bit, and rows outside the area are ignored.
void AbstractThickPainter::Mark(int x, int y)
{
    if (y < 0 || y >= m_iHeight)
        return;
    const int iColumn = std::clamp(x, -1, m_iWidth);
    m_rowFirst[std::size_t(y)] = std::min(m_rowFirst[std::size_t(y)], iColumn);
    m_rowLast[std::size_t(y)] = std::max(m_rowLast[std::size_t(y)], iColumn);
    m_iMarkedFrom = std::min(m_iMarkedFrom, y);
    m_iMarkedTo = std::max(m_iMarkedTo, y);
    if (x < 0 || x >= m_iWidth)
        return;
    const std::size_t uiBit = std::size_t(y) * std::size_t(m_iWidth) + std::size_t(x);
    m_mask[uiBit / MaskWordBits] |= 1U << (uiBit % MaskWordBits);
}

// Callers may pass alpha 0 or off-area pixels freely, since both are dropped here.
void AbstractThickPainter::Emit(int x, int y, quint32 uiArgb)
{
    if (x < 0 || y < 0 || x >= m_iWidth || y >= m_iHeight || (uiArgb >> 24) == 0)
        return;
    SetPixel(x, y, uiArgb);
}

void AbstractThickPainter::TraceEdge(int x1, int y1, int x2, int y2)
{
    if (Outside(x1) || Outside(y1) || Outside(x2) || Outside(y2))
        return;
    // Marks the same pixels EdgeLine would draw for these end points.
    WalkLine(x1, y1, x2, y2, [this](int x, int y, qint64, qint64) { Mark(x, y); });
}

void AbstractThickPainter::EdgeLine(int x1, int y1, int x2, int y2, quint32 uiColor, Side eSolid)
{
    if (Outside(x1) || Outside(y1) || Outside(x2) || Outside(y2))
        return;
    const bool bXMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // Whether the positive minor axis lies to the right of the direction of travel.
    const bool bPlusIsRight = bXMajor ? x2 > x1 : y2 < y1;
    // When the solid side is the negative minor side, the coverage computed below is complemented.
    const bool bInvert = bPlusIsRight != (eSolid == sdRight);
    WalkLine(x1, y1, x2, y2,
             [&](int x, int y, qint64 g, qint64 s)
             {
                 // The pixel spans -g to g across the line, so (g - s) / (2g) is the fraction on
                 // the positive minor side; e.g. s = g / 2 gives 63, and s = 0 gives 127.
                 quint32 uiAlpha = g == 0 ? Opaque / 2 : quint32((g - s) * Opaque / (2 * g));
                 if (bInvert)
                     uiAlpha = ~uiAlpha & Opaque;
                 Emit(x, y, WithAlpha(uiColor, uiAlpha));
             });
}

void AbstractThickPainter::ThickLine(int x1, int y1, int x2, int y2, int iWidth, quint32 uiColor)
{
    if (iWidth <= 0 || Outside(x1) || Outside(y1) || Outside(x2) || Outside(y2) ||
        iWidth > CoordinateLimit)
        return;
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    const double fLength = std::sqrt(dx * dx + dy * dy);
    // A zero-length line has no direction for its sides, so nothing is drawn.
    if (fLength == 0.0)
        return;
    const double fHalf = iWidth / 2.0;
    // The offset from the centre line to a long side, at right angles to the line.
    const double fNormalX = -fHalf * dy / fLength;
    const double fNormalY = fHalf * dx / fLength;
    // a and b lie on one long side and c and e on the other, in order around the rectangle.
    const int ax = int(std::lround(x1 + fNormalX));
    const int ay = int(std::lround(y1 + fNormalY));
    const int bx = int(std::lround(x2 + fNormalX));
    const int by = int(std::lround(y2 + fNormalY));
    const int cx = int(std::lround(x2 - fNormalX));
    const int cy = int(std::lround(y2 - fNormalY));
    const int ex = int(std::lround(x1 - fNormalX));
    const int ey = int(std::lround(y1 - fNormalY));

    // Starts from an empty mask, since TraceEdge is public and the fill treats any marked pixel as
    // an edge pixel.
    ClearMarkedRows();
    TraceEdge(ax, ay, bx, by);
    TraceEdge(bx, by, cx, cy);
    TraceEdge(cx, cy, ex, ey);
    TraceEdge(ex, ey, ax, ay);

    constexpr qint64 FixedOne = 65536;
    constexpr qint64 HalfPixel = 0x8000;
    constexpr qint64 RampOffset = 0x7F8000;
    // Rows are bounded by the corners and clamped to the area.
    const int iTop = std::max(std::min({ay, by, cy, ey}), 0);
    const int iBottom = std::min(std::max({ay, by, cy, ey}), m_iHeight - 1);
    for (int y = iTop; y <= iBottom; ++y)
    {
        const int iFirst = std::max(m_rowFirst[std::size_t(y)], 0);
        const int iLast = std::min(m_rowLast[std::size_t(y)], m_iWidth - 1);
        for (int x = iFirst; x <= iLast; ++x)
        {
            // Unmarked pixels between a row's bounds lie inside the rectangle and are opaque.
            if (!IsMarked(x, y))
            {
                Emit(x, y, WithAlpha(uiColor, Opaque));
                continue;
            }
            // Distance inwards from the nearer long side.
            const double fAcross = std::fabs(dx * (y - y1) - dy * (x - x1)) / fLength;
            // d is the distance inside the nearer long side in units of 1/65536 pixel; e.g. width
            // 4 with a pixel 1.75 from the centre line gives 0.25 * 65536 = 16384.
            const qint64 d = qint64(std::lround((fHalf - fAcross) * FixedOne));
            // Pixels at least half a pixel inside are opaque, and those half a pixel or more
            // outside are skipped. Between them alpha ramps linearly: d = 0 gives 255 - 127 = 128,
            // d = 32767 gives 255 and d = -32767 gives 0. The short sides get no ramp, so the ends
            // stay square.
            if (d >= HalfPixel)
                Emit(x, y, WithAlpha(uiColor, Opaque));
            else if (d > -HalfPixel)
                Emit(x, y, WithAlpha(uiColor, quint32(255 - ((RampOffset - d * 255) >> 16))));
        }
    }
    // Leaves the mask empty for the next shape.
    ClearMarkedRows();
}

// Builds the outline of a circle centred at the origin, in order around the circle from angle 0.
// The first octant comes from the midpoint algorithm, is mirrored into a quadrant and is turned
// through four quarter turns. Radius 0 gives four points at (0, 0) with angles 0, 900, 1800 and
// 2700.
AbstractThickPainter::CircleTable AbstractThickPainter::BuildCircle(int iRadius)
{
    // The first octant from the midpoint circle, from the x axis towards the diagonal.
    std::vector<std::pair<int, int>> octant;
    int x = iRadius;
    int y = 0;
    // A negative decision means the midpoint lies inside the circle, so x is kept.
    int iDecision = 1 - iRadius;
    while (y <= x)
    {
        octant.emplace_back(x, y);
        ++y;
        if (iDecision < 0)
        {
            iDecision += 2 * y + 1;
        }
        else
        {
            --x;
            iDecision += 2 * (y - x) + 1;
        }
    }

    // e.g. radius 5 and point (5, 0): 5 - 5 + 0.5 = 0.5, which gives 128.
    const auto alphaOf = [iRadius](int px, int py)
    {
        const double fBeyond = std::sqrt(double(px) * px + double(py) * py) - iRadius + 0.5;
        return quint8(std::clamp(std::lround(fBeyond * 255), 0L, 255L));
    };
    const auto angleOf = [](int px, int py)
    {
        double fAngle = std::atan2(double(py), double(px));
        if (fAngle < 0)
            fAngle += 2 * Pi;
        // atan2 is moved into 0 to 2 pi, and % FullTurn folds a rounded 3600 back to 0.
        return int(std::lround(fAngle * 1800 / Pi)) % FullTurn;
    };

    CircleTable quadrant;
    quadrant.reserve(2 * octant.size());
    for (const auto& [px, py] : octant)
        quadrant.push_back({px, py, alphaOf(px, py), angleOf(px, py)});
    // The second octant mirrors the first across the diagonal, without the points on the
    // diagonal and on the axes, which the first octant and the next quadrant hold.
    for (auto it = octant.rbegin(); it != octant.rend(); ++it)
    {
        const auto [px, py] = *it;
        if (px == py || py == 0)
            continue;
        // it.base() - 1 is the index of *it in octant, and the first octant was pushed into
        // quadrant at the same indices.
        const CirclePoint& rMirrored = quadrant[std::size_t(it.base() - octant.begin()) - 1];
        // Swapping x and y reflects the point across the diagonal, so its angle becomes 900 minus
        // the old one; the distance from the centre, and with it the alpha, stays the same.
        quadrant.push_back({py, px, rMirrored.alpha, QuarterTurn - rMirrored.angle});
    }

    CircleTable table;
    table.reserve(4 * quadrant.size());
    for (int iQuarter = 0; iQuarter < 4; ++iQuarter)
    {
        for (const CirclePoint& rPoint : quadrant)
        {
            CirclePoint turned = rPoint;
            // Each quarter turn takes (x, y) to (-y, x).
            for (int i = 0; i < iQuarter; ++i)
                turned = {-turned.y, turned.x, turned.alpha, turned.angle};
            // The angle comes from the unturned point plus whole quarter turns, which keeps it in
            // 0 to 3599.
            turned.angle = (rPoint.angle + iQuarter * QuarterTurn) % FullTurn;
            table.push_back(turned);
        }
    }
    return table;
}

// The map owns each table through a unique_ptr, so rehashing moves only the pointer and returned
// pointers keep pointing at the same table.
const AbstractThickPainter::CircleTable* AbstractThickPainter::Circle(int iRadius)
{
    const int iKey = std::max(iRadius, 0);
    const auto found = m_circles.find(iKey);
    if (found != m_circles.end())
        return found->second.get();
    // Radii beyond the coordinate limit are reported and give null, which makes ThickArc draw
    // nothing.
    if (iKey > CoordinateLimit)
    {
        std::fprintf(stderr, "AbstractThickPainter: Failed to insert Circle with R=%i.\n", iRadius);
        return nullptr;
    }
    auto pTable = std::make_unique<CircleTable>(BuildCircle(iKey));
    const auto inserted = m_circles.emplace(iKey, std::move(pTable));
    if (!inserted.second)
    {
        std::fprintf(stderr, "AbstractThickPainter: Failed to insert Circle with R=%i.\n", iRadius);
        return nullptr;
    }
    return inserted.first->second.get();
}

// Returns the index whose angle is closest to iAngle around the circle. Wrapping the lower_bound
// result and its predecessor lets angles past the last point compare with the first; e.g. 3599
// against points at 3590 and 0 picks 0, at distance 1. Ties go to the later point.
std::size_t AbstractThickPainter::Nearest(const CircleTable& rTable, int iAngle)
{
    const auto after = std::lower_bound(rTable.begin(), rTable.end(), iAngle,
                                        [](const CirclePoint& rPoint, int iValue)
                                        { return rPoint.angle < iValue; });
    // The neighbours either side, the table's ends meeting across 0.
    const std::size_t uiAfter = std::size_t(after - rTable.begin()) % rTable.size();
    const std::size_t uiBefore = (uiAfter + rTable.size() - 1) % rTable.size();
    const auto distance = [iAngle](int iOther)
    {
        const int iDiff = std::abs(iOther - iAngle) % FullTurn;
        return std::min(iDiff, FullTurn - iDiff);
    };
    return distance(rTable[uiBefore].angle) < distance(rTable[uiAfter].angle) ? uiBefore : uiAfter;
}

// Draws in three passes: the radial sides as EdgeLines, then the inner and outer outlines from the
// circle tables, emitted with their alpha and marked, then an opaque fill of unmarked pixels
// strictly between the radii and inside the sector.
void AbstractThickPainter::ThickArc(int cx, int cy, int r1, int r2, float fStart, float fSpan,
                                    quint32 uiColor)
{
    if (!std::isfinite(fStart) || !std::isfinite(fSpan) || std::fabs(fSpan) <= SmallestSpan)
        return;
    if (Outside(cx) || Outside(cy) || Outside(r1) || Outside(r2))
        return;
    // The order of r1 and r2 does not matter, and negative radii count as 0.
    const int iInner = std::max(std::min(r1, r2), 0);
    const int iOuter = std::max(std::max(r1, r2), 0);
    const CircleTable* pInner = Circle(iInner);
    const CircleTable* pOuter = Circle(iOuter);
    if (pInner == nullptr || pOuter == nullptr)
        return;

    const bool bFull = std::fabs(fSpan) >= 360.0f;
    const auto tenths = [](double fDegrees)
    {
        // e.g. -90 degrees gives -900, then 2700; 370 degrees gives 10, then 100.
        const long iTenths = std::lround(std::fmod(fDegrees, 360.0) * 10) % FullTurn;
        return int(iTenths < 0 ? iTenths + FullTurn : iTenths);
    };
    int iFrom = tenths(fStart);
    int iTo = tenths(double(fStart) + double(fSpan));
    // For a negative span the sector runs from the end back to the start, so after the swap it
    // always runs from iFrom up to iTo.
    if (fSpan < 0)
        std::swap(iFrom, iTo);

    const CircleTable& rInner = *pInner;
    const CircleTable& rOuter = *pOuter;
    const std::size_t uiInnerFrom = Nearest(rInner, iFrom);
    // For a full ring, the end is the point just before the start, so the walk covers every point
    // once.
    const std::size_t uiInnerTo =
        bFull ? (uiInnerFrom + rInner.size() - 1) % rInner.size() : Nearest(rInner, iTo);
    const std::size_t uiOuterFrom = Nearest(rOuter, iFrom);
    const std::size_t uiOuterTo =
        bFull ? (uiOuterFrom + rOuter.size() - 1) % rOuter.size() : Nearest(rOuter, iTo);
    const CirclePoint& rStartIn = rInner[uiInnerFrom];
    const CirclePoint& rStartOut = rOuter[uiOuterFrom];
    const CirclePoint& rEndIn = rInner[uiInnerTo];
    const CirclePoint& rEndOut = rOuter[uiOuterTo];

    // The radial sides, solid towards the inside of the sector.
    if (!bFull)
    {
        // EdgeLine never marks, so these pixels are kept off the fill by the TraceEdge calls
        // further down.
        EdgeLine(cx + rStartIn.x, cy + rStartIn.y, cx + rStartOut.x, cy + rStartOut.y, uiColor,
                 sdRight);
        EdgeLine(cx + rEndIn.x, cy + rEndIn.y, cx + rEndOut.x, cy + rEndOut.y, uiColor, sdLeft);
    }

    // The outlines below must be the only marks when the fill runs.
    ClearMarkedRows();
    const auto walk =
        [&](const CircleTable& rTable, std::size_t uiFrom, std::size_t uiTo, bool bOuter)
    {
        // Walks forward from uiFrom to uiTo inclusive with wrap-around, so an arc crossing angle 0
        // runs past the table's end into its start.
        for (std::size_t i = uiFrom;; i = (i + 1) % rTable.size())
        {
            const CirclePoint& rPoint = rTable[i];
            // An outline alpha measures how far a point lies outside the ideal circle, which is
            // outside the ring on the outer circle and inside it on the inner one; e.g. alpha 200
            // is drawn as 200 on the inner outline and 55 on the outer.
            const quint32 uiAlpha = bOuter ? Opaque - rPoint.alpha : rPoint.alpha;
            Emit(cx + rPoint.x, cy + rPoint.y, WithAlpha(uiColor, uiAlpha));
            // Marked outline pixels are skipped by the fill, so their alpha is not overwritten
            // with full opacity.
            Mark(cx + rPoint.x, cy + rPoint.y);
            if (i == uiTo)
                break;
        }
    };
    walk(rInner, uiInnerFrom, uiInnerTo, false);
    walk(rOuter, uiOuterFrom, uiOuterTo, true);
    if (!bFull)
    {
        // The radial sides were drawn already; marking them keeps the fill off them.
        TraceEdge(cx + rStartIn.x, cy + rStartIn.y, cx + rStartOut.x, cy + rStartOut.y);
        TraceEdge(cx + rEndIn.x, cy + rEndIn.y, cx + rEndOut.x, cy + rEndOut.y);
    }

    // Between the marked outlines a pixel is filled when it lies inside the ring and the
    // sector; the sector is tested against the directions of its two outer corners.
    const qint64 iInnerSquare = qint64(iInner) * iInner;
    const qint64 iOuterSquare = qint64(iOuter) * iOuter;
    const qint64 sx = rStartOut.x;
    const qint64 sy = rStartOut.y;
    const qint64 ex = rEndOut.x;
    const qint64 ey = rEndOut.y;
    // bWide marks a sector of over half a turn, e.g. from 0 to 2700, where a point only needs to
    // be after the start or before the end.
    const bool bWide = (iTo - iFrom + FullTurn) % FullTurn > FullTurn / 2;
    const auto inSector = [&](qint64 px, qint64 py)
    {
        if (bFull)
            return true;
        // e.g. start (1, 0) and point (0, 1) give 1 * 1 - 0 * 0 = 1, so the point is at or past
        // the start in the direction of growing angle.
        const bool bAfterStart = sx * py - sy * px >= 0;
        const bool bBeforeEnd = px * ey - py * ex >= 0;
        return bWide ? bAfterStart || bBeforeEnd : bAfterStart && bBeforeEnd;
    };
    // Only rows the outlines reached can hold sector pixels.
    for (int y = m_iMarkedFrom; y <= m_iMarkedTo; ++y)
    {
        const int iFirst = std::max(m_rowFirst[std::size_t(y)], 0);
        const int iLast = std::min(m_rowLast[std::size_t(y)], m_iWidth - 1);
        const qint64 py = qint64(y) - cy;
        for (int x = iFirst; x <= iLast; ++x)
        {
            const qint64 px = qint64(x) - cx;
            const qint64 iSquare = px * px + py * py;
            if (iSquare <= iInnerSquare || iSquare >= iOuterSquare || IsMarked(x, y) ||
                !inSector(px, py))
                continue;
            Emit(x, y, WithAlpha(uiColor, Opaque));
        }
    }
    // Leaves the mask empty for the next shape.
    ClearMarkedRows();
}

} // namespace gui::antialias
