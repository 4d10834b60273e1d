// The picture that the core draws through its drawing port (the run's timeline), painted with GDI
// in a child window that scrolls up and down where the picture is taller than the window.
#pragma once

#include <windows.h>

#include <functional>

#include "core/DrawingPort.h"

class TimelineView {
public:
    // Draws the part of the picture from row top, height rows down, in a picture that wide.
    using Drawing = std::function<void(zur::DrawingPort& port, int width, int top, int height)>;

    // The window class of the picture's child window, which the view then takes over.
    static constexpr const wchar_t* ClassName = L"ZurTimeline";
    // The registered message by which another program (the tests' driver) asks how many bars of
    // crossings the picture shows now: the view draws what it shows and answers with their count.
    static constexpr const wchar_t* BarsDrawnMessageName = L"ZurTimelineBarsDrawn";
    static void Register();

    // focused: the window got the keyboard focus.
    TimelineView(HWND window, int dpi, Drawing drawing, std::function<void()> focused);
    ~TimelineView();
    TimelineView(const TimelineView&) = delete;
    TimelineView& operator=(const TimelineView&) = delete;

    // What the picture shows has changed, and it is this high now, in pixels of the design.
    void PictureChanged(int height);
    void SetDpi(int dpi);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Draws what the window shows into the device context; returns the bars of crossings drawn.
    int Draw(HDC dc, SIZE size);
    void ScrollTo(int top);
    void SetRange();
    int ViewHeight() const;  // in pixels of the design

    HWND window_;
    int dpi_;
    Drawing drawing_;
    std::function<void()> focused_;
    HFONT font_ = nullptr;
    int height_ = 0;  // the picture's, in pixels of the design
    int top_ = 0;     // the picture's row at the window's top
};
