#pragma once

namespace gui
{

// The command to carry out once the unsaved-changes prompt has been answered.
enum CallerAction
{
    caNewProject = 0,
    caOpenProject = 1,
    caCloseProject = 2,
    caExit = 3
};

} // namespace gui
