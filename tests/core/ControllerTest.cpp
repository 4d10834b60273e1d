// The controller through ports that record every command: what each event asks, where the task
// entry's and the run's changes go, the error display, what a box holds up, the keys that only a
// window without a window manager has, and the line-ending and long-word rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "../Testing.h"
#include "core/Controller.h"

namespace zur {
namespace {

// A window that records every command as one line, and holds its fields' texts.
class RecordingPort final : public WindowPort {
public:
    std::array<std::string, ControlCount> texts;
    std::vector<std::string> calls;
    std::function<void(ControlId list, int row)> scrolled;  // what the list does as it is scrolled

    void SetText(ControlId control, const std::string& text) override {
        texts[std::size_t(control)] = text;
        Note(control, "text " + text);
    }
    std::string Text(ControlId control) const override { return texts[std::size_t(control)]; }
    void SetEnabled(ControlId control, bool enabled) override { Note(control, enabled ? "enabled" : "disabled"); }
    void SetBounds(ControlId control, Rect r) override { Note(control, "left " + std::to_string(r.Left)); }
    void SetPanelText(ControlId control, int panel, const std::string& text) override {
        Note(control, "panel " + std::to_string(panel) + " " + text);
    }
    void SetPanelBevel(ControlId control, int panel, PanelBevel bevel) override {
        Note(control, "panel " + std::to_string(panel) + (bevel == PanelBevel::Raised ? " raised" : " lowered"));
    }
    void Announce(ControlId bar) override { Note(bar, "announced"); }
    void SetKeyboardRow(ControlId list, int row) override { Note(list, "current " + std::to_string(row)); }
    void SetTopRow(ControlId list, int row) override {
        Note(list, "top " + std::to_string(row));
        if (scrolled) scrolled(list, row);
    }
    void SetFocus(ControlId control) override { Note(control, "focus"); }
    void SetWindow(WindowCommand command) override {
        static const char* const names[] = {"show", "show inactive", "show minimised", "hide", "minimise"};
        calls.push_back(names[std::size_t(command)]);
    }
    void OpenMenu(Point, std::span<const RunMenuItem>) override { calls.push_back("menu"); }
    void PictureChanged(ControlId control, int height) override { Note(control, "picture " + std::to_string(height)); }
    void CloseMenu() override { calls.push_back("close menu"); }

private:
    void Note(ControlId control, const std::string& what) { calls.push_back(std::string(NameOf(control)) + ": " + what); }
};

// What belongs to the whole program, recorded the same way; a box line holds its title and text.
class RecordingProgram final : public ProgramPort {
public:
    std::vector<std::string> calls;

    void SetTimerEnabled(bool enabled) override { calls.push_back(enabled ? "timer on" : "timer off"); }
    void ShowBox(const BoxDescription& box) override { calls.push_back("box " + box.Title + ": " + box.Text); }
    void SetClipboardText(const std::string& text) override { calls.push_back("clipboard " + text); }
    void EndProgram() override { calls.push_back("end"); }
    int BoxTextWidth(std::string_view text) const override { return int(text.size()); }
    BoxRoom BoxRoomOnScreen() const override { return {100000, 100000, 10}; }
};

class ControllerTest : public testing::Test {
protected:
    TController controller{"Zur"};
    RecordingPort main, solution, log;
    RecordingProgram program;

    void SetUp() override {
        controller.Attach(FormId::Main, &main);
        controller.Attach(FormId::Reseni, &solution);
        controller.Attach(FormId::Prubeh, &log);
        controller.SetProgramPort(&program);
        controller.Start();
        main.calls.clear();
    }
    void Type(const std::string& name, const std::string& time) {
        main.texts[std::size_t(ControlId::EditOsobaJmeno)] = name;
        main.texts[std::size_t(ControlId::Edit)] = time;
    }
};

TEST(Controller, StartsWithTheTaskInItsLinesAndTheMainWindowFocused) {
    TController controller{"Zur"};
    RecordingPort window;
    controller.Attach(FormId::Main, &window);
    controller.Start();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"LabelZadani: text " + LfLines(TaskText), "show", "ListBox: focus"}));
    const std::string& task = window.texts[std::size_t(ControlId::LabelZadani)];
    EXPECT_EQ(std::count(task.begin(), task.end(), '\n'), 4);
}

TEST_F(ControllerTest, EachControlsEventReachesItsHandler) {
    Type("Anna", "3");
    controller.ButtonPressed(ControlId::ButtonAdd);
    Type("Bedřich", "$A");
    controller.ButtonPressed(ControlId::ButtonAdd);
    ASSERT_EQ(controller.Program.Task.Entries.Count(), 2);
    EXPECT_EQ(controller.Program.Task.Entries.CaptionAt(1), "Bedřich (10 minut)");
    EXPECT_TRUE(main.calls.empty()) << "adding changes neither field nor button";

    controller.RowClicked(ControlId::ListBox, 0, NoModifiers);
    EXPECT_EQ(main.calls, (std::vector<std::string>{"ListBox: current 0",
                                                    "EditOsobaJmeno: text Anna", "Edit: text 3",
                                                    "ButtonRemove: enabled"}));
    main.calls.clear();
    controller.ButtonPressed(ControlId::ButtonRemove);
    EXPECT_EQ(controller.Program.Task.Entries.Count(), 1);
    EXPECT_EQ(main.calls, (std::vector<std::string>{"ListBox: current -1", "ButtonRemove: disabled"}));
    main.calls.clear();
    controller.ButtonPressed(ControlId::ButtonRemove);
    EXPECT_TRUE(main.calls.empty()) << "Remove with nothing current: the button was disabled already";
    EXPECT_FALSE(controller.Enabled(ControlId::ButtonRemove));
    controller.RowClicked(ControlId::ListBox, 0, NoModifiers);
    controller.RowClicked(ControlId::ListBox, 0, NoModifiers);
    EXPECT_EQ(std::count(main.calls.begin(), main.calls.end(), "ButtonRemove: enabled"), 1)
        << "the port hears of the button's state when it changes";

    controller.ButtonPressed(ControlId::ButtonGoFast);
    EXPECT_TRUE(controller.Program.Run.Fast());
    EXPECT_EQ(solution.calls, (std::vector<std::string>{"show", "ListBox1: focus"}))
        << "the window comes to the front, its start control focused, once the run has started";
    controller.ButtonPressed(ControlId::ButtonGo);
    EXPECT_FALSE(controller.Program.Run.Fast());
    EXPECT_EQ(controller.Program.Run.StartList().Count(), 1);
}

// A failure of any event is shown in one error box, titled with the application title, and the
// program goes on; while the box is open, the windows take no input, and the focus comes back
// where it was once the box is closed.
TEST_F(ControllerTest, AFailureIsShownInOneBoxWhichHoldsUpTheWindows) {
    controller.FocusChanged(ControlId::ButtonAdd);
    Type("Anna", "tři");
    controller.ButtonPressed(ControlId::ButtonAdd);
    EXPECT_EQ(program.calls, std::vector<std::string>{"box Zur: 'tři' is not a valid integer value."});
    EXPECT_EQ(controller.Program.Task.Entries.Count(), 0);
    EXPECT_EQ(controller.BoxesOpen(), 1);

    main.calls.clear();
    controller.ButtonPressed(ControlId::ButtonGoFast);
    controller.RowClicked(ControlId::ListBox, 0, NoModifiers);
    EXPECT_TRUE(controller.KeyDown(FormId::Main, Key::Tab, NoModifiers)) << "the box takes the key";
    EXPECT_EQ(controller.Program.Run.Phase(), phIdle);
    EXPECT_TRUE(main.calls.empty());

    controller.BoxClosed();
    EXPECT_EQ(controller.BoxesOpen(), 0);
    EXPECT_EQ(main.calls, std::vector<std::string>{"ButtonAdd: focus"});
}

// Minimising the main window under a box takes the whole program along, the box with it. Restored,
// the windows come back under the box, which keeps the input: none is activated nor focused until
// the box is closed, and then the focus comes back where it was.
TEST_F(ControllerTest, TheProgramMinimisedUnderABoxComesBackUnderIt) {
    Type("Anna", "1");
    controller.ButtonPressed(ControlId::ButtonAdd);
    controller.ButtonPressed(ControlId::ButtonGo);
    controller.FocusChanged(ControlId::ButtonAdd);
    Type("Bedřich", "x");
    controller.ButtonPressed(ControlId::ButtonAdd);
    ASSERT_EQ(controller.BoxesOpen(), 1);
    controller.Minimised(FormId::Main);
    EXPECT_EQ(controller.State(FormId::Main), WindowState::Minimised);
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Hidden);
    main.calls.clear();
    solution.calls.clear();
    controller.Restored(FormId::Main);
    EXPECT_EQ(controller.State(FormId::Main), WindowState::Shown);
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Shown);
    EXPECT_EQ(main.calls, std::vector<std::string>{"show inactive"}) << "shown under the box, not activated";
    EXPECT_EQ(solution.calls, std::vector<std::string>{"show inactive"});
    EXPECT_EQ(controller.ActiveForm(), std::nullopt);
    main.calls.clear();
    controller.BoxClosed();
    EXPECT_EQ(main.calls, std::vector<std::string>{"ButtonAdd: focus"});
    EXPECT_EQ(controller.ActiveForm(), FormId::Main);
}

// The active window that goes by itself under a box hands over to the main window, which takes the
// input only once the box is closed: the box keeps it meanwhile.
TEST_F(ControllerTest, AWindowThatGoesUnderABoxHandsOverOnceTheBoxIsClosed) {
    Type("Anna", "1");
    controller.ButtonPressed(ControlId::ButtonAdd);
    controller.ButtonPressed(ControlId::ButtonGo);
    ASSERT_EQ(controller.ActiveForm(), FormId::Reseni);
    controller.FocusChanged(ControlId::ListBox2);
    controller.AddPersons({{"Bedřich", "x"}});
    ASSERT_EQ(controller.BoxesOpen(), 1);
    main.calls.clear();
    controller.Minimised(FormId::Reseni);
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Minimised);
    EXPECT_EQ(main.calls, std::vector<std::string>{}) << "the box keeps the input";
    controller.BoxClosed();
    EXPECT_EQ(main.calls, std::vector<std::string>{"ListBox: focus"}) << "its last control";
    EXPECT_EQ(controller.ActiveForm(), FormId::Main);
}

// A task from outside the windows adds every person that it can; the boxes of the refused ones
// stack so that the first of them is on top.
TEST_F(ControllerTest, ATaskFromOutsideAddsWhatItCanAndShowsTheRefusedInOrder) {
    controller.AddPersons({{"A", "1"}, {"B", "x"}, {"C", "3"}, {"D", ""}});
    EXPECT_EQ(controller.Program.Task.Entries.Count(), 2);
    EXPECT_EQ(program.calls, (std::vector<std::string>{"box Zur: '' is not a valid integer value.",
                                                       "box Zur: 'x' is not a valid integer value."}));
    EXPECT_EQ(controller.BoxesOpen(), 2);
}

// What gave no task at all (a file that cannot be read) is read first, then the refused persons.
TEST_F(ControllerTest, AFailureOfTheTasksSourceComesBeforeTheRefusedPersons) {
    controller.AddPersons({{"A", "1"}, {"B", "x"}}, {"Soubor 'a' nelze přečíst", "Soubor 'b' nelze přečíst"});
    EXPECT_EQ(controller.Program.Task.Entries.Count(), 1);
    EXPECT_EQ(program.calls, (std::vector<std::string>{"box Zur: 'x' is not a valid integer value.",
                                                       "box Zur: Soubor 'b' nelze přečíst.",
                                                       "box Zur: Soubor 'a' nelze přečíst."}));
}

// The menu's link is to the roster as it stands, beginning with the page's address where one is set.
TEST_F(ControllerTest, TheTasksLinkGoesToTheClipboard) {
    controller.AddPersons({{"A b", "1"}, {"C", "$2"}});
    controller.MenuChosen(RunCommand::CopyTaskLink);
    controller.SetPageAddress("https://example.org/zur/index.html");
    controller.MenuChosen(RunCommand::CopyTaskLink);
    EXPECT_EQ(program.calls, (std::vector<std::string>{"clipboard #osoby=A%20b:1,C:2",
                                                       "clipboard https://example.org/zur/index.html#osoby=A%20b:1,C:2"}));
}

TEST_F(ControllerTest, TheRunWritesIntoTheSolutionWindowsControls) {
    controller.Program.Task.Roster.AddPerson("A", 1);
    controller.Program.StartRun(true);
    while (controller.Program.Run.Running()) controller.TimerFired();
    controller.BoxClosed();
    controller.MenuChosen(RunCommand::CopyLog);
    // Each call names the control that shows it: the indicator, the time and the status panels, the
    // frame, the time label.
    const std::vector<std::string> shown = {
        "StatusBar1: panel 0 raised",
        "StatusBar1: panel 1 čas: 0",
        "StatusBar1: panel 2 Vytváření skupiny pro průchod tunelem",
        "StatusBar1: panel 0 lowered",
        "StatusBar1: panel 2 Průchod tunelem...",
        "GroupBoxSkupina: left 0",
        "StatusBar1: panel 0 raised",
        "StatusBar1: panel 1 čas: 1",
        "LabelTime: text 1 min.",
        "StatusBar1: panel 2 Skupina za tunelem",
        "StatusBar1: panel 0 lowered",
        "StatusBar1: panel 2 Úkol dokončen.",
        "StatusBar1: panel 0 raised",
    };
    std::vector<std::string> written;
    std::copy_if(solution.calls.begin(), solution.calls.end(), std::back_inserter(written),
                 [](const std::string& call) { return !call.starts_with("ListBox"); });  // the lists' own rules
    EXPECT_EQ(written, shown);
    // The timer, the box and the clipboard are the program's.
    EXPECT_EQ(program.calls, (std::vector<std::string>{
                                 "timer on", "timer off", "box Information: Úkol splněn v čase 1 minut.",
                                 "clipboard Tam: A (1 min), celkem 1\nÚkol splněn v čase 1 minut.\nNejkratší možný čas: 1 min.\n"}));
}

// The program's own choices in the lists come into view: the first of them current, the list
// scrolled as little as brings them in, the first at least where they do not fit; rows in view
// leave the list where the user scrolled it. A range of rows stands for the planned pair.
TEST_F(ControllerTest, TheProgramsChoiceComesIntoView) {
    const int shown = (controller.Bounds(ControlId::ListBox1).Height - 4) / Control(ControlId::ListBox1).RowHeight;
    const int count = shown + 8;
    for (int t = 1; t <= count; ++t) controller.Program.Task.Roster.AddPerson(std::to_string(t), t);
    controller.ButtonPressed(ControlId::ButtonGo);
    controller.MenuChosen(RunCommand::PauseOrResume);
    EntryList& list = controller.ListOf(ControlId::ListBox1);
    ASSERT_EQ(list.Count(), count);
    struct Case {
        const char* name;
        int scrolledTo, first, last, top;
    };
    for (const Case& c : {Case{"below, too many: the first at the top", 0, 2, shown + 6, 2},
                          Case{"below, together: at the bottom", 0, shown, shown + 1, 2},
                          Case{"above: the first at the top", 6, 1, 3, 1},
                          Case{"above, too many: the first at the top", 6, 2, shown + 7, 2},
                          Case{"in view: left alone", 3, 3, shown + 2, 3},
                          Case{"at the end: no further than the last row", 0, count - 1, count - 1, count - shown}}) {
        SCOPED_TRACE(c.name);
        list.ApplySelection(std::vector<bool>(static_cast<std::size_t>(count)));
        controller.Scrolled(ControlId::ListBox1, c.scrolledTo, shown);
        solution.calls.clear();
        list.SelectRange(c.first, c.last);
        EXPECT_EQ(controller.KeyboardRow(ControlId::ListBox1), c.first);
        EXPECT_EQ(controller.TopRow(ControlId::ListBox1), c.top);
        const bool told = std::find(solution.calls.begin(), solution.calls.end(),
                                    "ListBox1: top " + std::to_string(c.top)) != solution.calls.end();
        EXPECT_EQ(told, c.top != c.scrolledTo);
    }
}

// A list that counts what its view hears, and keeps how many rows it shows.
struct CountingView final : EntryListView {
    int heard = 0, rows = 0;
    void EntryAppended(int) override { ++heard, ++rows; }
    void EntriesAppended(int first, int last) override { ++heard, rows += last - first + 1; }
    void EntryDeleted(int) override { ++heard, --rows; }
    void EntriesExchanged(int, int) override { ++heard; }
    void EntriesCleared() override { ++heard, rows = 0; }
    void SelectionChanged(int) override { ++heard; }
    void EntriesChanged(int, int) override { ++heard; }
};

// The log window's list hears nothing while the window is hidden, however long the run; shown, it
// comes to the front, its list focused, with the whole log and the newest line in view, and from
// then on it follows the run line by line.
TEST_F(ControllerTest, AHiddenLogWindowHearsNothingUntilItIsShown) {
    CountingView view;
    controller.SetListView(ControlId::ListBoxPrubeh, &view);
    for (int t = 1; t <= 30; ++t) controller.Program.Task.Roster.AddPerson(std::to_string(t), t);
    controller.ButtonPressed(ControlId::ButtonGo);
    // A normal run, a step every 51 ticks, until its log is longer than its list shows.
    const int shown = (controller.Bounds(ControlId::ListBoxPrubeh).Height - 4) / Control(ControlId::ListBoxPrubeh).RowHeight;
    while (controller.ListOf(ControlId::ListBoxPrubeh).Count() <= shown + 2) controller.TimerFired();
    const int lines = controller.ListOf(ControlId::ListBoxPrubeh).Count();
    ASSERT_GT(lines, 2);
    EXPECT_EQ(view.heard, 0);
    EXPECT_TRUE(log.calls.empty());

    controller.MenuChosen(RunCommand::ShowLog);
    EXPECT_EQ(view.rows, lines);
    const std::string newest = "ListBoxPrubeh: top " + std::to_string(lines - shown);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"show", newest, "ListBoxPrubeh: focus"}));

    while (controller.Program.Run.Running()) controller.TimerFired();
    EXPECT_EQ(view.rows, controller.ListOf(ControlId::ListBoxPrubeh).Count());
    const int all = view.rows;
    EXPECT_EQ(log.calls.back(), "ListBoxPrubeh: top " + std::to_string(all - shown));
    controller.BoxClosed();
    controller.SetListView(ControlId::ListBoxPrubeh, nullptr);
}

// The log's newest line stays in view as its list shows fewer rows or more: when the list's
// horizontal scroll bar comes while the list carries out a scroll (as a toolkit lays the rows out
// then), and when the user sizes the window, unless the user has scrolled the newest line away.
TEST_F(ControllerTest, TheNewestLineStaysInViewAsTheRowsInViewChange) {
    constexpr ControlId list = ControlId::ListBoxPrubeh;
    for (int t = 1; t <= 12; ++t) controller.Program.Task.Roster.AddPerson(std::to_string(t), t);
    controller.ButtonPressed(ControlId::ButtonGo);
    controller.MenuChosen(RunCommand::PauseOrResume);
    controller.MenuChosen(RunCommand::ShowLog);
    const int shown = (controller.Bounds(list).Height - 4) / Control(list).RowHeight;
    const EntryList& lines = controller.ListOf(list);
    while (lines.Count() <= shown + 4) controller.MenuChosen(RunCommand::StepForward);
    bool bar = false;  // the horizontal scroll bar, which takes a row's room
    log.scrolled = [&](ControlId, int row) {
        if (!std::exchange(bar, true)) controller.Scrolled(list, row, shown - 1);
    };
    for (const int before = lines.Count(); lines.Count() == before;) controller.MenuChosen(RunCommand::StepForward);
    log.scrolled = nullptr;
    ASSERT_TRUE(bar);
    EXPECT_EQ(controller.TopRow(list), lines.Count() - (shown - 1));
    EXPECT_EQ(log.calls.back(), "ListBoxPrubeh: top " + std::to_string(lines.Count() - (shown - 1)));

    const int end = lines.Count() - (shown - 1);
    controller.Scrolled(list, end, shown - 4);  // the window made lower
    EXPECT_EQ(controller.TopRow(list), lines.Count() - (shown - 4));
    controller.Scrolled(list, 0, shown - 4);  // scrolled to the top by the user
    controller.Scrolled(list, 0, shown - 1);  // the window made higher again
    EXPECT_EQ(controller.TopRow(list), 0) << "the newest line was out of view";
    controller.Scrolled(list, end, shown - 1);  // the user back at the end
    controller.Scrolled(list, end, shown - 6);
    EXPECT_EQ(controller.TopRow(list), lines.Count() - (shown - 6));
    controller.BoxClosed();
}

// The status bar is announced at most once a second of ticks, with its latest texts, however fast
// the run changes them; a step by hand at once; never while the window is hidden, nor over a box.
TEST_F(ControllerTest, TheStatusIsAnnouncedAtMostOnceASecond) {
    for (int t = 1; t <= 40; ++t) controller.Program.Task.Roster.AddPerson(std::to_string(t), t);
    const auto announced = [&] {
        return std::count(solution.calls.begin(), solution.calls.end(), "StatusBar1: announced");
    };
    controller.ButtonPressed(ControlId::ButtonGoFast);
    std::vector<int> at;  // the ticks at which the bar was announced
    for (int tick = 1; controller.Program.Run.Running(); ++tick) {
        const auto before = announced();
        controller.TimerFired();
        if (announced() > before) at.push_back(tick);
    }
    ASSERT_GE(at.size(), 2u);
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 100) << "announced at tick " << at[i];
    EXPECT_EQ(controller.BoxesOpen(), 1);

    controller.BoxClosed();
    controller.ButtonPressed(ControlId::ButtonGo);
    controller.MenuChosen(RunCommand::PauseOrResume);
    solution.calls.clear();
    controller.MenuChosen(RunCommand::StepForward);
    EXPECT_EQ(announced(), 1) << "a step by hand is heard at once";

    controller.CloseAsked(FormId::Reseni);
    solution.calls.clear();
    controller.MenuChosen(RunCommand::PauseOrResume);
    for (int i = 0; i < 500; ++i) controller.TimerFired();
    EXPECT_EQ(announced(), 0) << "a hidden window says nothing";
}

// The timeline window hears that its picture changed, and how high it is, at a new run and at each
// line of the log, a step back included; it comes to the front from the menu, its picture focused.
TEST_F(ControllerTest, TheTimelineRedrawsAsTheRunGoes) {
    RecordingPort osa;
    controller.Attach(FormId::Osa, &osa);
    const std::string empty = "PaintBoxOsa: picture " + std::to_string(controller.PictureHeight(ControlId::PaintBoxOsa));
    EXPECT_EQ(osa.calls, (std::vector<std::string>{empty}));
    for (int t : {1, 2, 5}) controller.Program.Task.Roster.AddPerson(std::to_string(t), t);
    controller.ButtonPressed(ControlId::ButtonGo);
    const int height = controller.PictureHeight(ControlId::PaintBoxOsa);
    EXPECT_EQ(height, 2 * timeline::Margin + timeline::HeadingHeight + timeline::AxisHeight + 3 * timeline::RowHeight +
                          timeline::TorchHeight);
    const std::string changed = "PaintBoxOsa: picture " + std::to_string(height);
    EXPECT_EQ(osa.calls.back(), changed) << "the new run's rows";
    controller.MenuChosen(RunCommand::PauseOrResume);
    for (int step = 0; step < 3; ++step) {
        osa.calls.clear();
        controller.MenuChosen(RunCommand::StepForward);
    }
    EXPECT_EQ(osa.calls, (std::vector<std::string>{changed})) << "the first crossing's line";
    osa.calls.clear();
    controller.MenuChosen(RunCommand::StepBack);
    EXPECT_EQ(osa.calls, (std::vector<std::string>{changed})) << "the line taken away";
    osa.calls.clear();
    controller.MenuChosen(RunCommand::ShowTimeline);
    EXPECT_EQ(osa.calls, (std::vector<std::string>{"show", "PaintBoxOsa: focus"}));
    EXPECT_EQ(controller.State(FormId::Osa), WindowState::Shown);
    controller.CloseAsked(FormId::Osa);
    EXPECT_EQ(controller.State(FormId::Osa), WindowState::Hidden);
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Shown) << "closing it changes nothing else";
    EXPECT_TRUE(controller.Program.Run.Paused());
    controller.Attach(FormId::Osa, nullptr);
}

// A box that comes while the run's menu is open closes the menu first: the menu would offer what
// the box made out of date. A menu that was answered is not closed again.
TEST_F(ControllerTest, ABoxClosesTheOpenMenuFirst) {
    controller.Program.Task.Roster.AddPerson("A", 1);
    controller.ButtonPressed(ControlId::ButtonGoFast);
    controller.ContextMenuAt(FormId::Reseni, {10, 10});
    ASSERT_EQ(solution.calls.back(), "menu");
    while (controller.Program.Run.Running()) controller.TimerFired();
    EXPECT_EQ(solution.calls.back(), "close menu") << "nothing shown after it before the box";
    EXPECT_EQ(program.calls.back(), "box Information: Úkol splněn v čase 1 minut.");
    controller.BoxClosed();

    solution.calls.clear();
    controller.ContextMenuAt(FormId::Reseni, {10, 10});
    controller.MenuChosen(RunCommand::CopyLog);
    Type("B", "x");
    controller.ButtonPressed(ControlId::ButtonAdd);
    EXPECT_EQ(controller.BoxesOpen(), 1);
    EXPECT_EQ(std::count(solution.calls.begin(), solution.calls.end(), "close menu"), 0);
}

// Where the program has the keys between windows, F6 also reaches a window that the user
// minimised by itself, and brings it back as the active one, its focus where it was.
TEST(Controller, F6BringsBackAWindowMinimisedByItself) {
    TController controller{"Zur", WindowKeys::Own};
    RecordingPort main, solution, log;
    controller.Attach(FormId::Main, &main);
    controller.Attach(FormId::Reseni, &solution);
    controller.Attach(FormId::Prubeh, &log);
    controller.Start();
    controller.Program.Task.Roster.AddPerson("A", 5);
    controller.ButtonPressed(ControlId::ButtonGo);
    controller.FocusChanged(ControlId::ListBox2);
    controller.Minimised(FormId::Reseni);
    ASSERT_EQ(controller.State(FormId::Reseni), WindowState::Minimised);
    ASSERT_EQ(controller.ActiveForm(), FormId::Main);

    solution.calls.clear();
    EXPECT_TRUE(controller.KeyDown(FormId::Main, Key::F6, NoModifiers));
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Shown);
    EXPECT_EQ(controller.ActiveForm(), FormId::Reseni);
    EXPECT_EQ(solution.calls, (std::vector<std::string>{"show", "ListBox2: focus"}));
    EXPECT_TRUE(controller.KeyDown(FormId::Reseni, Key::F6, ShiftHeld));
    EXPECT_EQ(controller.ActiveForm(), FormId::Main);
    EXPECT_EQ(controller.State(FormId::Prubeh), WindowState::Hidden) << "a hidden window stays hidden";
    controller.SetProgramPort(nullptr);
}

// The user's ways with the windows, each an event, and what the two windows hear of it after the
// events before: where the program has no window manager, the controller's commands are its window
// manager, and the windows stand, stack and look active as they say; where a window manager has
// done it already, only what is the program's own (the main window takes over, the program goes to
// its entry and comes back).
struct WindowEvent {
    const char* what;
    void (*event)(TController&);
    std::vector<std::string> main, solution;                    // with no window manager
    std::vector<std::string> mainBeside, solutionBeside;        // beside a window manager
};
const WindowEvent windowEvents[] = {
    {"the solution window minimised", [](TController& c) { c.Minimised(FormId::Reseni); },
     {"show", "ListBox: focus"}, {"show minimised"}, {"show", "ListBox: focus"}, {}},
    {"restored from its entry", [](TController& c) { c.Restored(FormId::Reseni); },
     {}, {"show", "ListBox1: focus"}, {}, {}},
    {"a click into the main window", [](TController& c) { c.Activated(FormId::Main); },
     {"show", "ListBox: focus"}, {}, {"ListBox: focus"}, {}},
    {"a click into it again", [](TController& c) { c.Activated(FormId::Main); },
     {"ListBox: focus"}, {}, {"ListBox: focus"}, {}},
    {"the focus moved into the solution window", [](TController& c) { c.FocusChanged(ControlId::ListBox2); },
     {}, {"show"}, {}, {}},
    {"the main window minimised", [](TController& c) { c.Minimised(FormId::Main); },
     {"minimise"}, {"hide"}, {"minimise"}, {"hide"}},
    {"restored from the program's entry", [](TController& c) { c.Restored(FormId::Main); },
     {"show", "ListBox: focus"}, {"show inactive"}, {"show", "ListBox: focus"}, {"show inactive"}},
};

TEST(Controller, StandsTheWindowsAsTheUserAsksWhereThereIsNoWindowManager) {
    for (const WindowKeys keys : {WindowKeys::Own, WindowKeys::WindowManager}) {
        const bool own = keys == WindowKeys::Own;
        TController controller{"Zur", keys};
        RecordingPort main, solution;
        controller.Attach(FormId::Main, &main);
        controller.Attach(FormId::Reseni, &solution);
        controller.Start();
        controller.Program.Task.Roster.AddPerson("A", 5);
        controller.ButtonPressed(ControlId::ButtonGo);
        for (const WindowEvent& step : windowEvents) {
            SCOPED_TRACE(std::string(step.what) + (own ? "" : ", beside a window manager"));
            main.calls.clear();
            solution.calls.clear();
            step.event(controller);
            EXPECT_EQ(main.calls, own ? step.main : step.mainBeside);
            EXPECT_EQ(solution.calls, own ? step.solution : step.solutionBeside);
        }
        EXPECT_EQ(controller.ActiveForm(), FormId::Main);
        EXPECT_EQ(controller.State(FormId::Main), WindowState::Shown);
        EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Shown);
    }
}

// Where a window manager has the keys between windows, the controller leaves them to it.
TEST_F(ControllerTest, TheWindowManagersKeysAreLeftToIt) {
    controller.ButtonPressed(ControlId::ButtonGoFast);
    controller.BoxClosed();
    EXPECT_FALSE(controller.KeyDown(FormId::Reseni, Key::Escape, NoModifiers));
    EXPECT_FALSE(controller.KeyDown(FormId::Reseni, Key::F4, {.Shift = true, .Control = true}));
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Shown);
}

TEST(LineEndings, ConvertBothWays) {
    const struct {
        std::string_view text, crLf, lf;
    } cases[] = {
        {"", "", ""},
        {"a\nb", "a\r\nb", "a\nb"},
        {"a\r\nb\n", "a\r\nb\r\n", "a\nb\n"},
        {"\n\n", "\r\n\r\n", "\n\n"},
        {"a\rb", "a\rb", "a\rb"},  // a lone CR is no line ending of either kind
        {"a\r", "a\r", "a\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(CrLfLines(c.text), c.crLf);
        EXPECT_EQ(LfLines(c.text), c.lf);
        EXPECT_EQ(LfLines(CrLfLines(c.text)), LfLines(c.text));
    }
}

}  // namespace
}  // namespace zur
