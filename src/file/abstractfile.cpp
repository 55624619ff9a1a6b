/*
 * Builds the helpers shared by every byte file on its pure virtual Read, Write, Seek, GetPosition
 * and GetSize, so a derived class only supplies those. Integers are assembled byte by byte in
 * little-endian order whatever the host's order, strings carry an i16 length prefix, and the
 * version and magic checks print their complaint to standard error before failing.
 */
#include "abstractfile.h"

#include <cstdio>
#include <cstring>

namespace file
{

AbstractFile::~AbstractFile() = default;

bool AbstractFile::IsEOF() const
{
    return GetPosition() >= GetSize();
}

char* AbstractFile::ReadLine(char* pcBuf, std::uint32_t uiMax)
{
    if (pcBuf == nullptr || uiMax == 0)
        return nullptr;

    std::uint32_t uiCount = 0;
    // Stops one byte short of uiMax to leave room for the terminator: uiMax 4 on "abcdef\n" gives
    // "abc" and leaves the rest for the next call.
    while (uiCount + 1 < uiMax)
    {
        char c = 0;
        // At the end of the file the loop just stops, so a call there returns an empty string, not
        // null.
        if (Read(&c, 1) != 1)
            break;
        if (c == '\0')
        {
            if (uiCount == 0)
            {
                pcBuf[0] = '\0';
                return nullptr;
            }
            // Leave the NUL for the next call, which then reports it.
            Seek(GetPosition() - 1);
            break;
        }
        if (c == '\n')
            break;
        // Carriage returns are dropped anywhere in the line, not only before the newline.
        if (c == '\r')
            continue;
        pcBuf[uiCount++] = c;
    }
    pcBuf[uiCount] = '\0';
    return pcBuf;
}

std::uint16_t AbstractFile::CheckVersion(const char* pcName, std::uint16_t uiMaxVersion)
{
    std::uint16_t uiVersion = 0;
    const bool bRead = ReadU16(uiVersion);
    // Version 0 is rejected like a failed read, so a returned 0 always means failure.
    if (bRead && uiVersion != 0 && uiVersion <= uiMaxVersion)
        return uiVersion;
    std::fprintf(stderr, "%s: Invalid version %u > %u.\n", pcName, unsigned(uiVersion),
                 unsigned(uiMaxVersion));
    return 0;
}

bool AbstractFile::CheckMagic(const char* pcMagic, std::uint32_t uiLen)
{
    constexpr std::uint32_t MaxMagic = 32;
    if (uiLen > MaxMagic)
    {
        std::fprintf(stderr, "Magic size is too long.\n");
        return false;
    }
    // Zero-filled and one byte longer than any accepted magic, so the bytes read print as a
    // terminated string even after a short read.
    char acRead[MaxMagic + 1] = {};
    const std::uint32_t uiRead = Read(acRead, uiLen);
    if (uiRead == uiLen && std::strncmp(pcMagic, acRead, uiLen) == 0)
        return true;

    char acExpected[MaxMagic + 1] = {};
    // Copies at most uiLen bytes, so only the compared part of pcMagic is printed.
    std::strncpy(acExpected, pcMagic, uiLen);
    std::fprintf(stderr, "Invalid magic '%s' '%s'.\n", acExpected, acRead);
    return false;
}

bool AbstractFile::WriteString(const QByteArray& rText)
{
    // Longer texts cannot be described by the length field; they are cut, never wrapped.
    const int iLen = qMin(rText.size(), 0x7FFF);
    // A 40000-byte text is stored with length 32767 followed by its first 32767 bytes.
    if (!WriteI16(std::int16_t(iLen)))
        return false;
    if (iLen == 0)
        return true;
    return Write(rText.constData(), std::uint32_t(iLen)) == std::uint32_t(iLen);
}

QByteArray AbstractFile::ReadString()
{
    std::int16_t iLen = 0;
    QByteArray text;
    // A negative or zero length reads as empty; a file ending early gives the bytes read so far.
    if (!ReadI16(iLen) || iLen <= 0)
        return text;
    for (int i = 0; i < iLen; ++i)
    {
        char c = 0;
        if (Read(&c, 1) != 1)
            break;
        text.append(c);
    }
    return text;
}

bool AbstractFile::ReadU8(std::uint8_t& ruiValue)
{
    return Read(&ruiValue, 1) == 1;
}

bool AbstractFile::ReadI8(std::int8_t& riValue)
{
    std::uint8_t uiRaw = 0;
    const bool bOk = ReadU8(uiRaw);
    // On failure the raw byte stays 0, so the value is 0 too.
    riValue = std::int8_t(uiRaw);
    return bOk;
}

bool AbstractFile::ReadU16(std::uint16_t& ruiValue)
{
    std::uint8_t auiRaw[2] = {};
    // A partial value reads as 0, never as half a number.
    const bool bOk = Read(auiRaw, 2) == 2;
    // Bytes 0x34 then 0x12 give 0x1234.
    ruiValue = bOk ? std::uint16_t(auiRaw[0] | (auiRaw[1] << 8)) : 0;
    return bOk;
}

bool AbstractFile::ReadI16(std::int16_t& riValue)
{
    std::uint16_t uiRaw = 0;
    const bool bOk = ReadU16(uiRaw);
    riValue = std::int16_t(uiRaw);
    return bOk;
}

bool AbstractFile::ReadU32(std::uint32_t& ruiValue)
{
    std::uint8_t auiRaw[4] = {};
    const bool bOk = Read(auiRaw, 4) == 4;
    ruiValue = bOk ? std::uint32_t(auiRaw[0]) | (std::uint32_t(auiRaw[1]) << 8) |
                         (std::uint32_t(auiRaw[2]) << 16) | (std::uint32_t(auiRaw[3]) << 24)
                   : 0;
    return bOk;
}

bool AbstractFile::WriteU8(std::uint8_t uiValue)
{
    return Write(&uiValue, 1) == 1;
}

bool AbstractFile::WriteI8(std::int8_t iValue)
{
    return WriteU8(std::uint8_t(iValue));
}

bool AbstractFile::WriteU16(std::uint16_t uiValue)
{
    const std::uint8_t auiRaw[2] = {std::uint8_t(uiValue), std::uint8_t(uiValue >> 8)};
    return Write(auiRaw, 2) == 2;
}

bool AbstractFile::WriteI16(std::int16_t iValue)
{
    return WriteU16(std::uint16_t(iValue));
}

bool AbstractFile::WriteU32(std::uint32_t uiValue)
{
    const std::uint8_t auiRaw[4] = {std::uint8_t(uiValue), std::uint8_t(uiValue >> 8),
                                    std::uint8_t(uiValue >> 16), std::uint8_t(uiValue >> 24)};
    return Write(auiRaw, 4) == 4;
}

} // namespace file
