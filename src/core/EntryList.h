// The ordered list of persons that a list on screen shows, with its selection, and the view
// interface through which a window follows every change entry by entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/ZUR_definice.h"

namespace zur {

// One entry: its caption and the person it shows. The entry does not own the person.
struct PersonEntry {
    std::string Caption;
    TOsoba* Person = nullptr;
    bool Selected = false;
};

// Told of each change right after the list has made it. Selection changes are reported only
// for entries whose flag really changed.
class EntryListView {
public:
    virtual void EntryAppended(int index) = 0;
    virtual void EntryDeleted(int index) = 0;
    virtual void EntriesExchanged(int i, int j) = 0;  // captions of i and j swapped
    virtual void EntriesCleared() = 0;
    virtual void SelectionChanged(int index) = 0;

protected:
    ~EntryListView() = default;
};

// A multi-select list carries a selected flag per entry; a single-select list has at most one
// selected entry, its current one. No list sorts itself. Indexes run from 0 to Count() - 1.
class EntryList {
public:
    enum class Selection { Single, Multi };

    explicit EntryList(Selection selection) : selection_(selection) {}
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    int Count() const { return static_cast<int>(entries_.size()); }
    const std::string& CaptionAt(int i) const { return entries_[Position(i)].Caption; }
    TOsoba* PersonAt(int i) const { return entries_[Position(i)].Person; }
    bool IsSelected(int i) const { return entries_[Position(i)].Selected; }
    Selection SelectionKind() const { return selection_; }

    // The new entry starts unselected; the current entry stays current.
    void Append(std::string caption, TOsoba* person);
    // The entries behind move up and keep their flags; deleting the current entry leaves none.
    void DeleteAt(int i);
    // Swaps caption and person; both entries end unselected, also when i equals j.
    void Exchange(int i, int j);
    void Clear();
    // In a single-select list, selecting an entry makes it the current one.
    void SetSelected(int i, bool flag);
    // The current entry of a single-select list, or -1 when there is none.
    int CurrentIndex() const { return current_; }
    // Takes the flags of every entry as a list on screen now shows them (one per entry; at most
    // one set in a single-select list) and applies, and reports, only those that differ.
    void ApplySelection(const std::vector<bool>& flags);
    // Told of every selection that ApplySelection took from the user, after it has been applied.
    void SetUserSelectionHook(std::function<void(const std::vector<bool>&)> hook) { userSelectionHook_ = std::move(hook); }
    // Puts the entries of other in place of this list's own, flags included, and reports it.
    void ReplaceWith(const EntryList& other);

    // At most one view at a time; nullptr detaches it.
    void SetView(EntryListView* view) { view_ = view; }

private:
    // The place of index i in entries_; an index outside the list stops the program.
    std::size_t Position(int i) const {
        ZUR_ASSERT(i >= 0 && i < Count());
        return static_cast<std::size_t>(i);
    }
    void SetFlag(int i, bool flag);

    Selection selection_;
    std::vector<PersonEntry> entries_;
    int current_ = -1;  // single-select lists only
    EntryListView* view_ = nullptr;
    std::function<void(const std::vector<bool>&)> userSelectionHook_;
};

}  // namespace zur
