// The boxes under a real window manager: centred on the screen by their frame, going and coming
// back with the program when its main window is minimised under them, and handing the activation
// back to the window that had it before; with a window manager that answers at once, and with one
// that answers late, as on a busy machine.
#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>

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

void AskWindowManager(xcb_window_t window, const char* message, std::uint32_t value) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(message);
    event.data.data32[0] = value;
    xcb_send_event(Connection(), 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(Connection());
}
// What a task bar or a pager sends: the window iconified, or activated.
void Iconify(QWidget* window) { AskWindowManager(xcb_window_t(window->winId()), "WM_CHANGE_STATE", 3); }  // IconicState
void ActivateFromTaskBar(QWidget* window) {
    AskWindowManager(xcb_window_t(window->winId()), "_NET_ACTIVE_WINDOW", 2);  // from a pager
}

QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// How long the window manager may take to answer, on a machine that runs every test at once under
// the sanitizers; a wait ends as soon as what it waits for holds.
constexpr int Answer = 20000;

// The answer of the window manager to everything asked of it so far on the toolkit's connection,
// the program's own requests among them, once the toolkit has handled all that the window manager
// did before it: the window manager takes what it is asked in order, and answers a request for the
// frame extents of a window that it does not manage by writing them on that window, which the
// toolkit hears of after every event that came before it.
class WindowManagerEcho final : public QAbstractNativeEventFilter {
public:
    WindowManagerEcho() : window_(xcb_generate_id(Connection())), extents_(Atom("_NET_FRAME_EXTENTS")) {
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(Connection(), XCB_COPY_FROM_PARENT, window_, Root(), -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~WindowManagerEcho() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(Connection(), window_);
        xcb_flush(Connection());
    }
    bool Heard() {
        heard_ = false;
        xcb_delete_property(Connection(), window_, extents_);
        AskWindowManager(window_, "_NET_REQUEST_FRAME_EXTENTS", 0);
        if (!QTest::qWaitFor([this] { return heard_; }, Answer)) return false;
        QCoreApplication::processEvents();  // what the toolkit made of the events before it
        return true;
    }
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window == window_ && change->atom == extents_ && change->state == XCB_PROPERTY_NEW_VALUE) heard_ = true;
        }
        return false;
    }

private:
    const xcb_window_t window_;
    const xcb_atom_t extents_;
    bool heard_ = false;
};

// The window manager stopped while the program shows its windows, so that it takes what the program
// asked in the meantime all at once, late, as on a busy machine. Openbox names its process on the root.
class LateWindowManager {
public:
    explicit LateWindowManager(bool late) {
        if (!late) return;
        auto* reply = xcb_get_property_reply(
            Connection(), xcb_get_property(Connection(), 0, Root(), Atom("_OPENBOX_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (reply && xcb_get_property_value_length(reply) == 4) manager_ = pid_t(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        if (manager_ > 0) ::kill(manager_, SIGSTOP);
    }
    ~LateWindowManager() { Resume(); }
    LateWindowManager(const LateWindowManager&) = delete;
    LateWindowManager& operator=(const LateWindowManager&) = delete;
    bool Stopped() const { return manager_ > 0; }
    void Resume() {
        if (manager_ > 0) ::kill(manager_, SIGCONT);
        manager_ = 0;
    }

private:
    pid_t manager_ = 0;
};

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;
    std::unique_ptr<WindowManagerEcho> echo;

    zur::TController& Controller() { return *forms->Controller; }
    Form* Window(FormId form) const { return &forms->Window(form); }
    template <typename T = QWidget>
    T* Control(ControlId id) const {
        return zur::test::ControlOf<T>(*forms, id);
    }
    // What holds once the window manager has answered all that the program asked of it before, and
    // the program has heard the answers. The display's word is read straight from the server, ahead
    // of the events that the toolkit has yet to handle, and the program answers those with requests
    // of its own (a window's activation, held back until the window is mapped; the input handed on
    // to the box from a window that it blocks); a state seen in between may be one step of that
    // exchange, and a step taken on it is undone by the rest: a minimise by the box's late
    // activation, or a key pressed on a box that the toolkit does not yet know to be active, after
    // which no window is given the input back.
    bool Settled(const std::function<bool()>& holds) {
        const QDeadlineTimer deadline(Answer);
        while (QTest::qWaitFor(holds, int(std::max<qint64>(deadline.remainingTime(), 1)))) {
            if (!echo->Heard()) return false;
            if (holds()) return true;
        }
        return false;
    }
    static bool Active(QWidget* window) {
        return window->isActiveWindow() && ActiveWindow() == xcb_window_t(window->winId());
    }
    // Framed, and the active window for the window manager and for the toolkit.
    static bool TakesTheInput(QMessageBox* box) { return Active(box) && Frame(box) != box->geometry(); }
    static QString WhatTheBoxIsNot(QMessageBox* box) {
        QStringList missing;
        if (!box->isActiveWindow()) missing << "active for the toolkit";
        if (ActiveWindow() != xcb_window_t(box->winId())) missing << "active for the window manager";
        if (Frame(box) == box->geometry()) missing << "framed";
        return "the box is not " + missing.join(", ");
    }

    QString notShown;  // what the box last waited for did not do
    // The box that the press of a button opens, once it takes the input.
    QMessageBox* PressToItsBox(QAbstractButton* button, bool managerLate = false) {
        LateWindowManager late(managerLate);
        if (managerLate && !late.Stopped()) {
            notShown = "the window manager does not name its process";
            return nullptr;
        }
        button->click();
        notShown = "no box on screen";
        if (!QTest::qWaitFor([] { return OpenBox() && OpenBox()->isVisible(); }, Answer)) return nullptr;
        late.Resume();
        QMessageBox* box = OpenBox();
        if (!QTest::qWaitFor([box] { return Viewable(box); }, Answer)) return nullptr;
        if (Settled([box] { return TakesTheInput(box); })) return box;
        notShown = WhatTheBoxIsNot(box);
        return nullptr;
    }
    // A run button pressed, with nobody in the roster: its completion box comes within a few ticks,
    // with the solution window before it where the button shows that. A window manager that answers
    // late takes both at once and activates the solution window after the box.
    QMessageBox* RunToItsBox(ControlId button, bool managerLate = false) {
        return PressToItsBox(Control<QAbstractButton>(button), managerLate);
    }
    static void WhenTheWindowManagerAnswers() {
        QTest::addColumn<bool>("late");
        QTest::newRow("the window manager at once") << false;
        QTest::newRow("the window manager late") << true;
    }

private slots:
    void initTestCase() { echo = std::make_unique<WindowManagerEcho>(); }
    void cleanupTestCase() { echo.reset(); }
    void init() {
        forms = std::make_unique<TForms>(CreateForms());
        Controller().Start();
        QVERIFY(Settled([this] { return Active(Window(FormId::Main)); }));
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
        if (error) Control<QLineEdit>(ControlId::Edit)->setText("x");
        QMessageBox* box = PressToItsBox(Control<QAbstractButton>(error ? ControlId::ButtonAdd : ControlId::ButtonGoFast));
        QVERIFY2(box, qPrintable(notShown));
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
    void afterTheBoxTheWindowActiveBeforeIsActiveAgain_data() { WhenTheWindowManagerAnswers(); }
    void afterTheBoxTheWindowActiveBeforeIsActiveAgain() {
        QFETCH(bool, late);
        QMessageBox* box = RunToItsBox(ControlId::ButtonGo, late);
        QVERIFY2(box, qPrintable(notShown));
        QTest::keyClick(box, Qt::Key_Return);
        Form* reseni = Window(FormId::Reseni);
        QVERIFY2(Settled([&] { return Active(reseni); }),
                 qPrintable(QString("active: %1 for the window manager, %2 for the toolkit")
                                .arg(ActiveWindow(), 0, 16)
                                .arg(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : "none")));
        QCOMPARE(Controller().ActiveForm(), FormId::Reseni);
        QCOMPARE(QApplication::focusWidget(), Control(ControlId::ListBox1));
        QTest::qWait(300);  // nothing takes it away afterwards
        QVERIFY(echo->Heard());
        QCOMPARE(ActiveWindow(), xcb_window_t(reseni->winId()));
    }

    // Minimised under an open box, the main window takes the box along, with the solution window,
    // and brings both back when the user restores it from the task bar.
    void aBoxGoesAndComesBackWithTheProgram_data() { WhenTheWindowManagerAnswers(); }
    void aBoxGoesAndComesBackWithTheProgram() {
        QFETCH(bool, late);
        QMessageBox* box = RunToItsBox(ControlId::ButtonGo, late);
        QVERIFY2(box, qPrintable(notShown));
        Form* main = Window(FormId::Main);
        Form* reseni = Window(FormId::Reseni);
        Iconify(main);
        QVERIFY2(Settled([&] { return !Viewable(main) && !Viewable(reseni) && !Viewable(box); }),
                 qPrintable(QString("on screen still: main %1, solution %2, box %3; the controller has the main window %4")
                                .arg(Viewable(main)).arg(Viewable(reseni)).arg(Viewable(box))
                                .arg(int(Controller().State(FormId::Main)))));
        QTest::qWait(300);
        QVERIFY(echo->Heard());
        QVERIFY2(!Viewable(box), "the box stays away with the program");
        ActivateFromTaskBar(main);
        QVERIFY(Settled([&] { return Viewable(main) && Viewable(reseni) && Viewable(box); }));
        QVERIFY2(Settled([&] { return TakesTheInput(box); }), qPrintable(WhatTheBoxIsNot(box)));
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
