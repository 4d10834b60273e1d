// List-box messages for each change of an entry list, and the selection read back as a snapshot.
#include "win32/ListBoxView.h"

#include <vector>

#include "win32/Text.h"

namespace {
bool IsMulti(const zur::EntryList& entries) { return entries.SelectionKind() == zur::EntryList::Selection::Multi; }
}  // namespace

ListBoxView::ListBoxView(HWND box, zur::EntryList& entries) : box_(box), entries_(entries) {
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

void ListBoxView::EntryAppended(int index) { Insert(index); }

void ListBoxView::EntriesAppended(int first, int last) {
    // One repaint for all of them, and room for all made at once.
    SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box_, LB_INITSTORAGE, WPARAM(last - first + 1), LPARAM(32 * (last - first + 1)));
    for (int row = first; row <= last; ++row) Insert(row);
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_, nullptr, TRUE);
}

void ListBoxView::EntryDeleted(int index) { SendMessageW(box_, LB_DELETESTRING, WPARAM(index), 0); }

void ListBoxView::EntriesExchanged(int i, int j) {
    // Both rows end unselected, as the list's entries do; the list reports any flag that changes.
    for (int row : {i, j}) {
        SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
        Insert(row);
    }
}

void ListBoxView::EntriesChanged(std::span<const int> rows) {
    // One repaint for the whole change; each changed row's text is put anew, its flag follows.
    SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
    const LRESULT top = SendMessageW(box_, LB_GETTOPINDEX, 0, 0);
    for (int row : rows) {
        const bool selected = IsMulti(entries_) && SendMessageW(box_, LB_GETSEL, WPARAM(row), 0) > 0;
        SendMessageW(box_, LB_DELETESTRING, WPARAM(row), 0);
        Insert(row);
        if (selected) SendMessageW(box_, LB_SETSEL, TRUE, row);
    }
    SendMessageW(box_, LB_SETTOPINDEX, WPARAM(top), 0);
    SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_, nullptr, TRUE);
}

void ListBoxView::EntriesCleared() { SendMessageW(box_, LB_RESETCONTENT, 0, 0); }

void ListBoxView::SelectionChanged(int index) {
    if (!IsMulti(entries_)) {
        SendMessageW(box_, LB_SETCURSEL, WPARAM(entries_.CurrentIndex()), 0);
        return;
    }
    const bool selected = entries_.IsSelected(index);
    SendMessageW(box_, LB_SETSEL, selected, index);
    if (selected) SendMessageW(box_, LB_SETCARETINDEX, WPARAM(index), FALSE);  // scrolled into view
}
