// The application title, the error display's text, and the boxes that show them.
#include <gtest/gtest.h>

#include "core/Boxes.h"
#include "core/TitleAndError.h"

namespace zur {
namespace {

TEST(ApplicationTitle, FollowsTheExecutablesName) {
    struct Case {
        const char* path;
        const char* title;
    };
    for (const Case& c : {Case{"ABC.DEF.EXE", "Abc"}, Case{"abc.exe", "abc"}, Case{"/usr/bin/zur-morvalo", "zur-morvalo"},
                          Case{"C:\\Programy\\ZUR_P.exe", "Zur_p"}, Case{"./build/ZUR", "Zur"}, Case{"X", "X"},
                          Case{".hidden", ""}, Case{"", ""}, Case{"ŽLUŤOUČKÝ.KŮŇ", "Žluťoučký"},
                          Case{"ÉCOLE.EXE", "École"}, Case{"ŁÓDŹ", "Łódź"}, Case{"ΑΘΗΝΑ.exe", "Αθηνα"},
                          Case{"МОСКВА", "Москва"}, Case{"ĞÜŞİÇ", "Ğüşiç"}, Case{"ŸÆØ", "Ÿæø"},
                          Case{"漢字ABC", "漢字abc"}, Case{"A\xff\xfe" "B", "A\xff\xfe" "b"}}) {
        EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
    }
}

TEST(ErrorDisplayText, AppendsAPeriodAfterLettersAndDigits) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (const Case& c : {Case{"'' is not a valid integer value", "'' is not a valid integer value."},
                          Case{"Unable to insert a line", "Unable to insert a line."}, Case{"Done.", "Done."},
                          Case{"(x)", "(x)"}, Case{"a-", "a-"}, Case{"Stop!", "Stop!"}, Case{"gap ", "gap "},
                          Case{"a/", "a/."}, Case{"7", "7."}, Case{"čas", "čas."}, Case{"", ""}}) {
        EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
    }
}

// The three boxes: the completion box as the description names it, the error display with the
// application title and its period, and a failed check's report as it stands.
TEST(Boxes, TitlesIconsAndTexts) {
    const BoxDescription completion = CompletionBox("Úkol splněn v čase 17 minut.");
    EXPECT_EQ(completion.Title, "Information");
    EXPECT_EQ(completion.Icon, BoxIcon::Information);
    EXPECT_EQ(completion.Text, "Úkol splněn v čase 17 minut.");
    const BoxDescription error = ErrorBox("Zur_p", "'x' is not a valid integer value");
    EXPECT_EQ(error.Title, "Zur_p");
    EXPECT_EQ(error.Icon, BoxIcon::Error);
    EXPECT_EQ(error.Text, "'x' is not a valid integer value.");
    const BoxDescription failed = AssertionBox("Zur_p", "Assertion failed (x > 0)");
    EXPECT_EQ(failed.Icon, BoxIcon::Error);
    EXPECT_EQ(failed.Text, "Assertion failed (x > 0)");
}

}  // namespace
}  // namespace zur
