#pragma once

#include <QByteArray>
#include <QString>

namespace file
{

// Writes a whole file the way careful Unix tools do, for every output of the program.
// - "-" is standard output.
// - An existing target that is not a regular file (a FIFO, a character device) is written
//   straight into: replacing it would turn a device node or a pipe into a plain file.
//   A FIFO is given a short time for its reader to arrive (a reader started just after the
//   writer is common in pipelines), then refused instead of waiting for ever.
// - A regular file is replaced atomically: a temporary file beside it is written, flushed to
//   disk, given the old file's permissions and (where allowed) its group, renamed over it, and
//   the folder is flushed, so a crash leaves either the old or the new content.
// - When the folder may not be written but the file may, or the file has further hard links,
//   the file is rewritten in place so the save neither fails nor splits the links.
class SafeFileWriter
{
public:
    // True when every byte reached its target (and disk, for regular files); on failure
    // *pqsError, when given, holds the system's reason, e.g. "Permission denied".
    static bool Write(const QString& rqsPath, const QByteArray& rBytes, QString* pqsError = nullptr,
                      int iReaderWaitMs = DefaultReaderWaitMs);

    static constexpr int DefaultReaderWaitMs = 5000;

    // The name that stands for standard output (and, for readers, standard input).
    static bool IsStandardStream(const QString& rqsPath);
};

} // namespace file
