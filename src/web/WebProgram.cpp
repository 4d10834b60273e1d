// The program in a browser: the core's two windows, whose ports hand what the core asks to the
// page's script (page.js, through its global zurPage), and the calls through which the page hands
// the user's input to the core. Nothing here knows the page's elements: the script builds them
// from the descriptions that descriptions() gives it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/Pixels.h"
#include "core/Program.h"
#include "core/TitleAndError.h"
#include "web/Json.h"

namespace {

using emscripten::val;

val Page() { return val::global("zurPage"); }

val Strings(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

// What the user sees of the program's title: the Linux program's, from the name it shares.
const std::string& Title() {
    static const std::string title = zur::ApplicationTitle("zur-morvalo");
    return title;
}

// A list box of the page, following its entry list change by change.
class PageList final : public zur::EntryListView {
public:
    PageList(std::string name, zur::EntryList& entries) : name_(std::move(name)), entries_(entries) {
        entries_.SetView(this);
    }
    ~PageList() { entries_.SetView(nullptr); }
    PageList(const PageList&) = delete;
    PageList& operator=(const PageList&) = delete;

    void EntryAppended(int index) override { EntriesAppended(index, index); }
    void EntriesAppended(int first, int last) override {
        std::vector<std::string> captions;
        for (int i = first; i <= last; ++i) captions.push_back(entries_.CaptionAt(i));
        Page().call<void>("appendRows", name_, Strings(captions));
    }
    void EntryDeleted(int index) override { Page().call<void>("deleteRow", name_, index); }
    void EntriesExchanged(int i, int j) override {
        for (int row : {i, j}) SetRow(row);
    }
    void EntriesCleared() override { Page().call<void>("clearRows", name_); }
    void SelectionChanged(int index) override { Page().call<void>("setSelected", name_, index, entries_.IsSelected(index)); }
    void EntriesChanged(std::span<const int> rows) override {
        for (int row : rows) SetRow(row);
    }
    void SelectionsChanged(int first, int last) override {
        val flags = val::array();
        for (int i = first; i <= last; ++i) flags.call<void>("push", entries_.IsSelected(i));
        Page().call<void>("setSelectedFrom", name_, first, flags);
    }

private:
    void SetRow(int row) { Page().call<void>("setRow", name_, row, entries_.CaptionAt(row), entries_.IsSelected(row)); }

    std::string name_;
    zur::EntryList& entries_;
};

// One window of the page: the port through which the program drives it.
class PageWindow final : public zur::WindowPort {
public:
    PageWindow(const zur::FormDescription& form, zur::TProgram& program) : form_(form), program_(program) {
        for (const zur::ControlDescription& c : form.Controls)
            if (c.Kind == zur::ControlKind::ListBox)
                lists_.push_back(std::make_unique<PageList>(std::string(c.Name), program.ListOf(c.Name)));
        program_.Attach(form, this);
    }
    ~PageWindow() { program_.Attach(form_, nullptr); }
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    void SetText(std::string_view control, const std::string& text) override {
        Page().call<void>("setText", std::string(control), text);
    }
    std::string Text(std::string_view control) const override {
        return Page().call<std::string>("text", std::string(control));
    }
    void SetEnabled(std::string_view control, bool enabled) override {
        Page().call<void>("setEnabled", std::string(control), enabled);
    }
    void SetLeft(std::string_view control, int left) override { Page().call<void>("setLeft", std::string(control), left); }
    void SetPanelText(std::string_view control, int panel, const std::string& text) override {
        Page().call<void>("setPanelText", std::string(control), panel, text);
    }
    void SetPanelBevel(std::string_view control, int panel, zur::PanelBevel bevel) override {
        Page().call<void>("setPanelRaised", std::string(control), panel, bevel == zur::PanelBevel::Raised);
    }
    void SetTimerEnabled(bool enabled) override { Page().call<void>("setTimerEnabled", enabled); }
    void ShowBox(const zur::BoxDescription& box) override {
        Page().call<void>("showBox", box.Title, box.Icon == zur::BoxIcon::Error ? std::string("error") : std::string("information"),
                          box.Text);
    }
    void SetClipboardText(const std::string& text) override { Page().call<void>("setClipboardText", text); }
    void ShowInFront() override { Page().call<void>("showInFront", std::string(form_.Name)); }

private:
    const zur::FormDescription& form_;
    zur::TProgram& program_;
    std::vector<std::unique_ptr<PageList>> lists_;
};

struct Program {
    zur::TProgram state;
    PageWindow main{zur::FormMainForm, state};
    PageWindow solution{zur::FormReseniForm, state};
};

std::unique_ptr<Program> program;

const zur::FormDescription& FormNamed(const std::string& name) {
    return name == zur::FormReseniForm.Name ? zur::FormReseniForm : zur::FormMainForm;
}

// Runs what the user's input asks; a failure is shown by the error display, as on the desktop.
template <typename Handler>
void Dispatched(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        program->main.ShowBox(zur::ErrorBox(Title(), failure.what()));
    }
}

// Makes the program's state and both windows, which the page has built from the descriptions. A
// failed check of the program's own is reported in its box before the program stops, as on the desktop.
void Start() {
    program.reset();
    program = std::make_unique<Program>();
    zur::SetAssertionReporter([](const char* report) {
        Page().call<void>("showBox", Title(), std::string("error"), std::string(report));
    });
}

void End() { program.reset(); }

std::string Descriptions() { return zur::web::DescriptionsJson(Title()); }

void Handle(const std::string& form, const std::string& control) {
    Dispatched([&] { program->state.Handle(zur::Control(FormNamed(form), control).OnEvent); });
}

void UserSelection(const std::string& list, const val& flags) {
    const auto chosen = emscripten::vecFromJSArray<bool>(flags);
    Dispatched([&] { program->state.ListOf(list).ApplySelection(std::vector<bool>(chosen.begin(), chosen.end())); });
}

void Tick() {
    Dispatched([] { program->state.Run.MoveWithGroup(); });
}

std::string MenuItems() { return zur::web::MenuJson(program->state.Run.MenuItems()); }

void Execute(int command) {
    Dispatched([&] { program->state.Run.Execute(zur::RunCommand(command)); });
}

// The backdrop as the canvas takes it: red, green, blue and alpha bytes, row by row.
val BackdropPixels() {
    static const std::vector<std::uint8_t> bytes = zur::RgbaBytes(zur::BackdropImage());
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(zur) {
    emscripten::function("start", &Start);
    emscripten::function("end", &End);
    emscripten::function("descriptions", &Descriptions);
    emscripten::function("handle", &Handle);
    emscripten::function("userSelection", &UserSelection);
    emscripten::function("tick", &Tick);
    emscripten::function("menuItems", &MenuItems);
    emscripten::function("execute", &Execute);
    emscripten::function("backdropPixels", &BackdropPixels);
}
