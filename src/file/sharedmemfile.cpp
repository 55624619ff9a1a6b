/*
 * Keeps at most one SharedMemFile in a function-local static owner, so it lives until static
 * destruction at program exit; Create makes it and Instance hands it out.
 */
#include "sharedmemfile.h"

#include <cstdio>
#include <memory>

namespace file
{

namespace
{
std::unique_ptr<SharedMemFile>& Holder()
{
    static std::unique_ptr<SharedMemFile> instance;
    return instance;
}
} // namespace

SharedMemFile::SharedMemFile(std::uint32_t uiSize) : MemoryFile(uiSize) {}

SharedMemFile* SharedMemFile::Create(std::uint32_t uiSize)
{
    std::unique_ptr<SharedMemFile>& rInstance = Holder();
    // A repeated Create keeps the first buffer and ignores the new uiSize.
    if (rInstance)
    {
        std::fprintf(stderr, "SharedMemFile: Instance already created.\n");
        return rInstance.get();
    }
    rInstance.reset(new SharedMemFile(uiSize));
    return rInstance.get();
}

SharedMemFile* SharedMemFile::Instance()
{
    SharedMemFile* pInstance = Holder().get();
    if (pInstance == nullptr)
        std::fprintf(stderr, "SharedMemFile: Instance was not created yet.\n");
    return pInstance;
}

} // namespace file
