// The lists' input: where the keyboard stands in each list and where a Shift range starts, the
// rules by which clicks, keys and the native list's own report move them, and the relay between
// each list and the view that shows it. The controller owns it and calls it from its events.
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

    // The rules of the controller's events, run inside its error display; the list has the focus.
    // A click on a row, or beside the rows where row is outside them.
    void RowClicked(ControlId list, int row, Modifiers modifiers);
    // A key in the focused list; true when the list took it.
    bool KeyDown(ControlId list, Key key, Modifiers modifiers);
    // A list whose toolkit selects by itself reports its flags and its keyboard row.
    void UserSelection(ControlId list, const std::vector<bool>& flags, int keyboardRow);
    // The window is shown again: its lists, which heard nothing meanwhile, show what they hold now.
    void CatchUp(FormId form);

private:
    struct Relay;
    Relay& RelayOf(ControlId list) const;
    // The user's choice in a list: these flags, and the row that the keyboard stands on.
    void Choose(ControlId list, std::vector<bool> flags, int keyboardRow, bool newAnchor);
    void SetKeyboardRow(ControlId list, int row, bool bringIntoView);
    void ScrollIntoView(ControlId list, int first, int last);
    int RowsPerPage(ControlId list) const;

    TController& c_;
    std::vector<std::unique_ptr<Relay>> relays_;
};

}  // namespace zur
