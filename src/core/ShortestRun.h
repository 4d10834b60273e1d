// The least total in which persons of given times can all cross, and one run that takes no longer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zur {

// The least total in which persons of these times can all cross, two at most at a time with the
// torch, which must be brought back; none when a time is 0 or below. O(n log n).
std::optional<std::int64_t> ShortestTime(std::vector<std::int32_t> times);

// One shortest run of persons of given times: its total and its crossings, each with the persons who
// walk, by their places among the times; none when a time is 0 or below. O(n log n).
struct PlannedCrossing {
    bool Forward;
    std::vector<int> Walkers;
};
struct ShortestRun {
    std::int64_t Total;
    std::vector<PlannedCrossing> Crossings;
};
std::optional<ShortestRun> ShortestPlan(std::span<const std::int32_t> times);

}  // namespace zur
