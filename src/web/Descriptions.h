// The core's window descriptions and the run's menu as the page's script reads them: plain
// JavaScript objects, made field by field, from which it builds its windows and menu.
#pragma once

#include <emscripten/val.h>

#include <string_view>
#include <vector>

#include "core/ZUR_reseni.h"

namespace zur::web {

// Every window: each with its caption, place, size, font, colour, start focus, what closing does,
// whether it has the run's menu, copies the log or may be resized, its status panels' extents, its
// focus chain and reading order, and every control with what the page needs of it (its accessible
// name among them); then the design's font faces and the application title.
emscripten::val Descriptions(std::string_view applicationTitle);

// The run's menu entries: caption (with "&" before its access key), whether enabled, and the
// command's number.
emscripten::val Menu(const std::vector<RunMenuItem>& items);

}  // namespace zur::web
