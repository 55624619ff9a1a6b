#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

// One temporary file, rewritten with every input, for readers that take a path.
class FuzzInputFile
{
public:
    // The path of a file holding exactly the given bytes; empty when it cannot be written.
    QString Hold(const std::uint8_t* pData, std::size_t uiSize)
    {
        if (!m_file.isOpen() && !m_file.open())
            return QString();
        if (!m_file.resize(0) || !m_file.seek(0))
            return QString();
        const qint64 written = m_file.write(reinterpret_cast<const char*>(pData),
                                            static_cast<qint64>(uiSize));
        if (written != static_cast<qint64>(uiSize) || !m_file.flush())
            return QString();
        return m_file.fileName();
    }

private:
    QTemporaryFile m_file;
};
