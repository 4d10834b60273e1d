// A list box control that shows one of the core's entry lists row by row, the keyboard row and the
// top row that the controller sets, and reads back the user's selection and where the box stands.
#pragma once

#include <windows.h>

#include <vector>

#include "core/EntryList.h"
#include "core/Forms.h"

// The core list holds the truth: captions, persons and selected flags. The box follows each of its
// changes with the matching list-box messages, never a rebuild of the whole box: a sort puts the
// rows from the first that it changed on anew. The native box selects by itself as the user
// clicks and presses keys; the form reports that selection to the controller as it stands.
class ListBoxView final : public zur::EntryListView {
public:
    // The box as its description has it: one that scrolls sideways (its style with WS_HSCROLL)
    // keeps its horizontal extent at its widest row. The controller gives it the list's changes.
    ListBoxView(HWND box, const zur::EntryList& entries, const zur::ControlDescription& description);
    ListBoxView(const ListBoxView&) = delete;
    ListBoxView& operator=(const ListBoxView&) = delete;

    // After LBN_SELCHANGE: the flags as the box shows them, one per row, and the row of its caret.
    std::vector<bool> UserFlags() const;
    int Caret() const;
    // The row that the keyboard stands on, or none (-1).
    void SetKeyboardRow(int row);
    // The row first in view, and scrolling so that this row is; the rows that the box shows whole.
    int TopRow() const;
    void SetTopRow(int row);
    int RowsInView() const;
    // After the box's font changed: the rows are measured again in it.
    void FontChanged();
    // The changes from BeginBatch to EndBatch (a tick's) come as one: the box draws nothing
    // meanwhile, and once at the end, its scroll bar included, if anything changed.
    void BeginBatch();
    void EndBatch();

private:
    void EntryAppended(int index) override;
    void EntriesAppended(int first, int last) override;
    void EntryDeleted(int index) override;
    void EntriesExchanged(int i, int j) override;
    void EntriesCleared() override;
    void EntriesChanged(int first, int last) override;
    void SelectionChanged(int index) override;
    void SelectionsChanged(int first, int last) override;

    // Each change is drawn once it is complete, or at the end of the batch it belongs to.
    void Freeze();
    void Thaw();

    bool Multi() const;
    void Insert(int index);
    void Follow(int first, int last);  // persons_ of rows just inserted
    void Mirror(int first, int last);  // the flags of the rows as the list has them
    void Measure(int first, int last);
    void SetExtent();

    HWND box_;
    const zur::EntryList& entries_;
    bool scrollsSideways_;
    std::vector<int> widths_;  // of each row's caption in the box's font, for a box that scrolls sideways
    std::vector<const zur::TOsoba*> persons_;  // the person whose entry each row shows
    int frozen_ = 0;            // the changes under way, the batch's among them
    bool batching_ = false;
    bool batchFrozen_ = false;  // the batch holds the box's drawing until it ends
};
