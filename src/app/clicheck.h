#pragma once

#include <QString>

#include "app/clicommand.h"

namespace gui
{

// "check IN": prints every element warning and the capacity rule; exit code ecFindings when it
// printed anything.
class CliCheck : public CliCommand
{
public:
    QString Name() const override;
    QString Usage() const override;
    QString Take(const QCommandLineParser& rParser) override;
    int Run() override;

private:
    QString m_qsInput;
};

} // namespace gui
