/*
 * Exercises AbstractThickPainter through a subclass whose SetPixel records, for each pixel, the
 * largest alpha it has been given, how many calls fell outside the area and how many used a colour
 * other than Red. Each test draws with ThickLine, ThickArc or EdgeLine and then checks the
 * recorded map. The checks cover exact alphas at chosen pixels, total coverage against the
 * geometric area, the distance of every pixel from the ideal shape, clipping to the area and the
 * equality of two drawings. circleTables checks the cached circle outlines that Circle returns.
 */
#include "engine/abstractthickpainter.h"

#include "support/testenvironment.h"

#include <QMap>
#include <QPoint>

#include <cmath>

using gui::antialias::AbstractThickPainter;

namespace
{

// SetPixel compares only the low 24 bits with this value; the top byte carries alpha.
constexpr quint32 Red = 0xFF0000;

// Records every emitted pixel; a pixel emitted twice keeps the larger alpha.
class RecordingPainter : public AbstractThickPainter
{
public:
    // SetSize fixes the area that AreaWidth and AreaHeight report, which SetPixel uses to count
    // pixels drawn outside it.
    RecordingPainter(int iWidth, int iHeight) { SetSize(iWidth, iHeight); }

    // Keeping the maximum means repeated emissions for one pixel don't add up, so Coverage
    // reflects the most opaque emission per pixel rather than how often it was hit.
    void SetPixel(int x, int y, quint32 uiArgb) override
    {
        ++m_iCalls;
        if (x < 0 || y < 0 || x >= AreaWidth() || y >= AreaHeight())
            ++m_iOutside;
        // Alpha is the top byte of the ARGB value, from 0 to 255.
        const int iAlpha = int(uiArgb >> 24);
        m_alpha[Key(x, y)] = std::max(m_alpha.value(Key(x, y)), iAlpha);
        m_iWrongColor += (uiArgb & 0xFFFFFF) == Red ? 0 : 1;
    }

    // Pixels never emitted read as 0, because QMap::value returns a default-constructed int.
    int Alpha(int x, int y) const { return m_alpha.value(Key(x, y)); }
    // Keys are (x, y) pairs, so comparing two of these maps checks both which pixels were drawn
    // and their alphas.
    const QMap<QPair<int, int>, int>& Pixels() const { return m_alpha; }
    int Outside() const { return m_iOutside; }
    int WrongColor() const { return m_iWrongColor; }
    // The covered area in pixels.
    double Coverage() const
    {
        double fSum = 0;
        // A pixel at alpha 255 adds 1.0 and one at 128 adds about 0.502, so a half-covered row
        // adds about half its length.
        for (const int iAlpha : m_alpha)
            fSum += iAlpha / 255.0;
        return fSum;
    }
    // Only the pixel map and the call count are reset; the outside and wrong-colour counters keep
    // accumulating.
    void Forget()
    {
        m_alpha.clear();
        m_iCalls = 0;
    }

private:
    static QPair<int, int> Key(int x, int y) { return qMakePair(x, y); }

    QMap<QPair<int, int>, int> m_alpha;
    int m_iCalls = 0;
    int m_iOutside = 0;
    int m_iWrongColor = 0;
};

} // namespace

class TestThickPainter : public QObject
{
    Q_OBJECT

private slots:
    // The radii run from the degenerate 0 through small values to large ones.
    void circleTables_data()
    {
        QTest::addColumn<int>("radius");
        for (const int iRadius : {0, 1, 2, 5, 37, 120})
            QTest::addRow("R=%d", iRadius) << iRadius;
    }

    void circleTables()
    {
        QFETCH(int, radius);
        RecordingPainter painter(10, 10);
        // The second call must return the same pointer, so a table is built once per radius and
        // then kept by the painter.
        const AbstractThickPainter::CircleTable* pTable = painter.Circle(radius);
        QVERIFY(pTable != nullptr);
        QCOMPARE(painter.Circle(radius), pTable);
        const AbstractThickPainter::CircleTable& rTable = *pTable;
        // The table splits into four equal quarters, which are checked below. The size may be at
        // most eight points per unit of radius, or 4 for radius 0.
        QCOMPARE(rTable.size() % 4, std::size_t(0));
        QVERIFY(rTable.size() <= std::size_t(std::max(8 * radius, 4)));
        QCOMPARE(rTable.front().x, radius);
        QCOMPARE(rTable.front().y, 0);
        QCOMPARE(rTable.front().angle, 0);
        const std::size_t uiQuarter = rTable.size() / 4;
        for (std::size_t i = 0; i < rTable.size(); ++i)
        {
            const AbstractThickPainter::CirclePoint& rPoint = rTable[i];
            const AbstractThickPainter::CirclePoint& rNext = rTable[(i + 1) % rTable.size()];
            // On the circle, in angle order, each point next to the one before.
            const double fDistance = std::hypot(rPoint.x, rPoint.y);
            // A tolerance of 0.75 allows for integer points that lie off the true circle. For
            // radius 5, (4, 3) lies exactly on it and (4, 4) at 5.66 still passes.
            QVERIFY2(std::fabs(fDistance - radius) < 0.75, qPrintable(QString::number(i)));
            // Angles are in tenths of a degree. atan2 gives radians, fmod moves them into [0, 2π)
            // and 1800/π converts them, so (0, r) gives 900 and (−r, 0) gives 1800. The % 3600
            // folds a rounded 3600 back to 0.
            const int iExpected =
                radius == 0 ? 0
                            : int(std::lround(
                                  std::fmod(std::atan2(rPoint.y, rPoint.x) + 2 * M_PI, 2 * M_PI) *
                                  1800 / M_PI)) %
                                  3600;
            // A tolerance of one tenth of a degree covers rounding. At radius 0 every point sits
            // at the origin, so no angle is defined.
            QVERIFY(std::abs(rPoint.angle - iExpected) <= 1 || radius == 0);
            // The index wraps, so the last point must also touch the first and the outline is
            // closed.
            QVERIFY(std::abs(rPoint.x - rNext.x) <= 1 && std::abs(rPoint.y - rNext.y) <= 1);
            // Only the wrap from the last point back to the first may decrease in angle.
            if (i + 1 < rTable.size())
                QVERIFY(rPoint.angle <= rNext.angle);
            // Alpha rises with the distance from the centre compared with the radius. At distance
            // r it is lround(127.5) = 128, at r + 0.5 it is 255, and at r − 0.5 or closer it
            // clamps to 0.
            const int iAlpha =
                int(std::clamp(std::lround((fDistance - radius + 0.5) * 255), 0L, 255L));
            QCOMPARE(int(rPoint.alpha), iAlpha);
            // Every quarter is the first turned.
            const AbstractThickPainter::CirclePoint& rFirst = rTable[i % uiQuarter];
            QCOMPARE(rPoint.alpha, rFirst.alpha);
            if (radius > 0)
                QCOMPARE(rPoint.angle, rFirst.angle + int(i / uiQuarter) * 900);
        }
    }

    void horizontalLineIsOpaqueInside()
    {
        RecordingPainter painter(40, 20);
        painter.ThickLine(5, 10, 30, 10, 4, Red);
        // Rows 8 and 12 carry the long sides, half covered; the ends are square.
        for (int x = 5; x <= 30; ++x)
        {
            QCOMPARE(painter.Alpha(x, 8), 128);
            QCOMPARE(painter.Alpha(x, 12), 128);
            for (int y = 9; y <= 11; ++y)
                QCOMPARE(painter.Alpha(x, y), 255);
        }
        // The ends are square, so nothing lies past columns 5 and 30. That leaves 26 columns times
        // rows 8 to 12, 130 entries, and no pixel above or below those rows.
        QCOMPARE(painter.Pixels().size(), 26 * 5);
        QCOMPARE(painter.WrongColor(), 0);
    }

    void linesCoverTheirArea_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        QTest::newRow("vertical 3") << QPoint(20, 5) << QPoint(20, 45) << 3;
        QTest::newRow("diagonal 6") << QPoint(5, 5) << QPoint(45, 45) << 6;
        QTest::newRow("shallow 5") << QPoint(3, 30) << QPoint(47, 18) << 5;
        QTest::newRow("steep 8 backwards") << QPoint(30, 47) << QPoint(18, 3) << 8;
        QTest::newRow("width 1") << QPoint(4, 10) << QPoint(44, 33) << 1;
    }

    void linesCoverTheirArea()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        RecordingPainter painter(50, 50);
        painter.ThickLine(from.x(), from.y(), to.x(), to.y(), width, Red);
        // For "diagonal 6", the length is hypot(40, 40) ≈ 56.57 and the area ≈ 339.4, and the
        // allowed difference is 2 × 56.57 × 0.08 + 12 + 4 ≈ 25.1.
        const double fLength = std::hypot(to.x() - from.x(), to.y() - from.y());
        const double fArea = fLength * width;
        // The square ends are rounded to whole pixels: allow a pixel all round.
        QVERIFY2(std::fabs(painter.Coverage() - fArea) <= 2 * fLength * 0.08 + 2 * width + 4,
                 qPrintable(QStringLiteral("%1 for %2").arg(painter.Coverage()).arg(fArea)));
        // Every pixel lies within half a pixel of the stroke.
        for (auto it = painter.Pixels().cbegin(); it != painter.Pixels().cend(); ++it)
        {
            const double px = it.key().first - from.x();
            const double py = it.key().second - from.y();
            // The cross product of the direction with the pixel offset, divided by the length, is
            // the pixel's distance from the infinite line through both ends. For width 6 the limit
            // is 3.75.
            const double fAcross =
                std::fabs((to.x() - from.x()) * py - (to.y() - from.y()) * px) / fLength;
            QVERIFY(fAcross <= width / 2.0 + 0.75);
        }
    }

    void smallSpansDrawNothing_data()
    {
        QTest::addColumn<float>("span");
        QTest::newRow("3") << 3.0f;
        QTest::newRow("-4") << -4.0f;
        QTest::newRow("0") << 0.0f;
        QTest::newRow("nan") << std::nanf("");
    }

    void smallSpansDrawNothing()
    {
        QFETCH(float, span);
        RecordingPainter painter(60, 60);
        // Each of these spans, NaN included, must lead to no SetPixel call at all.
        painter.ThickArc(30, 30, 10, 20, 45, span, Red);
        QVERIFY(painter.Pixels().isEmpty());
    }

    void negativeSpanGoesBack_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("span");
        QTest::newRow("-90 from 0") << 0.0f << -90.0f;
        QTest::newRow("-90 from 135") << 135.0f << -90.0f;
        QTest::newRow("-200 from 30") << 30.0f << -200.0f;
    }

    void negativeSpanGoesBack()
    {
        QFETCH(float, start);
        QFETCH(float, span);
        RecordingPainter backwards(80, 80);
        backwards.ThickArc(40, 40, 12, 30, start, span, Red);
        RecordingPainter forwards(80, 80);
        // The forward drawing starts where the backward one ends and also swaps the inner and
        // outer radius. So "-90 from 135" must equal a 90-degree arc from 45, and the order of the
        // radii must not matter.
        forwards.ThickArc(40, 40, 30, 12, start + span, -span, Red);
        // This guards against both drawings being empty, which would make the comparison pass
        // trivially.
        QVERIFY(!forwards.Pixels().isEmpty());
        QCOMPARE(backwards.Pixels(), forwards.Pixels());
    }

    void arcsCoverTheirSector_data()
    {
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("outer");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("span");
        QTest::newRow("full ring") << 20 << 35 << 0.0f << 360.0f;
        QTest::newRow("quarter") << 10 << 30 << 0.0f << 90.0f;
        QTest::newRow("thin wide") << 33 << 36 << 200.0f << 250.0f;
        QTest::newRow("across zero") << 5 << 38 << 300.0f << 100.0f;
        QTest::newRow("odd angles") << 15 << 25 << 17.5f << 61.3f;
        // Rows through the gap meet the ring on both of its sides.
        QTest::newRow("narrow gap at the top") << 20 << 35 << 280.0f << 340.0f;
    }

    void arcsCoverTheirSector()
    {
        QFETCH(int, inner);
        QFETCH(int, outer);
        QFETCH(float, start);
        QFETCH(float, span);
        RecordingPainter painter(100, 100);
        painter.ThickArc(50, 50, inner, outer, start, span, Red);
        // The sector area is the ring area times the span fraction, capped at one full turn. For
        // "quarter" it is π × (900 − 100) / 4 ≈ 628.3.
        const double fArea = M_PI * (outer * outer - inner * inner) * std::min(span, 360.0f) / 360;
        // The tolerance grows with the outline length. For "quarter", fEdges = 2 × 20 + 40π / 4 ≈
        // 71.4, so the coverage may differ from the area by about 35.7.
        const double fEdges = 2 * (outer - inner) + (outer + inner) * M_PI * span / 360;
        QVERIFY2(std::fabs(painter.Coverage() - fArea) <= 0.5 * fEdges,
                 qPrintable(QStringLiteral("%1 for %2").arg(painter.Coverage()).arg(fArea)));
        // Every pixel lies within a pixel of the sector.
        for (auto it = painter.Pixels().cbegin(); it != painter.Pixels().cend(); ++it)
        {
            const double px = it.key().first - 50;
            const double py = it.key().second - 50;
            const double fRadius = std::hypot(px, py);
            // One pixel of antialiasing is allowed beyond each circle.
            QVERIFY(fRadius >= inner - 1 && fRadius <= outer + 1);
            if (span >= 360)
                continue;
            // The angle is measured from start, in degrees. atan2 gives at least −180 and start is
            // at most 300 here, so adding 720 before fmod keeps every value in [0, 360).
            double fAngle = std::atan2(py, px) * 180 / M_PI - start;
            fAngle = std::fmod(fAngle + 720, 360);
            const double fSlack = 180 / M_PI * 1.5 / std::max(fRadius, 1.0);
            // Pixels just before start wrap to near 360, hence the second test. The slack is 1.5
            // pixels expressed as degrees at that radius, about 4.3 degrees at radius 20.
            QVERIFY2(fAngle <= span + fSlack || fAngle >= 360 - fSlack,
                     qPrintable(QStringLiteral("(%1, %2) at %3").arg(px).arg(py).arg(fAngle)));
        }
        // Between the two circles, well inside the sector, everything is opaque.
        const double fMiddle = (start + span / 2) * M_PI / 180;
        // This samples the bisecting ray two pixels clear of each circle, where edge antialiasing
        // should not reach.
        for (int r = inner + 2; r <= outer - 2; ++r)
            QCOMPARE(painter.Alpha(50 + int(std::lround(r * std::cos(fMiddle))),
                                   50 + int(std::lround(r * std::sin(fMiddle)))),
                     255);
    }

    void shapesStayInsideTheArea_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("arc over the top left corner") << 0 << QPoint(2, 3);
        QTest::newRow("arc over the bottom right corner") << 0 << QPoint(38, 27);
        QTest::newRow("arc centred outside") << 0 << QPoint(-15, 15);
        QTest::newRow("line through the area") << 1 << QPoint(-20, -10);
        QTest::newRow("line along the bottom") << 2 << QPoint(-5, 29);
    }

    void shapesStayInsideTheArea()
    {
        QFETCH(int, shape);
        QFETCH(QPoint, at);
        RecordingPainter painter(40, 30);
        // Shape 0 is an arc, 1 is a diagonal line that starts above and left of the area, and 2 is
        // a horizontal line whose ends and lower part lie outside the area.
        if (shape == 0)
            painter.ThickArc(at.x(), at.y(), 8, 25, 10, 300, Red);
        else if (shape == 1)
            painter.ThickLine(at.x(), at.y(), 60, 45, 9, Red);
        else
            painter.ThickLine(at.x(), at.y(), 50, at.y(), 6, Red);
        // The painter itself must clip: no SetPixel call may fall outside the 40 by 30 area.
        QCOMPARE(painter.Outside(), 0);
        QVERIFY(!painter.Pixels().isEmpty());
        // Rows whose traced sides lie outside the area are still filled up to its edge.
        if (shape == 2)
            QCOMPARE(painter.Alpha(0, 28), 255);
    }

    void edgeLineShadesOneSide_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<int>("alpha");
        // From (10, 10): half a pixel on each side of a straight line.
        QTest::newRow("east") << QPoint(20, 10) << 0 << QPoint(15, 10) << 127;
        // The two sides share the pixel on the line: 127 plus 128 make 255, as 229 plus 26 do
        // below.
        QTest::newRow("east left") << QPoint(20, 10) << 1 << QPoint(15, 10) << 128;
        // Going east and gently down, the ideal line passes (12, 10.6): nine tenths of pixel
        // (12, 11) lie below it, on the right.
        QTest::newRow("slope right") << QPoint(20, 13) << 0 << QPoint(12, 11) << 229;
        QTest::newRow("slope left") << QPoint(20, 13) << 1 << QPoint(12, 11) << 26;
        // Going west through (8, 9.4): the right is above the line, nine tenths of (8, 9)
        // (The left side gets 25 and the right its bitwise inverse.)
        QTest::newRow("backwards") << QPoint(0, 7) << 0 << QPoint(8, 9) << 230;
    }

    void edgeLineShadesOneSide()
    {
        QFETCH(QPoint, to);
        QFETCH(int, side);
        QFETCH(QPoint, probe);
        QFETCH(int, alpha);
        RecordingPainter painter(30, 30);
        // Side is built from the row's int; the row names call 0 right and 1 left.
        painter.EdgeLine(10, 10, to.x(), to.y(), Red, AbstractThickPainter::Side(side));
        QCOMPARE(painter.Alpha(probe.x(), probe.y()), alpha);
    }

    void hugeShapesAreRefused()
    {
        RecordingPainter painter(20, 20);
        // The endpoints are 4,000,000,000 apart, more than an int holds, and the arc's outer
        // radius is 2,000,000,000; neither call may emit a pixel.
        painter.ThickLine(-2000000000, 5, 2000000000, 5, 3, Red);
        painter.ThickArc(10, 10, 5, 2000000000, 0, 90, Red);
        QVERIFY(painter.Pixels().isEmpty());
    }

    void maskIsReusedAcrossShapes()
    {
        // A second shape must not see the outline of the first.
        RecordingPainter painter(60, 60);
        painter.ThickArc(30, 30, 10, 20, 0, 180, Red);
        // Only the recorded pixels are cleared. Whatever the painter keeps between shapes
        // survives, and that is what this test probes.
        painter.Forget();
        painter.ThickLine(5, 40, 55, 40, 5, Red);
        RecordingPainter fresh(60, 60);
        fresh.ThickLine(5, 40, 55, 40, 5, Red);
        // Identical maps show that the arc left nothing behind that changed the line's pixels or
        // alphas.
        QCOMPARE(painter.Pixels(), fresh.Pixels());
    }
};

FACETRA_TEST_MAIN(TestThickPainter)
#include "tst_thickpainter.moc"
