// The person record of the puzzle, its side codes, and the texts that show a person and a number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zur {

// Where a person stands during a run. A record that no run has included yet holds 0.
enum : std::uint8_t {
    sdBefore = 1,  // before the tunnel, the start side
    sdBehind = 2,  // behind the tunnel, the far side
    sdGroup = 3,   // in the group with the torch
};

// One person. The roster links the records newest first through Next and owns them together with
// any run that still plays them, so a record lives while either refers to it.
struct TOsoba {
    std::int32_t Time = 0;  // minutes to pass the tunnel; zero and negative values are taken as they are
    std::string Name;       // UTF-8, may be empty, need not be unique
    std::uint8_t Side = 0;
    std::shared_ptr<TOsoba> Next;  // the person added before this one
};

// A number as the user reads it: decimal, "-" before a negative value, no leading zeros.
std::string DecimalText(std::int64_t value);

// "Name (Time minut)".
std::string PersonCaption(const TOsoba& person);

}  // namespace zur
