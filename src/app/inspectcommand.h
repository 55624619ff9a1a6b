#pragma once

#include <QStringList>

class QTextStream;

namespace gui
{

namespace tovi
{
class FxbReader;
}

// "facetra-cli inspect FILE.fxb [--json]": checks a panel file (magic, length, CRC, whole
// panels) and prints every panel and element record in the names of the project file, as
// text or as one JSON document.
class InspectCommand
{
public:
    static constexpr const char* Name = "inspect";

    // rArguments: the words after the command name. Returns the exit status.
    static int Run(const QStringList& rArguments, QTextStream& rOut, QTextStream& rErr);

private:
    static void PrintText(const QString& rqsPath, const tovi::FxbReader& rReader,
                          QTextStream& rOut);
    static void PrintJson(const QString& rqsPath, const tovi::FxbReader& rReader,
                          QTextStream& rOut);
};

} // namespace gui
