// The solution window at scale: how long StartRun takes with 10,000 persons in the roster, and
// how long each tick of a fast run takes in the real window, its list updates and the event
// processing that follows included. Prints its figures; run it on the offscreen platform.
// Usage: zur_window_bench [persons [random|different]] (10,000 persons, times from 1 to 1,000;
//        "different": all times different)
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <limits>

#include "Figures.h"
#include "qt/Form.h"
#include "qt/Shell.h"
#include "qt/Startup.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;

    TForms forms = CreateForms();
    zur::TProgram& program = forms.Controller->Program;
    bench::FillRoster(program.Task.Roster, bench::RosterTimes(persons, argc > 2 ? argv[2] : nullptr));
    forms.Window(zur::FormId::Reseni).SetWindow(zur::WindowCommand::Show);
    QApplication::processEvents();
    // The ticks come from here, each with the events that follow it, the controller's list
    // relays included as the program has them.
    const bench::RunFigures figures = bench::TimeFastRun(
        program, [] { QApplication::processEvents(); }, [&] { forms.Shell->SetTimerEnabled(false); },
        std::numeric_limits<std::size_t>::max());
    bench::PrintFigures(persons, figures);
    return 0;
}
