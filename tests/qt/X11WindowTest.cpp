// What the windows tell an X11 desktop: one program (their window class is the application title),
// a single task-bar entry (the solution and log windows ask for none), and no fixed stacking.
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

#include "qt/Application.h"
#include "qt/Form.h"
#include "qt/Startup.h"

namespace {

xcb_connection_t* Connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(Connection(), xcb_intern_atom(Connection(), 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

QByteArray Property(QWidget* window, xcb_atom_t property, xcb_atom_t type) {
    auto* reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, xcb_window_t(window->winId()), property, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply) value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

bool HasState(QWidget* window, const char* state) {
    const QByteArray states = Property(window, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    const auto* atoms = reinterpret_cast<const xcb_atom_t*>(states.constData());
    const xcb_atom_t wanted = Atom(state);
    return std::find(atoms, atoms + states.size() / 4, wanted) != atoms + states.size() / 4;
}

}  // namespace

class X11WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForms> forms;

private slots:
    void init() { forms = std::make_unique<TForms>(CreateForms()); }
    void cleanup() { forms.reset(); }

    Form* Window(zur::FormId form) const { return &forms->Window(form); }
    std::vector<QWidget*> Windows() const {
        return {Window(zur::FormId::Main), Window(zur::FormId::Reseni), Window(zur::FormId::Prubeh),
                Window(zur::FormId::Osa)};
    }

    void everyWindowCarriesTheApplicationTitleAsItsClass() {
        const QByteArray expected = ApplicationTitle().toUtf8() + '\0' + ApplicationTitle().toUtf8() + '\0';
        for (QWidget* window : Windows()) QCOMPARE(Property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING), expected);
    }

    // The name a task bar shows for a minimised window is its caption.
    void everyWindowIsNamedByItsCaptionWhenMinimised() {
        for (QWidget* window : Windows())
            QCOMPARE(QString::fromUtf8(Property(window, Atom("_NET_WM_ICON_NAME"), Atom("UTF8_STRING"))), window->windowTitle());
    }

    void onlyTheMainWindowHasATaskBarEntry() {
        forms->Controller->Start();
        for (Form* window : {Window(zur::FormId::Reseni), Window(zur::FormId::Prubeh), Window(zur::FormId::Osa)}) {
            window->SetWindow(zur::WindowCommand::Show);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(HasState(window, "_NET_WM_STATE_SKIP_TASKBAR"));
            window->SetWindow(zur::WindowCommand::Hide);
            window->SetWindow(zur::WindowCommand::Show);  // asked again at every showing
            QVERIFY(HasState(window, "_NET_WM_STATE_SKIP_TASKBAR"));
        }
        QVERIFY(!HasState(Window(zur::FormId::Main), "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    void neitherWindowIsKeptAboveTheOther() {
        forms->Controller->Start();
        Window(zur::FormId::Reseni)->SetWindow(zur::WindowCommand::Show);
        QVERIFY(QTest::qWaitForWindowExposed(Window(zur::FormId::Reseni)));
        QCOMPARE(Property(Window(zur::FormId::Reseni), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW), QByteArray());
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    X11WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "X11WindowTest.moc"
