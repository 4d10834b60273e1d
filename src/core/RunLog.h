// The texts of the run's log: the planner's ratings, each crossing, the completion and the shortest
// possible time, and the numbers' digits that the run's texts are written from.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/EntryList.h"
#include "core/Planner.h"

namespace zur {

// A number's decimal digits, held without a string of their own: the log and the status texts
// are written on every step, and a fast run makes eight steps for every person of its roster.
class Decimal {
public:
    explicit Decimal(std::int64_t value) {
        const char* end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr;
        length_ = std::size_t(end - digits_.data());
    }
    operator std::string_view() const { return {digits_.data(), length_}; }

private:
    std::array<char, 20> digits_;  // the 19 digits and the sign of the widest value
    std::size_t length_;
};

// "Úkol splněn v čase N minut."
std::string CompletionText(std::int64_t totalTime);

// The log's last line: the shortest possible time, and by how much the run took longer.
std::string ShortestTimeText(std::int64_t shortest, std::int64_t totalTime);

// The log's line of one planning step's ratings: each pair shown with its estimate, the chosen
// one marked, and how many pairs were left out. start is the sorted list that they were rated in.
std::string RatingsText(const PlanRatings& ratings, const EntryList& start);

// The log's line of a crossing: the way ("Tam" or "Zpět"), who walked in the group's order, the
// group's minutes and the run's total after it: "Tam: 1, 2 (2 min), celkem 2".
std::string CrossingText(std::string_view way, const EntryList& group, std::int32_t minutes, std::int64_t totalTime);

}  // namespace zur
