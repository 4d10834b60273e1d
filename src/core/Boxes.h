// The program's modal boxes as descriptions, which each front end shows in a box of its own: a
// title, an icon and a text, with one OK button that Enter and Esc press.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zur {

enum class BoxIcon : std::uint8_t { Information, Error };

struct BoxDescription {
    std::string Title;
    BoxIcon Icon;
    std::string Text;  // UTF-8; lines end in "\n"
};

// The box at the end of a run, with the run's completion text.
BoxDescription CompletionBox(std::string_view text);
// The error display for a failure's message, titled with the application title.
BoxDescription ErrorBox(std::string_view applicationTitle, std::string_view message);
// The report of a failed check of the program's own, as it stands.
BoxDescription AssertionBox(std::string_view applicationTitle, std::string_view report);

}  // namespace zur
