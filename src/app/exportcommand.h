#pragma once

#include <QString>

#include "app/clicommand.h"

namespace gui
{

// "facetra-cli export IN [-o OUT.fxb]": opens the project as the editor does, saves it to
// memory as the editor would save it and converts those bytes, so the panel file equals what
// the editor's Export writes. Warnings go to the error stream and still succeed.
class ExportCommand : public CliCommand
{
public:
    QString Name() const override;
    QString Usage() const override;
    QList<QCommandLineOption> Options() const override;
    QString Take(const QCommandLineParser& rParser) override;
    int Run() override;

private:
    QString m_qsInput;
    QString m_qsOutput;
};

} // namespace gui
