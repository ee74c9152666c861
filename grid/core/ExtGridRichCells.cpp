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
void TExtGridCellFormatting::CellToRich(int ACol, int ARow, ui::TRichEdit& RichEdit)
{
    const std::string text = Grid().GetCellEx(ACol, ARow);
    if (text.empty()) {
        RichEdit.Clear();
        return;
    }
    RichEdit.SetRtfText(text);
}

std::string TExtGridCellFormatting::RichToString(ui::TRichEdit& RichEdit)
{
    return Grid().HasState(rtl::csDestroying) ? std::string() : RichEdit.RtfText();
}

void TExtGridCellFormatting::RichToCell(int ACol, int ARow, ui::TRichEdit& RichEdit)
{
    Grid().SetCellEx(ACol, ARow, RichToString(RichEdit));
}

TExtRichEdit& TExtGridCellFormatting::RichEdit()
{
    TExtStringGrid& g = Grid();
    TExtRichEdit*& edit = g.PaintPart().FRichEdit;
    if (edit == nullptr) {
        edit = new TExtRichEdit(&g);
        edit->SetVisible(false);
        edit->SetBounds(0, 0, 0, 0);
        edit->SetParent(&g);
        SetWindowTransparentStyle(edit);
    }
    return *edit;
}

TExtRichEdit& TExtGridCellFormatting::InplaceRichEdit()
{
    TExtStringGrid& g = Grid();
    TExtRichEdit*& edit = g.PaintPart().FInplaceRichEdit;
    if (edit == nullptr) {
        edit = new TExtRichEdit(&g);
        edit->SetVisible(false);
        edit->SetParent(&g);
        edit->OnSelectionChange = [&g](rtl::TObject*) {
            if (g.OnRichEditSelectionChange) g.OnRichEditSelectionChange(&g);
        };
    }
    return *edit;
}

// The rich edits are components the grid owns and frees after its own state: asking whether
// they exist never makes the painting state anew.
bool TExtGridCellFormatting::HasRichEdit() const
{
    const TExtStringGrid& g = Grid();
    return g.FPaintPart != nullptr && g.PaintPart().FRichEdit != nullptr;
}

bool TExtGridCellFormatting::HasInplaceRichEdit() const
{
    const TExtStringGrid& g = Grid();
    return g.FPaintPart != nullptr && g.PaintPart().FInplaceRichEdit != nullptr;
}

rtl::TPoint TExtGridCellFormatting::XYRTFOffset() const { return Grid().PaintPart().FXYRTFOffset; }

void TExtGridCellFormatting::SetXYRTFOffset(const rtl::TPoint& Value)
{
    TExtStringGrid& g = Grid();
    g.PaintPart().FXYRTFOffset = Value;
    g.Invalidate();
}


void TExtGridCellFormatting::RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect)
{
    RenderCellRTF(ACol, ARow, Canvas, ARect, gfx::ScreenPixelsPerInch);
}

void TExtGridCellFormatting::RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect,
                                           int PixelsPerInch)
{
    TExtStringGrid& g = Grid();
    if (g.HasState(rtl::csDesigning)) return;
    TExtRichEdit& edit = RichEdit();
    CellToRich(ACol, ARow, edit);
    ui::TRichDrawOptions options;
    options.WordWrap = g.WordWrap();
    options.PixelsPerInch = PixelsPerInch > 0 ? PixelsPerInch : gfx::ScreenPixelsPerInch;
    const bool screen = options.PixelsPerInch == gfx::ScreenPixelsPerInch;
    if (screen && !g.SelectionRTFKeep() && g.SelectionTextColor() != gfx::clNone && RichCellSelected(g, ACol, ARow))
        options.TextColor = g.SelectionTextColor();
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
