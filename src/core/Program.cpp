// Which entry list each list box shows.
#include "core/Program.h"

#include "core/Assert.h"

namespace zur {

EntryList& TProgram::ListOf(ControlId list) {
    switch (list) {
    case ControlId::ListBox: return Task.Entries;
    case ControlId::ListBox1: return Run.StartList();
    case ControlId::ListBox2: return Run.FarList();
    case ControlId::ListBoxSkupina: return Run.GroupList();
    case ControlId::ListBoxPrubeh: return Run.LogList();
    default: AssertionFailed("a list box", __FILE__, __LINE__);
    }
}

}  // namespace zur
