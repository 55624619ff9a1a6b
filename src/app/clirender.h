#pragma once

#include <QString>

#include "app/clicommand.h"

namespace gui
{

// "render IN -o OUT.png [--zoom 1|2|4] [--face]": the page as the editor shows it, as PNG.
class CliRender : public CliCommand
{
public:
    QString Name() const override;
    QString Usage() const override;
    QList<QCommandLineOption> Options() const override;
    QString MissingValue(const QString& rqsOption) const override;
    QString CheckValue(const QString& rqsOption, const QString& rqsValue) const override;
    QString Take(const QCommandLineParser& rParser) override;
    int Run() override;

private:
    QString m_qsInput;
    QString m_qsOutput;
    int m_iZoom = 1;
    bool m_bFace = false;
};

} // namespace gui
