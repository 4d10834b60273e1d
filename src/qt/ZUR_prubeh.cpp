// The log window's control by its name.
#include "qt/ZUR_prubeh.h"

#include "qt/EntryListBox.h"

TFormPrubeh::TFormPrubeh(zur::TProgram& program)
    : Form(zur::FormPrubehForm, program), ListBoxPrubeh(Get<EntryListBox>("ListBoxPrubeh")) {}
