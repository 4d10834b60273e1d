// Rules of the application shell that every front end shares: the title and the error text.
#pragma once

#include <string>
#include <string_view>

namespace zur {

// The executable's file name without its folder, cut at its first ".", every character after
// the first in lower case, whatever its script: "C:\\x\\ABC.DEF.EXE" gives "Abc", "ŽLUŤOUČKÝ.KŮŇ"
// gives "Žluťoučký". The name is UTF-8.
// The lower case of one character: Latin, Greek, Cyrillic and Armenian capitals map to their
// small letters; every other character stays as it is.
char32_t LowerCase(char32_t c);
std::string ApplicationTitle(std::string_view executablePath);

// The message as the error display shows it: a period is appended unless the message is empty or
// ends in a character whose code is not above that of "." (".", ")", "-", "!", a blank, ...).
std::string ErrorDisplayText(std::string_view message);

}  // namespace zur
