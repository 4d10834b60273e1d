// The controller through ports that record every command: what each event asks, where the task
// entry's and the run's changes go, the error display, what a box holds up, the keys that only a
// window without a window manager has, and the line-ending and long-word rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "../Testing.h"
#include "core/Controller.h"

namespace zur {
namespace {

// A window that records every command as one line, and holds its fields' texts.
class RecordingPort final : public WindowPort {
public:
    std::array<std::string, ControlCount> texts;
    std::vector<std::string> calls;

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
    void SetCurrentRow(ControlId list, int row) override { Note(list, "current " + std::to_string(row)); }
    void ScrollIntoView(ControlId list, int first, int last) override {
        Note(list, "into view " + std::to_string(first) + "-" + std::to_string(last));
    }
    void SetFocus(ControlId control) override { Note(control, "focus"); }
    void SetWindow(WindowCommand command) override {
        calls.push_back(command == WindowCommand::Show ? "show" : command == WindowCommand::Hide ? "hide" : "other");
    }
    void OpenMenu(Point, std::span<const RunMenuItem>) override { calls.push_back("menu"); }
    void CloseMenu() override { calls.push_back("close menu"); }

private:
    void Note(ControlId control, const std::string& what) { calls.push_back(std::string(NameOf(control)) + ": " + what); }
};

// What belongs to the whole program, recorded the same way; a box line holds its title and text.
class RecordingProgram final : public ProgramPort {
public:
    std::vector<std::string> calls;
    std::size_t lineBytes = 1000;  // what fits on a line of a box

    void SetTimerEnabled(bool enabled) override { calls.push_back(enabled ? "timer on" : "timer off"); }
    void ShowBox(const BoxDescription& box) override { calls.push_back("box " + box.Title + ": " + box.Text); }
    void CloseBox() override { calls.push_back("close box"); }
    void SetClipboardText(const std::string& text) override { calls.push_back("clipboard " + text); }
    void EndProgram() override { calls.push_back("end"); }
    std::size_t FittingPrefix(std::string_view word) const override { return std::min(word.size(), lineBytes); }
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
    EXPECT_EQ(main.calls, (std::vector<std::string>{"ListBox: current 0", "ListBox: into view 0-0",
                                                    "EditOsobaJmeno: text Anna", "Edit: text 3",
                                                    "ButtonRemove: enabled"}));
    main.calls.clear();
    controller.ButtonPressed(ControlId::ButtonRemove);
    EXPECT_EQ(controller.Program.Task.Entries.Count(), 1);
    EXPECT_EQ(main.calls, (std::vector<std::string>{"ListBox: current -1", "ButtonRemove: disabled"}));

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

    controller.BoxKey(Key::Space);
    EXPECT_EQ(program.calls.size(), 1u) << "only Enter and Esc close a box";
    controller.BoxKey(Key::Escape);
    EXPECT_EQ(program.calls.back(), "close box");
    controller.BoxClosed();
    EXPECT_EQ(controller.BoxesOpen(), 0);
    EXPECT_EQ(main.calls, std::vector<std::string>{"ButtonAdd: focus"});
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

// The program's own choices in the lists come into view: the planned pair, the first of it current.
TEST_F(ControllerTest, ThePlannedPairComesIntoView) {
    for (int t : {10, 5, 2, 1}) controller.Program.Task.Roster.AddPerson(std::to_string(t), t);
    controller.Program.StartRun(false);
    controller.MenuChosen(RunCommand::PauseOrResume);
    solution.calls.clear();
    controller.MenuChosen(RunCommand::StepForward);  // the planning
    const auto has = [&](const std::string& call) {
        return std::find(solution.calls.begin(), solution.calls.end(), call) != solution.calls.end();
    };
    EXPECT_TRUE(has("ListBox1: current 0"));
    EXPECT_TRUE(has("ListBox1: into view 0-1"));
}

// The log window shows its newest line as lines come, and comes to the front, its list focused,
// whichever window's menu asked for it.
TEST_F(ControllerTest, TheLogWindowShowsItsNewestLineAndComesToTheFront) {
    controller.Program.Task.Roster.AddPerson("A", 1);
    controller.Program.StartRun(true);
    while (controller.Program.Run.Running()) controller.TimerFired();
    EXPECT_EQ(log.calls.back(), "ListBoxPrubeh: into view 2-2");
    log.calls.clear();
    controller.MenuChosen(RunCommand::ShowLog);
    EXPECT_TRUE(log.calls.empty()) << "the completion box holds it up";
    controller.BoxClosed();
    controller.MenuChosen(RunCommand::ShowLog);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"show", "ListBoxPrubeh: focus"}));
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

// Where a window manager has the keys between windows, the controller leaves them to it.
TEST_F(ControllerTest, TheWindowManagersKeysAreLeftToIt) {
    controller.ButtonPressed(ControlId::ButtonGoFast);
    controller.BoxClosed();
    EXPECT_FALSE(controller.KeyDown(FormId::Reseni, Key::F6, NoModifiers));
    EXPECT_FALSE(controller.KeyDown(FormId::Reseni, Key::Escape, NoModifiers));
    EXPECT_EQ(controller.State(FormId::Reseni), WindowState::Shown);
}

// A word wider than a box's line is broken where the line is full, at a character's end; blanks
// and line breaks stay as they are.
TEST(Controller, BreaksWordsThatReachPastTheBox) {
    RecordingProgram fitting;
    fitting.lineBytes = 4;
    const struct {
        std::string_view text, broken;
    } cases[] = {
        {"", ""},
        {"abcd", "abcd"},
        {"abcdefghij kl", "abcd\nefgh\nij kl"},
        {"ab\nabcdef", "ab\nabcd\nef"},
        {"a  b ", "a  b "},
    };
    for (const auto& c : cases) EXPECT_EQ(BreakLongWords(c.text, fitting), c.broken) << c.text;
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
