// The window tables through the program in a browser: Debian's chromium, headless, driven by
// Playwright from driver.js, to which this driver hands each call as one line of JSON and reads
// one line back. Input is the browser's own (real mouse and keys), so focus, Tab and the menu
// keys behave as they do for a user; the run's ticks come from the page's own clock.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "../ui/WindowDriver.h"
#include "core/TitleAndError.h"
#include "web/Json.h"

namespace zur::test {
namespace {

// A JSON value as the driver's replies hold them.
struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Value>, std::map<std::string, Value>> data;
    const std::string& String() const { return std::get<std::string>(data); }
    bool Bool() const { return std::get<bool>(data); }
    int Int() const { return int(std::get<double>(data)); }
    const std::vector<Value>& Array() const { return std::get<std::vector<Value>>(data); }
    const Value& operator[](const std::string& key) const { return std::get<std::map<std::string, Value>>(data).at(key); }
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}
    Value Parse() {
        Blanks();
        const char c = Peek();
        if (c == '{') {
            std::map<std::string, Value> object;
            for (++at_; Blanks(), Peek() != '}';) {
                std::string key = Parse().String();
                Blanks();
                Expect(':');
                object[key] = Parse();
                Blanks();
                if (Peek() == ',') ++at_;
            }
            ++at_;
            return {std::move(object)};
        }
        if (c == '[') {
            std::vector<Value> array;
            for (++at_; Blanks(), Peek() != ']';) {
                array.push_back(Parse());
                Blanks();
                if (Peek() == ',') ++at_;
            }
            ++at_;
            return {std::move(array)};
        }
        if (c == '"') return {String()};
        if (text_.substr(at_, 4) == "true") return at_ += 4, Value{true};
        if (text_.substr(at_, 5) == "false") return at_ += 5, Value{false};
        if (text_.substr(at_, 4) == "null") return at_ += 4, Value{nullptr};
        std::size_t used = 0;
        const double number = std::stod(std::string(text_.substr(at_)), &used);
        at_ += used;
        return {number};
    }

private:
    char Peek() const {
        if (at_ >= text_.size()) throw std::runtime_error("the reply ends early");
        return text_[at_];
    }
    void Expect(char c) {
        if (Peek() != c) throw std::runtime_error("the reply is no JSON");
        ++at_;
    }
    void Blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
    }
    std::string String() {
        Expect('"');
        std::string text;
        for (char c; (c = Peek()) != '"'; ++at_) {
            if (c != '\\') {
                text += c;
                continue;
            }
            const char escaped = text_[++at_];
            if (escaped == 'n') text += '\n';
            else if (escaped == 't') text += '\t';
            else if (escaped == 'r') text += '\r';
            else if (escaped == 'u') {
                const unsigned code = unsigned(std::stoul(std::string(text_.substr(at_ + 1, 4)), nullptr, 16));
                at_ += 4;
                if (code < 0x80) {
                    text += char(code);
                } else if (code < 0x800) {
                    text += char(0xC0 | code >> 6);
                    text += char(0x80 | (code & 0x3F));
                } else {
                    text += char(0xE0 | code >> 12);
                    text += char(0x80 | (code >> 6 & 0x3F));
                    text += char(0x80 | (code & 0x3F));
                }
            } else {
                text += escaped;
            }
        }
        ++at_;
        return text;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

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

    Value Call(std::string_view op, const std::vector<std::string>& arguments) {
        std::string line = "{\"op\":" + web::Quoted(op) + ",\"args\":[";
        for (std::size_t i = 0; i < arguments.size(); ++i) line += (i ? "," : "") + arguments[i];
        line += "]}\n";
        std::fputs(line.c_str(), in_);
        std::fflush(in_);
        std::string reply;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) reply += char(c);
        if (reply.empty()) throw std::runtime_error("the browser's driver ended");
        const Value value = Parser(reply).Parse();
        if (!value["ok"].Bool()) {
            ADD_FAILURE() << op << ": " << value["error"].String();
            return {};
        }
        const auto& object = std::get<std::map<std::string, Value>>(value.data);
        const auto found = object.find("value");
        return found == object.end() ? Value{} : found->second;
    }

private:
    pid_t process_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

std::unique_ptr<Browser> browser;

std::string Q(std::string_view text) { return web::Quoted(text); }

class WebDriver final : public WindowDriver {
public:
    WebDriver() { browser->Call("start", {}); }
    ~WebDriver() override {
        // The page said nothing on its console and asked for nothing that failed.
        const Value errors = browser->Call("errors", {});
        for (const Value& error : errors.Array()) ADD_FAILURE() << "the page: " << error.String();
    }

    // The browser program's title comes from the name it shares with the Linux program.
    std::string ApplicationTitle() override { return zur::ApplicationTitle("zur-morvalo"); }

    void Type(std::string_view field, const std::string& text) override { browser->Call("type", {Q(field), Q(text)}); }
    void Click(std::string_view control) override { browser->Call("click", {Q(control)}); }
    void ClickRow(std::string_view list, int row, Modifier modifier) override {
        browser->Call("clickRow", {Q(list), std::to_string(row), Q(ModifierName(modifier))});
    }
    void Press(Key key, Modifier modifier) override {
        static const std::map<Key, const char*> names = {{Key::Tab, "tab"},     {Key::BackTab, "backTab"},
                                                          {Key::Enter, "enter"}, {Key::Escape, "escape"},
                                                          {Key::Space, "space"}, {Key::Down, "down"}};
        browser->Call("press", {Q(names.at(key)), Q(ModifierName(modifier))});
    }
    void ChooseFromMenu(std::string_view control, MenuOpening opening, char accessKey) override {
        if (opening != MenuOpening::RightClick) {
            EXPECT_EQ(Focus(), control) << "the menu opens from the keyboard at the focused control";
        }
        const char* how = opening == MenuOpening::RightClick ? "rightClick" : opening == MenuOpening::MenuKey ? "menuKey" : "shiftF10";
        browser->Call("chooseFromMenu", {Q(control), Q(how), Q(std::string(1, accessKey))});
    }
    void Close(const FormDescription& window) override { browser->Call("close", {Q(window.Name)}); }

    std::string Text(std::string_view control) override { return browser->Call("text", {Q(control)}).String(); }
    std::vector<std::string> Rows(std::string_view list) override {
        std::vector<std::string> rows;
        const Value reply = browser->Call("rows", {Q(list)});
        for (const Value& row : reply.Array()) rows.push_back(row.String());
        return rows;
    }
    std::vector<int> Selection(std::string_view list) override {
        std::vector<int> rows;
        const Value reply = browser->Call("selection", {Q(list)});
        for (const Value& row : reply.Array()) rows.push_back(row.Int());
        return rows;
    }
    bool Enabled(std::string_view control) override { return browser->Call("enabled", {Q(control)}).Bool(); }
    int Left(std::string_view control) override { return browser->Call("left", {Q(control)}).Int(); }
    std::string PanelText(std::string_view bar, int panel) override {
        return browser->Call("panelText", {Q(bar), std::to_string(panel)}).String();
    }
    bool PanelRaised(std::string_view bar, int panel) override {
        return browser->Call("panelRaised", {Q(bar), std::to_string(panel)}).Bool();
    }
    bool Visible(const FormDescription& window) override { return browser->Call("visible", {Q(window.Name)}).Bool(); }
    std::string Focus() override { return browser->Call("focus", {}).String(); }
    std::string AccessibleName(std::string_view control) override {
        return browser->Call("accessibleName", {Q(control)}).String();
    }
    std::string Clipboard() override { return browser->Call("clipboard", {}).String(); }

    void CloseBoxesWith(Key key) override { browser->Call("closeBoxesWith", {Q(key == Key::Escape ? "escape" : "enter")}); }
    ShownBox TakeBox() override {
        const Value box = browser->Call("takeBox", {});
        return {box["title"].String(), box["text"].String(), box["buttons"].Int(), box["modal"].Bool()};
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
