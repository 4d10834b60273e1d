// Whole headless fast runs for rosters of six shapes, from 1,000 to 100,000 persons: the best of
// five runs of each, the growth exponent from 10,000 to 100,000, and the peak resident size of a
// run of 100,000. Each roster runs in a process of its own, so that its peak is its own. Beside
// them stand the figures of the exchange walk that the sorted runs replaced.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Figures.h"
#include "core/Run.h"
#include "core/TaskEntry.h"

namespace {

enum class Spread { UpTo, Different, Equal, UpToPersons, OnceOrTwice };

struct Shape {
    const char* name;
    Spread spread;
    int largest;       // Spread::UpTo: times from 1 to largest
    double before[3];  // seconds at 1,000, 10,000 and 100,000 persons with the exchange walk
};

constexpr Shape shapes[] = {
    {"times 1 to 100", Spread::UpTo, 100, {0.006, 0.069, 0.63}},
    {"times 1 to 1,000", Spread::UpTo, 1000, {0.007, 0.177, 3.1}},
    {"every time different", Spread::Different, 0, {0.007, 1.04, 64.6}},
    {"all times equal", Spread::Equal, 0, {0.002, 0.022, 0.224}},
    // Many runs of one entry between runs of two or more: the far list's sorts swap the entries
    // they move in a share of all runs at every step.
    {"times 1 to n", Spread::UpToPersons, 0, {0.012, 0.66, 68.2}},
    {"times once or twice", Spread::OnceOrTwice, 0, {0.006, 0.531, 61.0}},
};
constexpr int sizes[] = {1000, 10000, 100000};

std::vector<std::int32_t> Times(const Shape& shape, int n) {
    std::mt19937 random{unsigned(n)};
    std::vector<std::int32_t> times(std::size_t(n), 5);
    for (int i = 0; i < n; ++i) {
        std::int32_t& t = times[std::size_t(i)];
        switch (shape.spread) {
        case Spread::UpTo: t = 1 + std::int32_t(random() % unsigned(shape.largest)); break;
        case Spread::Different: t = i + 1; break;
        case Spread::Equal: break;
        case Spread::UpToPersons: t = 1 + std::int32_t(random() % unsigned(n)); break;
        case Spread::OnceOrTwice: t = 1 + i / 3 * 2 + (random() % 3 == 0); break;  // twice, then once
        }
    }
    if (shape.spread == Spread::Different) std::shuffle(times.begin(), times.end(), random);
    return times;
}

double SecondsOfRun(const std::vector<std::int32_t>& times) {
    zur::TRoster roster;
    for (std::size_t i = 0; i < times.size(); ++i) roster.AddPerson(std::to_string(i), times[i]);
    bench::NullWindow window;
    zur::TRun run{window};
    const auto start = std::chrono::steady_clock::now();
    run.StartRun(roster.RosterHead(), true);
    while (window.timerEnabled) run.MoveWithGroup();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of five runs, and the peak resident kilobytes of one, each in a child process.
std::pair<double, long> Measure(const Shape& shape, int n) {
    const std::vector<std::int32_t> times = Times(shape, n);
    double best = 1e9;
    long peak = 0;
    for (int round = 0; round < 5; ++round) {
        int pipe_[2];
        if (pipe(pipe_) != 0) return {0, 0};
        const pid_t child = fork();
        if (child == 0) {
            const double seconds = SecondsOfRun(times);
            [[maybe_unused]] const auto written = write(pipe_[1], &seconds, sizeof seconds);
            _exit(0);
        }
        close(pipe_[1]);
        double seconds = 0;
        [[maybe_unused]] const auto read_ = read(pipe_[0], &seconds, sizeof seconds);
        close(pipe_[0]);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        best = std::min(best, seconds);
        peak = std::max(peak, usage.ru_maxrss);
    }
    return {best, peak};
}

}  // namespace

int main() {
    std::printf("%-22s %8s %12s %12s\n", "roster", "persons", "seconds", "before");
    for (const Shape& shape : shapes) {
        double seconds[3] = {};
        long peak = 0;
        for (int k = 0; k < 3; ++k) {
            std::tie(seconds[k], peak) = Measure(shape, sizes[k]);
            std::printf("%-22s %8d %12.4f %12.3f\n", shape.name, sizes[k], seconds[k], shape.before[k]);
        }
        std::printf("%-22s growth exponent from 10,000 to 100,000: %.2f; peak resident size at 100,000: %.1f MB\n",
                    shape.name, std::log10(seconds[2] / seconds[1]), double(peak) / 1024);
    }
}
