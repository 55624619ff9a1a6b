// Exporting a saved project of 20 elements to the binary panel file, from reading the project
// file to the checked, renamed panel file, against reading and parsing the same file with
// QDomDocument alone, in the same run. Prints the times and the ratio (target: at most 2).

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "app/startup.h"
#include "model/abstractmodel.h"
#include "model/projectreader.h"
#include "model/projectwriter.h"
#include "scene/facetragraphicsitem.h"
#include "scene/facetrascene.h"
#include "scene/page.h"
#include "tovi/fxbconverter.h"

namespace
{

constexpr int Elements = 20;
constexpr int Rounds = 15;
// Each round repeats the work so that one round lasts well above the timer's resolution.
constexpr int Repeats = 50;

// The element kinds of the palette, so the document holds every kind of sub-tree.
const std::int32_t Kinds[] = {5, 6, 13, 7, 0, 2, 3, 9, 8, 11, 10, 12, 14, 21};

QByteArray BuildDocument()
{
    const gui::ProjectReader::Result project =
        gui::ProjectReader::Read(QStringLiteral("bench.fcp"),
                                 "<tovi instrument=\"Vexa\" model=\"I\"/>", {},
                                 QStringLiteral("Generic Engine"));
    if (!project.Ok())
        return QByteArray();
    gui::vexa::AbstractModel* pModel = project.model.get();
    gui::FacetraScene* pScene = pModel->Pages().first()->Scene();
    for (int i = 0; i < Elements; ++i)
    {
        gui::FacetraGraphicsItem* pItem = pModel->CreateItem(Kinds[i % std::size(Kinds)]);
        if (!pItem)
            continue;
        pScene->addItem(pItem->GraphicsItem());
        pItem->setPos((i % 2) * 240, (i / 2) * 27);
    }
    return gui::ProjectWriter::Write(*pModel).bytes;
}

QByteArray ReadAll(const QString& rqsPath)
{
    QFile file(rqsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs each piece of work in turns, round after round, so that a busy moment of the machine
// falls on all of them alike; each gets its fastest round, per repetition.
std::vector<qint64> Fastest(const std::vector<std::function<void()>>& rWork)
{
    std::vector<qint64> fastest(rWork.size(), std::numeric_limits<qint64>::max());
    for (int i = 0; i < Rounds; ++i)
    {
        for (size_t w = 0; w < rWork.size(); ++w)
        {
            QElapsedTimer timer;
            timer.start();
            for (int j = 0; j < Repeats; ++j)
                rWork[w]();
            fastest[w] = std::min(fastest[w], timer.nsecsElapsed() / Repeats);
        }
    }
    return fastest;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::StartUp::ApplyApplicationNames();
    gui::StartUp::ApplyCLocale();
    gui::StartUp::CreateSharedMemoryFile();
    // The saved project carries test values the instrument does not read; their warnings
    // would time the terminal, not the export.
    QLoggingCategory::setFilterRules(QStringLiteral("facetra.export=false"));
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString qsProject = dir.filePath("bench.fcp");
    const QByteArray document = BuildDocument();
    QFile project(qsProject);
    if (document.isEmpty() || !project.open(QIODevice::WriteOnly) ||
        project.write(document) != document.size())
    {
        out << "bench_export: could not build the project\n";
        return 1;
    }
    project.close();

    bool bOk = true;
    const QString qsFxb = gui::tovi::FxbConverter::FxbPath(qsProject);
    const QByteArray saved = ReadAll(qsProject);
    gui::tovi::FxbConverter converted;
    bOk = bOk && converted.Convert(saved);
    const std::vector<qint64> times = Fastest({
        [&]
        {
            gui::tovi::FxbConverter converter;
            bOk = bOk && converter.Convert(ReadAll(qsProject)) && converter.WriteFxb(qsFxb);
        },
        [&]
        {
            QDomDocument dom;
            bOk = bOk && dom.setContent(ReadAll(qsProject));
        },
        // The two halves of the export apart, to see where the time goes.
        [&]
        {
            gui::tovi::FxbConverter converter;
            bOk = bOk && converter.Convert(saved);
        },
        [&] { bOk = bOk && converted.WriteFxb(qsFxb); },
    });
    const qint64 exported = times[0];
    const qint64 bare = times[1];
    const qint64 convertOnly = times[2];
    const qint64 writeOnly = times[3];

    out << "document: " << document.size() << " bytes, " << Elements << " elements\n";
    out << "export (read, convert, write, check): " << exported / 1000 << " us\n";
    out << "  of which convert:     " << convertOnly / 1000 << " us, write: " << writeOnly / 1000
        << " us\n";
    out << "read + parse (QDom):                  " << bare / 1000 << " us\n";
    out << "ratio: " << QString::number(double(exported) / double(bare), 'f', 2)
        << " (target <= 2)\n";
    if (!bOk)
        out << "warning: an export or a parse failed\n";
    return bOk ? 0 : 1;
}
