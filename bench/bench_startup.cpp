// Start-up benchmark: time from process start to the first painted main window, for the
// editor and for a bare QMainWindow program built in the same tree, measured alternately in
// the same run. Prints both medians and their ratio (target: at most 1.3).
//
// Usage: bench_startup [rounds]   (needs a display, e.g. under xvfb-run, or
//                                  QT_QPA_PLATFORM=offscreen)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace
{

// Milliseconds from starting the program until it reports its first paint; -1 on failure.
double TimeToFirstPaint(const QString& rqsProgram, const QStringList& rArguments,
                        const QProcessEnvironment& rEnvironment)
{
    QProcess process;
    process.setProcessEnvironment(rEnvironment);
    QElapsedTimer timer;
    timer.start();
    process.start(rqsProgram, rArguments);
    QByteArray output;
    while (!output.contains("painted"))
    {
        if (!process.waitForReadyRead(30000))
            return -1;
        output += process.readAllStandardOutput();
    }
    const double dMs = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(30000);
    return dMs;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int nRounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    // The editor keeps its settings in a scratch store, so a run never touches the user's.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

    const QString qsEditor = QStringLiteral(FACETRA_EDITOR_PATH);
    const QString qsBare = QStringLiteral(FACETRA_BARE_PATH);
    const QStringList editorArguments = {QStringLiteral("--quit-after-first-paint")};

    // One unmeasured start of each warms the file cache.
    TimeToFirstPaint(qsEditor, editorArguments, environment);
    TimeToFirstPaint(qsBare, {}, environment);

    std::vector<double> editor;
    std::vector<double> bare;
    for (int i = 0; i < nRounds; ++i)
    {
        const double dEditor = TimeToFirstPaint(qsEditor, editorArguments, environment);
        const double dBare = TimeToFirstPaint(qsBare, {}, environment);
        if (dEditor < 0 || dBare < 0)
        {
            out << "A program did not report its first paint; is a display available?\n";
            return 1;
        }
        editor.push_back(dEditor);
        bare.push_back(dBare);
    }
    const double dEditor = Median(editor);
    const double dBare = Median(bare);
    const double dRatio = dEditor / dBare;
    out << "rounds: " << nRounds << '\n'
        << "editor to first paint (median): " << QString::number(dEditor, 'f', 1) << " ms\n"
        << "bare QMainWindow (median):      " << QString::number(dBare, 'f', 1) << " ms\n"
        << "ratio: " << QString::number(dRatio, 'f', 2) << " (target <= 1.3)\n";
    return dRatio <= 1.3 ? 0 : 2;
}
