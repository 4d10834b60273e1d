// The desktop programs' command line: the help option, and the tasks given as arguments, each a
// link to the task as the page's address writes it (TaskAddress.h) or a file that holds one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zur {

// How the program's options are spelt: the Linux program's "--help" and "-h", where any other
// argument that begins with "-" is an option it does not know; the Windows program's "/?" and
// "-?", where every other argument is a task.
enum class OptionStyle : std::uint8_t { Unix, Windows };

struct TCommandLine {
    bool Help = false;
    std::string UnknownOption;       // the first argument that is an option the program does not know
    std::vector<std::string> Tasks;  // every other argument, in the order given
};

// The arguments after the program's name.
TCommandLine ReadCommandLine(std::span<const std::string> arguments, OptionStyle style);

// What --help or /? says: how to give a task, with an example link that begins with the page's
// address (none: the bare fragment alone).
std::string CommandLineHelp(std::string_view program, OptionStyle style, std::string_view pageAddress);
// What the Linux program says of an option it does not know, before it ends with code 2.
std::string UnknownOptionText(std::string_view program, std::string_view option);

// A file given for a task is read as text, never more than this: a link to ten thousand persons
// with long names takes about a megabyte.
inline constexpr std::size_t MaxTaskFileBytes = std::size_t(8) << 20;

// Reads a file by its name as given: its first bytes, up to MaxTaskFileBytes + 1 (so that a file
// that is too long shows as one), or nothing when it cannot be opened or read.
using TaskFileReader = std::function<std::optional<std::string>(const std::string& name, std::size_t limit)>;

struct TTaskOfArguments {
    std::vector<std::pair<std::string, std::string>> Persons;  // name and time text, as the page's address gives them
    std::vector<std::string> Failures;                         // why an argument gave no task, one message each
};

// The persons of every task argument, one argument after the other. An argument that is a link
// (FragmentOfTaskText) is taken as it stands; any other is the name of a file whose text, without
// a leading UTF-8 byte-order mark and the blanks and line breaks around it, is one link in UTF-8.
TTaskOfArguments TaskOfArguments(std::span<const std::string> tasks, const TaskFileReader& read);

}  // namespace zur
