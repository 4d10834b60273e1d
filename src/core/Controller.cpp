// The rules of the program's windows, carried out through the front end's ports.
#include "core/Controller.h"

#include <algorithm>
#include <utility>

#include "core/Assert.h"
#include "core/Failure.h"
#include "core/ListInput.h"
#include "core/TaskAddress.h"

namespace zur {

static_assert(Control(ControlId::LabelTime).Text == LabelTimeAtStart, "the time label shows the run's first text");

// The task entry window's fields and its remove button.
class TController::TaskEntryPort final : public TaskEntryView {
public:
    explicit TaskEntryPort(TController& c) : c_(c) {}
    void ShowPerson(const std::string& name, const std::string& time) override {
        if (WindowPort* port = c_.WindowOf(FormId::Main).port) {
            port->SetText(ControlId::EditOsobaJmeno, name);
            port->SetText(ControlId::Edit, time);
        }
    }
    void SetRemoveEnabled(bool enabled) override { c_.SetEnabled(ControlId::ButtonRemove, enabled); }

private:
    TController& c_;
};

// The solution window's status bar, time label and group frame, the timer, the completion box, the
// clipboard and the log window, as the run shows itself.
class TController::RunPort final : public TRunWindow {
public:
    explicit RunPort(TController& c) : c_(c) {}
    void SetIndicatorRaised(bool raised) override {
        if (WindowPort* port = Port())
            port->SetPanelBevel(ControlId::StatusBar1, 0, raised ? PanelBevel::Raised : PanelBevel::Lowered);
    }
    void SetTimeText(const std::string& text) override {
        if (WindowPort* port = Port()) port->SetPanelText(ControlId::StatusBar1, 1, text);
        c_.StatusChanged();
    }
    void SetStatusText(const std::string& text) override {
        if (WindowPort* port = Port()) port->SetPanelText(ControlId::StatusBar1, 2, text);
        c_.StatusChanged();
    }
    void SetLabelTime(const std::string& text) override {
        if (WindowPort* port = Port()) port->SetText(ControlId::LabelTime, text);
    }
    void SetGroupPlace(int walked) override {
        Rect bounds = c_.Bounds(ControlId::GroupBoxSkupina);
        bounds.Left = GroupFrameLeft(walked);
        c_.SetBounds(ControlId::GroupBoxSkupina, bounds);
    }
    void SetTimerEnabled(bool enabled) override { c_.SetTimerEnabled(enabled); }
    void ShowCompletion(const std::string& text) override { c_.ShowBox(CompletionBox(text)); }
    void SetClipboardText(const std::string& text) override {
        if (c_.program_) c_.program_->SetClipboardText(text);
    }
    void ShowLog() override { c_.ShowInFront(FormId::Prubeh); }
    void ShowTimeline() override { c_.ShowInFront(FormId::Osa); }

private:
    WindowPort* Port() { return c_.WindowOf(FormId::Reseni).port; }
    TController& c_;
};

TController::TController(std::string applicationTitle, WindowKeys windowKeys)
    : title_(std::move(applicationTitle)), windowKeys_(windowKeys),
      taskEntry_(std::make_unique<TaskEntryPort>(*this)), run_(std::make_unique<RunPort>(*this)),
      lists_(std::make_unique<TListInput>(*this)) {
    for (const FormDescription* form : Forms) {
        Window& window = WindowOf(form->Id);
        window.clientWidth = form->ClientWidth;
        window.clientHeight = form->ClientHeight;
        for (const ControlDescription& c : form->Controls) {
            enabled_[std::size_t(c.Id)] = c.Enabled;
            bounds_[std::size_t(c.Id)] = c.Bounds;
        }
    }
    Program.Task.SetView(taskEntry_.get());
    Program.Run.SetWindow(run_.get());
}

TController::~TController() {
    Program.Task.SetView(nullptr);
    Program.Run.SetWindow(nullptr);
}

void TController::Attach(FormId form, WindowPort* port) {
    WindowOf(form).port = port;
    // The task keeps its line breaks where the designed caption stood.
    if (port && form == FormId::Main) port->SetText(ControlId::LabelZadani, LfLines(TaskText));
    if (port && form == FormId::Osa) port->PictureChanged(ControlId::PaintBoxOsa, timeline_.Height());
}

void TController::SetProgramPort(ProgramPort* port) { program_ = port; }

void TController::SetListView(ControlId list, EntryListView* view) { lists_->SetView(list, view); }

void TController::Start() {
    Guarded([&] { ShowInFront(FormId::Main); });
}

int TController::KeyboardRow(ControlId list) const { return lists_->KeyboardRow(list); }
int TController::AnchorRow(ControlId list) const { return lists_->AnchorRow(list); }
int TController::TopRow(ControlId list) const { return lists_->TopRow(list); }

void TController::AddPersons(const std::vector<std::pair<std::string, std::string>>& persons,
                             const std::vector<std::string>& failures) {
    struct Call {
        TTaskEntry& task;
        const std::pair<std::string, std::string>* person;
        std::vector<std::string> refused;
    } call{Program.Task, nullptr, failures};
    for (const auto& person : persons) {
        call.person = &person;
        const auto add = [](void* context) {
            Call& c = *static_cast<Call*>(context);
            c.task.AddTypedPerson(c.person->first, c.person->second);
        };
        const auto refused = [](void* context, const char* message) {
            static_cast<Call*>(context)->refused.emplace_back(message);
        };
        CatchFailure(add, &call, refused);
    }
    // The newest box is on top: the first refused person's box comes last, so that the user reads
    // and closes them in the task's order.
    for (auto message = call.refused.rbegin(); message != call.refused.rend(); ++message)
        ShowBox(ErrorBox(title_, *message));
}

std::optional<ControlId> TController::Focus() const {
    if (!active_) return std::nullopt;
    return windows_[std::size_t(*active_)].focus;
}

template <typename Handler>
void TController::Guarded(Handler&& handler) {
    // The controller stands first, where ShowFailure finds it, whichever handler the call holds.
    struct Call {
        TController* controller;
        Handler* handler;
    } call{this, &handler};
    CatchFailure([](void* context) { (*static_cast<Call*>(context)->handler)(); }, &call, &ShowFailure);
    AnnounceStatus();
}

void TController::ShowFailure(void* call, const char* message) {
    TController& controller = **static_cast<TController**>(call);
    controller.ShowBox(ErrorBox(controller.title_, message));
}

void TController::Handle(Handler handler) {
    switch (handler) {
    case Handler::None: return;
    case Handler::AddTypedPerson: {
        WindowPort* main = WindowOf(FormId::Main).port;
        ZUR_ASSERT(main);
        Program.Task.AddTypedPerson(main->Text(ControlId::EditOsobaJmeno), main->Text(ControlId::Edit));
        return;
    }
    case Handler::RemoveCurrentPerson: Program.Task.RemoveCurrentPerson(); return;
    case Handler::ShowCurrentPerson: Program.Task.ShowCurrentPerson(); return;
    case Handler::StartNormalRun:
    case Handler::StartFastRun:
        Program.StartRun(handler == Handler::StartFastRun);
        TimelineChanged();  // the new run's persons, before any line of its log
        ShowInFront(FormId::Reseni);
        return;
    }
}

// ----- the events -----

void TController::ButtonPressed(ControlId button) {
    if (BoxesOpen() > 0 || !Enabled(button)) return;
    Guarded([&] { Handle(Control(button).OnEvent); });
}

// A click on a label gives the focus to the control that the label names, as a dialog's label
// with an access key does; a label that names no control, or one that takes no focus, leaves it.
void TController::LabelClicked(ControlId label) {
    if (BoxesOpen() > 0) return;
    Guarded([&] {
        for (const ControlDescription& c : Form(FormOf(label)).Controls)
            if (c.LabelledBy == NameOf(label) && c.TabOrder != NoTabStop && Enabled(c.Id)) SetFocusTo(c.Id);
    });
}

void TController::RowClicked(ControlId list, int row, Modifiers modifiers) {
    if (BoxesOpen() > 0) return;
    Guarded([&] {
        if (Focus() != list) SetFocusTo(list);
        lists_->RowClicked(list, row, modifiers);
    });
}

bool TController::KeyDown(FormId form, Key key, Modifiers modifiers) {
    if (BoxesOpen() > 0) return true;  // the box takes the input
    bool taken = false;
    Guarded([&] { taken = TakeKey(form, key, modifiers); });
    return taken;
}

bool TController::TakeKey(FormId form, Key key, Modifiers modifiers) {
    const FormDescription& description = Form(form);
    const std::optional<ControlId> focus = WindowOf(form).focus;
    const bool none = modifiers == NoModifiers, shift = modifiers == ShiftHeld, control = modifiers == ControlHeld;
    if (key == Key::Tab && (none || shift)) {
        if (const std::optional<ControlId> next = NextInChain(form, focus, shift)) SetFocusTo(*next);
        return true;
    }
    if (key == Key::F6 && (none || shift)) {
        // The shown windows in their fixed order, from this one on, and those minimised by
        // themselves, which come back as the keyboard reaches them: the one way of the keyboard to
        // the program's other windows, which keep no task-bar entry of their own.
        for (int step = 1; step < FormCount; ++step) {
            const int k = (int(form) + (shift ? FormCount - step : step)) % FormCount;
            const WindowState state = State(FormId(k));
            if (state == WindowState::Shown ||
                (state == WindowState::Minimised && Form(FormId(k)).OnMinimise == Minimising::Alone)) {
                Activate(FormId(k));
                break;
            }
        }
        return true;
    }
    if (windowKeys_ == WindowKeys::Own) {
        if ((key == Key::F4 && modifiers == Modifiers{.Shift = true, .Control = true}) ||
            (key == Key::Escape && none && description.OnClose == Closing::Hide)) {
            CloseAsked(form);
            return true;
        }
    }
    if (description.RunMenu && ((key == Key::Menu && none) || (key == Key::F10 && shift))) {
        // At the centre of the control that has the focus, or of the window.
        const Window& window = WindowOf(form);
        const Rect area = focus ? ClientBoundsOf(*focus) : Rect{0, 0, window.clientWidth, window.clientHeight};
        ContextMenuAt(form, KeyboardMenuPoint(area));
        return true;
    }
    if (description.CopiesLog && key == Key::C && control) {
        MenuChosen(RunCommand::CopyLog);
        return true;
    }
    if (!focus) return false;
    const ControlDescription& focused = Control(*focus);
    if (focused.Kind == ControlKind::Button && (key == Key::Enter || key == Key::Space) && !modifiers.Alt) {
        // Only the key alone presses the button: with Shift or Ctrl held it does nothing, where a
        // toolkit's own button would still take it as a press.
        if (none) ButtonPressed(*focus);
        return true;
    }
    if (focused.Kind == ControlKind::ListBox) return lists_->KeyDown(*focus, key, modifiers);
    return false;
}

void TController::UserSelection(ControlId list, const std::vector<bool>& flags, int keyboardRow) {
    if (BoxesOpen() > 0) return;
    Guarded([&] { lists_->UserSelection(list, flags, keyboardRow); });
}

// A toolkit reports its list's view while it carries out the controller's commands too, as it
// reports the focus: outside the error display, which an event's handler holds.
void TController::Scrolled(ControlId list, int topRow, int rowsInView) {
    lists_->Scrolled(list, topRow, rowsInView);
}

void TController::FocusChanged(ControlId control) {
    const FormId form = FormOf(control);
    WindowOf(form).focus = control;
    BecomeActive(form);
}

void TController::Activated(FormId form) {
    Guarded([&] {
        BecomeActive(form);
        SetFocusTo(LastFocus(form));
    });
}

void TController::CloseAsked(FormId form) {
    Guarded([&] {
        if (BoxesOpen() > 0) return;
        if (Form(form).OnClose == Closing::EndProgram) {
            SetTimerEnabled(false);
            if (program_) program_->EndProgram();
            return;
        }
        Window& window = WindowOf(form);
        if (window.state == WindowState::Hidden) return;
        window.state = WindowState::Hidden;
        if (window.port) window.port->SetWindow(WindowCommand::Hide);
        if (active_ == form) TakeOverFrom(form);
    });
}

void TController::Minimised(FormId form) {
    Guarded([&] {
        Window& window = WindowOf(form);
        if (Form(form).OnMinimise == Minimising::Alone) {
            if (window.state == WindowState::Shown) {
                window.state = WindowState::Minimised;
                if (windowKeys_ == WindowKeys::Own && window.port) window.port->SetWindow(WindowCommand::ShowMinimised);
            }
            if (active_ == form) TakeOverFrom(form);
            return;
        }
        if (window.state == WindowState::Minimised) return;
        // The whole program goes to its task-bar entry: every other window goes with it, to come back
        // as it stood, shown or minimised by itself.
        active_.reset();
        for (const FormDescription* other : Forms) {
            Window& w = WindowOf(other->Id);
            if (other->Id == form || w.state == WindowState::Hidden) continue;
            w.comesBack = w.state;
            w.state = WindowState::Hidden;
            if (w.port) w.port->SetWindow(WindowCommand::Hide);
        }
        window.state = WindowState::Minimised;
        if (window.port) window.port->SetWindow(WindowCommand::Minimise);
    });
}

void TController::Restored(FormId form) {
    Guarded([&] {
        Window& window = WindowOf(form);
        const bool own = windowKeys_ == WindowKeys::Own;
        if (Form(form).OnMinimise == Minimising::Alone) {
            if (own && window.state == WindowState::Minimised && BoxesOpen() == 0) {
                // No window manager has restored it: it comes back as the active one, as a window
                // does from its task-bar entry.
                Activate(form);
                return;
            }
            if (window.state == WindowState::Minimised) {
                window.state = WindowState::Shown;
                // Under a box, which keeps the input.
                if (own && window.port) window.port->SetWindow(WindowCommand::ShowInactive);
            }
            lists_->CatchUp(form);
            return;
        }
        if (window.state != WindowState::Minimised) return;
        for (const FormDescription* other : Forms) {
            Window& w = WindowOf(other->Id);
            if (other->Id == form || !w.comesBack) continue;
            w.state = *std::exchange(w.comesBack, std::nullopt);
            if (w.port)
                w.port->SetWindow(w.state == WindowState::Minimised ? WindowCommand::ShowMinimised
                                                                    : WindowCommand::ShowInactive);
            lists_->CatchUp(other->Id);
        }
        window.state = WindowState::Shown;
        if (BoxesOpen() > 0) {
            // A box went with the program and comes back with it, in front and taking the input:
            // the window comes back under it, and is active again once the box is closed.
            if (window.port) window.port->SetWindow(WindowCommand::ShowInactive);
            return;
        }
        Activate(form);
    });
}

void TController::Resized(FormId form, int clientWidth, int clientHeight) {
    Guarded([&] {
        Window& window = WindowOf(form);
        window.clientWidth = clientWidth;
        window.clientHeight = clientHeight;
        const FormDescription& description = Form(form);
        if (!description.Resizable) return;
        for (const ControlDescription& c : description.Controls)
            if (c.Parent.empty()) SetBounds(c.Id, BoundsIn(description, c, clientWidth, clientHeight));
    });
}

void TController::ContextMenuAt(FormId form, Point at) {
    Guarded([&] {
        if (BoxesOpen() > 0 || !Form(form).RunMenu) return;
        Window& window = WindowOf(form);
        if (!window.port) return;
        menu_ = Program.Run.MenuItems();
        menuForm_ = form;
        window.port->OpenMenu(at, menu_);
    });
}

void TController::MenuChosen(RunCommand command) {
    if (BoxesOpen() > 0) return;
    menuForm_.reset();
    Guarded([&] {
        if (command != RunCommand::CopyTaskLink)
            Program.Run.Execute(command);
        else if (program_)
            program_->SetClipboardText(TaskLink(pageAddress_, Program.Task.Entries));
    });
}

void TController::TimerFired() {
    if (!timerEnabled_) return;  // a tick that was on its way when the timer went off
    ++ticksSinceAnnounced_;
    Guarded([&] { Program.Run.MoveWithGroup(); });
}

void TController::StatusChanged() { announcePending_ = true; }

void TController::AnnounceStatus() {
    // A fast run changes the status on every tick, a normal one twice a second: faster than anyone
    // listens. The latest texts are announced once the event is over, at most once a second of
    // ticks, and at once where no timer runs (a step by hand, a pause).
    if (!announcePending_ || (timerEnabled_ && ticksSinceAnnounced_ < AnnouncePeriod)) return;
    announcePending_ = false;
    ticksSinceAnnounced_ = 0;
    // A hidden window says nothing, and nothing is said over a box, which is read as it opens.
    if (State(FormId::Reseni) != WindowState::Shown || BoxesOpen() > 0) return;
    if (WindowPort* port = WindowOf(FormId::Reseni).port) port->Announce(ControlId::StatusBar1);
}

void TController::BoxClosed() {
    Guarded([&] {
        if (boxFocus_.empty()) return;
        const std::optional<ControlId> focus = boxFocus_.back();
        boxFocus_.pop_back();
        // The box under it takes the input; once the last is closed, the focus goes back where it was
        // before the first, where that window is still shown.
        if (!boxFocus_.empty() || !focus || State(FormOf(*focus)) != WindowState::Shown) return;
        BecomeActive(FormOf(*focus));
        SetFocusTo(*focus);
    });
}

// ----- the commands, with their rules -----

void TController::SetFocusTo(ControlId control) {
    const FormId form = FormOf(control);
    Window& window = WindowOf(form);
    window.focus = control;
    // A window that is not the active one takes the focus when it becomes so (Activated).
    if (active_ == form && window.port) window.port->SetFocus(control);
}

void TController::SetEnabled(ControlId control, bool enabled) {
    if (Enabled(control) == enabled) return;
    Window& window = WindowOf(FormOf(control));
    // A disabled control that had the focus hands it on, as Tab would.
    if (!enabled && window.focus == control)
        if (const std::optional<ControlId> next = NextInChain(FormOf(control), control, false)) SetFocusTo(*next);
    enabled_[std::size_t(control)] = enabled;
    if (window.port) window.port->SetEnabled(control, enabled);
}

std::optional<ControlId> TController::NextInChain(FormId form, std::optional<ControlId> from, bool back) const {
    const std::vector<const ControlDescription*> chain = FocusChain(Form(form));
    const auto at = std::find_if(chain.begin(), chain.end(), [&](auto* c) { return c->Id == from; });
    const std::size_t n = chain.size();
    if (at == chain.end()) {  // from outside the chain: its first control that takes the focus
        for (const ControlDescription* c : chain)
            if (Enabled(c->Id)) return c->Id;
        return std::nullopt;
    }
    const std::size_t start = std::size_t(at - chain.begin());
    for (std::size_t step = 1; step < n; ++step) {
        const ControlId next = chain[(back ? start + n - step : start + step) % n]->Id;
        if (Enabled(next)) return next;
    }
    return std::nullopt;
}

ControlId TController::LastFocus(FormId form) const {
    return windows_[std::size_t(form)].focus.value_or(StartFocusOf(form));
}

void TController::SetBounds(ControlId control, Rect bounds) {
    if (Bounds(control) == bounds) return;
    bounds_[std::size_t(control)] = bounds;
    if (WindowPort* port = PortOf(control)) port->SetBounds(control, bounds);
}

void TController::ShowInFront(FormId form) {
    Window& window = WindowOf(form);
    if (ProgramMinimised() && Form(form).OnMinimise == Minimising::Alone) {
        // It comes back with the program.
        window.comesBack = WindowState::Shown;
        return;
    }
    if (window.state == WindowState::Minimised) {
        // It rises in the stack but stays minimised, its run going on.
        if (window.port) window.port->SetWindow(WindowCommand::ShowMinimised);
        return;
    }
    window.state = WindowState::Shown;
    Activate(form);
}

void TController::TakeOverFrom(FormId form) {
    // The main window takes over from a window that goes, by closing or minimising, while it was the
    // active one.
    active_.reset();
    if (form == FormId::Main || State(FormId::Main) != WindowState::Shown) return;
    // An open box keeps the input: the main window takes over once the last box is closed.
    if (BoxesOpen() > 0) {
        boxFocus_.front() = LastFocus(FormId::Main);
        return;
    }
    Activate(FormId::Main);
}

void TController::BecomeActive(FormId form) {
    if (active_ == form) return;
    active_ = form;
    Window& window = WindowOf(form);
    if (windowKeys_ == WindowKeys::Own && window.state == WindowState::Shown && window.port)
        window.port->SetWindow(WindowCommand::Show);
}

bool TController::ProgramMinimised() const {
    return std::any_of(Forms.begin(), Forms.end(), [&](const FormDescription* form) {
        return form->OnMinimise == Minimising::WholeProgram && State(form->Id) == WindowState::Minimised;
    });
}

void TController::Activate(FormId form) {
    Window& window = WindowOf(form);
    if (window.state == WindowState::Minimised) window.state = WindowState::Shown;
    active_ = form;
    if (window.port) window.port->SetWindow(WindowCommand::Show);
    lists_->CatchUp(form);
    SetFocusTo(LastFocus(form));
}

void TController::ShowBox(const BoxDescription& box) {
    announcePending_ = false;  // the box is read as it opens, with nothing said over it
    // A menu still open would offer what the box has made out of date, under keys that no longer
    // reach it: it closes first.
    if (const std::optional<FormId> form = std::exchange(menuForm_, std::nullopt); form && WindowOf(*form).port)
        WindowOf(*form).port->CloseMenu();
    boxFocus_.push_back(Focus());
    if (program_) program_->ShowBox({box.Title, box.Icon, FitBoxText(box.Text, *program_)});
}

void TController::SetTimerEnabled(bool enabled) {
    if (timerEnabled_ == enabled) return;
    timerEnabled_ = enabled;
    if (program_) program_->SetTimerEnabled(enabled);
}

void TController::TimelineChanged() {
    if (WindowPort* port = WindowOf(FormId::Osa).port) port->PictureChanged(ControlId::PaintBoxOsa, timeline_.Height());
}

void TController::DrawPicture(ControlId picture, DrawingPort& port, int width, int top, int height) {
    ZUR_ASSERT(picture == ControlId::PaintBoxOsa);
    Guarded([&] { timeline_.Draw(port, width, top, height); });
}

int TController::PictureHeight(ControlId picture) const {
    ZUR_ASSERT(picture == ControlId::PaintBoxOsa);
    return timeline_.Height();
}

std::string TController::PictureText(ControlId picture) const {
    ZUR_ASSERT(picture == ControlId::PaintBoxOsa);
    return timeline_.Text();
}

Rect TController::ClientBoundsOf(ControlId control) const {
    Rect area = Bounds(control);
    for (std::optional<ControlId> parent = ParentOf(control); parent; parent = ParentOf(*parent)) {
        const Rect outer = Bounds(*parent);
        area.Left += outer.Left;
        area.Top += outer.Top;
    }
    return area;
}

}  // namespace zur
