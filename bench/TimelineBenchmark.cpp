// The timeline window at scale: how long opening it takes with 10,000 persons, before a run and
// after a whole fast run, and how long each tick of a fast run takes with it open, its drawing
// included. Prints its figures; run it on the offscreen platform.
// Usage: zur_timeline_bench [persons [random|different]] (10,000 persons, times from 1 to 1,000)
#include <QApplication>
#include <QScrollBar>

#include <chrono>
#include <cstdlib>
#include <limits>

#include "Figures.h"
#include "qt/Form.h"
#include "qt/Shell.h"
#include "qt/Startup.h"
#include "qt/TimelineView.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;

    TForms forms = CreateForms();
    zur::TController& controller = *forms.Controller;
    zur::TProgram& program = controller.Program;
    bench::FillRoster(program.Task.Roster, bench::RosterTimes(persons, argc > 2 ? argv[2] : nullptr));
    Form& osa = forms.Window(zur::FormId::Osa);
    auto& view = *static_cast<TimelineView*>(osa.Control(zur::ControlId::PaintBoxOsa));
    // Opening it: the menu's command, and the window shown and painted whole.
    const auto open = [&] {
        const Clock::time_point t = Clock::now();
        controller.MenuChosen(zur::RunCommand::ShowTimeline);
        QApplication::processEvents();
        view.viewport()->repaint();
        return Since(t);
    };

    bench::ShowSolutionWindow(controller);
    const double openBefore = open();
    QApplication::processEvents();
    const bench::RunFigures figures = bench::TimeFastRun(
        program, [] { QApplication::processEvents(); }, [&] { forms.Shell->SetTimerEnabled(false); },
        std::numeric_limits<std::size_t>::max());
    controller.CloseAsked(zur::FormId::Osa);
    QApplication::processEvents();
    const double openAfter = open();
    // A scroll to the middle of the rows, painted.
    Clock::time_point t = Clock::now();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    view.viewport()->repaint();
    const double scrolled = Since(t);

    bench::PrintFigures(persons, figures);
    std::printf("bars drawn at the end %d\n", view.BarsDrawn());
    std::printf("open before the run ms %.3f\n", openBefore);
    std::printf("open after the run ms %.3f\n", openAfter);
    std::printf("scroll to the middle ms %.3f\n", scrolled);
    return 0;
}
