// The program's windows through their ports: what each control's event does, where each of the
// run's and the task entry's changes goes, the line-ending rule and the reading order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../Testing.h"
#include "core/Program.h"

namespace zur {
namespace {

// A window that records every port call as one line, and holds its fields' texts.
class RecordingPort : public WindowPort {
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> calls;

    void SetText(std::string_view control, const std::string& text) override {
        texts[std::string(control)] = text;
        Note(control, "text " + text);
    }
    std::string Text(std::string_view control) const override {
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    void SetEnabled(std::string_view control, bool enabled) override { Note(control, enabled ? "enabled" : "disabled"); }
    void SetLeft(std::string_view control, int left) override { Note(control, "left " + std::to_string(left)); }
    void SetPanelText(std::string_view control, int panel, const std::string& text) override {
        Note(control, "panel " + std::to_string(panel) + " " + text);
    }
    void SetPanelBevel(std::string_view control, int panel, PanelBevel bevel) override {
        Note(control, "panel " + std::to_string(panel) + (bevel == PanelBevel::Raised ? " raised" : " lowered"));
    }
    void SetTimerEnabled(bool enabled) override { calls.push_back(enabled ? "timer on" : "timer off"); }
    void ShowBox(const BoxDescription& box) override { calls.push_back("box " + box.Title + ": " + box.Text); }
    void SetClipboardText(const std::string& text) override { calls.push_back("clipboard " + text); }
    void ShowInFront() override { calls.push_back("in front"); }

private:
    void Note(std::string_view control, const std::string& what) { calls.push_back(std::string(control) + ": " + what); }
};

class ProgramTest : public testing::Test {
protected:
    TProgram program;
    RecordingPort main, solution;

    void SetUp() override {
        program.Attach(FormMainForm, &main);
        program.Attach(FormReseniForm, &solution);
        main.calls.clear();
    }
    // What the control's event asks, as the window would hand it on.
    void Event(std::string_view control) { program.Handle(Control(FormMainForm, control).OnEvent); }
    void Type(const std::string& name, const std::string& time) {
        main.texts["EditOsobaJmeno"] = name;
        main.texts["Edit"] = time;
    }
};

TEST_F(ProgramTest, AttachingTheMainWindowShowsTheTaskWithItsLineBreaks) {
    TProgram fresh;
    RecordingPort window;
    fresh.Attach(FormMainForm, &window);
    EXPECT_EQ(window.calls, std::vector<std::string>{"LabelZadani: text " + LfLines(TaskText)});
    EXPECT_EQ(std::count(window.texts["LabelZadani"].begin(), window.texts["LabelZadani"].end(), '\n'), 4);
}

TEST_F(ProgramTest, EachControlsEventReachesItsHandler) {
    Type("Anna", "3");
    Event("ButtonAdd");
    Type("Bedřich", "$A");
    Event("ButtonAdd");
    ASSERT_EQ(program.Task.Entries.Count(), 2);
    EXPECT_EQ(program.Task.Entries.CaptionAt(1), "Bedřich (10 minut)");
    EXPECT_TRUE(main.calls.empty()) << "adding changes neither field nor button";

    program.Task.Entries.ApplySelection({true, false});
    Event("ListBox");
    EXPECT_EQ(main.calls, (std::vector<std::string>{"EditOsobaJmeno: text Anna", "Edit: text 3", "ButtonRemove: enabled"}));

    main.calls.clear();
    Event("ButtonRemove");
    EXPECT_EQ(program.Task.Entries.Count(), 1);
    EXPECT_EQ(main.calls, std::vector<std::string>{"ButtonRemove: disabled"});

    Event("ButtonGoFast");
    EXPECT_TRUE(program.Run.Fast());
    EXPECT_EQ(solution.calls.back(), "in front") << "the window comes to the front once the run has started";
    Event("ButtonGo");
    EXPECT_FALSE(program.Run.Fast());
    EXPECT_EQ(program.Run.StartList().Count(), 1);
}

TEST_F(ProgramTest, ARefusedTimeIsThrownAndAddsNobody) {
    Type("Anna", "tři");
    EXPECT_THROW(Event("ButtonAdd"), std::exception);
    EXPECT_EQ(program.Task.Entries.Count(), 0);
}

TEST_F(ProgramTest, TheRunWritesIntoTheSolutionWindowsControls) {
    program.Task.Roster.AddPerson("A", 1);
    solution.calls.clear();
    program.StartRun(true);
    while (program.Run.Running()) program.Run.MoveWithGroup();
    program.Run.Execute(RunCommand::CopyLog);
    // Each call names the control that shows it: the indicator, the time and the status panels, the
    // frame, the time label; then the timer, the box and the clipboard of the window.
    const std::vector<std::string> expected = {
        "timer on",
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
        "timer off",
        "box Information: Úkol splněn v čase 1 minut.",
        "clipboard Tam: A (1 min), celkem 1\nÚkol splněn v čase 1 minut.\nNejkratší možný čas: 1 min.\n",
    };
    EXPECT_EQ(solution.calls, expected);
}

TEST_F(ProgramTest, ListsAreFoundByTheirListBoxesNames) {
    EXPECT_EQ(&program.ListOf("ListBox"), &program.Task.Entries);
    EXPECT_EQ(&program.ListOf("ListBox1"), &program.Run.StartList());
    EXPECT_EQ(&program.ListOf("ListBox2"), &program.Run.FarList());
    EXPECT_EQ(&program.ListOf("ListBoxSkupina"), &program.Run.GroupList());
    EXPECT_EQ(&program.ListOf("ListBoxPrubeh"), &program.Run.LogList());
}

TEST_F(ProgramTest, EveryControlIsFoundInItsWindow) {
    for (const FormDescription* form : Forms)
        for (const ControlDescription& control : form->Controls) EXPECT_EQ(&FormOfControl(control.Name), form) << control.Name;
}

// The run asks for its log window through the solution window's run, whichever window's menu asked.
TEST_F(ProgramTest, TheLogWindowComesToTheFrontWhenAsked) {
    RecordingPort log;
    program.Run.Execute(RunCommand::ShowLog);  // no log window yet: nothing to show
    program.Attach(FormPrubehForm, &log);
    program.Run.Execute(RunCommand::ShowLog);
    EXPECT_EQ(log.calls, std::vector<std::string>{"in front"});
    EXPECT_EQ(std::count(solution.calls.begin(), solution.calls.end(), "in front"), 0);
    program.Attach(FormPrubehForm, nullptr);
    program.Run.Execute(RunCommand::ShowLog);
    EXPECT_EQ(log.calls.size(), 1u) << "a detached log window hears no more";
}

TEST_F(ProgramTest, ADetachedWindowHearsNoMore) {
    program.Attach(FormReseniForm, nullptr);
    solution.calls.clear();
    program.Task.Roster.AddPerson("A", 1);
    program.StartRun(true);
    Event("ButtonGoFast");
    EXPECT_TRUE(solution.calls.empty());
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
