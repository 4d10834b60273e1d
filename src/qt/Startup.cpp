// Creates the controller and the windows in their order and runs the event loop.
#include "qt/Startup.h"

#include <fontconfig/fontconfig.h>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "core/Assert.h"
#include "core/CommandLine.h"
#include "core/FormTable.h"
#include "core/ProgramTexts.h"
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
    std::fprintf(stderr, "%.*s\n", int(zur::NoDisplayText.size()), zur::NoDisplayText.data());
    std::_Exit(1);
}

// A file named for a task, read and nothing else: at most limit bytes of it. The name goes to the
// system as it was given (for QFile, a name that begins with ":" is one of the toolkit's
// resources), and only a regular file is read: a pipe or a device could hold the start up for ever.
std::optional<std::string> ReadTaskFile(const std::string& name, std::size_t limit) {
    const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    QFile file;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return std::nullopt;
    }
    const QByteArray bytes = file.read(qint64(limit));
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

void OpenTasks(zur::TController& controller, const std::vector<std::string>& tasks) {
    const zur::TTaskOfArguments task = zur::TaskOfArguments(tasks, ReadTaskFile);
    controller.AddPersons(task.Persons, task.Failures);
}

int RunProgram(int argc, char** argv) {
    // The command line is read before the toolkit comes up, so that --help needs no display.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const zur::TCommandLine line = zur::ReadCommandLine(arguments, zur::OptionStyle::Unix);
    if (line.Help) {
        std::fputs(zur::CommandLineHelp("zur-morvalo", zur::OptionStyle::Unix, ZUR_PAGE_ADDRESS).c_str(), stdout);
        return 0;
    }
    if (!line.UnknownOption.empty()) {
        std::fputs(zur::UnknownOptionText("zur-morvalo", line.UnknownOption).c_str(), stderr);
        return 2;
    }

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
    OpenTasks(*forms.Controller, line.Tasks);
    return QApplication::exec();
}
