// The Windows program's own: its designed layout at this screen's scale, the windows' owners, its
// resources, what it tells assistive technology, the boxes on the screen, a log window sized to
// nothing, random input and its exit code. What its windows do is the window tables'.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cerrno>

#include "../TestRun.h"
#include "Driver.h"
#include "core/FormTable.h"
#include "core/Run.h"
#include "core/TaskEntry.h"
#include "win32/Text.h"

namespace {

using driver::Click;
using driver::Text;
using zur::ControlId;

std::wstring executable;

class WindowTest : public testing::Test {
protected:
    driver::Program program{executable};

    HWND Control(ControlId control) const { return program.Control(control); }
    void Add(const std::wstring& name, const std::wstring& time) {
        driver::SetText(Control(ControlId::EditOsobaJmeno), name);
        driver::SetText(Control(ControlId::Edit), time);
        Click(program, Control(ControlId::ButtonAdd));
    }
    // "Zobrazit průběh", as the run's menu sends it.
    void ShowLog() {
        program.Deliver(program.Reseni(), WM_COMMAND, 1000 + UINT(zur::RunCommand::ShowLog));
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
    // Only the window that the user can resize can be maximised.
    EXPECT_EQ(bool(style & WS_MAXIMIZEBOX), description.Maximisable);
    EXPECT_EQ(bool(style & WS_THICKFRAME), description.Resizable);
    // Owned, so that it has no task-bar entry of its own: the main window by the task-bar window, the
    // solution and log windows by a window never shown, so that each can be minimised by itself.
    const HWND owner = GetWindow(form, GW_OWNER);
    if (form == program.Main())
        EXPECT_EQ(owner, program.Application());
    else
        EXPECT_TRUE(owner && owner != program.Application() && !IsWindowVisible(owner));
    for (const zur::ControlDescription& c : description.Controls) {
        SCOPED_TRACE(std::string(c.Name()));
        const HWND control = program.Control(c.Id);
        ASSERT_TRUE(control);
        const RECT rect = driver::RectInParent(control);
        EXPECT_EQ(rect.left, c.Bounds.Left);
        EXPECT_EQ(rect.top, c.Bounds.Top);
        if (c.AutoSize) {
            EXPECT_GT(rect.right - rect.left, 0);
            // The text ends before what stands right of it.
            const int parentWidth =
                c.Parent.empty() ? description.ClientWidth : zur::Control(description, c.Parent).Bounds.Width - 2;
            const int limit = c.Id == ControlId::LabelTime          ? 424
                              : c.Parent == "GroupBox1"             ? 176
                              : c.Id == ControlId::LabelPredTunelem ? 204
                              : c.Id == ControlId::LabelTunel       ? 385
                                                                    : parentWidth;
            EXPECT_LE(rect.right, limit);
            // Whatever face stands in for the design's, its lines are the designed distance apart.
            const std::wstring text = Text(control);
            const int lines = 1 + int(std::count(text.begin(), text.end(), L'\n'));
            EXPECT_EQ(rect.bottom - rect.top, lines * zur::LineHeightOf(description, c)) << lines << " lines";
            if (c.Id != ControlId::LabelZadani) {
                EXPECT_NEAR(rect.right - rect.left, c.Bounds.Width, c.Bounds.Width / 10);
            }
        } else {
            EXPECT_EQ(rect.right - rect.left, c.Bounds.Width);
            EXPECT_EQ(rect.bottom - rect.top, c.Bounds.Height);
        }
        if ((c.Kind == zur::ControlKind::Button || c.Kind == zur::ControlKind::Label) &&
            c.Id != ControlId::LabelZadani) {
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
    EXPECT_FALSE(IsWindowVisible(program.Prubeh()));
    EXPECT_EQ(Text(program.Application()), L"Zur_p") << "the task-bar entry bears the application title";
    for (const zur::FormDescription* form : zur::Forms) ExpectLayout(program, program.Form(*form), *form);
    EXPECT_EQ(Text(Control(ControlId::LabelZadani)), Wide(zur::TaskText)) << "lines end in CR LF on this platform";
    EXPECT_EQ(driver::PanelRights(program, Control(ControlId::StatusBar1)), (std::vector<int>{20, 90, -1}));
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
    // The three small ones are bitmaps of the 16 classic colours; the 256-pixel one is a PNG, which
    // an icon holds only as 32 bits a pixel.
    struct Image {
        int width, colours, bits;
    };
    const Image images[] = {{32, 16, 4}, {16, 16, 4}, {48, 16, 4}, {0, 0, 32}};  // a width of 0 stands for 256
    for (int i = 0; i < 4; ++i) {
        const BYTE* entry = directory + 6 + 14 * i;
        EXPECT_EQ(entry[0], images[i].width);
        EXPECT_EQ(entry[2], images[i].colours);
        EXPECT_EQ(entry[6] | entry[7] << 8, images[i].bits);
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
    Click(program, Control(ControlId::ButtonGoFast));
    driver::CloseBox(program, 5000);
    driver::WaitFor([] { return false; }, 200);
    UnhookWinEvent(hook);
    EXPECT_NE(std::find(heardPanels.begin(), heardPanels.end(), 3), heardPanels.end()) << "panel 2, the status text";
}

// A box for a time text of 5,000 nines stays within the screen: its one long word is broken into
// lines, and read without the breaks it is the whole message.
TEST_F(WindowTest, ABoxNeverReachesBeyondTheScreen) {
    const std::wstring nines(5000, L'9');
    driver::SetText(Control(ControlId::Edit), nines);
    Click(program, Control(ControlId::ButtonAdd));
    const driver::SeenBox box = driver::CloseBox(program, 5000);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(program.Main(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    EXPECT_GE(box.frame.left, monitor.rcWork.left);
    EXPECT_LE(box.frame.right, monitor.rcWork.right);
    EXPECT_GE(box.frame.top, monitor.rcWork.top);
    EXPECT_LE(box.frame.bottom, monitor.rcWork.bottom);
    // The text as far as the screen holds it, cut with an ellipsis.
    std::wstring shown = box.text;
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }), shown.end());
    ASSERT_TRUE(shown.ends_with(L"\u2026"));
    shown.pop_back();
    EXPECT_EQ((L"'" + nines + L"' is not a valid integer value.").substr(0, shown.size()), shown);
}

// However small the user makes the log window, it keeps its minimum size and its list a few rows
// at the designed margin; minimised, the window goes alone.
TEST_F(WindowTest, TheLogWindowKeepsItsMinimumSizeAndMinimisesAlone) {
    ShowLog();
    ASSERT_TRUE(IsWindowVisible(program.Prubeh()));
    SetWindowPos(program.Prubeh(), nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    program.Sync();
    const SIZE client = driver::ClientSize(program.Prubeh());
    EXPECT_GE(client.cx, zur::FormPrubehForm.MinClientWidth);
    EXPECT_GE(client.cy, zur::FormPrubehForm.MinClientHeight);
    const RECT rect = driver::RectInParent(program.Control(ControlId::ListBoxPrubeh));
    EXPECT_EQ(rect.left, 8);
    EXPECT_EQ(rect.top, 8);
    EXPECT_EQ(rect.right, client.cx - 8);
    EXPECT_EQ(rect.bottom, client.cy - 8);
    program.Deliver(program.Prubeh(), WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(IsIconic(program.Prubeh()));
    EXPECT_TRUE(IsWindowVisible(program.Main()) && !IsIconic(program.Main()));
    EXPECT_FALSE(IsIconic(program.Application()));
}

// A seeded random stream of input: clicks on any control, keys, texts, closing and minimising,
// the run's commands; boxes closed as they come. The program must answer every event within a
// second and end normally afterwards. ZUR_MONKEY_SECONDS and ZUR_MONKEY_SEED run it longer or again.
TEST_F(WindowTest, RandomInputNeverBreaksTheProgram) {
    const char* secondsText = getenv("ZUR_MONKEY_SECONDS");
    const char* seedText = getenv("ZUR_MONKEY_SEED");
    // Any 32-bit unsigned number; anything else is refused, never read as 0.
    const auto number = [](const char* name, const char* text) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = strtoull(text, &end, 10);
        if (end == text || *end || errno || value > 0xFFFFFFFFull || *text == '-') {
            ADD_FAILURE() << name << " \"" << text << "\" is not a number from 0 to 4294967295";
            return 0u;
        }
        return unsigned(value);
    };
    const DWORD seconds = secondsText ? number("ZUR_MONKEY_SECONDS", secondsText) : 8;
    const unsigned seed = seedText ? number("ZUR_MONKEY_SEED", seedText) : unsigned(GetTickCount());
    if (HasFailure()) return;
    printf("monkey seed %u, %lu s\n", seed, seconds);
    srand(seed);
    std::vector<ControlId> controls;
    for (const zur::FormDescription* form : zur::Forms)
        for (const auto& c : form->Controls) controls.push_back(c.Id);
    const wchar_t* texts[] = {L"1", L"10", L" 7", L"7 ", L"", L"x", L"$FF", L"-3", L"Žofie", L"2147483647"};
    const DWORD start = GetTickCount();
    long events = 0;
    while (GetTickCount() - start < seconds * 1000) {
        if (HWND box = program.MessageBoxWindow()) {
            SendNotifyMessageW(box, WM_COMMAND, IDOK, 0);
            driver::WaitFor([&] { return !IsWindow(box); }, 1000);
            continue;
        }
        const HWND control = program.Control(controls[std::size_t(rand()) % controls.size()]);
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
        case 3:
            driver::SetText(Control(rand() % 2 ? ControlId::Edit : ControlId::EditOsobaJmeno), texts[rand() % 10]);
            break;
        case 4: {
            const UINT keys[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_UP, VK_DOWN, VK_HOME, VK_END};
            program.Deliver(control, WM_KEYDOWN, keys[rand() % 8], 1);
            program.Deliver(control, WM_KEYUP, keys[rand() % 8], 0xC0000001);
            break;
        }
        case 5: Click(program, Control(rand() % 2 ? ControlId::ButtonGoFast : ControlId::ButtonGo)); break;
        case 6:
            program.Deliver(rand() % 2 ? program.Reseni() : program.Prubeh(), WM_COMMAND,
                            1000 + rand() % (int(zur::LastRunCommand) + 1));
            break;
        case 7:
            if (rand() % 2)
                program.Deliver(rand() % 2 ? program.Reseni() : program.Prubeh(), WM_CLOSE);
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
    Click(program, Control(ControlId::ButtonGo));
    Sleep(300);
    SendNotifyMessageW(program.Main(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(5000), 0);
}

}  // namespace

int main(int argc, char** argv) { return driver::RunTestsOf(argc, argv, executable); }
