// Builds the solution window from its description and presents what the run writes into it.
#include "win32/ZUR_reseni.h"

#include <commctrl.h>
#include <mmsystem.h>
#include <windowsx.h>

#include <cstring>

#include "win32/Application.h"
#include "win32/Text.h"

namespace {
constexpr UINT_PTR Timer1Id = 1;
}

TFormReseni::TFormReseni(zur::TProgram& program)
    : TForm(zur::FormReseniForm,
            [&](std::string_view name) -> zur::EntryList& {
                return name == "ListBox1"   ? program.Run.StartList()
                       : name == "ListBox2" ? program.Run.FarList()
                                            : program.Run.GroupList();
            },
            app::SoloOwner()),
      program_(program) {
    program_.Run.SetWindow(this);
    FormCreate();
}

TFormReseni::~TFormReseni() {
    SetTimerEnabled(false);
    program_.Run.SetWindow(nullptr);
}

void TFormReseni::ShowInFront() {
    const bool minimised = IsIconic(Handle());
    ShowWindow(Handle(), minimised ? SW_SHOWNA : SW_SHOW);
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | (minimised ? SWP_NOACTIVATE : 0));
    if (!minimised) SetForegroundWindow(Handle());
}

void TFormReseni::SetPanel(int panel, const std::string& text, UINT bevel) {
    const HWND bar = Control("StatusBar1");
    SendMessageW(bar, SB_SETTEXTW, WPARAM(panel) | bevel, LPARAM(Wide(text).c_str()));
    // Announced to assistive technology, which reads the panel (a child of the bar) by its text.
    if (panel > 0) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, bar, OBJID_CLIENT, panel + 1);
}

void TFormReseni::SetIndicatorBevel(zur::PanelBevel bevel) {
    SetPanel(0, {}, bevel == zur::PanelBevel::Raised ? SBT_POPOUT : 0);
}

void TFormReseni::SetTimeText(const std::string& text) { SetPanel(1, text); }

void TFormReseni::SetStatusText(const std::string& text) { SetPanel(2, text); }

void TFormReseni::SetLabelTime(const std::string& text) { SetText("LabelTime", Wide(text)); }

void TFormReseni::SetGroupLeft(int left) {
    const zur::Rect frame = zur::Control(zur::FormReseniForm, "GroupBoxSkupina").Bounds;
    SetWindowPos(Control("GroupBoxSkupina"), nullptr, Scaled(left), Scaled(frame.Top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormReseni::SetTimerEnabled(bool enabled) {
    if (enabled == timerEnabled_) return;
    timerEnabled_ = enabled;
    if (enabled) {
        // Ticks of 10 ms as closely as the system allows: its default clock runs at 15.6 ms.
        timeBeginPeriod(1);
        SetTimer(Handle(), Timer1Id, zur::TimerInterval, nullptr);
    } else {
        KillTimer(Handle(), Timer1Id);
        timeEndPeriod(1);
    }
}

void TFormReseni::ShowCompletion(const std::string& text) {
    app::ShowBox(zur::CompletionBox(text));
}

void TFormReseni::SetClipboardText(const std::string& text) {
    std::wstring wide;
    for (wchar_t c : Wide(text)) {
        if (c == L'\n') wide += L'\r';  // the clipboard's lines end in CR LF
        wide += c;
    }
    if (!OpenClipboard(Handle())) return;
    EmptyClipboard();
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

void TFormReseni::OpenRunMenu(POINT screen) {
    const HMENU menu = CreatePopupMenu();
    for (const zur::RunMenuItem& item : program_.Run.MenuItems())
        AppendMenuW(menu, MF_STRING | (item.Enabled ? MF_ENABLED : MF_GRAYED), FirstRunCommand + UINT(item.Command),
                    Wide(item.Caption).c_str());
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, 0,
                                            Handle(), nullptr));
    DestroyMenu(menu);
    if (chosen >= FirstRunCommand) program_.Run.Execute(zur::RunCommand(chosen - FirstRunCommand));
}

LRESULT TFormReseni::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CONTEXTMENU: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == -1) {
            // From the keyboard (the menu key, Shift+F10): at the control that has the focus.
            RECT focus{};
            GetWindowRect(GetFocus() && IsChild(Handle(), GetFocus()) ? GetFocus() : Handle(), &focus);
            at = {focus.left + (focus.right - focus.left) / 2, focus.top + (focus.bottom - focus.top) / 2};
        }
        OpenRunMenu(at);
        return 0;
    }
    case WM_COMMAND:
        if (lParam == 0 && LOWORD(wParam) >= FirstRunCommand && LOWORD(wParam) <= FirstRunCommand + 3) {
            program_.Run.Execute(zur::RunCommand(LOWORD(wParam) - FirstRunCommand));
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == Timer1Id) MoveWithGroup();
        return 0;
    case WM_CLOSE: {
        // Closing only hides the window; the run goes on.
        const bool wasActive = GetActiveWindow() == Handle();
        ShowWindow(Handle(), SW_HIDE);
        if (wasActive && app::MainWindow()) SetActiveWindow(app::MainWindow());
        return 0;
    }
    default: break;
    }
    return TForm::HandleMessage(message, wParam, lParam);
}
