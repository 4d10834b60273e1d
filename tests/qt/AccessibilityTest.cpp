// The windows as a screen reader and a keyboard user meet them: every control's role and name,
// announcements of the run, no event about a row that is gone, Enter on buttons, visible focus.
#include <QAccessible>
#include <algorithm>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "WindowTesting.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/StatusBar.h"

using zur::ControlId;
using zur::test::ControlOf;
using zur::test::Rows;
using zur::test::TakeOpenBox;

namespace {

// What assistive technology was told, read back the way a screen reader reads it: each event's
// object, and the child it names.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;
};
std::vector<Heard> heard;

void Listen(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    QString name;
    if (object) {
        if (event->child() >= 0) {
            if (QAccessibleInterface* child = object->child(event->child())) name = child->text(QAccessible::Name);
        } else {
            name = object->text(QAccessible::Name);
        }
    }
    heard.push_back({event->type(), event->object(), name});
}

QString Name(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }
QAccessible::Role Role(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->role(); }

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    Form* main = nullptr;
    Form* reseni = nullptr;
    Form* prubeh = nullptr;
    Form* osa = nullptr;

    zur::TController& Controller() { return *forms->Controller; }
    template <typename T = QWidget>
    T* Control(ControlId id) const {
        return ControlOf<T>(*forms, id);
    }
    void Add(const QString& name, const QString& time) {
        Control<QLineEdit>(ControlId::EditOsobaJmeno)->setText(name);
        Control<QLineEdit>(ControlId::Edit)->setText(time);
        Control<QPushButton>(ControlId::ButtonAdd)->click();
    }
    void Show(Form* window) {
        window->SetWindow(zur::WindowCommand::Show);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // A run whose steps come from the test, one by one, in the window its run button shows.
    void StartPausedRun() {
        Controller().ButtonPressed(ControlId::ButtonGoFast);
        Controller().Program.Run.Execute(zur::RunCommand::PauseOrResume);
    }
    void Step() { Controller().Program.Run.Execute(zur::RunCommand::StepForward); }

private slots:
    void initTestCase() {
        // As a screen reader's arrival would: the platform's accessibility goes active.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(Listen);
    }
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        main = &forms->Window(zur::FormId::Main);
        reseni = &forms->Window(zur::FormId::Reseni);
        prubeh = &forms->Window(zur::FormId::Prubeh);
        osa = &forms->Window(zur::FormId::Osa);
        heard.clear();
    }
    void cleanup() { forms.reset(); }

    void everyControlHasItsRoleAndName_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        auto row = [](const char* window, const char* control, QAccessible::Role role, const QString& name) {
            QTest::newRow(control) << window << control << int(role) << name;
        };
        row("main", "ListBox", QAccessible::List, "Seznam osob");
        row("main", "EditOsobaJmeno", QAccessible::EditableText, "Identifikační jméno osoby");
        row("main", "Edit", QAccessible::EditableText, "Čas průchodu osoby tunelem");
        row("main", "ButtonAdd", QAccessible::Button, "Přidat");
        row("main", "ButtonRemove", QAccessible::Button, "Odebrat");
        row("main", "ButtonGo", QAccessible::Button, "Vyřešit úlohu...");
        row("main", "ButtonGoFast", QAccessible::Button, "Vyřešit úlohu rychle...");
        row("reseni", "ListBox1", QAccessible::List, "Před tunelem");
        row("reseni", "ListBox2", QAccessible::List, "Za tunelem");
        row("reseni", "ListBoxSkupina", QAccessible::List, "Skupina + Baterka");
        row("reseni", "LabelTime", QAccessible::StaticText, "0 min.");
        row("reseni", "Image1", QAccessible::Client, "Tunel ve skále");
        row("reseni", "StatusBar1", QAccessible::Client, "Stavový řádek");
        row("reseni", "Panel0", QAccessible::StaticText, "Ukazatel činnosti");
        row("prubeh", "ListBoxPrubeh", QAccessible::List, "Průběh řešení");
        row("osa", "PaintBoxOsa", QAccessible::Graphic, "Časová osa běhu");
    }
    void everyControlHasItsRoleAndName() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget* form = window == "main"     ? static_cast<QWidget*>(main)
                        : window == "reseni" ? static_cast<QWidget*>(reseni)
                        : window == "osa"    ? static_cast<QWidget*>(osa)
                                             : prubeh;
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(Name(widget), name);
        QCOMPARE(int(Role(widget)), role);
    }

    void windowsHaveTheWindowRole() {
        QCOMPARE(Role(main), QAccessible::Window);
        QCOMPARE(Role(reseni), QAccessible::Window);
        QCOMPARE(Name(reseni), QString("ZUR Morvalo - řešení"));
        QCOMPARE(Role(prubeh), QAccessible::Window);
        QCOMPARE(Name(prubeh), QString("Průběh řešení"));
        QCOMPARE(Role(osa), QAccessible::Window);
        QCOMPARE(Name(osa), QString("Časová osa"));
        QCOMPARE(Control<QLabel>(ControlId::LabelOsobaBarva)->buddy(), Control(ControlId::EditOsobaJmeno));
        QCOMPARE(Control<QLabel>(ControlId::LabelOsobaCas)->buddy(), Control(ControlId::Edit));
    }

    // The timeline's picture is told in the log's lines of its crossings, asked for as the reader
    // asks, and after the run its closing lines.
    void theTimelineIsToldByItsCrossings() {
        for (const char* t : {"1", "2", "5", "10"}) Add(t, t);
        StartPausedRun();
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Control(ControlId::PaintBoxOsa));
        QVERIFY(picture);
        QCOMPARE(picture->text(QAccessible::Description), QString());
        while (Controller().Program.Run.Crossings().size() < 2) Step();
        QCOMPARE(picture->text(QAccessible::Description), QString("Tam: 1, 2 (2 min), celkem 2\nZpět: 1 (1 min), celkem 3\n"));
        Controller().Program.Run.Execute(zur::RunCommand::Finish);
        QVERIFY(picture->text(QAccessible::Description).endsWith("Úkol splněn v čase 17 minut.\nNejkratší možný čas: 17 min.\n"));
    }

    // A screen reader walking the main window meets the task before the fields and the buttons,
    // and each field right after the label that names it: the core's reading order.
    void theWindowIsReadInItsReadingOrder() {
        std::vector<QString> read;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (QObject* object = child->object(); object && !object->objectName().isEmpty())
                    read.push_back(object->objectName());
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(main));
        std::vector<QString> expected;
        for (const zur::ControlDescription* c : zur::ReadingOrder(zur::FormMainForm))
            expected.push_back(QString::fromUtf8(c->Name().data(), qsizetype(c->Name().size())));
        read.erase(std::remove_if(read.begin(), read.end(), [&](const QString& name) {
                       return std::find(expected.begin(), expected.end(), name) == expected.end();
                   }), read.end());
        QCOMPARE(read, expected);
        QCOMPARE(read.front(), QString("GroupBoxZadani"));
        QCOMPARE(read[1], QString("LabelZadani"));
    }

    // Minimised, a window keeps its caption as its name.
    void aMinimisedWindowKeepsItsName() {
        Controller().Start();
        Show(reseni);
        for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(reseni)}) {
            const QString caption = window->windowTitle();
            window->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(window->isMinimized());
            QCOMPARE(Name(window), caption);
            window->setWindowState(Qt::WindowNoState);
        }
    }

    void theRunsStatusAndCompletionAreAnnounced() {
        Controller().Program.Task.Roster.AddPerson("A", 3);
        Controller().Program.Task.Roster.AddPerson("B", 4);
        StartPausedRun();
        heard.clear();
        Step();
        const QLabel* status = Control<StatusBar>(ControlId::StatusBar1)->Panel(2);
        const bool announced = std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
            return h.object == status && h.type == QAccessible::NameChanged &&
                   h.name == "Pozastaveno: Vytváření skupiny pro průchod tunelem";
        });
        QVERIFY(announced);
        QVERIFY(QApplication::focusWidget() != status);
        for (int i = 0; i < 3; ++i) Step();
        heard.clear();
        Step();
        QVERIFY(std::any_of(heard.begin(), heard.end(), [](const Heard& h) { return h.type == QAccessible::Alert; }));
        QCOMPARE(TakeOpenBox().text, QString("Úkol splněn v čase 4 minut."));
    }

    // A screen reader reads every event of a long fast run; none may name a row that is gone.
    void noEventNamesARowThatIsGone() {
        for (int i = 0; i < 200; ++i) Controller().Program.Task.Roster.AddPerson("p" + std::to_string(i), 1 + i % 17);
        Show(reseni);
        auto* start = Control<EntryListBox>(ControlId::ListBox1);
        start->setFocus();  // the reader follows the focused list
        QTRY_VERIFY(start->hasFocus());
        QTest::failOnWarning(QRegularExpression("QAccessible|[Ii]nvalid"));
        StartPausedRun();
        for (int step = 0; step < 5000 && !QApplication::activeModalWidget(); ++step) {  // up to its box
            Step();
            if (step % 50 == 0) QCoreApplication::processEvents();
        }
        QCOMPARE(TakeOpenBox().text, QString("Úkol splněn v čase %1 minut.").arg(Controller().Program.Run.TotalTime()));
    }

    // The keys reach the controller, which presses the focused button: Enter of either key and Space.
    void enterPressesTheFocusedButton() {
        Controller().Start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto* add = Control(ControlId::ButtonAdd);
        auto* list = Control<EntryListBox>(ControlId::ListBox);
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Return);
        QCOMPARE(Rows(list).size(), 1);
        QTest::keyClick(add, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Rows(list).size(), 2);
        QTest::keyClick(add, Qt::Key_Space);
        QCOMPARE(Rows(list).size(), 3);
    }

    void theFocusShowsOnAnEmptyList() {
        Controller().Start();
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto* list = Control(ControlId::ListBox);
        list->clearFocus();
        const QImage without = list->grab().toImage();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        const QImage with = list->grab().toImage();
        QVERIFY2(with != without, "the focused empty list looks the same as an unfocused one");
    }

    // Shift with an arrow reaches the controller as such: it extends the selection.
    void arrowsMoveTheSelectionInTheSideListsDuringARun() {
        Add("A", "3");
        Add("B", "4");
        Add("C", "5");
        Control<QPushButton>(ControlId::ButtonGo)->click();
        auto* start = Control(ControlId::ListBox1);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Down);
        QTest::keyClick(start, Qt::Key_Down);
        const zur::EntryList& list = Controller().Program.Run.StartList();
        QVERIFY(list.IsSelected(1) || list.IsSelected(2));
        QTest::keyClick(start, Qt::Key_Down, Qt::ShiftModifier);
        int selected = 0;
        for (int i = 0; i < 3; ++i) selected += list.IsSelected(i);
        QCOMPARE(selected, 2);
    }

    // Only the list with the keyboard focus reports an entry as focused; one that gets the focus
    // back goes on from the entry that was current, without moving the user's selection.
    void onlyTheFocusedListReportsAFocusedEntry() {
        Controller().Program.Task.Roster.AddPerson("A", 3);
        Controller().Program.Task.Roster.AddPerson("B", 4);
        Controller().Program.Task.Roster.AddPerson("C", 5);
        StartPausedRun();
        Show(reseni);
        Step();  // the plan selects the two fastest in the start list
        auto focusedRows = [](QWidget* list) {
            QList<int> rows;
            QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
            for (int i = 0; i < view->childCount(); ++i)
                if (view->child(i)->state().focused) rows.append(i);
            return rows;
        };
        const zur::EntryList& start = Controller().Program.Run.StartList();
        auto* startList = Control(ControlId::ListBox1);
        auto* farList = Control(ControlId::ListBox2);
        QVERIFY(start.IsSelected(0) && start.IsSelected(1));
        startList->setFocus();
        QTRY_VERIFY(startList->hasFocus());
        QCOMPARE(focusedRows(startList), QList<int>({0}));
        farList->setFocus();
        QTRY_VERIFY(farList->hasFocus());
        QCOMPARE(focusedRows(startList), QList<int>());
        QVERIFY(start.IsSelected(0) && start.IsSelected(1) && !start.IsSelected(2));
        startList->setFocus();
        QTRY_VERIFY(startList->hasFocus());
        QCOMPARE(focusedRows(startList), QList<int>({0}));
        QTest::keyClick(startList, Qt::Key_Down);
        QCOMPARE(focusedRows(startList), QList<int>({1}));
        QVERIFY(start.IsSelected(1) && !start.IsSelected(0));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
