// Builds the task entry window from its description and forwards its events to the task entry.
#include "qt/ZUR_zadani.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/FormBuilder.h"
#include "qt/X11.h"
#include "qt/ZUR_reseni.h"

TFormMain::TFormMain(zur::TProgram& program) : program_(program) {
    const FormControls c = BuildForm(this, zur::FormMainForm, [&](std::string_view) -> zur::EntryList& {
        return program_.Task.Entries;
    });
    GroupBoxZadani = c.Get<QGroupBox>("GroupBoxZadani");
    LabelZadani = c.Get<QLabel>("LabelZadani");
    GroupBox1 = c.Get<QGroupBox>("GroupBox1");
    ListBox = c.Get<EntryListBox>("ListBox");
    Edit = c.Get<QLineEdit>("Edit");
    ButtonAdd = c.Get<QPushButton>("ButtonAdd");
    ButtonRemove = c.Get<QPushButton>("ButtonRemove");
    ButtonGo = c.Get<QPushButton>("ButtonGo");
    LabelOsobaCas = c.Get<QLabel>("LabelOsobaCas");
    LabelSeznam = c.Get<QLabel>("LabelSeznam");
    LabelOsobaBarva = c.Get<QLabel>("LabelOsobaBarva");
    EditOsobaJmeno = c.Get<QLineEdit>("EditOsobaJmeno");
    ButtonGoFast = c.Get<QPushButton>("ButtonGoFast");

    connect(ButtonAdd, &QPushButton::clicked, this, Dispatched([this] { ButtonAddClick(); }));
    connect(ButtonRemove, &QPushButton::clicked, this, Dispatched([this] { ButtonRemoveClick(); }));
    connect(ListBox, &EntryListBox::UserSelectionChanged, this, Dispatched([this] { ListBoxClick(); }));
    connect(ButtonGo, &QPushButton::clicked, this, Dispatched([this] { ButtonGoClick(); }));
    connect(ButtonGoFast, &QPushButton::clicked, this, Dispatched([this] { ButtonGoFastClick(); }));
    program_.Task.SetView(this);

    SetDefaults();
    SetWindowClass(this, ApplicationTitle());
}

TFormMain::~TFormMain() { program_.Task.SetView(nullptr); }

void TFormMain::SetDefaults() {
    // The window can be moved and minimised, not maximised; the task text keeps its line breaks.
    setWindowFlags(FixedWindowFlags);
    LabelZadani->setText(FromUtf8(zur::TaskText).replace("\r\n", "\n"));
    LabelZadani->adjustSize();
}

void TFormMain::ButtonAddClick() {
    program_.Task.AddTypedPerson(EditOsobaJmeno->text().toStdString(), Edit->text().toStdString());
}

void TFormMain::ButtonRemoveClick() { program_.Task.RemoveCurrentPerson(); }

void TFormMain::ListBoxClick() { program_.Task.ShowCurrentPerson(); }

void TFormMain::ShowPerson(const std::string& name, const std::string& time) {
    EditOsobaJmeno->setText(QString::fromStdString(name));
    Edit->setText(QString::fromStdString(time));
}

void TFormMain::SetRemoveEnabled(bool enabled) { ButtonRemove->setEnabled(enabled); }

void TFormMain::StartRun(bool fast) {
    program_.StartRun(fast);
    reseni_->ShowInFront();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, also in the middle of a run.
    event->accept();
    QCoreApplication::exit(0);
}

void TFormMain::changeEvent(QEvent* event) {
    // The solution window goes down to the task bar with the main window and comes back with it.
    if (event->type() == QEvent::WindowStateChange && reseni_) {
        if (isMinimized() && reseni_->isVisible()) {
            reseniHiddenByMinimize_ = true;
            reseni_->hide();
        } else if (!isMinimized() && reseniHiddenByMinimize_) {
            reseniHiddenByMinimize_ = false;
            reseni_->show();
        }
    }
    QWidget::changeEvent(event);
}
