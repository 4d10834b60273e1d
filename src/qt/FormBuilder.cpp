// Makes each kind of control from its description.
#include "qt/FormBuilder.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "core/Pixels.h"
#include "qt/DesignFont.h"
#include "qt/EntryListBox.h"
#include "qt/GroupBox.h"
#include "qt/Picture.h"
#include "qt/StatusBar.h"

namespace {

// The backdrop drawn at its own size from the top-left corner.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        static const QImage image = ToQImage(zur::BackdropImage());
        QPainter(this).drawImage(0, 0, image);
    }
};

// A push button that Enter presses as well as Space, as on the platform the windows were drawn for;
// no button is the default one.
class PushButton : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

QWidget* MakeControl(const zur::ControlDescription& c, const zur::FormDescription& form, QWidget* parent,
                     const ListBinding& lists) {
    using Kind = zur::ControlKind;
    switch (c.Kind) {
    case Kind::Label: {
        auto* label = new QLabel(FromUtf8(c.Text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);  // opaque: the rectangle takes its colour, then the caption
        return label;
    }
    case Kind::Edit: return new QLineEdit(FromUtf8(c.Text), parent);
    case Kind::Button: return new PushButton(FromUtf8(c.Text), parent);
    case Kind::ListBox: return new EntryListBox(lists(c.Name), c, parent);
    case Kind::GroupBox: {
        auto* group = new GroupBox(FromUtf8(c.Text), parent);
        group->setAutoFillBackground(true);
        return group;
    }
    case Kind::Image: return new Backdrop(parent);
    case Kind::StatusBar: return new StatusBar(form.StatusPanels, parent);
    }
    return nullptr;
}

}  // namespace

QColor ToQColor(zur::Rgb colour) { return {colour.Red, colour.Green, colour.Blue}; }

zur::Rect BoundsIn(const zur::FormDescription& form, const zur::ControlDescription& control, QSize client) {
    zur::Rect bounds = control.Bounds;
    if (form.Resizable && control.Parent.empty()) {
        // Its margins stay as designed, so the control grows and shrinks with the window.
        bounds.Width = std::max(0, bounds.Width + client.width() - form.ClientWidth);
        bounds.Height = std::max(0, bounds.Height + client.height() - form.ClientHeight);
    }
    return bounds;
}

FormControls BuildForm(QWidget* window, const zur::FormDescription& form, const ListBinding& lists) {
    window->setObjectName(FromUtf8(form.Name));
    window->setWindowTitle(FromUtf8(form.Caption));
    // A minimised window is named by its icon text, on the desktop and to a screen reader alike.
    window->setWindowIconText(FromUtf8(form.Caption));
    if (form.Resizable)
        window->resize(form.ClientWidth, form.ClientHeight);
    else
        window->setFixedSize(form.ClientWidth, form.ClientHeight);
    window->move(form.Left, form.Top);
    window->setFont(DesignFont(form.FontHeight));
    window->setAttribute(Qt::WA_KeyboardFocusChange);  // the focus shows from the start, not only after a key
    if (form.Colour) {
        QPalette colours = window->palette();
        colours.setColor(QPalette::Window, ToQColor(*form.Colour));
        colours.setColor(QPalette::Button, ToQColor(*form.Colour));
        window->setPalette(colours);
        window->setAutoFillBackground(true);
    }

    // Assistive technology reads a window's widgets in the order they were made, which is also
    // the order they are stacked in: so the backdrop comes first, under everything, and the rest
    // in the reading order.
    std::vector<const zur::ControlDescription*> order;
    for (const zur::ControlDescription& c : form.Controls)
        if (c.Kind == zur::ControlKind::Image) order.push_back(&c);
    for (const zur::ControlDescription* c : zur::ReadingOrder(form))
        if (c->Kind != zur::ControlKind::Image) order.push_back(c);

    FormControls controls;
    for (const zur::ControlDescription* described : order) {
        const zur::ControlDescription& c = *described;
        QWidget* parent = c.Parent.empty() ? window : controls.Get<QWidget>(c.Parent);
        QWidget* control = MakeControl(c, form, parent, lists);
        control->setObjectName(FromUtf8(c.Name));
        if (c.FontHeight) control->setFont(DesignFont(c.FontHeight, c.Bold));
        if (c.Colour || c.TextColour) {
            QPalette colours = control->palette();
            if (c.Colour) colours.setColor(QPalette::Window, ToQColor(*c.Colour));
            if (c.TextColour) colours.setColor(QPalette::WindowText, ToQColor(*c.TextColour));
            control->setPalette(colours);
        }
        const zur::Rect bounds = BoundsIn(form, c, {form.ClientWidth, form.ClientHeight});
        control->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        if (c.AutoSize) control->adjustSize();
        control->setEnabled(c.Enabled);
        controls.Add(c.Name, control);
    }

    // Each control is named for assistive technology as a sighted user reads it beside or on it.
    for (const zur::ControlDescription& c : form.Controls) {
        QWidget* control = controls.Get<QWidget>(c.Name);
        if (const std::string_view name = zur::AccessibleNameOf(form, c); !name.empty()) control->setAccessibleName(FromUtf8(name));
        if (!c.LabelledBy.empty())
            if (auto* label = qobject_cast<QLabel*>(controls.Get<QWidget>(c.LabelledBy))) label->setBuddy(control);
    }

    QWidget* previous = nullptr;
    for (const zur::ControlDescription* c : zur::FocusChain(form)) {
        QWidget* control = controls.Get<QWidget>(c->Name);
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
    controls.Get<QWidget>(form.StartFocus)->setFocus();
    return controls;
}
