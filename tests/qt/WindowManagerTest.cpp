// The boxes under a real window manager: centred on the screen by their frame, going and coming
// back with the program when its main window is minimised under them, and handing the activation
// back to the window that had it before.
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "WindowTesting.h"
#include "qt/Application.h"

using zur::ControlId;
using zur::FormId;

namespace {

xcb_connection_t* Connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }
xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

xcb_window_t ActiveWindow() {
    auto* reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, Root(), Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t active = XCB_WINDOW_NONE;
    if (reply && xcb_get_property_value_length(reply) == 4) active = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return active;
}

bool Viewable(QWidget* window) {
    auto* reply = xcb_get_window_attributes_reply(
        Connection(), xcb_get_window_attributes(Connection(), xcb_window_t(window->winId())), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// The frame that the window manager put round the window, on the screen.
QRect Frame(QWidget* window) {
    xcb_window_t frame = xcb_window_t(window->winId());
    for (;;) {  // up to the child of the root
        auto* tree = xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), frame), nullptr);
        const xcb_window_t parent = tree ? tree->parent : Root();
        std::free(tree);
        if (parent == Root()) break;
        frame = parent;
    }
    auto* geometry = xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), frame), nullptr);
    const QRect outer(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                      geometry->height + 2 * geometry->border_width);
    std::free(geometry);
    return outer;
}

// Where the window's client area stands on the screen, as the display has it.
QRect Client(QWidget* window) {
    const xcb_window_t id = xcb_window_t(window->winId());
    auto* at = xcb_translate_coordinates_reply(Connection(), xcb_translate_coordinates(Connection(), id, Root(), 0, 0), nullptr);
    auto* geometry = xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr);
    const QRect client(at ? at->dst_x : 0, at ? at->dst_y : 0, geometry ? geometry->width : 0, geometry ? geometry->height : 0);
    std::free(at);
    std::free(geometry);
    return client;
}

// What a task bar or a pager sends: the window iconified, or activated.
void AskWindowManager(QWidget* window, const char* message, std::uint32_t value) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = Atom(message);
    event.data.data32[0] = value;
    xcb_send_event(Connection(), 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(Connection());
}
void Iconify(QWidget* window) { AskWindowManager(window, "WM_CHANGE_STATE", 3); }           // IconicState
void ActivateFromTaskBar(QWidget* window) { AskWindowManager(window, "_NET_ACTIVE_WINDOW", 2); }  // from a pager

QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// How long the window manager may take to answer, on a machine that runs every test at once under
// the sanitizers; a wait ends as soon as what it waits for holds.
constexpr int Answer = 20000;

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;

    zur::TController& Controller() { return *forms->Controller; }
    Form* Window(FormId form) const { return &forms->Window(form); }
    template <typename T = QWidget>
    T* Control(ControlId id) const {
        return zur::test::ControlOf<T>(*forms, id);
    }
    // A run button pressed, with nobody in the roster: its completion box comes within a few ticks.
    QMessageBox* RunToItsBox(ControlId button) {
        Control<QAbstractButton>(button)->click();
        if (!QTest::qWaitFor([] { return OpenBox() && OpenBox()->isVisible() && Viewable(OpenBox()); }, Answer)) return nullptr;
        QMessageBox* box = OpenBox();
        // Framed by the window manager, and taken as the active window.
        const bool framed = QTest::qWaitFor(
            [box] { return ActiveWindow() == xcb_window_t(box->winId()) && Frame(box) != box->geometry(); }, Answer);
        return framed ? box : nullptr;
    }

private slots:
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        Controller().Start();
        QVERIFY(QTest::qWaitForWindowActive(Window(FormId::Main)));
    }
    void cleanup() {
        while (QMessageBox* box = OpenBox()) box->done(0);
        forms.reset();
    }

    void aBoxStandsCentredOnTheScreen_data() {
        QTest::addColumn<bool>("error");
        QTest::newRow("the completion box") << false;
        QTest::newRow("the error box") << true;
    }
    void aBoxStandsCentredOnTheScreen() {
        QFETCH(bool, error);
        QMessageBox* box = nullptr;
        if (error) {
            Control<QLineEdit>(ControlId::Edit)->setText("x");
            Control<QAbstractButton>(ControlId::ButtonAdd)->click();
            QVERIFY(QTest::qWaitFor([] { return OpenBox() && Viewable(OpenBox()); }, Answer));
            box = OpenBox();
            QVERIFY(QTest::qWaitFor([box] { return Frame(box) != box->geometry(); }, Answer));
        } else {
            box = RunToItsBox(ControlId::ButtonGoFast);
        }
        QVERIFY(box);
        const QRect screen = box->screen()->availableGeometry();
        // Framed, the frame centred: the window manager's placement and the box's own move may come
        // in either order, and the box ends centred.
        const auto centred = [&] {
            const QRect frame = Frame(box), client = Client(box);
            return frame.contains(client) && frame != client && std::abs(frame.center().x() - screen.center().x()) <= 1 &&
                   std::abs(frame.center().y() - screen.center().y()) <= 1;
        };
        const QRect frame = Frame(box);
        QVERIFY2(QTest::qWaitFor(centred, Answer),
                 qPrintable(QString("the frame stands at %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    // After the completion box of a run that the solution window shows, the solution window is
    // active again, its focus where it was; a key goes to it, not to the run button under it.
    void afterTheBoxTheWindowActiveBeforeIsActiveAgain() {
        QMessageBox* box = RunToItsBox(ControlId::ButtonGo);
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Return);
        Form* reseni = Window(FormId::Reseni);
        QVERIFY(QTest::qWaitFor([&] { return ActiveWindow() == xcb_window_t(reseni->winId()) && reseni->isActiveWindow(); }, Answer));
        QCOMPARE(Controller().ActiveForm(), FormId::Reseni);
        QCOMPARE(QApplication::focusWidget(), Control(ControlId::ListBox1));
        QTest::qWait(300);  // nothing takes it away afterwards
        QCOMPARE(ActiveWindow(), xcb_window_t(reseni->winId()));
    }

    // Minimised under an open box, the main window takes the box along, with the solution window,
    // and brings both back when the user restores it from the task bar.
    void aBoxGoesAndComesBackWithTheProgram() {
        QMessageBox* box = RunToItsBox(ControlId::ButtonGo);
        QVERIFY(box);
        Form* main = Window(FormId::Main);
        Form* reseni = Window(FormId::Reseni);
        Iconify(main);
        QVERIFY2(QTest::qWaitFor([&] { return !Viewable(main) && !Viewable(reseni) && !Viewable(box); }, Answer),
                 qPrintable(QString("on screen still: main %1, solution %2, box %3; the controller has the main window %4")
                                .arg(Viewable(main)).arg(Viewable(reseni)).arg(Viewable(box))
                                .arg(int(Controller().State(FormId::Main)))));
        QTest::qWait(300);
        QVERIFY2(!Viewable(box), "the box stays away with the program");
        ActivateFromTaskBar(main);
        QVERIFY(QTest::qWaitFor([&] { return Viewable(main) && Viewable(reseni) && Viewable(box); }, Answer));
        QVERIFY(QTest::qWaitFor([&] { return ActiveWindow() == xcb_window_t(box->winId()); }, Answer));
        QCOMPARE(OpenBox(), box);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(Controller().BoxesOpen(), 0);
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowManagerTest.moc"
