// The solution window: the tunnel seen from the side, the lists before, behind and inside it,
// the time label and the status bar, all driven by the core's run.
#pragma once

#include "core/Program.h"
#include "win32/Form.h"

class TFormReseni final : public TForm, public zur::TRunWindow {
public:
    // The program outlives the window; the window shows the program's run from now on.
    explicit TFormReseni(zur::TProgram& program);
    ~TFormReseni() override;

    // Shows the window where it last stood (first at its designed place) and brings it to the front.
    void ShowInFront();

    // Runs once the window and its controls exist.
    void FormCreate() {}
    // One tick of Timer1.
    void MoveWithGroup() { program_.Run.MoveWithGroup(); }

    // The run's port.
    void SetIndicatorBevel(zur::PanelBevel bevel) override;
    void SetTimeText(const std::string& text) override;
    void SetStatusText(const std::string& text) override;
    void SetLabelTime(const std::string& text) override;
    void SetGroupLeft(int left) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowCompletion(const std::string& text) override;
    void SetClipboardText(const std::string& text) override;

    // The context menu's entries carry these command identifiers, RunCommand's order from the first.
    static constexpr UINT FirstRunCommand = 1000;

private:
    void ControlEvent(std::string_view, int) override {}
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetPanel(int panel, const std::string& text, UINT bevel = 0);
    void OpenRunMenu(POINT screen);

    zur::TProgram& program_;
    bool timerEnabled_ = false;
};
