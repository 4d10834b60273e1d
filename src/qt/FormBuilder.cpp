// Makes each kind of control from its description.
#include "qt/FormBuilder.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <limits>
#include <vector>

#include "core/Pixels.h"
#include "core/FormTable.h"
#include "qt/DesignFont.h"
#include "qt/EntryListBox.h"
#include "qt/GroupBox.h"
#include "qt/Picture.h"
#include "qt/StatusBar.h"
#include "qt/TimelineView.h"

namespace {

// The backdrop drawn at its own size from the top-left corner. It is kept in the screen's own
// format, so that the strip that the moving group frame uncovers each tick is copied as it is,
// where an image of straight alpha would be converted again at every paint.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent), picture_(QPixmap::fromImage(ToQImage(zur::BackdropImage()))) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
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
    case Kind::Edit: {
        auto* field = new QLineEdit(FromUtf8(c.Text), parent);
        // A field takes text of any length, where Qt's stops at 32,767 characters.
        field->setMaxLength(std::numeric_limits<int>::max());
        return field;
    }
    case Kind::Button: return new QPushButton(FromUtf8(c.Text), parent);  // none is a default button
    case Kind::ListBox: return new EntryListBox(lists(c.Id), c, parent);
    case Kind::GroupBox: {
        auto* group = new GroupBox(FromUtf8(c.Text), parent);
        group->setAutoFillBackground(true);
        return group;
    }
    case Kind::Image: return new Backdrop(parent);
    case Kind::StatusBar: return new StatusBar(form.StatusPanels, parent);
    case Kind::PaintBox: return new TimelineView(zur::LineHeightOf(form, c), parent);
    }
    return nullptr;
}

}  // namespace

QColor ToQColor(zur::Rgb colour) { return {colour.Red, colour.Green, colour.Blue}; }

FormControls BuildForm(QWidget* window, const zur::FormDescription& form, const ListBinding& lists) {
    window->setObjectName(FromUtf8(form.Name));
    window->setWindowTitle(FromUtf8(form.Caption));
    // A minimised window is named by its icon text, on the desktop and to a screen reader alike.
    window->setWindowIconText(FromUtf8(form.Caption));
    if (form.Resizable) {
        window->resize(form.ClientWidth, form.ClientHeight);
        window->setMinimumSize(form.MinClientWidth, form.MinClientHeight);
    } else
        window->setFixedSize(form.ClientWidth, form.ClientHeight);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const zur::Point place = zur::PlaceOnScreen(form, {screen.x(), screen.y(), screen.width(), screen.height()});
    window->move(place.X, place.Y);
    window->setFont(DesignFont(form.FontHeight));
    window->setAttribute(Qt::WA_KeyboardFocusChange);  // the focus shows from the start, not only after a key
    if (form.Colour) {
        QPalette colours = window->palette();
        colours.setColor(QPalette::Window, ToQColor(*form.Colour));
        colours.setColor(QPalette::Button, ToQColor(*form.Colour));
        window->setPalette(colours);
        window->setAutoFillBackground(true);
    }

    // Assistive technology reads a frame's widgets in the order they were made, which is also
    // the order they are stacked in: so they are made in the reading order, frames before their
    // controls, and the window's own then stacked as the description has them (Form reads them
    // out in the reading order all the same).
    FormControls controls{};
    for (const zur::ControlDescription* described : zur::ReadingOrder(form)) {
        const zur::ControlDescription& c = *described;
        QWidget* parent = c.Parent.empty() ? window : controls[std::size_t(zur::IdOf(form, c.Parent))];
        QWidget* control = MakeControl(c, form, parent, lists);
        control->setObjectName(FromUtf8(c.Name()));
        if (c.FontHeight) control->setFont(DesignFont(c.FontHeight, c.Bold));
        if (c.Colour || c.TextColour) {
            QPalette colours = control->palette();
            if (c.Colour) colours.setColor(QPalette::Window, ToQColor(*c.Colour));
            if (c.TextColour) colours.setColor(QPalette::WindowText, ToQColor(*c.TextColour));
            control->setPalette(colours);
        }
        control->setGeometry(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height);
        if (c.AutoSize) control->adjustSize();
        control->setEnabled(c.Enabled);
        controls[std::size_t(c.Id)] = control;
    }

    for (const zur::ControlDescription* c : zur::StackingOrder(form))
        if (c->Parent.empty()) controls[std::size_t(c->Id)]->raise();

    // Each control is named for assistive technology as a sighted user reads it beside or on it.
    for (const zur::ControlDescription& c : form.Controls) {
        QWidget* control = controls[std::size_t(c.Id)];
        if (const std::string_view name = zur::AccessibleNameOf(form, c); !name.empty()) control->setAccessibleName(FromUtf8(name));
        if (!c.LabelledBy.empty())
            if (auto* label = qobject_cast<QLabel*>(controls[std::size_t(zur::IdOf(form, c.LabelledBy))]))
                label->setBuddy(control);
    }

    QWidget* previous = nullptr;
    for (const zur::ControlDescription* c : zur::FocusChain(form)) {
        QWidget* control = controls[std::size_t(c->Id)];
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
    return controls;
}
