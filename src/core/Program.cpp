// Which entry list each list box shows.
#include "core/Program.h"

#include "core/Assert.h"

namespace zur {

EntryList& TProgram::ListOf(ControlId list) {
    for (const ListBoxOfList& box : ListBoxes)
        if (box.Box == list) return box.List(*this);
    AssertionFailed("a list box", __FILE__, __LINE__);
}

}  // namespace zur
