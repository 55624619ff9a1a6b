// Fuzz target: the compressed container loader (magic, version, lengths and LZO payload).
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
    const std::uint32_t uiLength = memory.LoadCompressed(qsPath, "OPM16.1");
    if (uiLength != 0 && (uiLength > memory.Capacity() || memory.Data() == nullptr))
        __builtin_trap();
    return 0;
}
