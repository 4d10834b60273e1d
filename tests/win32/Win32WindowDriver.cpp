// The window tables through the real ZUR_P.exe under wine, driven from this process as a user
// would drive it: messages and keys from the system's input queue, boxes read and closed as they
// come. The run's ticks come from the program's own timer, so a normal run takes its real time.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "../ui/WindowDriver.h"
#include "Driver.h"
#include "core/Program.h"
#include "win32/Text.h"

namespace zur::test {
namespace {

std::wstring executable;

WPARAM MouseKeysOf(Modifier modifier) {
    return modifier == Modifier::Control ? MK_CONTROL : modifier == Modifier::Shift ? MK_SHIFT : 0;
}

class Win32Driver final : public WindowDriver {
public:
    Win32Driver() : program_(executable) {}

    std::string ApplicationTitle() override { return ToUtf8(driver::Text(program_.Application())); }

    void Type(std::string_view field, const std::string& text) override {
        driver::SetText(Handle(field), Wide(CrLfLines(text)));
    }
    void Click(std::string_view control) override { driver::Click(program_, Handle(control)); }
    void ClickRow(std::string_view list, int row, Modifier modifier) override {
        driver::ClickRow(program_, Handle(list), row, MouseKeysOf(modifier));
    }
    void Press(Key key, Modifier modifier) override {
        const WORD virtualKey = key == Key::Tab || key == Key::BackTab ? VK_TAB
                                : key == Key::Enter                    ? VK_RETURN
                                : key == Key::Escape                   ? VK_ESCAPE
                                : key == Key::Space                    ? VK_SPACE
                                : key == Key::C                        ? WORD('C')
                                : key == Key::Up                       ? VK_UP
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
    void ChooseFromMenu(std::string_view control, MenuOpening opening, char accessKey) override {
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
    void Close(const FormDescription& window) override { program_.Deliver(Form(window), WM_CLOSE); }

    std::string Text(std::string_view control) override { return LfLines(ToUtf8(driver::Text(Handle(control)))); }
    std::vector<std::string> Rows(std::string_view list) override {
        std::vector<std::string> rows;
        for (const std::wstring& row : driver::Rows(Handle(list))) rows.push_back(ToUtf8(row));
        return rows;
    }
    std::vector<int> Selection(std::string_view list) override { return driver::SelectedRows(Handle(list)); }
    bool RowsShownWhole(std::string_view list) override { return driver::RowsShownWhole(program_, Handle(list)); }
    bool Enabled(std::string_view control) override { return IsWindowEnabled(Handle(control)); }
    int Left(std::string_view control) override { return driver::RectInParent(Handle(control)).left; }
    std::string PanelText(std::string_view bar, int panel) override {
        return ToUtf8(driver::PanelText(program_, Handle(bar), panel));
    }
    bool PanelRaised(std::string_view bar, int panel) override { return driver::PanelRaised(Handle(bar), panel); }
    bool Visible(const FormDescription& window) override { return IsWindowVisible(Form(window)); }
    std::string Focus() override {
        GUITHREADINFO info{sizeof info};
        GetGUIThreadInfo(program_.ThreadId(), &info);
        for (const FormDescription* form : Forms)
            for (const ControlDescription& c : form->Controls)
                if (info.hwndFocus && Handle(c.Name) == info.hwndFocus) return std::string(c.Name);
        return {};
    }
    // A control with a name of its own gives it through its accessible object. Any other is named
    // by the label that stands right before it in its window's stacking order, without its closing
    // colon, as the system's accessibility layer does.
    std::string AccessibleName(std::string_view control) override {
        if (!Control(FormOfControl(control), control).AccessibleName.empty())
            return ToUtf8(driver::AccessibleName(Handle(control)));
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
    HWND Handle(std::string_view control) const { return program_.Control(control); }
    // Keys go to the foreground window: the program's window that has the focus.
    void ToTheFront() {
        GUITHREADINFO info{sizeof info};
        GetGUIThreadInfo(program_.ThreadId(), &info);
        const HWND window = info.hwndActive ? info.hwndActive : program_.Main();
        SetForegroundWindow(window);
        driver::WaitFor([&] { return GetForegroundWindow() == window; }, 3000);
    }

    driver::Program program_;
    WORD boxKey_ = VK_RETURN;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram() { return std::make_unique<Win32Driver>(); }

}  // namespace zur::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ZUR_P.exe\n", argv[0]);
        return 2;
    }
    zur::test::executable = driver::ExecutableFromArgument(argv[1]);
    return RUN_ALL_TESTS();
}
