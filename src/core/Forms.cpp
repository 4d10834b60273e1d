// The window-wide tab sequence derived from each parent's tab order.
#include "core/Forms.h"

#include <algorithm>

namespace zur {

namespace {

void AppendChildren(const FormDescription& form, std::string_view parent, std::vector<const ControlDescription*>& chain) {
    std::vector<const ControlDescription*> children;
    for (const ControlDescription& control : form.Controls)
        if (control.Parent == parent && control.TabOrder != NoTabStop) children.push_back(&control);
    std::stable_sort(children.begin(), children.end(),
                     [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
    for (const ControlDescription* child : children) {
        if (child->Kind == ControlKind::GroupBox)
            AppendChildren(form, child->Name, chain);  // a frame takes no focus; its controls do
        else
            chain.push_back(child);
    }
}

}  // namespace

std::vector<const ControlDescription*> FocusChain(const FormDescription& form) {
    std::vector<const ControlDescription*> chain;
    AppendChildren(form, {}, chain);
    return chain;
}

}  // namespace zur
