// The window descriptions: their tab sequences and the geometry that the run and the look rely on.
#include <gtest/gtest.h>

#include <set>

#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"

namespace zur {
namespace {

std::vector<std::string_view> Names(const std::vector<const ControlDescription*>& chain) {
    std::vector<std::string_view> names;
    for (const ControlDescription* c : chain) names.push_back(c->Name);
    return names;
}

TEST(FocusChain, FollowsEachParentsTabOrder) {
    EXPECT_EQ(Names(FocusChain(FormMainForm)),
              (std::vector<std::string_view>{"ListBox", "Edit", "ButtonAdd", "ButtonRemove", "EditOsobaJmeno", "ButtonGo",
                                             "ButtonGoFast"}));
    EXPECT_EQ(Names(FocusChain(FormReseniForm)),
              (std::vector<std::string_view>{"ListBox1", "ListBox2", "ListBoxSkupina"}));
}

TEST(FormDescriptions, ControlsStandInsideTheirParentsAndNamesAreUnique) {
    for (const FormDescription* form : {&FormMainForm, &FormReseniForm}) {
        std::set<std::string_view> names;
        for (const ControlDescription& c : form->Controls) {
            SCOPED_TRACE(std::string(c.Name));
            EXPECT_TRUE(names.insert(c.Name).second);
            const Rect parent = c.Parent.empty() ? Rect{0, 0, form->ClientWidth, form->ClientHeight}
                                                 : Rect{0, 0, Control(*form, c.Parent).Bounds.Width,
                                                        Control(*form, c.Parent).Bounds.Height};
            if (!c.Parent.empty()) {
                EXPECT_TRUE(names.count(c.Parent)) << "parents come before their children";
            }
            EXPECT_GE(c.Bounds.Left, 0);
            EXPECT_GE(c.Bounds.Top, 0);
            EXPECT_LE(c.Bounds.Right(), parent.Width);
            EXPECT_LE(c.Bounds.Bottom(), parent.Height);
        }
        EXPECT_TRUE(names.count(form->StartFocus));
    }
}

TEST(FormDescriptions, TheGroupFramesJourneyStaysInThePassage) {
    EXPECT_EQ(SideDistance, 408);
    const Rect frame = Control(FormReseniForm, "GroupBoxSkupina").Bounds;
    EXPECT_GE(frame.Top, 132);
    EXPECT_LE(frame.Bottom(), 265);
    EXPECT_LE(SideDistance + frame.Width, FormReseniForm.ClientWidth);
    EXPECT_GE(frame.Top, Control(FormReseniForm, "ListBox1").Bounds.Bottom());
    EXPECT_LE(frame.Bottom(), Control(FormReseniForm, "StatusBar1").Bounds.Top);
}

}  // namespace
}  // namespace zur
