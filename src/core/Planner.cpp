// The planner's estimate, its choice of the pair that crosses next, and the ratings it shows.
#include "core/Planner.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Assert.h"

namespace zur {

std::int64_t PairEstimate(std::int64_t before, std::int64_t fastestBehind, std::int32_t faster, std::int32_t slower) {
    const std::int64_t crossing = std::max<std::int64_t>(slower, 0);
    const std::int64_t back = std::min<std::int64_t>(fastestBehind, faster);  // the pair is behind the tunnel then
    return crossing + back + (before - faster - slower + back);
}

namespace {

// Lowest estimate first, the earlier pair on a tie.
bool RatedBetter(const PairRating& a, const PairRating& b) {
    return a.Estimate != b.Estimate ? a.Estimate < b.Estimate : a.First < b.First;
}

// The pairs of the sorted start list, rated without a walk over them. With S the sum of the list's
// times and B the fastest behind the tunnel, the pair of faster time f and slower time s is rated
// S + max(s, 0) - s + 2 min(B, f) - f. The pairs fall into three stretches of the list:
//  - both times below 0 and f not above B: S - (s - f), which is S less the gap between the two;
//  - then, s not below 0 and f not above B: S + f, which rises (or stays) from pair to pair;
//  - then, f above B: S + 2B - f + max(0, -s), which falls (or stays) from pair to pair.
// (When B lies below the largest time under 0, the middle stretch is empty.) So the best pairs of
// the last two stretches lie at the beginning of the middle one and at the end of the last one;
// those of the first are its widest gaps between neighbouring times, which the sorted runs find,
// and after them its pairs of equal times, rated S.
class Pairs {
public:
    static constexpr int MostBest = 3;
    // The best of the pairs offered, as many as it was made for, best first, held without an allocation.
    class Few {
    public:
        explicit Few(int most) : most_(std::min(most, MostBest)) {}
        void Offer(int first, std::int64_t estimate) {
            // Down the list, the better of the one carried and the one there stays.
            PairRating carried{first, estimate};
            for (std::size_t k = 0; k < items_.size() && int(k) < most_; ++k) {
                if (int(k) == size_) {
                    items_[k] = carried;
                    ++size_;
                    return;
                }
                if (RatedBetter(carried, items_[k])) std::swap(carried, items_[k]);
            }
        }
        const PairRating* begin() const { return items_.data(); }
        const PairRating* end() const { return items_.data() + size_; }

    private:
        std::array<PairRating, MostBest> items_{};
        int most_, size_ = 0;
    };

    Pairs(const TimeRuns& runs, std::int64_t sum, std::int64_t fastestBehind)
        : runs_(runs), sum_(sum), behind_(fastestBehind), count_(runs.Count() - 1) {
        const int rising = std::clamp(runs.CountBelow(0) - 1, 0, count_);
        falling_ = std::min(count_, runs.CountUpTo(fastestBehind));
        gapsEnd_ = std::min(rising, falling_);
    }

    int Count() const { return count_; }
    std::int64_t Estimate(int w) const {
        const TimeRuns::RunPlaces run = runs_.RunAt(w);
        return PairEstimate(sum_, behind_, run.Time, w < run.Last ? run.Time : runs_.TimeAt(w + 1));
    }

    // The k best pairs behind the pair after (-1 for all), best first.
    Few Best(int k, int after) const {
        ZUR_ASSERT(k <= MostBest);
        Few best(k);
        BestOfGaps(k, after, best);
        for (int w = std::max(gapsEnd_, after + 1), taken = 0; w < falling_ && taken < k; ++w, ++taken)
            best.Offer(w, Estimate(w));
        BestOfFalling(k, after, best);
        return best;
    }

    // The pair that the planning rule takes: each pair in turn replaces the one taken when its
    // estimate is lower, or whatever it is while the one taken is rated 0. Until a pair below 0
    // comes, the one taken is rated 0 or above, so every pair of 0 is taken; the first pair below
    // 0 is taken too, and from then on only lower ones. So with a pair below 0 the first best pair
    // wins, as it does when all are above 0; when the best is 0, the last pair of 0 is taken, and
    // after it the first best of the pairs behind it, all above 0.
    int Chosen(const PairRating& best) const {
        if (best.Estimate != 0) return best.First;
        const int zero = LastZero();
        return zero == count_ - 1 ? zero : Best(1, zero).begin()->First;
    }

private:
    // The first stretch behind after: its widest gaps one by one, each found in a span of times
    // that the gaps found before split, then its pairs of equal times in their order.
    void BestOfGaps(int k, int after, Few& best) const {
        if (after + 1 >= gapsEnd_) return;
        // Both times of a pair behind after and within the stretch lie in a span.
        struct Span {
            std::int32_t low, high;
            std::int64_t widest;
        };
        auto span = [&](std::int32_t low, std::int32_t high) { return Span{low, high, runs_.WidestGap(low, high)}; };
        std::array<Span, 2 * MostBest + 1> spans;  // in the order of their times
        spans[0] = span(runs_.TimeAt(after + 1), runs_.TimeAt(gapsEnd_));
        int spanCount = 1, found = 0;
        for (; found < k; ++found) {
            int widest = 0;
            for (int s = 1; s < spanCount; ++s)
                if (spans[std::size_t(s)].widest > spans[std::size_t(widest)].widest) widest = s;  // the earlier on a tie
            const Span wide = spans[std::size_t(widest)];
            if (wide.widest == 0) break;
            const std::int32_t faster = *runs_.FirstGap(wide.low, wide.high, wide.widest);
            const std::int32_t slower = std::int32_t(faster + wide.widest);
            best.Offer(runs_.CountUpTo(faster) - 1, sum_ - wide.widest);
            std::copy_backward(spans.begin() + widest + 1, spans.begin() + spanCount, spans.begin() + spanCount + 1);
            spans[std::size_t(widest)] = span(wide.low, faster);
            spans[std::size_t(widest + 1)] = span(slower, wide.high);
            ++spanCount;
        }
        for (int w = after + 1; found < k && w < gapsEnd_;) {
            const TimeRuns::RunPlaces run = runs_.RunAt(w);
            if (w < run.Last) {
                best.Offer(w++, sum_);
                ++found;
                continue;
            }
            const std::optional<std::int32_t> longer = runs_.NextLong(run.Time);
            if (!longer) break;
            w = runs_.CountBelow(*longer);
        }
    }

    // The last stretch behind after, from its end: equal estimates stand together, and the first
    // of them is the best. The pairs of one faster time rate alike when it is 0 or above; below 0,
    // the pairs of equal times rate alike, and a pair of two different times alone.
    void BestOfFalling(int k, int after, Few& best) const {
        const int first = std::max(falling_, after + 1);
        for (int end = count_ - 1, taken = 0; end >= first && taken < k;) {
            const TimeRuns::RunPlaces run = runs_.RunAt(end);
            const bool alone = run.Time < 0 && end == run.Last;
            const int start = std::max(first, alone ? end : run.First);
            const std::int64_t estimate = Estimate(end);
            for (int w = start; w <= end && taken < k; ++w, ++taken) best.Offer(w, estimate);
            end = start - 1;
        }
    }

    // The last pair rated 0, when no pair is rated below 0. The last stretch never rises, so its
    // only pair of 0 can be its last; the middle one never falls, so its pairs of 0 are those of
    // the faster time -S. The first stretch's are those of gap S, and S is above 0 then: were it
    // 0 or below, a pair of two different times there would be rated below 0, and so would the
    // stretch's pairs of one time x, or else the pair of x and the next time (S + x).
    int LastZero() const {
        if (falling_ < count_ && Estimate(count_ - 1) == 0) return count_ - 1;
        if (gapsEnd_ < falling_ && -sum_ >= std::numeric_limits<std::int32_t>::min() &&
            -sum_ <= std::numeric_limits<std::int32_t>::max()) {
            const int first = std::max(gapsEnd_, runs_.CountBelow(-sum_));
            const int last = std::min({falling_ - 1, count_ - 1, runs_.CountUpTo(-sum_) - 1});
            if (first <= last) return last;
        }
        ZUR_ASSERT(gapsEnd_ > 0 && sum_ > 0);
        const std::optional<std::int32_t> faster = runs_.LastGap(runs_.TimeAt(0), runs_.TimeAt(gapsEnd_), sum_);
        ZUR_ASSERT(faster.has_value());
        return runs_.CountUpTo(*faster) - 1;
    }

    const TimeRuns& runs_;
    std::int64_t sum_, behind_;
    int count_;
    int falling_ = 0;  // the first pair whose faster time is above the fastest behind
    int gapsEnd_ = 0;  // the first pair past the stretch of both times below 0
};

}  // namespace

PlanRatings PlanForward(EntryList& start, PersonSpan persons) {
    std::int64_t fastestBehind = std::numeric_limits<std::int64_t>::max();
    for (const auto& p : persons)
        if (p->Side == sdBehind) fastestBehind = std::min<std::int64_t>(fastestBehind, p->Time);
    return PlanForward(start, fastestBehind);
}

PlanRatings PlanForward(EntryList& start, std::int64_t fastestBehind) {
    start.SortByTime();
    const int n = start.Count();
    if (n == 1) {
        // A roster of one person would never find a pair and so never end: it crosses alone.
        start.SelectRange(0, 0);
        return {};
    }
    if (n < GroupSize) return {};
    const Pairs pairs(start.SortedRuns(), start.TimeSum(), fastestBehind);
    const Pairs::Few best = pairs.Best(Pairs::MostBest, -1);
    const int chosen = pairs.Chosen(*best.begin());
    start.SelectRange(chosen, chosen + 1);

    PlanRatings ratings;
    ratings.Shown.reserve(std::size_t(std::min(pairs.Count(), ShownPairs)));
    if (pairs.Count() <= ShownPairs) {
        for (int w = 0; w < pairs.Count(); ++w) ratings.Shown.push_back({w, pairs.Estimate(w)});
        ratings.Chosen = chosen;
        return ratings;
    }
    // The chosen pair and the two best others, in the list's order.
    ratings.Shown.push_back({chosen, pairs.Estimate(chosen)});
    for (const PairRating& rated : best)
        if (rated.First != chosen && ratings.Shown.size() < std::size_t(Pairs::MostBest)) ratings.Shown.push_back(rated);
    std::sort(ratings.Shown.begin(), ratings.Shown.end(),
              [](const PairRating& a, const PairRating& b) { return a.First < b.First; });
    for (std::size_t k = 0; k < ratings.Shown.size(); ++k)
        if (ratings.Shown[k].First == chosen) ratings.Chosen = int(k);
    ratings.LeftOut = pairs.Count() - int(ratings.Shown.size());
    return ratings;
}

}  // namespace zur
