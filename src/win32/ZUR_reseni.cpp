// Builds the solution window from its description and presents what the run writes into it.
#include "win32/ZUR_reseni.h"

#include <commctrl.h>
#include <mmsystem.h>

#include "win32/Application.h"
#include "win32/Text.h"

namespace {
constexpr UINT_PTR kTimer1 = 1;
}

TFormReseni::TFormReseni(zur::TProgram& program)
    : TForm(zur::FormReseniForm,
            [&](std::string_view name) -> zur::EntryList& {
                return name == "ListBox1"   ? program.Run.StartList()
                       : name == "ListBox2" ? program.Run.FarList()
                                            : program.Run.GroupList();
            }),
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
    SendMessageW(Control("StatusBar1"), SB_SETTEXTW, WPARAM(panel) | bevel, LPARAM(Wide(text).c_str()));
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
        SetTimer(Handle(), kTimer1, zur::TimerInterval, nullptr);
    } else {
        KillTimer(Handle(), kTimer1);
        timeEndPeriod(1);
    }
}

void TFormReseni::ShowCompletion(const std::string& text) {
    app::ShowProgramBox(Wide(text), L"Information", MB_ICONINFORMATION);
}

LRESULT TFormReseni::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimer1) MoveWithGroup();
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
