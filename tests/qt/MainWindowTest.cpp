// The Linux program's main window as this toolkit shows it: its flags, icon and layout, the list
// widget's own selection rules, pasting, the error display, and closing and minimising.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

#include "WindowTesting.h"
#include "core/TitleAndError.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/FormBuilder.h"
#include "qt/Startup.h"
#include "qt/StatusBar.h"
#include "qt/ZUR_reseni.h"
#include "qt/ZUR_zadani.h"

using zur::test::CloseNextBox;
using zur::test::Rows;
using zur::test::SeenBox;
using zur::test::SelectedRows;

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    TFormMain* main = nullptr;
    TFormReseni* reseni = nullptr;

    zur::TTaskEntry& Task() { return forms->Program->Task; }
    zur::TRun& Run() { return forms->Program->Run; }

    void Add(const QString& name, const QString& time) {
        main->EditOsobaJmeno->setText(name);
        main->Edit->setText(time);
        QTest::mouseClick(main->ButtonAdd, Qt::LeftButton);
    }
    void ClickRow(int row) {
        EntryListBox* box = main->ListBox;
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualRect(box->model()->index(row, 0)).center());
    }
    // Ticks the solution window until its run shows the completion box, which is closed.
    QString PlayToEnd() {
        SeenBox box;
        for (int i = 0; i < 100000 && box.text.isEmpty() && reseni->Timer1->isActive(); ++i) {
            if (Run().Phase() == zur::phDone) CloseNextBox(box);
            reseni->MoveWithGroup();
        }
        return box.text;
    }
    void Show() {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

private slots:
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        main = forms->FormMain.get();
        reseni = forms->FormReseni.get();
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
        QCOMPARE(main->pos(), QPoint(zur::FormMainForm.Left, zur::FormMainForm.Top));
        QVERIFY(reseni->isWindow());
        QCOMPARE(reseni->parentWidget(), nullptr);  // a window of its own: either can be raised above the other
        QCOMPARE(reseni->pos(), QPoint(zur::FormReseniForm.Left, zur::FormReseniForm.Top));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(main->windowIcon().pixmap(32).toImage(), reseni->windowIcon().pixmap(32).toImage());
        for (QPushButton* button : main->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->text().contains('&'));
        }
    }

    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<bool>("autoSize");
        for (const zur::ControlDescription& c : zur::FormMainForm.Controls)
            QTest::newRow(c.Name.data()) << FromUtf8(c.Name) << (c.Parent.empty() ? QString("window") : FromUtf8(c.Parent))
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

    // Once an entry is current, only a removal leaves none: Remove is enabled exactly while one is.
    void currentEntryCannotBeClearedByTheUser() {
        Show();
        Add("A", "1");
        Add("B", "2");
        ClickRow(1);
        EntryListBox* box = main->ListBox;
        const QPoint belowTheRows(20, box->viewport()->height() - 5);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, belowTheRows);
        QCOMPARE(Task().Entries.CurrentIndex(), 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          box->visualRect(box->model()->index(1, 0)).center());
        QCOMPARE(Task().Entries.CurrentIndex(), 1);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(Task().Entries.CurrentIndex(), 1);
        QCOMPARE(SelectedRows(box), QList<int>({1}));
        QVERIFY(main->ButtonRemove->isEnabled());
        QTest::keyClick(box, Qt::Key_Up);  // the user moves it
        QCOMPARE(Task().Entries.CurrentIndex(), 0);
        QCOMPARE(main->EditOsobaJmeno->text(), QString("A"));
        QTest::mouseClick(main->ButtonRemove, Qt::LeftButton);
        QCOMPARE(Task().Entries.CurrentIndex(), -1);
        QVERIFY(!main->ButtonRemove->isEnabled());
    }

    // A pasted name with a tab and a line break is one line; its caption shows its minutes.
    void aPastedNameIsOneLine() {
        Show();
        main->EditOsobaJmeno->clear();
        main->EditOsobaJmeno->setFocus();
        QApplication::clipboard()->setText("A\tB\r\nC");
        QTest::keyClick(main->EditOsobaJmeno, Qt::Key_V, Qt::ControlModifier);
        main->Edit->setText("5");
        QTest::mouseClick(main->ButtonAdd, Qt::LeftButton);
        QCOMPARE(Rows(main->ListBox), QStringList({"A B C (5 minut)"}));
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
        main->Edit->setText("x");
        SeenBox box;
        CloseNextBox(box);
        QTest::mouseClick(main->ButtonAdd, Qt::LeftButton);
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    void rosterChangesDuringARun() {
        Show();
        for (const char* t : {"1", "2", "5", "10"}) Add(t, t);
        QTest::mouseClick(main->ButtonGoFast, Qt::LeftButton);
        for (int i = 0; i < 4; ++i) reseni->MoveWithGroup();  // 1 and 2 are behind the tunnel
        Add("late", "3");
        ClickRow(3);
        QTest::mouseClick(main->ButtonRemove, Qt::LeftButton);  // 10, the newest person of the run
        ClickRow(1);
        QTest::mouseClick(main->ButtonRemove, Qt::LeftButton);  // 2, behind the tunnel
        QCOMPARE(Rows(main->ListBox), QStringList({"1 (1 minut)", "5 (5 minut)", "late (3 minut)"}));
        QCOMPARE(PlayToEnd(), QString("Úkol splněn v čase 17 minut."));
        QCOMPARE(Rows(reseni->ListBox2), QStringList({"5 (5 minut)", "10 (10 minut)", "1 (1 minut)", "2 (2 minut)"}));
        QTest::mouseClick(main->ButtonGoFast, Qt::LeftButton);
        QCOMPARE(Rows(reseni->ListBox1), QStringList({"late (3 minut)", "5 (5 minut)", "1 (1 minut)"}));
    }

    void failureInAHandlerReachesTheErrorDisplay() {
        Show();
        QPushButton button("boom", main);
        connect(&button, &QPushButton::clicked, this, Dispatched([] { throw std::runtime_error("Sample failure"); }));
        SeenBox box;
        CloseNextBox(box);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(box.text, QString("Sample failure."));
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    void failureInAnEventReachesTheErrorDisplay() {
        struct Thrower : QObject {
            bool event(QEvent* e) override {
                if (e->type() == QEvent::User) throw std::runtime_error("Not enough timers available");
                return QObject::event(e);
            }
        } thrower;
        SeenBox box;
        CloseNextBox(box);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &event);
        QCOMPARE(box.text, QString("Not enough timers available."));
    }

    void titleFollowsTheExecutable() {
        QCOMPARE(ApplicationTitle(), QString("Mainwindowtest"));
        QCOMPARE(QString::fromStdString(zur::ApplicationTitle("/usr/bin/zur-morvalo")), QString("zur-morvalo"));
    }

    void closingTheMainWindowEndsTheProgramAtOnce() {
        Show();
        for (const char* t : {"1", "2", "5", "10"}) Add(t, t);
        QTest::mouseClick(main->ButtonGo, Qt::LeftButton);
        bool boxSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] { boxSeen = boxSeen || QApplication::activeModalWidget(); });
        watch.start(1);
        QTimer::singleShot(100, main, [this] { main->close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!boxSeen);
        QVERIFY(!main->isVisible());
        QVERIFY(Run().Phase() != zur::phDone);
    }

    void minimisingTheMainWindowTakesBoth() {
        Show();
        QTest::mouseClick(main->ButtonGoFast, Qt::LeftButton);
        QVERIFY(reseni->isVisible());
        main->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!reseni->isVisible());
        main->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(reseni->isVisible());
        reseni->hide();  // a hidden solution window stays hidden through the same
        main->setWindowState(Qt::WindowMinimized);
        main->setWindowState(Qt::WindowNoState);
        QVERIFY(!reseni->isVisible());
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
