// A window of the Windows program built from the core's window description: one helper makes
// every control and lays it out at the screen's scale. The window is the controller's port to it:
// it passes on what the user does there as the controller's events, and carries out the
// controller's commands with the system's calls. It holds no rule of the program's own.
#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Controller.h"

class ListBoxView;
class TimelineView;

class TForm : public zur::WindowPort {
public:
    // The context menu's entries carry these command identifiers, RunCommand's order from the first.
    static constexpr UINT FirstRunCommand = 1000;
    // Each control's identifier as a child window: this plus its ControlId's number.
    static constexpr int FirstControlId = 100;

    // Creates the window hidden, with all its controls, and attaches it and its lists to the
    // controller, which outlives the window. It is owned, so that it has no task-bar entry of its
    // own: by the program's task-bar window, or, when it minimises alone, by a window never shown.
    TForm(const zur::FormDescription& form, zur::TController& controller);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return window_; }
    // The control of this window that the child window is, if it is one.
    std::optional<zur::ControlId> ControlOf(HWND child) const;
    // A key of the event loop's that the controller has a rule for and the system's controls do
    // not (Ctrl+C); true when the controller took it, and the system is not to handle it as well.
    bool TakeKey(const MSG& message);

    // The lists' changes from the one to the other (a tick's) are drawn once, at the end.
    void BeginListBatch();
    void EndListBatch();

    // Design pixels on this screen, and back.
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }
    int Unscaled(int pixels) const { return MulDiv(pixels, 96, dpi_); }

    void SetText(zur::ControlId control, const std::string& text) override;
    std::string Text(zur::ControlId control) const override;
    void SetEnabled(zur::ControlId control, bool enabled) override;
    void SetBounds(zur::ControlId control, zur::Rect bounds) override;
    void SetPanelText(zur::ControlId control, int panel, const std::string& text) override;
    void SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) override;
    void Announce(zur::ControlId bar) override;
    void SetKeyboardRow(zur::ControlId list, int row) override;
    void SetTopRow(zur::ControlId list, int row) override;
    void SetFocus(zur::ControlId control) override;
    void SetWindow(zur::WindowCommand command) override;
    void OpenMenu(zur::Point at, std::span<const zur::RunMenuItem> items) override;
    void PictureChanged(zur::ControlId picture, int height) override;
    void CloseMenu() override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND Child(zur::ControlId control) const { return controls_[std::size_t(control)]; }
    std::wstring WideText(zur::ControlId control) const;
    void SetWideText(zur::ControlId control, const std::wstring& text);  // a self-sizing label takes its size anew
    void SetPanel(zur::ControlId control, int panel);
    void Layout();
    void Place(zur::ControlId control);
    HFONT FontFor(const zur::ControlDescription& control);
    LRESULT ControlColour(HDC dc, HWND control);
    void ReportSize(WPARAM kind);
    void ReportView(zur::ControlId list);  // where the list stands, and the rows that it shows whole

    const zur::FormDescription& form_;
    zur::TController& controller_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    HBRUSH background_ = nullptr;
    std::array<HWND, zur::ControlCount> controls_{};       // this window's, by identifier
    std::array<zur::Rect, zur::ControlCount> bounds_{};    // where each stands, as last placed
    std::array<HBRUSH, zur::ControlCount> brushes_{};      // fills of controls with a colour of their own
    std::array<WNDPROC, zur::ControlCount> procs_{};       // the system's procedures of those that take the focus
    std::array<std::unique_ptr<ListBoxView>, zur::ControlCount> lists_;
    std::array<std::unique_ptr<TimelineView>, zur::ControlCount> pictures_;
    std::map<std::pair<int, bool>, HFONT> fonts_;  // by height and weight, at the current scale
    std::vector<std::pair<std::wstring, zur::PanelBevel>> panels_;  // the status bar's, from the left
    bool attached_ = false;  // the controller drives the window, and hears of it
    bool iconic_ = false;    // minimised, as the last WM_SIZE said: a restore is told from a resize by it
    RECT stood_{};           // where the window stood when it was last minimised
};
