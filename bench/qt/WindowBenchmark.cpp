// The solution window at scale beside the bare window of the same run (BareSolutionWindow.h): how
// long StartRun takes with 10,000 persons, and how long each tick of a fast run takes, its list
// updates and the event processing that follows included. The program's window and the bare one
// each play a roster of the same times, a tick of one and then a tick of the other, so that the
// machine's load falls on both alike. With "finish", how long Dokončit takes from the first step
// of a run to its completion box, in the program, the bare window and the run showing nothing.
// Prints its figures; run it on the offscreen platform.
// Usage: zur_window_bench [persons [random|different]] (10,000 persons, times from 1 to 1,000;
//        "different": all times different)
//        zur_window_bench finish [persons [random|different]] (100,000 persons)
#include <QApplication>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>

#include "../Figures.h"
#include "BareSolutionWindow.h"
#include "core/TaskEntry.h"
#include "qt/Form.h"
#include "qt/Shell.h"
#include "qt/Startup.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The work and every event that it causes, up to the last: a list lays out its rows on a timer
// of no delay, and paints afterwards, which one pass of the event loop would leave to the next.
void ProcessAllEvents() { QApplication::processEvents(QEventLoop::AllEvents, 60'000); }

double Timed(const std::function<void()>& work) {
    const Clock::time_point t = Clock::now();
    work();
    ProcessAllEvents();
    return Since(t);
}

// The program's windows, the solution window shown, with a roster of these times.
struct Program {
    TForms forms = CreateForms();
    zur::TProgram& program = forms.Controller->Program;

    explicit Program(const std::vector<std::int32_t>& times) {
        bench::FillRoster(program.Task.Roster, times);
        bench::ShowSolutionWindow(*forms.Controller);
        ProcessAllEvents();
    }
};

// The bare window, shown, with its own roster of these times.
struct Bare {
    zur::TRoster roster;
    zur::TRun run;
    BareSolutionWindow window{run};

    explicit Bare(const std::vector<std::int32_t>& times) {
        bench::FillRoster(roster, times);
        window.show();
        ProcessAllEvents();
    }
};

int Ticks(const std::vector<std::int32_t>& times) {
    Program program(times);
    Bare bare(times);
    std::vector<double> programTicks, bareTicks;
    const double programStart = Timed([&] {
        program.program.StartRun(true);
        program.forms.Shell->SetTimerEnabled(false);  // the ticks come from here
    });
    const double bareStart = Timed([&] { bare.run.StartRun(bare.roster.RosterHead(), true); });
    // Which of the two goes first changes every tick, so that neither always finds the other's
    // work in the caches.
    for (bool programFirst = true; program.program.Run.Phase() != zur::phDone || bare.run.Phase() != zur::phDone;
         programFirst = !programFirst)
        for (const bool programNow : {programFirst, !programFirst}) {
            if (programNow && program.program.Run.Phase() != zur::phDone)
                programTicks.push_back(Timed([&] { program.program.Run.MoveWithGroup(); }));
            if (!programNow && bare.run.Phase() != zur::phDone) bareTicks.push_back(Timed([&] { bare.run.MoveWithGroup(); }));
        }
    std::printf("persons %zu\n", times.size());
    const auto sum = [](const std::vector<double>& ticks) { return std::accumulate(ticks.begin(), ticks.end(), 0.0); };
    bench::PrintTicks("program", programStart, programTicks, sum(programTicks));
    bench::PrintTicks("bare", bareStart, bareTicks, sum(bareTicks));
    std::printf("ratio median %.2f p99 %.2f\n", bench::Percentile(programTicks, 0.5) / bench::Percentile(bareTicks, 0.5),
                bench::Percentile(programTicks, 0.99) / bench::Percentile(bareTicks, 0.99));
    return 0;
}

// Dokončit in a normal run that has made its first step, up to its completion box on screen.
int Finish(const std::vector<std::int32_t>& times) {
    std::printf("persons %zu\n", times.size());
    {
        Program program(times);
        program.program.StartRun(false);
        program.forms.Shell->SetTimerEnabled(false);
        for (int i = 0; i <= zur::TicksPerPhase; ++i) program.program.Run.MoveWithGroup();
        ProcessAllEvents();
        const double ms = Timed([&] { program.program.Run.Execute(zur::RunCommand::Finish); });
        std::printf("program Finish ms %.1f\n", ms);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    }
    {
        Bare bare(times);
        bare.run.StartRun(bare.roster.RosterHead(), false);
        for (int i = 0; i <= zur::TicksPerPhase; ++i) bare.run.MoveWithGroup();
        ProcessAllEvents();
        std::printf("bare Finish ms %.1f\n", Timed([&] { bare.run.Execute(zur::RunCommand::Finish); }));
    }
    zur::TRoster roster;
    bench::FillRoster(roster, times);
    zur::TRun run;
    run.StartRun(roster.RosterHead(), false);
    for (int i = 0; i <= zur::TicksPerPhase; ++i) run.MoveWithGroup();
    std::printf("core Finish ms %.1f\n", Timed([&] { run.Execute(zur::RunCommand::Finish); }));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    const bool finish = argc > 1 && std::strcmp(argv[1], "finish") == 0;
    const int first = finish ? 2 : 1;
    const int persons = argc > first ? std::atoi(argv[first]) : finish ? 100000 : 10000;
    const std::vector<std::int32_t> times = bench::RosterTimes(persons, argc > first + 1 ? argv[first + 1] : nullptr);
    return finish ? Finish(times) : Ticks(times);
}
