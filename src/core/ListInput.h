// The lists' input: where the keyboard stands in each list, where a Shift range starts and which
// row is at the top, the rules by which clicks, keys, scrolling and the native list's own report
// move them, and the relay between each list and the view that shows it. The controller owns it
// and calls it from its events.
#pragma once

#include <memory>
#include <vector>

#include "core/Controller.h"

namespace zur {

class TListInput {
public:
    explicit TListInput(TController& controller);
    ~TListInput();
    TListInput(const TListInput&) = delete;
    TListInput& operator=(const TListInput&) = delete;

    // The view that shows the list's rows; nullptr detaches it (TController::SetListView).
    void SetView(ControlId list, EntryListView* view);
    // The row that the keyboard stands on in the list, or -1.
    int KeyboardRow(ControlId list) const;
    // The row from which a Shift range runs in the list, or -1.
    int AnchorRow(ControlId list) const;
    // The row that is first in view in the list.
    int TopRow(ControlId list) const;

    // The rules of the controller's events, run inside its error display; the list has the focus.
    // A click on a row, or beside the rows where row is outside them.
    void RowClicked(ControlId list, int row, Modifiers modifiers);
    // A key in the focused list; true when the list took it.
    bool KeyDown(ControlId list, Key key, Modifiers modifiers);
    // A list whose toolkit selects by itself reports its flags and its keyboard row.
    void UserSelection(ControlId list, const std::vector<bool>& flags, int keyboardRow);
    // The list's view as its toolkit has it now, after the user scrolled it or its rows in view
    // changed: the row first in view, and how many rows it shows whole.
    void Scrolled(ControlId list, int topRow, int rowsInView);
    // The window is shown again: its lists, which heard nothing meanwhile, show what they hold now.
    void CatchUp(FormId form);

private:
    struct Relay;
    Relay& RelayOf(ControlId list) const;
    // The user's choice in a list: these flags, and the row that the keyboard stands on.
    void Choose(ControlId list, std::vector<bool> flags, int keyboardRow, bool newAnchor);
    void SetKeyboardRow(ControlId list, int row, bool bringIntoView);
    // Scrolls as little as brings the rows first to last into view, the first of them at least
    // where not all fit; they stay in view as the list shows more rows or fewer.
    void ScrollIntoView(ControlId list, int first, int last);
    // The list's top row, kept where the list can scroll to: its last row at the bottom at most.
    void SetTop(ControlId list, int row);
    // The rows that the list shows whole, and those a page moves.
    int RowsShown(ControlId list) const;
    int RowsPerPage(ControlId list) const;

    TController& c_;
    std::vector<std::unique_ptr<Relay>> relays_;
};

}  // namespace zur
