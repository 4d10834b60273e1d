// The port of a Qt window, and the toolkit's events of the window turned into the controller's.
#include "qt/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "core/Assert.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/StatusBar.h"
#include "qt/TimelineView.h"
#include "qt/X11.h"

namespace {

// The controller's name of a key, for the keys that it has rules for. Tab stays the toolkit's,
// whose focus chain is the description's.
std::optional<zur::Key> KeyOf(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return zur::Key::Enter;
    case Qt::Key_Escape: return zur::Key::Escape;
    case Qt::Key_Space: return zur::Key::Space;
    case Qt::Key_Down: return zur::Key::Down;
    case Qt::Key_Up: return zur::Key::Up;
    case Qt::Key_PageDown: return zur::Key::PageDown;
    case Qt::Key_PageUp: return zur::Key::PageUp;
    case Qt::Key_Home: return zur::Key::Home;
    case Qt::Key_End: return zur::Key::End;
    case Qt::Key_F4: return zur::Key::F4;
    case Qt::Key_F6: return zur::Key::F6;
    case Qt::Key_F10: return zur::Key::F10;
    case Qt::Key_Menu: return zur::Key::Menu;
    case Qt::Key_C: return zur::Key::C;
    default: return std::nullopt;
    }
}

zur::Modifiers ModifiersOf(Qt::KeyboardModifiers held) {
    return {.Shift = held.testFlag(Qt::ShiftModifier), .Control = held.testFlag(Qt::ControlModifier),
            .Alt = held.testFlag(Qt::AltModifier)};
}

}  // namespace

Form::Form(const zur::FormDescription& form, zur::TController& controller)
    : form_(form), controller_(controller),
      controls_(BuildForm(this, form, [&](zur::ControlId list) -> const zur::EntryList& { return controller.ListOf(list); })) {
    setWindowFlags(form.Maximisable ? FixedWindowFlags | Qt::WindowMaximizeButtonHint : FixedWindowFlags);
    for (const zur::ControlDescription& c : form.Controls) {
        QWidget* control = Control(c.Id);
        control->installEventFilter(this);  // its keys
        if (c.Kind == zur::ControlKind::Button)
            connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this,
                    [this, id = c.Id] { controller_.ButtonPressed(id); });
        if (c.Kind == zur::ControlKind::ListBox)
            connect(static_cast<EntryListBox*>(control), &EntryListBox::RowPressed, this,
                    [this, id = c.Id](int row, Qt::KeyboardModifiers held) { controller_.RowClicked(id, row, ModifiersOf(held)); });
        if (c.Kind == zur::ControlKind::ListBox)
            connect(static_cast<EntryListBox*>(control), &EntryListBox::Scrolled, this,
                    [this, id = c.Id](int top, int rows) { controller_.Scrolled(id, top, rows); });
        if (c.Kind == zur::ControlKind::PaintBox)
            static_cast<TimelineView*>(control)->SetDrawing(
                [this, id = c.Id](zur::DrawingPort& port, int width, int top, int height) {
                    controller_.DrawPicture(id, port, width, top, height);
                },
                [this, id = c.Id] { return controller_.PictureText(id); });
    }
    focusChanges_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (const std::optional<zur::ControlId> id = IdOf(now)) controller_.FocusChanged(*id);
    });
    SetWindowClass(this, ApplicationTitle());
    controller_.Attach(form.Id, this);
    for (const zur::ControlDescription& c : form.Controls)
        if (c.Kind == zur::ControlKind::ListBox) controller_.SetListView(c.Id, static_cast<EntryListBox*>(Control(c.Id)));
}

Form::~Form() {
    disconnect(focusChanges_);
    for (const zur::ControlDescription& c : form_.Controls)
        if (c.Kind == zur::ControlKind::ListBox) controller_.SetListView(c.Id, nullptr);
    controller_.Attach(form_.Id, nullptr);
}

QWidget* Form::Control(zur::ControlId control) const {
    QWidget* widget = controls_[std::size_t(control)];
    ZUR_ASSERT(widget);  // a control of this window
    return widget;
}

std::optional<zur::ControlId> Form::IdOf(const QWidget* widget) const {
    if (!widget) return std::nullopt;
    for (const zur::ControlDescription& c : form_.Controls)
        if (controls_[std::size_t(c.Id)] == widget) return c.Id;
    return std::nullopt;
}

// ----- the commands -----

void Form::SetText(zur::ControlId control, const std::string& text) {
    QWidget* widget = Control(control);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->setText(QString::fromStdString(text));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->setText(QString::fromStdString(text));
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->setTitle(QString::fromStdString(text));
    auto* label = qobject_cast<QLabel*>(widget);
    ZUR_ASSERT(label);
    label->setText(QString::fromStdString(text));
    if (zur::Control(control).AutoSize) label->adjustSize();
}

std::string Form::Text(zur::ControlId control) const {
    QWidget* widget = Control(control);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
    auto* label = qobject_cast<QLabel*>(widget);
    ZUR_ASSERT(label);
    return label->text().toStdString();
}

void Form::SetEnabled(zur::ControlId control, bool enabled) { Control(control)->setEnabled(enabled); }

void Form::SetBounds(zur::ControlId control, zur::Rect bounds) {
    Control(control)->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void Form::Announce(zur::ControlId bar) { static_cast<StatusBar*>(Control(bar))->Announce(); }

void Form::SetPanelText(zur::ControlId control, int panel, const std::string& text) {
    static_cast<StatusBar*>(Control(control))->SetPanelText(panel, QString::fromStdString(text));
}

void Form::SetPanelBevel(zur::ControlId control, int panel, zur::PanelBevel bevel) {
    static_cast<StatusBar*>(Control(control))->SetPanelBevel(panel, bevel);
}

void Form::SetKeyboardRow(zur::ControlId list, int row) { static_cast<EntryListBox*>(Control(list))->SetKeyboardRow(row); }

void Form::SetTopRow(zur::ControlId list, int row) { static_cast<EntryListBox*>(Control(list))->SetTopRow(row); }

void Form::SetFocus(zur::ControlId control) {
    Control(control)->setFocus(Qt::OtherFocusReason);
    // The controller gives the focus in the window that it holds active: after a box, the window
    // manager would otherwise activate the box's owner, whichever window was active before.
    if (!isActiveWindow() && isVisible() && !isMinimized() && !QApplication::activeModalWidget()) activateWindow();
}

void Form::SetWindow(zur::WindowCommand command) {
    switch (command) {
    case zur::WindowCommand::Show:
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
        return;
    case zur::WindowCommand::ShowInactive:
        if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        return;
    case zur::WindowCommand::ShowMinimised:
    case zur::WindowCommand::Minimise: showMinimized(); return;
    case zur::WindowCommand::Hide: hide(); return;
    }
}

void Form::OpenMenu(zur::Point at, std::span<const zur::RunMenuItem> items) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const zur::RunMenuItem& item : items) {
        QAction* action = menu->addAction(FromUtf8(item.Caption));
        action->setEnabled(item.Enabled);
        connect(action, &QAction::triggered, this, [this, command = item.Command] { controller_.MenuChosen(command); });
    }
    menu->popup(mapToGlobal(QPoint(at.X, at.Y)));
}

void Form::PictureChanged(zur::ControlId picture, int height) {
    static_cast<TimelineView*>(Control(picture))->PictureChanged(height);
}

void Form::CloseMenu() {
    for (QMenu* menu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) menu->close();
}

// ----- the events -----

bool Form::KeyDown(const QKeyEvent& key) {
    const std::optional<zur::Key> known = KeyOf(key.key());
    if (!known) return false;
    // Qt moves a window's focus without a word while the window is not the active one (a click
    // there before the window manager has activated it); the key's control is the one it reached.
    if (const std::optional<zur::ControlId> id = IdOf(focusWidget()); id && controller_.Focus() != id)
        controller_.FocusChanged(*id);
    return controller_.KeyDown(form_.Id, *known, ModifiersOf(key.modifiers()));
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // A key comes to the control that has the focus first; what the controller takes goes no further.
    if (event->type() == QEvent::KeyPress && watched == focusWidget())
        return KeyDown(static_cast<const QKeyEvent&>(*event));
    // A label takes no press of its own, which its window would get: it is seen here, on its way.
    if (event->type() == QEvent::MouseButtonPress && static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton &&
        watched->isWidgetType())
        if (const std::optional<zur::ControlId> id = IdOf(static_cast<QWidget*>(watched));
            id && zur::Control(*id).Kind == zur::ControlKind::Label)
            controller_.LabelClicked(*id);
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // A key of the window itself, where no control has the focus.
    if (focusWidget() && focusWidget() != this) return QWidget::keyPressEvent(event);
    if (!KeyDown(*event)) QWidget::keyPressEvent(event);
}

bool Form::event(QEvent* event) {
    // Not when a box over it is the active window, which the window's activation is shared with.
    if (event->type() == QEvent::WindowActivate && QApplication::activeWindow() == this) controller_.Activated(form_.Id);
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();  // the controller hides the window or ends the program
    controller_.CloseAsked(form_.Id);
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Only a change into or out of the minimised state; the controller hears of one again
        // when the toolkit answers a command of its own, which changes nothing there.
        const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
        if (isMinimized() && !was) controller_.Minimised(form_.Id);
        if (!isMinimized() && was) controller_.Restored(form_.Id);
    }
    QWidget::changeEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    // The program's single task-bar entry is the window that minimises it all.
    if (form_.OnMinimise == zur::Minimising::Alone) SkipTaskbar(this);
    QWidget::showEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    controller_.Resized(form_.Id, width(), height());
    QWidget::resizeEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard: the menu key, as the platform turns it into a context menu.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (!controller_.KeyDown(form_.Id, zur::Key::Menu, {})) event->ignore();
        return;
    }
    controller_.ContextMenuAt(form_.Id, {event->pos().x(), event->pos().y()});
}
