// The task as a link: the fragment written for a roster as encodeURIComponent writes it, read back
// as decodeURIComponent reads it, the link that begins with the page's address, which texts are
// links, and the command line's tasks, options and files.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/CommandLine.h"
#include "core/TaskAddress.h"
#include "core/TaskEntry.h"

namespace zur {
namespace {

using Persons = std::vector<std::pair<std::string, std::string>>;

// A task entry window's list holding the persons, each added as the Add button adds it.
struct Task {
    TTaskEntry entry;
    // Going through AddTypedPerson means that the list holds what a user's typing would leave:
    // "$A" is already the number 10 and a line break in a name already a blank before TaskFragment
    // sees them. A time that Add refuses would throw out of this constructor, so the persons given
    // here need valid times.
    explicit Task(const Persons& persons) {
        for (const auto& [name, time] : persons) entry.AddTypedPerson(name, time);
    }
};

// The name becomes the last part of the test's name, so it has to be unique within the suite and
// made of ASCII letters and digits.
struct Written {
    const char* name;
    Persons persons;
    std::string fragment;  // as the browser's encodeURIComponent writes each text
};

// Adds nothing to the base; it gives the suite its name and its parameter type.
class Writing : public testing::TestWithParam<Written> {};

TEST_P(Writing, WritesEachTextPercentEncodedAndReadsItBack) {
    const Written& c = GetParam();
    const Task task(c.persons);
    // The check does not stop the test, so a wrong fragment still lets the reading below be tried.
    EXPECT_EQ(TaskFragment(task.entry.Entries), c.fragment);
    // The time comes back as the program keeps it: in decimal.
    Persons kept;
    // The persons are taken from the list and not from the case, because Add may have changed
    // them: the case's {"  dvě  mezery", "$A"} is kept with the time "10", and {"a\nb", "1"} with
    // the name "a b".
    for (int i = 0; i < task.entry.Entries.Count(); ++i)
        kept.emplace_back(task.entry.Entries.PersonAt(i)->Name, std::to_string(task.entry.Entries.PersonAt(i)->Time));
    // Reads the expected text and not the one just written, so a mistake made alike in writing and
    // reading cannot cancel itself out.
    EXPECT_EQ(TaskOfFragment(c.fragment), kept);
}

// A bare comma parts two persons and a bare colon parts name from time, so within a name both must
// be escaped: {"a,b", "5"} is written a%2Cb:5, where a bare comma would read back as the two
// persons "a" and "b". Letters outside ASCII are escaped byte by byte in UTF-8, so "ě" gives
// %C4%9B. An empty list gives an empty text, without even "#osoby=". "$80000000" fills the 32 bits
// of the time and is therefore written as -2147483648.
INSTANTIATE_TEST_SUITE_P(
    TaskAddress, Writing,
    testing::Values(
        Written{"Empty", {}, ""},
        Written{"Plain", {{"A", "1"}, {"B", "2"}}, "#osoby=A:1,B:2"},
        Written{"CommaColonPercentAndBlanks",
                {{"a,b", "5"}, {"D:E", "4"}, {"100 %", "10"}, {"#1 ", "3"}, {"  dvě  mezery", "$A"}},
                "#osoby=a%2Cb:5,D%3AE:4,100%20%25:10,%231%20:3,%20%20dv%C4%9B%20%20mezery:10"},
        Written{"MarksThatStand", {{"-_.!~*'()", "-4"}, {"+&=/?;@$", "0"}},
                "#osoby=-_.!~*'():-4,%2B%26%3D%2F%3F%3B%40%24:0"},
        Written{"Markup", {{"<img src=x onerror=\"a()\">", "1"}, {"&amp;", "2"}},
                "#osoby=%3Cimg%20src%3Dx%20onerror%3D%22a()%22%3E:1,%26amp%3B:2"},
        Written{"ScriptsAndEmoji", {{"Žluťoučký kůň", "1"}, {"漢字:かな", "2"}, {"العربية", "3"}, {"🙂", "4"}},
                "#osoby=%C5%BDlu%C5%A5ou%C4%8Dk%C3%BD%20k%C5%AF%C5%88:1,%E6%BC%A2%E5%AD%97%3A%E3%81%8B%E3%81%AA:2,"
                "%D8%A7%D9%84%D8%B9%D8%B1%D8%A8%D9%8A%D8%A9:3,%F0%9F%99%82:4"},
        // A name is one line, as Add makes it: a line break or a tab that came in is a blank.
        Written{"LineBreaksAndTabsAsAddMakesThem", {{"a\nb", "1"}, {"c\r\nd\te", "2"}, {"", "3"}},
                "#osoby=a%20b:1,c%20d%20e:2,:3"},
        Written{"ExtremeTimes", {{"min", "$80000000"}, {"max", "2147483647"}}, "#osoby=min:-2147483648,max:2147483647"}),
    [](const auto& param) { return std::string(param.param.name); });

// The persons are expected as texts, times included: reading a fragment does not parse a time, so
// "x" or an empty time is a legitimate result here.
struct Read {
    const char* name;
    std::string fragment;
    Persons persons;
};

class Reading : public testing::TestWithParam<Read> {};

// Reading has no way to report a failure. A fragment that is not a task gives no persons, and an
// entry that is odd still gives one.
TEST_P(Reading, TakesWhatItCanAndLeavesTheRestAsItStands) {
    EXPECT_EQ(TaskOfFragment(GetParam().fragment), GetParam().persons);
}

// An entry is split before its escapes are decoded, at its last bare colon: "D%3AE:4" is the name
// "D:E" with the time 4, and "::2" the name ":" with the time 2. Without a colon the whole entry
// is the name and the time is empty. A text that cannot be decoded is kept whole as it was
// written, so "%C3%28" does not become half a character and a bracket. Nothing after "#osoby="
// means no persons, yet a lone comma parts two empty ones.
INSTANTIATE_TEST_SUITE_P(
    TaskAddress, Reading,
    testing::Values(
        Read{"NoFragment", "", {}},
        Read{"NoPersons", "#osoby=", {}},
        Read{"AnotherFragment", "#jinak", {}},
        Read{"WithoutItsHash", "osoby=A:1", {}},
        Read{"OtherCase", "#Osoby=A:1", {}},
        // The refused and the odd, each kept for the Add button's own rule to judge.
        Read{"BadEntries",
             "#osoby=A:1,B:x,C,D%3AE:4,F:%ZZ,%C3%28:5,%E2%82%AC:6",
             {{"A", "1"}, {"B", "x"}, {"C", ""}, {"D:E", "4"}, {"F", "%ZZ"}, {"%C3%28", "5"}, {"€", "6"}}},
        Read{"TheLastColonParts", "#osoby=a:b:1,::2", {{"a:b", "1"}, {":", "2"}}},
        Read{"EmptyEntries", "#osoby=,", {{"", ""}, {"", ""}}},
        Read{"LonePercents", "#osoby=%:%2,%4:1", {{"%", "%2"}, {"%4", "1"}}},
        Read{"SmallHexDigits", "#osoby=%c3%a9:%31", {{"é", "1"}}},
        Read{"PlusIsNoBlank", "#osoby=a+b:+1", {{"a+b", "+1"}}},
        Read{"RawTextStands", "#osoby=ž ž:1,<b>:2", {{"ž ž", "1"}, {"<b>", "2"}}},
        // Bytes that decodeURIComponent refuses as UTF-8: overlong, a surrogate, past U+10FFFF, cut short.
        Read{"NoUtf8",
             "#osoby=%C0%AF:1,%ED%A0%80:2,%F4%90%80%80:3,%E2%82:4,%80:5,%F0%9F%99%82:6",
             {{"%C0%AF", "1"}, {"%ED%A0%80", "2"}, {"%F4%90%80%80", "3"}, {"%E2%82", "4"}, {"%80", "5"}, {"🙂", "6"}}},
        Read{"LineBreaks", "#osoby=a%0Ab:1,%0D%0A:2", {{"a\nb", "1"}, {"\r\n", "2"}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Ten thousand persons of names some hundred characters long: a megabyte of address, in order.
TEST(TaskAddress, TenThousandPersonsInAMegabyteComeBackInTheirOrder) {
    // Each name carries its number, and also a comma, a colon, blanks and a percent sign, so that
    // escaping is at work in all ten thousand. The times run from 1 to 1000 in plain decimal; they
    // come back as the same texts because Add's parsing and the writing in decimal leave such
    // numbers unchanged.
    Persons persons;
    for (int i = 0; i < 10000; ++i)
        persons.emplace_back("osoba " + std::to_string(i) + std::string(84, 'x') + ", a: 100 %",
                             std::to_string(1 + (i * 7919) % 1000));
    const Task task(persons);
    const std::string fragment = TaskFragment(task.entry.Entries);
    // Makes sure that the data is as large as the test's name says. An entry takes about 122 bytes
    // once its name is escaped, which gives some 1.2 million bytes against the 1048576 asked for.
    EXPECT_GT(fragment.size(), std::size_t(1) << 20);
    EXPECT_EQ(TaskOfFragment(fragment), persons);
    EXPECT_EQ(TaskLink("http://127.0.0.1:8080/index.html", task.entry.Entries),
              "http://127.0.0.1:8080/index.html" + fragment);
}

TEST(TaskAddress, TheLinkBeginsWithThePagesAddressWithoutItsFragment) {
    // Both tasks are named variables because the cases below hold references to them, which must
    // stay valid until the loop ends.
    const Task two({{"A", "1"}, {"B b", "2"}});
    const Task none({});
    // A fragment already on the page's address is replaced, not added to. Without persons the
    // page's address alone is the link. With neither persons nor an address the link is "#osoby="
    // although TaskFragment gives an empty text, for an empty text would not be recognised as a
    // link by FragmentOfTaskText.
    const struct {
        std::string page;
        const Task& task;
        std::string link;
    } cases[] = {
        {"https://example.org/zur/index.html", two, "https://example.org/zur/index.html#osoby=A:1,B%20b:2"},
        {"https://example.org/zur/index.html#osoby=C:3", two, "https://example.org/zur/index.html#osoby=A:1,B%20b:2"},
        {"file:///tmp/zur-morvalo-offline.html", two, "file:///tmp/zur-morvalo-offline.html#osoby=A:1,B%20b:2"},
        {"", two, "#osoby=A:1,B%20b:2"},
        {"https://example.org/zur/index.html", none, "https://example.org/zur/index.html"},
        {"", none, "#osoby="},
    };
    for (const auto& c : cases) EXPECT_EQ(TaskLink(c.page, c.task.entry.Entries), c.link) << c.page;
}

// What a text names by itself: a bare fragment, or a whole address with its fragment; a drive
// letter is no scheme.
TEST(TaskAddress, ATextIsALinkWhenItIsAFragmentOrAWholeAddress) {
    const struct {
        std::string text;
        std::optional<std::string> fragment;
    } cases[] = {
        {"#osoby=A:1", "#osoby=A:1"},
        {"#jinak", "#jinak"},
        {"#", "#"},
        {"http://127.0.0.1:8080/index.html#osoby=A:1,B:2", "#osoby=A:1,B:2"},
        {"https://example.org/a#b#osoby=A:1", "#b#osoby=A:1"},
        {"file:///home/u/zur-morvalo-offline.html#osoby=A:1", "#osoby=A:1"},
        {"git+ssh://h/x#osoby=A:1", "#osoby=A:1"},
        {"HTTPS://example.org/", ""},
        {"https://example.org/index.html", ""},
        {"", std::nullopt},
        {"ukol.txt", std::nullopt},
        {"C:\\ukoly\\ukol.txt", std::nullopt},
        {"c://ukol.txt", std::nullopt},
        {"/tmp/#osoby=A:1", std::nullopt},
        {"1http://x/#osoby=A:1", std::nullopt},
        {"http:/x/#osoby=A:1", std::nullopt},
        {"osoby=A:1", std::nullopt},
        {" #osoby=A:1", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::string_view> fragment = FragmentOfTaskText(c.text);
        // A string_view owns no text, so its characters are copied for the comparison; an absent
        // fragment stays nullopt and does not turn into an empty string.
        EXPECT_EQ(fragment ? std::optional<std::string>(*fragment) : std::nullopt, c.fragment) << c.text;
    }
}

TEST(CommandLine, HelpAndOptionsAsEachProgramSpellsThem) {
    // Of several unknown options the first is reported, and the tasks beside them are still
    // collected: "--verbose", "-x" and "a.txt" give the unknown "--verbose" and the task "a.txt".
    // What one style takes for an option the other takes for a task: "/?" may be a path under
    // Unix, and "--help" is an ordinary argument under Windows. A single "-" is a task as well.
    const struct {
        OptionStyle style;
        std::vector<std::string> arguments;
        bool help;
        std::string unknown;
        std::vector<std::string> tasks;
    } cases[] = {
        {OptionStyle::Unix, {}, false, "", {}},
        {OptionStyle::Unix, {"--help"}, true, "", {}},
        {OptionStyle::Unix, {"#osoby=A:1", "-h"}, true, "", {"#osoby=A:1"}},
        {OptionStyle::Unix, {"--verbose", "-x", "a.txt"}, false, "--verbose", {"a.txt"}},
        {OptionStyle::Unix, {"-", "/?", "./-x"}, false, "", {"-", "/?", "./-x"}},
        {OptionStyle::Unix, {"#osoby=A:1", "https://h/index.html#osoby=B:2"}, false, "",
         {"#osoby=A:1", "https://h/index.html#osoby=B:2"}},
        {OptionStyle::Windows, {"/?"}, true, "", {}},
        {OptionStyle::Windows, {"-?"}, true, "", {}},
        {OptionStyle::Windows, {"--help", "-h", "C:\\u.txt"}, false, "", {"--help", "-h", "C:\\u.txt"}},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ReadCommandLine(c.arguments, c.style);
        EXPECT_EQ(line.Help, c.help) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.UnknownOption, c.unknown) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.Tasks, c.tasks) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, TheHelpSaysHowToGiveATask) {
    for (const OptionStyle style : {OptionStyle::Unix, OptionStyle::Windows}) {
        const std::string help = CommandLineHelp("prog", style, "https://example.org/index.html");
        EXPECT_TRUE(help.starts_with("Použití: prog [ÚLOHA]...\n")) << help;
        // The escapes %2C and %3A must be mentioned, since a user who writes a link by hand needs
        // them for a comma or a colon in a name.
        for (const char* part : {"https://example.org/index.html#osoby=A:1,B:2", "„Kopírovat odkaz na úlohu“", "%2C", "%3A", "soubor"})
            EXPECT_NE(help.find(part), std::string::npos) << part;
        EXPECT_NE(help.find(style == OptionStyle::Unix ? "-h, --help" : "/?"), std::string::npos);
        EXPECT_EQ(help.back(), '\n');
    }
    // A terminal's lines are broken at 79 characters; a box breaks a paragraph at its own width.
    std::istringstream terminal(CommandLineHelp("zur-morvalo", OptionStyle::Unix, "http://127.0.0.1:8080/index.html"));
    for (std::string line; std::getline(terminal, line);) {
        std::size_t characters = 0;
        // Counts characters and not bytes, as the Czech text is UTF-8: a byte of the form 10xxxxxx
        // continues a character and is left out. "ě" is C4 9B, of which C4 counts and 9B does not.
        for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, 79u) << line;
    }
    const std::string windows = CommandLineHelp("ZUR_P.exe", OptionStyle::Windows, "");
    EXPECT_LT(windows.find("Každá osoba"), windows.find("Osoby úlohy"));
    // The first line break after the paragraph's beginning is also the first one after its closing
    // words, so no break lies inside the paragraph.
    EXPECT_EQ(windows.find('\n', windows.find("Každá osoba")), windows.find("\n", windows.find("po druhé.")));
    // Without a page's address the example still has to look like a link, so an ellipsis takes the
    // place of the address.
    EXPECT_NE(CommandLineHelp("prog", OptionStyle::Unix, "").find("…/index.html#osoby=A:1,B:2"), std::string::npos);
    EXPECT_EQ(UnknownOptionText("prog", "-x"), "prog: neznámá volba '-x'\nNápovědu vypíše prog --help.\n");
}

// Files by their names, as a front end reads them; it notes every name that it is asked to read.
struct Files {
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
    TaskFileReader Reader() {
        // The reader keeps a pointer to this object, which must therefore outlive it and stay
        // where it is.
        return [this](const std::string& name, std::size_t limit) -> std::optional<std::string> {
            // Noted before the lookup, so that a name without a file is recorded too.
            asked.push_back(name);
            const auto found = texts.find(name);
            // No value means that the file cannot be read, which is reported differently from a
            // file that is there but empty.
            if (found == texts.end()) return std::nullopt;
            return found->second.substr(0, limit);
        };
    }
};

TEST(CommandLine, EachArgumentIsALinkOrAFileThatHoldsOne) {
    Files files;
    // The byte order mark, the blanks and the closing line breaks around a link are dropped, but
    // two links in one file are refused. A lone byte BE is not UTF-8 and makes "latin2.txt" no
    // link, while the unescaped UTF-8 of "syrovy.txt" is accepted. "velky.txt" is larger than
    // MaxTaskFileBytes by the seven bytes of "#osoby=".
    files.texts = {
        {"ukol.txt", "#osoby=F:1"},
        {"bom.txt", "\xEF\xBB\xBF  https://h/index.html#osoby=G:2,H:3\r\n\r\n"},
        {"ukol2.txt", "ukol.txt\n"},  // a file's text is never a name again
        {"dva.txt", "#osoby=A:1\n#osoby=B:2\n"},
        {"prazdny.txt", ""},
        {"latin2.txt", "#osoby=\xBE:1"},
        {"adresa.txt", "https://h/index.html"},
        {"velky.txt", "#osoby=" + std::string(MaxTaskFileBytes, 'x')},
        {"megabajt.txt", "#osoby=" + std::string(1 << 20, 'x') + ":1"},
        {"syrovy.txt", "#osoby=Žluťoučký kůň:1"},
    };
    const std::vector<std::string> arguments = {
        "#osoby=A:1,B:x",      "https://h/index.html#osoby=C%2C:2", "ukol.txt",     "chybi.txt", "bom.txt",
        "ukol2.txt",           "dva.txt",                            "prazdny.txt", "latin2.txt", "adresa.txt",
        "velky.txt",           "megabajt.txt",                       "syrovy.txt",   "#jinak",
    };
    const TTaskOfArguments task = TaskOfArguments(arguments, files.Reader());
    // The persons follow the order of the arguments, and a file that fails does not stop those
    // after it. "B" keeps the time "x", as times are not judged at this stage. "adresa.txt" and
    // "#jinak" are links without persons, so they appear neither here nor among the failures.
    EXPECT_EQ(task.Persons, (Persons{{"A", "1"}, {"B", "x"}, {"C,", "2"}, {"F", "1"}, {"G", "2"}, {"H", "3"},
                                     {std::string(1 << 20, 'x'), "1"}, {"Žluťoučký kůň", "1"}}));
    EXPECT_EQ(task.Failures, (std::vector<std::string>{
                                 "Soubor 'chybi.txt' nelze přečíst",
                                 "Soubor 'ukol2.txt' neobsahuje odkaz na úlohu",
                                 "Soubor 'dva.txt' neobsahuje odkaz na úlohu",
                                 "Soubor 'prazdny.txt' neobsahuje odkaz na úlohu",
                                 "Soubor 'latin2.txt' neobsahuje odkaz na úlohu",
                                 "Soubor 'velky.txt' je větší než 8 MB",
                             }));
    // Only the arguments that are no links are read, each once, and nothing that a file holds.
    EXPECT_EQ(files.asked, (std::vector<std::string>{"ukol.txt", "chybi.txt", "bom.txt", "ukol2.txt", "dva.txt",
                                                     "prazdny.txt", "latin2.txt", "adresa.txt", "velky.txt",
                                                     "megabajt.txt", "syrovy.txt"}));
}

}  // namespace
}  // namespace zur
