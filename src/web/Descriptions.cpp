// Makes the descriptions' objects in the names the page's script reads.
#include "web/Descriptions.h"

#include <initializer_list>
#include <string>

#include "core/FormTable.h"
#include "core/ProgramTexts.h"

namespace zur::web {

namespace {

using emscripten::val;

val Text(std::string_view text) { return val(std::string(text)); }

val Colour(const std::optional<Rgb>& colour) {
    if (!colour) return val::null();
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour->Red, colour->Green, colour->Blue}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return val(text);
}

struct Field {
    const char* Name;
    val Value;
};

val Object(std::initializer_list<Field> fields) {
    val object = val::object();
    for (const Field& field : fields) object.set(field.Name, field.Value);
    return object;
}

template <typename Items, typename Make>
val Array(const Items& items, Make make) {
    val array = val::array();
    int at = 0;
    for (const auto& item : items) array.set(at++, make(item));
    return array;
}

std::string_view KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Edit: return "edit";
    case ControlKind::Button: return "button";
    case ControlKind::ListBox: return "listbox";
    case ControlKind::GroupBox: return "groupbox";
    case ControlKind::Image: return "image";
    case ControlKind::StatusBar: return "statusbar";
    case ControlKind::PaintBox: return "paintbox";
    }
    return "";
}

val Control(const FormDescription& form, const ControlDescription& c) {
    return Object({
        {"kind", Text(KindName(c.Kind))},
        {"id", val(int(c.Id))},
        {"name", Text(c.Name())},
        {"parent", Text(c.Parent)},
        {"bounds", Object({{"left", val(c.Bounds.Left)}, {"top", val(c.Bounds.Top)},
                           {"width", val(c.Bounds.Width)}, {"height", val(c.Bounds.Height)}})},
        {"text", Text(c.Text)},
        {"fontHeight", val(c.FontHeight ? c.FontHeight : form.FontHeight)},
        {"lineHeight", val(LineHeightOf(form, c))},
        {"bold", val(c.Bold)},
        {"colour", Colour(c.Colour)},
        {"textColour", Colour(c.TextColour)},
        {"enabled", val(c.Enabled)},
        {"autoSize", val(c.AutoSize)},
        {"multiSelect", val(c.MultiSelect)},
        {"rowHeight", val(c.RowHeight)},
        {"scrollsSideways", val(c.ScrollsSideways)},
        {"labelledBy", Text(c.LabelledBy)},
        {"accessibleName", Text(AccessibleNameOf(form, c))},
    });
}

val Names(const std::vector<const ControlDescription*>& controls) {
    return Array(controls, [](const ControlDescription* c) { return Text(c->Name()); });
}

// Each panel runs from its left to its right end in a bar as wide as the window's status bar.
val Panels(const FormDescription& form) {
    int barWidth = 0;
    for (const ControlDescription& c : form.Controls)
        if (c.Kind == ControlKind::StatusBar) barWidth = c.Bounds.Width;
    val panels = val::array();
    for (std::size_t i = 0; i < form.StatusPanels.size(); ++i) {
        const StatusPanelDescription& panel = form.StatusPanels[i];
        const PanelSpan span = PanelSpanOf(form.StatusPanels, i, barWidth);
        panels.set(int(i), Object({{"left", val(span.Left)}, {"right", val(span.Right)}, {"centred", val(panel.Centred)},
                                   {"accessibleName", Text(panel.AccessibleName)}}));
    }
    return panels;
}

val Form(const FormDescription& form) {
    // The page's window is the screen.
    const val window = val::global("window");
    const Point place = PlaceOnScreen(form, {0, 0, window["innerWidth"].as<int>(), window["innerHeight"].as<int>()});
    return Object({
        {"id", val(int(form.Id))},
        {"name", Text(form.Name)},
        {"caption", Text(form.Caption)},
        {"left", val(place.X)},
        {"top", val(place.Y)},
        {"clientWidth", val(form.ClientWidth)},
        {"clientHeight", val(form.ClientHeight)},
        {"fontHeight", val(form.FontHeight)},
        {"lineHeight", val(form.LineHeight)},
        {"colour", Colour(form.Colour)},
        {"runMenu", val(form.RunMenu)},
        {"resizable", val(form.Resizable)},
        {"minClientWidth", val(form.MinClientWidth)},
        {"minClientHeight", val(form.MinClientHeight)},
        {"panels", Panels(form)},
        {"readingOrder", Names(ReadingOrder(form))},
        {"controls", Array(form.Controls, [&](const ControlDescription& c) { return Control(form, c); })},
    });
}

}  // namespace

val Descriptions(std::string_view applicationTitle) {
    return Object({
        {"forms", Array(Forms, [](const FormDescription* form) { return Form(*form); })},
        {"faces", Array(DesignFaces,
                        [](const DesignFace& face) {
                            return Text(face.Cut.empty() ? std::string(face.Family)
                                                         : std::string(face.Family) + " " + std::string(face.Cut));
                        })},
        {"title", Text(applicationTitle)},
        {"timerInterval", val(TimerInterval)},
        {"texts", Object({{"minimise", Text(MinimiseButtonText)}, {"close", Text(CloseButtonText)},
                          {"restoreWindow", Text(RestoreWindowText)}, {"runMenu", Text(RunMenuName)}})},
    });
}

val Menu(std::span<const RunMenuItem> items) {
    return Array(items, [](const RunMenuItem& item) {
        return Object({{"caption", Text(item.Caption)}, {"enabled", val(item.Enabled)}, {"command", val(int(item.Command))}});
    });
}

}  // namespace zur::web
