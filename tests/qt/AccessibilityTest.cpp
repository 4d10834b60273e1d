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
#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"
#include "qt/FormBuilder.h"
#include "qt/Startup.h"
#include "qt/StatusBar.h"
#include "qt/ZUR_prubeh.h"
#include "qt/ZUR_reseni.h"
#include "qt/ZUR_zadani.h"

using zur::test::CloseNextBox;
using zur::test::Rows;
using zur::test::SeenBox;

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
    TFormMain* main = nullptr;
    TFormReseni* reseni = nullptr;
    TFormPrubeh* prubeh = nullptr;

    void Add(const QString& name, const QString& time) {
        main->EditOsobaJmeno->setText(name);
        main->Edit->setText(time);
        main->ButtonAdd->click();
    }

private slots:
    void initTestCase() {
        // As a screen reader's arrival would: the platform's accessibility goes active.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(Listen);
    }
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        main = forms->FormMain.get();
        reseni = forms->FormReseni.get();
        prubeh = forms->FormPrubeh.get();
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
    }
    void everyControlHasItsRoleAndName() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget* form = window == "main" ? static_cast<QWidget*>(main) : window == "reseni" ? static_cast<QWidget*>(reseni) : prubeh;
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
        QCOMPARE(main->LabelOsobaBarva->buddy(), static_cast<QWidget*>(main->EditOsobaJmeno));
        QCOMPARE(main->LabelOsobaCas->buddy(), static_cast<QWidget*>(main->Edit));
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
            expected.push_back(QString::fromUtf8(c->Name.data(), qsizetype(c->Name.size())));
        read.erase(std::remove_if(read.begin(), read.end(), [&](const QString& name) {
                       return std::find(expected.begin(), expected.end(), name) == expected.end();
                   }), read.end());
        QCOMPARE(read, expected);
        QCOMPARE(read.front(), QString("GroupBoxZadani"));
        QCOMPARE(read[1], QString("LabelZadani"));
    }

    // Minimised, a window keeps its caption as its name.
    void aMinimisedWindowKeepsItsName() {
        main->show();
        reseni->ShowInFront();
        for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(reseni)}) {
            const QString caption = window->windowTitle();
            window->setWindowState(Qt::WindowMinimized);
            QTRY_VERIFY(window->isMinimized());
            QCOMPARE(Name(window), caption);
            window->setWindowState(Qt::WindowNoState);
        }
    }

    void theRunsStatusAndCompletionAreAnnounced() {
        Add("A", "3");
        Add("B", "4");
        main->ButtonGoFast->click();
        heard.clear();
        reseni->MoveWithGroup();
        const QLabel* status = reseni->StatusBar1->Panel(2);
        const bool announced = std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
            return h.object == status && h.type == QAccessible::NameChanged &&
                   h.name == "Vytváření skupiny pro průchod tunelem";
        });
        QVERIFY(announced);
        QVERIFY(QApplication::focusWidget() != status);
        for (int i = 0; i < 3; ++i) reseni->MoveWithGroup();
        SeenBox box;
        CloseNextBox(box);
        heard.clear();
        reseni->MoveWithGroup();
        QCOMPARE(box.text, QString("Úkol splněn v čase 4 minut."));
        QVERIFY(std::any_of(heard.begin(), heard.end(), [](const Heard& h) { return h.type == QAccessible::Alert; }));
    }

    // A screen reader reads every event of a long fast run; none may name a row that is gone.
    void noEventNamesARowThatIsGone() {
        for (int i = 0; i < 200; ++i) forms->Program->Task.Roster.AddPerson("p" + std::to_string(i), 1 + i % 17);
        reseni->ShowInFront();
        QVERIFY(QTest::qWaitForWindowActive(reseni));
        reseni->ListBox1->setFocus();  // the reader follows the focused list
        QTRY_VERIFY(reseni->ListBox1->hasFocus());
        QTest::failOnWarning(QRegularExpression("QAccessible|[Ii]nvalid"));
        forms->Program->StartRun(true);
        SeenBox box;
        for (int tick = 0; tick < 5000 && reseni->Timer1->isActive(); ++tick) {
            if (forms->Program->Run.Phase() == zur::phDone) CloseNextBox(box);
            reseni->MoveWithGroup();
            if (tick % 50 == 0) QCoreApplication::processEvents();
        }
        QCOMPARE(box.text, QString("Úkol splněn v čase %1 minut.").arg(forms->Program->Run.TotalTime()));
    }

    void enterPressesTheFocusedButton() {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->ButtonAdd->setFocus();
        QTest::keyClick(main->ButtonAdd, Qt::Key_Return);
        QTRY_COMPARE(Rows(main->ListBox).size(), 1);
        QTest::keyClick(main->ButtonAdd, Qt::Key_Enter);
        QTRY_COMPARE(Rows(main->ListBox).size(), 2);
        QTest::keyClick(main->ButtonAdd, Qt::Key_Space);
        QTRY_COMPARE(Rows(main->ListBox).size(), 3);
    }

    void theFocusShowsOnAnEmptyList() {
        main->show();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->ListBox->clearFocus();
        const QImage without = main->ListBox->grab().toImage();
        main->ListBox->setFocus();
        QTRY_VERIFY(main->ListBox->hasFocus());
        const QImage with = main->ListBox->grab().toImage();
        QVERIFY2(with != without, "the focused empty list looks the same as an unfocused one");
    }

    void arrowsMoveTheSelectionInTheSideListsDuringARun() {
        Add("A", "3");
        Add("B", "4");
        Add("C", "5");
        main->ButtonGo->click();
        reseni->ListBox1->setFocus();
        QTest::keyClick(reseni->ListBox1, Qt::Key_Down);
        QTest::keyClick(reseni->ListBox1, Qt::Key_Down);
        QVERIFY(forms->Program->Run.StartList().IsSelected(1) || forms->Program->Run.StartList().IsSelected(2));
        QTest::keyClick(reseni->ListBox1, Qt::Key_Down, Qt::ShiftModifier);
        int selected = 0;
        for (int i = 0; i < 3; ++i) selected += forms->Program->Run.StartList().IsSelected(i);
        QCOMPARE(selected, 2);
    }

    // Only the list with the keyboard focus reports an entry as focused; one that gets the focus
    // back goes on from the entry that was current, without moving the user's selection.
    void onlyTheFocusedListReportsAFocusedEntry() {
        Add("A", "3");
        Add("B", "4");
        Add("C", "5");
        main->ButtonGoFast->click();
        QVERIFY(QTest::qWaitForWindowActive(reseni));
        reseni->Timer1->stop();  // the test delivers the ticks
        reseni->MoveWithGroup();  // the plan selects the two fastest in the start list
        auto focusedRows = [](QWidget* list) {
            QList<int> rows;
            QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
            for (int i = 0; i < view->childCount(); ++i)
                if (view->child(i)->state().focused) rows.append(i);
            return rows;
        };
        const zur::EntryList& start = forms->Program->Run.StartList();
        QVERIFY(start.IsSelected(0) && start.IsSelected(1));
        reseni->ListBox1->setFocus();
        QTRY_VERIFY(reseni->ListBox1->hasFocus());
        QCOMPARE(focusedRows(reseni->ListBox1), QList<int>({0}));
        reseni->ListBox2->setFocus();
        QTRY_VERIFY(reseni->ListBox2->hasFocus());
        QCOMPARE(focusedRows(reseni->ListBox1), QList<int>());
        QVERIFY(start.IsSelected(0) && start.IsSelected(1) && !start.IsSelected(2));
        reseni->ListBox1->setFocus();
        QTRY_VERIFY(reseni->ListBox1->hasFocus());
        QCOMPARE(focusedRows(reseni->ListBox1), QList<int>({0}));
        QTest::keyClick(reseni->ListBox1, Qt::Key_Down);
        QCOMPARE(focusedRows(reseni->ListBox1), QList<int>({1}));
        QVERIFY(start.IsSelected(1) && !start.IsSelected(0));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
