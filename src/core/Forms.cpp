// The window-wide tab sequence derived from each parent's tab order, and the reading order built on it.
#include "core/Forms.h"

#include <algorithm>
#include <utility>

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
            AppendChildren(form, child->Name(), chain);  // a frame takes no focus; its controls do
        else
            chain.push_back(child);
    }
}

}  // namespace

std::string_view AccessibleNameOf(const FormDescription& form, const ControlDescription& control) {
    if (!control.AccessibleName.empty() || control.LabelledBy.empty()) return control.AccessibleName;
    std::string_view name = Control(form, control.LabelledBy).Text;
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.remove_suffix(1);
    return name;
}

std::vector<const ControlDescription*> FocusChain(const FormDescription& form) {
    std::vector<const ControlDescription*> chain;
    AppendChildren(form, {}, chain);
    return chain;
}

std::vector<const ControlDescription*> ReadingOrder(const FormDescription& form) {
    std::vector<const ControlDescription*> order;
    for (const ControlDescription* c : FocusChain(form)) {
        if (!c->LabelledBy.empty() && Control(form, c->LabelledBy).Kind == ControlKind::Label)
            order.push_back(&Control(form, c->LabelledBy));
        order.push_back(c);
    }
    // What takes no focus is read where it stands in the window, top first, then left, before the
    // first of the rest that stands after it (so the task's text above the fields before them), but
    // never between a label and the control it names.
    const auto place = [&](const ControlDescription& c) {
        std::pair<int, int> at{c.Bounds.Top, c.Bounds.Left};
        for (std::string_view parent = c.Parent; !parent.empty(); parent = Control(form, parent).Parent) {
            at.first += Control(form, parent).Bounds.Top;
            at.second += Control(form, parent).Bounds.Left;
        }
        return at;
    };
    for (const ControlDescription& c : form.Controls) {
        if (c.Kind == ControlKind::GroupBox || c.Kind == ControlKind::Image ||
            std::find(order.begin(), order.end(), &c) != order.end())
            continue;
        std::size_t at = 0;
        while (at < order.size() &&
               (place(*order[at]) <= place(c) || (at > 0 && order[at]->LabelledBy == order[at - 1]->Name())))
            ++at;
        order.insert(order.begin() + std::ptrdiff_t(at), &c);
    }
    // Each frame right before the first of its controls.
    for (const ControlDescription& c : form.Controls)
        if (c.Kind == ControlKind::GroupBox)
            order.insert(std::find_if(order.begin(), order.end(), [&](auto* o) { return o->Parent == c.Name(); }), &c);
    // The backdrop, which every other control stands on, last.
    for (const ControlDescription& c : form.Controls)
        if (c.Kind == ControlKind::Image) order.push_back(&c);
    return order;
}

Point PlaceOnScreen(const FormDescription& form, Rect workArea) {
    const int width = form.ClientWidth + FrameWidth, height = form.ClientHeight + FrameHeight;
    return {std::max(workArea.Left, std::min(form.Left, workArea.Right() - width)),
            std::max(workArea.Top, std::min(form.Top, workArea.Bottom() - height))};
}

std::vector<const ControlDescription*> StackingOrder(const FormDescription& form) {
    const auto layer = [](ControlKind kind) { return kind == ControlKind::Image ? 0 : kind == ControlKind::Label ? 1 : 2; };
    std::vector<const ControlDescription*> order;
    for (int each = 0; each <= 2; ++each)
        for (const ControlDescription& c : form.Controls)
            if (layer(c.Kind) == each) order.push_back(&c);
    return order;
}

}  // namespace zur
