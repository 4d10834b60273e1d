// The task entry window's rules: adding from the typed fields, removing the current entry, and
// what a selection in its list shows in the fields and the Remove button.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Fixtures.h"

namespace zur {
namespace {

using test::Names;

// Records what the window would show.
struct Fields : TaskEntryView {
    std::string name = "osoba1", time = "10";
    bool removeEnabled = false;
    std::vector<std::string> events;
    void ShowPerson(const std::string& n, const std::string& t) override {
        name = n, time = t;
        events.push_back("show " + n + " " + t);
    }
    void SetRemoveEnabled(bool enabled) override {
        removeEnabled = enabled;
        events.push_back(enabled ? "enable" : "disable");
    }
};

struct TaskEntryFixture : testing::Test {
    TTaskEntry task;
    Fields fields;
    TaskEntryFixture() { task.SetView(&fields); }
    void Click(int row) {
        task.Entries.SetSelected(row, true);
        task.ShowCurrentPerson();
    }
};

using TaskEntry = TaskEntryFixture;

TEST_F(TaskEntry, AddKeepsTheCurrentEntryAndAcceptsDuplicates) {
    task.AddTypedPerson("osoba1", "10");
    Click(0);
    task.AddTypedPerson("osoba1", "10");
    task.AddTypedPerson("", "$a");
    EXPECT_EQ(task.Entries.CaptionAt(0), "osoba1 (10 minut)");
    EXPECT_EQ(task.Entries.CaptionAt(1), "osoba1 (10 minut)");
    EXPECT_EQ(task.Entries.CaptionAt(2), " (10 minut)");
    EXPECT_EQ(task.Entries.CurrentIndex(), 0);
    EXPECT_NE(task.Entries.PersonAt(0), task.Entries.PersonAt(1));
    EXPECT_EQ(task.Roster.RosterHead().get(), task.Entries.PersonAt(2));
    EXPECT_TRUE(fields.removeEnabled) << "adding leaves the Remove button as it was";
}

// A pasted name keeps every character but its tabs and line breaks, each of which is one blank.
TEST(OneLineName, TabsAndLineBreaksBecomeBlanks) {
    struct Case {
        const char* typed;
        const char* name;
    };
    for (const Case& c : {
             Case{"A\tB\r\nC", "A B C"},
             Case{"A\nB\rC\r\rD", "A B C  D"},
             Case{"\r\n\r\n", "  "},
             Case{"A\vB\fC", "A B C"},
             Case{"A\u0085B\u2028C\u2029D", "A B C D"},
             Case{"  Žluťoučký kůň 漢字  ", "  Žluťoučký kůň 漢字  "},
             Case{"A\u2027B\u00A0C", "A\u2027B\u00A0C"},  // neighbours of the separators stay
             Case{"A\xE2\x80", "A\xE2\x80"},              // a cut sequence at the end is no separator
             Case{"", ""},
         }) {
        EXPECT_EQ(OneLineName(c.typed), c.name) << c.typed;
    }
}

TEST_F(TaskEntry, APastedNameIsOneLineAndItsCaptionShowsTheMinutes) {
    task.AddTypedPerson("A\tB\r\nC", "5");
    EXPECT_EQ(task.Entries.CaptionAt(0), "A B C (5 minut)");
    Click(0);
    EXPECT_EQ(fields.name, "A B C");
}

TEST_F(TaskEntry, RefusedTimeIsThrownAndChangesNothing) {
    task.AddTypedPerson("A", "1");
    Click(0);
    fields.events.clear();
    try {
        task.AddTypedPerson("B", " 7 ");
        FAIL() << "a refused time must be thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "' 7 ' is not a valid integer value");
    }
    EXPECT_EQ(task.Entries.Count(), 1);
    EXPECT_EQ(task.Entries.CurrentIndex(), 0);
    EXPECT_EQ(task.Roster.RosterHead()->Next, nullptr);
    EXPECT_TRUE(fields.events.empty());
}

TEST_F(TaskEntry, SelectionFillsTheFieldsInDecimal) {
    task.AddTypedPerson("A", "$A");
    task.AddTypedPerson("", "-5");
    task.ShowCurrentPerson();  // nothing current yet: nothing happens
    EXPECT_TRUE(fields.events.empty());
    Click(0);
    Click(1);
    EXPECT_EQ(fields.events, (std::vector<std::string>{"show A 10", "enable", "show  -5", "enable"}))
        << "each choice enables Remove; the window keeps whether it is already";
}

TEST_F(TaskEntry, RemoveTakesExactlyTheCurrentEntrysPerson) {
    for (const char* name : {"A", "B", "B", "C"}) task.AddTypedPerson(name, "10");
    TOsoba* second = task.Entries.PersonAt(2);
    Click(1);
    task.RemoveCurrentPerson();
    EXPECT_EQ(Names(task.Entries), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(task.Entries.PersonAt(1), second);
    EXPECT_EQ(task.Entries.CurrentIndex(), -1);
    EXPECT_FALSE(fields.removeEnabled);
    EXPECT_EQ(fields.name, "B") << "the fields keep the removed person";
    EXPECT_EQ(test::RosterNames(task.Roster), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(TaskEntry, RemoveWithNothingCurrentOnlyDisablesTheButton) {
    task.AddTypedPerson("A", "1");
    task.RemoveCurrentPerson();
    EXPECT_EQ(task.Entries.Count(), 1);
    EXPECT_EQ(fields.events, std::vector<std::string>{"disable"});
}

}  // namespace
}  // namespace zur
