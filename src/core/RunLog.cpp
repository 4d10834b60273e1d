// The lines of the run's log: the planner's ratings, each crossing, the completion and the shortest
// possible time.
#include "core/RunLog.h"

#include <array>

#include "core/Assert.h"

namespace zur {

std::string CompletionText(std::int64_t totalTime) {
    return "Úkol splněn v čase " + DecimalText(totalTime) + " minut.";
}

std::string ShortestTimeText(std::int64_t shortest, std::int64_t totalTime) {
    std::string text = "Nejkratší možný čas: " + DecimalText(shortest) + " min.";
    if (totalTime > shortest) text += ", tento průběh trval o " + DecimalText(totalTime - shortest) + " min. déle.";
    return text;
}

std::string RatingsText(const PlanRatings& ratings, const EntryList& start) {
    // The line is written once, into room measured first: the names, and for the rest as much as
    // the longest numbers take.
    constexpr std::size_t digits = 20;
    constexpr std::size_t pairRoom = std::string_view(",  a  (vybráno)").size() + digits;
    ZUR_ASSERT(ratings.Shown.size() <= std::size_t(ShownPairs));
    std::array<std::string_view, 2 * ShownPairs> names;
    std::size_t length = std::string_view("Odhady: , a dalších  párů").size() + digits;
    for (std::size_t k = 0; k < ratings.Shown.size(); ++k) {
        names[2 * k] = start.PersonAt(ratings.Shown[k].First)->Name;
        names[2 * k + 1] = start.PersonAt(ratings.Shown[k].First + 1)->Name;
        length += names[2 * k].size() + names[2 * k + 1].size() + pairRoom;
    }
    std::string text;
    text.reserve(length);
    text += "Odhady: ";
    for (std::size_t k = 0; k < ratings.Shown.size(); ++k) {
        if (k) text += ", ";
        text += names[2 * k];
        text += " a ";
        text += names[2 * k + 1];
        text += ' ';
        text += Decimal(ratings.Shown[k].Estimate);
        if (int(k) == ratings.Chosen) text += " (vybráno)";
    }
    // Czech counts two to four pairs as "páry", five and more as "párů".
    if (ratings.LeftOut > 0) {
        text += ratings.LeftOut <= 4 ? ", a další " : ", a dalších ";
        text += Decimal(ratings.LeftOut);
        text += ratings.LeftOut <= 4 ? " páry" : " párů";
    }
    return text;
}

std::string CrossingText(std::string_view way, const EntryList& group, std::int32_t minutes, std::int64_t totalTime) {
    const Decimal pace(minutes), total(totalTime);
    std::size_t length = way.size() + std::string_view(":  ( min), celkem ").size() + std::string_view(pace).size() +
                         std::string_view(total).size();
    for (int i = 0; i < group.Count(); ++i) length += group.PersonAt(i)->Name.size() + 2;
    std::string line;
    line.reserve(length);
    line += way;
    line += ": ";
    for (int i = 0; i < group.Count(); ++i) {
        if (i) line += ", ";
        line += group.PersonAt(i)->Name;
    }
    line += " (";
    line += pace;
    line += " min), celkem ";
    line += total;
    return line;
}

}  // namespace zur
