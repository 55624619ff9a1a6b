#pragma once

#include <QString>

#include "app/clicommand.h"

namespace gui
{

namespace tovi
{
class FxbReader;
}

// "facetra-cli inspect FILE.fxb [--json]": checks a panel file (magic, length, CRC, whole
// panels) and prints every panel and element record in the names of the project file, as
// text or as one JSON document.
class PanelReportCommand : public CliCommand
{
public:
    QString Name() const override;
    QString Usage() const override;
    QList<QCommandLineOption> Options() const override;
    QString Take(const QCommandLineParser& rParser) override;
    int Run() override;

private:
    static void PrintText(const QString& rqsPath, const tovi::FxbReader& rReader,
                          QTextStream& rOut);
    static void PrintJson(const QString& rqsPath, const tovi::FxbReader& rReader,
                          QTextStream& rOut);

    QString m_qsPath;
    bool m_bJson = false;
};

} // namespace gui
