// Builds the task entry window from its description and forwards its events to the task entry.
#include "win32/ZUR_zadani.h"

#include "win32/Application.h"
#include "win32/Text.h"
#include "win32/ZUR_reseni.h"

TFormMain::TFormMain(zur::TProgram& program)
    : TForm(zur::FormMainForm, [&](std::string_view) -> zur::EntryList& { return program.Task.Entries; }, app::Handle()),
      program_(program) {
    app::SetMainWindow(Handle());
    program_.Task.SetView(this);
    SetDefaults();
}

TFormMain::~TFormMain() { program_.Task.SetView(nullptr); }

void TFormMain::SetDefaults() {
    // The task text; the window has had no maximise button since its creation.
    SetText("LabelZadani", Wide(zur::TaskText));
}

void TFormMain::ButtonAddClick() {
    program_.Task.AddTypedPerson(ToUtf8(TextOf("EditOsobaJmeno")), ToUtf8(TextOf("Edit")));
}

void TFormMain::ButtonRemoveClick() { program_.Task.RemoveCurrentPerson(); }

void TFormMain::ListBoxClick() { program_.Task.ShowCurrentPerson(); }

void TFormMain::ShowPerson(const std::string& name, const std::string& time) {
    SetText("EditOsobaJmeno", Wide(name));
    SetText("Edit", Wide(time));
}

void TFormMain::SetRemoveEnabled(bool enabled) {
    const HWND button = Control("ButtonRemove");
    // A disabled button cannot keep the focus: it moves on to the next control in the tab order,
    // as Tab would move it, so that the keyboard goes on working.
    if (!enabled && GetFocus() == button)
        if (const HWND next = GetNextDlgTabItem(Handle(), button, FALSE); next && next != button) SetFocus(next);
    EnableWindow(button, enabled);
}

void TFormMain::StartRun(bool fast) {
    program_.StartRun(fast);
    reseni_->ShowInFront();
}

void TFormMain::ControlEvent(std::string_view name, int notification) {
    if (name == "ListBox" && notification == LBN_SELCHANGE) return ListBoxClick();
    if (notification != BN_CLICKED) return;
    if (name == "ButtonAdd") ButtonAddClick();
    if (name == "ButtonRemove") ButtonRemoveClick();
    if (name == "ButtonGo") ButtonGoClick();
    if (name == "ButtonGoFast") ButtonGoFastClick();
}

LRESULT TFormMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SYSCOMMAND:
        // Minimising the main window minimises the whole program.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            app::Minimize();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing the main window ends the program, also in the middle of a run.
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return TForm::HandleMessage(message, wParam, lParam);
}
