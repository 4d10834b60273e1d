// The Windows program's entry: it reads its command line (/? shows how to give it a task), creates
// the task entry window and then the solution, log and timeline windows, lets the controller show
// the first of them, adds the persons of the tasks given, and runs the event loop until the main
// window closes; then it ends with code 0.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "core/Assert.h"
#include "core/CommandLine.h"
#include "core/Controller.h"
#include "win32/Application.h"
#include "win32/CommandLine.h"
#include "win32/Text.h"
#include "win32/Form.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Assistive technology reaches the objects that name the controls through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    app::Initialize(instance);
    // The program stops after the report, so the box need not go through the controller.
    zur::SetAssertionReporter([](const char* report) {
        const zur::BoxDescription box = zur::AssertionBox(ToUtf8(app::Title()), report);
        app::ShowProgramBox(Wide(box.Text), Wide(box.Title), MB_ICONERROR);
    });

    const zur::TCommandLine line = zur::ReadCommandLine(CommandLineArguments(), zur::OptionStyle::Windows);
    if (line.Help) {
        ShowCommandLineHelp(zur::CommandLineHelp("ZUR_P.exe", zur::OptionStyle::Windows, ZUR_PAGE_ADDRESS));
        DestroyWindow(app::SoloOwner());
        DestroyWindow(app::Handle());
        if (SUCCEEDED(com)) CoUninitialize();
        return 0;
    }

    zur::TController controller(ToUtf8(app::Title()), zur::WindowKeys::WindowManager);
    controller.SetPageAddress(ZUR_PAGE_ADDRESS);
    app::Connect(&controller);
    int exitCode = 0;
    {
        TForm FormMain(zur::FormMainForm, controller);
        TForm FormReseni(zur::FormReseniForm, controller);
        TForm FormPrubeh(zur::FormPrubehForm, controller);
        TForm FormOsa(zur::FormOsaForm, controller);
        controller.Start();
        // The system's box returns only once it is closed, so each failure and each person is given
        // alone: the boxes then come one after the other in the task's order.
        const zur::TTaskOfArguments task = zur::TaskOfArguments(line.Tasks, ReadTaskFile);
        for (const std::string& failure : task.Failures) controller.AddPersons({}, {failure});
        for (const auto& person : task.Persons) controller.AddPersons({person});
        exitCode = app::Run();
        // The timer stops, and the windows go here with all their controls: a run ends without its box.
        app::Connect(nullptr);
    }
    DestroyWindow(app::SoloOwner());
    DestroyWindow(app::Handle());
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}
