// The Windows program's command line: its arguments, the help that /? shows, and the files named
// for a task, read by the system.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments();

// The help of /?: into the standard output where that is a file or a pipe (ZUR_P.exe /? > help.txt),
// else in a box, since a program started from a desktop shortcut has no console to write to.
void ShowCommandLineHelp(const std::string& help);

// A file named for a task, opened for reading only: at most limit bytes of it, or nothing when it
// cannot be opened or read.
std::optional<std::string> ReadTaskFile(const std::string& name, std::size_t limit);
