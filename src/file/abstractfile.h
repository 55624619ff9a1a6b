#pragma once

#include <QByteArray>

#include <cstdint>

namespace file
{

// A sequential byte file with a position: the common ground of memory blocks and disk files,
// plus the little-endian helpers that the binary readers and writers share.
class AbstractFile
{
public:
    AbstractFile() = default;
    AbstractFile(const AbstractFile&) = delete;
    AbstractFile& operator=(const AbstractFile&) = delete;

    virtual ~AbstractFile();
    virtual bool Close() = 0;
    virtual bool Flush() = 0;
    virtual std::uint32_t Read(void* pDst, std::uint32_t uiLen) = 0;
    virtual std::uint32_t Write(const void* pSrc, std::uint32_t uiLen) = 0;
    virtual bool Seek(std::uint32_t uiPos) = 0;
    virtual std::uint32_t GetPosition() const = 0;
    virtual std::uint32_t GetSize() const = 0;
    virtual bool IsEOF() const;
    // Reads one line without its end character into pcBuf (at most uiMax - 1 bytes and a
    // terminator). Carriage returns are dropped. A NUL ends the line and stays unread; a NUL
    // at the start of a line gives null.
    virtual char* ReadLine(char* pcBuf, std::uint32_t uiMax);
    virtual void Restart(std::uint32_t uiPos) = 0;

    // Reads a u16 version; returns it when 1 <= version <= uiMaxVersion, else reports and
    // returns 0 (also when the file ends before the version).
    std::uint16_t CheckVersion(const char* pcName, std::uint16_t uiMaxVersion);
    // Reads uiLen bytes and compares them with pcMagic as strings limited to uiLen.
    bool CheckMagic(const char* pcMagic, std::uint32_t uiLen);
    // i16 length, then the bytes.
    bool WriteString(const QByteArray& rText);
    QByteArray ReadString();

    // Little-endian integers; the readers return false when the file ends first.
    bool ReadU8(std::uint8_t& ruiValue);
    bool ReadI8(std::int8_t& riValue);
    bool ReadU16(std::uint16_t& ruiValue);
    bool ReadI16(std::int16_t& riValue);
    bool ReadU32(std::uint32_t& ruiValue);
    bool WriteU8(std::uint8_t uiValue);
    bool WriteI8(std::int8_t iValue);
    bool WriteU16(std::uint16_t uiValue);
    bool WriteI16(std::int16_t iValue);
    bool WriteU32(std::uint32_t uiValue);
};

} // namespace file
