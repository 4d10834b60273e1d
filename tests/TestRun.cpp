// The project's way of running GoogleTest cases (TestRun.h).
#include "TestRun.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace zur::test {
namespace {

// Runs the selected GoogleTest cases and prints those marked slow. MarkSlow collects patterns,
// which PrintSlowTests holds against each case's full name, suite and case joined by a dot.
// RunSelectedTests adds a log of skipped cases if the environment names a folder, and fails a run
// that selected nothing. The patterns live in a function's static, so they exist even when
// MarkSlow is called while another file's statics are initialised.
std::vector<std::string>& SlowPatterns() {
    static std::vector<std::string> patterns;
    return patterns;
}

// GoogleTest's own pattern match: * any run of characters, ? any one.
bool Matches(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    // A star matches nothing, or takes one character and stays: for a*c and abc it takes b, then
    // matches nothing before c.
    if (*pattern == '*') return Matches(pattern + 1, name) || (*name != '\0' && Matches(pattern, name + 1));
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

// Writes each skipped case's reason into a file of its own, as the cases of one program may run
// as processes side by side.
class SkipLog : public testing::EmptyTestEventListener {
public:
    explicit SkipLog(std::string folder) : folder_(std::move(folder)) {}

    void OnTestEnd(const testing::TestInfo& test) override {
        const testing::TestResult& result = *test.result();
        if (!result.Skipped()) return;
        std::string reason;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).skipped()) reason += result.GetTestPartResult(i).message();
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::string file = name;
        // Parameterised cases have slashes in their names, which would point into subfolders.
        for (char& c : file)
            if (c == '/') c = '_';
        std::ofstream(folder_ + "/" + file) << name << ": " << (reason.empty() ? "skipped" : reason) << '\n';
    }

private:
    std::string folder_;
};

}  // namespace

int RunSelectedTests() {
    // The listener list takes ownership of the log and deletes it.
    if (const char* folder = std::getenv("ZUR_SKIPPED_LOG"); folder != nullptr && *folder != '\0')
        testing::UnitTest::GetInstance()->listeners().Append(new SkipLog(folder));
    const int result = RUN_ALL_TESTS();
    // RUN_ALL_TESTS can return 0 when the filter matches no case, so a mistyped filter would pass;
    // listing runs none by design.
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No case matches the filter '%s': nothing was tested (--gtest_list_tests lists them).\n",
                     GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    return result;
}

bool MarkSlow(const char* pattern) {
    SlowPatterns().emplace_back(pattern);
    return true;
}

void PrintSlowTests() {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
            for (const std::string& pattern : SlowPatterns())
                if (Matches(pattern.c_str(), name.c_str())) {
                    std::printf("%s\n", name.c_str());
                    // A case that several patterns match is printed once.
                    break;
                }
        }
    }
}

}  // namespace zur::test
