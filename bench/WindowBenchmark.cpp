// The solution window at scale: how long StartRun takes with 10,000 persons in the roster, and
// how long each tick of a fast run takes in the real window, its list updates and the event
// processing that follows included. Prints its figures; run it on the offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "qt/ZUR_reseni.h"

namespace {

double Milliseconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;

    zur::TProgram program;
    std::mt19937 random(persons);
    for (int i = 0; i < persons; ++i) program.Task.Roster.AddPerson(std::to_string(i), 1 + std::int32_t(random() % 1000));
    TFormReseni window(program);
    window.ShowInFront();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    program.StartRun(true);
    QApplication::processEvents();
    const double start = Milliseconds(timer);
    window.Timer1->stop();  // the ticks come from here, one by one

    // Every tick up to the completion box, which would wait for the user.
    std::vector<double> ticks;
    QElapsedTimer whole;
    whole.start();
    while (program.Run.Phase() != zur::phDone) {
        timer.start();
        window.MoveWithGroup();
        QApplication::processEvents();
        ticks.push_back(Milliseconds(timer));
    }
    const double run = Milliseconds(whole);
    std::printf("persons %d\n", persons);
    std::printf("StartRun ms %.3f\n", start);
    std::printf("ticks %zu\n", ticks.size());
    std::printf("tick median ms %.4f\n", Percentile(ticks, 0.5));
    std::printf("tick p99 ms %.4f\n", Percentile(ticks, 0.99));
    std::printf("tick max ms %.4f\n", Percentile(ticks, 1.0));
    std::printf("whole run ms %.1f\n", run);
    return 0;
}
