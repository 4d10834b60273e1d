// The Linux program's log window as this toolkit shows it: its flags, place and size, the list that
// fills it however the user sizes it, the newest line kept in view, and minimising.
#include <QTest>

#include "WindowTesting.h"
#include "qt/EntryListBox.h"
#include "qt/Startup.h"
#include "qt/ZUR_prubeh.h"
#include "qt/ZUR_reseni.h"
#include "qt/ZUR_zadani.h"

using zur::test::CloseNextBox;
using zur::test::SeenBox;

class LogWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    TFormMain* main = nullptr;
    TFormReseni* reseni = nullptr;
    TFormPrubeh* prubeh = nullptr;

    void Roster(int persons) {
        for (int i = 0; i < persons; ++i) forms->Program->Task.Roster.AddPerson("p" + std::to_string(i), 1 + i % 7);
    }
    void ShowLog() {
        forms->Program->Run.Execute(zur::RunCommand::ShowLog);
        QVERIFY(QTest::qWaitForWindowExposed(prubeh));
    }
    // Whether the list's last row stands whole in its view, from top to bottom (a long line runs
    // on beyond its right edge).
    bool NewestShown() const {
        EntryListBox* box = prubeh->ListBoxPrubeh;
        const int rows = box->model()->rowCount();
        const QRect last = rows > 0 ? box->visualRect(box->model()->index(rows - 1, 0)) : QRect();
        return rows > 0 && last.top() >= 0 && last.bottom() < box->viewport()->height();
    }

private slots:
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        main = forms->FormMain.get();
        reseni = forms->FormReseni.get();
        prubeh = forms->FormPrubeh.get();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void cleanup() { forms.reset(); }

    // What it shows is the window tables' to check; these are the window's own.
    void startsHiddenBesideTheSolutionWindowAndCanBeResized() {
        QVERIFY(!prubeh->isVisible());
        QVERIFY(prubeh->isWindow());
        QCOMPARE(prubeh->parentWidget(), nullptr);  // a window of its own, as the solution window is
        QCOMPARE(prubeh->windowTitle(), QString("Průběh řešení"));
        QCOMPARE(prubeh->pos(), QPoint(zur::FormPrubehForm.Left, zur::FormPrubehForm.Top));
        QVERIFY(prubeh->x() >= reseni->x() + reseni->width());
        QCOMPARE(prubeh->y(), reseni->y());
        QCOMPARE(prubeh->size(), QSize(zur::FormPrubehForm.ClientWidth, zur::FormPrubehForm.ClientHeight));
        QVERIFY(prubeh->minimumSize() != prubeh->maximumSize());
        QVERIFY(prubeh->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(prubeh->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY2(!(reseni->windowFlags() & Qt::WindowMaximizeButtonHint), "the other windows stay fixed");
        const zur::Rect designed = zur::Control(zur::FormPrubehForm, "ListBoxPrubeh").Bounds;
        QCOMPARE(prubeh->ListBoxPrubeh->geometry(), QRect(designed.Left, designed.Top, designed.Width, designed.Height));
    }

    void theListFillsTheWindowLessItsMargin_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("list");
        QTest::newRow("larger") << QSize(640, 480) << QRect(8, 8, 624, 464);
        QTest::newRow("smaller") << QSize(200, 100) << QRect(8, 8, 184, 84);
        QTest::newRow("narrower than its margins") << QSize(12, 12) << QRect(8, 8, 0, 0);
    }
    void theListFillsTheWindowLessItsMargin() {
        QFETCH(QSize, client);
        QFETCH(QRect, list);
        ShowLog();
        prubeh->resize(client);
        QTRY_COMPARE(prubeh->size(), client);
        QCOMPARE(prubeh->ListBoxPrubeh->geometry(), list);
    }

    // Each new line comes into view while the window is open, and the newest one is in view when it
    // opens on a log that grew while it was closed.
    void theNewestLineStaysInView() {
        Roster(60);
        forms->Program->StartRun(true);
        ShowLog();
        SeenBox box;
        int checked = 0;
        for (int tick = 0; reseni->Timer1->isActive() && tick < 10000; ++tick) {
            if (forms->Program->Run.Phase() == zur::phDone) CloseNextBox(box);
            reseni->MoveWithGroup();
            if (tick % 7 == 0 && prubeh->ListBoxPrubeh->model()->rowCount() > 30) {
                QVERIFY2(NewestShown(), qPrintable(QString("tick %1").arg(tick)));
                ++checked;
            }
            if (tick == 200) prubeh->close();
        }
        QVERIFY(!box.text.isEmpty());
        QVERIFY(checked > 0);
        QVERIFY(!prubeh->isVisible());
        ShowLog();
        QVERIFY(NewestShown());
    }

    // Minimised, it goes alone; the main window takes it along to the task bar and back.
    void minimisesAloneAndGoesDownWithTheMainWindow() {
        reseni->ShowInFront();
        ShowLog();
        prubeh->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(prubeh->isMinimized());
        QVERIFY(main->isVisible() && !main->isMinimized());
        QVERIFY(reseni->isVisible() && !reseni->isMinimized());
        prubeh->setWindowState(Qt::WindowNoState);
        main->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!prubeh->isVisible());
        QVERIFY(!reseni->isVisible());
        main->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(prubeh->isVisible());
        QVERIFY(reseni->isVisible());
    }
};

QTEST_MAIN(LogWindowTest)
#include "LogWindowTest.moc"
