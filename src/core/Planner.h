// The crossing planner: which two persons before the tunnel go next, rated by an estimate of
// what the rest of the run then costs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/EntryList.h"
#include "core/Person.h"

namespace zur {

inline constexpr int GroupSize = 2;  // the most persons that cross together

// The persons of a run in the order of the roster's walk, newest first. Holding them keeps
// every record valid for the whole run, whatever happens to the roster meanwhile.
using RunPersons = std::vector<std::shared_ptr<TOsoba>>;
using PersonSpan = std::span<const std::shared_ptr<TOsoba>>;

// The estimate for the neighbours faster and slower (faster <= slower) of the sorted start list:
// their crossing (never below 0), the return of the fastest person then behind the tunnel, and
// the sum of everybody then before it. before is the sum of the start list's times; fastestBehind
// the smallest time behind the tunnel, or the largest value when nobody is there.
std::int64_t PairEstimate(std::int64_t before, std::int64_t fastestBehind, std::int32_t faster, std::int32_t slower);
// One pair the planner rated: the neighbours First and First + 1 of the sorted start list.
struct PairRating {
    int First;
    std::int64_t Estimate;
    friend bool operator==(const PairRating&, const PairRating&) = default;
};
inline constexpr int ShownPairs = 5;  // up to this many pairs a step shows them all
// What one planning step rated and chose. With at most ShownPairs pairs, Shown holds every pair
// in the list's order; with more, the chosen pair and the two best others (lowest estimate first,
// the earlier pair on a tie), in the list's order, and LeftOut counts the pairs not shown.
struct PlanRatings {
    std::vector<PairRating> Shown;
    int Chosen = -1;  // the place in Shown of the chosen pair; -1 when no pair was rated
    int LeftOut = 0;
    friend bool operator==(const PlanRatings&, const PlanRatings&) = default;
};
// Sorts the start list and leaves the pair to cross selected in it; the persons behind the
// tunnel are those of persons with that side, or the fastest of them is given. A single person
// is selected alone, with no pair rated.
PlanRatings PlanForward(EntryList& start, PersonSpan persons);
PlanRatings PlanForward(EntryList& start, std::int64_t fastestBehind);

}  // namespace zur
