// The multi-column drop-down's pop-up: making and filling the list, opening, sizes, width
// spreading, closing with or without cancel, and the painting of each cell.
#include <algorithm>
#include <cmath>

#include "grid/dropdown/ColGridPopupSizing.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtMultiColumnDropDown.h"
#include "grid/foundation/ExtUtilGradients.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

// Height in pixels handed to PlaceTable when the list grid is first made in CreateDropDownForm.
constexpr int PopupListHeight = 180;
// Lower bound passed to SizeWrappedColGridRows for the height of rows whose columns wrap their
// text.
constexpr int MinWrappedRowHeight = 24;
// Step count for the header background when both header colours are set.
constexpr int HeaderGradientSteps = 80;

}  // namespace

void TExtMultiColumnDropDown::CreateDropDownForm()
{
    TExtCustomDropDown::CreateDropDownForm();
    // The grid is made only once: later calls return here as soon as FExtColGrid exists. No grid
    // is made when the base class made no form or when the item list is missing.
    if (FExtColGrid != nullptr || DropDownForm() == nullptr || FItems == nullptr) return;
    FExtColGrid = new multicolumn::TExtColGrid(this);
    FExtColGrid->SetDropDown(this);
    PlaceTable(*FExtColGrid, PopupListHeight);
}

void TExtMultiColumnDropDown::BeforeDropDown()
{
    TExtCustomDropDown::BeforeDropDown();
    // Deactivation of the pop-up form is switched off as a cancel for this drop-down.
    DropDownForm()->FCancelOnDeActivate = false;
    // FShowing stays true until the end of DoShowDropDown. While it is set, GridSelectCell ignores
    // the row changes made by PrepareGrid and SetRow.
    FShowing = true;
    if (FExtColGrid != nullptr) {
        PrepareGrid();
        multicolumn::TExtColGrid& grid = *FExtColGrid;
        grid.SetOptions(grid.Options() | ui::goThumbTracking);
        grid.SetColor(DropDownColor());
        // The handlers are bound again on each opening. Cell changes go to GridSelectCell, and a
        // confirmed choice goes to GridSelect.
        grid.OnSelectCell = [this](rtl::TObject*, int c, int r, bool& can) { GridSelectCell(c, r, can); };
        grid.OnSelect = [this](rtl::TObject*) { GridSelect(); };
        // Row 0 is the header, so item i is row i+1. With no item chosen (-1), row 0 is not a body
        // row, so the grid falls back to row 1.
        const int row = FItemIndex + 1;
        grid.SetRow(row >= grid.FixedRows() && row < grid.RowCount() ? row : 1);
    }
    // GridSelectCell changes the index while the list is open. DoHideDropDown(cancel) restores
    // this saved value.
    FOldItemIndex = FItemIndex;
}

void TExtMultiColumnDropDown::PrepareGrid()
{
    multicolumn::TExtColGrid& grid = *FExtColGrid;
    grid.SetDropDown(this);
    grid.SetColumns(FColumns.get());
    // The grid keeps at least one column even when no columns are defined.
    grid.SetColCount(std::max(1, FColumns->Count()));
    // Each item gets one row below the header. With no items the grid still gets two rows, and the
    // fixed-row count and current row are left as they were.
    const int rows = FItems->Count() + 1;
    if (rows < 2) {
        grid.SetRowCount(2);
    } else {
        grid.SetFixedRows(1);
        grid.SetRow(1);
        grid.SetRowCount(rows);
    }
    // Widths come from the column definitions first. AutoSizeColumn then replaces those of columns
    // marked AutoSize, after the look and images are copied, because the measured width includes
    // the image part.
    for (int c = 0; c < FColumns->Count(); ++c) grid.SetColWidths(c, FColumns->Items(c)->Width());
    CopyLookToTable(grid);
    grid.SetImages(FImages);
    grid.SetOptions(FColumnSizing ? grid.Options() | ui::goColSizing : grid.Options() & ~ui::goColSizing);
    for (int c = 0; c < FColumns->Count(); ++c)
        if (FColumns->Items(c)->AutoSize()) AutoSizeColumn(c);
    grid.SetDefaultRowHeight(FDropDownRowHeight);
    SizeWordWrappedRows();
    // The header row is sized last and is at least 1 pixel high, so a FHeaderHeight of 0 gives 1.
    grid.SetRowHeights(0, std::max(1, FHeaderHeight));
}

// The column's width becomes that of its widest text (header or item, with the image part).
void TExtMultiColumnDropDown::AutoSizeColumn(int column)
{
    // Measuring uses the pop-up form's canvas, so nothing is sized while the grid sits on another
    // parent.
    if (FExtColGrid->Parent() != DropDownForm()) return;
    gfx::TCanvas& canvas = DropDownForm()->Canvas();
    multicolumn::TDropDownColumn& col = *FExtColGrid->Columns().Items(column);
    canvas.Font().Assign(&col.Font());
    // The header counts 6 pixels wider than its text; an empty header counts as 0.
    int width = col.Header().empty() ? 0 : SingleLineTextWidth(canvas, col.Header()) + 6;
    // With no items the column keeps its current width, even when its header is wider.
    if (FItems->Count() == 0) return;
    gfx::TImageList* images = FExtColGrid->Images();
    for (int i = 0; i < FItems->Count(); ++i)
        width = std::max(width, ItemCellWidth(canvas, col, *FItems->Items(i), column, images));
    // The width is written to both the column definition and the grid, so a later PrepareGrid
    // starts from it.
    col.SetWidth(width);
    FExtColGrid->SetColWidths(column, width);
}

void TExtMultiColumnDropDown::SizeWordWrappedRows()
{
    multicolumn::TExtColGrid& grid = *FExtColGrid;
    if (grid.Parent() != DropDownForm()) return;
    // Only rows that have an item are sized, and grid row r maps to item r-1.
    SizeWrappedColGridRows(grid, DropDownForm()->Canvas(), std::min(grid.RowCount() - 1, FItems->Count()),
                           MinWrappedRowHeight, [this](int row) { return FItems->Items(row - 1); });
}

void TExtMultiColumnDropDown::DoShowDropDown()
{
    if (!Enabled() || ReadOnly()) return;
    // This is the index at opening, which Escape in the edit brings back.
    FOrgIndex = FItemIndex;
    TExtCustomDropDown::DoShowDropDown();
    if (FExtColGrid != nullptr && DroppedDown()) {
        multicolumn::TExtColGrid& grid = *FExtColGrid;
        grid.SetHoverSelect(FHoverSelect);
        // Spreading needs the form's final width, so it runs after the base class has shown the
        // form.
        SpreadColumnWidths();
        if (grid.RowCount() > 1) {
            int row = FItemIndex + 1;
            if (FItemIndex < 0 || row >= grid.RowCount()) row = 1;
            grid.SetRow(row);
            rtl::TRect cell = grid.CellRect(grid.FixedCols(), row);
            // A cell rectangle with left and top both below 1 is taken as a row out of view. The
            // list then scrolls so the row is the last visible one: row 30 with 10 visible rows
            // gives TopRow 21, never below 1.
            if (cell.Left < 1 && cell.Top < 1) grid.SetTopRow(std::max(1, row - grid.VisibleRowCount() + 1));
        }
    }
    // From here on, cell changes in the grid update the item index live.
    FShowing = false;
}

void TExtMultiColumnDropDown::UpdateDropDownSize()
{
    TExtCustomDropDown::UpdateDropDownSize();
    FitPopupWidthToTable(FExtColGrid);
}

// A sizeable pop-up keeps the height it has; a fixed one snaps to whole rows.
void TExtMultiColumnDropDown::AdaptDropDownHeight(int& height)
{
    if (!DropDownSizeable()) height = WholeRowsHeight(height, 2);
}

// The table sits inside the pop-up's frame: the columns share the width within it, as the grid
// drop-down's do, so that the last column is not cut by the frame.
void TExtMultiColumnDropDown::SpreadColumnWidths()
{
    // The available width is the form width minus the frame on both sides: a 300-pixel form with a
    // border of 2 gives 296.
    SpreadTableColumns(FExtColGrid, *FColumns, DropDownForm()->Width() - 2 * DropDownBorderWidth());
}

void TExtMultiColumnDropDown::DoHideDropDown(bool cancel)
{
    // A pop-up that is not showing only runs the base close, and the item index is left untouched.
    if (DropDownForm() == nullptr || !DropDownForm()->Visible()) {
        TExtCustomDropDown::DoHideDropDown(cancel);
        return;
    }
    TExtCustomDropDown::DoHideDropDown(cancel);
    if (!cancel) {
        // A confirmed grid row becomes the item. The saved index then follows it, so a later
        // cancel returns to this choice.
        if (FExtColGrid != nullptr && FExtColGrid->FConfirmSelection) SetItemIndex(FExtColGrid->Row() - 1);
        FOldItemIndex = FItemIndex;
    } else if (FItemIndex != FOldItemIndex) {
        SetItemIndex(FOldItemIndex);
    }
}

void TExtMultiColumnDropDown::GridSelectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/)
{
    // The row of the item already chosen (a lookup moving the list to its find) changes
    // nothing: setting the text again would drop the selected completion.
    if (FExtColGrid->FMouseWheelSelection || FShowing || ARow - 1 == FItemIndex) return;
    SetItemIndex(ARow - 1);
}

void TExtMultiColumnDropDown::GridSelect()
{
    // The chosen row is committed, the pop-up closes without cancel, and OnSelect runs last.
    if (FExtColGrid->FConfirmSelection) SetItemIndex(FExtColGrid->Row() - 1);
    HideDropDown(false);
    if (OnSelect) OnSelect(this);
}

// --- painting ---

void TExtMultiColumnDropDown::DrawGridCell(int ACol, int ARow, rtl::TRect ARect, bool selected)
{
    multicolumn::TExtColGrid& grid = *FExtColGrid;
    gfx::TCanvas& canvas = grid.Canvas();
    // When this handler is set, it paints the whole cell alone: no background, lines, image or
    // text are drawn here.
    if (OnDropDownDrawItem) {
        OnDropDownDrawItem(this, ACol, ARow, canvas, ARect);
        return;
    }
    const int cols = grid.ColCount();
    // The part of the selection band this cell takes. With 3 columns, column 0 is the left end,
    // column 1 the middle and column 2 the right end; a single column takes the whole band.
    const int segment = cols == 1 ? selWhole : ACol == 0 ? selLeftEnd : ACol == cols - 1 ? selRightEnd : selMiddle;
    const bool header = ARow < grid.FixedRows();
    const multicolumn::TDropDownColumns& columns = grid.Columns();
    // Fixed columns and columns without a definition use the grid colour, the header font and left
    // alignment.
    const bool defined = ACol < columns.Count() && ACol >= grid.FixedCols();
    std::string text = grid.Cells(ACol, ARow);
    gfx::TColor color = grid.Color();
    ui::TAlignment alignment = ui::taLeftJustify;
    bool wrap = false;
    bool ellipsis = false;
    int imageIndex = -1;
    const gfx::TFont* font = &grid.HeaderFont();
    if (defined) {
        const multicolumn::TDropDownColumn& col = *columns.Items(ACol);
        color = col.Color();
        alignment = col.Alignment();
        wrap = col.Wordwrap();
        ellipsis = col.Ellipsis();
        font = &col.Font();
        if (!header && ARow - 1 < FItems->Count()) {
            const multicolumn::TDropDownItem& item = *FItems->Items(ARow - 1);
            if (col.ColumnType() == ctImage) imageIndex = item.ImageIndex();
            // The item's own column text replaces the grid cell text only where the item has text
            // for that column.
            if (item.HasColumnText(ACol)) text = item.Text().Strings(ACol);
        }
    }
    // In header rows this text is replaced by the column header just below.
    if (OnDropDownGetItemText) OnDropDownGetItemText(this, ACol, ARow, text);

    if (header) {
        text = defined ? columns.Items(ACol)->Header() : std::string();
        imageIndex = -1;
        // When either header colour is clNone, the header gets a flat fill in HeaderColor;
        // otherwise it gets the gradient.
        if (grid.HeaderColor() == gfx::clNone || grid.HeaderColorTo() == gfx::clNone) {
            canvas.Brush().SetColor(grid.HeaderColor());
            canvas.FillRect(ARect);
        } else {
            DrawGradientBackground(canvas, grid.HeaderColor(), true, ARect, HeaderGradientSteps, grid.HeaderColorTo());
        }
    } else if (selected) {
        DrawSelectionBackground(canvas, ARect, segment, color);
    } else {
        canvas.Pen().SetWidth(1);
        canvas.Pen().SetColor(color);
        canvas.Brush().SetColor(color);
        canvas.FillRect(ARect);
    }

    // Lines: the bottom and right edge of the cell, inside its rectangle.
    const int lineWidth = header ? 1 : grid.GridLineWidth();
    // The offset keeps lines inside the cell: a header uses 1, and body rows use half the line
    // width rounded up (width 1 gives 1, width 3 gives 2).
    const int o = header ? 1 : (grid.GridLineWidth() + 1) / 2;
    if (header) canvas.Pen().SetColor(grid.FixedLineColor());
    else if (grid.GridLineWidth() > 0) canvas.Pen().SetColor(grid.LineColor());
    // The pen is at least 1 pixel wide.
    canvas.Pen().SetWidth(std::max(1, lineWidth));
    const ui::TGridOptions options = grid.Options();
    // Header rows follow the fixed-line options, and body rows follow the normal line options.
    if (lineWidth > 0 && (options & (header ? ui::goFixedHorzLine : ui::goHorzLine))) {
        canvas.MoveTo(ARect.Left - o + 1, ARect.Bottom - o);
        canvas.LineTo(ARect.Right - o + 1, ARect.Bottom - o);
    }
    if (lineWidth > 0 && (options & (header ? ui::goFixedVertLine : ui::goVertLine))) {
        canvas.MoveTo(ARect.Right - o, ARect.Bottom - o);
        canvas.LineTo(ARect.Right - o, ARect.Top - o);
    }
    const int inset = grid.GridLineWidth();
    rtl::TRect r{ARect.Left + inset, ARect.Top + inset, ARect.Right - inset, ARect.Bottom - inset};

    int textLeft = r.Left + 2;
    gfx::TImageList* images = grid.Images();
    if (images != nullptr && imageIndex >= 0) {
        // An image shorter than the cell is centred: a 16-pixel image in a 24-pixel cell starts 4
        // pixels down.
        const int top = images->Height() < r.Height() ? r.Top + (r.Height() - images->Height()) / 2 : r.Top;
        images->Draw(canvas, r.Left + 2, top, imageIndex);
        // Text starts 4 pixels past the image width.
        textLeft = r.Left + images->Width() + 4;
    }
    // Empty text stops after the background, lines and image.
    if (text.empty()) return;
    canvas.SetBkMode(gfx::TRANSPARENT);
    canvas.Font().Assign(header ? &grid.HeaderFont() : font);
    // Selected body cells use FSelectionTextColor, overriding the column font colour.
    if (selected && !header) canvas.Font().SetColor(FSelectionTextColor);
    unsigned flags = (wrap ? gfx::DT_WORDBREAK | gfx::DT_EDITCONTROL : gfx::DT_SINGLELINE) | gfx::DT_NOPREFIX |
                     gfx::DT_EXPANDTABS | gfx::DT_VCENTER;
    if (alignment == ui::taRightJustify) flags |= gfx::DT_RIGHT;
    else if (alignment == ui::taCenter) flags |= gfx::DT_CENTER;
    if (ellipsis) flags |= gfx::DT_END_ELLIPSIS;
    rtl::TRect textRect{textLeft, r.Top, r.Right, r.Bottom};
    canvas.DrawText(text, textRect, flags);
}

}  // namespace grid
