// The behaviour of the program's windows, written once as tables and run through each front end's
// driver: the start state, the roster, runs and their boxes, the run's menu, the keyboard and the
// names that assistive technology reads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "WindowDriver.h"
#include "core/Boxes.h"
#include "core/Program.h"

namespace zur::test {
namespace {

using Rows = std::vector<std::string>;
using Flags = std::vector<int>;

class WindowTable : public testing::Test {
protected:
    std::unique_ptr<WindowDriver> driver = StartProgram();
    WindowDriver& d = *driver;

    void Add(const std::string& name, const std::string& time) {
        d.Type("EditOsobaJmeno", name);
        d.Type("Edit", time);
        d.Click("ButtonAdd");
    }
    void AddTimes(std::initializer_list<const char*> times) {
        for (const char* t : times) Add(t, t);
    }
    std::string Status() { return d.PanelText("StatusBar1", 2); }
    // Chooses an entry of the run's menu, opened by a right-click on the start list.
    void Choose(char accessKey) { d.ChooseFromMenu("ListBox1", MenuOpening::RightClick, accessKey); }
};

// Every control as its window's description has it, the task in the main window's label.
TEST_F(WindowTable, TheWindowsStartAsDesigned) {
    EXPECT_TRUE(d.Visible(FormMainForm));
    EXPECT_FALSE(d.Visible(FormReseniForm));
    EXPECT_EQ(d.Focus(), FormMainForm.StartFocus);
    for (const FormDescription* form : {&FormMainForm, &FormReseniForm})
        for (const ControlDescription& c : form->Controls) {
            SCOPED_TRACE(std::string(c.Name));
            EXPECT_EQ(d.Enabled(c.Name), c.Enabled);
            switch (c.Kind) {
            case ControlKind::Label:
                EXPECT_EQ(d.Text(c.Name), c.Name == "LabelZadani" ? LfLines(TaskText) : std::string(c.Text));
                break;
            case ControlKind::Edit:
            case ControlKind::Button:
            case ControlKind::GroupBox: EXPECT_EQ(d.Text(c.Name), c.Text); break;
            case ControlKind::ListBox: EXPECT_TRUE(d.Rows(c.Name).empty()); break;
            case ControlKind::StatusBar:
                for (int panel = 0; panel < int(form->StatusPanels.size()); ++panel) {
                    EXPECT_EQ(d.PanelText(c.Name, panel), "");
                    EXPECT_FALSE(d.PanelRaised(c.Name, panel));
                }
                break;
            case ControlKind::Image: break;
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
        case Input::ClickRow: d.ClickRow("ListBox", input.row); break;
        case Input::Remove: d.Click("ButtonRemove"); break;
        }
    if (!c.error.empty()) {
        const ShownBox box = d.TakeBox();
        EXPECT_EQ(box.Text, c.error);
        EXPECT_EQ(box.Title, d.ApplicationTitle());
        EXPECT_EQ(box.Buttons, 1);
        EXPECT_TRUE(box.Modal);
    }
    EXPECT_EQ(d.Rows("ListBox"), c.rows);
    EXPECT_EQ(d.Selection("ListBox"), c.current);
    if (c.nameField) {
        EXPECT_EQ(d.Text("EditOsobaJmeno"), *c.nameField);
    }
    EXPECT_EQ(d.Text("Edit"), c.timeField);
    EXPECT_EQ(d.Enabled("ButtonRemove"), c.removeEnabled);
    // And the program goes on.
    Add("další", "4");
    EXPECT_EQ(d.Rows("ListBox").size(), c.rows.size() + 1);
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
    d.Click("ButtonGoFast");
    EXPECT_TRUE(d.Visible(FormReseniForm));
    const ShownBox box = d.TakeBox();
    EXPECT_EQ(box.Text, "Úkol splněn v čase 17 minut.");
    EXPECT_EQ(box.Title, CompletionBox("").Title);
    EXPECT_EQ(box.Buttons, 1);
    EXPECT_TRUE(box.Modal);
    EXPECT_EQ(d.Rows("ListBox2"), (Rows{"5 (5 minut)", "10 (10 minut)", "1 (1 minut)", "2 (2 minut)"}));
    EXPECT_TRUE(d.Rows("ListBox1").empty());
    EXPECT_TRUE(d.Rows("ListBoxSkupina").empty());
    EXPECT_EQ(d.Text("LabelTime"), "17 min.");
    EXPECT_EQ(d.PanelText("StatusBar1", 1), "čas: 17");
    EXPECT_EQ(Status(), "Úkol dokončen.");
    EXPECT_EQ(d.Left("GroupBoxSkupina"), 0) << "a fast crossing places the frame once";
    EXPECT_TRUE(d.PanelRaised("StatusBar1", 0)) << "21 steps flip the indicator to raised";
}

TEST_F(WindowTable, AnEmptyRosterRunsNobody) {
    d.Click("ButtonGoFast");
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 0 minut.");
}

class BoxKeys : public WindowTable, public testing::WithParamInterface<Key> {};

TEST_P(BoxKeys, CloseTheCompletionBox) {
    d.CloseBoxesWith(GetParam());
    Add("A", "3");
    d.Click("ButtonGoFast");
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 3 minut.");
    Choose('K');  // Kopírovat průběh: the whole log, with the total
    EXPECT_EQ(d.Clipboard(), "Tam: A (3 min), celkem 3\nÚkol splněn v čase 3 minut.\n");
    d.Click("ButtonGoFast");
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 3 minut.") << "the program goes on after the box";
}

INSTANTIATE_TEST_SUITE_P(Keys, BoxKeys, testing::Values(Key::Enter, Key::Escape),
                         [](const auto& test) { return test.param == Key::Enter ? "Enter" : "Escape"; });

// A paused normal run, stepped through its menu: what the windows show after each step.
TEST_F(WindowTable, APausedRunStepsForwardAndBackThroughItsMenu) {
    AddTimes({"1", "2", "5", "10"});
    d.Click("ButtonGo");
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
        EXPECT_EQ(d.Text("LabelTime"), step.labelTime);
        EXPECT_EQ(d.Selection("ListBox1"), step.startSelection);
        EXPECT_EQ(d.Rows("ListBoxSkupina"), step.group);
    }
    Choose('K');  // Kopírovat průběh
    EXPECT_EQ(d.Clipboard(), "Tam: 1, 2 (2 min), celkem 2\n");
    Choose('P');  // Pokračovat
    EXPECT_EQ(Status(), "Skupina za tunelem");
}

TEST_F(WindowTable, TheUsersSelectionBetweenPlanningAndBoardingDecidesWhoCrosses) {
    AddTimes({"1", "2", "5", "10"});
    d.Click("ButtonGo");
    Choose('P');
    Choose('D');  // the planning
    ASSERT_EQ(d.Selection("ListBox1"), (Flags{0, 1}));
    d.ClickRow("ListBox1", 1, Modifier::Control);  // 2 leaves the pair
    d.ClickRow("ListBox1", 3, Modifier::Control);  // 10 joins it
    EXPECT_EQ(d.Selection("ListBox1"), (Flags{0, 3}));
    Choose('D');  // the boarding
    EXPECT_EQ(d.Rows("ListBoxSkupina"), (Rows{"1 (1 minut)", "10 (10 minut)"}));
}

TEST_F(WindowTable, AClosedSolutionWindowRunsOnToItsBox) {
    Add("A", "1");
    d.Click("ButtonGo");
    ASSERT_TRUE(d.Visible(FormReseniForm));
    d.Close(FormReseniForm);
    EXPECT_FALSE(d.Visible(FormReseniForm));
    EXPECT_TRUE(d.Visible(FormMainForm));
    Add("B", "2");  // the roster changes meanwhile, the run does not
    EXPECT_EQ(d.Rows("ListBox").size(), 2u);
    EXPECT_EQ(d.TakeBox().Text, "Úkol splněn v čase 1 minut.");
    EXPECT_FALSE(d.Visible(FormReseniForm));
    d.Click("ButtonGoFast");
    EXPECT_TRUE(d.Visible(FormReseniForm)) << "a run button shows it again";
}

struct MenuCase {
    const char* name;
    const char* control;
    MenuOpening opening;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class RunMenu : public WindowTable, public testing::WithParamInterface<MenuCase> {};

TEST_P(RunMenu, OpensAndPausesTheRun) {
    Add("A", "1");
    d.Click("ButtonGo");
    d.ChooseFromMenu(GetParam().control, GetParam().opening, 'P');
    EXPECT_EQ(Status().rfind("Pozastaveno", 0), 0u) << Status();
}

INSTANTIATE_TEST_SUITE_P(Openings, RunMenu,
                         testing::Values(MenuCase{"RightClickOnTheStartList", "ListBox1", MenuOpening::RightClick},
                                         MenuCase{"RightClickOnTheBackdrop", "Image1", MenuOpening::RightClick},
                                         MenuCase{"RightClickOnTheGroup", "ListBoxSkupina", MenuOpening::RightClick},
                                         MenuCase{"MenuKey", "ListBox1", MenuOpening::MenuKey},
                                         MenuCase{"ShiftF10", "ListBox1", MenuOpening::ShiftF10}),
                         [](const auto& test) { return std::string(test.param.name); });

// Tab goes round the main window's controls that can take the focus, in their order: Remove among
// them while an entry is current.
class TabOrder : public WindowTable, public testing::WithParamInterface<bool> {};

TEST_P(TabOrder, GoesRoundTheMainWindow) {
    const bool removeEnabled = GetParam();
    if (removeEnabled) {
        Add("A", "1");
        d.ClickRow("ListBox", 0);
    }
    std::vector<std::string> expected;
    for (const ControlDescription* c : FocusChain(FormMainForm))
        if (c->Enabled || (removeEnabled && c->Name == "ButtonRemove")) expected.emplace_back(c->Name);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        seen.push_back(d.Focus());
        d.Press(Key::Tab);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(d.Focus(), expected.front());
}

INSTANTIATE_TEST_SUITE_P(Remove, TabOrder, testing::Bool(),
                         [](const auto& test) { return test.param ? "Enabled" : "Disabled"; });

TEST_F(WindowTable, EnterAndSpacePressTheFocusedButton) {
    while (d.Focus() != "ButtonAdd") d.Press(Key::Tab);
    d.Press(Key::Enter);
    EXPECT_EQ(d.Rows("ListBox"), Rows{"osoba1 (10 minut)"});
    d.Press(Key::Space);
    EXPECT_EQ(d.Rows("ListBox").size(), 2u);
}

// Remove hands the focus on to the next control; Tab and Shift+Tab go on from there, and in the
// list, which then has no current entry, the first arrow key makes one current and fills the fields.
TEST_F(WindowTable, AfterRemoveTheKeyboardGoesOn) {
    Add("b", "1");
    Add("c", "2");
    Add("d", "3");
    d.ClickRow("ListBox", 1);
    ASSERT_EQ(d.Focus(), "ListBox");
    for (int i = 0; i < 3; ++i) d.Press(Key::Tab);
    ASSERT_EQ(d.Focus(), "ButtonRemove");
    d.Press(Key::Space);
    EXPECT_EQ(d.Rows("ListBox"), (Rows{"b (1 minut)", "d (3 minut)"}));
    EXPECT_FALSE(d.Enabled("ButtonRemove"));
    EXPECT_EQ(d.Focus(), "EditOsobaJmeno") << "the next control in the tab order";
    d.Press(Key::BackTab);
    EXPECT_EQ(d.Focus(), "ButtonAdd") << "Shift+Tab passes the disabled button";
    d.Press(Key::BackTab);
    d.Press(Key::BackTab);
    ASSERT_EQ(d.Focus(), "ListBox");
    EXPECT_TRUE(d.Selection("ListBox").empty());
    d.Press(Key::Down);
    ASSERT_EQ(d.Selection("ListBox").size(), 1u) << "the arrow key makes an entry current";
    EXPECT_EQ(d.Text("EditOsobaJmeno"), d.Selection("ListBox")[0] == 0 ? "b" : "d");
    EXPECT_TRUE(d.Enabled("ButtonRemove"));
    d.Press(Key::Down);
    EXPECT_EQ(d.Selection("ListBox"), Flags{1});
    EXPECT_EQ(d.Text("EditOsobaJmeno"), "d");
}

// A screen reader announces each control by the label that names it.
TEST_F(WindowTable, LabelledControlsAreNamedByTheirLabels) {
    d.Click("ButtonGoFast");  // both windows on screen
    d.TakeBox();
    for (const FormDescription* form : {&FormMainForm, &FormReseniForm})
        for (const ControlDescription& c : form->Controls)
            if (!c.LabelledBy.empty() && Control(*form, c.LabelledBy).Kind == ControlKind::Label) {
                SCOPED_TRACE(std::string(c.Name));
                EXPECT_EQ(d.AccessibleName(c.Name), AccessibleNameOf(*form, c));
            }
}

}  // namespace
}  // namespace zur::test
