// The Linux program's main window as this toolkit shows it: its flags, icon and layout, pasting,
// the boxes' place and icon, long words in a box, the toolkit's error display and the end.
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <stdexcept>

#include "WindowTesting.h"
#include "core/TitleAndError.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/Shell.h"

using zur::ControlId;
using zur::test::CloseNextBox;
using zur::test::ControlOf;
using zur::test::Rows;
using zur::test::SeenBox;
using zur::test::TakeOpenBox;

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    Form* main = nullptr;
    Form* reseni = nullptr;

    template <typename T = QWidget>
    T* Control(ControlId id) const {
        return ControlOf<T>(*forms, id);
    }
    void Add(const QString& name, const QString& time) {
        Control<QLineEdit>(ControlId::EditOsobaJmeno)->setText(name);
        Control<QLineEdit>(ControlId::Edit)->setText(time);
        QTest::mouseClick(Control(ControlId::ButtonAdd), Qt::LeftButton);
    }
    void Show() {
        forms->Controller->Start();
        QVERIFY(QTest::qWaitForWindowActive(main));
    }

private slots:
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        main = &forms->Window(zur::FormId::Main);
        reseni = &forms->Window(zur::FormId::Reseni);
    }
    void cleanup() { forms.reset(); }

    // What the windows show at the start is the window tables' to check; these are the windows' own.
    void startsAsAFixedWindowWithItsIcon() {
        QVERIFY(main->windowTitle().startsWith("ZUR Morvalo ("));
        QVERIFY(main->windowTitle().endsWith(")"));
        const QSize client(zur::FormMainForm.ClientWidth, zur::FormMainForm.ClientHeight);
        QCOMPARE(main->minimumSize(), client);
        QCOMPARE(main->maximumSize(), client);
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(main->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(main->pos(), zur::test::FirstPlace(zur::FormMainForm));
        QVERIFY(reseni->isWindow());
        QCOMPARE(reseni->parentWidget(), nullptr);  // a window of its own: either can be raised above the other
        QCOMPARE(reseni->pos(), zur::test::FirstPlace(zur::FormReseniForm));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(main->windowIcon().pixmap(32).toImage(), reseni->windowIcon().pixmap(32).toImage());
        for (QPushButton* button : main->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->text().contains('&'));
        }
        QVERIFY2(!main->isVisible() && !reseni->isVisible(), "nothing shows before the controller starts");
    }

    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<bool>("autoSize");
        for (const zur::ControlDescription& c : zur::FormMainForm.Controls)
            QTest::newRow(c.Name().data()) << FromUtf8(c.Name()) << (c.Parent.empty() ? QString("window") : FromUtf8(c.Parent))
                                         << QRect(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height)
                                         << c.AutoSize;
    }

    // Labels size themselves to their text; each must end before the control to its right and
    // within its group, and the task text grows to five lines. Buttons hold their captions unclipped.
    void layout() {
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, designed);
        QFETCH(bool, autoSize);
        Show();
        auto* widget = main->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent == "window" ? QString("TFormMain") : parent);
        const QRect actual = widget->geometry();
        if (autoSize) {
            const int lines = control == "LabelZadani" ? 5 : 1;
            QCOMPARE(actual.topLeft(), designed.topLeft());
            QVERIFY2(qAbs(actual.height() - lines * designed.height()) <= 2, qPrintable(QString::number(actual.height())));
            auto* label = qobject_cast<QLabel*>(widget);
            const int textRight = actual.left() + label->sizeHint().width();
            const int limit = parent == "GroupBox1" ? 176 : widget->parentWidget()->width() - 2;
            QVERIFY2(textRight <= limit, qPrintable(QString("%1 ends at %2").arg(control).arg(textRight)));
        } else {
            QCOMPARE(actual, designed);
        }
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width());
    }

    // A pasted name with a tab and a line break is one line; its caption shows its minutes.
    void aPastedNameIsOneLine() {
        Show();
        auto* name = Control<QLineEdit>(ControlId::EditOsobaJmeno);
        name->clear();
        name->setFocus();
        QApplication::clipboard()->setText("A\tB\r\nC");
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        Control<QLineEdit>(ControlId::Edit)->setText("5");
        QTest::mouseClick(Control(ControlId::ButtonAdd), Qt::LeftButton);
        QCOMPARE(Rows(Control<EntryListBox>(ControlId::ListBox)), QStringList({"A B C (5 minut)"}));
    }

    // Qt moves a window's focus silently while the window is not active; a key then acts on the
    // control it reached, never on the one that had the focus before.
    void aKeyActsOnTheControlItReached() {
        Show();
        auto* time = Control<QLineEdit>(ControlId::Edit);
        while (QApplication::focusWidget() != Control(ControlId::ButtonAdd)) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::setActiveWindow(nullptr);
        time->setFocus();
        QCOMPARE(main->focusWidget(), time);
        QTest::keyClick(time, Qt::Key_Space);
        QVERIFY(Rows(Control<EntryListBox>(ControlId::ListBox)).isEmpty());
        QCOMPARE(time->text(), QString("10 "));
    }

    void boxesAreCentredByTheirFrame() {
        // A box of 200 x 100 with a title bar of 20 and borders of 1 on a screen of 1000 x 800.
        const QPoint topLeft = CentredFrameTopLeft({200, 100}, {1, 20, 1, 1}, {0, 0, 1000, 800});
        QCOMPARE(topLeft, QPoint(400 - 1, 400 - 61));
        QCOMPARE(CentredFrameTopLeft({200, 100}, {}, {0, 0, 1000, 800}), QPoint(400, 350));
    }

    // What the refusal shows is the window tables' to check; the box's icon is this toolkit's.
    void theErrorBoxHasTheErrorIcon() {
        Show();
        Control<QLineEdit>(ControlId::Edit)->setText("x");
        QTest::mouseClick(Control(ControlId::ButtonAdd), Qt::LeftButton);
        QCOMPARE(TakeOpenBox().icon, QMessageBox::Critical);
    }

    // A refused time of any length shows a box that keeps within the screen: a word too long for
    // a line broken inside, a text too long for the screen cut with an ellipsis.
    void boxesKeepWithinTheScreen_data() {
        QTest::addColumn<QString>("time");
        QTest::newRow("many short words") << QString("ab ").repeated(9000);
        QTest::newRow("one long word") << QString("Ž").repeated(5000);
        QTest::newRow("wide letters beyond the basic plane") << QString("𝐖").repeated(3000);
    }
    void boxesKeepWithinTheScreen() {
        QFETCH(QString, time);
        Show();
        Control<QLineEdit>(ControlId::Edit)->setText(time);
        QTest::mouseClick(Control(ControlId::ButtonAdd), Qt::LeftButton);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box->frameGeometry()), qPrintable(QString("%1 x %2").arg(box->width()).arg(box->height())));
        const QFontMetrics metrics(QApplication::font("QMessageBox"));
        for (const QString& line : box->text().split('\n')) QVERIFY(metrics.horizontalAdvance(line) <= screen.width() / 2);
        if (time.size() > 4000) QVERIFY(box->text().endsWith(QString("…")));
        TakeOpenBox();
    }

    // A failure that the toolkit's own code throws in an event reaches the error display.
    void failureInAnEventReachesTheErrorDisplay() {
        struct Thrower : QObject {
            bool event(QEvent* e) override {
                if (e->type() == QEvent::User) throw std::runtime_error("Out of memory");
                return QObject::event(e);
            }
        } thrower;
        SeenBox box;
        CloseNextBox(box);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &event);
        QCOMPARE(box.text, QString("Out of memory."));
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    void titleFollowsTheExecutable() {
        QCOMPARE(ApplicationTitle(), QString("Mainwindowtest"));
        QCOMPARE(QString::fromStdString(zur::ApplicationTitle("/usr/bin/zur-morvalo")), QString("zur-morvalo"));
    }

    // The program's event loop ends with code 0, in the middle of a run, before its box can come.
    void closingTheMainWindowEndsTheEventLoop() {
        Show();
        for (const char* t : {"1", "2", "5", "10"}) Add(t, t);
        QTest::mouseClick(Control(ControlId::ButtonGo), Qt::LeftButton);
        bool boxSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] { boxSeen = boxSeen || QApplication::activeModalWidget(); });
        watch.start(1);
        QTimer::singleShot(100, main, [this] { main->close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!boxSeen);
        QVERIFY(forms->Controller->Program.Run.Phase() != zur::phDone);
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
