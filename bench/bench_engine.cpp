// Cost of the instrument picture files and of the thick painter, each against a bare baseline
// measured in the same run:
// - writing and reading a 480 x 272 pixmap file, against writing the same pixels raw to a file
//   in the same safe way (temporary file, flushed to disk, renamed), reading them back and
//   copying them pixel by pixel (target: at most 3 times the baseline); the ratio against a
//   raw write in place is printed as well;
// - drawing 1000 thick arcs with the thick painter into an image, against QPainter drawing
//   arcs of the same radii, widths and angles with anti-aliasing (target: at most 2 times).
// The thick painter's pixels go straight into the image's memory, blended as the screen
// engine's painter would; a third figure shows the arcs drawn through the Qt screen engine,
// whose every pixel is one QPainter point.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/abstractthickpainter.h"
#include "engine/pixmap16.h"
#include "engine/screenengineqt.h"

namespace
{

constexpr int ScreenWidth = 480;
constexpr int ScreenHeight = 272;
constexpr int FileRounds = 50;
constexpr int Arcs = 1000;
constexpr int Batches = 9;

// The fastest of several batches of each work, in milliseconds; the batches of the works take
// turns, so other work on the machine disturbs the ratios as little as possible.
std::vector<double> Fastest(const std::vector<std::function<void()>>& rWorks)
{
    std::vector<double> best(rWorks.size(), 1e300);
    for (int i = 0; i < Batches; ++i)
    {
        for (std::size_t w = 0; w < rWorks.size(); ++w)
        {
            QElapsedTimer timer;
            timer.start();
            rWorks[w]();
            best[w] = std::min(best[w], timer.nsecsElapsed() / 1e6);
        }
    }
    return best;
}

// A screen picture: flat areas (background, bars, boxes) and anti-aliased detail (text, dials).
std::vector<quint16> ScreenPixels()
{
    QRandomGenerator random(480272);
    std::vector<quint16> pixels(std::size_t(ScreenWidth) * ScreenHeight, 0);
    for (int y = 0; y < ScreenHeight; ++y)
    {
        for (int x = 0; x < ScreenWidth; ++x)
        {
            quint16& rPixel = pixels[std::size_t(y) * ScreenWidth + std::size_t(x)];
            if ((x / 40 + y / 34) % 3 == 0)
                rPixel = quint16(random.generate());
            else if ((x / 60) % 2 == 0)
                rPixel = quint16(0x07E0);
        }
    }
    return pixels;
}

struct ArcShape
{
    int cx;
    int cy;
    int r1;
    int r2;
    float start;
    float span;
};

std::vector<ArcShape> ArcShapes()
{
    QRandomGenerator random(1000);
    std::vector<ArcShape> arcs;
    for (int i = 0; i < Arcs; ++i)
    {
        const int iInner = int(random.bounded(10, 90));
        arcs.push_back({int(random.bounded(100, 380)), int(random.bounded(100, 172)), iInner,
                        iInner + int(random.bounded(3, 16)), float(random.bounded(360)),
                        float(random.bounded(20, 300))});
    }
    return arcs;
}

// The thick painter writing straight into an ARGB32 premultiplied image, blending over.
class ImagePainter : public gui::antialias::AbstractThickPainter
{
public:
    explicit ImagePainter(QImage& rImage) : m_rImage(rImage)
    {
        SetSize(rImage.width(), rImage.height());
    }
    void SetPixel(int x, int y, quint32 uiArgb) override
    {
        QRgb* pPixel = reinterpret_cast<QRgb*>(m_rImage.scanLine(y)) + x;
        const quint32 a = uiArgb >> 24;
        const QRgb source = qPremultiply(uiArgb);
        *pPixel = a == 255 ? source : source + BYTE_MUL(*pPixel, 255 - a);
    }

private:
    static QRgb BYTE_MUL(QRgb x, uint a)
    {
        quint32 t = (x & 0xff00ff) * a;
        t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
        t &= 0xff00ff;
        x = ((x >> 8) & 0xff00ff) * a;
        x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
        x &= 0xff00ff00;
        return x | t;
    }
    QImage& m_rImage;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString qsCoded = dir.filePath("screen.opm");
    const QString qsRaw = dir.filePath("screen.raw");
    const std::vector<quint16> pixels = ScreenPixels();
    const gui::terva::Pixmap16 pixmap(ScreenWidth, ScreenHeight, pixels.data(), pixels.size(),
                                      gui::terva::Pixmap16::coRaw);

    const auto coded = [&]
    {
        for (int i = 0; i < FileRounds; ++i)
        {
            gui::terva::Pixmap16 read;
            if (!pixmap.Write(qsCoded) || !read.Read(qsCoded))
                std::abort();
        }
    };
    // The raw pixels written as safely as the pixmap (temporary file, flushed, renamed), and
    // for comparison written in place.
    const auto raw = [&](bool bSafe)
    {
        for (int i = 0; i < FileRounds; ++i)
        {
            {
                const char* pcBytes = reinterpret_cast<const char*>(pixels.data());
                const qint64 iBytes = qint64(pixels.size() * sizeof(quint16));
                QSaveFile safe(qsRaw);
                QFile plain(qsRaw);
                const bool bWritten = bSafe ? safe.open(QIODevice::WriteOnly) &&
                                                  safe.write(pcBytes, iBytes) == iBytes &&
                                                  safe.commit()
                                            : plain.open(QIODevice::WriteOnly) &&
                                                  plain.write(pcBytes, iBytes) == iBytes;
                if (!bWritten)
                    std::abort();
            }
            QFile in(qsRaw);
            if (!in.open(QIODevice::ReadOnly))
                std::abort();
            const QByteArray bytes = in.readAll();
            std::vector<quint16> copy(pixels.size());
            const quint16* pFrom = reinterpret_cast<const quint16*>(bytes.constData());
            for (std::size_t p = 0; p < copy.size(); ++p)
                copy[p] = pFrom[p];
            if (copy.back() != pixels.back())
                std::abort();
        }
    };
    const std::vector<double> files = Fastest({coded, [&] { raw(true); }, [&] { raw(false); }});
    const double fCoded = files[0];
    const double fRaw = files[1];
    const double fPlain = files[2];

    const std::vector<ArcShape> arcs = ArcShapes();
    QImage image(ScreenWidth, ScreenHeight, QImage::Format_ARGB32_Premultiplied);
    const auto thick = [&]
    {
        image.fill(Qt::black);
        ImagePainter painter(image);
        for (const ArcShape& rArc : arcs)
            painter.ThickArc(rArc.cx, rArc.cy, rArc.r1, rArc.r2, rArc.start, rArc.span, 0x00FF80);
    };
    const auto qt = [&]
    {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ArcShape& rArc : arcs)
        {
            const double fRadius = (rArc.r1 + rArc.r2) / 2.0;
            painter.setPen(
                QPen(QColor(0x00, 0xFF, 0x80), rArc.r2 - rArc.r1, Qt::SolidLine, Qt::FlatCap));
            // QPainter angles run counter-clockwise in sixteenths of a degree.
            painter.drawArc(QRectF(rArc.cx - fRadius, rArc.cy - fRadius, 2 * fRadius, 2 * fRadius),
                            int(-rArc.start * 16), int(-rArc.span * 16));
        }
    };
    const auto throughEngine = [&]
    {
        image.fill(Qt::black);
        QPainter painter(&image);
        gui::ScreenTarget target;
        target.x2 = ScreenWidth - 1;
        target.y2 = ScreenHeight - 1;
        target.pPainter = &painter;
        gui::terva::ScreenEngineQt engine;
        engine.Begin(&target);
        for (const ArcShape& rArc : arcs)
            engine.ThickArc(rArc.cx, rArc.cy, rArc.r1, rArc.r2, rArc.start, rArc.span, 0x00FF80);
        engine.End();
    };
    const std::vector<double> arcTimes = Fastest({thick, qt, throughEngine});
    const double fThick = arcTimes[0];
    const double fQt = arcTimes[1];
    const double fEngine = arcTimes[2];

    std::printf("pixmap file write+read %d x: %.2f ms, raw %.2f ms, ratio %.2f (target <= 3)\n",
                FileRounds, fCoded, fRaw, fCoded / fRaw);
    std::printf("  raw pixels written in place instead: %.2f ms, ratio %.2f\n", fPlain,
                fCoded / fPlain);
    std::printf("%d thick arcs: %.2f ms, QPainter %.2f ms, ratio %.2f (target <= 2)\n", Arcs,
                fThick, fQt, fThick / fQt);
    std::printf("%d thick arcs through the Qt screen engine: %.2f ms, ratio %.2f\n", Arcs, fEngine,
                fEngine / fQt);
    return 0;
}
