// Rich-text cells of the string grid: the grid's two rich edits, cell RTF loaded and stored, and rich text rendered into cells.
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCellPaint.h"
#include "grid/core/ExtGridPaintPart.h"
#include "grid/core/ExtRichEdit.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridUnitRoutines.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/RichTextLayout.h"

namespace grid {

namespace {

// Selected for rich text: in the selection but not the focused current cell, or in a
// selected row or column of a disjunct selection.
bool RichCellSelected(TExtStringGrid& grid, int ACol, int ARow)
{
    const TMouseActions& actions = grid.MouseActions();
    if (actions.DisjunctRowSelect()) return grid.RowSelect(actions.RowSelectPersistent() ? grid.RealRowIndex(ARow) : ARow);
    if (actions.DisjunctColSelect()) return grid.ColSelect(ACol);
    if (!grid.IsCellInSelection(ACol, ARow)) return false;
    const bool focusedCurrent =
        ACol == grid.Col() && ARow == grid.Row() && grid.Focused() && (grid.Options() & ui::goDrawFocusSelected) == 0;
    return !focusedCurrent;
}

}  // namespace

// The displayed text: RTF is read as rich text, any other text as plain text, and an empty
// cell empties the control.
void TExtStringGrid::CellToRich(int ACol, int ARow, ui::TRichEdit& RichEdit)
{
    const std::string text = GetCellEx(ACol, ARow);
    if (text.empty()) {
        RichEdit.Clear();
        return;
    }
    RichEdit.SetRtfText(text);
}

std::string TExtStringGrid::RichToString(ui::TRichEdit& RichEdit)
{
    return HasState(rtl::csDestroying) ? std::string() : RichEdit.RtfText();
}

void TExtStringGrid::RichToCell(int ACol, int ARow, ui::TRichEdit& RichEdit)
{
    SetCellEx(ACol, ARow, RichToString(RichEdit));
}

TExtRichEdit& TExtStringGrid::RichEdit()
{
    TExtRichEdit*& edit = PaintPart().FRichEdit;
    if (edit == nullptr) {
        edit = new TExtRichEdit(this);
        edit->SetVisible(false);
        edit->SetBounds(0, 0, 0, 0);
        edit->SetParent(this);
        SetWindowTransparentStyle(edit);
    }
    return *edit;
}

TExtRichEdit& TExtStringGrid::InplaceRichEdit()
{
    TExtRichEdit*& edit = PaintPart().FInplaceRichEdit;
    if (edit == nullptr) {
        edit = new TExtRichEdit(this);
        edit->SetVisible(false);
        edit->SetParent(this);
        edit->OnSelectionChange = [this](rtl::TObject*) {
            if (OnRichEditSelectionChange) OnRichEditSelectionChange(this);
        };
    }
    return *edit;
}

// The rich edits are components the grid owns and frees after its own state: asking whether
// they exist never makes the painting state anew.
bool TExtStringGrid::HasRichEdit() const { return FPaintPart != nullptr && PaintPart().FRichEdit != nullptr; }

bool TExtStringGrid::HasInplaceRichEdit() const
{
    return FPaintPart != nullptr && PaintPart().FInplaceRichEdit != nullptr;
}

rtl::TPoint TExtStringGrid::XYRTFOffset() const { return PaintPart().FXYRTFOffset; }

void TExtStringGrid::SetXYRTFOffset(const rtl::TPoint& Value)
{
    PaintPart().FXYRTFOffset = Value;
    Invalidate();
}


void TExtStringGrid::RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect)
{
    RenderCellRTF(ACol, ARow, Canvas, ARect, gfx::ScreenPixelsPerInch);
}

void TExtStringGrid::RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect,
                                   int PixelsPerInch)
{
    if (HasState(rtl::csDesigning)) return;
    TExtRichEdit& edit = RichEdit();
    CellToRich(ACol, ARow, edit);
    ui::TRichDrawOptions options;
    options.WordWrap = WordWrap();
    options.PixelsPerInch = PixelsPerInch > 0 ? PixelsPerInch : gfx::ScreenPixelsPerInch;
    const bool screen = options.PixelsPerInch == gfx::ScreenPixelsPerInch;
    if (screen && !SelectionRTFKeep() && SelectionTextColor() != gfx::clNone && RichCellSelected(*this, ACol, ARow))
        options.TextColor = SelectionTextColor();
    const rtl::TPoint offset = XYRTFOffset();
    const int ox = offset.X * options.PixelsPerInch / gfx::ScreenPixelsPerInch;
    const int oy = offset.Y * options.PixelsPerInch / gfx::ScreenPixelsPerInch;
    ui::DrawRichText(Canvas, edit.Document(), rtl::TRect{ARect.Left + ox, ARect.Top + oy, ARect.Right - ox, ARect.Bottom - oy},
                     options);
}

// The text stage's rich text: the cell filled with its brush (a selected, unfocused cell
// without selection colour keeps what is under it), then the runs drawn over it.
void TCellPipeline::DrawRichCellText(TCellPaint& P, const rtl::TRect& R)
{
    gfx::TCanvas& c = P.Canvas;
    c.Pen().SetColor(c.Brush().Color());
    const bool selected = (P.State & ui::gdSelected) != 0;
    const bool focused = (P.State & ui::gdFocused) != 0;
    if (!(selected && !focused && Grid.SelectionColor() == clGridNone)) c.FillRect(R);
    c.Brush().SetStyle(gfx::bsClear);
    Grid.RenderCellRTF(P.Col, P.Row, c, R);
    c.Brush().SetStyle(gfx::bsSolid);
}

}  // namespace grid
