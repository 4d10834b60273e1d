// List-box messages for each change of an entry list and each current row and scrolling that the
// controller asks for, and the user's selection read back as a snapshot.
#include "win32/ListBoxView.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "win32/Text.h"

namespace {

// What one list-box message costs, in rows of the box's own that a removal or an insertion moves
// behind it, as measured under wine with 10,000 rows.
constexpr std::int64_t RowsMovedPerMessage = 2000;

// The places k of the longest chain of rows[k] that rises from place to place.
std::vector<bool> LongestRise(const std::vector<int>& rows) {
    std::vector<int> ends, before(rows.size(), -1);  // ends[m]: the place of the smallest end of a chain of m + 1
    for (int k = 0; k < int(rows.size()); ++k) {
        const auto at = std::lower_bound(ends.begin(), ends.end(), rows[std::size_t(k)],
                                         [&](int place, int row) { return rows[std::size_t(place)] < row; });
        if (at != ends.begin()) before[std::size_t(k)] = *(at - 1);
        if (at == ends.end())
            ends.push_back(k);
        else
            *at = k;
    }
    std::vector<bool> chain(rows.size());
    for (int k = ends.empty() ? -1 : ends.back(); k >= 0; k = before[std::size_t(k)]) chain[std::size_t(k)] = true;
    return chain;
}

}  // namespace

ListBoxView::ListBoxView(HWND box, const zur::EntryList& entries, const zur::ControlDescription& description)
    : box_(box), entries_(entries), scrollsSideways_(description.ScrollsSideways) {}

void ListBoxView::Freeze() {
    if (batching_ && !batchFrozen_) {
        batchFrozen_ = true;
        Freeze();
    }
    if (frozen_++ == 0) SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
}

void ListBoxView::Thaw() {
    if (--frozen_ > 0) return;
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_, nullptr, TRUE);
}

void ListBoxView::BeginBatch() { batching_ = true; }

void ListBoxView::EndBatch() {
    batching_ = false;
    if (std::exchange(batchFrozen_, false)) Thaw();
}

bool ListBoxView::Multi() const { return entries_.SelectionKind() == zur::EntryList::Selection::Multi; }

std::vector<bool> ListBoxView::UserFlags() const {
    const int count = entries_.Count();
    std::vector<bool> flags(static_cast<std::size_t>(count));
    if (Multi()) {
        std::vector<int> selected(std::size_t(std::max<LRESULT>(0, SendMessageW(box_, LB_GETSELCOUNT, 0, 0))));
        if (!selected.empty()) SendMessageW(box_, LB_GETSELITEMS, WPARAM(selected.size()), LPARAM(selected.data()));
        for (const int row : selected)
            if (row >= 0 && row < count) flags[std::size_t(row)] = true;
    } else if (const LRESULT current = SendMessageW(box_, LB_GETCURSEL, 0, 0); current >= 0 && current < count) {
        flags[std::size_t(current)] = true;
    }
    return flags;
}

int ListBoxView::Caret() const {
    const LRESULT caret = SendMessageW(box_, LB_GETCARETINDEX, 0, 0);
    return caret >= 0 && caret < entries_.Count() ? int(caret) : -1;
}

void ListBoxView::SetKeyboardRow(int row) {
    // The box brings the row into view, as it always does with its caret: as far as the first row
    // of the program's choice, which the controller's top row then takes on from there.
    if (Multi()) {
        // A box has always a row that the keyboard stands on: none leaves it where it is.
        if (row >= 0) SendMessageW(box_, LB_SETCARETINDEX, WPARAM(row), TRUE);
    } else if (row >= 0 && entries_.CurrentIndex() == row) {
        SendMessageW(box_, LB_SETCURSEL, WPARAM(row), 0);
    } else if (row >= 0) {
        SendMessageW(box_, LB_SETCARETINDEX, WPARAM(row), TRUE);  // taken only while no row is selected
    } else if (entries_.CurrentIndex() < 0) {
        // The caret stays at the row's place, where the first arrow key goes on.
        SendMessageW(box_, LB_SETCURSEL, WPARAM(-1), 0);
    }
}

int ListBoxView::TopRow() const { return int(SendMessageW(box_, LB_GETTOPINDEX, 0, 0)); }

void ListBoxView::SetTopRow(int row) {
    if (row != TopRow()) SendMessageW(box_, LB_SETTOPINDEX, WPARAM(row), 0);
}

int ListBoxView::RowsInView() const {
    RECT client;
    GetClientRect(box_, &client);
    return int(client.bottom) / std::max(1, int(SendMessageW(box_, LB_GETITEMHEIGHT, 0, 0)));
}

void ListBoxView::Insert(int index) {
    SendMessageW(box_, LB_INSERTSTRING, WPARAM(index), LPARAM(Wide(entries_.CaptionAt(index)).c_str()));
}

void ListBoxView::Follow(int first, int last) {
    persons_.insert(persons_.begin() + first, std::size_t(last - first + 1), nullptr);
    for (int row = first; row <= last; ++row) persons_[std::size_t(row)] = entries_.PersonAt(row);
}

// The box scrolls sideways only as far as it is told: its extent follows the widest caption, as
// rows come and go.
void ListBoxView::Measure(int first, int last) {
    if (!scrollsSideways_) return;
    widths_.resize(std::size_t(entries_.Count()));
    const HDC dc = GetDC(box_);
    const HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessageW(box_, WM_GETFONT, 0, 0)));
    for (int row = first; row <= last; ++row) {
        const std::wstring caption = Wide(entries_.CaptionAt(row));
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), int(caption.size()), &size);
        widths_[std::size_t(row)] = int(size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(box_, dc);
}

void ListBoxView::SetExtent() {
    if (!scrollsSideways_) return;
    const int widest = widths_.empty() ? 0 : *std::max_element(widths_.begin(), widths_.end());
    // The box draws a row's text a pixel in from its left edge; a pixel more keeps its last
    // letter clear of the right edge.
    SendMessageW(box_, LB_SETHORIZONTALEXTENT, WPARAM(widest ? widest + 3 : 0), 0);
}

void ListBoxView::FontChanged() {
    Measure(0, entries_.Count() - 1);
    SetExtent();
}

void ListBoxView::EntryAppended(int index) { EntriesAppended(index, index); }

void ListBoxView::EntriesAppended(int first, int last) {
    // One repaint for all of them, and room for all made at once.
    Freeze();
    SendMessageW(box_, LB_INITSTORAGE, WPARAM(last - first + 1), LPARAM(32 * (last - first + 1)));
    for (int row = first; row <= last; ++row) Insert(row);
    Follow(first, last);
    Measure(first, last);
    SetExtent();
    Thaw();
}

void ListBoxView::EntryDeleted(int index) {
    // The rows behind move up with their flags, and the caret stays at the row's place, as the
    // entries and the keyboard do.
    Freeze();
    SendMessageW(box_, LB_DELETESTRING, WPARAM(index), 0);
    persons_.erase(persons_.begin() + index);
    if (scrollsSideways_) {
        widths_.erase(widths_.begin() + index);
        SetExtent();
    }
    Thaw();
}

void ListBoxView::EntriesExchanged(int i, int j) {
    // Both rows end unselected, as the list's entries do; the list reports any flag that changes.
    Freeze();
    for (int row : {i, j}) {
        SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
        Insert(row);
    }
    std::swap(persons_[std::size_t(i)], persons_[std::size_t(j)]);
    Thaw();
}

void ListBoxView::EntriesChanged(int first, int last) {
    // A list box sets no row's text in place: a row is taken out and put in again, and each time
    // every row behind it moves. Most entries of a sort's range keep their order and only move
    // along (with all times different, every entry above a newcomer moves down one row), so the
    // box keeps the longest chain of entries that stay in order and takes out and puts in only the
    // others, found by where persons_ had them. Putting every row from first on anew, out from the
    // end backwards and back in order, moves no rows but takes two messages a row: where that is
    // cheaper, or where an entry cannot be told apart by its person, that is done instead.
    const int count = entries_.Count();
    std::unordered_map<const zur::TOsoba*, int> stood;  // the row of each person's entry before
    bool known = true;
    for (int row = first; row <= last && known; ++row)
        known = persons_[std::size_t(row)] && stood.emplace(persons_[std::size_t(row)], row).second;
    std::vector<int> from;  // for each row of the range, the row where its entry stood
    for (int row = first; row <= last && known; ++row) {
        const auto at = stood.find(entries_.PersonAt(row));
        known = at != stood.end();
        if (known) from.push_back(at->second);
    }
    std::vector<int> out, in;  // the entries' rows before and after, of those that move out of order
    if (known) {
        const std::vector<bool> kept = LongestRise(from);
        for (std::size_t k = 0; k < from.size(); ++k)
            if (!kept[k]) out.push_back(from[k]), in.push_back(first + int(k));
    }
    std::int64_t moved = 0;
    for (std::size_t k = 0; k < out.size(); ++k) moved += 2 * count - 2 - out[k] - in[k];
    const bool fromFirstOn =
        !known || 2 * std::int64_t(out.size()) + moved / RowsMovedPerMessage >= 2 * std::int64_t(count - first);
    // The caret, the anchor and the scrolling stay as they were; one repaint shows it all.
    Freeze();
    const LRESULT top = SendMessageW(box_, LB_GETTOPINDEX, 0, 0);
    const LRESULT caret = SendMessageW(box_, LB_GETCARETINDEX, 0, 0);
    const LRESULT anchor = Multi() ? SendMessageW(box_, LB_GETANCHORINDEX, 0, 0) : LB_ERR;
    if (fromFirstOn) {
        for (int row = count - 1; row >= first; --row) SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
        SendMessageW(box_, LB_INITSTORAGE, WPARAM(count - first), LPARAM(32 * (count - first)));
        for (int row = first; row < count; ++row) Insert(row);
        in.clear();
        for (int row = first; row < count; ++row) in.push_back(row);
    } else {
        // Out from the last row up, so that the rows still to go keep their numbers; in from the
        // first row down, each where every row before it already stands.
        std::sort(out.begin(), out.end());
        for (auto row = out.rbegin(); row != out.rend(); ++row) SendMessageW(box_, LB_DELETESTRING, WPARAM(*row), 0);
        for (const int row : in) Insert(row);
    }
    for (int row = first; row <= last; ++row) persons_[std::size_t(row)] = entries_.PersonAt(row);
    // A row put in anew comes unselected: it takes its entry's flag.
    for (const int row : in)
        if (entries_.IsSelected(row)) {
            if (Multi())
                SendMessageW(box_, LB_SETSEL, TRUE, row);
            else
                SendMessageW(box_, LB_SETCURSEL, WPARAM(row), 0);
        }
    if (anchor >= first) SendMessageW(box_, LB_SETANCHORINDEX, WPARAM(anchor), 0);
    if (caret >= first) SendMessageW(box_, LB_SETCARETINDEX, WPARAM(caret), TRUE);
    SendMessageW(box_, LB_SETTOPINDEX, WPARAM(top), 0);
    Measure(first, last);
    SetExtent();
    Thaw();
}

void ListBoxView::EntriesCleared() {
    Freeze();
    SendMessageW(box_, LB_RESETCONTENT, 0, 0);
    persons_.clear();
    widths_.clear();
    SetExtent();
    Thaw();
}

void ListBoxView::SelectionChanged(int index) { Mirror(index, index); }
void ListBoxView::SelectionsChanged(int first, int last) { Mirror(first, last); }

void ListBoxView::Mirror(int first, int last) {
    const LRESULT top = SendMessageW(box_, LB_GETTOPINDEX, 0, 0);
    if (!Multi()) {
        // Selecting moves the caret to the row and scrolls to it; the row is the current one then.
        const int current = entries_.CurrentIndex();
        if (SendMessageW(box_, LB_GETCURSEL, 0, 0) == current) return;
        Freeze();
        SendMessageW(box_, LB_SETCURSEL, WPARAM(current), 0);
        if (SendMessageW(box_, LB_GETTOPINDEX, 0, 0) != top) SendMessageW(box_, LB_SETTOPINDEX, WPARAM(top), 0);
        Thaw();
        return;
    }
    const LRESULT caret = SendMessageW(box_, LB_GETCARETINDEX, 0, 0);
    const LRESULT anchor = SendMessageW(box_, LB_GETANCHORINDEX, 0, 0);
    // Each run of rows whose flag is to change the same way at once, by the messages that leave
    // the caret, the anchor and the scrolling alone where the system's box does so.
    bool changed = false;
    for (int row = first; row <= last;) {
        const bool flag = entries_.IsSelected(row);
        if ((SendMessageW(box_, LB_GETSEL, WPARAM(row), 0) > 0) == flag) {
            ++row;
            continue;
        }
        int end = row;
        while (end < last && entries_.IsSelected(end + 1) == flag &&
               (SendMessageW(box_, LB_GETSEL, WPARAM(end + 1), 0) > 0) != flag)
            ++end;
        if (!std::exchange(changed, true)) Freeze();
        if (flag)
            SendMessageW(box_, LB_SELITEMRANGEEX, WPARAM(row), LPARAM(end));
        else if (row < end)
            SendMessageW(box_, LB_SELITEMRANGEEX, WPARAM(end), LPARAM(row));  // backwards: deselects
        else
            SendMessageW(box_, LB_SETSEL, FALSE, row);
        row = end + 1;
    }
    if (SendMessageW(box_, LB_GETANCHORINDEX, 0, 0) != anchor) SendMessageW(box_, LB_SETANCHORINDEX, WPARAM(anchor), 0);
    if (SendMessageW(box_, LB_GETCARETINDEX, 0, 0) != caret) SendMessageW(box_, LB_SETCARETINDEX, WPARAM(caret), TRUE);
    if (SendMessageW(box_, LB_GETTOPINDEX, 0, 0) != top) SendMessageW(box_, LB_SETTOPINDEX, WPARAM(top), 0);
    if (changed) Thaw();
}
