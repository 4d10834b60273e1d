// The program's four windows as one table: each window and each control found by its identifier,
// and the checks, made as the program is compiled, that the descriptions agree with the identifiers.
#pragma once

#include <array>
#include <optional>

#include "core/LogForm.h"
#include "core/MainForm.h"
#include "core/SolutionForm.h"
#include "core/TimelineForm.h"

namespace zur {

// The program's windows, in the order of their identifiers: the task entry window, the solution
// window, the log window and the timeline window.
inline constexpr std::array<const FormDescription*, FormCount> Forms = {&FormMainForm, &FormReseniForm,
                                                                        &FormPrubehForm, &FormOsaForm};

constexpr const FormDescription& Form(FormId form) { return *Forms[std::size_t(form)]; }

namespace detail {
// Every control's description by its identifier.
constexpr std::array<const ControlDescription*, ControlCount> ControlTable() {
    std::array<const ControlDescription*, ControlCount> table{};
    for (const FormDescription* form : Forms)
        for (const ControlDescription& c : form->Controls) table[std::size_t(c.Id)] = &c;
    return table;
}
inline constexpr std::array<const ControlDescription*, ControlCount> Controls = ControlTable();

constexpr bool IsControlOf(const FormDescription& form, std::string_view name) {
    for (const ControlDescription& c : form.Controls)
        if (c.Name() == name) return true;
    return false;
}

// Each window is at its identifier's place, and only one that the user sizes may be maximised or
// have a minimum size, at most its size at design; every identifier has one control; the names
// that descriptions refer to are controls of the same window.
constexpr bool DescriptionsAgree() {
    int controls = 0;
    for (std::size_t f = 0; f < Forms.size(); ++f) {
        const FormDescription& form = *Forms[f];
        if (std::size_t(form.Id) != f || !IsControlOf(form, form.StartFocus)) return false;
        if (form.Maximisable && !form.Resizable) return false;
        if (form.Resizable && (form.MinClientWidth > form.ClientWidth || form.MinClientHeight > form.ClientHeight))
            return false;
        for (const ControlDescription& c : form.Controls) {
            ++controls;
            if (Controls[std::size_t(c.Id)] != &c) return false;
            if (!c.Parent.empty() && !IsControlOf(form, c.Parent)) return false;
            if (!c.LabelledBy.empty() && !IsControlOf(form, c.LabelledBy)) return false;
        }
    }
    return controls == ControlCount;
}
}  // namespace detail

static_assert(detail::DescriptionsAgree(), "every control once, its references its window's");

constexpr const ControlDescription& Control(ControlId control) { return *detail::Controls[std::size_t(control)]; }

// The control of that name in the window; for the names that the descriptions refer to
// (a parent, a label, the start focus), which the checks above have found.
constexpr ControlId IdOf(const FormDescription& form, std::string_view name) { return Control(form, name).Id; }

namespace detail {
// What the program asks of a control or a window on every event, worked out as it compiles.
struct Relations {
    std::array<FormId, ControlCount> form{};
    std::array<int, ControlCount> parent{};  // the frame's identifier, or -1 for the window itself
    std::array<ControlId, FormCount> startFocus{};
};
constexpr Relations RelationTable() {
    Relations r;
    for (const FormDescription* form : Forms) {
        r.startFocus[std::size_t(form->Id)] = IdOf(*form, form->StartFocus);
        for (const ControlDescription& c : form->Controls) {
            r.form[std::size_t(c.Id)] = form->Id;
            r.parent[std::size_t(c.Id)] = c.Parent.empty() ? -1 : int(IdOf(*form, c.Parent));
        }
    }
    return r;
}
inline constexpr Relations Related = RelationTable();
}  // namespace detail

// The window that holds the control.
constexpr FormId FormOf(ControlId control) { return detail::Related.form[std::size_t(control)]; }
// The frame that holds the control, if it stands in one.
constexpr std::optional<ControlId> ParentOf(ControlId control) {
    const int parent = detail::Related.parent[std::size_t(control)];
    return parent < 0 ? std::nullopt : std::optional(ControlId(parent));
}
// The control that has the focus when the window first becomes active.
constexpr ControlId StartFocusOf(FormId form) { return detail::Related.startFocus[std::size_t(form)]; }

}  // namespace zur
