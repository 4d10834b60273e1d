// The behaviour of the program's windows, written once as tables and run through each front end's
// driver: the start state, the roster, runs and their boxes, the run's menu, the log window, the
// keyboard and the names that assistive technology reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "WindowDriver.h"
#include "core/Boxes.h"
#include "core/Controller.h"

namespace zur::test {
namespace {

using Rows = std::vector<std::string>;
using Flags = std::vector<int>;

class WindowTable : public testing::Test {
protected:
    std::unique_ptr<WindowDriver> driver = StartProgram();
    WindowDriver& d = *driver;

    void Add(const std::string& name, const std::string& time) {
        d.Type(ControlId::EditOsobaJmeno, name);
        d.Type(ControlId::Edit, time);
        d.Click(ControlId::ButtonAdd);
    }
    void AddTimes(std::initializer_list<const char*> times) {
        for (const char* t : times) Add(t, t);
    }
    std::string Status() { return d.PanelText(ControlId::StatusBar1, 2); }
    // Chooses an entry of the run's menu, opened by a right-click on the start list.
    void Choose(char accessKey) { d.ChooseFromMenu(ControlId::ListBox1, MenuOpening::RightClick, accessKey); }
};

// Every control as its window's description has it, the task in the main window's label.
TEST_F(WindowTable, TheWindowsStartAsDesigned) {
    if (!d.RealWindows()) GTEST_SKIP() << "what the windows show at the start is their descriptions here";
    EXPECT_EQ(d.State(FormMainForm), WindowState::Shown);
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Hidden);
    EXPECT_EQ(d.State(FormPrubehForm), WindowState::Hidden);
    EXPECT_EQ(d.State(FormOsaForm), WindowState::Hidden);
    EXPECT_EQ(d.Focus(), IdOf(FormMainForm, FormMainForm.StartFocus));
    for (const FormDescription* form : Forms)
        for (const ControlDescription& c : form->Controls) {
            SCOPED_TRACE(std::string(c.Name()));
            EXPECT_EQ(d.Enabled(c.Id), c.Enabled);
            // A self-sizing label keeps its place and takes the size of its text in the platform's font.
            const Rect bounds = d.Bounds(c.Id);
            EXPECT_EQ((std::pair{bounds.Left, bounds.Top}), (std::pair{c.Bounds.Left, c.Bounds.Top}));
            if (!c.AutoSize) {
                EXPECT_EQ(bounds, c.Bounds);
            }
            switch (c.Kind) {
            case ControlKind::Label:
                EXPECT_EQ(d.Text(c.Id), c.Id == ControlId::LabelZadani ? LfLines(TaskText) : std::string(c.Text));
                break;
            case ControlKind::Edit:
            case ControlKind::Button:
            case ControlKind::GroupBox: EXPECT_EQ(d.Text(c.Id), c.Text); break;
            case ControlKind::ListBox: EXPECT_TRUE(d.Rows(c.Id).empty()); break;
            case ControlKind::StatusBar:
                for (int panel = 0; panel < int(form->StatusPanels.size()); ++panel) {
                    EXPECT_EQ(d.PanelText(c.Id, panel), "");
                    EXPECT_FALSE(d.PanelRaised(c.Id, panel));
                }
                break;
            case ControlKind::Image:
            case ControlKind::PaintBox: break;
            }
        }
}

// One input to the main window.
struct Input {
    enum { Add, ClickRow, Remove } kind;
    std::string name, time;
    int row = 0;
};
Input AddPerson(std::string name, std::string time) { return {Input::Add, std::move(name), std::move(time)}; }
Input Select(int row) { return {Input::ClickRow, {}, {}, row}; }
Input RemovePerson() { return {Input::Remove, {}, {}}; }

struct RosterCase {
    const char* name;
    std::vector<Input> inputs;
    Rows rows;
    Flags current;
    std::optional<std::string> nameField;  // none: not compared
    std::string timeField;
    bool removeEnabled;
    std::string error = {};  // the text of the error box the last input showed; empty when none came
};

void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.name; }

class RosterTable : public WindowTable, public testing::WithParamInterface<RosterCase> {};

TEST_P(RosterTable, ShowsThePersonsAndTheFields) {
    const RosterCase& c = GetParam();
    for (const Input& input : c.inputs) switch (input.kind) {
        case Input::Add: Add(input.name, input.time); break;
        case Input::ClickRow: d.ClickRow(ControlId::ListBox, input.row); break;
        case Input::Remove: d.Click(ControlId::ButtonRemove); break;
        }
    if (!c.error.empty()) {
        const ShownBox box = d.TakeBox();
        EXPECT_EQ(box.Text, c.error);
        EXPECT_EQ(box.Title, d.ApplicationTitle());
        EXPECT_EQ(box.Buttons, 1);
        EXPECT_TRUE(box.Modal);
    }
    EXPECT_EQ(d.Rows(ControlId::ListBox), c.rows);
    EXPECT_EQ(d.Selection(ControlId::ListBox), c.current);
    if (c.nameField) {
        EXPECT_EQ(d.Text(ControlId::EditOsobaJmeno), *c.nameField);
    }
    EXPECT_EQ(d.Text(ControlId::Edit), c.timeField);
    EXPECT_EQ(d.Enabled(ControlId::ButtonRemove), c.removeEnabled);
    // And the program goes on.
    Add("další", "4");
    EXPECT_EQ(d.Rows(ControlId::ListBox).size(), c.rows.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Roster, RosterTable,
    testing::Values(
        RosterCase{"AddsWithCaptionsOldestFirst",
                   {AddPerson("osoba1", "10"), AddPerson("", "$a"), AddPerson("Žluťoučký kůň 漢字", "-5")},
                   {"osoba1 (10 minut)", " (10 minut)", "Žluťoučký kůň 漢字 (-5 minut)"},
                   {},
                   "Žluťoučký kůň 漢字",
                   "-5",
                   false},
        RosterCase{"ARefusedTimeShowsTheErrorAndChangesNothing",
                   {AddPerson("A", "1"), Select(0), AddPerson("B", "7 ")},
                   {"A (1 minut)"},
                   {0},
                   "B",
                   "7 ",
                   true,
                   "'7 ' is not a valid integer value."},
        RosterCase{"APastedNameIsOneLine",
                   {AddPerson("a\tb\nc", "2")},
                   {"a b c (2 minut)"},
                   {},
                   std::nullopt,  // as the platform's one-line field holds it
                   "2",
                   false},
        RosterCase{"SelectingFillsTheFields",
                   {AddPerson("A", "1"), AddPerson("B", "$A"), AddPerson("C", "3"), Select(1)},
                   {"A (1 minut)", "B (10 minut)", "C (3 minut)"},
                   {1},
                   "B",
                   "10",
                   true},
        RosterCase{"AddingKeepsTheCurrentEntry",
                   {AddPerson("A", "1"), AddPerson("B", "2"), Select(0), AddPerson("C", "3")},
                   {"A (1 minut)", "B (2 minut)", "C (3 minut)"},
                   {0},
                   "C",
                   "3",
                   true},
        RosterCase{"AClickBelowTheRowsKeepsTheCurrentEntry",
                   {AddPerson("A", "1"), AddPerson("B", "2"), Select(1), Select(2)},
                   {"A (1 minut)", "B (2 minut)"},
                   {1},
                   "B",
                   "2",
                   true},
        // A name of any length, exactly as typed, and a time with any number of leading zeros:
        // no field stops at a toolkit's limit.
        RosterCase{"FieldsTakeTextOfAnyLength",
                   {AddPerson(std::string(100000, 'n'), std::string(99999, '0') + "7")},
                   {std::string(100000, 'n') + " (7 minut)"},
                   {},
                   std::string(100000, 'n'),
                   std::string(99999, '0') + "7",
                   false},
        RosterCase{"RemoveTakesTheCurrentPersonAndTheFieldsKeepIt",
                   {AddPerson("A", "1"), AddPerson("B", "$A"), AddPerson("C", "3"), Select(1), RemovePerson()},
                   {"A (1 minut)", "C (3 minut)"},
                   {},
                   "B",
                   "10",
                   false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowTable, AFastRunOfOneTwoFiveTenEndsWithItsBox) {
    AddTimes({"1", "2", "5", "10"});
    d.Click(ControlId::ButtonGoFast);
    EXPECT_TRUE(d.Visible(FormReseniForm));
    const ShownBox box = d.TakeBox();
    EXPECT_EQ(box.Text, "Úkol splněn v čase 17 minut.");
    EXPECT_EQ(box.Title, CompletionBox("").Title);
    EXPECT_EQ(box.Buttons, 1);
    EXPECT_TRUE(box.Modal);
    EXPECT_EQ(d.Rows(ControlId::ListBox2), (Rows{"5 (5 minut)", "10 (10 minut)", "1 (1 minut)", "2 (2 minut)"}));
    EXPECT_TRUE(d.Rows(ControlId::ListBox1).empty());
    EXPECT_TRUE(d.Rows(ControlId::ListBoxSkupina).empty());
    EXPECT_EQ(d.Text(ControlId::LabelTime), "17 min.");
    EXPECT_EQ(d.PanelText(ControlId::StatusBar1, 1), "čas: 17");
    EXPECT_EQ(Status(), "Úkol dokončen.");
    EXPECT_EQ(d.Bounds(ControlId::GroupBoxSkupina).Left, 0) << "a fast crossing places the frame once";
    EXPECT_TRUE(d.PanelRaised(ControlId::StatusBar1, 0)) << "21 steps flip the indicator to raised";
}

TEST_F(WindowTable, AnEmptyRosterRunsNobody) {
    d.Click(ControlId::ButtonGoFast);
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 0 minut.");
}

class BoxKeys : public WindowTable, public testing::WithParamInterface<Key> {};

TEST_P(BoxKeys, CloseTheCompletionBox) {
    d.CloseBoxesWith(GetParam());
    Add("A", "3");
    d.Click(ControlId::ButtonGoFast);
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 3 minut.");
    Choose('K');  // Kopírovat průběh: the whole log, with the total and the shortest possible time
    EXPECT_EQ(d.Clipboard(), "Tam: A (3 min), celkem 3\nÚkol splněn v čase 3 minut.\nNejkratší možný čas: 3 min.\n");
    d.Click(ControlId::ButtonGoFast);
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 3 minut.") << "the program goes on after the box";
}

INSTANTIATE_TEST_SUITE_P(Keys, BoxKeys, testing::Values(Key::Enter, Key::Escape),
                         [](const auto& test) { return test.param == Key::Enter ? "Enter" : "Escape"; });

// A paused normal run, stepped through its menu: what the windows show after each step.
TEST_F(WindowTable, APausedRunStepsForwardAndBackThroughItsMenu) {
    AddTimes({"1", "2", "5", "10"});
    d.Click(ControlId::ButtonGo);
    Choose('P');  // Pozastavit
    EXPECT_EQ(Status(), "Pozastaveno.");
    const struct {
        char key;
        std::string status, labelTime;
        Flags startSelection;
        Rows group;
    } steps[] = {
        {'D', "Pozastaveno: Vytváření skupiny pro průchod tunelem", "0 min.", {0, 1}, {}},
        {'D', "Pozastaveno: Průchod tunelem...", "0 min.", {}, {"1 (1 minut)", "2 (2 minut)"}},
        {'D', "Pozastaveno: Skupina za tunelem", "2 min.", {}, {"1 (1 minut)", "2 (2 minut)"}},
        {'E', "Pozastaveno: Průchod tunelem...", "0 min.", {}, {"1 (1 minut)", "2 (2 minut)"}},
        {'D', "Pozastaveno: Skupina za tunelem", "2 min.", {}, {"1 (1 minut)", "2 (2 minut)"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.status);
        Choose(step.key);
        EXPECT_EQ(Status(), step.status);
        EXPECT_EQ(d.Text(ControlId::LabelTime), step.labelTime);
        EXPECT_EQ(d.Selection(ControlId::ListBox1), step.startSelection);
        EXPECT_EQ(d.Rows(ControlId::ListBoxSkupina), step.group);
    }
    Choose('K');  // Kopírovat průběh
    EXPECT_EQ(d.Clipboard(), "Odhady: 1 a 2 19 (vybráno), 2 a 5 20, 5 a 10 23\nTam: 1, 2 (2 min), celkem 2\n")
        << "the planning's ratings come before its crossing";
    Choose('P');  // Pokračovat
    EXPECT_EQ(Status(), "Skupina za tunelem");
}

// "Předchozí krok" over the timer's step, then "Pokračovat": the run plays that step's phase
// again from its start, as when it first stood there, so the frame crosses again before the group
// arrives behind the tunnel.
TEST_F(WindowTable, ContinuingAfterAStepBackWaitsAWholePhase) {
    AddTimes({"1", "2", "5", "10"});
    d.Click(ControlId::ButtonGo);
    Choose('P');  // Pozastavit
    Choose('D');  // the planning
    Choose('D');  // the boarding
    Choose('P');  // Pokračovat: the timer takes the group across
    ASSERT_TRUE(d.TickUntil([&] { return Status() == "Skupina za tunelem"; }, TicksPerPhase + 1));
    Choose('P');
    // Back over the timer's steps to the first crossing, however far the run went meanwhile.
    const auto atTheCrossing = [&] {
        return Status() == "Pozastaveno: Průchod tunelem..." && d.Text(ControlId::LabelTime) == "0 min.";
    };
    for (int step = 0; step < 8 && !atTheCrossing(); ++step) Choose('E');
    ASSERT_TRUE(atTheCrossing()) << Status();
    EXPECT_EQ(d.Bounds(ControlId::GroupBoxSkupina).Left, 0) << "the crossing starts again from its own side";
    Choose('P');
    int onTheWay = 0;  // looks that found the frame between the two sides
    const bool arrived = d.TickUntil(
        [&] {
            if (Status() != "Průchod tunelem...") return true;
            const int left = d.Bounds(ControlId::GroupBoxSkupina).Left;
            if (left > 0 && left < SideDistance) ++onTheWay;
            return false;
        },
        TicksPerPhase + 1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(Status(), "Skupina za tunelem");
    EXPECT_EQ(d.Text(ControlId::LabelTime), "2 min.");
    EXPECT_GT(onTheWay, 0) << "the group arrived before the frame crossed";
}

// A paused run stepped forward shows after every step the lists of the same run played without
// windows: the sorts that move many rows at once, with all times different and with runs of
// equal times, leave every row and every selection as the run has them.
class StepByStep : public WindowTable, public testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(StepByStep, TheListsShowTheRunAfterEveryStep) {
    TProgram alone;
    for (const char* t : GetParam()) {
        Add(t, t);
        alone.Task.AddTypedPerson(t, t);
    }
    d.Click(ControlId::ButtonGo);
    Choose('P');
    alone.StartRun(false);
    alone.Run.Execute(RunCommand::PauseOrResume);
    auto rows = [](const EntryList& list) {
        Rows captions;
        for (int i = 0; i < list.Count(); ++i) captions.push_back(list.CaptionAt(i));
        return captions;
    };
    auto selection = [](const EntryList& list) {
        Flags selected;
        for (int i = 0; i < list.Count(); ++i)
            if (list.IsSelected(i)) selected.push_back(i);
        return selected;
    };
    for (int step = 1; step <= 30; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Choose('D');
        alone.Run.Execute(RunCommand::StepForward);
        ASSERT_EQ(d.Rows(ControlId::ListBox1), rows(alone.Run.StartList()));
        ASSERT_EQ(d.Selection(ControlId::ListBox1), selection(alone.Run.StartList()));
        ASSERT_EQ(d.Rows(ControlId::ListBox2), rows(alone.Run.FarList()));
        ASSERT_EQ(d.Rows(ControlId::ListBoxSkupina), rows(alone.Run.GroupList()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rosters, StepByStep,
    testing::Values(
        std::vector<const char*>{"9", "3", "12", "1", "7", "14", "5", "10", "2", "16", "8", "4", "13", "6", "11", "15"},
        std::vector<const char*>{"3", "1", "2", "3", "1", "2", "2", "3", "1", "3", "2", "1", "3", "2", "1", "2"}),
    [](const auto& test) { return test.index == 0 ? "AllTimesDifferent" : "TimesOneToThree"; });

TEST_F(WindowTable, TheUsersSelectionBetweenPlanningAndBoardingDecidesWhoCrosses) {
    AddTimes({"1", "2", "5", "10"});
    d.Click(ControlId::ButtonGo);
    Choose('P');
    Choose('D');  // the planning
    ASSERT_EQ(d.Selection(ControlId::ListBox1), (Flags{0, 1}));
    d.ClickRow(ControlId::ListBox1, 1, Modifier::Control);  // 2 leaves the pair
    d.ClickRow(ControlId::ListBox1, 3, Modifier::Control);  // 10 joins it
    EXPECT_EQ(d.Selection(ControlId::ListBox1), (Flags{0, 3}));
    Choose('D');  // the boarding
    EXPECT_EQ(d.Rows(ControlId::ListBoxSkupina), (Rows{"1 (1 minut)", "10 (10 minut)"}));
}

// The user's mouse, scroll bar and keys in a list that selects more than one row: the start list of
// a paused run of ten persons, one row clicked first. What each input leaves: the selected rows, the
// row that the keyboard stands on, the first row in view (seven show whole, a page is six, the list
// scrolls as little as brings the keyboard's row in) and the anchor, from which a Shift+click on
// row 6 then selects.
struct ListInput {
    enum { Click, Press, Scroll } kind;
    Modifier modifier;
    int row = 0;
    Key key = Key::Space;
};
ListInput ClickOn(int row, Modifier modifier = Modifier::None) { return {ListInput::Click, modifier, row}; }
ListInput Pressed(Key key, Modifier modifier = Modifier::None) { return {ListInput::Press, modifier, 0, key}; }
ListInput ScrolledTo(int row) { return {ListInput::Scroll, Modifier::None, row}; }

struct SelectionCase {
    const char* name;
    std::vector<ListInput> inputs;
    Flags selected;
    int current, firstInView, anchor;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SelectionTable : public WindowTable, public testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTable, FollowsTheMouseAndTheKeys) {
    const SelectionCase& c = GetParam();
    AddTimes({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    d.Click(ControlId::ButtonGo);
    Choose('P');  // the run waits, its start list as it stands
    d.ClickRow(ControlId::ListBox1, 2);
    for (const ListInput& input : c.inputs) switch (input.kind) {
        case ListInput::Click: d.ClickRow(ControlId::ListBox1, input.row, input.modifier); break;
        case ListInput::Press: d.Press(input.key, input.modifier); break;
        case ListInput::Scroll: d.ScrollTo(ControlId::ListBox1, input.row); break;
        }
    EXPECT_EQ(d.Selection(ControlId::ListBox1), c.selected);
    EXPECT_EQ(d.KeyboardRow(ControlId::ListBox1), c.current);
    EXPECT_EQ(d.FirstRowInView(ControlId::ListBox1), c.firstInView);
    EXPECT_EQ(d.Focus(), ControlId::ListBox1);
    if (c.firstInView > 0) return;  // row 6 is out of view
    d.ClickRow(ControlId::ListBox1, 6, Modifier::Shift);
    Flags range;
    for (int row = std::min(c.anchor, 6); row <= std::max(c.anchor, 6); ++row) range.push_back(row);
    EXPECT_EQ(d.Selection(ControlId::ListBox1), range) << "from the anchor";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SelectionTable,
    testing::Values(
        SelectionCase{"Click", {ClickOn(5)}, {5}, 5, 0, 5},
        SelectionCase{"CtrlClickAdds", {ClickOn(5, Modifier::Control)}, {2, 5}, 5, 0, 5},
        SelectionCase{"CtrlClickTakesAway", {ClickOn(5, Modifier::Control), ClickOn(2, Modifier::Control)}, {5}, 2, 0, 2},
        SelectionCase{"ShiftClickRunsFromTheAnchor", {ClickOn(4, Modifier::Shift), ClickOn(0, Modifier::Shift)},
                      {0, 1, 2}, 0, 0, 2},
        SelectionCase{"Down", {Pressed(Key::Down)}, {3}, 3, 0, 3},
        SelectionCase{"Up", {Pressed(Key::Up)}, {1}, 1, 0, 1},
        SelectionCase{"CtrlDownMovesOnlyTheKeyboard", {Pressed(Key::Down, Modifier::Control)}, {2}, 3, 0, 2},
        SelectionCase{"CtrlUpMovesOnlyTheKeyboard", {Pressed(Key::Up, Modifier::Control)}, {2}, 1, 0, 2},
        SelectionCase{"CtrlSpaceAdds",
                      {Pressed(Key::Down, Modifier::Control), Pressed(Key::Down, Modifier::Control),
                       Pressed(Key::Space, Modifier::Control)},
                      {2, 4}, 4, 0, 4},
        SelectionCase{"CtrlSpaceTakesAway", {Pressed(Key::Space, Modifier::Control)}, {}, 2, 0, 2},
        SelectionCase{"SpaceAdds", {Pressed(Key::Up, Modifier::Control), Pressed(Key::Space)}, {1, 2}, 1, 0, 1},
        SelectionCase{"SpaceKeepsASelectedRow", {Pressed(Key::Space)}, {2}, 2, 0, 2},
        SelectionCase{"ShiftDown", {Pressed(Key::Down, Modifier::Shift), Pressed(Key::Down, Modifier::Shift)},
                      {2, 3, 4}, 4, 0, 2},
        SelectionCase{"ShiftUp", {Pressed(Key::Up, Modifier::Shift)}, {1, 2}, 1, 0, 2},
        SelectionCase{"ShiftAfterCtrlDown", {Pressed(Key::Down, Modifier::Control), Pressed(Key::Down, Modifier::Shift)},
                      {2, 3, 4}, 4, 0, 2},
        SelectionCase{"Home", {Pressed(Key::Home)}, {0}, 0, 0, 0},
        SelectionCase{"End", {Pressed(Key::End)}, {9}, 9, 3, 9},
        SelectionCase{"ShiftHome", {Pressed(Key::Home, Modifier::Shift)}, {0, 1, 2}, 0, 0, 2},
        SelectionCase{"ShiftEnd", {Pressed(Key::End, Modifier::Shift)}, {2, 3, 4, 5, 6, 7, 8, 9}, 9, 3, 2},
        SelectionCase{"CtrlHome", {Pressed(Key::Home, Modifier::Control)}, {2}, 0, 0, 2},
        SelectionCase{"CtrlEnd", {Pressed(Key::End, Modifier::Control)}, {2}, 9, 3, 2},
        SelectionCase{"PageDown", {Pressed(Key::PageDown)}, {8}, 8, 2, 8},
        SelectionCase{"PageDownTwiceStopsAtTheEnd", {Pressed(Key::PageDown), Pressed(Key::PageDown)}, {9}, 9, 3, 9},
        SelectionCase{"PageUp", {Pressed(Key::End), Pressed(Key::PageUp)}, {3}, 3, 3, 3},
        SelectionCase{"PageUpStopsAtTheStart", {Pressed(Key::PageUp)}, {0}, 0, 0, 0},
        SelectionCase{"ShiftPageDown", {Pressed(Key::PageDown, Modifier::Shift)}, {2, 3, 4, 5, 6, 7, 8}, 8, 2, 2},
        SelectionCase{"CtrlPageDown", {Pressed(Key::PageDown, Modifier::Control)}, {2}, 8, 2, 2},
        SelectionCase{"CtrlPageUp", {Pressed(Key::End, Modifier::Control), Pressed(Key::PageUp, Modifier::Control)},
                      {2}, 3, 3, 2},
        SelectionCase{"ScrollingLeavesTheSelection", {ScrolledTo(3)}, {2}, 2, 3, 2},
        SelectionCase{"ScrollingStopsAtTheEnd", {ScrolledTo(8)}, {2}, 2, 3, 2},
        SelectionCase{"DownAfterScrollingStaysWhereTheUserScrolled", {ScrolledTo(3), Pressed(Key::Down)}, {3}, 3, 3, 3},
        SelectionCase{"UpAfterScrollingBringsTheRowBack", {ScrolledTo(3), Pressed(Key::Up)}, {1}, 1, 1, 1},
        SelectionCase{"AClickAfterScrollingStaysWhereTheUserScrolled", {ScrolledTo(2), ClickOn(8)}, {8}, 8, 2, 8},
        SelectionCase{"EndAfterScrollingBackUp", {Pressed(Key::End), ScrolledTo(0), Pressed(Key::Up)}, {8}, 8, 2, 8}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowTable, AClosedSolutionWindowRunsOnToItsBox) {
    Add("A", "1");
    d.Click(ControlId::ButtonGo);
    ASSERT_TRUE(d.Visible(FormReseniForm));
    d.Close(FormReseniForm);
    EXPECT_FALSE(d.Visible(FormReseniForm));
    EXPECT_TRUE(d.Visible(FormMainForm));
    Add("B", "2");  // the roster changes meanwhile, the run does not
    EXPECT_EQ(d.Rows(ControlId::ListBox).size(), 2u);
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 1 minut.");
    EXPECT_FALSE(d.Visible(FormReseniForm));
    d.Click(ControlId::ButtonGoFast);
    EXPECT_TRUE(d.Visible(FormReseniForm)) << "a run button shows it again";
}

// The log's lines as the clipboard has them after "Kopírovat průběh" or Ctrl+C.
Rows LinesOf(const std::string& text) {
    Rows lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The log window, opened from the run's menu, shows the run's log line by line as the run goes and
// steps back; it has the run's menu, and Ctrl+C copies the whole log. Closed, it goes out of sight
// alone, and the run goes on to its box.
TEST_F(WindowTable, TheLogWindowFollowsTheRunAndClosesAlone) {
    AddTimes({"1", "2", "5", "10"});
    d.Click(ControlId::ButtonGo);
    Choose('P');
    Choose('Z');  // Zobrazit průběh
    EXPECT_TRUE(d.Visible(FormPrubehForm));
    EXPECT_TRUE(d.Visible(FormReseniForm));
    const Rows atStart = d.Rows(ControlId::ListBoxPrubeh);
    Rows before = atStart;
    for (const char key : {'D', 'D', 'D', 'D', 'E', 'D', 'D'}) {
        SCOPED_TRACE(key);
        Choose(key);
        const Rows rows = d.Rows(ControlId::ListBoxPrubeh);
        ASSERT_FALSE(rows.empty()) << "the first planning writes its ratings";
        d.ChooseFromMenu(ControlId::ListBoxPrubeh, MenuOpening::RightClick, 'K');  // Kopírovat průběh, from the log window
        EXPECT_EQ(rows, LinesOf(d.Clipboard()));
        if (key == 'D') {
            ASSERT_GE(rows.size(), before.size()) << "a step forward only adds lines";
            EXPECT_TRUE(std::equal(before.begin(), before.end(), rows.begin())) << "and keeps those before";
        } else {
            EXPECT_LE(rows.size(), before.size()) << "a step back takes its lines away";
        }
        before = rows;
    }
    EXPECT_GT(before.size(), atStart.size());
    // Ctrl+C copies the log as it now stands, once it has grown since the menu copied it.
    for (int step = 0; step < 8 && d.Rows(ControlId::ListBoxPrubeh).size() == before.size(); ++step) Choose('D');
    ASSERT_GT(d.Rows(ControlId::ListBoxPrubeh).size(), before.size());
    Choose('Z');  // the log window in front again, its list focused
    ASSERT_EQ(d.Focus(), ControlId::ListBoxPrubeh);
    d.Press(Key::C, Modifier::Control);
    EXPECT_EQ(LinesOf(d.Clipboard()), d.Rows(ControlId::ListBoxPrubeh));

    d.Close(FormPrubehForm);
    EXPECT_FALSE(d.Visible(FormPrubehForm));
    EXPECT_TRUE(d.Visible(FormReseniForm));
    EXPECT_TRUE(d.Visible(FormMainForm));
    Choose('P');  // Pokračovat
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 17 minut.");
    EXPECT_FALSE(d.Visible(FormPrubehForm));
    Choose('Z');
    EXPECT_TRUE(d.Visible(FormPrubehForm));
    Choose('K');
    EXPECT_EQ(d.Rows(ControlId::ListBoxPrubeh), LinesOf(d.Clipboard())) << "the whole log, grown while the window was closed";
}

// A line of the log wider than its window is shown whole: the list scrolls sideways as far as the
// widest line reaches, as lines come and as a step back takes them away.
TEST_F(WindowTable, TheLogShowsLongLinesWhole) {
    if (!d.RealWindows()) GTEST_SKIP() << "no text is laid out here";
    for (const char* time : {"1", "2", "5", "10"}) Add(std::string("Příliš žluťoučký kůň úpěl ďábelské ódy ") + time, time);
    d.Click(ControlId::ButtonGo);
    Choose('P');
    Choose('Z');  // Zobrazit průběh
    for (const char key : {'D', 'D', 'E'}) {
        SCOPED_TRACE(key);
        Choose(key);
        ASSERT_FALSE(d.Rows(ControlId::ListBoxPrubeh).empty());
        EXPECT_TRUE(d.RowsShownWhole(ControlId::ListBoxPrubeh));
    }
}

// The log's newest line stands in view at the list's bottom, the list scrolled as little as brings
// it in: as the run steps forward and back, when the window opens on a log that grew while it was
// closed, as the user sizes the window, and at the run's end. Lines wider than the list bring its
// horizontal scroll bar, which takes a row's room.
class NewestLogLine : public WindowTable, public testing::WithParamInterface<bool> {};

TEST_P(NewestLogLine, StaysInViewAtTheBottom) {
    const std::string name = GetParam() ? "Příliš žluťoučký kůň úpěl ďábelské ódy, a ještě jednou tytéž ódy " : "";
    for (int t = 1; t <= 8; ++t) Add(name + std::to_string(t), std::to_string(t));
    d.Click(ControlId::ButtonGo);
    Choose('P');
    Choose('Z');  // Zobrazit průběh
    d.ResizeClient(FormPrubehForm, 300, 120);  // a few rows, which a short log fills
    const auto expectNewestAtTheBottom = [&](const std::string& when) {
        const int lines = int(d.Rows(ControlId::ListBoxPrubeh).size()), shown = d.RowsInView(ControlId::ListBoxPrubeh);
        EXPECT_EQ(d.FirstRowInView(ControlId::ListBoxPrubeh), std::max(0, lines - shown))
            << when << ": " << lines << " lines, " << shown << " in view";
    };
    const int shown = d.RowsInView(ControlId::ListBoxPrubeh);
    ASSERT_GT(shown, 2);
    for (int step = 0; step < 30 && int(d.Rows(ControlId::ListBoxPrubeh).size()) <= shown + 3; ++step) {
        Choose('D');
        expectNewestAtTheBottom("step " + std::to_string(step));
    }
    ASSERT_GT(int(d.Rows(ControlId::ListBoxPrubeh).size()), shown + 3);
    Choose('E');
    expectNewestAtTheBottom("a step back");
    d.Close(FormPrubehForm);
    for (int step = 0; step < 2; ++step) Choose('D');
    Choose('Z');
    expectNewestAtTheBottom("opened again");
    for (const auto& [width, height] : {std::pair{360, 200}, std::pair{300, 120}}) {
        d.ResizeClient(FormPrubehForm, width, height);
        expectNewestAtTheBottom("sized to " + std::to_string(width) + " by " + std::to_string(height));
    }
    Choose('o');  // Dokončit
    d.TakeBox();
    expectNewestAtTheBottom("at the end");
}

INSTANTIATE_TEST_SUITE_P(Lines, NewestLogLine, testing::Bool(),
                         [](const auto& test) { return test.param ? "WiderThanTheList" : "Short"; });

// "Dokončit" plays the rest of a normal run at once, running or paused: the windows end as a fast
// run of the roster leaves them, and its completion box comes.
class FinishTable : public WindowTable, public testing::WithParamInterface<bool> {};

TEST_P(FinishTable, EndsAsAFastRunOfTheRoster) {
    const bool paused = GetParam();
    AddTimes({"1", "2", "5", "10", "3", "8"});
    d.Click(ControlId::ButtonGoFast);
    const ShownBox fast = d.TakeBox();
    Choose('K');
    const std::string fastLog = d.Clipboard();
    const Rows far = d.Rows(ControlId::ListBox2);
    const std::string labelTime = d.Text(ControlId::LabelTime), timePanel = d.PanelText(ControlId::StatusBar1, 1), status = Status();
    d.Click(ControlId::ButtonGo);
    if (paused) {
        Choose('P');
        Choose('D');
    }
    Choose('O');  // Dokončit
    const ShownBox finished = d.TakeBox();
    EXPECT_EQ(finished.Text, fast.Text);
    EXPECT_EQ(finished.Title, fast.Title);
    EXPECT_TRUE(finished.Modal);
    EXPECT_EQ(d.Rows(ControlId::ListBox2), far);
    EXPECT_TRUE(d.Rows(ControlId::ListBox1).empty());
    EXPECT_TRUE(d.Rows(ControlId::ListBoxSkupina).empty());
    EXPECT_EQ(d.Text(ControlId::LabelTime), labelTime);
    EXPECT_EQ(d.PanelText(ControlId::StatusBar1, 1), timePanel);
    EXPECT_EQ(Status(), status);
    Choose('K');
    EXPECT_EQ(d.Clipboard(), fastLog) << "the same steps as the fast run";
    d.Click(ControlId::ButtonGoFast);
    EXPECT_EQ(d.TakeBox().Text, fast.Text) << "the program goes on after the box";
}

INSTANTIATE_TEST_SUITE_P(Runs, FinishTable, testing::Bool(),
                         [](const auto& test) { return test.param ? "Paused" : "Running"; });

struct MenuCase {
    const char* name;
    ControlId control;
    MenuOpening opening;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class RunMenu : public WindowTable, public testing::WithParamInterface<MenuCase> {};

TEST_P(RunMenu, OpensAndPausesTheRun) {
    Add("A", "1");
    d.Click(ControlId::ButtonGo);
    d.ChooseFromMenu(GetParam().control, GetParam().opening, 'P');
    EXPECT_EQ(Status().rfind("Pozastaveno", 0), 0u) << Status();
}

INSTANTIATE_TEST_SUITE_P(Openings, RunMenu,
                         testing::Values(MenuCase{"RightClickOnTheStartList", ControlId::ListBox1, MenuOpening::RightClick},
                                         MenuCase{"RightClickOnTheBackdrop", ControlId::Image1, MenuOpening::RightClick},
                                         MenuCase{"RightClickOnTheGroup", ControlId::ListBoxSkupina, MenuOpening::RightClick},
                                         MenuCase{"MenuKey", ControlId::ListBox1, MenuOpening::MenuKey},
                                         MenuCase{"ShiftF10", ControlId::ListBox1, MenuOpening::ShiftF10}),
                         [](const auto& test) { return std::string(test.param.name); });

// Tab goes round the main window's controls that can take the focus, in their order: Remove among
// them while an entry is current.
class TabOrder : public WindowTable, public testing::WithParamInterface<bool> {};

TEST_P(TabOrder, GoesRoundTheMainWindow) {
    const bool removeEnabled = GetParam();
    if (removeEnabled) {
        Add("A", "1");
        d.ClickRow(ControlId::ListBox, 0);
    }
    std::vector<std::optional<ControlId>> expected;
    for (const ControlDescription* c : FocusChain(FormMainForm))
        if (c->Enabled || (removeEnabled && c->Id == ControlId::ButtonRemove)) expected.emplace_back(c->Id);
    std::vector<std::optional<ControlId>> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        seen.push_back(d.Focus());
        d.Press(Key::Tab);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(d.Focus(), expected.front());
}

INSTANTIATE_TEST_SUITE_P(Remove, TabOrder, testing::Bool(),
                         [](const auto& test) { return test.param ? "Enabled" : "Disabled"; });

// Enter and Space press the focused button; held with Shift or Ctrl, they press nothing.
struct ButtonKeyCase {
    const char* name;
    Key key;
    Modifier modifier;
    bool presses;
};

void PrintTo(const ButtonKeyCase& c, std::ostream* os) { *os << c.name; }

class ButtonKeys : public WindowTable, public testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeys, PressTheFocusedButtonOnlyAlone) {
    const ButtonKeyCase& c = GetParam();
    while (d.Focus() != ControlId::ButtonAdd) d.Press(Key::Tab);
    d.Press(c.key, c.modifier);
    EXPECT_EQ(d.Rows(ControlId::ListBox), c.presses ? Rows{"osoba1 (10 minut)"} : Rows{});
    EXPECT_EQ(d.Focus(), ControlId::ButtonAdd);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         testing::Values(ButtonKeyCase{"Enter", Key::Enter, Modifier::None, true},
                                         ButtonKeyCase{"Space", Key::Space, Modifier::None, true},
                                         ButtonKeyCase{"ShiftEnter", Key::Enter, Modifier::Shift, false},
                                         ButtonKeyCase{"ShiftSpace", Key::Space, Modifier::Shift, false},
                                         ButtonKeyCase{"CtrlEnter", Key::Enter, Modifier::Control, false},
                                         ButtonKeyCase{"CtrlSpace", Key::Space, Modifier::Control, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// An entry removed from the roster, then an arrow key pressed twice in the list.
struct AfterRemoveCase {
    const char* name;
    int removed;  // the row of the entry removed, of b, c, d and e
    Key key;
    std::string first, second;  // the entry that each press makes current, by its name
};

void PrintTo(const AfterRemoveCase& c, std::ostream* os) { *os << c.name; }

class AfterRemove : public WindowTable, public testing::WithParamInterface<AfterRemoveCase> {};

// Remove hands the focus on to the next control; Tab and Shift+Tab go on from there. The list then
// has no current entry, and the first arrow key, Down or Up, makes the entry that now stands at the
// removed entry's place current (the new last one where the last was removed), as the native
// Windows list box does; the next key moves on from there. The fields follow the current entry.
TEST_P(AfterRemove, TheKeyboardGoesOnAtTheRemovedEntrysPlace) {
    const AfterRemoveCase& c = GetParam();
    const Rows names = {"b", "c", "d", "e"};
    Rows rows;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Add(names[i], std::to_string(i + 1));
        if (int(i) != c.removed) rows.push_back(names[i] + " (" + std::to_string(i + 1) + " minut)");
    }
    d.ClickRow(ControlId::ListBox, c.removed);
    ASSERT_EQ(d.Focus(), ControlId::ListBox);
    for (int i = 0; i < 3; ++i) d.Press(Key::Tab);
    ASSERT_EQ(d.Focus(), ControlId::ButtonRemove);
    d.Press(Key::Space);
    EXPECT_EQ(d.Rows(ControlId::ListBox), rows);
    EXPECT_FALSE(d.Enabled(ControlId::ButtonRemove));
    EXPECT_EQ(d.Focus(), ControlId::EditOsobaJmeno) << "the next control in the tab order";
    d.Press(Key::BackTab);
    EXPECT_EQ(d.Focus(), ControlId::ButtonAdd) << "Shift+Tab passes the disabled button";
    d.Press(Key::BackTab);
    d.Press(Key::BackTab);
    ASSERT_EQ(d.Focus(), ControlId::ListBox);
    EXPECT_TRUE(d.Selection(ControlId::ListBox).empty());
    const auto rowOf = [&](const std::string& name) {  // in the roster that Remove left
        const int at = int(std::find(names.begin(), names.end(), name) - names.begin());
        return at > c.removed ? at - 1 : at;
    };
    d.Press(c.key);
    EXPECT_EQ(d.Selection(ControlId::ListBox), Flags{rowOf(c.first)});
    EXPECT_EQ(d.Text(ControlId::EditOsobaJmeno), c.first);
    EXPECT_TRUE(d.Enabled(ControlId::ButtonRemove));
    d.Press(c.key);
    EXPECT_EQ(d.Selection(ControlId::ListBox), Flags{rowOf(c.second)});
    EXPECT_EQ(d.Text(ControlId::EditOsobaJmeno), c.second);
}

INSTANTIATE_TEST_SUITE_P(Keys, AfterRemove,
                         testing::Values(AfterRemoveCase{"DownInTheMiddle", 1, Key::Down, "d", "e"},
                                         AfterRemoveCase{"UpInTheMiddle", 1, Key::Up, "d", "b"},
                                         AfterRemoveCase{"DownAtTheEnd", 3, Key::Down, "d", "d"}),
                         [](const auto& test) { return std::string(test.param.name); });

// The timeline window, opened from the run's menu, draws a bar for each walker of each crossing as
// the run goes, steps back and finishes; it has the run's menu too. Closed, it goes out of sight
// alone, and the run goes on.
TEST_F(WindowTable, TheTimelineFollowsTheRunAndClosesAlone) {
    AddTimes({"1", "2", "5", "10"});
    d.Click(ControlId::ButtonGo);
    Choose('P');
    Choose('S');  // Zobrazit časovou osu
    EXPECT_TRUE(d.Visible(FormOsaForm));
    EXPECT_TRUE(d.Visible(FormReseniForm));
    EXPECT_FALSE(d.Visible(FormPrubehForm));
    EXPECT_EQ(d.Focus(), ControlId::PaintBoxOsa);
    EXPECT_EQ(d.BarsDrawn(ControlId::PaintBoxOsa), 0);
    // Planning, boarding, the crossing of two, arriving; the return's planning, boarding, the
    // return of one, arriving.
    std::vector<int> bars;
    for (int step = 0; step < 8; ++step) {
        d.ChooseFromMenu(ControlId::PaintBoxOsa, MenuOpening::RightClick, 'D');  // Další krok, from the timeline
        bars.push_back(d.BarsDrawn(ControlId::PaintBoxOsa));
    }
    EXPECT_EQ(bars, (std::vector<int>{0, 0, 2, 2, 2, 2, 3, 3}));
    Choose('E');  // Předchozí krok, twice: back before the return
    Choose('E');
    EXPECT_EQ(d.BarsDrawn(ControlId::PaintBoxOsa), 2);
    Choose('O');  // Dokončit
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 17 minut.");
    EXPECT_EQ(d.BarsDrawn(ControlId::PaintBoxOsa), 2 + 1 + 2 + 1 + 2);

    d.Close(FormOsaForm);
    EXPECT_FALSE(d.Visible(FormOsaForm));
    EXPECT_TRUE(d.Visible(FormReseniForm));
    EXPECT_TRUE(d.Visible(FormMainForm));
    d.Click(ControlId::ButtonGo);
    EXPECT_FALSE(d.Visible(FormOsaForm)) << "a new run leaves it closed";
    Choose('S');
    EXPECT_TRUE(d.Visible(FormOsaForm));
    EXPECT_EQ(d.BarsDrawn(ControlId::PaintBoxOsa), 0) << "the new run has crossed nothing yet";
}

// The log window is the one that the user sizes: its list keeps its margins on every side.
TEST_F(WindowTable, TheResizedLogWindowsListKeepsItsMargins) {
    d.Click(ControlId::ButtonGoFast);
    d.TakeBox();
    Choose('Z');
    for (const auto& [width, height] : {std::pair{500, 400}, std::pair{200, 150}}) {
        SCOPED_TRACE(width);
        d.ResizeClient(FormPrubehForm, width, height);
        EXPECT_EQ(d.Bounds(ControlId::ListBoxPrubeh),
                  BoundsIn(FormPrubehForm, Control(ControlId::ListBoxPrubeh), width, height));
    }
}

// The timeline window is sized too: its picture fills it and draws the run at any size.
TEST_F(WindowTable, TheResizedTimelineFillsItsWindow) {
    AddTimes({"3", "4"});
    d.Click(ControlId::ButtonGoFast);
    d.TakeBox();
    Choose('S');
    for (const auto& [width, height] : {std::pair{640, 420}, std::pair{240, 160}}) {
        SCOPED_TRACE(width);
        d.ResizeClient(FormOsaForm, width, height);
        EXPECT_EQ(d.Bounds(ControlId::PaintBoxOsa), BoundsIn(FormOsaForm, Control(ControlId::PaintBoxOsa), width, height));
        EXPECT_EQ(d.BarsDrawn(ControlId::PaintBoxOsa), 2) << "the one crossing of the two";
    }
}

// Closing the main window ends the program, also in the middle of a run.
TEST_F(WindowTable, ClosingTheMainWindowEndsTheProgram) {
    Add("A", "1");
    d.Click(ControlId::ButtonGo);
    EXPECT_FALSE(d.Ended());
    d.Close(FormMainForm);
    EXPECT_TRUE(d.Ended());
}

// Minimising the main window takes every other window of the program along, and restoring it
// brings back each as it stood: the log window shown, the solution window minimised by itself.
TEST_F(WindowTable, MinimisingTheMainWindowTakesTheOthersAlong) {
    Add("A", "1");
    d.Click(ControlId::ButtonGo);
    Choose('P');  // the run waits meanwhile, so that no box comes
    Choose('Z');
    d.Minimise(FormReseniForm);
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Minimised);
    EXPECT_EQ(d.State(FormMainForm), WindowState::Shown) << "the solution window minimises alone";
    EXPECT_EQ(d.State(FormPrubehForm), WindowState::Shown);
    d.Minimise(FormMainForm);
    EXPECT_EQ(d.State(FormMainForm), WindowState::Minimised);
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Hidden);
    EXPECT_EQ(d.State(FormPrubehForm), WindowState::Hidden);
    d.Restore(FormMainForm);
    EXPECT_EQ(d.State(FormMainForm), WindowState::Shown);
    EXPECT_EQ(d.State(FormPrubehForm), WindowState::Shown);
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Minimised) << "it comes back as it went";
    d.Restore(FormReseniForm);
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Shown);
    Choose('P');
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 1 minut.") << "the run went on";
}

// A run button leaves a minimised solution window minimised; its run goes on to its box.
TEST_F(WindowTable, ARunButtonLeavesAMinimisedSolutionWindowMinimised) {
    Add("A", "1");
    d.Click(ControlId::ButtonGoFast);
    d.TakeBox();
    d.Minimise(FormReseniForm);
    d.Click(ControlId::ButtonGoFast);
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Minimised);
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 1 minut.");
    EXPECT_EQ(d.State(FormReseniForm), WindowState::Minimised);
}

// The keyboard goes from window to window, to the control that last had the focus there, and
// closes a window as its close button does.
TEST_F(WindowTable, TheKeyboardGoesBetweenTheWindows) {
    Add("A", "1");
    while (d.Focus() != ControlId::ButtonGo) d.Press(Key::Tab);
    d.Press(Key::Enter);
    ASSERT_TRUE(d.Visible(FormReseniForm));
    EXPECT_EQ(d.Focus(), ControlId::ListBox1) << "the solution window's start control";
    Choose('P');
    d.ClickRow(ControlId::ListBox2, 0);  // beside the rows of the empty list
    EXPECT_EQ(d.Focus(), ControlId::ListBox2);
    d.KeyToNextWindow();
    EXPECT_EQ(d.Focus(), ControlId::ButtonGo) << "where the keyboard left the main window";
    d.KeyToNextWindow();
    EXPECT_EQ(d.Focus(), ControlId::ListBox2);
    d.KeyToCloseWindow();
    EXPECT_FALSE(d.Visible(FormReseniForm));
    EXPECT_TRUE(d.Visible(FormMainForm));
    EXPECT_EQ(d.Focus(), ControlId::ButtonGo);
}

// F6 and Shift+F6 go round the shown windows in their order, on every program, each time to the
// control that last had the focus there: the keyboard's way to the windows that keep no task-bar
// entry of their own.
TEST_F(WindowTable, F6AndShiftF6GoRoundTheShownWindows) {
    Add("A", "1");
    while (d.Focus() != ControlId::ButtonGo) d.Press(Key::Tab);
    d.Press(Key::Enter);
    Choose('P');  // the run waits, so that no box comes
    Choose('Z');
    ASSERT_TRUE(d.Visible(FormPrubehForm));
    EXPECT_EQ(d.Focus(), ControlId::ListBoxPrubeh);
    // The solution window's focus moves on from its start control.
    d.Press(Key::F6, Modifier::Shift);
    d.Press(Key::Tab);
    ASSERT_EQ(d.Focus(), ControlId::ListBox2);
    d.Press(Key::F6);
    const std::vector<std::optional<ControlId>> forward = {ControlId::ButtonGo, ControlId::ListBox2,
                                                           ControlId::ListBoxPrubeh};
    std::vector<std::optional<ControlId>> seen;
    for (int i = 0; i < 3; ++i) {
        d.Press(Key::F6);
        seen.push_back(d.Focus());
    }
    EXPECT_EQ(seen, forward);
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        d.Press(Key::F6, Modifier::Shift);
        seen.push_back(d.Focus());
    }
    EXPECT_EQ(seen, (std::vector<std::optional<ControlId>>{ControlId::ListBox2, ControlId::ButtonGo,
                                                           ControlId::ListBoxPrubeh}));
    d.Close(FormPrubehForm);
    EXPECT_EQ(d.Focus(), ControlId::ButtonGo) << "the main window takes over";
    d.Press(Key::F6);
    d.Press(Key::F6);
    EXPECT_EQ(d.Focus(), ControlId::ButtonGo) << "a closed window is passed over";
}

// Ticks that fall due while the program is busy are not stored up: a run kept busy for longer
// than its first phase still stands at its start afterwards, and ends that much later.
TEST_F(WindowTable, ABusyProgramStoresUpNoTicks) {
    if (!d.RealWindows()) GTEST_SKIP() << "no time passes here but by the ticks that the tables deliver";
    AddTimes({"1", "2"});
    d.Click(ControlId::ButtonGo);
    d.Busy(TimerInterval * TicksPerPhase * 8 / 5);
    EXPECT_EQ(Status(), "") << "the first step came with the ticks of the busy time";
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 2 minut.");
}

// A box is modal while the run goes on: the completion box comes over an error box that is still
// open, takes the input, and the focus goes back where it was once both are closed.
TEST_F(WindowTable, TheCompletionBoxComesOverAnOpenErrorBox) {
    Add("A", "1");
    d.Click(ControlId::ButtonGo);
    d.Type(ControlId::Edit, "x");
    d.Click(ControlId::ButtonAdd);
    ASSERT_EQ(d.OpenBoxes(), Rows{"'x' is not a valid integer value."});
    ASSERT_TRUE(d.TickUntil([&] { return d.OpenBoxes().size() == 2; }, 6 * (TicksPerPhase + 1)));
    EXPECT_EQ(d.OpenBoxes(), (Rows{"'x' is not a valid integer value.", "Úkol splněn v čase 1 minut."}));
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 1 minut.") << "the newest box takes the input";
    EXPECT_EQ(d.TakeBox().Text, "'x' is not a valid integer value.");
    EXPECT_TRUE(d.OpenBoxes().empty());
    EXPECT_EQ(d.Focus(), ControlId::ButtonAdd);
}

// Enter and Esc press a box's OK button wherever its focus is, also after a click on its text, and
// nothing behind it: the focus goes back to the button that opened the box.
TEST_P(BoxKeys, CloseABoxAfterAClickInsideIt) {
    if (!d.RealWindows()) GTEST_SKIP() << "a box here has nothing inside to click";
    d.CloseBoxesWith(GetParam());
    d.Type(ControlId::Edit, "x");
    d.Click(ControlId::ButtonAdd);
    d.ClickBoxText();
    EXPECT_EQ(d.TakeBox().Text, "'x' is not a valid integer value.");
    EXPECT_TRUE(d.OpenBoxes().empty());
    EXPECT_EQ(d.Focus(), ControlId::ButtonAdd);
}

// Tab and Shift+Tab keep the focus in an open box, which Enter then still closes.
TEST_F(WindowTable, TabStaysInAnOpenBox) {
    d.CloseBoxesWith(Key::Enter);
    d.Type(ControlId::Edit, "x");
    d.Click(ControlId::ButtonAdd);
    for (const Key key : {Key::Tab, Key::Tab, Key::BackTab}) d.Press(key);
    EXPECT_EQ(d.TakeBox().Text, "'x' is not a valid integer value.");
    EXPECT_TRUE(d.OpenBoxes().empty());
    EXPECT_EQ(d.Focus(), ControlId::ButtonAdd);
}

// A click on a part of a window that takes no focus (a label that names no control, the status bar)
// makes the window active and gives the keyboard to the control that last had it there.
TEST_F(WindowTable, AClickWhereNoControlTakesTheFocusGivesItToTheWindowsLast) {
    AddTimes({"1", "2"});
    d.Click(ControlId::ButtonGo);
    d.Press(Key::Tab);
    ASSERT_EQ(d.Focus(), ControlId::ListBox2);
    for (const ControlId part : {ControlId::LabelTime, ControlId::LabelTunel, ControlId::StatusBar1}) {
        SCOPED_TRACE(std::string(NameOf(part)));
        d.Click(ControlId::LabelZadani);
        EXPECT_EQ(d.Focus(), ControlId::ButtonGo) << "the main window's last";
        d.Click(part);
        EXPECT_EQ(d.Focus(), ControlId::ListBox2);
    }
}

// A click on a label gives the focus to the control that it names, a field or a list, in every
// window, as a dialog's label does with its access key.
TEST_F(WindowTable, AClickOnALabelGivesTheFocusToTheControlItNames) {
    AddTimes({"1", "2"});
    const std::pair<ControlId, ControlId> main[] = {{ControlId::LabelOsobaCas, ControlId::Edit},
                                                    {ControlId::LabelSeznam, ControlId::ListBox},
                                                    {ControlId::LabelOsobaBarva, ControlId::EditOsobaJmeno}};
    for (const auto& [label, named] : main) {
        SCOPED_TRACE(std::string(NameOf(label)));
        d.Click(label);
        EXPECT_EQ(d.Focus(), named);
    }
    d.Click(ControlId::ButtonGo);
    const std::pair<ControlId, ControlId> solution[] = {{ControlId::LabelZaTunelem, ControlId::ListBox2},
                                                        {ControlId::LabelPredTunelem, ControlId::ListBox1}};
    for (const auto& [label, named] : solution) {
        SCOPED_TRACE(std::string(NameOf(label)));
        d.Click(label);
        EXPECT_EQ(d.Focus(), named);
    }
}

// A screen reader announces each control by the label that names it, or by its own name where
// nothing on screen names it.
TEST_F(WindowTable, ControlsAreNamedByTheirLabelsOrTheirOwnNames) {
    if (!d.RealWindows()) GTEST_SKIP() << "the names here are the descriptions' own";
    d.Click(ControlId::ButtonGoFast);  // every window on screen
    d.TakeBox();
    Choose('Z');
    Choose('S');
    for (const FormDescription* form : Forms)
        for (const ControlDescription& c : form->Controls)
            if ((!c.LabelledBy.empty() && Control(*form, c.LabelledBy).Kind == ControlKind::Label) ||
                !c.AccessibleName.empty()) {
                SCOPED_TRACE(std::string(c.Name()));
                EXPECT_EQ(d.AccessibleName(c.Id), AccessibleNameOf(*form, c));
            }
}

}  // namespace
}  // namespace zur::test
