// Creates the controller and the windows in their order and runs the event loop.
#include "qt/Startup.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/Assert.h"
#include "core/FormTable.h"
#include "qt/Application.h"
#include "qt/Form.h"
#include "qt/Shell.h"

TForms::TForms() = default;
TForms::TForms(TForms&&) noexcept = default;
TForms::~TForms() = default;

TForms CreateForms() {
    QApplication::setWindowIcon(ApplicationIcon());
    TForms forms;
    forms.Controller = std::make_unique<zur::TController>(ApplicationTitle().toStdString(), zur::WindowKeys::WindowManager);
    forms.Controller->SetPageAddress(ZUR_PAGE_ADDRESS);
    forms.Shell = std::make_unique<TProgramShell>(*forms.Controller);
    for (const zur::FormDescription* form : zur::Forms)
        forms.Windows[std::size_t(form->Id)] = std::make_unique<Form>(*form, *forms.Controller);
    return forms;
}

namespace {

// Until the toolkit is up, its messages are not the user's; if it cannot come up at all (there is
// no display, or no platform that works), the user reads one plain sentence instead of its abort.
void StartupMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fputs("ZUR Morvalo nelze spustit: není k dispozici obrazovka, na které by mohl ukázat svá okna.\n", stderr);
    std::_Exit(1);
}

}  // namespace

int RunProgram(int argc, char** argv) {
    // Reading the font configuration is the longest part of a start, and the toolkit needs it
    // only for the first text: it is read meanwhile, while the toolkit connects to the display.
    std::thread fontConfiguration([] { FcInit(); });
    qInstallMessageHandler(StartupMessage);
    TApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    fontConfiguration.join();
    QApplication::setStyle("Fusion");
    // The program ends when the controller says so, not when its last window goes out of sight.
    QApplication::setQuitOnLastWindowClosed(false);
    zur::SetAssertionReporter(
        [](const char* report) { ExecBox(zur::AssertionBox(ApplicationTitle().toStdString(), report)); });
    TForms forms = CreateForms();
    forms.Controller->Start();
    return QApplication::exec();
}
