#pragma once

#include "abstractfile.h"

#include <QString>

#include <memory>

namespace file
{

// A file in a block of memory: either a view of external bytes or a buffer of its own that
// never grows while written. It also carries the instrument's disk containers: the checked
// form (magic, total length, CRC, payload) and the LZO-compressed form.
class MemoryFile : public AbstractFile
{
public:
    static constexpr std::uint32_t CheckedHeaderSize = 16;
    static constexpr std::uint32_t CompressedHeaderSize = 20;
    static constexpr std::uint32_t MagicSize = 8;

    // A view of external storage: capacity = length = uiSize, position 0.
    MemoryFile(void* pBuffer, std::uint32_t uiSize);
    // A read-only view: writes store nothing.
    MemoryFile(const void* pBuffer, std::uint32_t uiSize);
    // An owned buffer of uiSize bytes, empty.
    explicit MemoryFile(std::uint32_t uiSize);
    ~MemoryFile() override;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool Close() override;
    bool Flush() override;
    std::uint32_t Read(void* pDst, std::uint32_t uiLen) override;
    // Copies what fits below the capacity; the rest is dropped (see IsTruncated).
    std::uint32_t Write(const void* pSrc, std::uint32_t uiLen) override;
    bool Seek(std::uint32_t uiPos) override;
    std::uint32_t GetPosition() const override { return m_uiPosition; }
    std::uint32_t GetSize() const override { return m_uiLength; }
    // Closes an open file with a warning, then seeks.
    void Restart(std::uint32_t uiPos) override;

    bool IsOpen() const { return m_uiLength != 0 || m_uiPosition != 0; }
    bool OwnsBuffer() const { return m_bOwns; }
    std::uint32_t Capacity() const { return m_uiCapacity; }
    const std::uint8_t* Data() const { return m_pBuffer; }
    // True when a write since the last close lost bytes at the capacity.
    bool IsTruncated() const { return m_bTruncated; }
    // A new, empty owned buffer; refused while open or on external storage.
    bool Resize(std::uint32_t uiSize);

    // Reads a whole file; returns its size or 0.
    std::uint32_t LoadPlain(const QString& rqsPath, const char* pcMagic, std::uint32_t uiMagicLen);
    // Writes the first GetPosition() bytes, whose first 16 the producer reserved with
    // Restart(16), as a checked file, then closes the memory file.
    bool SaveChecked(const QString& rqsPath, const char* pcMagic);
    // Returns the total length, with the position at the payload, or 0.
    std::uint32_t LoadChecked(const QString& rqsPath, const char* pcMagic);
    // Writes the first GetPosition() bytes compressed, then closes the memory file.
    bool SaveCompressed(const QString& rqsPath, const char* pcMagic);
    // Returns the uncompressed length, with the position at 0, or 0.
    std::uint32_t LoadCompressed(const QString& rqsPath, const char* pcMagic);

private:
    bool CheckIsClosed() const;
    // Makes room for uiSize bytes: reports when it does not fit and grows an owned buffer.
    bool EnsureCapacity(std::uint32_t uiSize, std::uint32_t uiOwnedSize);
    // Fails with the capacity report when earlier writes lost data.
    bool CheckNotTruncated() const;

    // The buffer of its own, when it has one; m_pBuffer points into it or to external storage.
    std::unique_ptr<std::uint8_t[]> m_pOwned;
    std::uint8_t* m_pBuffer = nullptr;
    std::uint32_t m_uiCapacity = 0;
    bool m_bOwns = false;
    std::uint32_t m_uiLength = 0;
    std::uint32_t m_uiPosition = 0;
    bool m_bReadOnly = false;
    bool m_bTruncated = false;
    // Bytes a truncated write wanted to reach, for the report.
    std::uint64_t m_uiRequested = 0;
};

} // namespace file
