// The solution window driven as a user sees it: its layout, backdrop, lists, texts and the box.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>

#include "WindowTesting.h"
#include "core/Pixels.h"
#include "core/ZUR_zadani.h"
#include "qt/EntryListBox.h"
#include "qt/FormBuilder.h"
#include "qt/StatusBar.h"
#include "qt/ZUR_reseni.h"

using zur::test::CloseNextBox;
using zur::test::Rows;
using zur::test::SeenBox;
using zur::test::SelectedRows;

class SolutionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<zur::TProgram> program;
    std::unique_ptr<TFormReseni> window;

    zur::TRun& Run() { return program->Run; }
    void Roster(std::initializer_list<int> times) {
        for (int t : times) program->Task.Roster.AddPerson("t" + std::to_string(t), t);
    }
    void StartRun(bool fast) { program->StartRun(fast); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) window->MoveWithGroup();
    }
    QString Panel(int i) const { return window->StatusBar1->Panel(i)->text(); }

private slots:
    void init() {
        program = std::make_unique<zur::TProgram>();
        window = std::make_unique<TFormReseni>(*program);
    }
    void cleanup() {
        window.reset();
        program.reset();
    }

    void startsHiddenAndIdle() {
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowTitle(), QString("ZUR Morvalo - řešení"));
        QCOMPARE(window->LabelTime->text(), QString("0 min."));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Panel(i), QString());
            QCOMPARE(window->StatusBar1->PanelBevel(i), zur::PanelBevel::Lowered);
        }
        QVERIFY(!window->Timer1->isActive());
        QCOMPARE(window->Timer1->interval(), 10);
        QCOMPARE(window->Timer1->timerType(), Qt::PreciseTimer);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        const QSize client(zur::FormReseniForm.ClientWidth, zur::FormReseniForm.ClientHeight);
        QCOMPARE(window->minimumSize(), client);
        QCOMPARE(window->maximumSize(), client);
    }

    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<bool>("autoSize");
        for (const zur::ControlDescription& c : zur::FormReseniForm.Controls)
            QTest::newRow(c.Name.data()) << FromUtf8(c.Name)
                                         << QRect(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height)
                                         << c.AutoSize;
        const zur::Rect bar = zur::Control(zur::FormReseniForm, "StatusBar1").Bounds;
        const auto& panels = zur::FormReseniForm.StatusPanels;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const int right = i + 1 < panels.size() ? panels[i + 1].Left : bar.Width;
            QTest::newRow(qPrintable(QString("panel %1").arg(i)))
                << QString("Panel%1").arg(i) << QRect(panels[i].Left, 0, right - panels[i].Left, bar.Height) << false;
        }
    }

    // Labels size themselves to their text: only their left edge, top and height are designed;
    // the rest of the controls stand exactly at their rectangles.
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, designed);
        QFETCH(bool, autoSize);
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect actual = widget->geometry();
        if (autoSize) {
            QCOMPARE(actual.topLeft(), designed.topLeft());
            QVERIFY2(qAbs(actual.height() - designed.height()) <= 2, qPrintable(QString::number(actual.height())));
            auto* label = qobject_cast<QLabel*>(widget);
            QVERIFY(actual.width() >= label->fontMetrics().horizontalAdvance(label->text()));
        } else {
            QCOMPARE(actual, designed);
        }
    }

    void texts() {
        QCOMPARE(window->LabelPredTunelem->text(), QString("Před tunelem"));
        QCOMPARE(window->LabelZaTunelem->text(), QString("Za tunelem"));
        QCOMPARE(window->LabelTunel->text(), QString("Tunel"));
        QCOMPARE(window->GroupBoxSkupina->title(), QString(" Skupina + Baterka "));
        QCOMPARE(window->font().pixelSize(), 11);
        QCOMPARE(window->LabelTime->font().pixelSize(), 32);
        QVERIFY(window->LabelTime->font().bold());
        QCOMPARE(window->LabelTime->palette().color(QPalette::Window), QColor(128, 0, 0));
        QCOMPARE(window->LabelTime->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(window->LabelTunel->autoFillBackground());
        // The group frame's caption fits inside the frame.
        const int caption = window->GroupBoxSkupina->fontMetrics().horizontalAdvance(window->GroupBoxSkupina->title());
        QVERIFY(8 + caption < window->GroupBoxSkupina->width());
    }

    void backdropShowsWhereNoControlCovers() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.size(), QSize(590, 299));
        QList<QRect> covered;
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != window->Image1 && w->isVisible()) covered << w->geometry();
        int compared = 0;
        const zur::IndexedImage& backdrop = zur::BackdropImage();
        for (int y = 0; y < backdrop.Height; ++y)
            for (int x = 0; x < backdrop.Width; ++x) {
                const QPoint p(x, y);
                if (std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(p); })) continue;
                const zur::Rgb c = backdrop.ColourAt(x, y);
                if (shot.pixel(p) != qRgb(c.Red, c.Green, c.Blue))
                    QFAIL(qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(shot.pixel(p), 0, 16)));
                ++compared;
            }
        QVERIFY(compared > 590 * 280 / 2);
    }

    void fastRunOfOneTwoFiveTen() {
        Roster({1, 2, 5, 10});
        StartRun(true);
        QVERIFY(window->Timer1->isActive());
        QCOMPARE(Rows(window->ListBox1), QStringList({"t10 (10 minut)", "t5 (5 minut)", "t2 (2 minut)", "t1 (1 minut)"}));
        Ticks(1);  // planning
        QCOMPARE(Rows(window->ListBox1), QStringList({"t1 (1 minut)", "t2 (2 minut)", "t5 (5 minut)", "t10 (10 minut)"}));
        QCOMPARE(SelectedRows(window->ListBox1), QList<int>({0, 1}));
        QCOMPARE(Panel(2), QString("Vytváření skupiny pro průchod tunelem"));
        QCOMPARE(window->StatusBar1->PanelBevel(0), zur::PanelBevel::Raised);
        Ticks(1);  // boarding
        QCOMPARE(Rows(window->ListBoxSkupina), QStringList({"t1 (1 minut)", "t2 (2 minut)"}));
        QCOMPARE(SelectedRows(window->ListBoxSkupina), QList<int>());
        QCOMPARE(window->GroupBoxSkupina->x(), 0);
        QCOMPARE(window->StatusBar1->PanelBevel(0), zur::PanelBevel::Lowered);
        Ticks(3);  // crossing, arrival, return planning
        QCOMPARE(Rows(window->ListBox2), QStringList({"t1 (1 minut)", "t2 (2 minut)"}));
        QCOMPARE(SelectedRows(window->ListBox2), QList<int>({0}));
        QCOMPARE(Panel(1), QString("čas: 2"));
        QCOMPARE(window->LabelTime->text(), QString("2 min."));
        Ticks(15);
        QCOMPARE(Panel(2), QString("Úkol dokončen."));
        SeenBox box;
        CloseNextBox(box);
        Ticks(1);
        QCOMPARE(box.text, QString("Úkol splněn v čase 17 minut."));
        QCOMPARE(box.title, QString("Information"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.applicationModal);
        QVERIFY(box.closedByInput);
        QVERIFY(!window->Timer1->isActive());
        QCOMPARE(Rows(window->ListBox2), QStringList({"t5 (5 minut)", "t10 (10 minut)", "t1 (1 minut)", "t2 (2 minut)"}));
        QCOMPARE(Rows(window->ListBox1), QStringList());
        QCOMPARE(window->LabelTime->text(), QString("17 min."));
        QCOMPARE(Panel(1), QString("čas: 17"));
        QCOMPARE(window->GroupBoxSkupina->x(), 0);
    }

    // Each call of the window's port reaches its widget; what the run sends is the core's to test.
    void portCallsReachTheirWidgets() {
        zur::WindowPort& port = *window;
        port.SetPanelBevel("StatusBar1", 0, zur::PanelBevel::Raised);
        QCOMPARE(window->StatusBar1->PanelBevel(0), zur::PanelBevel::Raised);
        port.SetPanelBevel("StatusBar1", 0, zur::PanelBevel::Lowered);
        QCOMPARE(window->StatusBar1->PanelBevel(0), zur::PanelBevel::Lowered);
        port.SetPanelText("StatusBar1", 1, "čas: 12");
        QCOMPARE(Panel(1), QString("čas: 12"));
        port.SetPanelText("StatusBar1", 2, "Průchod tunelem...");
        QCOMPARE(Panel(2), QString("Průchod tunelem..."));
        QCOMPARE(Panel(0), QString());

        const int narrow = window->LabelTime->width();
        port.SetText("LabelTime", "2147483647 min.");
        QCOMPARE(window->LabelTime->text(), QString("2147483647 min."));
        QCOMPARE(window->LabelTime->pos(), QPoint(228, 48));
        QVERIFY(window->LabelTime->width() > narrow);

        port.SetText("GroupBoxSkupina", " Skupina ");  // a frame's text is its caption
        QCOMPARE(window->GroupBoxSkupina->title(), QString(" Skupina "));
        QCOMPARE(port.Text("GroupBoxSkupina"), std::string(" Skupina "));
        QCOMPARE(port.Text("LabelTime"), std::string("2147483647 min."));
        port.SetLeft("GroupBoxSkupina", 204);
        QCOMPARE(window->GroupBoxSkupina->pos(), QPoint(204, 144));
        QCOMPARE(window->ListBoxSkupina->pos(), QPoint(8, 16));  // the list moves with its frame

        port.SetTimerEnabled(true);
        QVERIFY(window->Timer1->isActive());
        const int id = window->Timer1->timerId();
        port.SetTimerEnabled(true);
        QCOMPARE(window->Timer1->timerId(), id);  // an enabled timer is not restarted
        port.SetTimerEnabled(false);
        QVERIFY(!window->Timer1->isActive());

        SeenBox box;
        CloseNextBox(box);
        port.ShowBox(zur::CompletionBox("Úkol splněn v čase 3 minut."));
        QCOMPARE(box.text, QString("Úkol splněn v čase 3 minut."));
        QCOMPARE(box.title, QString("Information"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, 1);
        QVERIFY(box.applicationModal);
    }

    // The boxes mirror every change of the run's lists, selection included, and nothing more.
    void boxesFollowTheirListsRowByRow() {
        zur::TOsoba a, b, c;
        a.Name = "a", b.Name = "b", c.Name = "c";
        for (zur::EntryList* list : {&Run().StartList(), &Run().GroupList()}) {
            auto* box = list == &Run().StartList() ? window->ListBox1 : window->ListBoxSkupina;
            list->Append("a", &a);
            list->Append("b", &b);
            list->Append("c", &c);
            list->SetSelected(0, true);
            if (list->SelectionKind() == zur::EntryList::Selection::Multi) list->SetSelected(2, true);
            int resets = 0, removals = 0;
            auto r1 = connect(box->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
            auto r2 = connect(box->model(), &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
            list->DeleteAt(1);
            QCOMPARE(Rows(box), QStringList({"a", "c"}));
            if (list->SelectionKind() == zur::EntryList::Selection::Multi) {
                QCOMPARE(SelectedRows(box), QList<int>({0, 1}));
                list->Exchange(0, 1);
                QCOMPARE(Rows(box), QStringList({"c", "a"}));
                QCOMPARE(SelectedRows(box), QList<int>());
            } else {
                QCOMPARE(SelectedRows(box), QList<int>({0}));
                list->DeleteAt(0);
                QCOMPARE(SelectedRows(box), QList<int>());
            }
            QCOMPARE(removals, list->SelectionKind() == zur::EntryList::Selection::Multi ? 1 : 2);
            QCOMPARE(resets, 0);
            list->Clear();
            QCOMPARE(Rows(box), QStringList());
            disconnect(r1);
            disconnect(r2);
        }
    }

    void plainClickSelectsOneAndShiftClickARange() {
        Roster({1, 2, 5, 10});
        StartRun(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        EntryListBox* box = window->ListBox1;
        auto at = [&](int row) { return box->visualRect(box->model()->index(row, 0)).center(); };
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(1));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(3));
        QCOMPARE(SelectedRows(box), QList<int>({1, 2, 3}));
        QCOMPARE(Rows(window->ListBox1).size(), 4);
        QCOMPARE(Run().StartList().IsSelected(0), false);
        QCOMPARE(Run().StartList().IsSelected(2), true);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(0));
        QCOMPARE(SelectedRows(box), QList<int>({0}));
        QCOMPARE(Run().StartList().IsSelected(3), false);
    }

    void hiddenWindowRunsOnAndShowsItsBox() {
        Roster({1, 2});
        StartRun(true);
        window->ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->move(300, 200);
        const QPoint stood = window->pos();
        window->close();
        QVERIFY(!window->isVisible());
        Ticks(4);
        SeenBox box;
        CloseNextBox(box);
        Ticks(1);
        QCOMPARE(box.text, QString("Úkol splněn v čase 2 minut."));
        QVERIFY(!window->isVisible());
        window->ShowInFront();
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), stood);
    }

    void realTimerPlaysAFastRun() {
        Roster({1, 2, 5, 10});
        StartRun(true);
        SeenBox box;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() && box.text.isEmpty()) CloseNextBox(box);
        });
        poll.start(5);
        QTRY_COMPARE_WITH_TIMEOUT(box.text, QString("Úkol splněn v čase 17 minut."), 10000);
        QTRY_VERIFY(!window->Timer1->isActive());
    }

    void longListsScrollAndShowAPartialRow() {
        for (int i = 0; i < 9; ++i) program->Task.Roster.AddPerson("p" + std::to_string(i), i + 1);
        StartRun(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->ListBox1->verticalScrollBar()->isVisible());
        const QRect eighth = window->ListBox1->visualRect(window->ListBox1->model()->index(7, 0));
        QCOMPARE(eighth.height(), 13);
        QVERIFY(eighth.top() < window->ListBox1->viewport()->height());
        QVERIFY(eighth.bottom() >= window->ListBox1->viewport()->height());
    }

    // The planned pair comes into view wherever it stands in a long list, and the list hears of
    // the plan's selection as one change.
    void plannedPairComesIntoView() {
        Roster({1, 2});
        for (int i = 0; i < 28; ++i) Roster({100 + i});
        StartRun(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        EntryListBox* box = window->ListBox1;
        int selectionChanges = 0;
        connect(box->selectionModel(), &QItemSelectionModel::selectionChanged, [&] { ++selectionChanges; });
        auto shown = [&](int row) { return box->viewport()->rect().contains(box->visualRect(box->model()->index(row, 0))); };
        Ticks(1);  // the two fastest, at the top
        QCOMPARE(SelectedRows(box), QList<int>({0, 1}));
        QVERIFY(shown(0) && shown(1));
        QCOMPARE(selectionChanges, 1);
        Ticks(7);  // across and one back
        selectionChanges = 0;
        Ticks(1);  // the next plan: the two slowest, at the bottom
        QCOMPARE(Run().Phase(), zur::phBoardForward);
        QCOMPARE(SelectedRows(box), QList<int>({27, 28}));
        QVERIFY(shown(27) && shown(28));
        QCOMPARE(box->currentIndex().row(), 27);
        QCOMPARE(selectionChanges, 1);
    }

    void tabCyclesTheThreeLists() {
        window->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->ListBox1));
        for (QWidget* next : {static_cast<QWidget*>(window->ListBox2), static_cast<QWidget*>(window->ListBoxSkupina),
                              static_cast<QWidget*>(window->ListBox1)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The run's context menu: its entries as the core offers them, each reaching the run.
    QStringList MenuState() {
        QMenu menu;
        window->FillRunMenu(menu);
        QStringList state;
        for (QAction* action : menu.actions()) state << action->text() + (action->isEnabled() ? "" : " -");
        return state;
    }
    // The same, as the core offers the entries: the menu must show exactly these.
    QStringList OfferedState() {
        QStringList state;
        for (const zur::RunMenuItem& item : program->Run.MenuItems())
            state << FromUtf8(item.Caption) + (item.Enabled ? "" : " -");
        return state;
    }
    void Choose(const QString& text) {
        QMenu menu;
        window->FillRunMenu(menu);
        for (QAction* action : menu.actions())
            if (action->text() == text) action->trigger();
    }

    void runMenuPausesStepsAndGoesBack() {
        QCOMPARE(MenuState(), OfferedState());
        QCOMPARE(MenuState().size(), 6);
        QVERIFY2(MenuState().filter(" -").size() == 5, "before a run only the log window can be shown");
        Roster({1, 2, 5, 10});
        StartRun(true);
        Ticks(1);  // planned: 1 and 2 selected
        Choose("&Pozastavit");
        QVERIFY(!window->Timer1->isActive());
        QCOMPARE(Panel(2), QString("Pozastaveno: Vytváření skupiny pro průchod tunelem"));
        QCOMPARE(MenuState(), OfferedState());
        QVERIFY2(MenuState().filter(" -").isEmpty(), "paused after the planning, which wrote its ratings into the log");
        Choose("&Další krok");
        QCOMPARE(Rows(window->ListBoxSkupina), QStringList({"t1 (1 minut)", "t2 (2 minut)"}));
        QCOMPARE(Panel(2), QString("Pozastaveno: Průchod tunelem..."));
        Choose("Př&edchozí krok");
        QCOMPARE(Rows(window->ListBoxSkupina), QStringList());
        QCOMPARE(Rows(window->ListBox1), QStringList({"t1 (1 minut)", "t2 (2 minut)", "t5 (5 minut)", "t10 (10 minut)"}));
        QCOMPARE(SelectedRows(window->ListBox1), QList<int>({0, 1}));
        QCOMPARE(Panel(2), QString("Pozastaveno: Vytváření skupiny pro průchod tunelem"));
        Choose("&Pokračovat");
        QVERIFY(window->Timer1->isActive());
        QCOMPARE(Panel(2), QString("Vytváření skupiny pro průchod tunelem"));
    }

    void sizeGripAtTheRightEnd() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QSizeGrip* grip = window->StatusBar1->SizeGrip();
        QVERIFY(grip->isVisible());
        QCOMPARE(grip->geometry().right(), 589);
    }
};

QTEST_MAIN(SolutionWindowTest)
#include "SolutionWindowTest.moc"
