// List-box messages for each change of an entry list, and the selection read back as a snapshot.
#include "win32/ListBoxView.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "win32/Text.h"

namespace {

bool IsMulti(const zur::EntryList& entries) { return entries.SelectionKind() == zur::EntryList::Selection::Multi; }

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

ListBoxView::ListBoxView(HWND box, zur::EntryList& entries, const zur::ControlDescription& description)
    : box_(box), entries_(entries), showsNewest_(description.ShowsNewest),
      scrollsSideways_(description.ScrollsSideways) {
    entries_.SetView(this);
}

ListBoxView::~ListBoxView() { entries_.SetView(nullptr); }

void ListBoxView::TakeUserSelection() {
    std::vector<bool> flags(std::size_t(entries_.Count()));
    if (IsMulti(entries_)) {
        for (int i = 0; i < entries_.Count(); ++i) flags[std::size_t(i)] = SendMessageW(box_, LB_GETSEL, WPARAM(i), 0) > 0;
    } else if (const LRESULT current = SendMessageW(box_, LB_GETCURSEL, 0, 0); current >= 0 && current < entries_.Count()) {
        flags[std::size_t(current)] = true;
    }
    entries_.ApplySelection(flags);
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

void ListBoxView::ShowNewest() {
    // The box stops at the top row from which the last one is in view.
    if (showsNewest_) SendMessageW(box_, LB_SETTOPINDEX, WPARAM(entries_.Count() - 1), 0);
}

void ListBoxView::EntryAppended(int index) { EntriesAppended(index, index); }

void ListBoxView::EntriesAppended(int first, int last) {
    // One repaint for all of them, and room for all made at once.
    SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box_, LB_INITSTORAGE, WPARAM(last - first + 1), LPARAM(32 * (last - first + 1)));
    for (int row = first; row <= last; ++row) Insert(row);
    Follow(first, last);
    Measure(first, last);
    SetExtent();
    ShowNewest();
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_, nullptr, TRUE);
}

void ListBoxView::EntryDeleted(int index) {
    SendMessageW(box_, LB_DELETESTRING, WPARAM(index), 0);
    persons_.erase(persons_.begin() + index);
    if (!scrollsSideways_) return;
    widths_.erase(widths_.begin() + index);
    SetExtent();
}

void ListBoxView::EntriesExchanged(int i, int j) {
    // Both rows end unselected, as the list's entries do; the list reports any flag that changes.
    for (int row : {i, j}) {
        SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
        Insert(row);
    }
    std::swap(persons_[std::size_t(i)], persons_[std::size_t(j)]);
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
    // The flags, the caret, the anchor and the scrolling stay as they were; one repaint shows it all.
    SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
    const LRESULT top = SendMessageW(box_, LB_GETTOPINDEX, 0, 0);
    const LRESULT caret = SendMessageW(box_, LB_GETCARETINDEX, 0, 0);
    std::vector<int> selected;
    LRESULT anchor = LB_ERR;
    if (IsMulti(entries_)) {
        anchor = SendMessageW(box_, LB_GETANCHORINDEX, 0, 0);
        selected.resize(std::size_t(std::max<LRESULT>(0, SendMessageW(box_, LB_GETSELCOUNT, 0, 0))));
        if (!selected.empty())
            SendMessageW(box_, LB_GETSELITEMS, WPARAM(selected.size()), LPARAM(selected.data()));
    } else if (const LRESULT current = SendMessageW(box_, LB_GETCURSEL, 0, 0); current >= 0) {
        selected.push_back(int(current));
    }
    if (fromFirstOn) {
        for (int row = count - 1; row >= first; --row) SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
        SendMessageW(box_, LB_INITSTORAGE, WPARAM(count - first), LPARAM(32 * (count - first)));
        for (int row = first; row < count; ++row) Insert(row);
    } else {
        // Out from the last row up, so that the rows still to go keep their numbers; in from the
        // first row down, each where every row before it already stands.
        std::sort(out.begin(), out.end());
        for (auto row = out.rbegin(); row != out.rend(); ++row) SendMessageW(box_, LB_DELETESTRING, WPARAM(*row), 0);
        for (const int row : in) Insert(row);
    }
    for (int row = first; row <= last; ++row) persons_[std::size_t(row)] = entries_.PersonAt(row);
    for (const int row : selected) {
        if (row < first) continue;
        if (IsMulti(entries_))
            SendMessageW(box_, LB_SETSEL, TRUE, row);
        else
            SendMessageW(box_, LB_SETCURSEL, WPARAM(row), 0);
    }
    if (anchor >= first) SendMessageW(box_, LB_SETANCHORINDEX, WPARAM(anchor), 0);
    if (caret >= first) SendMessageW(box_, LB_SETCARETINDEX, WPARAM(caret), FALSE);
    SendMessageW(box_, LB_SETTOPINDEX, WPARAM(top), 0);
    Measure(first, last);
    SetExtent();
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_, nullptr, TRUE);
}

void ListBoxView::EntriesCleared() {
    SendMessageW(box_, LB_RESETCONTENT, 0, 0);
    persons_.clear();
    widths_.clear();
    SetExtent();
}

void ListBoxView::SelectionChanged(int index) {
    if (!IsMulti(entries_)) {
        SendMessageW(box_, LB_SETCURSEL, WPARAM(entries_.CurrentIndex()), 0);
        return;
    }
    const bool selected = entries_.IsSelected(index);
    SendMessageW(box_, LB_SETSEL, selected, index);
    if (selected) SendMessageW(box_, LB_SETCARETINDEX, WPARAM(index), FALSE);  // scrolled into view
}
