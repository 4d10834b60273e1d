// The Linux program's log window as this toolkit shows it: its flags, place and size, and a list
// box given its list afresh.
#include <QTest>

#include "WindowTesting.h"
#include "qt/EntryListBox.h"

using zur::ControlId;
using zur::test::ControlOf;

class LogWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    Form* reseni = nullptr;
    Form* prubeh = nullptr;

    zur::TController& Controller() { return *forms->Controller; }
    EntryListBox* List() const { return ControlOf<EntryListBox>(*forms, ControlId::ListBoxPrubeh); }
    void Roster(int persons) {
        for (int i = 0; i < persons; ++i) Controller().Program.Task.Roster.AddPerson("p" + std::to_string(i), 1 + i % 7);
    }
    void ShowLog() {
        Controller().Program.Run.Execute(zur::RunCommand::ShowLog);
        QVERIFY(QTest::qWaitForWindowExposed(prubeh));
    }

private slots:
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        reseni = &forms->Window(zur::FormId::Reseni);
        prubeh = &forms->Window(zur::FormId::Prubeh);
        Controller().Start();
        QVERIFY(QTest::qWaitForWindowExposed(&forms->Window(zur::FormId::Main)));
    }
    void cleanup() { forms.reset(); }

    // What it shows is the window tables' to check; these are the window's own.
    void startsHiddenBelowTheSolutionWindowAndCanBeResized() {
        QVERIFY(!prubeh->isVisible());
        QVERIFY(prubeh->isWindow());
        QCOMPARE(prubeh->parentWidget(), nullptr);  // a window of its own, as the solution window is
        QCOMPARE(prubeh->windowTitle(), QString("Průběh řešení"));
        QCOMPARE(prubeh->pos(), zur::test::FirstPlace(zur::FormPrubehForm));
        QCOMPARE(prubeh->size(), QSize(zur::FormPrubehForm.ClientWidth, zur::FormPrubehForm.ClientHeight));
        QCOMPARE(prubeh->minimumSize(), QSize(zur::FormPrubehForm.MinClientWidth, zur::FormPrubehForm.MinClientHeight));
        QVERIFY(prubeh->maximumSize().width() > zur::FormPrubehForm.ClientWidth);
        QVERIFY(prubeh->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(prubeh->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY2(!(reseni->windowFlags() & Qt::WindowMaximizeButtonHint), "the other windows stay fixed");
        const zur::Rect designed = zur::Control(ControlId::ListBoxPrubeh).Bounds;
        QCOMPARE(List()->geometry(), QRect(designed.Left, designed.Top, designed.Width, designed.Height));
    }

    // A list box detached from its list while the window is away, and attached again, shows the
    // list as it stands then, however many rows it showed before, its rows as wide as its widest.
    void aListAttachedAfreshShowsWhatItHolds() {
        Roster(40);  // long lines of ratings
        Controller().Program.StartRun(true);
        Controller().Program.Run.Execute(zur::RunCommand::PauseOrResume);
        ShowLog();
        for (int step = 0; step < 20; ++step) Controller().Program.Run.Execute(zur::RunCommand::StepForward);
        QCOMPARE(List()->model()->rowCount(), Controller().Program.Run.LogList().Count());
        prubeh->close();
        Controller().SetListView(ControlId::ListBoxPrubeh, nullptr);
        zur::TRoster& roster = Controller().Program.Task.Roster;
        while (const std::shared_ptr<zur::TOsoba> newest = roster.RosterHead()) roster.RemovePerson(newest.get());
        Roster(3);  // short ones
        Controller().Program.StartRun(true);
        Controller().Program.Run.Execute(zur::RunCommand::PauseOrResume);
        for (int step = 0; step < 6; ++step) Controller().Program.Run.Execute(zur::RunCommand::StepForward);
        Controller().SetListView(ControlId::ListBoxPrubeh, List());
        ShowLog();
        const zur::EntryList& log = Controller().Program.Run.LogList();
        QStringList lines;
        int widest = 0;
        for (int i = 0; i < log.Count(); ++i) {
            lines << QString::fromStdString(log.CaptionAt(i));
            widest = std::max(widest, List()->fontMetrics().horizontalAdvance(lines.back()));
        }
        QCOMPARE(zur::test::Rows(List()), lines);
        const int row = List()->sizeHintForIndex(List()->model()->index(0, 0)).width();
        QVERIFY2(row >= widest && row <= widest + 10, qPrintable(QString("rows %1 wide for %2").arg(row).arg(widest)));
    }
};

QTEST_MAIN(LogWindowTest)
#include "LogWindowTest.moc"
