#pragma once

#include "memoryfile.h"

namespace file
{

// The process-wide memory file in which exports build their payload. Created once at
// start-up and destroyed at program exit.
class SharedMemFile : public MemoryFile
{
public:
    // Creates the instance with an owned buffer of uiSize bytes; a second call reports and
    // returns the existing instance.
    static SharedMemFile* Create(std::uint32_t uiSize);
    // The instance, or null (with a report) before Create.
    static SharedMemFile* Instance();

private:
    explicit SharedMemFile(std::uint32_t uiSize);
};

} // namespace file
