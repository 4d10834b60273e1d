// The line-ending rule at the port.
#include "core/WindowPort.h"

#include <algorithm>

namespace zur {

std::string CrLfLines(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
        result += text[i];
    }
    return result;
}

std::string LfLines(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
    return result;
}

}  // namespace zur

namespace zur {

std::string BreakLongWords(std::string_view text, const ProgramPort& fitting) {
    std::string broken;
    broken.reserve(text.size());
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        // One word: as many characters on each line as fit.
        for (std::string_view rest = text.substr(start, end - start); !rest.empty();) {
            const std::size_t count = std::clamp<std::size_t>(fitting.FittingPrefix(rest), 1, rest.size());
            broken += rest.substr(0, count);
            rest.remove_prefix(count);
            if (!rest.empty()) broken += '\n';
        }
        if (end < text.size()) broken += text[end];
        start = end + 1;
    }
    return broken;
}

}  // namespace zur
