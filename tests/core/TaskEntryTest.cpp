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
        task.ListBox.SetSelected(row, true);
        task.ShowCurrentPerson();
    }
};

using TaskEntry = TaskEntryFixture;

TEST_F(TaskEntry, AddKeepsTheCurrentEntryAndAcceptsDuplicates) {
    task.AddTypedPerson("osoba1", "10");
    Click(0);
    task.AddTypedPerson("osoba1", "10");
    task.AddTypedPerson("", "$a");
    EXPECT_EQ(task.ListBox.CaptionAt(0), "osoba1 (10 minut)");
    EXPECT_EQ(task.ListBox.CaptionAt(1), "osoba1 (10 minut)");
    EXPECT_EQ(task.ListBox.CaptionAt(2), " (10 minut)");
    EXPECT_EQ(task.ListBox.CurrentIndex(), 0);
    EXPECT_NE(task.ListBox.PersonAt(0), task.ListBox.PersonAt(1));
    EXPECT_EQ(task.Roster.RosterHead().get(), task.ListBox.PersonAt(2));
    EXPECT_TRUE(fields.removeEnabled) << "adding leaves the Remove button as it was";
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
    EXPECT_EQ(task.ListBox.Count(), 1);
    EXPECT_EQ(task.ListBox.CurrentIndex(), 0);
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
    EXPECT_EQ(fields.events, (std::vector<std::string>{"show A 10", "enable", "show  -5"}))
        << "Remove is enabled once, when it changes";
}

TEST_F(TaskEntry, RemoveTakesExactlyTheCurrentEntrysPerson) {
    for (const char* name : {"A", "B", "B", "C"}) task.AddTypedPerson(name, "10");
    TOsoba* second = task.ListBox.PersonAt(2);
    Click(1);
    task.RemoveCurrentPerson();
    EXPECT_EQ(Names(task.ListBox), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(task.ListBox.PersonAt(1), second);
    EXPECT_EQ(task.ListBox.CurrentIndex(), -1);
    EXPECT_FALSE(fields.removeEnabled);
    EXPECT_EQ(fields.name, "B") << "the fields keep the removed person";
    std::vector<std::string> roster;
    for (const TOsoba* p = task.Roster.RosterHead().get(); p; p = p->Next.get()) roster.push_back(p->Name);
    EXPECT_EQ(roster, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(TaskEntry, RemoveWithNothingCurrentOnlyDisablesTheButton) {
    task.AddTypedPerson("A", "1");
    task.RemoveCurrentPerson();
    EXPECT_EQ(task.ListBox.Count(), 1);
    EXPECT_FALSE(task.RemoveEnabled());
    EXPECT_TRUE(fields.events.empty()) << "it was disabled already";
}

}  // namespace
}  // namespace zur
