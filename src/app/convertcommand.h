#pragma once

#include <QStringList>

namespace gui
{

// The "convert" command of the command-line tool: IN OUT --to png|pixmap16|image32
// [--background RRGGBB]. Parses its own words and converts through the picture converter.
class ConvertCommand
{
public:
    static constexpr const char* Name = "convert";
    static constexpr const char* Synopsis =
        "  convert IN OUT --to png|pixmap16|image32 [--background RRGGBB]\n"
        "                           turn a PNG (or other picture), a 16-bit pixmap or a\n"
        "                           32-bit image into the asked format; a pixmap is made\n"
        "                           over the background colour (default 000000)\n";

    // The words after the command name; returns the exit code (0 done, 1 failed, 2 wrong
    // usage) after printing any message on the standard error stream.
    static int Run(const QStringList& rWords);
};

} // namespace gui
