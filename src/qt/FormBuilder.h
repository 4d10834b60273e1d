// Builds a window and its controls from the core's window description: one helper makes every
// control, so that a rectangle, caption or font is written only in the description.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string_view>

#include "core/EntryList.h"
#include "core/Forms.h"

// The entry list that a list box of that name shows.
using ListBinding = std::function<zur::EntryList&(std::string_view name)>;

class FormControls {
public:
    // The control of that name, as the kind it was made as.
    template <typename T>
    T* Get(std::string_view name) const {
        return static_cast<T*>(controls_.at(name));
    }
    void Add(std::string_view name, QWidget* control) { controls_[name] = control; }

private:
    std::map<std::string_view, QWidget*> controls_;
};

// Sets up window as the description says (caption, client size, fixed unless the window is
// resizable, position, font, colour), makes its controls in their order, links their tab order and
// gives the start control the focus.
FormControls BuildForm(QWidget* window, const zur::FormDescription& form, const ListBinding& lists);

// Where a control stands in a client area of that size: as designed, but in a resizable window
// a control of the window itself keeps its margins on every side.
zur::Rect BoundsIn(const zur::FormDescription& form, const zur::ControlDescription& control, QSize client);

// Text of the core (UTF-8) for a widget.
inline QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A colour of the core for a palette.
QColor ToQColor(zur::Rgb colour);
