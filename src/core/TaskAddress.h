// The one form of a task that comes from outside the windows: the page's address, whose fragment
// "#osoby=NAME:TIME,NAME:TIME,..." a reload, a bookmark, a link sent to someone or a desktop
// program's argument brings back, each text percent-encoded as the browser's encodeURIComponent
// writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EntryList.h"

namespace zur {

// The fragment of the persons of the task list in its order, each with its name and time text;
// empty for an empty list, whose address has no fragment.
std::string TaskFragment(const EntryList& task);

// The name and time text of each person in a fragment, in its order; nothing when it holds no
// task. An entry without ":" has an empty time text (a name may hold ":" as it stands, a time text
// not); a text that is not well percent-encoded, or not UTF-8 once decoded, is taken as it stands.
std::vector<std::pair<std::string, std::string>> TaskOfFragment(std::string_view fragment);

// Whether the text is well-formed UTF-8: no stray or missing continuation byte, no longer form
// than needed, no surrogate and nothing beyond U+10FFFF; what decodeURIComponent takes.
bool IsUtf8(std::string_view text);

// The link to the task: the page's address (without a fragment of its own) followed by the task's
// fragment; with no page address, the bare fragment, "#osoby=" for an empty task.
std::string TaskLink(std::string_view pageAddress, const EntryList& task);

// The fragment of a text that names a task by itself: a bare fragment (it begins with "#") as it
// stands, or the fragment of a whole address (a scheme of two or more letters and "://", such as
// "https://" or "file://"), from its first "#", empty when it has none. Nothing for any other text.
std::optional<std::string_view> FragmentOfTaskText(std::string_view text);

}  // namespace zur
