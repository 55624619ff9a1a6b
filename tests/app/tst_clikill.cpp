// A save interrupted at any moment leaves the target as it was or as it is meant to be: the
// command-line tool is killed during "save" after a spread of delays, and the output file is
// always one of the two whole documents. A save that runs to its end leaves no temporary file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QElapsedTimer>

#include "support/testenvironment.h"

namespace
{

QByteArray Project(int iElements)
{
    QByteArray panel;
    for (int i = 0; i < iElements; ++i)
        panel += "<value><x>" + QByteArray::number(i % 400) + "</x><y>" +
                 QByteArray::number(i % 240) + "</y><can-id>oil-temp</can-id></value>";
    return "<?xml version=\"1.0\"?>\n<tovi instrument=\"Vexa\" model=\"I\"><panel/><panel/>"
           "<aliens>" + panel + "</aliens><engine-type>Rotax 914</engine-type></tovi>\n";
}

bool Write(const QString& rqsPath, const QByteArray& rBytes)
{
    QFile file(rqsPath);
    return file.open(QIODevice::WriteOnly) && file.write(rBytes) == rBytes.size();
}

QByteArray Read(const QString& rqsPath)
{
    QFile file(rqsPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestCliKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_qsIn = m_dir.filePath("in.fcp");
        m_qsOut = m_dir.filePath("out.fcp");
        QVERIFY(Write(m_qsIn, Project(1500)));
        // The document a complete save writes, made by a run that is not interrupted.
        QCOMPARE(Run(-1), 0);
        m_new = Read(m_qsOut);
        QVERIFY(m_new.startsWith("<?xml"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"in.fcp", "out.fcp"}));
        m_old = Project(3);
    }

    void killedSaveLeavesOldOrNew()
    {
        // Delays spread over the second half of the tool's run, where it builds and writes the
        // document, and a little beyond its end.
        QRandomGenerator random(20261212);
        int iOld = 0;
        int iNew = 0;
        for (int i = 0; i < 24; ++i)
        {
            QVERIFY(Write(m_qsOut, m_old));
            Run(int(random.bounded(m_iRunMs / 2, m_iRunMs + 50)));
            const QByteArray out = Read(m_qsOut);
            QVERIFY2(out == m_old || out == m_new, qPrintable(QString("run %1").arg(i)));
            (out == m_old ? iOld : iNew) += 1;
        }
        qInfo("interrupted runs: %d left the old file, %d the new one", iOld, iNew);
    }

private:
    // Runs "save"; with a delay the tool is killed after that many milliseconds.
    int Run(int iKillAfterMs)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", m_dir.path());
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(FACETRA_BINARY_DIR) + "/src/facetra-cli",
                      {"save", m_qsIn, m_qsOut});
        if (!process.waitForStarted())
            return -1;
        if (iKillAfterMs >= 0)
        {
            if (!process.waitForFinished(iKillAfterMs))
                process.kill();
            process.waitForFinished();
            return -1;
        }
        process.waitForFinished(120000);
        m_iRunMs = int(timer.elapsed());
        return process.exitCode();
    }

    QTemporaryDir m_dir;
    QString m_qsIn;
    QString m_qsOut;
    QByteArray m_old;
    QByteArray m_new;
    int m_iRunMs = 0;
};

FACETRA_TEST_MAIN(TestCliKill)
#include "tst_clikill.moc"
