/*
 * Treats a block of memory as a byte file and stores it on disk in three ways: as plain bytes, as
 * a checked container with magic, length and CRC, or LZO-compressed. The buffer is external and
 * writable, external and read-only, or owned and reallocated by Resize; the length is the furthest
 * point written or sought. Writes past the capacity are cut and remembered, and the Save functions
 * then refuse. The Load functions need the file closed and refill the buffer from disk.
 */
#include "memoryfile.h"

#include "checksum.h"
#include "fileqt.h"

#include <lzo/lzo1x.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace file
{

namespace
{

// The compressor's work memory; the writer's capacity rule below reserves this much.
constexpr std::uint32_t LzoWorkMemory = 131072;
// The compressor's own need must fit the reserve that SaveCompressed counts in its capacity rule.
static_assert(LZO1X_1_MEM_COMPRESS <= LzoWorkMemory, "LZO work memory exceeds its reserve");

bool InitLzo()
{
    // Initialised on the first call only; later calls return the stored result.
    static const bool bReady = lzo_init() == LZO_E_OK;
    return bReady;
}

// The magic as a printable, terminated string of at most 8 characters.
struct MagicText
{
    explicit MagicText(const char* pcMagic)
    {
        if (pcMagic != nullptr)
            std::strncpy(acText, pcMagic, MemoryFile::MagicSize);
    }
    char acText[MemoryFile::MagicSize + 1] = {};
};

void ReportCapacity(std::uint64_t uiRequested, std::uint32_t uiCapacity)
{
    std::fprintf(stderr, "Not enough space in MemoryFile object: Requested %llu > max %u.\n",
                 static_cast<unsigned long long>(uiRequested), uiCapacity);
}

void ReportShortRead(std::uint32_t uiRead, std::uint64_t uiWanted)
{
    std::fprintf(stderr, "Failed to read the complete file. %u bytes from %llu read.\n", uiRead,
                 static_cast<unsigned long long>(uiWanted));
}

} // namespace

MemoryFile::MemoryFile(void* pBuffer, std::uint32_t uiSize)
    : m_pBuffer(static_cast<std::uint8_t*>(pBuffer)), m_uiCapacity(pBuffer ? uiSize : 0),
      m_uiLength(m_uiCapacity)
{
}

MemoryFile::MemoryFile(const void* pBuffer, std::uint32_t uiSize)
    : MemoryFile(const_cast<void*>(pBuffer), uiSize)
{
    // Read-only makes Write take no byte and every Load and Save function fail.
    m_bReadOnly = true;
}

MemoryFile::MemoryFile(std::uint32_t uiSize) : m_bOwns(true)
{
    if (uiSize == 0)
        return;
    // With nothrow a failed allocation leaves a null buffer with capacity 0 instead of throwing.
    m_pOwned.reset(new (std::nothrow) std::uint8_t[uiSize]);
    m_pBuffer = m_pOwned.get();
    m_uiCapacity = m_pBuffer != nullptr ? uiSize : 0;
}

MemoryFile::~MemoryFile() = default;

bool MemoryFile::Close()
{
    // The buffer and its bytes stay; only length, position and the truncation record reset.
    m_uiLength = 0;
    m_uiPosition = 0;
    m_bTruncated = false;
    m_uiRequested = 0;
    return true;
}

bool MemoryFile::Flush()
{
    return true;
}

std::uint32_t MemoryFile::Read(void* pDst, std::uint32_t uiLen)
{
    // Reads stop at the length, not the capacity.
    const std::uint32_t uiAvailable = m_uiLength > m_uiPosition ? m_uiLength - m_uiPosition : 0;
    const std::uint32_t uiCount = qMin(uiLen, uiAvailable);
    if (uiCount == 0)
        return 0;
    std::memcpy(pDst, m_pBuffer + m_uiPosition, uiCount);
    m_uiPosition += uiCount;
    return uiCount;
}

std::uint32_t MemoryFile::Write(const void* pSrc, std::uint32_t uiLen)
{
    // Room is counted up to the capacity, so a write can extend the length.
    const std::uint32_t uiRoom = m_bReadOnly ? 0 : m_uiCapacity - m_uiPosition;
    const std::uint32_t uiCount = qMin(uiLen, uiRoom);
    if (uiCount < uiLen)
    {
        m_bTruncated = true;
        // Records the furthest end asked for: capacity 100, position 90 and 20 bytes write 10 and
        // record 110.
        m_uiRequested = qMax(m_uiRequested, std::uint64_t(m_uiPosition) + uiLen);
    }
    if (uiCount == 0)
        return 0;
    std::memcpy(m_pBuffer + m_uiPosition, pSrc, uiCount);
    m_uiPosition += uiCount;
    m_uiLength = qMax(m_uiLength, m_uiPosition);
    return uiCount;
}

bool MemoryFile::Seek(std::uint32_t uiPos)
{
    // The position must stay below the capacity; seeking beyond the length extends it over
    // whatever the buffer holds there.
    if (uiPos >= m_uiCapacity)
        return false;
    m_uiPosition = uiPos;
    m_uiLength = qMax(m_uiLength, uiPos);
    return true;
}

void MemoryFile::Restart(std::uint32_t uiPos)
{
    if (IsOpen())
    {
        std::fprintf(stderr, "Warning: File was not closed! It is closed now.\n");
        Close();
    }
    Seek(uiPos);
}

bool MemoryFile::Resize(std::uint32_t uiSize)
{
    if (IsOpen())
    {
        std::fprintf(stderr, "MemoryFile: Can't resize if file is open.\n");
        return false;
    }
    if (!OwnsBuffer())
    {
        std::fprintf(stderr, "MemoryFile: Can't resize external storage.\n");
        return false;
    }
    // The old contents are discarded, not copied.
    m_pOwned.reset(uiSize > 0 ? new (std::nothrow) std::uint8_t[uiSize] : nullptr);
    m_pBuffer = m_pOwned.get();
    m_uiCapacity = m_pBuffer != nullptr ? uiSize : 0;
    return m_pBuffer != nullptr || uiSize == 0;
}

bool MemoryFile::CheckIsClosed() const
{
    if (!IsOpen())
        return true;
    std::fprintf(stderr, "MemoryFile is still open. Close it first.\n");
    return false;
}

bool MemoryFile::EnsureCapacity(std::uint32_t uiSize, std::uint32_t uiOwnedSize)
{
    if (uiSize <= m_uiCapacity)
        return true;
    // A zero capacity is grown silently; a too small one is reported first.
    if (m_uiCapacity != 0)
        ReportCapacity(uiSize, m_uiCapacity);
    if (!OwnsBuffer() || m_bReadOnly)
        return false;
    // uiOwnedSize is the new size; success still needs uiSize to fit afterwards.
    return Resize(uiOwnedSize) && uiSize <= m_uiCapacity;
}

bool MemoryFile::CheckNotTruncated() const
{
    if (!m_bTruncated)
        return true;
    ReportCapacity(m_uiRequested, m_uiCapacity);
    return false;
}

std::uint32_t MemoryFile::LoadPlain(const QString& rqsPath, const char* pcMagic,
                                    std::uint32_t uiMagicLen)
{
    if (!CheckIsClosed())
        return 0;
    FileQt file(rqsPath);
    if (!file.Open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "Failed to open the %s file.\n", qPrintable(rqsPath));
        return 0;
    }
    const std::uint32_t uiSize = file.GetSize();
    if (m_bReadOnly)
        return 0;
    if (uiSize >= m_uiCapacity)
    {
        // Also entered when the size equals the capacity, to make room for the terminating NUL.
        if (uiSize > m_uiCapacity && m_uiCapacity != 0)
            ReportCapacity(uiSize, m_uiCapacity);
        // An owned buffer grows with room for the terminating NUL; external storage must fit.
        const std::uint64_t uiGrown = (std::uint64_t(uiSize) + 7) & ~std::uint64_t(3);
        if (OwnsBuffer() && (uiGrown > UINT32_MAX || !Resize(std::uint32_t(uiGrown))))
            return 0;
        // External storage must hold the content; an exact fit loads without the NUL.
        if (uiSize > m_uiCapacity)
            return 0;
    }

    const std::uint32_t uiRead = uiSize > 0 ? file.Read(m_pBuffer, uiSize) : 0;
    if (uiRead != uiSize)
    {
        ReportShortRead(uiRead, uiSize);
        return 0;
    }
    if (uiSize < m_uiCapacity)
        m_pBuffer[uiSize] = 0;
    m_uiLength = uiSize;
    m_uiPosition = 0;
    // The magic is checked in the loaded bytes, leaving the position right after it on success.
    if (pcMagic != nullptr && !CheckMagic(pcMagic, uiMagicLen))
    {
        Close();
        return 0;
    }
    return uiSize;
}

bool MemoryFile::SaveChecked(const QString& rqsPath, const char* pcMagic)
{
    if (!CheckNotTruncated())
        return false;
    // The content ends at the current position, not the length: the payload written after the
    // reserved header.
    const std::uint32_t uiTotal = m_uiPosition;
    if (uiTotal < CheckedHeaderSize || m_bReadOnly)
    {
        // Without the reserved header the payload and the header would overlap.
        std::fprintf(stderr, "MemoryFile: No room for the header of %s.\n", qPrintable(rqsPath));
        return false;
    }
    FileQt file(rqsPath);
    if (!file.Open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "Failed to open file %s for write access.\n", qPrintable(rqsPath));
        return false;
    }

    // The CRC covers only the payload after the header.
    const std::uint32_t uiCrc =
        Checksum::Compute(m_pBuffer + CheckedHeaderSize, uiTotal - CheckedHeaderSize);
    const MagicText magic(pcMagic);
    // The header goes into the start of the buffer itself, magic, total length and CRC, so the
    // buffer becomes the whole file image.
    m_uiPosition = 0;
    Write(magic.acText, MagicSize);
    WriteU32(uiTotal);
    WriteU32(uiCrc);

    // The whole image, header included, goes to disk in one write.
    const bool bWritten = file.Write(m_pBuffer, uiTotal) == uiTotal && file.Flush();
    file.Close();
    // Closing resets length and position even on success; the bytes stay in the buffer.
    Close();
    if (!bWritten)
        std::fprintf(stderr, "Failed to write file %s.\n", qPrintable(rqsPath));
    return bWritten;
}

std::uint32_t MemoryFile::LoadChecked(const QString& rqsPath, const char* pcMagic)
{
    if (!CheckIsClosed())
    {
        std::fprintf(stderr, "CRC: CheckIsClosed failed\n");
        return 0;
    }
    FileQt file(rqsPath);
    if (!file.Open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "Failed to open file %s for read access.\n", qPrintable(rqsPath));
        return 0;
    }
    if (!file.Seek(0) || !file.CheckMagic(pcMagic, MagicSize))
    {
        std::fprintf(stderr, "CRC: CheckMagic failed\n");
        return 0;
    }
    std::uint32_t uiTotal = 0;
    std::uint32_t uiStoredCrc = 0;
    const std::uint32_t uiFileSize = file.GetSize();
    // On a short header, the file's size is reported against the header size.
    if (!file.ReadU32(uiTotal) || !file.ReadU32(uiStoredCrc))
    {
        ReportShortRead(uiFileSize, CheckedHeaderSize);
        return 0;
    }
    if (uiTotal < CheckedHeaderSize)
    {
        std::fprintf(stderr, "Invalid length %u in %s.\n", uiTotal, qPrintable(rqsPath));
        return 0;
    }
    // The stored total counts the header, so it may not exceed the file.
    if (uiTotal > uiFileSize)
    {
        ReportShortRead(uiFileSize, uiTotal);
        return 0;
    }
    // An owned buffer that is too small is reallocated to exactly the stored total.
    if (!EnsureCapacity(uiTotal, uiTotal) || m_bReadOnly)
        return 0;

    // The header is read again with the payload, so the buffer mirrors the file and the CRC offset
    // matches SaveChecked.
    const std::uint32_t uiRead = file.Seek(0) ? file.Read(m_pBuffer, uiTotal) : 0;
    if (uiRead != uiTotal)
    {
        ReportShortRead(uiRead, uiTotal);
        return 0;
    }
    const std::uint32_t uiCrc =
        Checksum::Compute(m_pBuffer + CheckedHeaderSize, uiTotal - CheckedHeaderSize);
    if (uiCrc != uiStoredCrc)
    {
        std::fprintf(stderr, "MemoryFile CRC failure. %s 0x%x != 0x%x.\n",
                     MagicText(pcMagic).acText, uiCrc, uiStoredCrc);
        return 0;
    }
    m_uiLength = uiTotal;
    // Reading resumes after the header, at the first payload byte.
    m_uiPosition = CheckedHeaderSize;
    return uiTotal;
}

bool MemoryFile::SaveCompressed(const QString& rqsPath, const char* pcMagic)
{
    if (!CheckNotTruncated())
        return false;
    const std::uint32_t uiLen = m_uiPosition;
    // Input, aligned work memory and output must fit together: 1600 bytes need 100 + 3200 + 131204
    // = 134504.
    const std::uint64_t uiNeeded = std::uint64_t(uiLen) / 16 + 2 * std::uint64_t(uiLen) + 131204;
    if (uiNeeded > m_uiCapacity || m_bReadOnly)
    {
        ReportCapacity(uiNeeded, m_uiCapacity);
        return false;
    }
    if (!InitLzo())
    {
        std::fprintf(stderr, "LZO Compress error %i.\n", LZO_E_ERROR);
        return false;
    }
    // Work memory after the input (aligned for the compressor's dictionary pointers), output
    // after the work memory: the capacity rule above leaves room for the worst expansion.
    const std::uint32_t uiWorkOffset = (uiLen + 7u) & ~7u;
    std::uint8_t* pWork = m_pBuffer + uiWorkOffset;
    // For 1600 input bytes the work memory starts at 1600 and the output at 132672.
    std::uint8_t* pOut = pWork + LzoWorkMemory;
    lzo_uint uiOutLen = 0;
    const int iResult = lzo1x_1_compress(m_pBuffer, uiLen, pOut, &uiOutLen, pWork);
    if (iResult != LZO_E_OK)
    {
        std::fprintf(stderr, "LZO Compress error %i.\n", iResult);
        return false;
    }

    FileQt file(rqsPath);
    if (!file.Open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "Failed to open file %s for write access.\n", qPrintable(rqsPath));
        return false;
    }
    const std::uint32_t uiCompressed = std::uint32_t(uiOutLen);
    const MagicText magic(pcMagic);
    // Layout: magic, uncompressed length, CRC of the compressed bytes, compressed length, then
    // those bytes.
    bool bWritten = file.Write(magic.acText, MagicSize) == MagicSize;
    bWritten = bWritten && file.WriteU32(uiLen);
    bWritten = bWritten && file.WriteU32(Checksum::Compute(pOut, uiCompressed));
    bWritten = bWritten && file.WriteU32(uiCompressed);
    bWritten = bWritten && file.Write(pOut, uiCompressed) == uiCompressed && file.Flush();
    file.Close();
    // Close resets the length and position; the uncompressed data stays in the buffer.
    Close();
    if (!bWritten)
        std::fprintf(stderr, "Failed to write file %s.\n", qPrintable(rqsPath));
    return bWritten;
}

std::uint32_t MemoryFile::LoadCompressed(const QString& rqsPath, const char* pcMagic)
{
    if (!CheckIsClosed())
        return 0;
    FileQt file(rqsPath);
    if (!file.Open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "Failed to open file %s for read access.\n", qPrintable(rqsPath));
        return 0;
    }
    if (!file.CheckMagic(pcMagic, MagicSize))
        return 0;
    std::uint32_t uiLen = 0;
    std::uint32_t uiStoredCrc = 0;
    std::uint32_t uiCompressed = 0;
    const std::uint32_t uiFileSize = file.GetSize();
    // The compressed length must fit in the file after the header.
    if (!file.ReadU32(uiLen) || !file.ReadU32(uiStoredCrc) || !file.ReadU32(uiCompressed) ||
        uiCompressed > uiFileSize - CompressedHeaderSize)
    {
        std::fprintf(stderr, "Failed to read compressed file.\n");
        return 0;
    }
    // The decompressed data must fit the buffer as it is: the stored length is not trusted
    // to size an allocation.
    if (uiLen > m_uiCapacity || m_bReadOnly)
    {
        ReportCapacity(uiLen, m_uiCapacity);
        return 0;
    }
    // The compressed bytes get a buffer of their own, so decompression never overlaps them.
    std::vector<std::uint8_t> compressed(uiCompressed);
    if (file.Read(compressed.data(), uiCompressed) != uiCompressed)
    {
        std::fprintf(stderr, "Failed to read compressed file.\n");
        return 0;
    }
    // The CRC is checked on the compressed bytes before any decompression.
    if (Checksum::Compute(compressed.data(), uiCompressed) != uiStoredCrc)
    {
        std::fprintf(stderr, "CRC failure.\n");
        return 0;
    }
    if (!InitLzo())
    {
        std::fprintf(stderr, "LZO decompression failed %i.\n", LZO_E_ERROR);
        return 0;
    }
    // With no buffer the capacity is 0, so only a zero length gets here; the decompressor still
    // receives a valid pointer.
    std::uint8_t uiSpare = 0;
    std::uint8_t* pOut = m_pBuffer != nullptr ? m_pBuffer : &uiSpare;
    // The decompressor takes uiOutLen as the room it may fill and returns the bytes produced;
    // anything but exactly uiLen fails.
    lzo_uint uiOutLen = uiLen;
    const int iResult =
        lzo1x_decompress_safe(compressed.data(), uiCompressed, pOut, &uiOutLen, nullptr);
    if (iResult != LZO_E_OK || uiOutLen != uiLen)
    {
        std::fprintf(stderr, "LZO decompression failed %i.\n", iResult);
        return 0;
    }
    m_uiLength = uiLen;
    // Unlike LoadChecked the position starts at 0, since no header is kept in the buffer.
    m_uiPosition = 0;
    return uiLen;
}

} // namespace file
