#include "checksum.h"

#include <zlib.h>

#include <limits>

namespace file
{

std::uint32_t Checksum::Compute(const void* pData, std::size_t uiLen)
{
    // zlib's crc32 runs the same table but inverts the register on entry and on exit. Handing
    // it the inverted start value and inverting its result leaves the bare register: the
    // instrument's start value 0x0FFFFFFF and no final inversion.
    const auto* pBytes = static_cast<const Bytef*>(pData);
    uLong ulCrc = ~uLong(Start) & 0xFFFFFFFFu;
    while (uiLen > 0)
    {
        const uInt uiChunk = uiLen > std::numeric_limits<uInt>::max()
                                 ? std::numeric_limits<uInt>::max()
                                 : uInt(uiLen);
        ulCrc = crc32(ulCrc, pBytes, uiChunk);
        pBytes += uiChunk;
        uiLen -= uiChunk;
    }
    return std::uint32_t(~ulCrc & 0xFFFFFFFFu);
}

} // namespace file
