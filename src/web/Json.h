// The core's window descriptions and the run's menu as JSON, which the page's script builds its
// windows and menu from. Standard C++ only, so that it is built and tested natively too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ZUR_reseni.h"

namespace zur::web {

// The text as a JSON string, quotes included.
std::string Quoted(std::string_view text);

// Both windows: each with its caption, place, size, font, colour, start focus, what closing does,
// whether it has the run's menu, its status panels' extents, its focus chain and reading order, and every
// control with what the page needs of it (its accessible name among them); then the design's
// font faces and the application title.
std::string DescriptionsJson(std::string_view applicationTitle);

// The run's menu entries: caption (with "&" before its access key), whether enabled, and the
// command's number.
std::string MenuJson(const std::vector<RunMenuItem>& items);

}  // namespace zur::web
