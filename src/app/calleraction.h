#pragma once

namespace gui
{

// The command to carry out once the unsaved-changes prompt has been answered.
enum CallerAction
{
    caNewProject = 0,
    caOpenProject = 1,
    caCloseProject = 2,
    caExit = 3,
    // Opens the file chosen beside Open or dropped on the window.
    caOpenFile = 4
};

} // namespace gui
