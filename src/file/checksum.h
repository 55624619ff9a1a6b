#pragma once

#include <cstddef>
#include <cstdint>

namespace file
{

// The checksum of the instrument's containers: CRC-32 with the reflected polynomial
// 0xEDB88320, started from 0x0FFFFFFF and without a final inversion. The instrument
// computes it exactly so; "abc" gives 0xCADBBECD, an empty range 0x0FFFFFFF.
class Checksum
{
public:
    static constexpr std::uint32_t Start = 0x0FFFFFFFu;

    static std::uint32_t Compute(const void* pData, std::size_t uiLen);
};

} // namespace file
