// The window tables through the program in a browser: Debian's chromium, headless, driven by
// Playwright from driver.js, to which this driver hands each call as one line of JSON and reads
// one line back. Input is the browser's own (real mouse and keys), so focus, Tab and the menu
// keys behave as they do for a user; the run's ticks come from the page's own clock.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../ui/WindowDriver.h"
#include "core/TitleAndError.h"
#include "core/ZUR_reseni.h"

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

class WebDriver final : public WindowDriver {
public:
    WebDriver() { browser->Call("start"); }
    ~WebDriver() override {
        // The page said nothing on its console and asked for nothing that failed.
        for (const json& error : browser->Call("errors")) ADD_FAILURE() << "the page: " << error.get<std::string>();
    }

    // The browser program's title comes from the name it shares with the Linux program.
    std::string ApplicationTitle() override { return zur::ApplicationTitle("zur-morvalo"); }

    void Type(std::string_view field, const std::string& text) override { browser->Call("type", {field, text}); }
    void Click(std::string_view control) override { browser->Call("click", {control}); }
    void ClickRow(std::string_view list, int row, Modifier modifier) override {
        browser->Call("clickRow", {list, row, ModifierName(modifier)});
    }
    void Press(Key key, Modifier modifier) override {
        static const std::map<Key, const char*> names = {{Key::Tab, "tab"},     {Key::BackTab, "backTab"},
                                                          {Key::Enter, "enter"}, {Key::Escape, "escape"},
                                                          {Key::Space, "space"}, {Key::Down, "down"},
                                                          {Key::Up, "up"},       {Key::C, "c"}};
        browser->Call("press", {names.at(key), ModifierName(modifier)});
    }
    void ChooseFromMenu(std::string_view control, MenuOpening opening, char accessKey) override {
        if (opening != MenuOpening::RightClick) {
            EXPECT_EQ(Focus(), control) << "the menu opens from the keyboard at the focused control";
        }
        const char* how = opening == MenuOpening::RightClick ? "rightClick" : opening == MenuOpening::MenuKey ? "menuKey" : "shiftF10";
        browser->Call("chooseFromMenu", {control, how, std::string(1, accessKey)});
    }
    void Close(const FormDescription& window) override { browser->Call("close", {window.Name}); }

    std::string Text(std::string_view control) override { return Read<std::string>("text", {control}); }
    std::vector<std::string> Rows(std::string_view list) override { return Read<std::vector<std::string>>("rows", {list}); }
    std::vector<int> Selection(std::string_view list) override { return Read<std::vector<int>>("selection", {list}); }
    bool RowsShownWhole(std::string_view list) override { return Read<bool>("rowsShownWhole", {list}); }
    bool Enabled(std::string_view control) override { return Read<bool>("enabled", {control}); }
    int Left(std::string_view control) override { return Read<int>("left", {control}); }
    std::string PanelText(std::string_view bar, int panel) override { return Read<std::string>("panelText", {bar, panel}); }
    bool PanelRaised(std::string_view bar, int panel) override { return Read<bool>("panelRaised", {bar, panel}); }
    bool Visible(const FormDescription& window) override { return Read<bool>("visible", {window.Name}); }
    std::string Focus() override { return Read<std::string>("focus"); }
    std::string AccessibleName(std::string_view control) override { return Read<std::string>("accessibleName", {control}); }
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
    const int result = RUN_ALL_TESTS();
    zur::test::browser.reset();
    return result;
}
