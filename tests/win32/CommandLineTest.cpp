// The Windows program's command line under wine: a task given as a link, a whole address of the page
// or a file opens as the page opens its address, the link copied from the menu opens the same
// roster again, and /? shows how, in the standard output where that is a pipe, else in a box.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../TestRun.h"
#include "Driver.h"
#include "core/FormTable.h"
#include "core/Run.h"
#include "win32/Text.h"

namespace {

using zur::ControlId;

std::wstring executable;

// A file of the test's own, in the wine prefix's temporary folder.
std::wstring WriteTestFile(const std::wstring& name, const std::string& bytes) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + name;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return path;
}

// The clipboard's text, once there is one: the program that wrote it may still hold the clipboard
// open, and wine hands the text on to other processes a moment after the program has set it.
std::wstring Clipboard() {
    std::wstring text;
    driver::WaitFor([&] {
        if (!OpenClipboard(nullptr)) return false;
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) text = chars;
            GlobalUnlock(data);
        }
        CloseClipboard();
        return !text.empty();
    }, 5000);
    return text;
}

struct Case {
    const char* name;
    std::wstring arguments;                // @ stands for the folder of the test's files
    std::vector<std::wstring> boxes;       // the texts of the boxes, in the order they come
    std::vector<std::wstring> rows;        // then the task entry window's list
};

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, ATaskOpensAsInThePage) {
    const std::wstring link = WriteTestFile(L"zur-link.txt", "\xEF\xBB\xBFhttp://h/index.html#osoby=F:5,G:6\r\n\r\n");
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const auto place = [&](std::wstring text) {
        for (std::size_t at; (at = text.find(L'@')) != std::wstring::npos;) text.replace(at, 1, folder);
        return text;
    };
    driver::Program program(executable, place(GetParam().arguments));
    for (const std::wstring& box : GetParam().boxes) EXPECT_EQ(driver::CloseBox(program, 10000).text, place(box));
    EXPECT_EQ(program.MessageBoxWindow(), nullptr);
    EXPECT_EQ(driver::Rows(program.Control(ControlId::ListBox)), GetParam().rows);
    DeleteFileW(link.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Wine, CommandLine,
    testing::Values(
        Case{"Fragment",
             L"#osoby=A:1,%C5%BDlu%C5%A5ou%C4%8Dk%C3%BD%2C%20k%C5%AF%C5%88:2,%F0%9F%99%82:3",
             {},
             {L"A (1 minut)", L"Žluťoučký, kůň (2 minut)", L"🙂 (3 minut)"}},
        Case{"WholeAddress", L"\"http://127.0.0.1:8080/index.html#osoby=A%3AB:%2410\"", {}, {L"A:B (16 minut)"}},
        Case{"File", L"\"@zur-link.txt\"", {}, {L"F (5 minut)", L"G (6 minut)"}},
        Case{"RefusedEntries",
             L"#osoby=A:1,B:x,C,D:4",
             {L"'x' is not a valid integer value.", L"'' is not a valid integer value."},
             {L"A (1 minut)", L"D (4 minut)"}},
        Case{"TwoArgumentsOneAfterTheOther", L"#osoby=A:1 \"@zur-link.txt\"", {},
             {L"A (1 minut)", L"F (5 minut)", L"G (6 minut)"}},
        Case{"AFileThatCannotBeRead", L"\"@zur-missing.txt\" #osoby=A:1,B:x",
             {L"Soubor '@zur-missing.txt' nelze přečíst.", L"'x' is not a valid integer value."},
             {L"A (1 minut)"}},
        // A Windows path begins with a drive letter, which is no scheme of an address.
        Case{"APathIsNoAddress", L"C:\\zur-nowhere.txt", {L"Soubor 'C:\\zur-nowhere.txt' nelze přečíst."}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CommandLineLink, TheCopiedLinkOpensTheSameRoster) {
    std::vector<std::wstring> rows;
    std::wstring link;
    {
        driver::Program program(executable, L"#osoby=a%2Cb:5,100%20%25:10,%231%20:3,%E6%BC%A2%E5%AD%97%3A:$A");
        rows = driver::Rows(program.Control(ControlId::ListBox));
        ASSERT_EQ(rows.size(), 4u);
        if (OpenClipboard(nullptr)) EmptyClipboard(), CloseClipboard();
        // "Kopírovat odkaz na úlohu", as the run's menu sends it.
        program.Deliver(program.Reseni(), WM_COMMAND, 1000 + UINT(zur::RunCommand::CopyTaskLink));
        link = Clipboard();
    }
    EXPECT_EQ(link, Wide(ZUR_PAGE_ADDRESS) + L"#osoby=a%2Cb:5,100%20%25:10,%231%20:3,%E6%BC%A2%E5%AD%97%3A:10");
    driver::Program again(executable, L"\"" + link + L"\"");
    EXPECT_EQ(driver::Rows(again.Control(ControlId::ListBox)), rows);
}

// The program started as a user starts it from a console, with its standard output a pipe or not.
struct Started {
    PROCESS_INFORMATION process{};
    HANDLE output = nullptr;  // the pipe's end to read, when there is one

    Started(const std::wstring& arguments, bool piped) {
        STARTUPINFOW startup{sizeof startup};
        HANDLE write = nullptr;
        // Started from a desktop's shortcut, a program of the window system has no standard handles.
        startup.dwFlags = STARTF_USESTDHANDLES;
        if (piped) {
            SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
            CreatePipe(&output, &write, &inherit, 0);
            SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
            startup.hStdOutput = write;
            startup.hStdError = write;
            startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        }
        std::wstring line = L"\"" + executable + L"\" " + arguments;
        CreateProcessW(executable.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
        if (write) CloseHandle(write);
    }
    ~Started() {
        if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (output) CloseHandle(output);
    }
    std::string ReadAll() const {
        std::string text;
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(output, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
        return text;
    }
    long ExitCode(DWORD milliseconds) const {
        if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return long(code);
    }
};

struct Found {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK NoteBox(HWND window, LPARAM context) {
    auto& found = *reinterpret_cast<Found*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (owner != found.process || !IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
    found.window = window;
    return FALSE;
}

HWND VisibleBoxOf(DWORD process) {
    Found found{process};
    EnumWindows(NoteBox, LPARAM(&found));
    return found.window;
}

TEST(CommandLineHelp, SlashQuestionMarkWritesTheHelpIntoAPipe) {
    const Started started(L"/?", true);
    const std::string help = started.ReadAll();
    EXPECT_EQ(started.ExitCode(10000), 0);
    EXPECT_TRUE(help.starts_with("Použití: ZUR_P.exe [ÚLOHA]...\n")) << help;
    EXPECT_NE(help.find(ZUR_PAGE_ADDRESS "#osoby=A:1,B:2"), std::string::npos);
    EXPECT_NE(help.find("„Kopírovat odkaz na úlohu“"), std::string::npos);
    EXPECT_NE(help.find("/?"), std::string::npos);
}

TEST(CommandLineHelp, SlashQuestionMarkShowsTheHelpInABoxWithoutAConsole) {
    const Started started(L"/? #osoby=A:1", false);
    HWND box = nullptr;
    ASSERT_TRUE(driver::WaitFor([&] { return (box = VisibleBoxOf(started.process.dwProcessId)) != nullptr; }, 30000));
    EXPECT_TRUE(driver::BoxText(box).starts_with(L"Použití: ZUR_P.exe [ÚLOHA]..."));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(started.ExitCode(10000), 0);  // and no window of the program's was shown
}

}  // namespace

int main(int argc, char** argv) { return driver::RunTestsOf(argc, argv, executable); }
