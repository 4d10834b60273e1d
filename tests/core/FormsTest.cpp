// The window descriptions: their tab sequences and the geometry that the run and the look rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/DrawingPort.h"
#include "core/FormTable.h"
#include "core/Pixels.h"
#include "core/Program.h"
#include "core/Run.h"
#include "core/TaskEntry.h"

namespace zur {
namespace {

std::vector<std::string_view> Names(const std::vector<const ControlDescription*>& chain) {
    std::vector<std::string_view> names;
    for (const ControlDescription* c : chain) names.push_back(c->Name());
    return names;
}

TEST(FocusChain, FollowsEachParentsTabOrder) {
    EXPECT_EQ(Names(FocusChain(FormMainForm)),
              (std::vector<std::string_view>{"ListBox", "Edit", "ButtonAdd", "ButtonRemove", "EditOsobaJmeno", "ButtonGo",
                                             "ButtonGoFast"}));
    EXPECT_EQ(Names(FocusChain(FormReseniForm)),
              (std::vector<std::string_view>{"ListBox1", "ListBox2", "ListBoxSkupina"}));
}

// Each label just before the control it names and each frame before its controls; what takes no
// focus where it stands, top first, then left (the task's text before the fields, the tunnel's
// caption between the two lists and their labels), never between a label and its control; the
// backdrop last.
TEST(ReadingOrder, PutsEachLabelRightBeforeItsControlAndTheRestWhereItStands) {
    EXPECT_EQ(Names(ReadingOrder(FormMainForm)),
              (std::vector<std::string_view>{"GroupBoxZadani", "LabelZadani", "GroupBox1", "LabelSeznam", "ListBox",
                                             "LabelOsobaCas", "Edit", "ButtonAdd", "ButtonRemove", "LabelOsobaBarva",
                                             "EditOsobaJmeno", "ButtonGo", "ButtonGoFast"}));
    EXPECT_EQ(Names(ReadingOrder(FormReseniForm)),
              (std::vector<std::string_view>{"LabelPredTunelem", "ListBox1", "LabelTunel", "LabelZaTunelem", "ListBox2",
                                             "LabelTime", "GroupBoxSkupina", "ListBoxSkupina", "StatusBar1", "Image1"}));
}

// Names are unique across the windows, since the program finds a control's window by its name.
TEST(FormDescriptions, ControlsStandInsideTheirParentsAndNamesAreUnique) {
    std::set<std::string_view> all;
    for (const FormDescription* form : Forms) {
        std::set<std::string_view> names;
        for (const ControlDescription& c : form->Controls) {
            SCOPED_TRACE(std::string(c.Name()));
            EXPECT_TRUE(names.insert(c.Name()).second);
            EXPECT_TRUE(all.insert(c.Name()).second);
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
    const Rect frame = Control(FormReseniForm, "GroupBoxSkupina").Bounds;
    // Its top and bottom rows lie in the passage, as the backdrop draws it inside the rock.
    const IndexedImage& backdrop = BackdropImage();
    const int rock = (Control(FormReseniForm, "ListBox1").Bounds.Right() + Control(FormReseniForm, "ListBox2").Bounds.Left) / 2;
    const Rgb passage = backdrop.ColourAt(rock, frame.Top);
    EXPECT_EQ(backdrop.ColourAt(rock, frame.Bottom() - 1), passage);
    EXPECT_NE(backdrop.ColourAt(rock, 0), passage) << "the rock above the passage";
    EXPECT_NE(backdrop.ColourAt(rock, backdrop.Height - 1), passage) << "the rock below the passage";
    EXPECT_LE(SideDistance + frame.Width, FormReseniForm.ClientWidth);
    EXPECT_GE(frame.Top, Control(FormReseniForm, "ListBox1").Bounds.Bottom());
    EXPECT_LE(frame.Bottom(), Control(FormReseniForm, "StatusBar1").Bounds.Top);
}

TEST(FormDescriptions, EveryControlThatTakesInputHasAName) {
    struct Case {
        const FormDescription* form;
        const char* control;
        const char* name;
    };
    for (const Case& c : {Case{&FormMainForm, "ListBox", "Seznam osob"},
                          Case{&FormMainForm, "EditOsobaJmeno", "Identifikační jméno osoby"},
                          Case{&FormMainForm, "Edit", "Čas průchodu osoby tunelem"},
                          Case{&FormReseniForm, "ListBox1", "Před tunelem"},
                          Case{&FormReseniForm, "ListBox2", "Za tunelem"},
                          Case{&FormReseniForm, "ListBoxSkupina", "Skupina + Baterka"},
                          Case{&FormReseniForm, "Image1", "Tunel ve skále"},
                          Case{&FormReseniForm, "StatusBar1", "Stavový řádek"},
                          Case{&FormPrubehForm, "ListBoxPrubeh", "Průběh řešení"},
                          Case{&FormOsaForm, "PaintBoxOsa", "Časová osa běhu"}}) {
        EXPECT_EQ(AccessibleNameOf(*c.form, Control(*c.form, c.control)), c.name) << c.control;
    }
    for (const FormDescription* form : Forms)
        for (const ControlDescription* c : FocusChain(*form))
            if (c->Kind != ControlKind::Button) {
                EXPECT_FALSE(AccessibleNameOf(*form, *c).empty()) << c->Name();
            }
}

// The relative luminance of a colour, by the usual formula for sRGB.
double Luminance(Rgb c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.Red) + 0.7152 * channel(c.Green) + 0.0722 * channel(c.Blue);
}

// A window that the user may resize holds one control, which keeps the same margin on every side
// as the window grows; the log window opens beside the solution window, not over it.
TEST(FormDescriptions, AResizableWindowsControlFillsItLessItsMargin) {
    for (const FormDescription* form : Forms) {
        if (!form->Resizable) continue;
        ASSERT_EQ(form->Controls.size(), 1u) << form->Name;
        const Rect r = form->Controls[0].Bounds;
        EXPECT_EQ(r.Left, r.Top);
        EXPECT_EQ(form->ClientWidth - r.Right(), r.Left);
        EXPECT_EQ(form->ClientHeight - r.Bottom(), r.Top);
    }
    EXPECT_TRUE(FormPrubehForm.Resizable);
    EXPECT_FALSE(FormMainForm.Resizable || FormReseniForm.Resizable);
    EXPECT_TRUE(FormOsaForm.Resizable);
}

// The timeline's texts read on what they stand on: a bar's minutes on either way's colour, the
// key's words and every other text on the picture's ground and on its stripes.
TEST(FormDescriptions, TheTimelinesTextsAreReadableByContrast) {
    const auto contrast = [](ChartColour a, ChartColour b) {
        const double x = Luminance(RgbOf(a)), y = Luminance(RgbOf(b));
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    };
    for (const auto& [text, ground] : {std::pair{ChartColour::BarText, ChartColour::Forward},
                                       std::pair{ChartColour::BarText, ChartColour::Return},
                                       std::pair{ChartColour::Forward, ChartColour::Background},
                                       std::pair{ChartColour::Return, ChartColour::Background},
                                       std::pair{ChartColour::Text, ChartColour::Stripe}})
        EXPECT_GE(contrast(text, ground), 4.5) << int(text) << " on " << int(ground);
}

TEST(FormDescriptions, TheTimeLabelIsReadableByContrast) {
    const ControlDescription& label = Control(FormReseniForm, "LabelTime");
    const double lighter = std::max(Luminance(*label.Colour), Luminance(*label.TextColour));
    const double darker = std::min(Luminance(*label.Colour), Luminance(*label.TextColour));
    EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5);
}

}  // namespace
// A window's outer rectangle on the screen, where it is first shown.
Rect Outer(const FormDescription& form, Rect workArea) {
    const Point at = PlaceOnScreen(form, workArea);
    return {at.X, at.Y, form.ClientWidth + FrameWidth, form.ClientHeight + FrameHeight};
}

bool Overlap(Rect a, Rect b) {
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// Each window opens at its designed place where the screen has room: the log window below the
// solution window, clear of it and of the task entry window. On a smaller screen it moves up over
// the solution window's lower part, never over the task entry window's fields; no window leaves
// the screen's work area at the top or the left.
TEST(PlaceOnScreen, KeepsEveryWindowOnTheScreenAndTheLogClearOfTheFields) {
    const Rect large{0, 0, 1280, 1024};
    for (const FormDescription* form : Forms)
        EXPECT_EQ(PlaceOnScreen(*form, large), (Point{form->Left, form->Top})) << form->Name;
    // The log window and the timeline open clear of every other window.
    for (const FormDescription* opened : {&FormPrubehForm, &FormOsaForm})
        for (const FormDescription* other : Forms)
            if (other != opened) {
                EXPECT_FALSE(Overlap(Outer(*opened, large), Outer(*other, large))) << opened->Name << " " << other->Name;
            }

    const struct {
        Rect workArea;
        Point log;
    } cases[] = {
        {{0, 0, 1024, 768}, {211, 768 - FormPrubehForm.ClientHeight - FrameHeight}},
        {{0, 30, 1280, 690}, {211, 720 - FormPrubehForm.ClientHeight - FrameHeight}},  // a panel at the top
        {{0, 0, 300, 200}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceOnScreen(FormPrubehForm, c.workArea), c.log) << c.workArea.Width << "x" << c.workArea.Height;
        if (c.workArea.Width >= 1024) {
            EXPECT_FALSE(Overlap(Outer(FormPrubehForm, c.workArea), Outer(FormMainForm, c.workArea)));
        }
    }
}

}  // namespace zur
