// The Windows program driven through its real windows: the start state and the designed layout,
// the roster, the error display, runs, hiding, minimising and closing.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "Driver.h"
#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"
#include "win32/Text.h"

namespace {

using driver::Click;
using driver::ClickRow;
using driver::Rows;
using driver::SelectedRows;
using driver::Text;

std::wstring executable;

class WindowTest : public testing::Test {
protected:
    driver::Program program{executable};

    HWND Main(std::string_view name) const { return program.MainControl(name); }
    HWND Reseni(std::string_view name) const { return program.ReseniControl(name); }
    void Add(const std::wstring& name, const std::wstring& time) {
        driver::SetText(Main("EditOsobaJmeno"), name);
        driver::SetText(Main("Edit"), time);
        Click(program, Main("ButtonAdd"));
    }
    std::wstring Panel(int i) const { return driver::PanelText(program, Reseni("StatusBar1"), i); }
    // The control of the program that has the keyboard focus.
    HWND Focus() const {
        GUITHREADINFO info{sizeof info};
        GetGUIThreadInfo(program.ThreadId(), &info);
        return info.hwndFocus;
    }
};

void ExpectLayout(const driver::Program& program, HWND form, const zur::FormDescription& description) {
    const SIZE client = driver::ClientSize(form);
    EXPECT_EQ(client.cx, description.ClientWidth);
    EXPECT_EQ(client.cy, description.ClientHeight);
    RECT outer;
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, description.Left);
    EXPECT_EQ(outer.top, description.Top);
    EXPECT_EQ(Text(form), Wide(description.Caption));
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user cannot resize the window";
    // Owned, so that it has no task-bar entry of its own: the main window by the task-bar window, the
    // solution window by a window never shown, so that it can be minimised by itself.
    const HWND owner = GetWindow(form, GW_OWNER);
    if (form == program.Main())
        EXPECT_EQ(owner, program.Application());
    else
        EXPECT_TRUE(owner && owner != program.Application() && !IsWindowVisible(owner));
    for (const zur::ControlDescription& c : description.Controls) {
        SCOPED_TRACE(std::string(c.Name));
        const HWND control = &description == &zur::FormMainForm ? program.MainControl(c.Name) : program.ReseniControl(c.Name);
        ASSERT_TRUE(control);
        const RECT rect = driver::RectInParent(control);
        EXPECT_EQ(rect.left, c.Bounds.Left);
        EXPECT_EQ(rect.top, c.Bounds.Top);
        if (c.AutoSize) {
            EXPECT_GT(rect.right - rect.left, 0);
            // The text ends before what stands right of it.
            const int limit = c.Name == "LabelTime"          ? 424
                              : c.Parent == "GroupBox1"      ? 176
                              : c.Name == "LabelPredTunelem" ? 204
                              : c.Name == "LabelTunel"       ? 385
                              : c.Parent.empty()             ? description.ClientWidth
                                                             : zur::Control(description, c.Parent).Bounds.Width - 2;
            EXPECT_LE(rect.right, limit);
            // Whatever face stands in for the design's, its lines are the designed distance apart.
            const std::wstring text = Text(control);
            const int lines = 1 + int(std::count(text.begin(), text.end(), L'\n'));
            EXPECT_EQ(rect.bottom - rect.top, lines * zur::LineHeightOf(description, c)) << lines << " lines";
            if (c.Name != "LabelZadani") {
                EXPECT_NEAR(rect.right - rect.left, c.Bounds.Width, c.Bounds.Width / 10);
            }
        } else {
            EXPECT_EQ(rect.right - rect.left, c.Bounds.Width);
            EXPECT_EQ(rect.bottom - rect.top, c.Bounds.Height);
        }
        if ((c.Kind == zur::ControlKind::Button || c.Kind == zur::ControlKind::Label) && c.Name != "LabelZadani") {
            EXPECT_EQ(Text(control), Wide(c.Text));
        }
        if (c.Kind == zur::ControlKind::ListBox) {
            EXPECT_EQ(SendMessageW(control, LB_GETITEMHEIGHT, 0, 0), c.RowHeight);
            EXPECT_EQ(bool(GetWindowLongW(control, GWL_STYLE) & LBS_EXTENDEDSEL), c.MultiSelect);
        }
        EXPECT_EQ(bool(IsWindowEnabled(control)), c.Enabled);
    }
}

TEST_F(WindowTest, StartsWithTheDesignedWindowsAndAnEmptyRoster) {
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    EXPECT_FALSE(IsWindowVisible(program.Reseni()));
    EXPECT_EQ(Text(program.Application()), L"Zur_p") << "the task-bar entry bears the application title";
    ExpectLayout(program, program.Main(), zur::FormMainForm);
    ExpectLayout(program, program.Reseni(), zur::FormReseniForm);
    EXPECT_EQ(Text(Main("LabelZadani")), Wide(zur::TaskText));
    EXPECT_EQ(Text(Main("EditOsobaJmeno")), L"osoba1");
    EXPECT_EQ(Text(Main("Edit")), L"10");
    EXPECT_TRUE(Rows(Main("ListBox")).empty());
    EXPECT_EQ(Text(Reseni("LabelTime")), L"0 min.");
    EXPECT_EQ(driver::PanelRights(program, Reseni("StatusBar1")), (std::vector<int>{20, 90, -1}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Panel(i), L"");
        EXPECT_FALSE(driver::PanelRaised(Reseni("StatusBar1"), i));
    }
}

// The icon in its four sizes, the version information with its licence and the manifest, which
// asks for no more rights than the user's, are built into the program.
TEST(Resources, IconVersionAndManifest) {
    const HMODULE exe = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(exe);
    const HRSRC group = FindResourceW(exe, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_TRUE(group);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(exe, group)));
    ASSERT_EQ(directory[4], 4) << "four images";
    const int widths[] = {32, 16, 48, 0};  // 0 stands for 256
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(directory[6 + 14 * i], widths[i]);
        EXPECT_EQ(directory[6 + 14 * i + 2], 16) << "16 colours";
    }
    const HRSRC manifest = FindResourceW(exe, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_TRUE(manifest);
    const std::string text(static_cast<const char*>(LockResource(LoadResource(exe, manifest))), SizeofResource(exe, manifest));
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(text.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(text.find("supportedOS"), std::string::npos);
    EXPECT_NE(text.find("requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
    FreeLibrary(exe);

    std::vector<BYTE> version(GetFileVersionInfoSizeW(executable.c_str(), nullptr));
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(GetFileVersionInfoW(executable.c_str(), 0, DWORD(version.size()), version.data()));
    wchar_t* product = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040504B0\\ProductName", reinterpret_cast<void**>(&product), &length));
    EXPECT_EQ(std::wstring(product), L"ZUR Morvalo");
    wchar_t* copyright = nullptr;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040504B0\\LegalCopyright", reinterpret_cast<void**>(&copyright), &length));
    EXPECT_NE(std::wstring(copyright).find(L"MIT License"), std::wstring::npos);
}

// A screen reader names a control by the label that stands right before it.
TEST_F(WindowTest, EachLabelStandsRightBeforeTheControlItNames) {
    struct Case {
        const zur::FormDescription* form;
        const char* control;
    };
    for (const Case& c : {Case{&zur::FormMainForm, "ListBox"}, Case{&zur::FormMainForm, "Edit"},
                          Case{&zur::FormMainForm, "EditOsobaJmeno"}, Case{&zur::FormReseniForm, "ListBox1"},
                          Case{&zur::FormReseniForm, "ListBox2"}}) {
        SCOPED_TRACE(c.control);
        const bool main = c.form == &zur::FormMainForm;
        const HWND control = main ? Main(c.control) : Reseni(c.control);
        const HWND before = GetWindow(control, GW_HWNDPREV);
        wchar_t className[32];
        GetClassNameW(before, className, 32);
        EXPECT_EQ(_wcsicmp(className, L"Static"), 0);
        std::wstring name = Text(before);
        while (!name.empty() && (name.back() == L':' || name.back() == L' ')) name.pop_back();
        EXPECT_EQ(name, Wide(zur::AccessibleNameOf(*c.form, zur::Control(*c.form, c.control))));
    }
}

std::vector<LONG> heardPanels;

void CALLBACK HearNameChange(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT) heardPanels.push_back(child);
}

// Each new status text is announced as a name change of its status panel.
TEST_F(WindowTest, TheStatusTextIsAnnounced) {
    heardPanels.clear();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, HearNameChange,
                                               program.ProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    Add(L"A", L"1");
    Click(program, Main("ButtonGoFast"));
    driver::CloseBox(program, 5000);
    driver::WaitFor([] { return false; }, 200);
    UnhookWinEvent(hook);
    EXPECT_NE(std::find(heardPanels.begin(), heardPanels.end(), 3), heardPanels.end()) << "panel 2, the status text";
}

// Tab moves through the controls in their order, and Enter presses the focused button.
TEST_F(WindowTest, TheKeyboardAloneAddsAPerson) {
    auto key = [&](UINT virtualKey) {
        const HWND target = Focus();
        PostMessageW(target, WM_KEYDOWN, virtualKey, 1);
        PostMessageW(target, WM_KEYUP, virtualKey, 0xC0000001);
        program.Sync();
        driver::WaitFor([] { return false; }, 50);
    };
    ASSERT_TRUE(driver::WaitFor([&] { return Focus() == Main("ListBox"); }, 3000)) << "the list has the focus at start";
    const std::vector<const char*> chain = {"Edit", "ButtonAdd", "EditOsobaJmeno", "ButtonGo", "ButtonGoFast", "ListBox"};
    for (const char* next : chain) {
        key(VK_TAB);
        EXPECT_EQ(Focus(), Main(next)) << next;
    }
    key(VK_TAB);
    key(VK_TAB);  // the Add button
    ASSERT_EQ(Focus(), Main("ButtonAdd"));
    key(VK_RETURN);
    EXPECT_EQ(Rows(Main("ListBox")), std::vector<std::wstring>{L"osoba1 (10 minut)"});
    key(VK_SPACE);
    EXPECT_EQ(Rows(Main("ListBox")).size(), 2u);
}

// With real key input, through the system's input queue to the foreground window as a keyboard
// gives it: Remove hands the focus on to the next control, Tab and Shift+Tab go on from there,
// and in the list, which then has no current entry, the first arrow key makes one current.
TEST_F(WindowTest, AfterRemoveTheKeyboardGoesOn) {
    Add(L"b", L"1");
    Add(L"c", L"2");
    Add(L"d", L"3");
    auto press = [&](WORD key, bool shift = false) {
        std::vector<INPUT> input;
        auto add = [&](WORD k, bool up) {
            INPUT i{INPUT_KEYBOARD};
            i.ki.wVk = k;
            i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            input.push_back(i);
        };
        if (shift) add(VK_SHIFT, false);
        add(key, false);
        add(key, true);
        if (shift) add(VK_SHIFT, true);
        SendInput(UINT(input.size()), input.data(), sizeof(INPUT));
        driver::WaitFor([] { return false; }, 100);
        program.Sync();
    };
    SetForegroundWindow(program.Main());
    ASSERT_TRUE(driver::WaitFor([&] { return GetForegroundWindow() == program.Main(); }, 3000));
    ClickRow(program, Main("ListBox"), 1);
    ASSERT_TRUE(driver::WaitFor([&] { return Focus() == Main("ListBox"); }, 3000));
    for (int i = 0; i < 3; ++i) press(VK_TAB);
    ASSERT_EQ(Focus(), Main("ButtonRemove"));
    press(VK_SPACE);
    EXPECT_EQ(Rows(Main("ListBox")), (std::vector<std::wstring>{L"b (1 minut)", L"d (3 minut)"}));
    EXPECT_FALSE(IsWindowEnabled(Main("ButtonRemove")));
    EXPECT_EQ(Focus(), Main("EditOsobaJmeno")) << "the next control in the tab order";
    press(VK_TAB, true);
    EXPECT_EQ(Focus(), Main("ButtonAdd")) << "Shift+Tab passes the disabled button";
    press(VK_TAB, true);
    press(VK_TAB, true);
    ASSERT_EQ(Focus(), Main("ListBox"));
    EXPECT_TRUE(SelectedRows(Main("ListBox")).empty());
    press(VK_DOWN);
    ASSERT_EQ(SelectedRows(Main("ListBox")).size(), 1u) << "the arrow key makes an entry current";
    const int row = SelectedRows(Main("ListBox"))[0];
    EXPECT_EQ(Text(Main("EditOsobaJmeno")), row == 0 ? L"b" : L"d") << "and fills the fields, as a click would";
    EXPECT_TRUE(IsWindowEnabled(Main("ButtonRemove")));
}

TEST_F(WindowTest, AddsWithCaptionsAndRefusesABadTime) {
    Click(program, Main("ButtonAdd"));
    Add(L"", L"$a");
    Add(L"Žluťoučký kůň 漢字", L"-5");
    EXPECT_EQ(Rows(Main("ListBox")),
              (std::vector<std::wstring>{L"osoba1 (10 minut)", L" (10 minut)", L"Žluťoučký kůň 漢字 (-5 minut)"}));
    EXPECT_TRUE(SelectedRows(Main("ListBox")).empty()) << "adding makes no entry current";

    driver::SetText(Main("Edit"), L"7 ");
    Click(program, Main("ButtonAdd"));
    const driver::SeenBox box = driver::CloseBox(program, 5000);
    EXPECT_EQ(box.text, L"'7 ' is not a valid integer value.");
    EXPECT_EQ(box.title, L"Zur_p");
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.ownerDisabled) << "the program's windows are disabled while the box is open";
    EXPECT_TRUE(IsWindowEnabled(program.Main()));
    EXPECT_EQ(Rows(Main("ListBox")).size(), 3u);
    EXPECT_EQ(Text(Main("Edit")), L"7 ");
    Add(L"C", L"4");  // and the program goes on
    EXPECT_EQ(Rows(Main("ListBox")).size(), 4u);
}

// A box for a time text of 5,000 nines stays within the screen: its one long word is broken into
// lines, and read without the breaks it is the whole message.
TEST_F(WindowTest, ABoxNeverReachesBeyondTheScreen) {
    const std::wstring nines(5000, L'9');
    driver::SetText(Main("Edit"), nines);
    Click(program, Main("ButtonAdd"));
    const driver::SeenBox box = driver::CloseBox(program, 5000);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(program.Main(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    EXPECT_GE(box.frame.left, monitor.rcWork.left);
    EXPECT_LE(box.frame.right, monitor.rcWork.right);
    std::wstring whole = box.text;
    whole.erase(std::remove_if(whole.begin(), whole.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }), whole.end());
    EXPECT_EQ(whole, L"'" + nines + L"' is not a valid integer value.");
}

TEST_F(WindowTest, SelectFillsTheFieldsAndRemoveTakesThatPerson) {
    Add(L"A", L"1");
    Add(L"B", L"$A");
    Add(L"C", L"3");
    ClickRow(program, Main("ListBox"), 1);
    EXPECT_EQ(Text(Main("EditOsobaJmeno")), L"B");
    EXPECT_EQ(Text(Main("Edit")), L"10");
    EXPECT_TRUE(IsWindowEnabled(Main("ButtonRemove")));
    Click(program, Main("ButtonRemove"));
    EXPECT_EQ(Rows(Main("ListBox")), (std::vector<std::wstring>{L"A (1 minut)", L"C (3 minut)"}));
    EXPECT_TRUE(SelectedRows(Main("ListBox")).empty());
    EXPECT_FALSE(IsWindowEnabled(Main("ButtonRemove")));
    EXPECT_EQ(Text(Main("EditOsobaJmeno")), L"B") << "the fields keep the removed person";
}

TEST_F(WindowTest, FastRunOfOneTwoFiveTen) {
    for (const wchar_t* t : {L"1", L"2", L"5", L"10"}) Add(std::wstring(L"osoba ") + t, t);
    Click(program, Main("ButtonGoFast"));
    EXPECT_TRUE(IsWindowVisible(program.Reseni()));
    const driver::SeenBox box = driver::CloseBox(program, 10000);
    EXPECT_EQ(box.text, L"Úkol splněn v čase 17 minut.");
    EXPECT_EQ(box.title, L"Information");
    EXPECT_EQ(box.buttons, 1);
    EXPECT_EQ(Rows(Reseni("ListBox2")), (std::vector<std::wstring>{L"osoba 5 (5 minut)", L"osoba 10 (10 minut)",
                                                                    L"osoba 1 (1 minut)", L"osoba 2 (2 minut)"}));
    EXPECT_TRUE(Rows(Reseni("ListBox1")).empty());
    EXPECT_TRUE(Rows(Reseni("ListBoxSkupina")).empty());
    EXPECT_EQ(Text(Reseni("LabelTime")), L"17 min.");
    EXPECT_EQ(Panel(1), L"čas: 17");
    EXPECT_EQ(Panel(2), L"Úkol dokončen.");
    EXPECT_EQ(driver::RectInParent(Reseni("GroupBoxSkupina")).left, 0) << "a fast crossing places the frame once";
    EXPECT_TRUE(driver::PanelRaised(Reseni("StatusBar1"), 0)) << "21 steps flip the indicator to raised";
}

TEST_F(WindowTest, TheUsersSelectionBetweenPlanningAndBoardingDecidesWhoCrosses) {
    for (const wchar_t* t : {L"1", L"2", L"5", L"10"}) Add(t, t);
    Click(program, Main("ButtonGo"));  // a normal run: a step every 51 ticks
    const HWND start = Reseni("ListBox1");
    ASSERT_TRUE(driver::WaitFor([&] { return SelectedRows(start) == std::vector<int>{0, 1}; }, 5000));
    ClickRow(program, start, 1, MK_CONTROL);  // 2 leaves the pair
    ClickRow(program, start, 3, MK_CONTROL);  // 10 joins it
    EXPECT_EQ(SelectedRows(start), (std::vector<int>{0, 3}));
    ASSERT_TRUE(driver::WaitFor([&] { return Rows(Reseni("ListBoxSkupina")).size() == 2; }, 5000));
    EXPECT_EQ(Rows(Reseni("ListBoxSkupina")), (std::vector<std::wstring>{L"1 (1 minut)", L"10 (10 minut)"}));
}

TEST_F(WindowTest, HiddenSolutionWindowRunsOnToItsBox) {
    Add(L"A", L"1");
    Click(program, Main("ButtonGo"));
    ASSERT_TRUE(IsWindowVisible(program.Reseni()));
    program.Deliver(program.Reseni(), WM_CLOSE);
    EXPECT_FALSE(IsWindowVisible(program.Reseni()));
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    const driver::SeenBox box = driver::CloseBox(program, 10000);
    EXPECT_EQ(box.text, L"Úkol splněn v čase 1 minut.");
    EXPECT_FALSE(IsWindowVisible(program.Reseni()));
    Click(program, Main("ButtonGoFast"));
    EXPECT_TRUE(IsWindowVisible(program.Reseni()));
}

TEST_F(WindowTest, MinimisingTheMainWindowTakesTheSolutionWindowWithIt) {
    Click(program, Main("ButtonGoFast"));
    driver::CloseBox(program, 5000);
    program.Deliver(program.Main(), WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(program.Main()));
    EXPECT_FALSE(IsWindowVisible(program.Reseni()));
    EXPECT_TRUE(IsIconic(program.Application()));
    program.Deliver(program.Application(), WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    EXPECT_TRUE(IsWindowVisible(program.Reseni()));
}

// The run's menu commands, as its entries send them: pause, a step forward and back, the log.
TEST_F(WindowTest, PauseStepsAndTheLogThroughTheRunsCommands) {
    for (const wchar_t* t : {L"1", L"2", L"5", L"10"}) Add(t, t);
    Click(program, Main("ButtonGo"));
    auto command = [&](int which) { program.Deliver(program.Reseni(), WM_COMMAND, 1000 + which); };
    command(0);  // Pozastavit
    EXPECT_EQ(Panel(2), L"Pozastaveno.");
    command(1);  // Další krok: the planning
    EXPECT_EQ(SelectedRows(Reseni("ListBox1")), (std::vector<int>{0, 1}));
    EXPECT_EQ(Panel(2), L"Pozastaveno: Vytváření skupiny pro průchod tunelem");
    command(1);
    command(1);  // boarded and crossed
    EXPECT_EQ(Rows(Reseni("ListBoxSkupina")), (std::vector<std::wstring>{L"1 (1 minut)", L"2 (2 minut)"}));
    EXPECT_EQ(Text(Reseni("LabelTime")), L"2 min.");
    command(2);  // Předchozí krok
    EXPECT_EQ(Text(Reseni("LabelTime")), L"0 min.");
    EXPECT_EQ(Panel(2), L"Pozastaveno: Průchod tunelem...");
    command(3);  // Kopírovat průběh: nothing logged yet, nothing copied
    command(1);
    command(3);
    ASSERT_TRUE(driver::WaitFor([] { return OpenClipboard(nullptr) != FALSE; }, 3000));
    const auto* text = static_cast<const wchar_t*>(GetClipboardData(CF_UNICODETEXT));
    EXPECT_EQ(std::wstring(text ? text : L""), L"Tam: 1, 2 (2 min), celkem 2\r\n");
    CloseClipboard();
    Sleep(700);
    EXPECT_EQ(Text(Reseni("LabelTime")), L"2 min.") << "the paused run stands still";
    command(0);  // Pokračovat
    EXPECT_EQ(Panel(2), L"Skupina za tunelem");
}

TEST_F(WindowTest, TheContextMenuOpensOnTheListsAndTheBackdrop) {
    Click(program, Main("ButtonGoFast"));
    driver::CloseBox(program, 5000);
    for (const char* control : {"ListBox1", "Image1", "ListBoxSkupina"}) {
        SCOPED_TRACE(control);
        RECT rect;
        GetWindowRect(Reseni(control), &rect);
        SendNotifyMessageW(Reseni(control), WM_CONTEXTMENU, WPARAM(Reseni(control)), MAKELPARAM(rect.left + 5, rect.top + 5));
        HWND menu = nullptr;
        ASSERT_TRUE(driver::WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) && IsWindowVisible(menu); }, 3000));
        PostMessageW(program.Reseni(), WM_CANCELMODE, 0, 0);
        ASSERT_TRUE(driver::WaitFor([&] { return !IsWindowVisible(menu); }, 3000));
    }
}

// A seeded random stream of input: clicks on any control, keys, texts, closing and minimising,
// the run's commands; boxes closed as they come. The program must answer every event within a
// second and end normally afterwards. ZUR_MONKEY_SECONDS and ZUR_MONKEY_SEED run it longer or again.
TEST_F(WindowTest, RandomInputNeverBreaksTheProgram) {
    const char* secondsText = getenv("ZUR_MONKEY_SECONDS");
    const char* seedText = getenv("ZUR_MONKEY_SEED");
    const DWORD seconds = secondsText ? DWORD(atoi(secondsText)) : 8;
    const unsigned seed = seedText ? unsigned(strtoul(seedText, nullptr, 10)) : unsigned(GetTickCount());
    printf("monkey seed %u, %lu s\n", seed, seconds);
    srand(seed);
    std::vector<std::pair<bool, std::string_view>> controls;
    for (const auto& c : zur::FormMainForm.Controls) controls.push_back({true, c.Name});
    for (const auto& c : zur::FormReseniForm.Controls) controls.push_back({false, c.Name});
    const wchar_t* texts[] = {L"1", L"10", L" 7", L"7 ", L"", L"x", L"$FF", L"-3", L"Žofie", L"2147483647"};
    const DWORD start = GetTickCount();
    long events = 0;
    while (GetTickCount() - start < seconds * 1000) {
        if (HWND box = program.MessageBoxWindow()) {
            SendNotifyMessageW(box, WM_COMMAND, IDOK, 0);
            driver::WaitFor([&] { return !IsWindow(box); }, 1000);
            continue;
        }
        const auto& [main, name] = controls[std::size_t(rand()) % controls.size()];
        const HWND control = main ? Main(name) : Reseni(name);
        const SIZE size = driver::ClientSize(control);
        const LPARAM at = MAKELPARAM(rand() % std::max<LONG>(size.cx, 1), rand() % std::max<LONG>(size.cy, 1));
        const WPARAM modifiers = rand() % 4 == 0 ? MK_CONTROL : rand() % 4 == 0 ? MK_SHIFT : 0;
        switch (rand() % 9) {
        case 0:
        case 1:
        case 2:
            program.Deliver(control, WM_LBUTTONDOWN, MK_LBUTTON | modifiers, at);
            program.Deliver(control, WM_LBUTTONUP, modifiers, at);
            break;
        case 3: driver::SetText(rand() % 2 ? Main("Edit") : Main("EditOsobaJmeno"), texts[rand() % 10]); break;
        case 4: {
            const UINT keys[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_UP, VK_DOWN, VK_HOME, VK_END};
            program.Deliver(control, WM_KEYDOWN, keys[rand() % 8], 1);
            program.Deliver(control, WM_KEYUP, keys[rand() % 8], 0xC0000001);
            break;
        }
        case 5: Click(program, rand() % 2 ? Main("ButtonGoFast") : Main("ButtonGo")); break;
        case 6: program.Deliver(program.Reseni(), WM_COMMAND, 1000 + rand() % 4); break;
        case 7:
            if (rand() % 2)
                program.Deliver(program.Reseni(), WM_CLOSE);
            else
                program.Deliver(program.Main(), WM_SYSCOMMAND, SC_MINIMIZE);
            break;
        default: program.Deliver(program.Application(), WM_SYSCOMMAND, SC_RESTORE); break;
        }
        DWORD_PTR result;
        ASSERT_TRUE(SendMessageTimeoutW(program.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result))
            << "no answer within a second; seed " << seed;
        ++events;
    }
    printf("monkey: %ld events\n", events);
    while (HWND box = program.MessageBoxWindow()) {
        SendNotifyMessageW(box, WM_COMMAND, IDOK, 0);
        driver::WaitFor([&] { return !IsWindow(box); }, 1000);
    }
    SendNotifyMessageW(program.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(5000), 0) << "seed " << seed;
}

TEST_F(WindowTest, ClosingTheMainWindowEndsTheProgramWithCodeZero) {
    SendNotifyMessageW(program.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(5000), 0);
}

TEST_F(WindowTest, ClosingTheMainWindowDuringARunEndsTheProgram) {
    for (const wchar_t* t : {L"1", L"2", L"5", L"10"}) Add(t, t);
    Click(program, Main("ButtonGo"));
    Sleep(300);
    SendNotifyMessageW(program.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(5000), 0);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s ZUR_P.exe\n", argv[0]);
        return 2;
    }
    executable = driver::ExecutableFromArgument(argv[1]);
    return RUN_ALL_TESTS();
}
