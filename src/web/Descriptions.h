// The core's window descriptions and the run's menu as the page's script reads them: plain
// JavaScript objects, made field by field, from which it builds its windows and menu.
#pragma once

#include <emscripten/val.h>

#include <span>
#include <string_view>

#include "core/Run.h"

namespace zur::web {

// Every window: each with its identifier's number, name, caption, place, size, font and colour,
// whether it has the run's menu or may be resized and how small, its status panels' extents, its
// reading order, and every control with its identifier's number and what the page needs to build it
// (its accessible name among them); then the design's font faces, the application title, the
// milliseconds between two ticks, and the texts of the frames and the task bar that the page draws.
emscripten::val Descriptions(std::string_view applicationTitle);

// The run's menu entries: caption (with "&" before its access key), whether enabled, and the
// command's number.
emscripten::val Menu(std::span<const RunMenuItem> items);

}  // namespace zur::web
