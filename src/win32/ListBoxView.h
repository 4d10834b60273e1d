// A list box control that shows one of the core's entry lists row by row and hands the user's
// selection back to it.
#pragma once

#include <windows.h>

#include "core/EntryList.h"

// The core list holds the truth: captions, persons and selected flags. The box follows each of its
// changes with the matching list-box message, never a rebuild. The box reports only that the user
// changed its selection; the view then hands the list the flags as they now stand.
class ListBoxView final : private zur::EntryListView {
public:
    ListBoxView(HWND box, zur::EntryList& entries);
    ~ListBoxView();
    ListBoxView(const ListBoxView&) = delete;
    ListBoxView& operator=(const ListBoxView&) = delete;

    // After LBN_SELCHANGE.
    void TakeUserSelection();

private:
    void EntryAppended(int index) override;
    void EntriesAppended(int first, int last) override;
    void EntryDeleted(int index) override;
    void EntriesExchanged(int i, int j) override;
    void EntriesCleared() override;
    void EntriesChanged(std::span<const int> rows) override;
    void SelectionChanged(int index) override;

    void Insert(int index);

    HWND box_;
    zur::EntryList& entries_;
};
