// A window of the Windows program built from the core's window description: one helper makes
// every control, lays it out at the screen's scale, and routes its events to the window.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryList.h"
#include "core/Forms.h"

class ListBoxView;

// The entry list that a list box of that name shows.
using ListBinding = std::function<zur::EntryList&(std::string_view name)>;

class TForm {
public:
    // Creates the window hidden, owned by owner (so that it has no task-bar entry of its own), with
    // all its controls.
    TForm(const zur::FormDescription& form, const ListBinding& lists, HWND owner);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return window_; }
    HWND Control(std::string_view name) const { return controls_.at(name); }
    std::wstring TextOf(std::string_view name) const;
    void SetText(std::string_view name, const std::wstring& text);  // a self-sizing label takes its size anew

    // Design pixels on this screen.
    int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

protected:
    // A control's event: a click, a change of the user's selection in a list (after the list has
    // taken it), and so on. Runs inside the error display's catch.
    virtual void ControlEvent(std::string_view name, int notification) = 0;
    // Messages of the window that the form does not handle itself; DefWindowProc by default.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls(const ListBinding& lists);
    void Layout();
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
};
