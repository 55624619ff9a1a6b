/*
 * Puts a QFile behind the byte file interface, narrowing Qt's 64-bit sizes and positions to the
 * interface's 32 bits.
 */
#include "fileqt.h"

#include <QDebug>

namespace file
{

namespace
{
// Sizes and positions of this layer are 32-bit; larger values are clamped, never wrapped.
std::uint32_t Clamp32(qint64 iValue)
{
    if (iValue < 0)
        return 0;
    // A negative value becomes 0, anything above 4294967295 becomes 4294967295.
    return iValue > qint64(UINT32_MAX) ? UINT32_MAX : std::uint32_t(iValue);
}
} // namespace

FileQt::FileQt(const QString& rqsPath) : m_file(rqsPath) {}

FileQt::~FileQt()
{
    m_file.close();
}

bool FileQt::Open(QIODevice::OpenMode eMode)
{
    if (m_file.open(eMode))
        return true;
    qDebug("Failed to open file %s.", qPrintable(m_file.fileName()));
    return false;
}

bool FileQt::Close()
{
    m_file.close();
    return true;
}

bool FileQt::Flush()
{
    return m_file.flush();
}

std::uint32_t FileQt::Read(void* pDst, std::uint32_t uiLen)
{
    // A read error's -1 becomes 0, so callers see it as nothing read.
    return Clamp32(m_file.read(static_cast<char*>(pDst), uiLen));
}

std::uint32_t FileQt::Write(const void* pSrc, std::uint32_t uiLen)
{
    return Clamp32(m_file.write(static_cast<const char*>(pSrc), uiLen));
}

bool FileQt::Seek(std::uint32_t uiPos)
{
    return m_file.seek(uiPos);
}

std::uint32_t FileQt::GetPosition() const
{
    return Clamp32(m_file.pos());
}

std::uint32_t FileQt::GetSize() const
{
    return Clamp32(m_file.size());
}

char* FileQt::ReadLine(char* pcBuf, std::uint32_t uiMax)
{
    if (pcBuf == nullptr || uiMax == 0 || m_file.atEnd())
        return nullptr;
    // readLine reads at most uiMax - 1 bytes and terminates them.
    const qint64 iRead = m_file.readLine(pcBuf, uiMax);
    if (iRead < 0)
        return nullptr;
    qint64 iEnd = iRead;
    // Strips every trailing newline and carriage return, so "a\r\n" becomes "a".
    while (iEnd > 0 && (pcBuf[iEnd - 1] == '\n' || pcBuf[iEnd - 1] == '\r'))
        --iEnd;
    pcBuf[iEnd] = '\0';
    return pcBuf;
}

void FileQt::Restart(std::uint32_t uiPos)
{
    Q_UNUSED(uiPos)
    m_file.resize(m_file.pos());
}

} // namespace file
