// The command line's options, its help, and the tasks of its arguments and of the files they name.
#include "core/CommandLine.h"

#include "core/TaskAddress.h"

namespace zur {

namespace {

bool IsHelp(std::string_view argument, OptionStyle style) {
    if (style == OptionStyle::Windows) return argument == "/?" || argument == "-?";
    return argument == "--help" || argument == "-h";
}

// A link held in a file: one line of UTF-8, which the file may open with a byte-order mark and
// surround with blanks and line breaks, as an editor saves it.
std::optional<std::string_view> FragmentOfFileText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
    // Percent-encoded, a link is ASCII; the rest of a name that a user typed as it stands is UTF-8.
    if (!IsUtf8(text)) return std::nullopt;
    return FragmentOfTaskText(text);
}

}  // namespace

TCommandLine ReadCommandLine(std::span<const std::string> arguments, OptionStyle style) {
    TCommandLine line;
    for (const std::string& argument : arguments) {
        if (IsHelp(argument, style))
            line.Help = true;
        else if (style == OptionStyle::Unix && argument.size() > 1 && argument.starts_with('-')) {
            if (line.UnknownOption.empty()) line.UnknownOption = argument;
        } else
            line.Tasks.push_back(argument);
    }
    return line;
}

std::string CommandLineHelp(std::string_view program, OptionStyle style, std::string_view pageAddress) {
    const bool onUnix = style == OptionStyle::Unix;
    const std::string address = pageAddress.empty() ? "…/index.html" : std::string(pageAddress.substr(0, pageAddress.find('#')));
    // A terminal shows the lines as they are, so there a paragraph is broken at 79 characters; a box
    // breaks them at its own width.
    const auto paragraph = [&](std::string_view text) {
        if (!onUnix) return std::string(text) + "\n";
        std::string lines, line;
        std::size_t length = 0;  // of line, in characters
        while (!text.empty()) {
            const std::size_t blank = text.find(' ');
            const std::string_view word = text.substr(0, blank);
            text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
            std::size_t characters = 0;
            for (const char c : word) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            if (length > 0 && length + 1 + characters > 79) {
                lines += line + "\n";
                line.clear();
                length = 0;
            }
            if (length > 0) {
                line += ' ';
                ++length;
            }
            line += word;
            length += characters;
        }
        return lines + line + "\n";
    };
    std::string text = "Použití: " + std::string(program) + " [ÚLOHA]...\n\n";
    text += paragraph("ZUR Morvalo přehraje řešení hádanky o průchodu tunelem s jedinou baterkou.") + "\n";
    text += paragraph("ÚLOHA je odkaz na úlohu, jak ho píše stránka programu do své adresy a jak ho zkopíruje "
                      "„Kopírovat odkaz na úlohu“ v nabídce okna řešení:");
    text += "  celá adresa stránky:  " + address + "#osoby=A:1,B:2\n";
    text += onUnix ? "  jen její část od #:   '#osoby=A:1,B:2' (v uvozovkách, jinak # začne poznámku)\n"
                   : "  jen její část od #:   #osoby=A:1,B:2\n";
    text += "  soubor, který jeden takový odkaz obsahuje:  ukol.txt\n\n";
    text += paragraph("Každá osoba je JMÉNO:ČAS, osoby odděluje čárka. Jména a časy jsou zakódované jako v adrese "
                      "stránky (mezera\u00A0%20, čárka\u00A0%2C, dvojtečka\u00A0%3A, procento\u00A0%25, č\u00A0%C4%8D). "
                      "Osoby úlohy se "
                      "přidají do seznamu osob, jako by je přidalo tlačítko „Přidat“: osoba, jejíž čas program "
                      "nepřijme, ukáže chybové okno, a ostatní se přidají. Více úloh se přidá jedna po druhé.") + "\n";
    text += onUnix ? "  -h, --help   vypíše tuto nápovědu a skončí\n" : "  /?   ukáže tuto nápovědu a skončí\n";
    return text;
}

std::string UnknownOptionText(std::string_view program, std::string_view option) {
    return std::string(program) + ": neznámá volba '" + std::string(option) + "'\nNápovědu vypíše " +
           std::string(program) + " --help.\n";
}

TTaskOfArguments TaskOfArguments(std::span<const std::string> tasks, const TaskFileReader& read) {
    TTaskOfArguments result;
    const auto addFragment = [&](std::string_view fragment) {
        for (auto& person : TaskOfFragment(fragment)) result.Persons.push_back(std::move(person));
    };
    for (const std::string& task : tasks) {
        if (const std::optional<std::string_view> fragment = FragmentOfTaskText(task)) {
            addFragment(*fragment);
            continue;
        }
        // Anything else names a file, which is only ever read: its text is never a name again.
        const std::optional<std::string> text = read ? read(task, MaxTaskFileBytes + 1) : std::nullopt;
        const std::string file = "Soubor '" + task + "'";
        if (!text)
            result.Failures.push_back(file + " nelze přečíst");
        else if (text->size() > MaxTaskFileBytes)
            result.Failures.push_back(file + " je větší než " + std::to_string(MaxTaskFileBytes >> 20) + " MB");
        else if (const std::optional<std::string_view> fragment = FragmentOfFileText(*text))
            addFragment(*fragment);
        else
            result.Failures.push_back(file + " neobsahuje odkaz na úlohu");
    }
    return result;
}

}  // namespace zur
