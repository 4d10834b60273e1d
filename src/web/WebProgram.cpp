// The program in a browser: the core's windows, whose ports hand what the core asks to the
// page's script (page.js, through its global zurPage), and the calls through which the page hands
// the user's input to the core. Nothing here knows the page's elements: the script builds them
// from the descriptions that descriptions() gives it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Assert.h"
#include "core/Pixels.h"
#include "core/Program.h"
#include "core/TitleAndError.h"
#include "web/Address.h"
#include "web/Descriptions.h"
#include "web/Dispatch.h"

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

    void EntryAppended(int index) override {
        if (!held_) return EntriesAppended(index, index);
        if (heldFirst_ < 0) heldFirst_ = index;
        heldLast_ = index;
    }
    // The rows cross to the page as one text, a line each: a string apiece costs the page ten
    // times as much, with the hundreds of thousands of lines that a long run finished at once logs.
    void EntriesAppended(int first, int last) override {
        std::string lines;
        for (int i = first; i <= last; ++i) {
            const std::string& caption = entries_.CaptionAt(i);
            if (caption.find('\n') != std::string::npos) return AppendEach(first, last);
            lines += caption;
            lines += '\n';
        }
        Page().call<void>("appendLines", name_, lines);
    }
    void EntryDeleted(int index) override { Page().call<void>("deleteRow", name_, index); }
    void EntriesExchanged(int i, int j) override {
        for (int row : {i, j}) SetRow(row);
    }
    void EntriesCleared() override { Page().call<void>("clearRows", name_); }
    void SelectionChanged(int index) override { Page().call<void>("setSelected", name_, index, entries_.IsSelected(index)); }
    // A sort's rows cross as their range alone: the page reads the captions of the rows that it
    // shows (captions below), which costs the rows in view and not the thousands that a sort can
    // change.
    void EntriesChanged(int first, int last) override {
        Page().call<void>("rowsChanged", name_, first, last);
    }
    void SelectionsChanged(int first, int last) override {
        val flags = val::array();
        for (int i = first; i <= last; ++i) flags.call<void>("push", entries_.IsSelected(i));
        Page().call<void>("setSelectedFrom", name_, first, flags);
    }

    // The entries appended one by one until Release() reach the page as one range of rows. Only
    // appends may come meanwhile.
    void Hold() { held_ = true; }
    void Release() {
        held_ = false;
        if (heldFirst_ >= 0) EntriesAppended(std::exchange(heldFirst_, -1), heldLast_);
    }

private:
    void AppendEach(int first, int last) {
        std::vector<std::string> captions;
        for (int i = first; i <= last; ++i) captions.push_back(entries_.CaptionAt(i));
        Page().call<void>("appendRows", name_, Strings(captions));
    }
    void SetRow(int row) { Page().call<void>("setRow", name_, row, entries_.CaptionAt(row), entries_.IsSelected(row)); }

    std::string name_;
    zur::EntryList& entries_;
    bool held_ = false;
    int heldFirst_ = -1, heldLast_ = -1;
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

    // Its lists' appends reach the page as one range each until it is told false (PageList::Hold).
    void HoldLists(bool held) {
        for (const auto& list : lists_) held ? list->Hold() : list->Release();
    }

private:
    const zur::FormDescription& form_;
    zur::TProgram& program_;
    std::vector<std::unique_ptr<PageList>> lists_;
};

struct Program {
    zur::TProgram state;
    PageWindow main{zur::FormMainForm, state};
    PageWindow solution{zur::FormReseniForm, state};
    PageWindow log{zur::FormPrubehForm, state};
};

std::unique_ptr<Program> program;

const zur::FormDescription& FormNamed(const std::string& name) {
    for (const zur::FormDescription* form : zur::Forms)
        if (form->Name == name) return *form;
    zur::AssertionFailed("one of the windows", __FILE__, __LINE__);
}

// Runs what the user's input asks; a failure is shown by the error display, as on the desktop.
template <typename Handler>
void Dispatched(Handler&& handler) {
    zur::web::Dispatch([](void* context) { (*static_cast<Handler*>(context))(); }, &handler,
                       [](const char* message) { program->main.ShowBox(zur::ErrorBox(Title(), message)); });
}

// Makes the program's state and its windows, which the page has built from the descriptions. A
// failed check of the program's own is reported in its box before the program stops, as on the desktop.
void Start() {
    program.reset();
    program = std::make_unique<Program>();
    zur::SetAssertionReporter([](const char* report) {
        Page().call<void>("showBox", Title(), std::string("error"), std::string(report));
    });
}

void End() { program.reset(); }

val Descriptions() { return zur::web::Descriptions(Title()); }

// The page keeps the roster in its address (Address.h): told after each change, it asks for the
// address's fragment once the changes of one event are over.
void TaskChanged() { Page().call<void>("taskChanged"); }

std::string TaskFragment() { return zur::web::TaskFragment(program->state.Task.Entries); }

void Handle(const std::string& form, const std::string& control) {
    const zur::Handler handler = zur::Control(FormNamed(form), control).OnEvent;
    Dispatched([&] { program->state.Handle(handler); });
    if (handler == zur::Handler::AddTypedPerson || handler == zur::Handler::RemoveCurrentPerson) TaskChanged();
}

// The persons of the task in the page's address (Address.h): each is added as the Add button adds
// it from its fields, a refused one shows its error box and the rest are still added. The task
// list hears of them as one range of rows.
void OpenTask(const std::string& fragment) {
    const auto persons = zur::web::TaskOfFragment(fragment);
    program->main.HoldLists(true);
    for (const auto& person : persons)
        Dispatched([&] { program->state.Task.AddTypedPerson(person.first, person.second); });
    program->main.HoldLists(false);
    if (!persons.empty()) TaskChanged();
}

void UserSelection(const std::string& list, const val& flags) {
    const auto chosen = emscripten::vecFromJSArray<bool>(flags);
    Dispatched([&] { program->state.ListOf(list).ApplySelection(std::vector<bool>(chosen.begin(), chosen.end())); });
}

void Tick() {
    Dispatched([] { program->state.Run.MoveWithGroup(); });
}

// The captions of a list's rows first to last, which the page reads for the rows that it shows
// after a sort changed them: one text, a line each, or an array when a caption holds a line break.
val Captions(const std::string& list, int first, int last) {
    const zur::EntryList& entries = program->state.ListOf(list);
    std::string lines;
    for (int i = first; i <= last; ++i) {
        const std::string& caption = entries.CaptionAt(i);
        if (caption.find('\n') != std::string::npos) {
            std::vector<std::string> captions;
            for (int k = first; k <= last; ++k) captions.push_back(entries.CaptionAt(k));
            return Strings(captions);
        }
        lines += caption;
        lines += '\n';
    }
    return val(lines);
}

val MenuItems() { return zur::web::Menu(program->state.Run.MenuItems()); }

void Execute(int command) {
    Dispatched([&] { program->state.Run.Execute(zur::RunCommand(command)); });
}

// Ctrl+C in a window that copies the log, as the menu's "Kopírovat průběh" does.
void CopyLog() {
    Dispatched([] { program->state.Run.Execute(zur::RunCommand::CopyLog); });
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
    emscripten::function("openTask", &OpenTask);
    emscripten::function("taskFragment", &TaskFragment);
    emscripten::function("userSelection", &UserSelection);
    emscripten::function("tick", &Tick);
    emscripten::function("captions", &Captions);
    emscripten::function("menuItems", &MenuItems);
    emscripten::function("execute", &Execute);
    emscripten::function("copyLog", &CopyLog);
    emscripten::function("backdropPixels", &BackdropPixels);
}
