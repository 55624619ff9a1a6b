// Opening and saving a project of 20 elements on the screen and 1000 stored apart, against
// parsing and writing the same document with QDomDocument alone, in the same run. Prints the
// times and the ratio (target: at most 10).

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>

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
constexpr int Rounds = 7;

const QString FileName = QStringLiteral("bench.fcp");
const QString Engine = QStringLiteral("Generic Engine");

gui::ProjectReader::Result Open(const QByteArray& rBytes)
{
    return gui::ProjectReader::Read(FileName, rBytes, {}, Engine);
}


QByteArray BuildDocument()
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
    for (int i = 0; i < OnScreen + Apart; ++i)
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

template <class Work> qint64 Fastest(Work work)
{
    std::vector<qint64> times;
    for (int i = 0; i < Rounds; ++i)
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

    const QByteArray document = BuildDocument();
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
        << " (target <= 10)\n";
    if (!bOk)
        out << "warning: the editor's save differed from the document it opened\n";
    return bOk ? 0 : 1;
}
