// The solution window's controls by their names.
#include "qt/ZUR_reseni.h"

#include <QGroupBox>
#include <QLabel>

#include "qt/EntryListBox.h"
#include "qt/StatusBar.h"

TFormReseni::TFormReseni(zur::TProgram& program)
    : Form(zur::FormReseniForm, program),
      Image1(Get<QWidget>("Image1")),
      LabelPredTunelem(Get<QLabel>("LabelPredTunelem")),
      LabelZaTunelem(Get<QLabel>("LabelZaTunelem")),
      LabelTunel(Get<QLabel>("LabelTunel")),
      LabelTime(Get<QLabel>("LabelTime")),
      ListBox1(Get<EntryListBox>("ListBox1")),
      ListBox2(Get<EntryListBox>("ListBox2")),
      GroupBoxSkupina(Get<QGroupBox>("GroupBoxSkupina")),
      ListBoxSkupina(Get<EntryListBox>("ListBoxSkupina")),
      StatusBar1(Get<StatusBar>("StatusBar1")),
      Timer1(Timer()) {}
