#pragma once

namespace gui
{

// Exit status of facetra-cli, the same for every command.
enum CliExitCode
{
    ceDone = 0,
    ceFailed = 1,
    ceUsage = 2,
    ceFindings = 3
};

} // namespace gui
