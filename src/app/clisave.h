#pragma once

#include <QString>

#include "app/clicommand.h"

namespace gui
{

// "save IN OUT": opens a project and saves it as the editor does.
class CliSave : public CliCommand
{
public:
    QString Name() const override;
    QString Usage() const override;
    QString Take(const QCommandLineParser& rParser) override;
    int Run() override;

private:
    QString m_qsInput;
    QString m_qsOutput;
};

} // namespace gui
