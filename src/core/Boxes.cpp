// The titles, icons and texts of the program's boxes.
#include "core/Boxes.h"

#include "core/TitleAndError.h"

namespace zur {

BoxDescription CompletionBox(std::string_view text) { return {"Information", BoxIcon::Information, std::string(text)}; }

BoxDescription ErrorBox(std::string_view applicationTitle, std::string_view message) {
    return {std::string(applicationTitle), BoxIcon::Error, ErrorDisplayText(message)};
}

BoxDescription AssertionBox(std::string_view applicationTitle, std::string_view report) {
    return {std::string(applicationTitle), BoxIcon::Error, std::string(report)};
}

}  // namespace zur
