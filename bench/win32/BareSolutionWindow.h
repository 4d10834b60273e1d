// The floor of the Windows solution window's tick: the same core run, through a controller of its
// own, into a window of the same kinds of system controls made with the plainest calls (no fonts
// of the design, no batching, no measuring, no drawing of its own).
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Controller.h"

class BareList;

// The solution window's controls at their design places, and the controller's commands as the
// plainest calls for them. It stands where it is told, so that it covers no other window.
class BareSolutionWindow final : public zur::WindowPort {
public:
    BareSolutionWindow(const zur::FormDescription& form, zur::TController& controller, POINT topLeft);
    ~BareSolutionWindow();
    BareSolutionWindow(const BareSolutionWindow&) = delete;
    BareSolutionWindow& operator=(const BareSolutionWindow&) = delete;

    void SetText(zur::ControlId control, const std::string& text) override;
    std::string Text(zur::ControlId control) const override;
    void SetEnabled(zur::ControlId control, bool enabled) override;
    void SetBounds(zur::ControlId control, zur::Rect b) override;
    void SetPanelText(zur::ControlId control, int panel, const std::string& text) override;
    void SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) override;
    void SetKeyboardRow(zur::ControlId list, int row) override;
    void SetTopRow(zur::ControlId list, int row) override;
    void SetFocus(zur::ControlId control) override;
    void SetWindow(zur::WindowCommand command) override;
    void OpenMenu(zur::Point, std::span<const zur::RunMenuItem>) override {}
    void Announce(zur::ControlId) override {}
    void PictureChanged(zur::ControlId, int) override {}
    void CloseMenu() override {}

private:
    HWND Child(zur::ControlId control) const { return controls_[std::size_t(control)]; }
    void SetPanel(zur::ControlId control, int panel);

    const zur::FormDescription& form_;
    zur::TController& controller_;
    HWND window_ = nullptr;
    std::array<HWND, zur::ControlCount> controls_{};
    std::array<POINT, zur::ControlCount> offsets_{};  // of a control in a frame: the frame's place
    std::vector<std::unique_ptr<BareList>> lists_;
    std::vector<std::pair<std::wstring, bool>> panels_;
};
