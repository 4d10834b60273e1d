// Builds the solution window from its description and presents what the run writes into it.
#include "qt/ZUR_reseni.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/FormBuilder.h"
#include "qt/StatusBar.h"
#include "qt/X11.h"

TFormReseni::TFormReseni(zur::TProgram& program) : program_(program) {
    zur::TRun& run = program_.Run;
    const FormControls c = BuildForm(this, zur::FormReseniForm, [&](std::string_view name) -> zur::EntryList& {
        return name == "ListBox1" ? run.StartList() : name == "ListBox2" ? run.FarList() : run.GroupList();
    });
    Image1 = c.Get<QWidget>("Image1");
    LabelPredTunelem = c.Get<QLabel>("LabelPredTunelem");
    LabelZaTunelem = c.Get<QLabel>("LabelZaTunelem");
    LabelTunel = c.Get<QLabel>("LabelTunel");
    LabelTime = c.Get<QLabel>("LabelTime");
    ListBox1 = c.Get<EntryListBox>("ListBox1");
    ListBox2 = c.Get<EntryListBox>("ListBox2");
    GroupBoxSkupina = c.Get<QGroupBox>("GroupBoxSkupina");
    ListBoxSkupina = c.Get<EntryListBox>("ListBoxSkupina");
    StatusBar1 = c.Get<StatusBar>("StatusBar1");

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(zur::TimerInterval);
    connect(Timer1, &QTimer::timeout, this, Dispatched([this] { MoveWithGroup(); }));
    run.SetWindow(this);

    FormCreate();
    SetWindowClass(this, ApplicationTitle());
}

TFormReseni::~TFormReseni() { program_.Run.SetWindow(nullptr); }

void TFormReseni::FormCreate() { setWindowFlags(FixedWindowFlags); }

void TFormReseni::ShowInFront() {
    show();
    raise();
    if (!isMinimized()) activateWindow();
}

void TFormReseni::showEvent(QShowEvent* event) {
    SkipTaskbar(this);  // the program's single task-bar entry is the main window's
    QWidget::showEvent(event);
}

void TFormReseni::MoveWithGroup() { program_.Run.MoveWithGroup(); }

void TFormReseni::SetIndicatorBevel(zur::PanelBevel bevel) { StatusBar1->SetPanelBevel(0, bevel); }

void TFormReseni::SetTimeText(const std::string& text) { StatusBar1->SetPanelText(1, QString::fromStdString(text)); }

void TFormReseni::SetStatusText(const std::string& text) {
    StatusBar1->SetPanelText(2, QString::fromStdString(text));
}

void TFormReseni::SetLabelTime(const std::string& text) {
    LabelTime->setText(QString::fromStdString(text));
    LabelTime->adjustSize();
}

void TFormReseni::SetGroupLeft(int left) { GroupBoxSkupina->move(left, GroupBoxSkupina->y()); }

void TFormReseni::SetTimerEnabled(bool enabled) {
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())  // starting an active QTimer would restart its interval
        Timer1->start();
}

void TFormReseni::ShowCompletion(const std::string& text) { ShowBox(zur::CompletionBox(text)); }

void TFormReseni::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TFormReseni::FillRunMenu(QMenu& menu) {
    for (const zur::RunMenuItem& item : program_.Run.MenuItems()) {
        QAction* action = menu.addAction(FromUtf8(item.Caption));
        action->setEnabled(item.Enabled);
        const zur::RunCommand command = item.Command;
        connect(action, &QAction::triggered, this, Dispatched([this, command] { program_.Run.Execute(command); }));
    }
}

void TFormReseni::OpenRunMenu(QPoint globalPosition) {
    QMenu menu(this);
    FillRunMenu(menu);
    menu.exec(globalPosition);
}

void TFormReseni::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens at the control that has the focus.
    const QWidget* focus = focusWidget();
    OpenRunMenu(event->reason() == QContextMenuEvent::Keyboard && focus ? focus->mapToGlobal(focus->rect().center())
                                                                        : event->globalPos());
}

void TFormReseni::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, {}, {});
        contextMenuEvent(&menu);
        return;
    }
    QWidget::keyPressEvent(event);
}
