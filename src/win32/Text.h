// Texts at the boundary between the core, which holds UTF-8, and the Windows API, which takes UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Wide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);
