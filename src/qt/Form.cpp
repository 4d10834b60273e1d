// The port of a Qt window, its controls' events and its closing and minimising.
#include "qt/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include "core/Assert.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/StatusBar.h"
#include "qt/X11.h"

Form::Form(const zur::FormDescription& form, zur::TProgram& program)
    : program_(program), form_(form), timer_(new QTimer(this)) {
    controls_ = BuildForm(this, form, [&](std::string_view name) -> zur::EntryList& { return program_.ListOf(name); });
    // The window can be moved and minimised; only a window that can be resized can be maximised.
    setWindowFlags(form.Resizable ? FixedWindowFlags | Qt::WindowMaximizeButtonHint : FixedWindowFlags);
    for (const zur::ControlDescription& c : form.Controls) {
        if (c.OnEvent == zur::Handler::None) continue;
        auto handle = Dispatched([this, handler = c.OnEvent] { program_.Handle(handler); });
        if (c.Kind == zur::ControlKind::ListBox)
            connect(Get<EntryListBox>(c.Name), &EntryListBox::UserSelectionChanged, this, handle);
        else
            connect(Get<QAbstractButton>(c.Name), &QAbstractButton::clicked, this, handle);
    }
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(zur::TimerInterval);
    connect(timer_, &QTimer::timeout, this, Dispatched([this] { program_.Run.MoveWithGroup(); }));
    if (form.CopiesLog) {
        // Ctrl+C copies the run's log whichever control has the focus; a list would otherwise copy
        // its current row.
        auto* copy = new QShortcut(QKeySequence::Copy, this);
        copy->setContext(Qt::WindowShortcut);
        connect(copy, &QShortcut::activated, this,
                Dispatched([this] { program_.Run.Execute(zur::RunCommand::CopyLog); }));
    }
    program_.Attach(form, this);
    SetWindowClass(this, ApplicationTitle());
}

Form::~Form() { program_.Attach(form_, nullptr); }

void Form::SetText(std::string_view control, const std::string& text) {
    QWidget* widget = Get<QWidget>(control);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->setText(QString::fromStdString(text));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->setText(QString::fromStdString(text));
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->setTitle(QString::fromStdString(text));
    auto* label = qobject_cast<QLabel*>(widget);
    ZUR_ASSERT(label);
    label->setText(QString::fromStdString(text));
    if (zur::Control(form_, control).AutoSize) label->adjustSize();
}

std::string Form::Text(std::string_view control) const {
    QWidget* widget = Get<QWidget>(control);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
    auto* label = qobject_cast<QLabel*>(widget);
    ZUR_ASSERT(label);
    return label->text().toStdString();
}

void Form::SetEnabled(std::string_view control, bool enabled) { Get<QWidget>(control)->setEnabled(enabled); }

void Form::SetLeft(std::string_view control, int left) {
    QWidget* widget = Get<QWidget>(control);
    widget->move(left, widget->y());
}

void Form::SetPanelText(std::string_view control, int panel, const std::string& text) {
    Get<StatusBar>(control)->SetPanelText(panel, QString::fromStdString(text));
}

void Form::SetPanelBevel(std::string_view control, int panel, zur::PanelBevel bevel) {
    Get<StatusBar>(control)->SetPanelBevel(panel, bevel);
}

void Form::SetTimerEnabled(bool enabled) {
    if (!enabled)
        timer_->stop();
    else if (!timer_->isActive())  // starting an active QTimer would restart its interval
        timer_->start();
}

void Form::ShowBox(const zur::BoxDescription& box) { ::ShowBox(box); }

void Form::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

void Form::ShowInFront() {
    show();
    raise();
    if (!isMinimized()) activateWindow();
}

void Form::FillRunMenu(QMenu& menu) {
    for (const zur::RunMenuItem& item : program_.Run.MenuItems()) {
        QAction* action = menu.addAction(FromUtf8(item.Caption));
        action->setEnabled(item.Enabled);
        const zur::RunCommand command = item.Command;
        connect(action, &QAction::triggered, this, Dispatched([this, command] { program_.Run.Execute(command); }));
    }
}

void Form::OpenRunMenu(QPoint globalPosition) {
    QMenu menu(this);
    FillRunMenu(menu);
    menu.exec(globalPosition);
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();  // hides the window
    if (form_.OnClose == zur::Closing::EndProgram) QCoreApplication::exit(0);
}

void Form::changeEvent(QEvent* event) {
    // The other windows go down to the task bar with this one and come back with it.
    if (event->type() == QEvent::WindowStateChange && form_.OnMinimise == zur::Minimising::WholeProgram) {
        if (isMinimized()) {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != this && qobject_cast<Form*>(window) && window->isVisible()) {
                    hiddenByMinimise_.push_back(window);
                    window->hide();
                }
        } else {
            for (QWidget* window : hiddenByMinimise_) window->show();
            hiddenByMinimise_.clear();
        }
    }
    QWidget::changeEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    // The program's single task-bar entry is the window that minimises it all.
    if (form_.OnMinimise == zur::Minimising::Alone) SkipTaskbar(this);
    QWidget::showEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    if (form_.Resizable)
        for (const zur::ControlDescription& c : form_.Controls) {
            const zur::Rect bounds = BoundsIn(form_, c, size());
            Get<QWidget>(c.Name)->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        }
    QWidget::resizeEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
    if (!form_.RunMenu) return QWidget::contextMenuEvent(event);
    if (event->reason() != QContextMenuEvent::Keyboard) return OpenRunMenu(event->globalPos());
    // From the keyboard the menu opens at the control that has the focus.
    const QWidget* focus = focusWidget() ? focusWidget() : this;
    const QRect area(focus->mapToGlobal(QPoint(0, 0)), focus->size());
    const zur::Point at = zur::KeyboardMenuPoint({area.x(), area.y(), area.width(), area.height()});
    OpenRunMenu({at.X, at.Y});
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (form_.RunMenu && event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, {}, {});
        contextMenuEvent(&menu);
        return;
    }
    QWidget::keyPressEvent(event);
}
