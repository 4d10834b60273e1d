// Display texts of persons and numbers.
#include "core/Person.h"

#include <charconv>

namespace zur {

std::string DecimalText(std::int64_t value) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end);
}

std::string PersonCaption(const TOsoba& person) {
    std::string caption = person.Name;
    caption += " (";
    caption += DecimalText(person.Time);
    caption += " minut)";
    return caption;
}

}  // namespace zur
