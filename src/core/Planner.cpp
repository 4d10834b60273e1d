// The planner's estimate and its choice of the pair that crosses next.
#include "core/Planner.h"

#include <algorithm>
#include <limits>

namespace zur {

std::int64_t PairEstimate(std::int64_t before, std::int64_t fastestBehind, std::int32_t faster, std::int32_t slower) {
    const std::int64_t crossing = std::max<std::int64_t>(slower, 0);
    const std::int64_t back = std::min<std::int64_t>(fastestBehind, faster);  // the pair is behind the tunnel then
    return crossing + back + (before - faster - slower + back);
}

namespace {

// Each window of two neighbours of the sorted list is rated without a walk over the persons,
// and the first of the best is taken.
int FirstBestPair(const EntryList& start, std::int64_t fastestBehind) {
    // 0 stands for "no candidate taken yet", so a candidate is also taken over one whose estimate
    // happened to be 0: with times of 0 the last window wins, and that choice shows on screen.
    std::int64_t best = 0;
    int taken = -1;
    const std::vector<std::int32_t> times = start.Times();
    for (std::size_t w = 0; times.size() > GroupSize - 1 + w; ++w) {
        const std::int64_t estimate = PairEstimate(start.TimeSum(), fastestBehind, times[w], times[w + 1]);
        if (estimate < best || best == 0) {
            taken = int(w);
            best = estimate;
        }
    }
    return taken;
}

// The same choice when every time before the tunnel is above 0 and nobody behind it is below 0.
// Then no estimate is 0, and a window's estimate is the sum before the tunnel plus its faster
// time while that is not above the fastest behind, and the sum plus twice the fastest behind
// minus its faster time beyond. The best of the first kind is the first window; the best of the
// second kind is the first window whose faster time is the largest one, that of the last window.
int PositivePair(const EntryList& start, std::int64_t fastestBehind) {
    const int last = start.Count() - GroupSize;
    const std::int32_t largest = start.TimeAt(last);
    if (largest <= fastestBehind) return 0;  // every window is of the first kind
    const int atLargest = start.FirstOfTime(last);  // the first window with the largest faster time
    if (start.TimeAt(0) > fastestBehind) return atLargest;  // every window is of the second kind
    return PairEstimate(start.TimeSum(), fastestBehind, start.TimeAt(0), start.TimeAt(1)) <=
                   PairEstimate(start.TimeSum(), fastestBehind, start.TimeAt(atLargest), start.TimeAt(atLargest + 1))
               ? 0
               : atLargest;
}

}  // namespace

void PlanForward(EntryList& start, PersonSpan persons) {
    std::int64_t fastestBehind = std::numeric_limits<std::int64_t>::max();
    for (const auto& p : persons)
        if (p->Side == sdBehind) fastestBehind = std::min<std::int64_t>(fastestBehind, p->Time);
    PlanForward(start, fastestBehind);
}

void PlanForward(EntryList& start, std::int64_t fastestBehind) {
    start.SortByTime();
    const int n = start.Count();
    if (n == 1) {
        // A roster of one person would never find a pair and so never end: it crosses alone.
        start.SelectRange(0, 0);
        return;
    }
    if (n < GroupSize) return;
    const int taken = start.TimeAt(0) > 0 && fastestBehind >= 0 ? PositivePair(start, fastestBehind)
                                                                 : FirstBestPair(start, fastestBehind);
    if (taken >= 0) start.SelectRange(taken, taken + 1);
}

}  // namespace zur
