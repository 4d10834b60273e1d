// How the task entry and the run show themselves through the windows' ports, and what each
// control's event does.
#include "core/Program.h"

#include "core/Assert.h"

namespace zur {

// The task entry window's fields and its remove button.
class TProgram::TaskEntryPort final : public TaskEntryView {
public:
    explicit TaskEntryPort(WindowPort& port) : port_(port) {}
    void ShowPerson(const std::string& name, const std::string& time) override {
        port_.SetText("EditOsobaJmeno", name);
        port_.SetText("Edit", time);
    }
    void SetRemoveEnabled(bool enabled) override { port_.SetEnabled("ButtonRemove", enabled); }

private:
    WindowPort& port_;
};

// The solution window: the status bar's indicator, time and status panels, the time label, the
// group's frame, the timer, the completion box and the clipboard; and the log window, when it is there.
class TProgram::RunPort final : public TRunWindow {
public:
    RunPort(WindowPort& port, WindowPort* const& log) : port_(port), log_(log) {}
    void SetIndicatorBevel(PanelBevel bevel) override { port_.SetPanelBevel(StatusBar, 0, bevel); }
    void SetTimeText(const std::string& text) override { port_.SetPanelText(StatusBar, 1, text); }
    void SetStatusText(const std::string& text) override { port_.SetPanelText(StatusBar, 2, text); }
    void SetLabelTime(const std::string& text) override { port_.SetText("LabelTime", text); }
    void SetGroupLeft(int left) override { port_.SetLeft("GroupBoxSkupina", left); }
    void SetTimerEnabled(bool enabled) override { port_.SetTimerEnabled(enabled); }
    void ShowCompletion(const std::string& text) override { port_.ShowBox(CompletionBox(text)); }
    void SetClipboardText(const std::string& text) override { port_.SetClipboardText(text); }
    void ShowLog() override {
        if (log_) log_->ShowInFront();
    }

private:
    static constexpr std::string_view StatusBar = "StatusBar1";
    WindowPort& port_;
    WindowPort* const& log_;  // the program's own pointer, which follows the log window's attachment
};

TProgram::TProgram() = default;

TProgram::~TProgram() {
    Attach(FormMainForm, nullptr);
    Attach(FormReseniForm, nullptr);
    Attach(FormPrubehForm, nullptr);
}

void TProgram::Attach(const FormDescription& form, WindowPort* port) {
    if (&form == &FormMainForm) {
        Task.SetView(nullptr);
        taskEntry_.reset();
        main_ = port;
        if (!port) return;
        taskEntry_ = std::make_unique<TaskEntryPort>(*port);
        // The task keeps its line breaks where the designed caption stood.
        port->SetText("LabelZadani", LfLines(TaskText));
        Task.SetView(taskEntry_.get());
    } else if (&form == &FormReseniForm) {
        Run.SetWindow(nullptr);
        run_.reset();
        solution_ = port;
        if (!port) return;
        run_ = std::make_unique<RunPort>(*port, log_);
        Run.SetWindow(run_.get());
    } else {
        // The log window shows nothing but its list, which the front end follows itself.
        ZUR_ASSERT(&form == &FormPrubehForm);
        log_ = port;
    }
}

const FormDescription& FormOfControl(std::string_view control) {
    for (const FormDescription* form : Forms)
        for (const ControlDescription& c : form->Controls)
            if (c.Name == control) return *form;
    AssertionFailed("a control of one of the windows", __FILE__, __LINE__);
}

EntryList& TProgram::ListOf(std::string_view control) {
    if (control == Control(FormMainForm, "ListBox").Name) return Task.Entries;
    if (control == Control(FormPrubehForm, "ListBoxPrubeh").Name) return Run.LogList();
    return Run.List(control);
}

void TProgram::Handle(Handler handler) {
    switch (handler) {
    case Handler::None: return;
    case Handler::AddTypedPerson:
        ZUR_ASSERT(main_);
        Task.AddTypedPerson(main_->Text("EditOsobaJmeno"), main_->Text("Edit"));
        return;
    case Handler::RemoveCurrentPerson: Task.RemoveCurrentPerson(); return;
    case Handler::ShowCurrentPerson: Task.ShowCurrentPerson(); return;
    case Handler::StartNormalRun:
    case Handler::StartFastRun:
        StartRun(handler == Handler::StartFastRun);
        if (solution_) solution_->ShowInFront();
        return;
    }
}

}  // namespace zur
