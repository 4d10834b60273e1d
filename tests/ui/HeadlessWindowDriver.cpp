// The window tables without any toolkit: a driver over the controller and ports that record what
// the controller asks, as a front end would carry it out. A rule of the windows is tested here
// first; the front ends' own runs of the tables then show that each toolkit shows the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "WindowDriver.h"
#include "core/TitleAndError.h"

namespace zur::test {
namespace {

// A list on screen: its rows and flags as the view hears of them, so that a change the list
// forgets to report shows as a wrong row.
class RecordingList final : public EntryListView {
public:
    explicit RecordingList(const EntryList& list) : list_(list) {}
    std::vector<std::string> rows;
    std::vector<bool> selected;

    void EntryAppended(int index) override {
        rows.insert(rows.begin() + index, list_.CaptionAt(index));
        selected.insert(selected.begin() + index, false);
    }
    void EntryDeleted(int index) override {
        rows.erase(rows.begin() + index);
        selected.erase(selected.begin() + index);
    }
    void EntriesExchanged(int i, int j) override {
        std::swap(rows[std::size_t(i)], rows[std::size_t(j)]);
        std::vector<bool>::swap(selected[std::size_t(i)], selected[std::size_t(j)]);
    }
    void EntriesCleared() override {
        rows.clear();
        selected.clear();
    }
    void SelectionChanged(int index) override { selected[std::size_t(index)] = list_.IsSelected(index); }
    void EntriesChanged(int first, int last) override {
        for (int i = first; i <= last; ++i) rows[std::size_t(i)] = list_.CaptionAt(i);
    }

private:
    const EntryList& list_;
};

constexpr std::array<int, ControlCount> FilledWith(int value) {
    std::array<int, ControlCount> values{};
    values.fill(value);
    return values;
}

// A window as a toolkit would hold it: what the controller set, and what the user typed.
class RecordingWindow final : public WindowPort {
public:
    explicit RecordingWindow(const FormDescription& form) {
        for (const ControlDescription& c : form.Controls) {
            texts[std::size_t(c.Id)] = std::string(c.Text);
            enabled[std::size_t(c.Id)] = c.Enabled;
            bounds[std::size_t(c.Id)] = c.Bounds;
        }
    }
    std::array<std::string, ControlCount> texts;
    std::array<bool, ControlCount> enabled{};
    std::array<Rect, ControlCount> bounds{};
    std::array<std::array<std::pair<std::string, bool>, 3>, ControlCount> panels;
    std::array<int, ControlCount> keyboardRow = FilledWith(-1);
    std::array<int, ControlCount> firstRowInView{};
    std::optional<ControlId> focus;
    WindowState state = WindowState::Hidden;
    std::vector<RunMenuItem> menu;  // the menu open, if any
    bool shownActive = false;       // the last Show asked for the activation

    void SetText(ControlId control, const std::string& text) override { texts[std::size_t(control)] = text; }
    std::string Text(ControlId control) const override { return texts[std::size_t(control)]; }
    void SetEnabled(ControlId control, bool on) override { enabled[std::size_t(control)] = on; }
    void SetBounds(ControlId control, Rect rect) override { bounds[std::size_t(control)] = rect; }
    void SetPanelText(ControlId control, int panel, const std::string& text) override {
        panels[std::size_t(control)][std::size_t(panel)].first = text;
    }
    void SetPanelBevel(ControlId control, int panel, PanelBevel bevel) override {
        panels[std::size_t(control)][std::size_t(panel)].second = bevel == PanelBevel::Raised;
    }
    void Announce(ControlId) override {}
    void SetKeyboardRow(ControlId list, int row) override { keyboardRow[std::size_t(list)] = row; }
    void SetTopRow(ControlId list, int row) override { firstRowInView[std::size_t(list)] = row; }
    void SetFocus(ControlId control) override { focus = control; }
    void SetWindow(WindowCommand command) override {
        switch (command) {
        case WindowCommand::Show:
        case WindowCommand::ShowInactive: state = WindowState::Shown; break;
        case WindowCommand::ShowMinimised:
        case WindowCommand::Minimise: state = WindowState::Minimised; break;
        case WindowCommand::Hide: state = WindowState::Hidden; break;
        }
        shownActive = command == WindowCommand::Show;
    }
    void OpenMenu(Point, std::span<const RunMenuItem> items) override { menu.assign(items.begin(), items.end()); }
    void PictureChanged(ControlId, int) override {}  // the driver draws the picture when it is asked what it shows
    void CloseMenu() override { menu.clear(); }
};

class HeadlessDriver final : public WindowDriver, private ProgramPort {
public:
    HeadlessDriver() {
        for (const FormDescription* form : Forms) {
            windows_[std::size_t(form->Id)] = std::make_unique<RecordingWindow>(*form);
            controller_.Attach(form->Id, windows_[std::size_t(form->Id)].get());
        }
        controller_.SetProgramPort(this);
        for (const FormDescription* form : Forms)
            for (const ControlDescription& c : form->Controls)
                if (c.Kind == ControlKind::ListBox) {
                    lists_[std::size_t(c.Id)] = std::make_unique<RecordingList>(controller_.ListOf(c.Id));
                    controller_.SetListView(c.Id, lists_[std::size_t(c.Id)].get());
                }
        controller_.Start();
    }
    ~HeadlessDriver() override {
        for (const FormDescription* form : Forms) controller_.Attach(form->Id, nullptr);
        for (ControlId list : {ControlId::ListBox, ControlId::ListBox1, ControlId::ListBox2, ControlId::ListBoxSkupina,
                               ControlId::ListBoxPrubeh})
            controller_.SetListView(list, nullptr);
        controller_.SetProgramPort(nullptr);
    }

    std::string ApplicationTitle() override { return title_; }

    void Type(ControlId field, const std::string& text) override {
        if (!boxes_.empty() || !Window(field).enabled[std::size_t(field)]) return;  // a box takes the input
        Window(field).texts[std::size_t(field)] = OneLine(text);
    }
    void Click(ControlId control) override {
        if (!boxes_.empty() || !Window(control).enabled[std::size_t(control)]) return;
        Activate(FormOf(control));
        // A click on a button gives it the focus, as the desktops' buttons take it.
        if (Control(control).Kind == ControlKind::Button) {
            Window(control).focus = control;
            controller_.FocusChanged(control);
            controller_.ButtonPressed(control);
        }
        if (Control(control).Kind == ControlKind::Label) controller_.LabelClicked(control);
    }
    void ClickRow(ControlId list, int row, Modifier modifier) override {
        if (!boxes_.empty()) return;
        Activate(FormOf(list));
        controller_.RowClicked(list, row, ModifiersOf(modifier));
    }
    void ScrollTo(ControlId list, int row) override {
        if (!boxes_.empty()) return;
        int& top = Window(list).firstRowInView[std::size_t(list)];
        top = std::clamp(row, 0, std::max(0, int(lists_[std::size_t(list)]->rows.size()) - RowsInView(list)));
        controller_.Scrolled(list, top, RowsInView(list));
    }
    void Press(Key key, Modifier modifier) override {
        Modifiers held = ModifiersOf(modifier);
        if (key == Key::BackTab) held.Shift = true;
        const zur::Key pressed = CoreKey(key);
        if (!boxes_.empty()) {
            // Enter and Esc close the newest box wherever its focus is, as a toolkit's box does.
            if (pressed == zur::Key::Enter || pressed == zur::Key::Escape) CloseNewestBox();
            return;
        }
        if (const std::optional<FormId> form = ActiveForm()) controller_.KeyDown(*form, pressed, held);
    }
    void ChooseFromMenu(ControlId control, MenuOpening opening, char accessKey) override {
        const FormId form = FormOf(control);
        RecordingWindow& window = *windows_[std::size_t(form)];
        window.menu.clear();
        switch (opening) {
        case MenuOpening::RightClick: {
            Activate(form);
            const Rect bounds = window.bounds[std::size_t(control)];
            controller_.ContextMenuAt(form, {bounds.Left + 1, bounds.Top + 1});
            break;
        }
        case MenuOpening::MenuKey: Pressed(form, zur::Key::Menu, {}); break;
        case MenuOpening::ShiftF10: Pressed(form, zur::Key::F10, {.Shift = true}); break;
        }
        ASSERT_FALSE(window.menu.empty()) << "no menu came";
        const std::vector<RunMenuItem> menu = std::exchange(window.menu, {});
        for (const RunMenuItem& item : menu) {
            const std::size_t at = item.Caption.find('&');
            if (at != std::string_view::npos &&
                std::tolower(static_cast<unsigned char>(item.Caption[at + 1])) == std::tolower(accessKey)) {
                if (item.Enabled) controller_.MenuChosen(item.Command);
                return;
            }
        }
        ADD_FAILURE() << "no entry of the key " << accessKey;
    }
    void Close(const FormDescription& form) override { controller_.CloseAsked(form.Id); }
    void KeyToNextWindow() override {
        if (const std::optional<FormId> form = ActiveForm()) Pressed(*form, zur::Key::F6, {});
    }
    void KeyToCloseWindow() override {
        if (const std::optional<FormId> form = ActiveForm()) Pressed(*form, zur::Key::F4, {.Shift = true, .Control = true});
    }
    // No window manager minimises or restores a window here: the user's button asks the controller,
    // whose commands then stand the windows as the page's do.
    void Minimise(const FormDescription& form) override { controller_.Minimised(form.Id); }
    void Restore(const FormDescription& form) override { controller_.Restored(form.Id); }
    void ResizeClient(const FormDescription& form, int width, int height) override {
        controller_.Resized(form.Id, width, height);
        // Its lists tell the rows that they show now, each scrolled no further than its last row
        // at its bottom, as a list box stands once it was sized.
        for (const ControlDescription& c : form.Controls)
            if (c.Kind == ControlKind::ListBox) {
                int& top = Window(c.Id).firstRowInView[std::size_t(c.Id)];
                top = std::min(top, std::max(0, int(lists_[std::size_t(c.Id)]->rows.size()) - RowsInView(c.Id)));
                controller_.Scrolled(c.Id, top, RowsInView(c.Id));
            }
    }
    bool RealWindows() const override { return false; }
    void Busy(int) override {}  // no time passes here but by the ticks that the tables deliver
    void ClickBoxText() override {}

    std::string Text(ControlId control) override { return Window(control).texts[std::size_t(control)]; }
    std::vector<std::string> Rows(ControlId list) override { return lists_[std::size_t(list)]->rows; }
    std::vector<int> Selection(ControlId list) override {
        std::vector<int> rows;
        const std::vector<bool>& flags = lists_[std::size_t(list)]->selected;
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) rows.push_back(int(i));
        return rows;
    }
    int KeyboardRow(ControlId list) override { return Window(list).keyboardRow[std::size_t(list)]; }
    int FirstRowInView(ControlId list) override { return Window(list).firstRowInView[std::size_t(list)]; }
    // The rows that the list's frame holds whole, at the height that the controller gave it.
    int RowsInView(ControlId list) override { return RowsInFrame(Control(list), Bounds(list).Height); }
    bool RowsShownWhole(ControlId list) override { return Control(list).ScrollsSideways; }
    bool Enabled(ControlId control) override { return Window(control).enabled[std::size_t(control)]; }
    std::string PanelText(ControlId bar, int panel) override {
        return Window(bar).panels[std::size_t(bar)][std::size_t(panel)].first;
    }
    bool PanelRaised(ControlId bar, int panel) override {
        return Window(bar).panels[std::size_t(bar)][std::size_t(panel)].second;
    }
    bool Visible(const FormDescription& form) override { return State(form) == WindowState::Shown; }
    WindowState State(const FormDescription& form) override { return windows_[std::size_t(form.Id)]->state; }
    Rect Bounds(ControlId control) override { return Window(control).bounds[std::size_t(control)]; }
    bool Ended() override { return ended_; }
    std::vector<std::string> OpenBoxes() override {
        std::vector<std::string> texts;
        for (const BoxDescription& box : boxes_) texts.push_back(box.Text);
        return texts;
    }
    std::optional<ControlId> Focus() override {
        const std::optional<FormId> form = ActiveForm();
        if (!boxes_.empty() || !form) return std::nullopt;  // the box has it
        return windows_[std::size_t(*form)]->focus;
    }
    std::string AccessibleName(ControlId control) override {
        return std::string(AccessibleNameOf(Form(FormOf(control)), Control(control)));
    }
    int BarsDrawn(ControlId picture) override {
        // The picture as a front end draws it, all that its control shows from the top.
        struct Counting final : DrawingPort {
            int bars = 0;
            void FillRect(Rect, ChartColour colour) override {
                bars += colour == ChartColour::Forward || colour == ChartColour::Return;
            }
            void Line(Point, Point, ChartColour) override {}
            void Text(Point, TextAlign, std::string_view, ChartColour) override {}
            int TextWidth(std::string_view text) const override { return 6 * int(text.size()); }
        } port;
        const Rect bounds = Bounds(picture);
        controller_.DrawPicture(picture, port, bounds.Width, 0, bounds.Height);
        return port.bars;
    }
    std::string Clipboard() override { return clipboard_; }

    void CloseBoxesWith(Key) override {}  // Enter and Esc close a box alike here
    ShownBox TakeBox() override {
        TickUntil([&] { return !boxes_.empty(); }, 10'000'000);
        if (boxes_.empty()) return {};
        const BoxDescription box = boxes_.back();
        const ShownBox shown{box.Title, box.Text, 1, controller_.BoxesOpen() > 0};
        CloseNewestBox();
        return shown;
    }
    bool TickUntil(const std::function<bool()>& done, int ticks) override {
        for (int tick = 0; tick < ticks; ++tick) {
            if (done()) return true;
            if (!timer_) return false;  // no tick will come
            controller_.TimerFired();
        }
        return done();
    }

private:
    // ProgramPort
    void SetTimerEnabled(bool enabled) override { timer_ = enabled; }
    void ShowBox(const BoxDescription& box) override { boxes_.push_back(box); }
    void CloseNewestBox() {
        boxes_.pop_back();
        controller_.BoxClosed();
    }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    void EndProgram() override { ended_ = true; }
    // Seven pixels to a character, on a screen of 1,280 by 1,024.
    int BoxTextWidth(std::string_view text) const override {
        int characters = 0;
        for (char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        return 7 * characters;
    }
    BoxRoom BoxRoomOnScreen() const override { return {1280, 1024, 13}; }

    RecordingWindow& Window(ControlId control) { return *windows_[std::size_t(FormOf(control))]; }
    // The window that takes the keys: the one that the program last showed in front, or that the
    // user last clicked into.
    std::optional<FormId> ActiveForm() {
        if (active_ && windows_[std::size_t(*active_)]->state != WindowState::Shown) active_.reset();
        for (const FormDescription* form : Forms)
            if (windows_[std::size_t(form->Id)]->shownActive) {
                windows_[std::size_t(form->Id)]->shownActive = false;
                active_ = form->Id;
            }
        return active_;
    }
    // A click into another window activates it first.
    void Activate(FormId form) {
        if (ActiveForm() == form) return;
        active_ = form;
        controller_.Activated(form);
    }
    void Pressed(FormId form, zur::Key key, Modifiers held) {
        if (boxes_.empty()) controller_.KeyDown(form, key, held);
    }
    static Modifiers ModifiersOf(Modifier modifier) {
        return {.Shift = modifier == Modifier::Shift, .Control = modifier == Modifier::Control};
    }
    static zur::Key CoreKey(Key key) {
        switch (key) {
        case Key::Tab:
        case Key::BackTab: return zur::Key::Tab;
        case Key::Enter: return zur::Key::Enter;
        case Key::Escape: return zur::Key::Escape;
        case Key::Space: return zur::Key::Space;
        case Key::Down: return zur::Key::Down;
        case Key::Up: return zur::Key::Up;
        case Key::PageDown: return zur::Key::PageDown;
        case Key::PageUp: return zur::Key::PageUp;
        case Key::Home: return zur::Key::Home;
        case Key::End: return zur::Key::End;
        case Key::C: return zur::Key::C;
        case Key::F6: return zur::Key::F6;
        }
        return zur::Key::Tab;
    }
    // A one-line field holds no line breaks nor tabs: a paste turns each into a blank, as the
    // desktops' fields do.
    static std::string OneLine(std::string text) {
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, ' ');
        return text;
    }

    std::string title_ = zur::ApplicationTitle("zur-morvalo");
    TController controller_{title_, WindowKeys::Own};
    std::array<std::unique_ptr<RecordingWindow>, FormCount> windows_;
    std::array<std::unique_ptr<RecordingList>, ControlCount> lists_;
    std::optional<FormId> active_;
    std::vector<BoxDescription> boxes_;
    std::string clipboard_;
    bool timer_ = false;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram() { return std::make_unique<HeadlessDriver>(); }

}  // namespace zur::test
