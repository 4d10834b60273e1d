// The solution window as this toolkit shows it: its layout, backdrop, texts, its port's commands,
// the lists' rows, clicks and scrolling, the focus, the menu and the timer.
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>

#include <functional>

#include "WindowTesting.h"
#include "core/Pixels.h"
#include "qt/EntryListBox.h"
#include "qt/Shell.h"
#include "qt/StatusBar.h"

using zur::ControlId;
using zur::test::ControlOf;
using zur::test::Rows;
using zur::test::SeenBox;
using zur::test::SelectedRows;
using zur::test::TakeOpenBox;

class SolutionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    Form* window = nullptr;

    zur::TController& Controller() { return *forms->Controller; }
    zur::TRun& Run() { return Controller().Program.Run; }
    template <typename T = QWidget>
    T* Control(ControlId id) const {
        return ControlOf<T>(*forms, id);
    }
    void Roster(std::initializer_list<int> times) {
        for (int t : times) Controller().Program.Task.Roster.AddPerson("t" + std::to_string(t), t);
    }
    // A run that waits, in the window its run button shows: its steps come here, one by one, and
    // no tick of the timer comes between them.
    void StartPausedRun(bool fast) {
        Controller().ButtonPressed(fast ? ControlId::ButtonGoFast : ControlId::ButtonGo);
        Run().Execute(zur::RunCommand::PauseOrResume);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Run().Execute(zur::RunCommand::StepForward);
    }
    QString Panel(int i) const { return Control<StatusBar>(ControlId::StatusBar1)->Panel(i)->text(); }
    void Show() {
        window->SetWindow(zur::WindowCommand::Show);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        window = &forms->Window(zur::FormId::Reseni);
    }
    void cleanup() { forms.reset(); }

    void startsHiddenAndIdle() {
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowTitle(), QString("ZUR Morvalo - řešení"));
        QCOMPARE(Control<QLabel>(ControlId::LabelTime)->text(), QString("0 min."));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Panel(i), QString());
            QCOMPARE(Control<StatusBar>(ControlId::StatusBar1)->PanelBevel(i), zur::PanelBevel::Lowered);
        }
        const QTimer& timer = forms->Shell->Timer();
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.interval(), 10);
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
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
            QTest::newRow(c.Name().data()) << FromUtf8(c.Name())
                                         << QRect(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height)
                                         << c.AutoSize;
        const zur::Rect bar = zur::Control(ControlId::StatusBar1).Bounds;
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
        QVERIFY(QTest::qWaitForWindowExposed(window));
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
        QCOMPARE(Control<QLabel>(ControlId::LabelPredTunelem)->text(), QString("Před tunelem"));
        QCOMPARE(Control<QLabel>(ControlId::LabelZaTunelem)->text(), QString("Za tunelem"));
        QCOMPARE(Control<QLabel>(ControlId::LabelTunel)->text(), QString("Tunel"));
        auto* group = Control<QGroupBox>(ControlId::GroupBoxSkupina);
        QCOMPARE(group->title(), QString(" Skupina + Baterka "));
        QCOMPARE(window->font().pixelSize(), 11);
        auto* time = Control<QLabel>(ControlId::LabelTime);
        QCOMPARE(time->font().pixelSize(), 32);
        QVERIFY(time->font().bold());
        QCOMPARE(time->palette().color(QPalette::Window), QColor(128, 0, 0));
        QCOMPARE(time->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(Control(ControlId::LabelTunel)->autoFillBackground());
        // The group frame's caption fits inside the frame.
        QVERIFY(8 + group->fontMetrics().horizontalAdvance(group->title()) < group->width());
    }

    void backdropShowsWhereNoControlCovers() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.size(), QSize(590, 299));
        QList<QRect> covered;
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != Control(ControlId::Image1) && w->isVisible()) covered << w->geometry();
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

    // Each command of the window's port and of the program's reaches its widget; what the
    // controller sends is the core's to test.
    void portCommandsReachTheirWidgets() {
        zur::WindowPort& port = *window;
        auto* bar = Control<StatusBar>(ControlId::StatusBar1);
        port.SetPanelBevel(ControlId::StatusBar1, 0, zur::PanelBevel::Raised);
        QCOMPARE(bar->PanelBevel(0), zur::PanelBevel::Raised);
        port.SetPanelBevel(ControlId::StatusBar1, 0, zur::PanelBevel::Lowered);
        QCOMPARE(bar->PanelBevel(0), zur::PanelBevel::Lowered);
        port.SetPanelText(ControlId::StatusBar1, 1, "čas: 12");
        QCOMPARE(Panel(1), QString("čas: 12"));
        port.SetPanelText(ControlId::StatusBar1, 2, "Průchod tunelem...");
        QCOMPARE(Panel(2), QString("Průchod tunelem..."));
        QCOMPARE(Panel(0), QString());

        auto* time = Control<QLabel>(ControlId::LabelTime);
        const int narrow = time->width();
        port.SetText(ControlId::LabelTime, "2147483647 min.");
        QCOMPARE(time->text(), QString("2147483647 min."));
        QCOMPARE(time->pos(), QPoint(228, 48));
        QVERIFY(time->width() > narrow);

        auto* group = Control<QGroupBox>(ControlId::GroupBoxSkupina);
        port.SetText(ControlId::GroupBoxSkupina, " Skupina ");  // a frame's text is its caption
        QCOMPARE(group->title(), QString(" Skupina "));
        QCOMPARE(port.Text(ControlId::GroupBoxSkupina), std::string(" Skupina "));
        QCOMPARE(port.Text(ControlId::LabelTime), std::string("2147483647 min."));
        port.SetBounds(ControlId::GroupBoxSkupina, {204, 144, 169, 105});
        QCOMPARE(group->geometry(), QRect(204, 144, 169, 105));
        QCOMPARE(Control(ControlId::ListBoxSkupina)->pos(), QPoint(8, 16));  // the list moves with its frame
        port.SetEnabled(ControlId::ListBox2, false);
        QVERIFY(!Control(ControlId::ListBox2)->isEnabled());

        port.SetWindow(zur::WindowCommand::ShowInactive);
        QVERIFY(window->isVisible() && !window->isMinimized());
        port.SetWindow(zur::WindowCommand::ShowMinimised);
        QVERIFY(window->isVisible() && window->isMinimized());
        port.SetWindow(zur::WindowCommand::Show);
        QVERIFY(window->isVisible() && !window->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(window));
        port.SetFocus(ControlId::ListBoxSkupina);
        QCOMPARE(QApplication::focusWidget(), Control(ControlId::ListBoxSkupina));
        port.SetWindow(zur::WindowCommand::Minimise);
        QVERIFY(window->isMinimized());
        port.SetWindow(zur::WindowCommand::Hide);
        QVERIFY(!window->isVisible());

        zur::ProgramPort& program = *forms->Shell;
        const QTimer& timer = forms->Shell->Timer();
        program.SetTimerEnabled(true);
        QVERIFY(timer.isActive());
        const int id = timer.timerId();
        program.SetTimerEnabled(true);
        QCOMPARE(timer.timerId(), id);  // an enabled timer is not restarted
        program.SetTimerEnabled(false);
        QVERIFY(!timer.isActive());

        // A box is shown without a loop of its own; the newest closes as its OK button closes it.
        program.ShowBox(zur::ErrorBox("Titul", "První"));
        program.ShowBox(zur::CompletionBox("Úkol splněn v čase 3 minut."));
        auto* newest = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(newest);
        QCOMPARE(newest->text(), QString("Úkol splněn v čase 3 minut."));
        QCOMPARE(newest->windowTitle(), QString("Information"));
        QCOMPARE(newest->icon(), QMessageBox::Information);
        QCOMPARE(newest->buttons().size(), 1);
        QCOMPARE(newest->windowModality(), Qt::ApplicationModal);
        QTest::keyClick(newest, Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeModalWidget() != newest);
        const SeenBox first = TakeOpenBox();
        QCOMPARE(first.text, QString("První."));
        QCOMPARE(first.icon, QMessageBox::Critical);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The menu shows the entries as it is given them, where it is told, and passes the choice on.
    void theMenuShowsItsEntriesAndPassesTheChoiceOn() {
        Roster({1, 2});
        Controller().Program.StartRun(false);
        Show();
        const std::vector<zur::RunMenuItem> items = Run().MenuItems();
        window->OpenMenu({100, 50}, items);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->pos(), window->mapToGlobal(QPoint(100, 50)));
        QCOMPARE(menu->actions().size(), qsizetype(items.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(menu->actions()[qsizetype(i)]->text(), FromUtf8(items[i].Caption));
            QCOMPARE(menu->actions()[qsizetype(i)]->isEnabled(), items[i].Enabled);
        }
        QTest::keyClick(menu, 'p');  // Pozastavit
        QVERIFY(!menu->isVisible());
        QCOMPARE(Panel(2).left(11), QString("Pozastaveno"));
    }

    // A box closes the menu first: what the menu offered no longer holds once the run has ended.
    void aBoxClosesAnOpenMenuFirst() {
        Roster({1, 2});
        Controller().Program.StartRun(true);
        Show();
        Controller().ContextMenuAt(zur::FormId::Reseni, {100, 50});
        QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        for (int tick = 0; tick < 10 && Controller().BoxesOpen() == 0; ++tick) Controller().TimerFired();
        QCOMPARE(Controller().BoxesOpen(), 1);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(TakeOpenBox(Qt::Key_Return).text, QString("Úkol splněn v čase 2 minut."));
    }

    // The backdrop lies lowest, the labels over it, the lists, the frame and the status bar over
    // both: a time grown wide runs under the far list and never covers its rows.
    void aWideTimeRunsUnderTheFarList_data() {
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("text");
        // In this program's font the label of a run of 2,000 persons ends short of the list.
        QTest::newRow("a run of 2,000 persons") << 0 << "501321 min.";
        QTest::newRow("two persons of the longest time") << 2147483647 << "2147483647 min.";
        QTest::newRow("a total beyond 32 bits") << 0 << "10737418235 min.";
    }
    void aWideTimeRunsUnderTheFarList() {
        QFETCH(int, time);
        QFETCH(QString, text);
        // Persons behind the tunnel, in the far list's rows: the two of the run, or eight of a run
        // that has made its first crossing.
        for (int i = 0; i < (time ? 2 : 8); ++i) Controller().Program.Task.Roster.AddPerson("p" + std::to_string(i), time ? time : 1);
        StartPausedRun(true);
        Show();
        Steps(time ? 5 : 4);
        if (time)
            TakeOpenBox(Qt::Key_Return);
        else
            window->SetText(ControlId::LabelTime, text.toStdString());
        auto* label = Control<QLabel>(ControlId::LabelTime);
        auto* far = Control(ControlId::ListBox2);
        QCOMPARE(label->text(), text);
        const QRect under = label->geometry() & far->geometry();
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage();
        const QRgb maroon = qRgb(128, 0, 0);
        QCOMPARE(shot.pixel(label->x() + 2, label->y() + 2), maroon);
        // What does not reach the list shows whole, to its right edge.
        if (under.isEmpty()) QCOMPARE(shot.pixel(label->geometry().right() - 1, label->y() + 2), maroon);
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                if (shot.pixel(x, y) == maroon) QFAIL(qPrintable(QString("the label shows at %1,%2 over the list").arg(x).arg(y)));
    }

    // The boxes mirror every change of the run's lists, selection included, and nothing more.
    void boxesFollowTheirListsRowByRow() {
        StartPausedRun(false);  // of nobody: the lists are the test's
        zur::TOsoba a, b, c;
        a.Name = "a", b.Name = "b", c.Name = "c";
        for (zur::EntryList* list : {&Run().StartList(), &Run().GroupList()}) {
            auto* box = Control<EntryListBox>(list == &Run().StartList() ? ControlId::ListBox1 : ControlId::ListBoxSkupina);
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

    // A press on a row reaches the controller with the modifiers held: Shift extends from the
    // last row pressed. The box itself selects nothing: what it shows is the list's.
    void pressesReachTheControllerWithTheirModifiers() {
        Roster({1, 2, 5, 10});
        StartPausedRun(false);
        Show();
        auto* box = Control<EntryListBox>(ControlId::ListBox1);
        auto at = [&](int row) { return box->visualRect(box->model()->index(row, 0)).center(); };
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(1));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(3));
        QCOMPARE(SelectedRows(box), QList<int>({1, 2, 3}));
        QCOMPARE(Run().StartList().IsSelected(0), false);
        QCOMPARE(Run().StartList().IsSelected(2), true);
        QCOMPARE(box->KeyboardRow(), 3);
        QCOMPARE(box->currentIndex().row(), 3);
        // At the right edge of a row too.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(box->viewport()->width() - 2, at(0).y()));
        QCOMPARE(SelectedRows(box), QList<int>({0}));
        QCOMPARE(Run().StartList().IsSelected(3), false);
        QTest::mouseClick(box->viewport(), Qt::RightButton, {}, at(2));
        QCOMPARE(SelectedRows(box), QList<int>({0}));  // the right button only opens the menu
    }

    // A window closed by its close button comes back where it stood.
    void aClosedWindowComesBackWhereItStood() {
        Controller().Start();
        Controller().ButtonPressed(ControlId::ButtonGo);
        Controller().MenuChosen(zur::RunCommand::PauseOrResume);  // so that no box comes
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->move(300, 200);
        const QPoint stood = window->pos();
        window->close();
        QVERIFY(!window->isVisible());
        Controller().ButtonPressed(ControlId::ButtonGo);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), stood);
    }

    void longListsScrollAndShowAPartialRow() {
        for (int i = 0; i < 9; ++i) Controller().Program.Task.Roster.AddPerson("p" + std::to_string(i), i + 1);
        StartPausedRun(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* list = Control<EntryListBox>(ControlId::ListBox1);
        QVERIFY(list->verticalScrollBar()->isVisible());
        const QRect eighth = list->visualRect(list->model()->index(7, 0));
        QCOMPARE(eighth.height(), 13);
        QVERIFY(eighth.top() < list->viewport()->height());
        QVERIFY(eighth.bottom() >= list->viewport()->height());
    }

    // The planned pair comes into view wherever it stands in a long list, and the list hears of
    // the plan's selection as one change.
    void plannedPairComesIntoView() {
        Roster({1, 2});
        for (int i = 0; i < 28; ++i) Roster({100 + i});
        StartPausedRun(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* box = Control<EntryListBox>(ControlId::ListBox1);
        box->setFocus();
        int selectionChanges = 0;
        connect(box->selectionModel(), &QItemSelectionModel::selectionChanged, [&] { ++selectionChanges; });
        auto shown = [&](int row) { return box->viewport()->rect().contains(box->visualRect(box->model()->index(row, 0))); };
        Steps(1);  // the two fastest, at the top
        QCOMPARE(SelectedRows(box), QList<int>({0, 1}));
        QVERIFY(shown(0) && shown(1));
        QCOMPARE(selectionChanges, 1);
        Steps(7);  // across and one back
        selectionChanges = 0;
        Steps(1);  // the next plan: the two slowest, at the bottom
        QCOMPARE(Run().Phase(), zur::phBoardForward);
        QCOMPARE(SelectedRows(box), QList<int>({27, 28}));
        QVERIFY(shown(27) && shown(28));
        QCOMPARE(box->KeyboardRow(), 27);
        QCOMPARE(selectionChanges, 1);
    }

    // A list repaints only what its keyboard row and its focus change, and all of that: what
    // stands on screen after each change is what the list draws afresh, its focus frame round
    // the top row (while it has the focus and no keyboard row) coming and going with the rest.
    void theKeyboardRowAndTheFocusShowAsTheyChange() {
        Roster({1, 2, 3, 4, 5});
        StartPausedRun(false);
        Show();
        auto* box = Control<EntryListBox>(ControlId::ListBox1);
        auto* other = Control(ControlId::ListBox2);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        auto onScreen = [&] {
            QCoreApplication::processEvents();
            const QPoint at = box->mapTo(window, QPoint(0, 0));
            return window->screen()->grabWindow(window->winId(), at.x(), at.y(), box->width(), box->height()).toImage();
        };
        const struct {
            const char* what;
            std::function<void()> change;
        } changes[] = {
            {"a keyboard row", [&] { window->SetKeyboardRow(ControlId::ListBox1, 2); }},
            {"another keyboard row", [&] { window->SetKeyboardRow(ControlId::ListBox1, 0); }},
            {"the same keyboard row again", [&] { window->SetKeyboardRow(ControlId::ListBox1, 0); }},
            {"no keyboard row", [&] { window->SetKeyboardRow(ControlId::ListBox1, -1); }},
            {"a keyboard row from none", [&] { window->SetKeyboardRow(ControlId::ListBox1, 3); }},
            {"the focus gone", [&] { other->setFocus(); }},
            {"a keyboard row without the focus", [&] { window->SetKeyboardRow(ControlId::ListBox1, 1); }},
            {"no keyboard row without the focus", [&] { window->SetKeyboardRow(ControlId::ListBox1, -1); }},
            {"the focus back without a keyboard row", [&] { box->setFocus(); }},
            {"the focus gone again", [&] { other->setFocus(); }},
            {"the focus back to a keyboard row", [&] {
                 window->SetKeyboardRow(ControlId::ListBox1, 4);
                 box->setFocus();
             }},
        };
        for (const auto& c : changes) {
            c.change();
            const QImage shown = onScreen();
            QCOMPARE(shown.size(), box->size());
            QVERIFY2(shown == box->grab().toImage().convertToFormat(shown.format()), c.what);
        }
    }

    // The window's activation reaches the controller, which gives its start control the focus;
    // Tab, the toolkit's, goes round the three lists.
    void tabCyclesTheThreeLists() {
        Show();
        QTRY_COMPARE(QApplication::focusWidget(), Control(ControlId::ListBox1));
        for (ControlId next : {ControlId::ListBox2, ControlId::ListBoxSkupina, ControlId::ListBox1}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Control(next));
            QCOMPARE(Controller().Focus(), next);
        }
    }

    void sizeGripAtTheRightEnd() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSizeGrip* grip = Control<StatusBar>(ControlId::StatusBar1)->SizeGrip();
        QVERIFY(grip->isVisible());
        QCOMPARE(grip->geometry().right(), 589);
    }
};

QTEST_MAIN(SolutionWindowTest)
#include "SolutionWindowTest.moc"
