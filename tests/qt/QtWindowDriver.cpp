// The window tables through the Linux program: its windows in this process, on the offscreen
// platform, driven by the toolkit's own test input through the windows, as the platform delivers
// it. The run's ticks come from the program's own timer.
#include <gtest/gtest.h>

// The mouse goes through the window as the platform's would: to the widget under it, not to a
// window that a box blocks, a right button with its context menu.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cctype>

#include "../TestRun.h"
#include "../ui/WindowDriver.h"
#include "WindowTesting.h"
#include "core/FormTable.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/Form.h"
#include "qt/Shell.h"
#include "qt/Startup.h"
#include "qt/TimelineView.h"

namespace zur::test {
namespace {

Qt::KeyboardModifiers ModifiersOf(Modifier modifier) {
    return modifier == Modifier::Control ? Qt::ControlModifier
           : modifier == Modifier::Shift ? Qt::ShiftModifier
                                         : Qt::NoModifier;
}

Qt::Key QtKey(Key key) {
    switch (key) {
    case Key::Tab: return Qt::Key_Tab;
    case Key::BackTab: return Qt::Key_Backtab;
    case Key::Enter: return Qt::Key_Return;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Space: return Qt::Key_Space;
    case Key::Down: return Qt::Key_Down;
    case Key::Up: return Qt::Key_Up;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
    case Key::C: return Qt::Key_C;
    case Key::F6: return Qt::Key_F6;
    }
    return Qt::Key_unknown;
}

// The boxes in the order in which they came on screen.
class BoxWatch : public QObject {
public:
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    std::vector<QMessageBox*> Open() const {
        std::vector<QMessageBox*> open;
        for (const QPointer<QMessageBox>& box : shown_)
            if (box && box->isVisible()) open.push_back(box);
        return open;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched);
                box && std::find(shown_.begin(), shown_.end(), box) == shown_.end())
                shown_.emplace_back(box);
        return false;
    }

private:
    std::vector<QPointer<QMessageBox>> shown_;
};

class QtDriver final : public WindowDriver {
public:
    QtDriver() : forms_(CreateForms()) {
        forms_.Controller->Start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window(FormId::Main)));
    }
    ~QtDriver() override {
        // A program that asked to end leaves the event loops ending at once: the next one's run again.
        if (ended_) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    std::string ApplicationTitle() override { return ::ApplicationTitle().toStdString(); }

    void Type(ControlId field, const std::string& text) override {
        auto* edit = Widget<QLineEdit>(field);
        if (QApplication::activeModalWidget() || !edit->isEnabled()) return;  // a box takes the input
        edit->setText(QString::fromStdString(text));
    }
    void Click(ControlId control) override {
        ToTheFront(FormOf(control));
        QTest::mouseClick(Widget<QWidget>(control), Qt::LeftButton);
        Settle();
    }
    void ClickRow(ControlId list, int row, Modifier modifier) override {
        ToTheFront(FormOf(list));
        auto* box = Widget<EntryListBox>(list);
        const QPoint at = row < box->model()->rowCount() ? box->visualRect(box->model()->index(row, 0)).center()
                                                         : QPoint(20, box->viewport()->height() - 5);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, ModifiersOf(modifier), at);
        Settle();
    }
    void ScrollTo(ControlId list, int row) override {
        ToTheFront(FormOf(list));
        auto* box = Widget<EntryListBox>(list);
        const int step = box->verticalScrollMode() == QAbstractItemView::ScrollPerItem ? 1 : box->sizeHintForRow(0);
        box->verticalScrollBar()->setValue(row * step);
        Settle();
    }
    void Press(Key key, Modifier modifier) override {
        const Qt::KeyboardModifiers held = ModifiersOf(modifier) | (key == Key::BackTab ? Qt::ShiftModifier : Qt::NoModifier);
        KeyToFocus(QtKey(key), held);
    }
    void ChooseFromMenu(ControlId control, MenuOpening opening, char accessKey) override {
        if (opening == MenuOpening::RightClick) {
            ToTheFront(FormOf(control));
            QWidget* widget = Widget<QWidget>(control);
            if (auto* list = qobject_cast<QAbstractScrollArea*>(widget)) widget = list->viewport();
            QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(5, 5));
        } else {
            EXPECT_EQ(Focus(), control) << "the menu opens from the keyboard at the focused control";
            if (opening == MenuOpening::MenuKey)
                KeyToFocus(Qt::Key_Menu, Qt::NoModifier);
            else
                KeyToFocus(Qt::Key_F10, Qt::ShiftModifier);
        }
        Settle();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "no menu opened";
        QTest::keyClick(menu, char(std::tolower(static_cast<unsigned char>(accessKey))));
        if (menu->isVisible()) menu->close();  // the entry is disabled
        Settle();
    }
    void Close(const FormDescription& window) override {
        Window(window.Id).close();  // as the window manager asks it
        Settle();
    }
    // As the window manager activates the next of the program's windows on screen.
    void KeyToNextWindow() override {
        const std::optional<FormId> active = ActiveForm();
        ASSERT_TRUE(active) << "no window of the program is active";
        for (int step = 1; step < FormCount; ++step) {
            ::Form& next = Window(FormId((int(*active) + step) % FormCount));
            if (next.isVisible() && !next.isMinimized()) {
                ToTheFront(next.Description().Id);
                return;
            }
        }
    }
    // Alt+F4: the window manager asks the active window to close.
    void KeyToCloseWindow() override {
        const std::optional<FormId> active = ActiveForm();
        ASSERT_TRUE(active) << "no window of the program is active";
        Close(zur::Form(*active));
    }
    void Minimise(const FormDescription& window) override {
        Window(window.Id).showMinimized();
        Settle();
    }
    // The window comes back, and the window manager activates it.
    void Restore(const FormDescription& window) override {
        Window(window.Id).showNormal();
        Settle();
        ToTheFront(window.Id);
    }
    void ResizeClient(const FormDescription& window, int width, int height) override {
        Window(window.Id).resize(width, height);
        Settle();
    }
    // The program's thread kept busy inside its event loop, as by a long handler; the ticks that
    // fall due meanwhile come when it is free again.
    void Busy(int milliseconds) override {
        QTimer::singleShot(0, [milliseconds] { QThread::msleep(static_cast<unsigned long>(milliseconds)); });
        Settle();
    }
    void ClickBoxText() override {
        const std::vector<QMessageBox*> open = boxes_.Open();
        ASSERT_FALSE(open.empty()) << "no box to click in";
        auto* label = open.back()->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        QTest::mouseClick(label, Qt::LeftButton);
        Settle();
    }

    std::string Text(ControlId control) override {
        QWidget* widget = Widget<QWidget>(control);
        if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
        ADD_FAILURE() << "no text to read";
        return {};
    }
    std::vector<std::string> Rows(ControlId list) override {
        std::vector<std::string> rows;
        for (const QString& row : test::Rows(Widget<EntryListBox>(list))) rows.push_back(row.toStdString());
        return rows;
    }
    std::vector<int> Selection(ControlId list) override {
        const QList<int> rows = SelectedRows(Widget<EntryListBox>(list));
        return {rows.begin(), rows.end()};
    }
    // The row where the view draws its focus frame, which it has only while it has the focus.
    int KeyboardRow(ControlId list) override {
        const QModelIndex current = Widget<EntryListBox>(list)->currentIndex();
        return current.isValid() ? current.row() : -1;
    }
    int FirstRowInView(ControlId list) override { return Widget<EntryListBox>(list)->indexAt(QPoint(1, 1)).row(); }
    int RowsInView(ControlId list) override {
        auto* box = Widget<EntryListBox>(list);
        const int row = box->model()->rowCount() > 0 ? box->sizeHintForRow(0) : zur::Control(list).RowHeight;
        return box->viewport()->height() / row;
    }
    // A row's text, with the margins that the style draws either side of it, stands whole in the
    // row (the view would shorten it otherwise), and the row within the width that the horizontal
    // scroll bar, where the list has one, takes the user through.
    bool RowsShownWhole(ControlId list) override {
        auto* box = Widget<EntryListBox>(list);
        const bool scrolls = box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const int reach = box->viewport()->width() + (scrolls ? box->horizontalScrollBar()->maximum() : 0);
        const int margins = 2 * (box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1);
        for (int row = 0; row < box->model()->rowCount(); ++row) {
            const QModelIndex index = box->model()->index(row, 0);
            const int width = box->visualRect(index).width();
            if (box->fontMetrics().horizontalAdvance(index.data().toString()) + margins > width || width > reach)
                return false;
        }
        return true;
    }
    bool Enabled(ControlId control) override { return Widget<QWidget>(control)->isEnabled(); }
    std::string PanelText(ControlId bar, int panel) override { return Panel(bar, panel)->text().toStdString(); }
    bool PanelRaised(ControlId bar, int panel) override { return Panel(bar, panel)->frameShadow() == QFrame::Raised; }
    bool Visible(const FormDescription& window) override { return State(window) == WindowState::Shown; }
    WindowState State(const FormDescription& window) override {
        const ::Form& form = Window(window.Id);
        return !form.isVisible() ? WindowState::Hidden : form.isMinimized() ? WindowState::Minimised : WindowState::Shown;
    }
    Rect Bounds(ControlId control) override {
        const QRect bounds = Widget<QWidget>(control)->geometry();
        return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
    }
    // Whether the program asked its event loop to end: a loop started afterwards ends at once.
    bool Ended() override {
        if (!ended_) {
            QEventLoop probe;
            QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
            ended_ = probe.exec() != 1;
        }
        return ended_;
    }
    std::vector<std::string> OpenBoxes() override {
        std::vector<std::string> texts;
        for (const QMessageBox* box : boxes_.Open()) texts.push_back(box->text().toStdString());
        return texts;
    }
    std::optional<ControlId> Focus() override {
        QWidget* focus = QApplication::focusWidget();
        const auto* form = focus ? qobject_cast<const ::Form*>(focus->window()) : nullptr;
        return form ? form->IdOf(focus) : std::nullopt;
    }
    std::string AccessibleName(ControlId control) override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget<QWidget>(control));
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
    }
    int BarsDrawn(ControlId picture) override {
        auto* view = Widget<TimelineView>(picture);
        view->viewport()->repaint();  // what it shows now, painted at once
        return view->BarsDrawn();
    }
    std::string Clipboard() override { return QGuiApplication::clipboard()->text().toStdString(); }

    void CloseBoxesWith(Key key) override { boxKey_ = QtKey(key); }
    ShownBox TakeBox() override {
        // The box that the run opens at its end, while its timer goes on.
        QElapsedTimer waited;
        waited.start();
        while (boxes_.Open().empty() && forms_.Shell->Timer().isActive() && waited.elapsed() < 60'000) Wait();
        const std::vector<QMessageBox*> open = boxes_.Open();
        if (open.empty()) return {};
        const QPointer<QMessageBox> box = open.back();
        const ShownBox shown{box->windowTitle().toStdString(), box->text().toStdString(), int(box->buttons().size()),
                             box->windowModality() == Qt::ApplicationModal};
        // The box takes the input once the window system has made it the active window.
        static_cast<void>(QTest::qWaitFor([&] { return !box || QApplication::activeWindow() == box; }, 2000));
        const QPointer<QWidget> owner = box->parentWidget();
        KeyToFocus(boxKey_, Qt::NoModifier);
        EXPECT_TRUE(!box || !box->isVisible()) << "the key did not close the box";
        // The window manager hands the activation back to the window that the box stood over.
        if (owner && owner->isVisible() && !QApplication::activeWindow()) {
            owner->activateWindow();
            static_cast<void>(QTest::qWaitFor([&] { return !owner || QApplication::activeWindow() == owner; }, 2000));
            Settle();
        }
        return shown;
    }
    // The program's timer delivers the ticks: done is asked as often as the events allow, for as
    // long as the ticks take and more.
    bool TickUntil(const std::function<bool()>& done, int ticks) override {
        QElapsedTimer waited;
        waited.start();
        const qint64 limit = 2000 + 10 * qint64(ticks) * TimerInterval;
        while (!done()) {
            if (!forms_.Shell->Timer().isActive() || waited.elapsed() > limit) return done();
            Wait();
        }
        return true;
    }

private:
    // What an input set going, such as a window's activation, is done before the next one.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The events of a moment, ticks among them.
    static void Wait() {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }

    ::Form& Window(FormId form) const { return forms_.Window(form); }
    template <typename T>
    T* Widget(ControlId control) const {
        return static_cast<T*>(Window(FormOf(control)).Control(control));
    }
    QLabel* Panel(ControlId bar, int panel) const {
        auto* label = Widget<QWidget>(bar)->findChild<QLabel*>(QString("Panel%1").arg(panel));
        EXPECT_TRUE(label) << "no panel " << panel;
        return label;
    }
    std::optional<FormId> ActiveForm() const {
        const auto* form = qobject_cast<const ::Form*>(QApplication::activeWindow());
        return form ? std::optional(form->Description().Id) : std::nullopt;
    }
    // As the window manager brings a window to the front that the user clicks into or goes to.
    void ToTheFront(FormId id) {
        ::Form& form = Window(id);
        // After a menu, the offscreen platform leaves no window with the focus, though the window
        // under it is still the active one: a click there gives it the focus again.
        if (QApplication::activeModalWidget() ||
            (QApplication::activeWindow() == &form && QGuiApplication::focusWindow() == form.windowHandle()))
            return;
        form.raise();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
        Settle();
    }
    // A key, pressed and let go, to the window that has the keyboard focus.
    void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers held) {
        QWindow* window = QGuiApplication::focusWindow();
        EXPECT_TRUE(window) << "no window has the keyboard focus";
        if (!window) return;
        QTest::keyClick(window, key, held);
        Settle();
    }

    TForms forms_;
    BoxWatch boxes_;
    Qt::Key boxKey_ = Qt::Key_Return;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram() { return std::make_unique<QtDriver>(); }

}  // namespace zur::test

int main(int argc, char** argv) {
    // The offscreen platform says of every raise and grab that it has none; nothing else is dropped.
    static const QtMessageHandler toolkit = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith("This plugin does not support")) toolkit(type, context, message);
    });
    TApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return zur::test::RunSelectedTests();
}
