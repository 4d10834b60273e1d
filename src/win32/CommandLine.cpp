// The arguments as the system splits the command line, the help's way out, and a task file's text.
#include "win32/CommandLine.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>

#include "win32/Application.h"
#include "win32/Text.h"

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) arguments.push_back(ToUtf8(words[i]));
        LocalFree(words);
    }
    return arguments;
}

void ShowCommandLineHelp(const std::string& help) {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD type = out && out != INVALID_HANDLE_VALUE ? GetFileType(out) : FILE_TYPE_UNKNOWN;
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
        DWORD written = 0;
        WriteFile(out, help.data(), DWORD(help.size()), &written, nullptr);
        return;
    }
    app::ShowProgramBox(Wide(help), app::Title(), MB_ICONINFORMATION);
}

std::optional<std::string> ReadTaskFile(const std::string& name, std::size_t limit) {
    // A folder, a device or a pipe is no file of a task: only a file on a disk is read.
    const HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> text;
    if (GetFileType(file) == FILE_TYPE_DISK) {
        text.emplace();
        char buffer[65536];
        while (text->size() < limit) {
            DWORD read = 0;
            if (!ReadFile(file, buffer, DWORD(std::min(sizeof buffer, limit - text->size())), &read, nullptr)) {
                text.reset();
                break;
            }
            if (read == 0) break;  // the end of the file
            text->append(buffer, read);
        }
    }
    CloseHandle(file);
    return text;
}
