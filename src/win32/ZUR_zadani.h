// The task entry window, the program's main window: it states the task, keeps the roster of
// persons and starts normal and fast runs in the solution window.
#pragma once

#include "core/Program.h"
#include "win32/Form.h"

class TFormReseni;

class TFormMain final : public TForm, private zur::TaskEntryView {
public:
    // The program outlives the window.
    explicit TFormMain(zur::TProgram& program);
    ~TFormMain() override;

    // The window that the run buttons start and show.
    void SetSolutionWindow(TFormReseni* reseni) { reseni_ = reseni; }

    void SetDefaults();
    void ButtonAddClick();
    void ButtonRemoveClick();
    void ListBoxClick();
    void ButtonGoClick() { StartRun(false); }
    void ButtonGoFastClick() { StartRun(true); }

private:
    void ControlEvent(std::string_view name, int notification) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowPerson(const std::string& name, const std::string& time) override;
    void SetRemoveEnabled(bool enabled) override;
    void StartRun(bool fast);

    zur::TProgram& program_;
    TFormReseni* reseni_ = nullptr;
};
