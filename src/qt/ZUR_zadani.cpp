// The task entry window's controls by their names.
#include "qt/ZUR_zadani.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/EntryListBox.h"

TFormMain::TFormMain(zur::TProgram& program)
    : Form(zur::FormMainForm, program),
      GroupBoxZadani(Get<QGroupBox>("GroupBoxZadani")),
      LabelZadani(Get<QLabel>("LabelZadani")),
      GroupBox1(Get<QGroupBox>("GroupBox1")),
      ListBox(Get<EntryListBox>("ListBox")),
      Edit(Get<QLineEdit>("Edit")),
      ButtonAdd(Get<QPushButton>("ButtonAdd")),
      ButtonRemove(Get<QPushButton>("ButtonRemove")),
      ButtonGo(Get<QPushButton>("ButtonGo")),
      LabelOsobaCas(Get<QLabel>("LabelOsobaCas")),
      LabelSeznam(Get<QLabel>("LabelSeznam")),
      LabelOsobaBarva(Get<QLabel>("LabelOsobaBarva")),
      EditOsobaJmeno(Get<QLineEdit>("EditOsobaJmeno")),
      ButtonGoFast(Get<QPushButton>("ButtonGoFast")) {}
