// Builds the task entry window from its layout and handles its buttons and its list.
#include "qt/ZUR_zadani.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

#include "qt/Application.h"
#include "qt/DesignFont.h"
#include "qt/EntryListBox.h"
#include "qt/GroupBox.h"
#include "qt/ZUR_reseni.h"

namespace {

QLabel* LabelAt(const QString& caption, int left, int top, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* ButtonAt(const QString& caption, QRect rect, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* EditAt(const QString& text, QRect rect, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(rect);
    return edit;
}

}  // namespace

TFormMain::TFormMain() {
    setWindowTitle("ZUR Morvalo (autorský tým)");
    setFixedSize(346, 391);
    move(668, 37);
    setFont(DesignFont(11));

    GroupBoxZadani = new GroupBox(" Zadání ", this);
    GroupBoxZadani->setGeometry(8, 8, 329, 105);
    LabelZadani = LabelAt("Zadaný počet lidí má projít tunelem v nejkratší čase.", 11, 24, GroupBoxZadani);

    GroupBox1 = new GroupBox(" Seznam osob ", this);
    GroupBox1->setGeometry(8, 120, 329, 233);
    ListBox = new EntryListBox(task_.ListBox, GroupBox1);
    ListBox->setGeometry(24, 96, 169, 121);
    Edit = EditAt("10", {176, 48, 121, 21}, GroupBox1);
    ButtonAdd = ButtonAt("Přidat", {224, 96, 75, 25}, GroupBox1);
    ButtonRemove = ButtonAt("Odebrat", {224, 136, 75, 25}, GroupBox1);
    ButtonRemove->setEnabled(false);
    ButtonGo = ButtonAt("Vyřešit úlohu...", {40, 360, 121, 25}, this);
    LabelOsobaCas = LabelAt("Čas průchodu osoby tunelem:", 16, 48, GroupBox1);
    LabelSeznam = LabelAt("Seznam osob:", 16, 72, GroupBox1);
    LabelOsobaBarva = LabelAt("Identifikační jméno osoby:", 16, 24, GroupBox1);
    EditOsobaJmeno = EditAt("osoba1", {176, 24, 121, 21}, GroupBox1);
    ButtonGoFast = ButtonAt("Vyřešit úlohu rychle...", {184, 360, 123, 25}, this);

    // Each control is named as in the layout, for tests and accessibility tools.
    for (auto [control, name] : {std::pair<QObject*, const char*>{GroupBoxZadani, "GroupBoxZadani"},
                                 {LabelZadani, "LabelZadani"}, {GroupBox1, "GroupBox1"}, {ListBox, "ListBox"},
                                 {Edit, "Edit"}, {ButtonAdd, "ButtonAdd"}, {ButtonRemove, "ButtonRemove"},
                                 {ButtonGo, "ButtonGo"}, {LabelOsobaCas, "LabelOsobaCas"},
                                 {LabelSeznam, "LabelSeznam"}, {LabelOsobaBarva, "LabelOsobaBarva"},
                                 {EditOsobaJmeno, "EditOsobaJmeno"}, {ButtonGoFast, "ButtonGoFast"}})
        control->setObjectName(name);

    setTabOrder(ListBox, Edit);
    setTabOrder(Edit, ButtonAdd);
    setTabOrder(ButtonAdd, ButtonRemove);
    setTabOrder(ButtonRemove, EditOsobaJmeno);
    setTabOrder(EditOsobaJmeno, ButtonGo);
    setTabOrder(ButtonGo, ButtonGoFast);
    ListBox->setFocus();

    connect(ButtonAdd, &QPushButton::clicked, this, Dispatched([this] { ButtonAddClick(); }));
    connect(ButtonRemove, &QPushButton::clicked, this, Dispatched([this] { ButtonRemoveClick(); }));
    connect(ListBox, &EntryListBox::UserSelectionChanged, this, Dispatched([this] { ListBoxClick(); }));
    connect(ButtonGo, &QPushButton::clicked, this, Dispatched([this] { ButtonGoClick(); }));
    connect(ButtonGoFast, &QPushButton::clicked, this, Dispatched([this] { ButtonGoFastClick(); }));

    SetDefaults();
}

TFormMain::~TFormMain() {
    // The list box follows the task's list, which goes with this object before its child widgets.
    delete ListBox;
}

void TFormMain::SetSolutionWindow(TFormReseni* reseni) { reseni_ = reseni; }

void TFormMain::SetDefaults() {
    // The roster starts empty; there is no maximise button.
    setWindowFlags(kFixedWindowFlags);
    LabelZadani->setText(QString::fromUtf8(zur::TaskText.data(), qsizetype(zur::TaskText.size()))
                             .replace("\r\n", "\n"));
    LabelZadani->adjustSize();
}

void TFormMain::ButtonAddClick() {
    if (auto error = task_.AddPerson(EditOsobaJmeno->text().toStdString(), Edit->text().toStdString()))
        throw std::runtime_error(*error);
}

void TFormMain::ButtonRemoveClick() {
    task_.RemoveCurrent();
    ButtonRemove->setEnabled(false);
}

void TFormMain::ListBoxClick() {
    const zur::TOsoba* person = task_.CurrentPerson();
    if (!person) return;
    EditOsobaJmeno->setText(QString::fromStdString(person->Name));
    Edit->setText(QString::number(person->Time));
    ButtonRemove->setEnabled(true);
}

void TFormMain::StartRun(bool fast) {
    reseni_->StartRun(task_.Roster.RosterHead(), fast);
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
