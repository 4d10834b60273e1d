// The roster's order and removal, person captions, the time-text rule and the task entry.
#include <gtest/gtest.h>

#include <random>

#include "Fixtures.h"

namespace zur {
namespace {

using test::AddRoster;
using test::Names;

std::vector<std::string> RosterNames(const TRoster& roster) {
    std::vector<std::string> names;
    for (const TOsoba* p = roster.RosterHead().get(); p; p = p->Next.get()) names.push_back(p->Name);
    return names;
}

TEST(Roster, GrowsAtTheFrontAndLeavesNewRecordsOutsideAnyRun) {
    TRoster roster;
    EXPECT_EQ(roster.RosterHead(), nullptr);
    AddRoster(roster, "X:10 Y:5 Z:2");
    EXPECT_EQ(RosterNames(roster), (std::vector<std::string>{"Z", "Y", "X"}));
    const TOsoba& z = *roster.RosterHead();
    EXPECT_EQ(z.Time, 2);
    EXPECT_EQ(z.Side, 0);
    EXPECT_EQ(z.TrialSide, 0);
    EXPECT_EQ(z.PlanMark, 0);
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

struct TimeCase {
    const char* text;
    bool accepted;
    std::int32_t value;
};

class TimeText : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeText, FollowsTheRule) {
    const TimeCase& c = GetParam();
    TimeTextResult result = ConvertTimeText(c.text);
    if (c.accepted) {
        EXPECT_TRUE(result.Ok()) << result.Error;
        EXPECT_EQ(result.Value, c.value);
    } else {
        EXPECT_EQ(result.Error, std::string("'") + c.text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeText,
    testing::Values(TimeCase{"10", true, 10}, TimeCase{" 7", true, 7}, TimeCase{"   7", true, 7},
                    TimeCase{"+5", true, 5}, TimeCase{"-0", true, 0}, TimeCase{"-12", true, -12},
                    TimeCase{"007", true, 7}, TimeCase{"2147483647", true, 2147483647},
                    TimeCase{"-2147483647", true, -2147483647}, TimeCase{"0000000000002147483647", true, 2147483647},
                    TimeCase{"$a", true, 10}, TimeCase{"$A", true, 10}, TimeCase{"$FFFFFFFF", true, -1},
                    TimeCase{"$80000000", true, INT32_MIN}, TimeCase{"$000000001F", true, 31},
                    TimeCase{" $7fffffff", true, 2147483647},
                    TimeCase{"", false, 0}, TimeCase{"   ", false, 0}, TimeCase{"7 ", false, 0},
                    TimeCase{"\t7", false, 0}, TimeCase{"+", false, 0}, TimeCase{"-", false, 0},
                    TimeCase{"$", false, 0}, TimeCase{"-$1", false, 0}, TimeCase{"+$1", false, 0},
                    TimeCase{"-2147483648", false, 0}, TimeCase{"2147483648", false, 0},
                    TimeCase{"99999999999999999999", false, 0}, TimeCase{"$100000000", false, 0},
                    TimeCase{"$G", false, 0}, TimeCase{"1e3", false, 0}, TimeCase{"- 1", false, 0},
                    TimeCase{"1,5", false, 0}, TimeCase{"٣", false, 0}));

TEST(TimeText, NeverFailsOnArbitraryBytes) {
    std::mt19937 random(7);
    std::string alphabet = "0123456789abcdefABCDEF$+- \t\x80\xff";
    alphabet += '\0';
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 14, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        TimeTextResult result = ConvertTimeText(text);
        EXPECT_EQ(result.Ok(), result.Error.empty());
        if (!result.Ok()) {
            EXPECT_EQ(result.Error, "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(TaskEntry, AddKeepsTheCurrentEntryAndAcceptsDuplicates) {
    TTaskEntry task;
    ASSERT_FALSE(task.AddPerson("osoba1", "10"));
    task.ListBox.SetSelected(0, true);
    ASSERT_FALSE(task.AddPerson("osoba1", "10"));
    ASSERT_FALSE(task.AddPerson("", "$a"));
    EXPECT_EQ(task.ListBox.CaptionAt(0), "osoba1 (10 minut)");
    EXPECT_EQ(task.ListBox.CaptionAt(1), "osoba1 (10 minut)");
    EXPECT_EQ(task.ListBox.CaptionAt(2), " (10 minut)");
    EXPECT_EQ(task.ListBox.CurrentIndex(), 0);
    EXPECT_NE(task.ListBox.PersonAt(0), task.ListBox.PersonAt(1));
    EXPECT_EQ(task.Roster.RosterHead().get(), task.ListBox.PersonAt(2));
}

TEST(TaskEntry, RefusedTimeChangesNothing) {
    TTaskEntry task;
    ASSERT_FALSE(task.AddPerson("A", "1"));
    task.ListBox.SetSelected(0, true);
    EXPECT_EQ(task.AddPerson("B", " 7 "), std::optional<std::string>("' 7 ' is not a valid integer value"));
    EXPECT_EQ(task.ListBox.Count(), 1);
    EXPECT_EQ(task.ListBox.CurrentIndex(), 0);
    EXPECT_EQ(task.Roster.RosterHead()->Next, nullptr);
}

TEST(TaskEntry, RemoveTakesExactlyTheCurrentEntrysPerson) {
    TTaskEntry task;
    for (const char* name : {"A", "B", "B", "C"}) ASSERT_FALSE(task.AddPerson(name, "10"));
    TOsoba* second = task.ListBox.PersonAt(2);
    task.ListBox.SetSelected(1, true);
    task.RemoveCurrent();
    EXPECT_EQ(Names(task.ListBox), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(task.ListBox.PersonAt(1), second);
    EXPECT_EQ(task.ListBox.CurrentIndex(), -1);
    EXPECT_EQ(RosterNames(task.Roster), (std::vector<std::string>{"C", "B", "A"}));
    task.RemoveCurrent();  // nothing current: nothing happens
    EXPECT_EQ(task.ListBox.Count(), 3);
}

}  // namespace
}  // namespace zur
