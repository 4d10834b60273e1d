// Creates the windows in their order and runs the event loop.
#include "qt/Program.h"

#include "qt/Application.h"
#include "qt/ZUR_reseni.h"
#include "qt/ZUR_zadani.h"

std::unique_ptr<TFormMain> CreateForms() {
    QApplication::setWindowIcon(ApplicationIcon());
    auto FormMain = std::make_unique<TFormMain>();
    auto* FormReseni = new TFormReseni(FormMain.get());
    FormMain->SetSolutionWindow(FormReseni);
    return FormMain;
}

int RunProgram(int argc, char** argv) {
    TApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    auto FormMain = CreateForms();
    FormMain->show();
    return QApplication::exec();
}
