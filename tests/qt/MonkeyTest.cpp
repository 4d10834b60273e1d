// A seeded random stream of real input to the whole program: clicks anywhere in its windows, typing
// into the fields, Tab, Enter, Escape, Space, the arrows, the context menu, closing and minimising
// windows; every box closed as it comes. Nothing may crash or hang (each event is answered within
// a second), and the roster must end as the events added and removed persons.
// Run longer or replay: MonkeyTest --seconds N --seed S (or ZUR_MONKEY_SECONDS, ZUR_MONKEY_SEED).
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "WindowTesting.h"
#include "qt/Application.h"
#include "qt/EntryListBox.h"

using zur::ControlId;
using zur::test::ControlOf;
using zur::test::Rows;

namespace {
int seconds = 15;
quint32 seed = 0;
}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomInputNeverBreaksTheProgram() {
        std::printf("monkey seed %u, %d s (replay: MonkeyTest --seed %u --seconds %d)\n", seed, seconds, seed, seconds);
        std::fflush(stdout);
        QRandomGenerator random(seed);
        TForms forms = CreateForms();
        Form* main = &forms.Window(zur::FormId::Main);
        Form* reseni = &forms.Window(zur::FormId::Reseni);
        Form* prubeh = &forms.Window(zur::FormId::Prubeh);
        Form* osa = &forms.Window(zur::FormId::Osa);
        auto* add = ControlOf<QPushButton>(forms, ControlId::ButtonAdd);
        auto* remove = ControlOf<QPushButton>(forms, ControlId::ButtonRemove);
        auto* name = ControlOf<QLineEdit>(forms, ControlId::EditOsobaJmeno);
        auto* time = ControlOf<QLineEdit>(forms, ControlId::Edit);
        forms.Controller->Start();
        QVERIFY(QTest::qWaitForWindowExposed(main));

        // Every box and menu is closed as it comes, from inside its own event loop.
        QTimer closer;
        int boxes = 0;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                auto* menu = qobject_cast<QMenu*>(popup);
                const auto actions = menu ? menu->actions() : QList<QAction*>();
                // The entry acts once the menu is gone, as a user's choice does: a box it opens
                // is then closed by this very timer, which would not run again from inside itself.
                if (!actions.isEmpty() && random.bounded(2))
                    QMetaObject::invokeMethod(actions[random.bounded(actions.size())], &QAction::trigger, Qt::QueuedConnection);
                popup->close();
            } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                const int way = random.bounded(3);
                if (way == 0) QTest::keyClick(box, Qt::Key_Return);
                if (way == 1) QTest::keyClick(box, Qt::Key_Escape);
                if (way == 2 || box->isVisible()) box->buttons().first()->click();
            }
        });
        closer.start(15);

        // What the roster should be: a press of Add, by the mouse or by Enter or Space, appends a
        // person when the time text is valid; Remove takes the entry that is current. Neither does
        // anything while a box is open.
        QStringList expected;
        const auto pressing = [&](QWidget* control) {
            if (QApplication::activeModalWidget() || !control->isEnabled()) return;
            if (control == add) {
                const zur::TimeTextResult entered = zur::ConvertTimeText(time->text().toStdString());
                if (!entered.Ok()) return;
                zur::TOsoba person;
                person.Name = name->text().toStdString();
                person.Time = entered.Value;
                expected << QString::fromStdString(zur::PersonCaption(person));
            } else if (control == remove) {
                if (const int current = forms.Controller->Program.Task.Entries.CurrentIndex(); current >= 0)
                    expected.removeAt(current);
            }
        };

        const QString alphabet = "0123456789 $+-aAxžŽčř\t";
        QElapsedTimer clock;
        clock.start();
        long events = 0;
        QString event;  // what the last event was, for the report of a difference
        // The task list as the program holds it: a minimised window's list shows it once restored.
        const zur::EntryList& entries = forms.Controller->Program.Task.Entries;
        const auto captions = [&] {
            QStringList rows;
            for (int i = 0; i < entries.Count(); ++i) rows << QString::fromStdString(entries.CaptionAt(i));
            return rows;
        };
        while (clock.elapsed() < seconds * 1000L) {
            QWidget* window = main;
            if (const int pick = random.bounded(6); pick < 2 && reseni->isVisible())
                window = reseni;
            else if (pick == 2 && prubeh->isVisible())
                window = prubeh;
            else if (pick == 3 && osa->isVisible())
                window = osa;
            QElapsedTimer answer;
            answer.start();
            switch (random.bounded(12)) {
            case 0:
            case 1:
            case 2:
            case 3: {  // a click anywhere in the window, on whatever stands there
                const QPoint at(random.bounded(window->width()), random.bounded(window->height()));
                QWidget* target = window->childAt(at) ? window->childAt(at) : window;
                const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
                const Qt::KeyboardModifiers held = modifiers[random.bounded(4)];
                event = QString("a click at (%1, %2) in %3 on %4, modifiers %5")
                            .arg(at.x()).arg(at.y()).arg(window->objectName(), target->objectName()).arg(int(held), 0, 16);
                pressing(target);
                QTest::mouseClick(target, Qt::LeftButton, held, target->mapFrom(window, at));
                break;
            }
            case 4: {  // typing into a field
                QLineEdit* field = random.bounded(2) ? time : name;
                event = QString("typing into %1").arg(field->objectName());
                if (random.bounded(2)) field->clear();
                for (int i = 0, n = random.bounded(6); i < n; ++i) {
                    const QChar c = alphabet[random.bounded(alphabet.size())];
                    if (c.unicode() < 128)
                        QTest::keyClick(field, c.toLatin1());
                    else  // a letter that no key of the test's keyboard has
                        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
                break;
            }
            case 5:
            case 6: {  // a key to whatever has the focus
                const int keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                    Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
                QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
                const int key = keys[random.bounded(10)];
                const Qt::KeyboardModifiers held = random.bounded(4) ? Qt::NoModifier : Qt::ShiftModifier;
                event = QString("key %1 to %2, modifiers %3").arg(key, 0, 16).arg(focus->objectName()).arg(int(held), 0, 16);
                if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && held == Qt::NoModifier) pressing(focus);
                QTest::keyClick(focus, Qt::Key(key), held);
                break;
            }
            case 7: {  // the context menu
                event = "the context menu";
                QContextMenuEvent menu(QContextMenuEvent::Mouse, {40, 40}, reseni->mapToGlobal(QPoint(40, 40)));
                if (reseni->isVisible()) QApplication::sendEvent(ControlOf<EntryListBox>(forms, ControlId::ListBox1)->viewport(), &menu);
                break;
            }
            case 8:
                event = "closing or minimising a window";
                if (random.bounded(2))
                    (random.bounded(2) ? static_cast<QWidget*>(reseni) : prubeh)->close();
                else
                    main->setWindowState(random.bounded(2) ? Qt::WindowMinimized : Qt::WindowNoState);
                break;
            case 9: event = "a run button"; ControlOf<QPushButton>(forms, random.bounded(2) ? ControlId::ButtonGoFast : ControlId::ButtonGo)->click(); break;
            default:  // the user waits: the runs go on
                event = "waiting";
                QTest::qWait(random.bounded(30));
                break;
            }
            QCoreApplication::processEvents();
            ++events;
            if (captions() != expected)
                QFAIL(qPrintable(QString("the roster differs after event %1 (%2); seed %3\n  program: %4\n  model:   %5")
                                     .arg(events).arg(event).arg(seed).arg(captions().join(" | "), expected.join(" | "))));
            if (answer.elapsed() > 1000) QFAIL(qPrintable(QString("no answer within a second; seed %1").arg(seed)));
            if (main->isMinimized() && random.bounded(4) == 0) main->setWindowState(Qt::WindowNoState);
        }
        closer.stop();
        if (main->isMinimized()) main->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        std::printf("monkey: %ld events, %d boxes closed\n", events, boxes);
        QVERIFY2(Rows(ControlOf<EntryListBox>(forms, ControlId::ListBox)) == expected, qPrintable(QString("the roster differs; seed %1").arg(seed)));
        QStringList roster;
        for (const zur::TOsoba* p = forms.Controller->Program.Task.Roster.RosterHead().get(); p; p = p->Next.get())
            roster.prepend(QString::fromStdString(zur::PersonCaption(*p)));
        QCOMPARE(roster, expected);
    }
};

// A seed (any 32-bit unsigned number) or a count of seconds, as given on the command line or in
// the environment; anything else ends the test with a word on what was wrong.
quint32 NumberOf(const char* what, const QByteArray& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "MonkeyTest: %s \"%s\" is not a number from 0 to 4294967295\n", what, text.constData());
        std::exit(2);
    }
    return value;
}

int main(int argc, char** argv) {
    seconds = int(NumberOf("ZUR_MONKEY_SECONDS", qEnvironmentVariableIsSet("ZUR_MONKEY_SECONDS") ? qgetenv("ZUR_MONKEY_SECONDS") : "15"));
    seed = qEnvironmentVariableIsSet("ZUR_MONKEY_SEED") ? NumberOf("ZUR_MONKEY_SEED", qgetenv("ZUR_MONKEY_SEED"))
                                                         : QRandomGenerator::global()->generate();
    std::vector<char*> testArguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument = argv[i];
        if ((argument == "--seconds" || argument == "--seed") && i + 1 < argc) {
            const quint32 value = NumberOf(argv[i], argv[i + 1]);
            ++i;
            if (argument == "--seconds") seconds = int(value);
            else seed = value;
            continue;
        }
        testArguments.push_back(argv[i]);
    }
    TApplication application(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, int(testArguments.size()), testArguments.data());
}

#include "MonkeyTest.moc"
