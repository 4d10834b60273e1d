// The program in a browser: the controller of the core's windows, whose ports hand each command
// to one function of the page's script (page.js, through its global zurPage), and the calls
// through which the page passes on what the user did. Nothing here knows the page's elements: the
// script builds them from the descriptions that descriptions() gives it, and addresses each control
// and window by its identifier's number, which every call that comes from the page checks.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Controller.h"
#include "core/Pixels.h"
#include "core/TaskAddress.h"
#include "core/TitleAndError.h"
#include "web/Descriptions.h"

namespace {

using emscripten::val;
using zur::ControlId;
using zur::FormId;

val Page() {
    static const val page = val::global("zurPage");
    return page;
}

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
    // The task list's rows are the roster that the page keeps in its address.
    PageList(ControlId list, const zur::EntryList& entries, bool isTask)
        : id_(int(list)), entries_(entries), isTask_(isTask) {}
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
        Page().call<void>("appendLines", id_, lines);
        TaskChanged();
    }
    void EntryDeleted(int index) override {
        Page().call<void>("deleteRow", id_, index);
        TaskChanged();
    }
    void EntriesExchanged(int i, int j) override {
        for (int row : {i, j}) Page().call<void>("setRow", id_, row, entries_.CaptionAt(row), entries_.IsSelected(row));
    }
    void EntriesCleared() override {
        Page().call<void>("clearRows", id_);
        TaskChanged();
    }
    void SelectionChanged(int index) override { Page().call<void>("setSelected", id_, index, entries_.IsSelected(index)); }
    // A sort's rows cross as their range alone: the page reads the captions of the rows that it
    // shows (Captions below), which costs the rows in view and not the thousands that a sort can
    // change.
    void EntriesChanged(int first, int last) override { Page().call<void>("rowsChanged", id_, first, last); }
    void SelectionsChanged(int first, int last) override {
        val flags = val::array();
        for (int i = first; i <= last; ++i) flags.call<void>("push", entries_.IsSelected(i));
        Page().call<void>("setSelectedFrom", id_, first, flags);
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
        Page().call<void>("appendRows", id_, Strings(captions));
        TaskChanged();
    }
    // The page writes the roster into its address once the event that changed it is over.
    void TaskChanged() {
        if (isTask_) Page().call<void>("taskChanged");
    }

    int id_;
    const zur::EntryList& entries_;
    bool isTask_;
    bool held_ = false;
    int heldFirst_ = -1, heldLast_ = -1;
};

const char* CommandName(zur::WindowCommand command) {
    switch (command) {
    case zur::WindowCommand::Show: return "show";
    case zur::WindowCommand::ShowInactive: return "showInactive";
    case zur::WindowCommand::ShowMinimised: return "showMinimised";
    case zur::WindowCommand::Hide: return "hide";
    case zur::WindowCommand::Minimise: return "minimise";
    }
    return "show";
}

// One window of the page: each command is one function of the page's script.
class PageWindow final : public zur::WindowPort {
public:
    explicit PageWindow(FormId form) : form_(int(form)) {}

    void SetText(ControlId control, const std::string& text) override { Page().call<void>("setText", int(control), text); }
    std::string Text(ControlId control) const override { return Page().call<std::string>("text", int(control)); }
    void SetEnabled(ControlId control, bool enabled) override { Page().call<void>("setEnabled", int(control), enabled); }
    void SetBounds(ControlId control, zur::Rect r) override {
        Page().call<void>("setBounds", int(control), r.Left, r.Top, r.Width, r.Height);
    }
    void SetPanelText(ControlId control, int panel, const std::string& text) override {
        Page().call<void>("setPanelText", int(control), panel, text);
    }
    void SetPanelBevel(ControlId control, int panel, zur::PanelBevel bevel) override {
        Page().call<void>("setPanelBevel", int(control), panel, bevel == zur::PanelBevel::Raised);
    }
    void Announce(ControlId bar) override { Page().call<void>("announce", int(bar)); }
    void SetKeyboardRow(ControlId list, int row) override { Page().call<void>("setKeyboardRow", int(list), row); }
    void SetTopRow(ControlId list, int row) override { Page().call<void>("setTopRow", int(list), row); }
    void SetFocus(ControlId control) override { Page().call<void>("setFocus", int(control)); }
    void SetWindow(zur::WindowCommand command) override {
        Page().call<void>("setWindow", form_, std::string(CommandName(command)));
    }
    void OpenMenu(zur::Point at, std::span<const zur::RunMenuItem> items) override {
        Page().call<void>("openMenu", form_, at.X, at.Y, zur::web::Menu(items));
    }
    void PictureChanged(ControlId picture, int height) override {
        Page().call<void>("pictureChanged", int(picture), height);
    }
    void CloseMenu() override { Page().call<void>("closeMenu"); }

private:
    int form_;
};

// What the page does for the whole program.
class PageProgram final : public zur::ProgramPort {
public:
    void SetTimerEnabled(bool enabled) override { Page().call<void>("setTimerEnabled", enabled); }
    void ShowBox(const zur::BoxDescription& box) override {
        Page().call<void>("showBox", box.Title, std::string(box.Icon == zur::BoxIcon::Error ? "error" : "information"),
                          box.Text);
    }
    void SetClipboardText(const std::string& text) override { Page().call<void>("setClipboardText", text); }
    void EndProgram() override { Page().call<void>("endProgram"); }
    int BoxTextWidth(std::string_view text) const override {
        return Page().call<int>("boxTextWidth", std::string(text));
    }
    zur::BoxRoom BoxRoomOnScreen() const override {
        const val room = Page().call<val>("boxRoom");
        return {room["screenWidth"].as<int>(), room["screenHeight"].as<int>(), room["lineHeight"].as<int>(), 0};
    }
};

// The controller and what the page gives it: a port for each window, the program's port and a
// view for each list.
struct Program {
    zur::TController controller{Title(), zur::WindowKeys::Own};
    std::array<PageWindow, zur::FormCount> windows{PageWindow(FormId::Main), PageWindow(FormId::Reseni),
                                                   PageWindow(FormId::Prubeh), PageWindow(FormId::Osa)};
    PageProgram port;
    std::vector<std::pair<ControlId, std::unique_ptr<PageList>>> lists;
    Program() {
        for (const zur::FormDescription* form : zur::Forms) {
            controller.Attach(form->Id, &windows[std::size_t(form->Id)]);
            for (const zur::ControlDescription& c : form->Controls)
                if (c.Kind == zur::ControlKind::ListBox) {
                    const zur::EntryList& entries = controller.ListOf(c.Id);
                    auto view = std::make_unique<PageList>(c.Id, entries, &entries == &controller.Program.Task.Entries);
                    controller.SetListView(c.Id, view.get());
                    lists.emplace_back(c.Id, std::move(view));
                }
        }
        controller.SetProgramPort(&port);
        controller.Start();
    }
    ~Program() {
        for (const auto& [list, view] : lists) controller.SetListView(list, nullptr);
        for (const zur::FormDescription* form : zur::Forms) controller.Attach(form->Id, nullptr);
        controller.SetProgramPort(nullptr);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window's lists' appends reach the page as one range each until told false.
    void HoldLists(bool held) {
        for (const auto& [list, view] : lists)
            if (zur::FormOf(list) == FormId::Main) held ? view->Hold() : view->Release();
    }
};

std::unique_ptr<Program> program;

// The page's numbers for the windows, the controls and the run's commands, each checked: input from
// outside never becomes an identifier that the program does not have.
std::optional<FormId> FormNumbered(int form) {
    if (form < 0 || form >= zur::FormCount) return std::nullopt;
    return FormId(form);
}
std::optional<ControlId> ControlNumbered(int control) {
    if (control < 0 || control >= zur::ControlCount) return std::nullopt;
    return ControlId(control);
}
std::optional<ControlId> ControlNumbered(int control, zur::ControlKind kind) {
    const std::optional<ControlId> id = ControlNumbered(control);
    if (!id || zur::Control(*id).Kind != kind) return std::nullopt;
    return id;
}

// The browser's names of the keys that the controller has rules for.
std::optional<zur::Key> KeyNamed(const std::string& name) {
    static const std::pair<const char*, zur::Key> keys[] = {
        {"Tab", zur::Key::Tab},           {"Enter", zur::Key::Enter},       {"Escape", zur::Key::Escape},
        {" ", zur::Key::Space},           {"ArrowDown", zur::Key::Down},    {"ArrowUp", zur::Key::Up},
        {"PageDown", zur::Key::PageDown}, {"PageUp", zur::Key::PageUp},     {"Home", zur::Key::Home},
        {"End", zur::Key::End},           {"F4", zur::Key::F4},             {"F6", zur::Key::F6},
        {"F10", zur::Key::F10},           {"ContextMenu", zur::Key::Menu},  {"c", zur::Key::C},
        {"C", zur::Key::C},
    };
    for (const auto& [dom, key] : keys)
        if (name == dom) return key;
    return std::nullopt;
}

// Makes the controller and its ports over the windows that the page has built from the
// descriptions, and shows the main window. A failed check of the program's own is reported in its
// box before the program stops, as on the desktop.
void Start() {
    program.reset();
    program = std::make_unique<Program>();
    zur::SetAssertionReporter([](const char* report) {
        const zur::BoxDescription box = zur::AssertionBox(Title(), report);
        Page().call<void>("showBox", box.Title, std::string("error"), box.Text);
    });
}

// The page ends the program once the event that asked for it is over (ProgramPort::EndProgram).
void End() { program.reset(); }

val Descriptions() { return zur::web::Descriptions(Title()); }

// The roster in the page's address (TaskAddress.h).
std::string TaskFragment() { return program ? zur::TaskFragment(program->controller.Program.Task.Entries) : ""; }

// The page's own address, without its fragment, with which a copied link to the task begins.
void SetPageAddress(const std::string& address) {
    if (program) program->controller.SetPageAddress(address);
}

// The persons of the task in the page's address, added as the Add button adds them.
void OpenTask(const std::string& fragment) {
    if (!program) return;
    program->HoldLists(true);
    program->controller.AddPersons(zur::TaskOfFragment(fragment));
    program->HoldLists(false);
}

// A new task in the address of the same tab: its persons take the place of the roster's, as a new
// tab opened at the address would show them. The persons leave from the last, as Odebrat removes
// them; a run going on keeps its own.
void ReplaceTask(const std::string& fragment) {
    if (!program) return;
    zur::TTaskEntry& task = program->controller.Program.Task;
    for (int last = task.Entries.Count() - 1; last >= 0; --last) {
        task.Entries.SetSelected(last, true);
        task.RemoveCurrentPerson();
    }
    OpenTask(fragment);
}

// The captions of a list's rows first to last, which the page reads for the rows that it shows
// after a sort changed them: one text, a line each, or an array when a caption holds a line break.
val Captions(int list, int first, int last) {
    const std::optional<ControlId> id = ControlNumbered(list, zur::ControlKind::ListBox);
    if (!program || !id) return val(std::string());
    const zur::EntryList& entries = program->controller.ListOf(*id);
    first = std::max(first, 0);
    last = std::min(last, entries.Count() - 1);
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

// The backdrop as the canvas takes it: red, green, blue and alpha bytes, row by row.
val BackdropPixels() {
    static const std::vector<std::uint8_t> bytes = zur::RgbaBytes(zur::BackdropImage());
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// ----- a picture that the core draws, on the page's canvas -----

// The drawing port over the page's canvas: each call one function of the page (drawFill, drawLine,
// drawText, textWidth), while the page's drawPicture holds the canvas to draw on.
class CanvasPort final : public zur::DrawingPort {
public:
    int bars = 0;  // the rectangles filled in the colours of the crossings' two ways

    void FillRect(zur::Rect r, zur::ChartColour colour) override {
        bars += colour == zur::ChartColour::Forward || colour == zur::ChartColour::Return;
        Page().call<void>("drawFill", r.Left, r.Top, r.Width, r.Height, Css(colour));
    }
    void Line(zur::Point from, zur::Point to, zur::ChartColour colour) override {
        Page().call<void>("drawLine", from.X, from.Y, to.X, to.Y, Css(colour));
    }
    void Text(zur::Point at, zur::TextAlign align, std::string_view text, zur::ChartColour colour) override {
        const char* aligned = align == zur::TextAlign::Left ? "left" : align == zur::TextAlign::Centre ? "center" : "right";
        Page().call<void>("drawText", at.X, at.Y, std::string(aligned), std::string(text), Css(colour));
    }
    int TextWidth(std::string_view text) const override { return Page().call<int>("textWidth", std::string(text)); }

private:
    // The colour as the canvas takes it, "#rrggbb".
    static const std::string& Css(zur::ChartColour colour) {
        static const std::array<std::string, zur::ChartColourCount> names = [] {
            std::array<std::string, zur::ChartColourCount> css;
            for (std::size_t i = 0; i < css.size(); ++i) {
                const zur::Rgb rgb = zur::RgbOf(zur::ChartColour(i));
                // Written by hand: printf would bring its whole formatting into the page.
                static constexpr char Hex[] = "0123456789abcdef";
                css[i] = "#";
                for (const int part : {int(rgb.Red), int(rgb.Green), int(rgb.Blue)}) {
                    css[i] += Hex[part >> 4 & 15];
                    css[i] += Hex[part & 15];
                }
            }
            return css;
        }();
        return names[std::size_t(colour)];
    }
};

// Draws the part of the picture from row top, height rows down, in a picture that wide; returns
// the bars of crossings drawn.
int DrawPicture(int picture, int width, int top, int height) {
    const std::optional<ControlId> id = ControlNumbered(picture, zur::ControlKind::PaintBox);
    if (!program || !id) return 0;
    CanvasPort port;
    program->controller.DrawPicture(*id, port, width, top, height);
    return port.bars;
}

// The picture told in words, a line for each thing it shows.
std::string PictureText(int picture) {
    const std::optional<ControlId> id = ControlNumbered(picture, zur::ControlKind::PaintBox);
    return program && id ? program->controller.PictureText(*id) : std::string();
}

// ----- the events, as the page's listeners pass them on -----

zur::Modifiers Held(bool shift, bool control, bool alt) { return {.Shift = shift, .Control = control, .Alt = alt}; }

void ButtonPressed(int button) {
    if (const auto id = ControlNumbered(button, zur::ControlKind::Button); program && id)
        program->controller.ButtonPressed(*id);
}

void LabelClicked(int label) {
    if (const auto id = ControlNumbered(label, zur::ControlKind::Label); program && id)
        program->controller.LabelClicked(*id);
}
void RowClicked(int list, int row, bool shift, bool control, bool alt) {
    if (const auto id = ControlNumbered(list, zur::ControlKind::ListBox); program && id)
        program->controller.RowClicked(*id, row, Held(shift, control, alt));
}
void Scrolled(int list, int top, int rows) {
    if (const auto id = ControlNumbered(list, zur::ControlKind::ListBox); program && id)
        program->controller.Scrolled(*id, top, rows);
}
bool KeyDown(int form, const std::string& key, bool shift, bool control, bool alt) {
    const auto id = FormNumbered(form);
    const auto pressed = KeyNamed(key);
    return program && id && pressed && program->controller.KeyDown(*id, *pressed, Held(shift, control, alt));
}
void FocusChanged(int control) {
    if (const auto id = ControlNumbered(control); program && id) program->controller.FocusChanged(*id);
}
void Activated(int form) {
    if (const auto id = FormNumbered(form); program && id) program->controller.Activated(*id);
}
void CloseAsked(int form) {
    if (const auto id = FormNumbered(form); program && id) program->controller.CloseAsked(*id);
}
void Minimised(int form) {
    if (const auto id = FormNumbered(form); program && id) program->controller.Minimised(*id);
}
void Restored(int form) {
    if (const auto id = FormNumbered(form); program && id) program->controller.Restored(*id);
}
void Resized(int form, int clientWidth, int clientHeight) {
    if (const auto id = FormNumbered(form); program && id) program->controller.Resized(*id, clientWidth, clientHeight);
}
void ContextMenuAt(int form, int x, int y) {
    if (const auto id = FormNumbered(form); program && id) program->controller.ContextMenuAt(*id, {x, y});
}
void MenuChosen(int command) {
    if (program && command >= 0 && command <= int(zur::LastRunCommand))
        program->controller.MenuChosen(zur::RunCommand(command));
}
void TimerFired() {
    if (program) program->controller.TimerFired();
}
void BoxClosed() {
    if (!program) return;
    program->controller.BoxClosed();
}

}  // namespace

EMSCRIPTEN_BINDINGS(zur) {
    emscripten::function("start", &Start);
    emscripten::function("end", &End);
    emscripten::function("descriptions", &Descriptions);
    emscripten::function("openTask", &OpenTask);
    emscripten::function("replaceTask", &ReplaceTask);
    emscripten::function("taskFragment", &TaskFragment);
    emscripten::function("setPageAddress", &SetPageAddress);
    emscripten::function("captions", &Captions);
    emscripten::function("backdropPixels", &BackdropPixels);
    emscripten::function("drawPicture", &DrawPicture);
    emscripten::function("pictureText", &PictureText);
    emscripten::function("buttonPressed", &ButtonPressed);
    emscripten::function("labelClicked", &LabelClicked);
    emscripten::function("rowClicked", &RowClicked);
    emscripten::function("scrolled", &Scrolled);
    emscripten::function("keyDown", &KeyDown);
    emscripten::function("focusChanged", &FocusChanged);
    emscripten::function("activated", &Activated);
    emscripten::function("closeAsked", &CloseAsked);
    emscripten::function("minimised", &Minimised);
    emscripten::function("restored", &Restored);
    emscripten::function("resized", &Resized);
    emscripten::function("contextMenuAt", &ContextMenuAt);
    emscripten::function("menuChosen", &MenuChosen);
    emscripten::function("timerFired", &TimerFired);
    emscripten::function("boxClosed", &BoxClosed);
}
