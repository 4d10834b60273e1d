// Builds a window and its controls from the core's window description: one helper makes every
// control, so that a rectangle, caption or font is written only in the description.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

#include "core/EntryList.h"
#include "core/Forms.h"

// The entry list that a list box shows.
using ListBinding = std::function<const zur::EntryList&(zur::ControlId list)>;

// A window's controls by their identifiers; the other windows' places stay empty.
using FormControls = std::array<QWidget*, zur::ControlCount>;

// Sets up window as the description says (caption, client size, fixed unless the window is
// resizable, position, font, colour), makes its controls in their order and links their tab order.
FormControls BuildForm(QWidget* window, const zur::FormDescription& form, const ListBinding& lists);

// Text of the core (UTF-8) for a widget.
inline QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A colour of the core for a palette.
QColor ToQColor(zur::Rgb colour);
