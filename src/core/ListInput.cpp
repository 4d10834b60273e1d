// The rules of the lists' input, and the relay that keeps each list's view and port up to date.
#include "core/ListInput.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Assert.h"

namespace zur {

namespace {

std::vector<bool> OnlyRow(int count, int row) {
    std::vector<bool> flags(static_cast<std::size_t>(count));
    flags[std::size_t(row)] = true;
    return flags;
}

std::vector<bool> RowsBetween(int count, int a, int b) {
    std::vector<bool> flags(static_cast<std::size_t>(count));
    for (int i = std::min(a, b); i <= std::max(a, b); ++i) flags[std::size_t(i)] = true;
    return flags;
}

std::vector<bool> FlagsOf(const EntryList& list) {
    std::vector<bool> flags(std::size_t(list.Count()));
    for (int i = list.NextSelected(0); i >= 0; i = list.NextSelected(i + 1)) flags[std::size_t(i)] = true;
    return flags;
}

}  // namespace

// Stands between a list and the view that shows it: it hands every change on, and keeps where the
// keyboard stands in the list, which the rules of the list's input and the program's choices move.
struct TListInput::Relay final : EntryListView {
    Relay(TListInput& input, ControlId list_)
        : in(input), c(input.c_), id(list_), list(input.c_.ListOf(list_)) {
        list.SetView(this);
    }
    ~Relay() { list.SetView(nullptr); }

    // The view of a window that is not shown hears nothing, and catches up when the window is
    // shown again: so a hidden log or solution window costs nothing per tick.
    bool Shown() const { return c.State(FormOf(id)) == WindowState::Shown; }
    // Whether the view and the port are to hear of a change now; a window shown again after it
    // missed changes catches up first, this change with it.
    bool Live() {
        if (!Shown()) {
            stale = true;
            return false;
        }
        if (!stale) return true;
        Wake();
        return false;
    }
    // Tells the view of a change, if it is to hear of it now.
    template <class Change>
    void Tell(Change&& change) {
        if (!Live() || !view) return;
        ++telling;
        change(*view);
        Told();
    }
    // A toolkit may report its view while it carries out what it is told (a row wider than the
    // list brings a horizontal scroll bar, which hides a row): the rows in view that changed
    // meanwhile are taken once it is done.
    void Told() {
        if (--telling == 0 && resizedFrom > 0) Resized(top, std::exchange(resizedFrom, 0));
    }
    // The rows that the program last brought into view stay in view as the list shows more rows or
    // fewer, where they were in view before: the newest line of a log among them.
    void Resized(int topBefore, int rowsBefore) {
        if (inView && inView->first >= topBefore && inView->first < topBefore + rowsBefore)
            in.ScrollIntoView(id, inView->first, inView->second);
    }
    // The window is shown: the view is told the list afresh, its keyboard row and its top row.
    void Wake() {
        if (!stale) return;
        stale = false;
        ++telling;
        if (view) {
            view->EntriesCleared();
            if (const int count = list.Count(); count > 0) {
                view->EntriesAppended(0, count - 1);
                for (int i = list.NextSelected(0); i >= 0; i = list.NextSelected(i + 1)) view->SelectionChanged(i);
            }
        }
        if (WindowPort* port = c.PortOf(id)) {
            // A view told the list afresh has no keyboard row of its own.
            if (keyboardRow != sentKeyboardRow || (view && keyboardRow >= 0)) port->SetKeyboardRow(id, keyboardRow);
            // A view told the list afresh stands at its top.
            if (topMoved || (view && top > 0)) port->SetTopRow(id, top);
        }
        sentKeyboardRow = keyboardRow;
        topMoved = false;
        Told();
    }

    void EntryAppended(int index) override {
        Tell([&](EntryListView& v) { v.EntryAppended(index); });
        Appended(index);
        LogChanged();
    }
    void EntriesAppended(int first, int last) override {
        Tell([&](EntryListView& v) { v.EntriesAppended(first, last); });
        Appended(last);
        LogChanged();
    }
    void EntryDeleted(int index) override {
        Tell([&](EntryListView& v) { v.EntryDeleted(index); });
        LogChanged();
        // The keyboard stays at the removed entry's place (at the new last row, when the last went):
        // the first movement key puts the keyboard on the entry that now stands there.
        const int count = list.Count();
        if (caret > index) --caret;
        caret = std::max(0, std::min(caret, count - 1));
        if (anchor == index) anchor = -1;
        if (anchor > index) --anchor;
        if (keyboardRow == index) in.SetKeyboardRow(id, -1, false);
        else if (keyboardRow > index) in.SetKeyboardRow(id, keyboardRow - 1, false);
        if (inView) {
            auto& [first, last] = *inView;
            if (first > index) --first;
            if (last > index) --last;
            if (count == 0) inView.reset();
            else inView = {std::min(first, count - 1), std::min(std::max(first, last), count - 1)};
        }
        // The rows below move up as a list box scrolls no further than its last row.
        if (top > 0) in.SetTop(id, top);
    }
    void EntriesExchanged(int i, int j) override {
        Tell([&](EntryListView& v) { v.EntriesExchanged(i, j); });
    }
    void EntriesCleared() override {
        Tell([&](EntryListView& v) { v.EntriesCleared(); });
        LogChanged();
        caret = 0;
        anchor = -1;
        top = 0;  // an empty list stands at its top
        inView.reset();
        in.SetKeyboardRow(id, -1, false);
    }
    void SelectionChanged(int index) override {
        Tell([&](EntryListView& v) { v.SelectionChanged(index); });
        if (!user) ProgramChose(index, index);
    }
    void EntriesChanged(int first, int last) override {
        Tell([&](EntryListView& v) { v.EntriesChanged(first, last); });
    }
    void SelectionsChanged(int first, int last) override {
        Tell([&](EntryListView& v) { v.SelectionsChanged(first, last); });
        if (!user) ProgramChose(first, last);
    }

    // The timeline draws what the log tells: it changes with every line that comes or goes.
    void LogChanged() {
        if (id == ControlId::ListBoxPrubeh) c.TimelineChanged();
    }
    // Rows appended to a list that shows the newest bring its last row into view.
    void Appended(int last) {
        if (Control(id).ShowsNewest) in.ScrollIntoView(id, last, last);
    }
    // The program selected rows (the planned pair, the fastest behind the tunnel): the first of them
    // takes the keyboard, and all come into view as far as they fit, the first at least. A range that
    // Shift extends still starts where the user's last click or key put it, as in the native
    // Windows list box.
    void ProgramChose(int first, int last) {
        // A sort reports every row whose flag it cleared: only the few that are set are walked.
        const int firstSelected = list.NextSelected(first);
        if (firstSelected < 0 || firstSelected > last) return;
        int lastSelected = firstSelected;
        for (int i = list.NextSelected(firstSelected + 1); i >= 0 && i <= last; i = list.NextSelected(i + 1))
            lastSelected = i;
        in.SetKeyboardRow(id, firstSelected, false);  // the anchor stays where the user put it
        in.ScrollIntoView(id, firstSelected, lastSelected);
    }

    TListInput& in;
    TController& c;
    ControlId id;
    EntryList& list;
    EntryListView* view = nullptr;
    int keyboardRow = -1;  // the row that the keyboard stands on, or -1
    int caret = 0;     // where it goes on while it stands on no row
    int anchor = -1;   // where a range that Shift extends starts
    bool user = false;  // set while the user's choice is applied, which the view hears of too
    int sentKeyboardRow = -1;  // the keyboard row as the port last heard it
    bool stale = false;  // the view missed changes while its window was not shown
    int top = 0;  // the row first in view
    bool topMoved = false;  // the top row moved while the window was not shown
    int rows = 0;  // the rows that the list shows whole, as its toolkit last reported; 0: not yet
    std::optional<std::pair<int, int>> inView;  // the rows that the program last brought into view
    int telling = 0;  // set while the view or the port is told a change
    int resizedFrom = 0;  // the rows in view before they changed meanwhile; 0: they did not
};

TListInput::TListInput(TController& controller) : c_(controller) {
    // A relay for each list box, in the order of the one table of them.
    for (const ListBoxOfList& list : ListBoxes) relays_.push_back(std::make_unique<Relay>(*this, list.Box));
}

TListInput::~TListInput() = default;

TListInput::Relay& TListInput::RelayOf(ControlId list) const {
    const auto found = std::find_if(std::begin(ListBoxes), std::end(ListBoxes),
                                    [list](const ListBoxOfList& box) { return box.Box == list; });
    ZUR_ASSERT(found != std::end(ListBoxes));
    return *relays_[std::size_t(found - std::begin(ListBoxes))];
}

void TListInput::SetView(ControlId list, EntryListView* view) {
    Relay& relay = RelayOf(list);
    relay.view = view;
    // The list tells the relay, and through it the new view, of everything that it holds.
    relay.list.SetView(nullptr);
    relay.list.SetView(&relay);
}

int TListInput::KeyboardRow(ControlId list) const { return RelayOf(list).keyboardRow; }
int TListInput::AnchorRow(ControlId list) const { return RelayOf(list).anchor; }

void TListInput::RowClicked(ControlId list, int row, Modifiers modifiers) {
    const EntryList& entries = c_.ListOf(list);
    const int count = entries.Count();
    if (row < 0 || row >= count) return;  // beside the rows: nothing changes
    const Relay& relay = RelayOf(list);
    if (entries.SelectionKind() == EntryList::Selection::Single || (!modifiers.Shift && !modifiers.Control)) {
        Choose(list, OnlyRow(count, row), row, true);
    } else if (modifiers.Shift) {
        Choose(list, RowsBetween(count, relay.anchor < 0 ? row : relay.anchor, row), row, false);
    } else {
        std::vector<bool> flags = FlagsOf(entries);
        flags[std::size_t(row)] = !flags[std::size_t(row)];
        Choose(list, std::move(flags), row, true);
    }
}

bool TListInput::KeyDown(ControlId list, Key key, Modifiers modifiers) {
    const EntryList& entries = c_.ListOf(list);
    const Relay& relay = RelayOf(list);
    const int count = entries.Count();
    const bool multi = entries.SelectionKind() == EntryList::Selection::Multi;
    if (modifiers.Alt) return false;
    int move = 0;
    switch (key) {
    case Key::Down: move = 1; break;
    case Key::Up: move = -1; break;
    case Key::PageDown: move = RowsPerPage(list); break;
    case Key::PageUp: move = -RowsPerPage(list); break;
    case Key::Home: move = -count; break;
    case Key::End: move = count; break;
    case Key::Space: {
        if (count == 0) return true;
        const int row = relay.keyboardRow < 0 ? std::min(relay.caret, count - 1) : relay.keyboardRow;
        if (!multi) {
            Choose(list, OnlyRow(count, row), row, true);
            return true;
        }
        // Space selects the entry at the keyboard row; Ctrl+Space turns its flag over.
        std::vector<bool> flags = FlagsOf(entries);
        flags[std::size_t(row)] = !(modifiers.Control && flags[std::size_t(row)]);
        Choose(list, std::move(flags), row, true);
        return true;
    }
    default: return false;
    }
    if (count == 0) return true;
    // With the keyboard on no row, whichever of these keys comes first puts it on the entry at its
    // place, as the native Windows list box does.
    const int row =
        relay.keyboardRow < 0 ? std::min(relay.caret, count - 1) : std::clamp(relay.keyboardRow + move, 0, count - 1);
    if (!multi || (!modifiers.Shift && !modifiers.Control)) {
        Choose(list, OnlyRow(count, row), row, true);
    } else if (modifiers.Shift) {
        Choose(list, RowsBetween(count, relay.anchor < 0 ? row : relay.anchor, row), row, false);
    } else {
        SetKeyboardRow(list, row, true);  // Ctrl moves the keyboard alone
    }
    return true;
}

void TListInput::UserSelection(ControlId list, const std::vector<bool>& flags, int keyboardRow) {
    Choose(list, flags, keyboardRow, false);
}

void TListInput::Choose(ControlId list, std::vector<bool> flags, int keyboardRow, bool newAnchor) {
    Relay& relay = RelayOf(list);
    SetKeyboardRow(list, keyboardRow, true);
    if (newAnchor) relay.anchor = keyboardRow;
    EntryList& entries = c_.ListOf(list);
    if (flags == FlagsOf(entries)) return;
    relay.user = true;
    entries.ApplySelection(flags);
    relay.user = false;
    c_.Handle(Control(list).OnEvent);
}

void TListInput::SetKeyboardRow(ControlId list, int row, bool bringIntoView) {
    Relay& relay = RelayOf(list);
    if (row >= 0) relay.caret = row;
    if (relay.keyboardRow != row) {
        relay.keyboardRow = row;
        if (relay.Live()) {
            relay.sentKeyboardRow = row;
            if (WindowPort* port = c_.PortOf(list)) port->SetKeyboardRow(list, row);
        }
    }
    if (bringIntoView && row >= 0) ScrollIntoView(list, row, row);
}

void TListInput::ScrollIntoView(ControlId list, int first, int last) {
    Relay& relay = RelayOf(list);
    relay.inView = {first, last};
    const int top = relay.top, shown = RowsShown(list);
    if (first < top)
        SetTop(list, first);
    else if (last >= top + shown)
        SetTop(list, std::min(first, last - shown + 1));
}

void TListInput::SetTop(ControlId list, int row) {
    Relay& relay = RelayOf(list);
    row = std::max(0, std::min(row, relay.list.Count() - RowsShown(list)));
    if (row == relay.top) return;
    relay.top = row;
    relay.topMoved = true;
    if (!relay.Live()) return;  // told as the window is shown, or just now as it caught up
    relay.topMoved = false;
    if (WindowPort* port = c_.PortOf(list)) {
        ++relay.telling;
        port->SetTopRow(list, row);
        relay.Told();
    }
}

void TListInput::Scrolled(ControlId list, int topRow, int rowsInView) {
    Relay& relay = RelayOf(list);
    const int before = RowsShown(list);
    relay.rows = std::max(1, rowsInView);  // a row cut at the bottom is one that the list shows
    const bool resized = relay.rows != before;
    // A list being told a change, or one that missed changes while its window was away, is about
    // to stand where the controller puts it: only its rows in view count now.
    if (relay.telling > 0 || !relay.Shown() || relay.stale) {
        if (resized && relay.resizedFrom == 0) relay.resizedFrom = before;
        return;
    }
    const int topBefore = std::exchange(relay.top, std::max(0, topRow));
    if (resized) relay.Resized(topBefore, before);
}

int TListInput::TopRow(ControlId list) const { return RelayOf(list).top; }

void TListInput::CatchUp(FormId form) {
    for (const std::unique_ptr<Relay>& relay : relays_)
        if (FormOf(relay->id) == form) {
            relay->Wake();
            // Rows in view that changed while the window was away, with nothing else missed.
            if (relay->telling == 0 && relay->resizedFrom > 0)
                relay->Resized(relay->top, std::exchange(relay->resizedFrom, 0));
        }
}

int TListInput::RowsShown(ControlId list) const {
    if (const int reported = RelayOf(list).rows; reported > 0) return reported;
    // Until its toolkit tells, the rows that its designed frame holds whole.
    return RowsInFrame(Control(list), c_.Bounds(list).Height);
}

// The rows that the list shows whole, less the one that stays in view.
int TListInput::RowsPerPage(ControlId list) const { return std::max(1, RowsShown(list) - 1); }

}  // namespace zur
