// The task in the page's address: the fragment "#osoby=NAME:TIME,NAME:TIME,..." that a reload, a
// bookmark or a link sent to someone brings back, each text percent-encoded as the browser's
// encodeURIComponent writes it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EntryList.h"

namespace zur::web {

// The fragment of the persons of the task list in its order, each with its name and time text;
// empty for an empty list, whose address has no fragment.
std::string TaskFragment(const EntryList& task);

// The name and time text of each person in a fragment, in its order; nothing when it holds no
// task. An entry without ":" has an empty time text (a name may hold ":" as it stands, a time text
// not); a text that is not well percent-encoded, or not UTF-8 once decoded, is taken as it stands.
std::vector<std::pair<std::string, std::string>> TaskOfFragment(std::string_view fragment);

}  // namespace zur::web
