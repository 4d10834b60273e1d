// The window tables through the Linux program: its windows in this process, on the offscreen
// platform, driven by the toolkit's own test input. The run's ticks are delivered here one by one,
// so a run goes as fast as the machine allows, and the same every time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <deque>

#include "../ui/WindowDriver.h"
#include "WindowTesting.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/Startup.h"
#include "qt/StatusBar.h"
#include "qt/ZUR_prubeh.h"
#include "qt/ZUR_reseni.h"
#include "qt/ZUR_zadani.h"

namespace zur::test {
namespace {

Qt::KeyboardModifiers ModifiersOf(Modifier modifier) {
    return modifier == Modifier::Control ? Qt::ControlModifier
           : modifier == Modifier::Shift ? Qt::ShiftModifier
                                         : Qt::NoModifier;
}

class QtDriver final : public WindowDriver {
public:
    QtDriver() : forms_(CreateForms()) {
        forms_.FormMain->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(forms_.FormMain.get()));
        // Modal boxes and menus run event loops of their own; what opens in them is seen from there.
        QObject::connect(&watcher_, &QTimer::timeout, [this] { Watch(); });
        watcher_.start(0);
    }

    std::string ApplicationTitle() override { return ::ApplicationTitle().toStdString(); }

    void Type(std::string_view field, const std::string& text) override {
        Widget<QLineEdit>(field)->setText(QString::fromStdString(text));
    }
    void Click(std::string_view control) override {
        QTest::mouseClick(Widget<QAbstractButton>(control), Qt::LeftButton);
        Settle();
    }
    void ClickRow(std::string_view list, int row, Modifier modifier) override {
        EntryListBox* box = Widget<EntryListBox>(list);
        const QPoint at = row < box->model()->rowCount() ? box->visualRect(box->model()->index(row, 0)).center()
                                                         : QPoint(20, box->viewport()->height() - 5);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, ModifiersOf(modifier), at);
        Settle();
    }
    void Press(Key key, Modifier modifier) override {
        const Qt::Key qtKey = key == Key::Tab       ? Qt::Key_Tab
                              : key == Key::BackTab ? Qt::Key_Backtab
                              : key == Key::Enter   ? Qt::Key_Return
                              : key == Key::Escape  ? Qt::Key_Escape
                              : key == Key::Space   ? Qt::Key_Space
                              : key == Key::C       ? Qt::Key_C
                              : key == Key::Up      ? Qt::Key_Up
                                                    : Qt::Key_Down;
        const Qt::KeyboardModifiers modifiers = ModifiersOf(modifier) | (key == Key::BackTab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* target = QApplication::focusWidget();
        EXPECT_TRUE(target) << "no control has the focus";
        if (!target) return;
        QTest::keyClick(target, qtKey, modifiers);
        // Enter presses a button as a click shows, which takes a moment.
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            for (int i = 0; i < 100 && button->isDown(); ++i) QTest::qWait(10);
        Settle();
    }
    void ChooseFromMenu(std::string_view control, MenuOpening opening, char accessKey) override {
        menuKey_ = accessKey;
        QWidget* widget = Widget<QWidget>(control);
        if (opening == MenuOpening::RightClick) {
            if (auto* list = qobject_cast<QAbstractScrollArea*>(widget)) widget = list->viewport();
            QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, widget->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(widget, &event);
        } else {
            EXPECT_EQ(Focus(), control) << "the menu opens from the keyboard at the focused control";
            if (opening == MenuOpening::MenuKey) {
                // What the platform makes of the menu key.
                QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
                QApplication::sendEvent(widget, &event);
            } else {
                QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
            }
        }
        EXPECT_EQ(menuKey_, 0) << "no menu opened";
        menuKey_ = 0;
        Settle();
    }
    void Close(const FormDescription& window) override {
        FormOf(window)->close();
        Settle();
    }

    std::string Text(std::string_view control) override {
        QWidget* widget = Widget<QWidget>(control);
        if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title().toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
        ADD_FAILURE() << "no text to read";
        return {};
    }
    std::vector<std::string> Rows(std::string_view list) override {
        std::vector<std::string> rows;
        for (const QString& row : test::Rows(Widget<EntryListBox>(list))) rows.push_back(row.toStdString());
        return rows;
    }
    std::vector<int> Selection(std::string_view list) override {
        const QList<int> rows = SelectedRows(Widget<EntryListBox>(list));
        return {rows.begin(), rows.end()};
    }
    // A row's text, with the margins that the style draws either side of it, stands whole in the
    // row (the view would shorten it otherwise), and the row within the width that the horizontal
    // scroll bar, where the list has one, takes the user through.
    bool RowsShownWhole(std::string_view list) override {
        EntryListBox* box = Widget<EntryListBox>(list);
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
    bool Enabled(std::string_view control) override { return Widget<QWidget>(control)->isEnabled(); }
    int Left(std::string_view control) override { return Widget<QWidget>(control)->x(); }
    std::string PanelText(std::string_view bar, int panel) override {
        return Widget<StatusBar>(bar)->Panel(panel)->text().toStdString();
    }
    bool PanelRaised(std::string_view bar, int panel) override {
        return Widget<StatusBar>(bar)->PanelBevel(panel) == PanelBevel::Raised;
    }
    bool Visible(const FormDescription& window) override { return FormOf(window)->isVisible(); }
    std::string Focus() override {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string();
    }
    std::string AccessibleName(std::string_view control) override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget<QWidget>(control));
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
    }
    std::string Clipboard() override { return QGuiApplication::clipboard()->text().toStdString(); }

    void CloseBoxesWith(Key key) override { boxKey_ = key == Key::Escape ? Qt::Key_Escape : Qt::Key_Return; }
    ShownBox TakeBox() override {
        // The run's ticks, as its timer would deliver them, until its box has come and gone.
        TFormReseni& reseni = *forms_.FormReseni;
        for (long i = 0; boxes_.empty() && reseni.Timer1->isActive() && i < 10'000'000; ++i) reseni.MoveWithGroup();
        QApplication::processEvents();
        if (boxes_.empty()) return {};
        ShownBox box = boxes_.front();
        boxes_.pop_front();
        return box;
    }
    bool TickUntil(const std::function<bool()>& done, int ticks) override {
        TFormReseni& reseni = *forms_.FormReseni;
        for (int tick = 0; !done(); ++tick) {
            if (tick == ticks || !reseni.Timer1->isActive()) return false;
            reseni.MoveWithGroup();
        }
        return true;
    }

private:
    // What an input set going, such as a window's activation, is done before the next one.
    static void Settle() { QApplication::processEvents(); }

    Form* FormOf(const FormDescription& window) const {
        if (&window == &FormMainForm) return forms_.FormMain.get();
        if (&window == &FormPrubehForm) return forms_.FormPrubeh.get();
        return forms_.FormReseni.get();
    }
    template <typename T>
    T* Widget(std::string_view name) const {
        return FormOf(FormOfControl(name))->Get<T>(name);
    }

    void Watch() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menuKey_) {
            const char key = menuKey_;
            menuKey_ = 0;
            // The key comes from the menu's own loop, not from inside this watcher, which does not
            // run again while it runs: so a box that the entry opens is seen and closed too.
            QMetaObject::invokeMethod(
                menu,
                [menu, key] {
                    QTest::keyClick(menu, char(std::tolower(static_cast<unsigned char>(key))));
                    if (menu->isVisible()) menu->close();
                },
                Qt::QueuedConnection);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString(), int(box->buttons().size()),
                          box->windowModality() == Qt::ApplicationModal});
        QTest::keyClick(box, boxKey_);
        EXPECT_FALSE(box->isVisible()) << "the key did not close the box";
        if (box->isVisible()) box->done(-1);
    }

    TForms forms_;
    QTimer watcher_;
    Qt::Key boxKey_ = Qt::Key_Return;
    char menuKey_ = 0;
    std::deque<ShownBox> boxes_;
};

}  // namespace

std::unique_ptr<WindowDriver> StartProgram() { return std::make_unique<QtDriver>(); }

}  // namespace zur::test

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
