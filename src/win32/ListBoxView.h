// A list box control that shows one of the core's entry lists row by row and hands the user's
// selection back to it.
#pragma once

#include <windows.h>

#include <vector>

#include "core/EntryList.h"
#include "core/Forms.h"

// The core list holds the truth: captions, persons and selected flags. The box follows each of its
// changes with the matching list-box messages, never a rebuild of the whole box: a sort puts the
// rows from the first that it changed on anew. The box reports only that the user changed its
// selection; the view then hands the list the flags as they now stand.
class ListBoxView final : private zur::EntryListView {
public:
    // The box as its description has it: a box that shows the newest entries scrolls to its last
    // row whenever rows are appended; one that scrolls sideways (its style with WS_HSCROLL) keeps
    // its horizontal extent at its widest row.
    ListBoxView(HWND box, zur::EntryList& entries, const zur::ControlDescription& description);
    ~ListBoxView();
    ListBoxView(const ListBoxView&) = delete;
    ListBoxView& operator=(const ListBoxView&) = delete;

    // After LBN_SELCHANGE.
    void TakeUserSelection();
    // After the box's font changed: the rows are measured again in it.
    void FontChanged();

private:
    void EntryAppended(int index) override;
    void EntriesAppended(int first, int last) override;
    void EntryDeleted(int index) override;
    void EntriesExchanged(int i, int j) override;
    void EntriesCleared() override;
    void EntriesChanged(int first, int last) override;
    void SelectionChanged(int index) override;

    void Insert(int index);
    void Follow(int first, int last);  // persons_ of rows just inserted
    void ShowNewest();
    void Measure(int first, int last);
    void SetExtent();

    HWND box_;
    zur::EntryList& entries_;
    bool showsNewest_;
    bool scrollsSideways_;
    std::vector<int> widths_;  // of each row's caption in the box's font, for a box that scrolls sideways
    std::vector<const zur::TOsoba*> persons_;  // the person whose entry each row shows
};
