// Creates the program's state and windows in their order and runs the event loop.
#include "qt/Program.h"

#include <QMessageBox>

#include "core/Assert.h"
#include "qt/Application.h"
#include "qt/ZUR_reseni.h"
#include "qt/ZUR_zadani.h"

TForms::TForms() = default;
TForms::TForms(TForms&&) noexcept = default;
TForms::~TForms() = default;

TForms CreateForms() {
    QApplication::setWindowIcon(ApplicationIcon());
    TForms forms;
    forms.Program = std::make_unique<zur::TProgram>();
    forms.FormMain = std::make_unique<TFormMain>(*forms.Program);
    forms.FormReseni = std::make_unique<TFormReseni>(*forms.Program);
    forms.FormMain->SetSolutionWindow(forms.FormReseni.get());
    return forms;
}

int RunProgram(int argc, char** argv) {
    TApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    zur::SetAssertionReporter([](const char* report) {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromUtf8(report), QMessageBox::Ok);
        ExecProgramModal(box);
    });
    TForms forms = CreateForms();
    forms.FormMain->show();
    return QApplication::exec();
}
