// The least total in which a roster can cross, and one run that takes no longer.
#include "core/ShortestRun.h"

#include <algorithm>

namespace zur {

namespace {

// The least total for persons of these times, sorted ascending and all above 0. f(k), the best
// total for the fastest k persons: the slowest of them crosses with the fastest, who brings the
// torch back (f(k - 1) + t1 + tk); or the slowest two cross together, after the fastest two have
// crossed and the fastest has come back, and the second fastest brings the torch back after them
// (f(k - 2) + t1 + 2 t2 + tk). slowestTwo, when given, says for each k whether the second way is
// the better one.
std::int64_t ShortestOfSorted(const std::vector<std::int32_t>& times, std::vector<bool>* slowestTwo) {
    const auto t = [&](std::size_t k) -> std::int64_t { return times[k - 1]; };  // the k-th fastest
    const std::size_t n = times.size();
    if (slowestTwo) slowestTwo->assign(n + 1, false);
    if (n == 0) return 0;
    if (n == 1) return t(1);
    std::int64_t beforeLast = t(1), last = t(2);  // f(k - 2) and f(k - 1), from f(1) and f(2)
    for (std::size_t k = 3; k <= n; ++k) {
        const std::int64_t alone = last + t(1) + t(k), together = beforeLast + t(1) + 2 * t(2) + t(k);
        if (slowestTwo) (*slowestTwo)[k] = together < alone;
        beforeLast = last;
        last = std::min(alone, together);
    }
    return last;
}

bool AllAboveZero(std::span<const std::int32_t> times) {
    return std::all_of(times.begin(), times.end(), [](std::int32_t t) { return t > 0; });
}

}  // namespace

std::optional<std::int64_t> ShortestTime(std::vector<std::int32_t> times) {
    if (!AllAboveZero(times)) return std::nullopt;
    std::sort(times.begin(), times.end());
    return ShortestOfSorted(times, nullptr);
}

std::optional<ShortestRun> ShortestPlan(std::span<const std::int32_t> times) {
    if (!AllAboveZero(times)) return std::nullopt;
    std::vector<int> order(times.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return times[std::size_t(a)] < times[std::size_t(b)]; });
    std::vector<std::int32_t> sorted;
    sorted.reserve(order.size());
    for (int i : order) sorted.push_back(times[std::size_t(i)]);
    std::vector<bool> slowestTwo;
    ShortestRun plan{ShortestOfSorted(sorted, &slowestTwo), {}};
    // The k-th fastest, as its place among the given times.
    const auto p = [&](std::size_t k) { return order[k - 1]; };
    // The slowest go first, as the recurrence takes them off, until the fastest one or two are left.
    for (std::size_t k = order.size(); k > 0;) {
        if (k <= 2) {
            plan.Crossings.push_back({true, k == 1 ? std::vector<int>{p(1)} : std::vector<int>{p(1), p(2)}});
            break;
        }
        if (slowestTwo[k]) {
            plan.Crossings.push_back({true, {p(1), p(2)}});
            plan.Crossings.push_back({false, {p(1)}});
            plan.Crossings.push_back({true, {p(k - 1), p(k)}});
            plan.Crossings.push_back({false, {p(2)}});
            k -= 2;
        } else {
            plan.Crossings.push_back({true, {p(1), p(k)}});
            plan.Crossings.push_back({false, {p(1)}});
            k -= 1;
        }
    }
    return plan;
}

}  // namespace zur
