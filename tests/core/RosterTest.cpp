// The roster's order and removal, and person captions.
#include <gtest/gtest.h>

#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;

using test::RosterNames;

TEST(Roster, GrowsAtTheFrontAndLeavesNewRecordsOutsideAnyRun) {
    TRoster roster;
    EXPECT_EQ(roster.RosterHead(), nullptr);
    AddRoster(roster, "X:10 Y:5 Z:2");
    EXPECT_EQ(RosterNames(roster), (std::vector<std::string>{"Z", "Y", "X"}));
    const TOsoba& z = *roster.RosterHead();
    EXPECT_EQ(z.Time, 2);
    EXPECT_EQ(z.Side, 0);
}

TEST(Roster, RemoveUnlinksExactlyThatPerson) {
    struct Case {
        const char* remove;
        std::vector<std::string> left;
    };
    for (const Case& c : {Case{"Y", {"Z", "X"}}, Case{"Z", {"Y", "X"}}, Case{"X", {"Z", "Y"}}}) {
        TRoster roster;
        auto added = AddRoster(roster, "X:10 Y:5 Z:2");
        std::weak_ptr<TOsoba> removed;
        for (TOsoba* p : added)
            if (p->Name == c.remove) {
                for (auto q = roster.RosterHead(); q; q = q->Next)
                    if (q.get() == p) removed = q;
                roster.RemovePerson(p);
            }
        EXPECT_EQ(RosterNames(roster), c.left) << "removing " << c.remove;
        EXPECT_TRUE(removed.expired()) << "the record of " << c.remove << " must be destroyed";
    }
}

TEST(Roster, RemovingTheOnlyPersonEmptiesIt) {
    TRoster roster;
    auto added = AddRoster(roster, "A:1");
    roster.RemovePerson(added[0]);
    EXPECT_EQ(roster.RosterHead(), nullptr);
}

TEST(Roster, ReleasesALongRosterWithoutDeepRecursion) {
    auto roster = std::make_unique<TRoster>();
    for (int i = 0; i < 1'000'000; ++i) roster->AddPerson("p", i);
    roster.reset();
}

TEST(PersonCaption, WritesNameAndMinutes) {
    struct Case {
        std::string name;
        std::int32_t time;
        const char* caption;
    };
    for (const Case& c : {Case{"A", 10, "A (10 minut)"}, Case{"N", -5, "N (-5 minut)"}, Case{"", 10, " (10 minut)"},
                          Case{"Žofie", 0, "Žofie (0 minut)"}, Case{"M", INT32_MIN, "M (-2147483648 minut)"}}) {
        TOsoba person;
        person.Name = c.name;
        person.Time = c.time;
        EXPECT_EQ(PersonCaption(person), c.caption);
    }
}

}  // namespace
}  // namespace zur
