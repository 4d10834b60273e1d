// The Windows program's entry: it reads no command line, creates the task entry window and then the
// solution and log windows, and runs the event loop until the main window closes; then it ends with
// code 0.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "core/Assert.h"
#include "core/Program.h"
#include "win32/Application.h"
#include "win32/Text.h"
#include "win32/ZUR_prubeh.h"
#include "win32/ZUR_reseni.h"
#include "win32/ZUR_zadani.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Assistive technology reaches the objects that name the controls through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    app::Initialize(instance);
    zur::SetAssertionReporter(
        [](const char* report) { app::ShowBox(zur::AssertionBox(ToUtf8(app::Title()), report)); });

    zur::TProgram program;
    int exitCode = 0;
    {
        TFormMain FormMain(program);
        TFormReseni FormReseni(program);
        TFormPrubeh FormPrubeh(program);
        ShowWindow(FormMain.Handle(), SW_SHOWNORMAL);
        exitCode = app::Run();
        // The windows go here with all their controls, which stops a run without its box.
    }
    DestroyWindow(app::SoloOwner());
    DestroyWindow(app::Handle());
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}
