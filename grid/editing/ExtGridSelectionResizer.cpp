// String grid selection resizer: the handle at the selection's bottom-right corner drags the selection to a new size.
#include <algorithm>
#include <cmath>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/editing/ExtGridPointerPart.h"

namespace grid {

namespace {

bool InRect(const rtl::TRect& r, int X, int Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

rtl::TRect Normalized(const rtl::TRect& s)
{
    return {std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right), std::max(s.Top, s.Bottom)};
}

}  // namespace

// The handle: a square of 6 pixels (at the display's scale) in the bottom-right corner of
// the selection's last cell. Mouse move narrows the cell by an always-visible combo button
// of the cell under the pointer, so the button keeps its own press.
rtl::TRect TExtGridPointerPart::SelectionResizerHandle(bool ForPointerCell, int ACol, int ARow)
{
    if (!Grid.SelectionResizer() || !Grid.SelectionRectangle()) return {};
    const rtl::TRect sel = Normalized(Grid.Selection());
    rtl::TRect r = Grid.CellRect(sel.Right, sel.Bottom);
    if (rtl::IsRectEmpty(r)) return {};
    if (ForPointerCell && ACol >= Grid.FixedCols() && ARow >= Grid.FixedRows() &&
        Grid.ControlLook().DropDownAlwaysVisible()) {
        TEditorType editor = Grid.DefaultEditor();
        Grid.GetCellEditorTypeEx(Grid.RealColIndex(ACol), ARow, editor);
        if (Grid.HasComboBox(ACol, ARow, editor))
            r.Right -= static_cast<int>(std::lround(Grid.ControlLook().DropDownButtonWidth() * Grid.FScaleFactor));
    }
    const int s = static_cast<int>(std::lround(6 * Grid.FScaleFactor));
    return {r.Right - s, r.Bottom - s, r.Right, r.Bottom};
}

bool TExtGridPointerPart::InSelectionResizer(int X, int Y)
{
    int c = -1;
    int r = -1;
    Grid.MouseToCell(X, Y, c, r);
    return c >= 0 && r >= 0 && InRect(SelectionResizerHandle(false, c, r), X, Y);
}

// The press on the handle: the selection keeps its top-left corner and its bottom-right
// follows the pointer as a range selection does. The selection is on the clipboard, so a
// smart paste can fill the new area at the release.
void TExtGridPointerPart::StartSelectionResize(bool SetSelecting)
{
    const rtl::TRect sel = Normalized(Grid.Selection());
    Grid.SetDropSelection(sel);
    Grid.CopySelectionToClipboard();
    FMouseResize = true;
    if (!(Grid.Options() & ui::goEditing) && Grid.CanFocus()) Grid.SetFocus();
    Grid.SetSelection(sel);
    if (SetSelecting || !(Grid.Options() & ui::goEditing)) Grid.FGridState = ui::gsSelecting;
}

// The release after a selection resize reports the old and the new selection; with
// AllowSmartClipboard the copied cells are pasted into the new selection first.
void TExtGridPointerPart::EndSelectionResize()
{
    const rtl::TRect now = Normalized(Grid.Selection());
    if (Grid.OnSelectionResize) Grid.OnSelectionResize(&Grid, Grid.DropSelection(), now);
    if (Grid.Navigation().AllowSmartClipboard()) {
        const bool oldDisable = Grid.FEditDisable;
        Grid.FEditDisable = true;
        try {
            Grid.PasteSelectionFromClipboard();
        } catch (...) {
            Grid.FEditDisable = oldDisable;
            FMouseResize = false;
            throw;
        }
        Grid.FEditDisable = oldDisable;
    }
    FMouseResize = false;
    if (Grid.OnSelectionResized) Grid.OnSelectionResized(&Grid, Grid.DropSelection(), Normalized(Grid.Selection()));
}

}  // namespace grid
