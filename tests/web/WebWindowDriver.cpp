// The window tables through the program in a browser: Debian's chromium, headless, driven by
// Playwright from driver.js, to which this driver hands each call as one line of JSON and reads
// one line back. Input is the browser's own (real mouse and keys, the title bars' buttons, the
// bar of minimised windows, a window's client sized as its grip sizes it), so focus, Tab and the
// menu keys behave as they do for a user; the run's ticks come from the page's own clock.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "../TestRun.h"
#include "../ui/WindowDriver.h"
#include "core/TitleAndError.h"
#include "core/FormTable.h"
#include "core/Run.h"

namespace zur::test {
namespace {

using nlohmann::json;

// driver.js in a process of its own, one for all the tables, with a fresh page for each.
class Browser {
public:
    Browser(const std::string& script, const std::string& site) {
        int toDriver[2], fromDriver[2];
        if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) throw std::runtime_error("no pipes");
        process_ = fork();
        if (process_ == 0) {
            dup2(toDriver[0], 0);
            dup2(fromDriver[1], 1);
            close(toDriver[1]);
            close(fromDriver[0]);
            execlp("node", "node", script.c_str(), site.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toDriver[0]);
        close(fromDriver[1]);
        in_ = fdopen(toDriver[1], "w");
        out_ = fdopen(fromDriver[0], "r");
    }
    ~Browser() {
        std::fclose(in_);  // the driver ends at the end of its input
        std::fclose(out_);
        waitpid(process_, nullptr, 0);
    }

    json Call(std::string_view op, std::initializer_list<json> arguments = {}) {
        json args = json::array();
        for (const json& argument : arguments) args.push_back(argument);
        const std::string line = json{{"op", op}, {"args", args}}.dump() + "\n";
        std::fputs(line.c_str(), in_);
        std::fflush(in_);
        std::string reply;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) reply += char(c);
        if (reply.empty()) throw std::runtime_error("the browser's driver ended");
        const json value = json::parse(reply);
        if (!value.at("ok").get<bool>()) {
            ADD_FAILURE() << op << ": " << value.at("error").get<std::string>();
            return {};
        }
        return value.value("value", json());
    }

private:
    pid_t process_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

std::unique_ptr<Browser> browser;

// What the page shows, as the driver reads it.
template <typename T>
T Read(std::string_view op, std::initializer_list<json> arguments = {}) {
    return browser->Call(op, arguments).get<T>();
}

// A control as the page names its element, and back.
std::string_view Named(ControlId control) { return NameOf(control); }
std::optional<ControlId> ControlNamed(std::string_view name) {
    for (int id = 0; id < ControlCount; ++id)
        if (ControlNames[id] == name) return ControlId(id);
    return std::nullopt;
}

class WebDriver final : public WindowDriver {
public:
    WebDriver() { browser->Call("start"); }
    ~WebDriver() override {
        // The page said nothing on its console and asked for nothing that failed.
        for (const json& error : browser->Call("errors")) ADD_FAILURE() << "the page: " << error.get<std::string>();
    }

    // The browser program's title comes from the name it shares with the Linux program.
    std::string ApplicationTitle() override { return zur::ApplicationTitle("zur-morvalo"); }

    void Type(ControlId field, const std::string& text) override { browser->Call("type", {Named(field), text}); }
    void Click(ControlId control) override { browser->Call("click", {Named(control)}); }
    void ClickRow(ControlId list, int row, Modifier modifier) override {
        browser->Call("clickRow", {Named(list), row, ModifierName(modifier)});
    }
    void ScrollTo(ControlId list, int row) override { browser->Call("scrollTo", {Named(list), row}); }
    void Press(Key key, Modifier modifier) override {
        static const std::map<Key, const char*> names = {
            {Key::Tab, "tab"},     {Key::BackTab, "backTab"}, {Key::Enter, "enter"}, {Key::Escape, "escape"},
            {Key::Space, "space"}, {Key::Down, "down"},       {Key::Up, "up"},       {Key::Home, "home"},
            {Key::End, "end"},     {Key::PageDown, "pageDown"}, {Key::PageUp, "pageUp"}, {Key::C, "c"},
            {Key::F6, "f6"}};
        browser->Call("press", {names.at(key), ModifierName(modifier)});
    }
    void ChooseFromMenu(ControlId control, MenuOpening opening, char accessKey) override {
        if (opening != MenuOpening::RightClick) {
            EXPECT_EQ(Focus(), control) << "the menu opens from the keyboard at the focused control";
        }
        const char* how = opening == MenuOpening::RightClick ? "rightClick" : opening == MenuOpening::MenuKey ? "menuKey" : "shiftF10";
        browser->Call("chooseFromMenu", {Named(control), how, std::string(1, accessKey)});
    }
    void Close(const FormDescription& window) override { browser->Call("close", {window.Name}); }
    void KeyToNextWindow() override { browser->Call("press", {"f6", "none"}); }
    void KeyToCloseWindow() override { browser->Call("press", {"f4", "controlShift"}); }
    void Minimise(const FormDescription& window) override { browser->Call("minimise", {window.Name}); }
    void Restore(const FormDescription& window) override { browser->Call("restore", {window.Name}); }
    void ResizeClient(const FormDescription& window, int width, int height) override {
        browser->Call("resizeClient", {window.Name, width, height});
    }
    void Busy(int milliseconds) override { browser->Call("busy", {milliseconds}); }
    void ClickBoxText() override { browser->Call("clickBoxText"); }

    std::string Text(ControlId control) override { return Read<std::string>("text", {Named(control)}); }
    std::vector<std::string> Rows(ControlId list) override { return Read<std::vector<std::string>>("rows", {Named(list)}); }
    std::vector<int> Selection(ControlId list) override { return Read<std::vector<int>>("selection", {Named(list)}); }
    int KeyboardRow(ControlId list) override { return Read<int>("keyboardRow", {Named(list)}); }
    int FirstRowInView(ControlId list) override { return Read<int>("firstRowInView", {Named(list)}); }
    int RowsInView(ControlId list) override { return Read<int>("rowsInView", {Named(list), Control(list).RowHeight}); }
    bool RowsShownWhole(ControlId list) override { return Read<bool>("rowsShownWhole", {Named(list)}); }
    bool Enabled(ControlId control) override { return Read<bool>("enabled", {Named(control)}); }
    std::string PanelText(ControlId bar, int panel) override { return Read<std::string>("panelText", {Named(bar), panel}); }
    bool PanelRaised(ControlId bar, int panel) override { return Read<bool>("panelRaised", {Named(bar), panel}); }
    bool Visible(const FormDescription& window) override { return State(window) == WindowState::Shown; }
    WindowState State(const FormDescription& window) override {
        const std::string state = Read<std::string>("state", {window.Name});
        return state == "shown" ? WindowState::Shown : state == "minimised" ? WindowState::Minimised : WindowState::Hidden;
    }
    Rect Bounds(ControlId control) override {
        const auto r = Read<std::vector<int>>("bounds", {Named(control)});
        return r.size() == 4 ? Rect{r[0], r[1], r[2], r[3]} : Rect{};
    }
    bool Ended() override { return Read<bool>("ended"); }
    std::vector<std::string> OpenBoxes() override { return Read<std::vector<std::string>>("openBoxes"); }
    std::optional<ControlId> Focus() override { return ControlNamed(Read<std::string>("focus")); }
    std::string AccessibleName(ControlId control) override {
        return Read<std::string>("accessibleName", {Named(control)});
    }
    int BarsDrawn(ControlId picture) override { return Read<int>("barsDrawn", {Named(picture)}); }
    std::string Clipboard() override { return Read<std::string>("clipboard"); }

    void CloseBoxesWith(Key key) override { browser->Call("closeBoxesWith", {key == Key::Escape ? "escape" : "enter"}); }
    ShownBox TakeBox() override {
        const json box = browser->Call("takeBox");
        return {box.at("title").get<std::string>(), box.at("text").get<std::string>(), box.at("buttons").get<int>(),
                box.at("modal").get<bool>()};
    }
    // The page's own clock delivers the ticks, so they are watched for, not counted; each question
    // that done asks the page takes a round trip, which spaces them.
    bool TickUntil(const std::function<bool()>& done, int ticks) override {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(2000 + 10 * ticks * TimerInterval);
        while (!done())
            if (std::chrono::steady_clock::now() > until) return false;
        return true;
    }

private:
    static const char* ModifierName(Modifier modifier) {
        return modifier == Modifier::Control ? "control" : modifier == Modifier::Shift ? "shift" : "none";
    }
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram() { return std::make_unique<WebDriver>(); }

}  // namespace zur::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DRIVER.js SITE-FOLDER\n", argv[0]);
        return 2;
    }
    zur::test::browser = std::make_unique<zur::test::Browser>(argv[1], argv[2]);
    const int result = zur::test::RunSelectedTests();
    zur::test::browser.reset();
    return result;
}
