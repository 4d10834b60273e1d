// A window of the Windows program built from the core's window description: one helper makes
// every control and lays it out at the screen's scale. The window is the program's port to it: it
// hands each control's event to the handler its description names, and closes, minimises and
// resizes as the description says. It holds no rule of the program's own.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Program.h"

class ListBoxView;

class TForm : public zur::WindowPort {
public:
    // The context menu's entries carry these command identifiers, RunCommand's order from the first.
    static constexpr UINT FirstRunCommand = 1000;

    // Creates the window hidden, with all its controls, and attaches it to the program as the
    // window's port; the program outlives the window. It is owned, so that it has no task-bar entry
    // of its own: by the program's task-bar window, or, when it minimises alone, by a window never shown.
    TForm(const zur::FormDescription& form, zur::TProgram& program);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return window_; }
    HWND Control(std::string_view name) const { return controls_.at(name); }

    // Design pixels on this screen.
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

    void SetText(std::string_view control, const std::string& text) override;
    std::string Text(std::string_view control) const override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetLeft(std::string_view control, int left) override;
    void SetPanelText(std::string_view control, int panel, const std::string& text) override;
    void SetPanelBevel(std::string_view control, int panel, zur::PanelBevel bevel) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowBox(const zur::BoxDescription& box) override;
    void SetClipboardText(const std::string& text) override;
    void ShowInFront() override;

protected:
    zur::TProgram& program_;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    std::wstring WideText(std::string_view name) const;
    void SetWideText(std::string_view name, const std::wstring& text);  // a self-sizing label takes its size anew
    void SetPanel(std::string_view control, int panel);
    void OpenRunMenu(POINT screen);
    void Layout();
    // Where the control stands at the window's size: as designed, but the control of a resizable
    // window fills it less its designed margins.
    void Place(const zur::ControlDescription& c);
    HFONT FontFor(const zur::ControlDescription& control);
    const zur::ControlDescription* DescriptionOf(HWND control) const;
    LRESULT ControlColour(HDC dc, HWND control);

    const zur::FormDescription& form_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    HBRUSH background_ = nullptr;
    std::map<std::string_view, HWND> controls_;
    std::map<HWND, const zur::ControlDescription*> descriptions_;
    std::map<std::pair<int, bool>, HFONT> fonts_;  // by height and weight, at the current scale
    std::vector<std::unique_ptr<ListBoxView>> lists_;
    std::map<HWND, ListBoxView*> listOf_;
    std::map<HWND, HBRUSH> brushes_;  // fills of controls with a colour of their own
    HWND focus_ = nullptr;            // the control that had the focus when the window was left
    HACCEL accelerators_ = nullptr;   // the window's keys that stand for menu commands
    bool timerEnabled_ = false;
    std::map<int, std::pair<std::wstring, zur::PanelBevel>> panels_;  // the status bar's, by number
};
