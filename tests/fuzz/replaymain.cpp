// Replays a fuzz target's corpus without the fuzzer: every file under the folders or files
// given runs once through the target. Run by the tests on every build, it keeps every input
// that ever made a parser fail from failing again. Prints the slowest inputs as a report;
// nothing here asserts a time.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uiSize);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* pArgc, char*** pArgv);

namespace
{

QStringList InputsOf(int iArgc, char** ppArgv)
{
    QStringList inputs;
    for (int i = 1; i < iArgc; ++i)
    {
        const QString qsPath = QString::fromLocal8Bit(ppArgv[i]);
        if (!QFileInfo(qsPath).isDir())
        {
            inputs.append(qsPath);
            continue;
        }
        QDirIterator it(qsPath, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inputs.append(it.next());
    }
    inputs.sort();
    return inputs;
}

} // namespace

int main(int iArgc, char** ppArgv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&iArgc, &ppArgv);
    const QStringList inputs = InputsOf(iArgc, ppArgv);
    if (inputs.isEmpty())
    {
        std::fprintf(stderr, "No corpus inputs found.\n");
        return 1;
    }

    std::vector<std::pair<qint64, QString>> times;
    for (const QString& rqsPath : inputs)
    {
        QFile file(rqsPath);
        if (!file.open(QIODevice::ReadOnly))
        {
            std::fprintf(stderr, "Cannot read '%s'.\n", qPrintable(rqsPath));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        QElapsedTimer timer;
        timer.start();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
        times.emplace_back(timer.elapsed(), QFileInfo(rqsPath).fileName());
    }

    std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("Replayed %zu inputs; slowest:\n", times.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(5, times.size()); ++i)
        std::printf("  %6lld ms  %s\n", static_cast<long long>(times[i].first),
                    qPrintable(times[i].second));
    return 0;
}
