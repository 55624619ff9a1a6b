#pragma once

#include <QByteArray>
#include <QString>

namespace file
{

// Reads a file, a FIFO or standard input ("-") without ever reading more than a limit plus one
// byte: an endless device or a huge sparse file is refused after that much instead of filling
// the memory. A FIFO is opened without waiting for a writer; with nobody writing, it reads as
// empty, which is reported instead of blocking for ever.
class BoundedFileReader
{
public:
    enum Status
    {
        stRead,     // *pBytes holds the whole content
        stTooLarge, // *pBytes holds the first maxBytes + 1 bytes; the rest was not read
        stFailed    // *pqsError says why
    };

    static Status Read(const QString& rqsPath, qint64 maxBytes, QByteArray* pBytes,
                       QString* pqsError = nullptr);
};

} // namespace file
