// Opening and saving a project of 20 elements on the screen and 1000 stored apart, against
// parsing and writing the same document with QDomDocument alone, in the same run. Prints the
// times and the ratio (target: at most 3). Then the same with about 10000 elements:
// the ratio of its time to ten times the 1000-element time (linear growth gives about 1,
// target at most 1.3) and the peak memory it adds per element (target: 60 MB in all).

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <sys/resource.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <vector>

#include "app/startup.h"
#include "model/abstractmodel.h"
#include "model/instrument.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"

namespace
{

constexpr int OnScreen = 20;
constexpr int Apart = 1000;
constexpr int ManyApart =
    9900; // with the screen and the unit selection, near the most a file may hold
constexpr int Rounds = 7;
constexpr int ManyRounds = 3;

const QString FileName = QStringLiteral("bench.fcp");
const QString Engine = QStringLiteral("Generic Engine");

gui::ProjectReader::Result Open(const QByteArray& rBytes)
{
    return gui::ProjectReader::Read(FileName, rBytes, {}, Engine);
}

QByteArray BuildDocument(int iApart)
{
    const gui::ProjectReader::Result project = Open("<tovi instrument=\"Vexa\" model=\"I\"/>");
    if (!project.Ok())
        return QByteArray();
    gui::vexa::AbstractModel* pModel = project.model.get();
    gui::FacetraScene* pScene = pModel->Pages().first()->Scene();
    // The element kinds of the palette, so the document holds every kind of sub-tree.
    std::vector<std::int32_t> kinds;
    for (const gui::PaletteEntry& rEntry : pModel->ElementPalette())
        kinds.push_back(rEntry.iKind);
    std::size_t iKind = 0;
    for (int i = 0; i < OnScreen + iApart; ++i)
    {
        gui::FacetraGraphicsItem* pItem = pModel->CreateItem(kinds[iKind++ % kinds.size()]);
        if (!pItem)
            continue;
        pScene->addItem(pItem->GraphicsItem());
        // The first twenty in a grid on the screen, the rest beyond its right edge.
        if (i < OnScreen)
            pItem->setPos((i % 2) * 240, (i / 2) * 27);
        else
            pItem->setPos(600 + (i % 40) * 10, (i / 40) * 10);
    }
    return gui::ProjectWriter::Write(*pModel).bytes;
}

// A line "Name:  N kB" of /proc/self/status, in kilobytes; -1 when it cannot be read.
long StatusKilobytes(const char* pName)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(pName) + ':';
    for (const QByteArray& rLine : status.readAll().split('\n'))
    {
        if (rLine.startsWith(prefix))
            return rLine.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a new peak of resident memory at the current use, so that the peak of building the
// document does not hide the peak of opening it. False where the system cannot.
bool ResetPeak()
{
#ifdef __GLIBC__
    // Memory freed after building stays resident in the allocator's pools and would be reused
    // unseen; handing it back first makes the new peak count what opening takes.
    malloc_trim(0);
#endif
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The process's peak resident memory so far, in kilobytes.
long PeakKilobytes()
{
    const long peak = StatusKilobytes("VmHWM");
    if (peak >= 0)
        return peak;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

template <class Work> qint64 Fastest(Work work, int iRounds = Rounds)
{
    std::vector<qint64> times;
    for (int i = 0; i < iRounds; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    return *std::min_element(times.begin(), times.end());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::RegisterApplicationFont();
    QTextStream out(stdout);

    const QByteArray document = BuildDocument(Apart);
    if (document.isEmpty())
    {
        out << "bench_project: could not build the project\n";
        return 1;
    }

    bool bOk = true;
    const qint64 editor = Fastest(
        [&]
        {
            const gui::ProjectReader::Result project = Open(document);
            bOk = bOk && project.Ok();
            if (!project.Ok())
                return;
            const gui::ProjectWriter::Result saved = gui::ProjectWriter::Write(*project.model);
            bOk = bOk && saved.ok && saved.bytes == document;
        });
    // The two halves apart, to see where the time goes.
    gui::ProjectReader::Result opened;
    const qint64 openOnly = Fastest(
        [&]
        {
            opened = Open(document);
            bOk = bOk && opened.Ok();
        });
    const qint64 saveOnly =
        Fastest([&] { bOk = bOk && opened.Ok() && gui::ProjectWriter::Write(*opened.model).ok; });
    const qint64 bare = Fastest(
        [&]
        {
            QDomDocument dom;
            dom.setContent(document, true);
            const QByteArray written = dom.toByteArray(3);
            bOk = bOk && !written.isEmpty();
        });

    out << "document: " << document.size() << " bytes, " << OnScreen << " + " << Apart
        << " elements\n";
    out << "open + save (editor):     " << editor / 1000 << " us\n";
    out << "  of which open:          " << openOnly / 1000 << " us, save: " << saveOnly / 1000
        << " us\n";
    out << "parse + write (QDom):     " << bare / 1000 << " us\n";
    out << "ratio: " << QString::number(double(editor) / double(bare), 'f', 2)
        << " (target <= 3)\n";

    // Growth: ten times the elements should cost ten times the time, and memory in step.
    const QByteArray many = BuildDocument(ManyApart);
    const bool bPeakReset = ResetPeak();
    const long peakBefore = bPeakReset ? StatusKilobytes("VmRSS") : PeakKilobytes();
    const qint64 manyTime = Fastest(
        [&]
        {
            const gui::ProjectReader::Result project = Open(many);
            bOk = bOk && project.Ok() && gui::ProjectWriter::Write(*project.model).bytes == many;
        },
        ManyRounds);
    const long peakAdded = PeakKilobytes() - peakBefore;
    out << "open + save of " << OnScreen << " + " << ManyApart << ": " << manyTime / 1000
        << " us, growth ratio to 10 x " << Apart << ": "
        << QString::number(double(manyTime) / (10.0 * double(editor)), 'f', 2)
        << " (target <= 1.3)\n";
    out << "peak memory added: " << peakAdded / 1024 << " MB, "
        << QString::number(double(peakAdded) * 1024.0 / ManyApart, 'f', 0)
        << " bytes per element (target: 60 MB in all)"
        << (bPeakReset ? "" : "; the peak could not be reset, so this is a lower bound") << "\n";
    if (bPeakReset && ResetPeak())
    {
        // What the whole document tree alone would take, for comparison: opening reads the
        // project in parts and never holds it.
        const long domBefore = StatusKilobytes("VmRSS");
        {
            QDomDocument dom;
            dom.setContent(many, true);
        }
        out << "  for comparison, the whole QDom tree of the document: "
            << (PeakKilobytes() - domBefore) / 1024 << " MB\n";
    }
    if (!bOk)
        out << "warning: the editor's save differed from the document it opened\n";
    return bOk ? 0 : 1;
}
