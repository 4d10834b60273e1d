// Writes the descriptions field by field, in the names the page's script reads.
#include "web/Json.h"

#include <cstdio>

#include "core/ZUR_zadani.h"

namespace zur::web {

namespace {

std::string Colour(const std::optional<Rgb>& colour) {
    if (!colour) return "null";
    char text[16];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", colour->Red, colour->Green, colour->Blue);
    return text;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

// Fields joined into one object: {"a":1,"b":"x"}.
class Object {
public:
    Object& Field(std::string_view name, const std::string& json) {
        text_ += text_.empty() ? "{" : ",";
        text_ += Quoted(name) + ":" + json;
        return *this;
    }
    Object& Field(std::string_view name, int value) { return Field(name, std::to_string(value)); }
    Object& Text(std::string_view name, std::string_view value) { return Field(name, Quoted(value)); }
    std::string Done() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

template <typename Items, typename Write>
std::string Array(const Items& items, Write write) {
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1) text += ",";
        text += write(item);
    }
    return text + "]";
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
    }
    return "";
}

std::string ControlJson(const FormDescription& form, const ControlDescription& c) {
    return Object()
        .Text("kind", KindName(c.Kind))
        .Text("name", c.Name)
        .Text("parent", c.Parent)
        .Field("bounds", Object().Field("left", c.Bounds.Left).Field("top", c.Bounds.Top).Field("width", c.Bounds.Width)
                             .Field("height", c.Bounds.Height).Done())
        .Text("text", c.Text)
        .Field("tabOrder", c.TabOrder)
        .Field("fontHeight", c.FontHeight ? c.FontHeight : form.FontHeight)
        .Field("lineHeight", LineHeightOf(form, c))
        .Field("bold", Bool(c.Bold))
        .Field("colour", Colour(c.Colour))
        .Field("textColour", Colour(c.TextColour))
        .Field("enabled", Bool(c.Enabled))
        .Field("autoSize", Bool(c.AutoSize))
        .Field("multiSelect", Bool(c.MultiSelect))
        .Field("rowHeight", c.RowHeight)
        .Text("labelledBy", c.LabelledBy)
        .Text("accessibleName", AccessibleNameOf(form, c))
        .Field("hasHandler", Bool(c.OnEvent != Handler::None))
        .Done();
}

std::string Names(const std::vector<const ControlDescription*>& controls) {
    return Array(controls, [](const ControlDescription* c) { return Quoted(c->Name); });
}

// Each panel runs from its left to its right end in a bar as wide as the window's status bar.
std::string PanelsJson(const FormDescription& form) {
    int barWidth = 0;
    for (const ControlDescription& c : form.Controls)
        if (c.Kind == ControlKind::StatusBar) barWidth = c.Bounds.Width;
    std::string text = "[";
    for (std::size_t i = 0; i < form.StatusPanels.size(); ++i) {
        const StatusPanelDescription& panel = form.StatusPanels[i];
        const PanelSpan span = PanelSpanOf(form.StatusPanels, i, barWidth);
        if (i) text += ",";
        text += Object().Field("left", span.Left).Field("right", span.Right).Field("centred", Bool(panel.Centred))
                    .Text("accessibleName", panel.AccessibleName).Done();
    }
    return text + "]";
}

std::string FormJson(const FormDescription& form) {
    return Object()
        .Text("name", form.Name)
        .Text("caption", form.Caption)
        .Field("left", form.Left)
        .Field("top", form.Top)
        .Field("clientWidth", form.ClientWidth)
        .Field("clientHeight", form.ClientHeight)
        .Field("fontHeight", form.FontHeight)
        .Field("lineHeight", form.LineHeight)
        .Field("colour", Colour(form.Colour))
        .Text("startFocus", form.StartFocus)
        .Text("onClose", form.OnClose == Closing::EndProgram ? "endProgram" : "hide")
        .Field("runMenu", Bool(form.RunMenu))
        .Field("panels", PanelsJson(form))
        .Field("focusChain", Names(FocusChain(form)))
        .Field("readingOrder", Names(ReadingOrder(form)))
        .Field("controls", Array(form.Controls, [&](const ControlDescription& c) { return ControlJson(form, c); }))
        .Done();
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            quoted += c;  // UTF-8 passes as it is
        }
    }
    return quoted + "\"";
}

std::string DescriptionsJson(std::string_view applicationTitle) {
    const FormDescription* forms[] = {&FormMainForm, &FormReseniForm};
    return Object()
        .Field("forms", Array(forms, [](const FormDescription* form) { return FormJson(*form); }))
        .Field("faces", Array(DesignFaces,
                              [](const DesignFace& face) {
                                  return Quoted(face.Cut.empty() ? std::string(face.Family)
                                                                 : std::string(face.Family) + " " + std::string(face.Cut));
                              }))
        .Text("title", applicationTitle)
        .Done();
}

std::string MenuJson(const std::vector<RunMenuItem>& items) {
    return Array(items, [](const RunMenuItem& item) {
        return Object().Text("caption", item.Caption).Field("enabled", Bool(item.Enabled))
            .Field("command", int(item.Command)).Done();
    });
}

}  // namespace zur::web
