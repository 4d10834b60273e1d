// Title, icon, boxes and the toolkit's error catch of the Linux program.
#include "qt/Application.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "core/Pixels.h"
#include "core/TitleAndError.h"
#include "core/FormTable.h"
#include "qt/Form.h"
#include "qt/Picture.h"

QString ApplicationTitle() {
    static const QString title = QString::fromStdString(
        zur::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    return title;
}

QIcon ApplicationIcon() { return QIcon(QPixmap::fromImage(ToQImage(zur::IconImage()))); }

QPoint CentredFrameTopLeft(QSize box, QMargins frame, QRect available) {
    QRect outer(QPoint(0, 0), box.grownBy(frame));
    outer.moveCenter(available.center());
    return outer.topLeft();  // a window's position is that of its frame
}

QMessageBox* MakeBox(const zur::BoxDescription& description) {
    const QMessageBox::Icon icon = description.Icon == zur::BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    // Owned by the window that minimises the program, or by the box open over it, the box goes with
    // the program and comes back with it.
    QWidget* owner = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(window); !owner && form && form->Description().OnMinimise != zur::Minimising::Alone)
            owner = form->isVisible() ? form : nullptr;
    auto* box = new QMessageBox(icon, QString::fromStdString(description.Title), QString::fromStdString(description.Text),
                                QMessageBox::Ok, owner);
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ok->setIcon({});
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(ok);
    return box;
}

namespace {

// A window manager may place the box by a rule of its own as it frames it, after the box asked for
// its place (a machine under load delivers the two in either order), and Qt learns of the frame
// without an event of its own: for its first second on screen, whenever the frame that the box
// knows of has changed, the box stands centred by it. The user's own moves leave the frame as it
// is, so they stay.
class CentreWhenFramed final : public QObject {
public:
    explicit CentreWhenFramed(QMessageBox& box) : QObject(&box), box_(box) {
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start(20);
    }

private:
    void Look() {
        if (++looks_ > 50) {
            deleteLater();
            return;
        }
        if (!box_.isVisible()) return;
        const QRect frame = box_.frameGeometry(), client = box_.geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
        if (margins.isNull() || margins == margins_) return;
        margins_ = margins;
        if (const QScreen* screen = box_.screen()) {
            const QPoint at = CentredFrameTopLeft(box_.size(), margins, screen->availableGeometry());
            if (at != frame.topLeft()) box_.move(at);  // a top-level window's position is its frame's
        }
    }

    QMessageBox& box_;
    QTimer timer_;
    QMargins margins_;
    int looks_ = 0;
};

}  // namespace

void ShowCentred(QMessageBox& box) {
    // The box gets its frame only once it is mapped; it will be framed like the window that owns it.
    const QWidget* owner = box.parentWidget();
    const QMargins frame = owner ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                                            owner->geometry().top() - owner->frameGeometry().top(),
                                            owner->frameGeometry().right() - owner->geometry().right(),
                                            owner->frameGeometry().bottom() - owner->geometry().bottom())
                                 : QMargins();
    new CentreWhenFramed(box);
    box.show();  // lays the box out, so that its size is known
    // Placed by its client area: the toolkit would put the client where the frame is to stand
    // while the window manager has not yet told it the box's frame.
    if (const QScreen* screen = box.screen())
        box.setGeometry(QRect(CentredFrameTopLeft(box.size(), frame, screen->availableGeometry()) +
                                  QPoint(frame.left(), frame.top()),
                              box.size()));
    box.activateWindow();  // the newest box takes the input
}

void ExecBox(const zur::BoxDescription& description) {
    QMessageBox* box = MakeBox(description);
    ShowCentred(*box);
    box->exec();
    delete box;
}

namespace {
// The arguments handed to the toolkit, which keeps referring to them for the program's lifetime.
int toolkitArgc = 1;
char* toolkitArgv[] = {nullptr, nullptr};

// A window as assistive technology reads it: its controls in the reading order, whatever order
// they are stacked in.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        return index >= 0 && index < int(children.size()) ? children[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        const auto at = std::find(children.begin(), children.end(), child);
        return at == children.end() ? -1 : int(at - children.begin());
    }

private:
    // The children as the toolkit lists them, the window's controls among them in the reading order.
    std::vector<QAccessibleInterface*> Children() const {
        const auto* form = static_cast<const Form*>(widget());
        std::vector<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) children.push_back(QAccessibleWidget::child(i));
        const std::vector<const zur::ControlDescription*> order = zur::ReadingOrder(form->Description());
        const auto place = [&](QAccessibleInterface* child) {
            const auto* control = qobject_cast<const QWidget*>(child ? child->object() : nullptr);
            const std::optional<zur::ControlId> id = form->IdOf(control);
            const auto at = std::find_if(order.begin(), order.end(), [&](auto* c) { return id && c->Id == *id; });
            return at - order.begin();  // a widget of the toolkit's own after the controls
        };
        std::stable_sort(children.begin(), children.end(), [&](auto* a, auto* b) { return place(a) < place(b); });
        return children;
    }
};

// The program's windows are windows to assistive technology too, so that a switch is announced.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    auto* form = qobject_cast<Form*>(object);
    if (className != QLatin1String(Form::staticMetaObject.className()) || !form || !form->isWindow()) return nullptr;
    return new FormAccessible(form);
}

}  // namespace

TApplication::TApplication(int argc, char** argv)
    : QApplication((toolkitArgv[0] = argc > 0 ? argv[0] : const_cast<char*>("zur-morvalo"), toolkitArgc), toolkitArgv) {
    QAccessible::installFactory(WindowAccessible);
    // Ties the windows to the installed desktop entry, and so to its launcher and icon, on desktops
    // that ask the program for it (Wayland's application id) rather than reading WM_CLASS.
    setDesktopFileName(ZUR_APP_ID);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ExecBox(zur::ErrorBox(ApplicationTitle().toStdString(), failure.what()));
        return false;
    }
}
