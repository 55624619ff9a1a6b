// Fuzz target: the checked container loader (magic, version, length and CRC-32).
#include <cstddef>
#include <cstdint>

#include "file/memoryfile.h"
#include "fuzzinputfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uiSize)
{
    static FuzzInputFile input;
    const QString qsPath = input.Hold(pData, uiSize);
    if (qsPath.isEmpty())
        return 0;
    file::MemoryFile memory(64 * 1024);
    const std::uint32_t uiLength = memory.LoadChecked(qsPath, "TOVISBIN");
    // Whatever the header claimed, an accepted payload lies within the buffer.
    if (uiLength != 0 && (uiLength > memory.Capacity() || memory.Data() == nullptr))
        __builtin_trap();
    return 0;
}
