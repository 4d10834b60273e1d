// The window tables through the real ZUR_P.exe under wine, driven from this process as a user
// would drive it: messages and keys from the system's input queue, boxes read and closed as they
// come. The run's ticks come from the program's own timer, so a normal run takes its real time.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "../TestRun.h"
#include "../ui/WindowDriver.h"
#include "Driver.h"
#include "win32/Text.h"
#include "win32/TimelineView.h"

namespace zur::test {
namespace {

std::wstring executable;

WPARAM MouseKeysOf(Modifier modifier) {
    return modifier == Modifier::Control ? MK_CONTROL : modifier == Modifier::Shift ? MK_SHIFT : 0;
}

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::string BoxTextOf(HWND box) {
    std::wstring text = driver::BoxText(box);
    text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
    return ToUtf8(text);
}

class Win32Driver final : public WindowDriver {
public:
    Win32Driver() : program_(executable), dpi_(ScreenDpi()) {}

    std::string ApplicationTitle() override { return ToUtf8(driver::Text(program_.Application())); }

    void Type(ControlId field, const std::string& text) override {
        if (Reachable(field)) driver::SetText(Handle(field), Wide(CrLfLines(text)));
    }
    void Click(ControlId control) override {
        if (!Reachable(control)) return;
        if (zur::Control(control).Kind == ControlKind::Button) return driver::Click(program_, Handle(control));
        // Anything else the mouse clicks where it stands on the screen, which activates its window.
        RECT rect;
        GetWindowRect(Handle(control), &rect);
        driver::ClickScreen(program_, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    void ClickRow(ControlId list, int row, Modifier modifier) override {
        if (Reachable(list)) driver::ClickRow(program_, Handle(list), row, MouseKeysOf(modifier));
    }
    // The thumb of the list's scroll bar let go at the row.
    void ScrollTo(ControlId list, int row) override {
        if (Reachable(list)) program_.Deliver(Handle(list), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, row));
    }
    void Press(Key key, Modifier modifier) override {
        const WORD virtualKey = key == Key::Tab || key == Key::BackTab ? VK_TAB
                                : key == Key::Enter                    ? VK_RETURN
                                : key == Key::Escape                   ? VK_ESCAPE
                                : key == Key::Space                    ? VK_SPACE
                                : key == Key::C                        ? WORD('C')
                                : key == Key::Up                       ? VK_UP
                                : key == Key::Home                     ? VK_HOME
                                : key == Key::End                      ? VK_END
                                : key == Key::F6                       ? VK_F6
                                : key == Key::PageDown                 ? VK_NEXT
                                : key == Key::PageUp                   ? VK_PRIOR
                                                                       : VK_DOWN;
        const bool shift = key == Key::BackTab || modifier == Modifier::Shift;
        ToTheFront();
        if (modifier == Modifier::Control)
            driver::PressKeys(program_, {VK_CONTROL}, virtualKey);
        else if (shift)
            driver::PressKeys(program_, {VK_SHIFT}, virtualKey);
        else
            driver::PressKeys(program_, {}, virtualKey);
    }
    void ChooseFromMenu(ControlId control, MenuOpening opening, char accessKey) override {
        const HWND handle = Handle(control);
        if (opening == MenuOpening::RightClick) {
            RECT rect;
            GetWindowRect(handle, &rect);
            SendNotifyMessageW(handle, WM_CONTEXTMENU, WPARAM(handle), MAKELPARAM(rect.left + 5, rect.top + 5));
        } else {
            EXPECT_EQ(Focus(), control) << "the menu opens from the keyboard at the focused control";
            ToTheFront();
            if (opening == MenuOpening::MenuKey)
                driver::PressKeys(program_, {}, VK_APPS);
            else
                driver::PressKeys(program_, {VK_SHIFT}, VK_F10);
        }
        HWND menu = nullptr;
        if (!driver::WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) && IsWindowVisible(menu); }, 3000)) {
            ADD_FAILURE() << "no menu opened";
            return;
        }
        driver::PressKeys(program_, {}, LOBYTE(VkKeyScanW(wchar_t(accessKey))));
        EXPECT_TRUE(driver::WaitFor([&] { return !IsWindowVisible(menu); }, 3000)) << "the key chose no entry";
        program_.Sync();
    }
    // A disabled window's title-bar buttons take no click.
    void Close(const FormDescription& window) override {
        if (IsWindowEnabled(Form(window))) program_.Deliver(Form(window), WM_CLOSE);
    }
    // The window manager activates the next of the program's windows on screen, in their order.
    void KeyToNextWindow() override {
        GUITHREADINFO info{sizeof info};
        GetGUIThreadInfo(program_.ThreadId(), &info);
        const auto from =
            std::find_if(std::begin(Forms), std::end(Forms), [&](auto* f) { return Form(*f) == info.hwndActive; });
        if (from == std::end(Forms)) return;
        for (std::size_t step = 1; step < Forms.size(); ++step) {
            const HWND next = Form(*Forms[(std::size_t(from - std::begin(Forms)) + step) % Forms.size()]);
            if (!IsWindowVisible(next) || IsIconic(next)) continue;
            SetForegroundWindow(next);
            driver::WaitFor([&] { return GetForegroundWindow() == next; }, 3000);
            program_.Sync();
            return;
        }
    }
    // Alt+F4, which the system's default handling turns into the window's close command.
    void KeyToCloseWindow() override {
        ToTheFront();
        driver::PressKeys(program_, {VK_MENU}, VK_F4);
    }
    // Under a box, the window manager still minimises the window that stands for the program, as
    // it minimises the program's task-bar window with it.
    void Minimise(const FormDescription& window) override {
        if (IsWindowEnabled(Form(window)))
            program_.Deliver(Form(window), WM_SYSCOMMAND, SC_MINIMIZE);
        else if (window.OnMinimise == Minimising::WholeProgram)
            program_.Deliver(program_.Application(), WM_SYSCOMMAND, SC_MINIMIZE);
    }
    // The program's task-bar entry restores the window that minimises the program; a window that
    // minimises alone is restored from its own icon, which it shows while it is on screen.
    void Restore(const FormDescription& window) override {
        if (window.OnMinimise == Minimising::WholeProgram)
            program_.Deliver(program_.Application(), WM_SYSCOMMAND, SC_RESTORE);
        else if (IsWindowVisible(Form(window)))
            program_.Deliver(Form(window), WM_SYSCOMMAND, SC_RESTORE);
    }
    // Only a window with a sizing frame can be sized by the user.
    void ResizeClient(const FormDescription& window, int width, int height) override {
        const HWND form = Form(window);
        const LONG style = GetWindowLongW(form, GWL_STYLE);
        if (!(style & WS_THICKFRAME)) return;
        const SIZE client{MulDiv(width, dpi_, 96), MulDiv(height, dpi_, 96)};
        RECT outer{0, 0, client.cx, client.cy};
        AdjustWindowRectEx(&outer, DWORD(style), FALSE, DWORD(GetWindowLongW(form, GWL_EXSTYLE)));
        SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Under a window manager the window takes its new size once the manager has granted it, a
        // moment later on a busy machine; the program hears of it then.
        driver::WaitFor([&] {
            const SIZE now = driver::ClientSize(form);
            return now.cx == client.cx && now.cy == client.cy;
        }, 5000);
        program_.Sync();
    }
    void Busy(int milliseconds) override { program_.Hold(DWORD(milliseconds)); }
    void ClickBoxText() override {
        const HWND box = program_.MessageBoxWindow();
        const HWND text = box ? driver::BoxTextControl(box) : nullptr;
        if (!text) {
            ADD_FAILURE() << "no box to click into";
            return;
        }
        RECT rect;
        GetWindowRect(text, &rect);
        driver::ClickScreen(program_, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }

    std::string Text(ControlId control) override { return LfLines(ToUtf8(driver::Text(Handle(control)))); }
    std::vector<std::string> Rows(ControlId list) override {
        std::vector<std::string> rows;
        for (const std::wstring& row : driver::Rows(Handle(list))) rows.push_back(ToUtf8(row));
        return rows;
    }
    std::vector<int> Selection(ControlId list) override { return driver::SelectedRows(Handle(list)); }
    int KeyboardRow(ControlId list) override { return int(SendMessageW(Handle(list), LB_GETCARETINDEX, 0, 0)); }
    int FirstRowInView(ControlId list) override { return int(SendMessageW(Handle(list), LB_GETTOPINDEX, 0, 0)); }
    int RowsInView(ControlId list) override {
        return int(driver::ClientSize(Handle(list)).cy / SendMessageW(Handle(list), LB_GETITEMHEIGHT, 0, 0));
    }
    bool RowsShownWhole(ControlId list) override { return driver::RowsShownWhole(program_, Handle(list)); }
    bool Enabled(ControlId control) override { return IsWindowEnabled(Handle(control)); }
    std::string PanelText(ControlId bar, int panel) override {
        return ToUtf8(driver::PanelText(program_, Handle(bar), panel));
    }
    bool PanelRaised(ControlId bar, int panel) override { return driver::PanelRaised(Handle(bar), panel); }
    bool Visible(const FormDescription& window) override {
        return IsWindowVisible(Form(window)) && !IsIconic(Form(window));
    }
    // The window that minimises the program is out of sight while the task-bar entry stands for it.
    WindowState State(const FormDescription& window) override {
        const HWND form = Form(window);
        if (IsWindowVisible(form)) return IsIconic(form) ? WindowState::Minimised : WindowState::Shown;
        if (window.OnMinimise == Minimising::WholeProgram && IsIconic(program_.Application()))
            return WindowState::Minimised;
        return WindowState::Hidden;
    }
    Rect Bounds(ControlId control) override {
        const RECT rect = driver::RectInParent(Handle(control));
        auto design = [&](LONG pixels) { return MulDiv(int(pixels), 96, dpi_); };
        return {design(rect.left), design(rect.top), design(rect.right - rect.left), design(rect.bottom - rect.top)};
    }
    // The program ends soon after its main window asked it to; a program that goes on is given a
    // moment to show that it does not end.
    bool Ended() override { return program_.Exited(2000); }
    std::vector<std::string> OpenBoxes() override {
        std::vector<std::string> texts;
        for (const HWND box : program_.MessageBoxWindows()) texts.push_back(BoxTextOf(box));
        return texts;
    }
    std::optional<ControlId> Focus() override {
        GUITHREADINFO info{sizeof info};
        GetGUIThreadInfo(program_.ThreadId(), &info);
        if (!info.hwndFocus) return std::nullopt;
        for (const FormDescription* form : Forms)
            for (const ControlDescription& c : form->Controls)
                if (Handle(c.Id) == info.hwndFocus) return c.Id;
        return std::nullopt;
    }
    // A control with a name of its own gives it through its accessible object. Any other is named
    // by the label that stands right before it in its window's stacking order, without its closing
    // colon, as the system's accessibility layer does.
    int BarsDrawn(ControlId picture) override {
        // The picture draws what it shows when asked, and answers with its bars.
        static const UINT message = RegisterWindowMessageW(TimelineView::BarsDrawnMessageName);
        DWORD_PTR bars = 0;
        SendMessageTimeoutW(Handle(picture), message, 0, 0, SMTO_ABORTIFHUNG, 10000, &bars);
        return int(bars);
    }
    std::string AccessibleName(ControlId control) override {
        if (!zur::Control(control).AccessibleName.empty()) return ToUtf8(driver::AccessibleName(Handle(control)));
        const HWND before = GetWindow(Handle(control), GW_HWNDPREV);
        wchar_t className[32] = {};
        GetClassNameW(before, className, 32);
        if (_wcsicmp(className, L"Static") != 0) return {};
        std::wstring name = driver::Text(before);
        while (!name.empty() && (name.back() == L':' || name.back() == L' ')) name.pop_back();
        return ToUtf8(name);
    }
    std::string Clipboard() override {
        if (!driver::WaitFor([] { return OpenClipboard(nullptr) != FALSE; }, 3000)) return {};
        const auto* text = static_cast<const wchar_t*>(GetClipboardData(CF_UNICODETEXT));
        std::string result = text ? LfLines(ToUtf8(text)) : std::string();
        CloseClipboard();
        return result;
    }

    void CloseBoxesWith(Key key) override { boxKey_ = key == Key::Escape ? VK_ESCAPE : VK_RETURN; }
    ShownBox TakeBox() override {
        // Long enough for a normal run of the tables' rosters.
        const driver::SeenBox box = driver::CloseBox(program_, 20000, boxKey_);
        std::wstring text = box.text;
        text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
        return {ToUtf8(box.title), ToUtf8(text), box.buttons, box.ownerDisabled};
    }
    // The program's own timer delivers the ticks, so they are watched for, not counted.
    bool TickUntil(const std::function<bool()>& done, int ticks) override {
        return driver::WaitFor(done, DWORD(2000 + 10 * ticks * zur::TimerInterval));
    }

private:
    HWND Form(const FormDescription& window) const { return program_.Form(window); }
    HWND Handle(ControlId control) const { return program_.Control(control); }
    // The system gives no input to a disabled control, nor to one in a disabled window.
    bool Reachable(ControlId control) const {
        return IsWindowEnabled(Handle(control)) && IsWindowEnabled(Form(zur::Form(FormOf(control))));
    }
    // Keys go to the foreground window: the program's window that has the focus.
    void ToTheFront() {
        GUITHREADINFO info{sizeof info};
        GetGUIThreadInfo(program_.ThreadId(), &info);
        const HWND window = info.hwndActive ? info.hwndActive : program_.Main();
        SetForegroundWindow(window);
        driver::WaitFor([&] { return GetForegroundWindow() == window; }, 3000);
    }

    driver::Program program_;
    int dpi_;
    WORD boxKey_ = VK_RETURN;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram() { return std::make_unique<Win32Driver>(); }

}  // namespace zur::test

int main(int argc, char** argv) { return driver::RunTestsOf(argc, argv, zur::test::executable); }
