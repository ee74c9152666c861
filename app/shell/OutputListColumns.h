// The output-variable check lists drawn as two columns: code, then description.
#pragma once

namespace ui {
class TCheckListBox;
}

namespace app {

// Draws each item of an output-variable list (a code filled with blanks, then a description)
// with the code at the left and the description at one measured column right of the widest
// code, and gives the list the horizontal extent of its widest item, so that a list narrower
// than its items scrolls sideways. The items are measured when the list first needs the
// widths (it shows, paints, scrolls or is asked for its extent or client area), not here.
// The items themselves stay as they are: the run-control writers copy them unchanged.
// Call again after the items change.
void ShowOutputListInColumns(ui::TCheckListBox& list);

}  // namespace app
