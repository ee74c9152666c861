// The grid drop-down's pop-up: making the grid, the ordered steps before opening, filling the
// grid from the items, sizes, width spreading, selection and closing with or without cancel.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "grid/core/GridOptionsSort.h"
#include "grid/dropdown/ColGridPopupSizing.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtCustomGridDropDown.h"
#include "grid/foundation/FlagScope.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GraphicsObjects.h"
#include "platform/gfx/ImageList.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keyboard.h"

namespace grid {

namespace {

constexpr int PopupGridHeight = 180;
constexpr int MinWrappedRowHeight = 24;
constexpr int AutoSizePadding = 4;

rtl::TObject* ItemObject(int item)
{
    return reinterpret_cast<rtl::TObject*>(static_cast<std::intptr_t>(item));
}

ui::TGridOptions WithOption(ui::TGridOptions options, ui::TGridOptions option, bool on)
{
    return on ? options | option : options & ~option;
}

}  // namespace

// The base call makes the pop-up form first. The grid is made only once, and only when both the
// form and the item list exist, so later calls return at the first check.
void TCustomExtGridDropDown::CreateDropDownForm()
{
    TExtCustomDropDown::CreateDropDownForm();
    if (FExtColGrid != nullptr || DropDownForm() == nullptr || FItems == nullptr) return;
    FExtColGrid = new griddropdown::TExtColGrid(this);
    FExtColGrid->SetDropDown(this);
    FExtColGrid->Navigation().SetHomeEndKey(heFirstLastRow);
    FExtColGrid->MouseActions().SetNoAutoRangeScroll(true);
    PlaceTable(*FExtColGrid, PopupGridHeight);
}

// --- preparing the pop-up ---

void TCustomExtGridDropDown::BeforeDropDown()
{
    DropDownForm()->FCancelOnDeActivate = false;
    // FPreparing stays held for this whole method. So when SetRowEx or SetRow below fires
    // GridSelectCell, only FSelRow is recorded; the item index and text are left alone.
    TFlagScope preparing(FPreparing);
    griddropdown::TExtColGrid* grid = FExtColGrid;
    if (grid != nullptr) {
        SynchronizeGrid();
        grid->SetColor(DropDownColor());
        TSortSettings& sort = grid->SortSettings();
        sort.SetShow(FSorting != gsNone);
        sort.SetIndexShow(FSorting == gsMultiColumn);
        FBalloonInit = false;
        AttachGridEvents();
        grid->SetComponentStyle(GetComponentStyle());
        grid->SetSelectionColor(SelectionColor());
        grid->SetSelectionColorTo(SelectionColorTo());
        grid->SetSelectionTextColor(FSelectionTextColor);
    }
    // With items, the base BeforeDropDown runs before the grid is filled. Without items, it runs
    // last (see the end of this method).
    if (FUseItems) {
        TExtCustomDropDown::BeforeDropDown();
        if (grid != nullptr) {
            // Rows a narrowing hid would come back beside the new ones: the grid is filled
            // unfiltered and narrowed again by the entry typed so far.
            if (grid->FilterLevel() > 0) grid->RemoveAllFilters();
            // One row per item plus row 0 for the headers. FillGridFromItems relies on this single
            // fixed row, since it writes item k into row k+1.
            grid->SetRowCount(FItems->Count() + 1);
            grid->SetFixedRows(1);
            FillGridFromItems();
            // The current item is selected only if its row falls inside the data rows. An item
            // index of -1 gives a row outside that range, so the grid's row is left as it is.
            int row = RowOfItem(FItemIndex);
            if (row >= grid->FixedRows() && row <= grid->RowCount() - 1) grid->SetRowEx(row);
            const std::string entry = rtl::Trim(FLookupEntry);
            // Narrowing happens only with lmNarrowDown and a typed entry that is not blank after
            // trimming.
            if (FLookupMethod == lmNarrowDown && !entry.empty()) grid->NarrowDown(entry, FLookupColumn);
        }
    } else if (grid != nullptr) {
        std::string found;
        int row = -1;
        // Without items, the row comes from looking up the edit's text. If nothing is found, the
        // first data row is used. The bound check skips SetRow when there are no data rows, e.g.
        // RowCount 1 with FixedRows 1 gives row 1, which is not below 1.
        if (!FindLookupRow(GetText(), found, row)) row = grid->FixedRows();
        if (row < grid->RowCount()) grid->SetRow(row);
    }
    // The grid is sorted again after filling, but only when a sort column is set and sorting is
    // shown.
    if (grid != nullptr && grid->SortSettings().Column() >= 0 && grid->SortSettings().Show()) grid->QSort();
    // Saved so that DoHideDropDown can restore it when the pop-up closes with cancel.
    FOldItemIndex = FItemIndex;
    if (!FUseItems) TExtCustomDropDown::BeforeDropDown();
}

void TCustomExtGridDropDown::SynchronizeGrid()
{
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    grid.SetColumns(FColumns.get());
    // The grid's column count is raised to the number of columns but never lowered. The width loop
    // below covers only the columns both sides have.
    if (grid.ColCount() < FColumns->Count()) grid.SetColCount(FColumns->Count());
    if (FUseItems) grid.SetRowCount(FItems->Count() + 1);
    for (int c = 0; c < FColumns->Count() && c < grid.ColCount(); ++c)
        grid.SetColWidths(c, FColumns->Items(c)->Width());
    CopyLookToTable(grid);
    grid.SetHoverRow(FHoverRow);
    grid.SetHoverRowColor(FHoverRowColor);
    grid.SetHoverRowColorTo(FHoverRowColorTo);
    grid.SetImages(Images());
    grid.SetDefaultRowHeight(FDropDownRowHeight);
    grid.SetRowHeights(0, FHeaderHeight);
    ui::TGridOptions options = grid.Options();
    options = WithOption(options, ui::goColSizing, FColumnSizing);
    options = WithOption(options, ui::goColMoving, FColumnMoving);
    options = WithOption(options, ui::goRowSizing, FRowSizing);
    options = WithOption(options, ui::goRowMoving, FRowMoving);
    grid.SetOptions(options);
    // With items, only columns flagged AutoSize are measured, item by item, through
    // AutoSizeColumn. Without items, the grid measures its own cells with AutoSizePadding.
    if (FAutoSizeColumns) {
        if (FUseItems) {
            for (int c = 0; c < grid.Columns().Count(); ++c)
                if (grid.Columns().Items(c)->AutoSize()) AutoSizeColumn(c);
        } else {
            grid.AutoSizeColumns(true, AutoSizePadding);
        }
    }
    // Runs last, once the column widths are set.
    SizeWordWrappedRows();
}

// Every grid event goes to its forwarding operation; the custom drawing events only when the
// application handles them at this moment, so that the grid's own drawing is not slowed.
void TCustomExtGridDropDown::AttachGridEvents()
{
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    TDropDownForm* form = DropDownForm();
    // The form's FBlockActivate follows the grid's block-focus start and end events.
    grid.OnStartBlockFocus = [form](rtl::TObject*) { form->FBlockActivate = true; };
    grid.OnEndBlockFocus = [form](rtl::TObject*) { form->FBlockActivate = false; };
    grid.OnSelect = [this](rtl::TObject*) { GridSelect(); };
    grid.OnAnchorClick = [this](auto&&... a) { GridAnchorClick(a...); };
    grid.OnAnchorEnter = [this](auto&&... a) { GridAnchorEnter(a...); };
    grid.OnAnchorExit = [this](auto&&... a) { GridAnchorExit(a...); };
    grid.OnAnchorHint = [this](auto&&... a) { GridAnchorHint(a...); };
    grid.OnAutoAddRow = [this](auto&&... a) { GridAutoAddRow(a...); };
    grid.OnAutoInsertRow = [this](auto&&... a) { GridAutoInsertRow(a...); };
    grid.OnAutoDeleteRow = [this](auto&&... a) { GridAutoDeleteRow(a...); };
    grid.OnAutoInsertCol = [this](auto&&... a) { GridAutoInsertCol(a...); };
    grid.OnCanAddRow = [this](auto&&... a) { GridCanAddRow(a...); };
    grid.OnCanDeleteRow = [this](auto&&... a) { GridCanDeleteRow(a...); };
    grid.OnCanInsertRow = [this](auto&&... a) { GridCanInsertRow(a...); };
    grid.OnButtonClick = [this](auto&&... a) { GridButtonClick(a...); };
    grid.OnEllipsClick = [this](auto&&... a) { GridEllipsClick(a...); };
    grid.OnCanEditCell = [this](auto&&... a) { GridCanEditCell(a...); };
    grid.OnCheckBoxClick = [this](auto&&... a) {
        if (OnGridCheckBoxClick) OnGridCheckBoxClick(a...);
    };
    grid.OnCustomCompare = [this](auto&&... a) { GridCustomCompare(a...); };
    grid.OnRawCompare = [this](auto&&... a) { GridRawCompare(a...); };
    grid.OnColumnSize = [this](auto&&... a) { GridColumnSize(a...); };
    grid.OnColumnSizing = [this](auto&&... a) { GridColumnSizing(a...); };
    grid.OnEndColumnSize = [this](auto&&... a) { GridEndColumnSize(a...); };
    grid.OnRowSize = [this](auto&&... a) { GridRowSize(a...); };
    grid.OnRowSizing = [this](auto&&... a) { GridRowSizing(a...); };
    grid.OnEndRowSize = [this](auto&&... a) { GridEndRowSize(a...); };
    grid.OnRowMove = [this](auto&&... a) { GridRowMove(a...); };
    grid.OnRowMoving = [this](auto&&... a) { GridRowMoving(a...); };
    grid.OnRowMoved = [this](auto&&... a) { GridRowMoved(a...); };
    grid.OnColumnMove = [this](auto&&... a) { GridColumnMove(a...); };
    grid.OnColumnMoving = [this](auto&&... a) { GridColumnMoving(a...); };
    grid.OnColumnMoved = [this](auto&&... a) { GridColumnMoved(a...); };
    grid.OnGetAlignment = [this](auto&&... a) { GridGetAlignment(a...); };
    grid.OnGetCellColor = [this](auto&&... a) { GridGetCellColor(a...); };
    grid.OnGetCellGradient = [this](auto&&... a) { GridGetCellGradient(a...); };
    grid.OnGetFloatFormat = [this](auto&&... a) { GridGetFloatFormat(a...); };
    grid.OnGetEditorType = [this](auto&&... a) { GridGetEditorType(a...); };
    grid.OnGetEditorProp = [this](auto&&... a) { GridGetEditorProp(a...); };
    grid.OnGetDisplText = [this](auto&&... a) { GridGetDisplText(a...); };
    grid.OnGetFormat = [this](auto&&... a) { GridGetFormat(a...); };
    grid.OnGridHint = [this](auto&&... a) { GridHint(a...); };
    grid.OnCellBalloon = [this](auto&&... a) { GridCellBalloon(a...); };
    grid.OnMouseMove = [this](auto&&... a) { GridMouseMove(a...); };
    grid.OnMouseDown = [this](auto&&... a) { GridMouseDown(a...); };
    grid.OnMouseUp = [this](auto&&... a) { GridMouseUp(a...); };
    grid.OnRightClickCell = [this](auto&&... a) { GridRightClickCell(a...); };
    grid.OnScrollHint = [this](auto&&... a) { GridScrollHint(a...); };
    grid.OnTopLeftChanged = [this](auto&&... a) { GridTopLeftChanged(a...); };
    grid.OnSearchEditChange = [this](auto&&... a) { GridSearchEditChange(a...); };
    grid.OnSpinClick = [this](auto&&... a) { GridSpinClick(a...); };
    grid.SearchFooter().Assign(FSearchFooter.get());
    grid.MouseActions().Assign(FMouseActions.get());
    grid.Navigation().Assign(FNavigation.get());
    grid.Bands().Assign(FBands.get());
    // Both drawing handlers are cleared before being set again. Because this runs on every
    // opening, a handler the application removed since the last opening does not stay attached.
    grid.OnCustomCellDraw = nullptr;
    grid.OnCustomCellBkgDraw = nullptr;
    if (OnGridCustomCellDraw) grid.OnCustomCellDraw = [this](auto&&... a) { GridCustomCellDraw(a...); };
    if (OnGridCustomCellBkgDraw) grid.OnCustomCellBkgDraw = [this](auto&&... a) { GridCustomCellBkgDraw(a...); };
    // Thumb tracking is always added. Row select and editing follow their settings.
    ui::TGridOptions options = grid.Options() | ui::goThumbTracking;
    options = WithOption(options, ui::goRowSelect, FRowSelect);
    options = WithOption(options, ui::goEditing, FGridEditable);
    grid.SetOptions(options);
    grid.SetGridImages(FGridImages);
    grid.OnCanSort = [this](auto&&... a) { GridCanSort(a...); };
    grid.OnClickSort = [this](auto&&... a) { GridClickSort(a...); };
    // The sender is dropped; GridSelectCell takes only the column, the row and the flag.
    grid.OnSelectCell = [this](rtl::TObject*, int c, int r, bool& can) { GridSelectCell(c, r, can); };
}

void TCustomExtGridDropDown::FillGridFromItems()
{
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    // Only a grid attached to this drop-down is filled.
    if (grid.DropDown() != this) return;
    const int columns = FColumns->Count();
    // The column count is set only when columns are defined. With none, the grid keeps its own
    // count and no cells are written.
    if (columns > 0 && grid.ColCount() != columns) grid.SetColCount(columns);
    grid.BeginUpdate();
    // The whole fill sits between BeginUpdate and EndUpdate, so the two must stay paired.
    for (int c = 0; c < columns; ++c) grid.SetCells(c, 0, FColumns->Items(c)->Header());
    // The object slot of column 0 carries an item index cast to a pointer, not an object: -1 for
    // the header row and k for the row of item k.
    grid.SetObjects(0, 0, ItemObject(-1));
    // An empty item list leaves the row count as BeforeDropDown set it, that is, only the header
    // row.
    if (FItems->Count() > 0) grid.SetRowCount(grid.FixedRows() + FItems->Count());
    for (int k = 0; k < FItems->Count(); ++k) {
        const griddropdown::TDropDownItem& item = *FItems->Items(k);
        const int row = k + 1;
        for (int c = 0; c < columns; ++c) {
            grid.SetCells(c, row, item.ColumnText(c));
            if (FColumns->Items(c)->ColumnType() == ctImage)
                grid.AddImageIdx(c, row, item.ImageIndex(), haLeft, vaCenter);
        }
        grid.SetObjects(0, row, ItemObject(k));
    }
    grid.EndUpdate();
}

// The column takes the width of its widest item text with the image part; the header is not
// measured.
void TCustomExtGridDropDown::AutoSizeColumn(int column)
{
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    // Measuring uses the drop-down form's canvas, so nothing is done while the grid sits on
    // another parent.
    if (grid.Parent() != DropDownForm()) return;
    gfx::TCanvas& canvas = DropDownForm()->Canvas();
    griddropdown::TDropDownColumn& col = *grid.Columns().Items(column);
    canvas.Font().Assign(&col.Font());
    gfx::TImageList* images = grid.Images();
    int width = 0;
    // Row r shows item r-1, and the loop stops at whichever runs out first, rows or items. With no
    // items the width is 0. With item widths 40, 75 and 60, the column becomes 75.
    for (int r = 1; r < grid.RowCount() && r - 1 < FItems->Count(); ++r)
        width = std::max(width, ItemCellWidth(canvas, col, *FItems->Items(r - 1), column, images));
    col.SetWidth(width);
    grid.SetColWidths(column, width);
}

// Without items every row shows the grid's own cells.
void TCustomExtGridDropDown::SizeWordWrappedRows()
{
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    if (grid.Parent() != DropDownForm()) return;
    // With items, the last row is capped by the item count: 10 items in 11 rows gives 10. The
    // callback then maps row r to item r-1, or to null without items.
    const int lastRow = FUseItems ? std::min(grid.RowCount() - 1, FItems->Count()) : grid.RowCount() - 1;
    SizeWrappedColGridRows(grid, DropDownForm()->Canvas(), lastRow, MinWrappedRowHeight,
                           [this](int row) { return FUseItems ? FItems->Items(row - 1) : nullptr; });
}

// --- opening ---

void TCustomExtGridDropDown::DoShowDropDown()
{
    // The base shows the pop-up first. If it is not dropped down afterwards, the steps after the
    // column fill are skipped.
    TExtCustomDropDown::DoShowDropDown();
    griddropdown::TExtColGrid* grid = FExtColGrid;
    if (grid == nullptr) return;
    TFlagScope preparing(FPreparing);
    if (!FUseItems)
        while (FColumns->Count() < grid->ColCount()) FColumns->Add();
    if (!DroppedDown()) return;
    SpreadColumnWidths();
    ScrollCurrentRowIntoView();
    // FSelRow is raised to the first data row, so closing without a selection never confirms a
    // header row.
    if (FSelRow < grid->FixedRows()) FSelRow = grid->FixedRows();
    grid->SetTabStop(true);
    if (grid->CanFocus()) grid->SetFocus();
}

void TCustomExtGridDropDown::ScrollCurrentRowIntoView()
{
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    const int visible = grid.VisibleRowCount();
    // Nothing scrolls when all rows fit, e.g. 8 visible rows, 1 fixed row and 9 rows in all.
    if (visible + grid.FixedRows() >= grid.RowCount()) return;
    // A current row outside the range from TopRow up to TopRow plus the visible count becomes the
    // top row.
    if (grid.Row() >= grid.TopRow() + visible || grid.Row() < grid.TopRow()) grid.SetTopRow(grid.Row());
    // A visible search footer covers the bottom lines. A row within the last two visible lines
    // moves the top down by 2, but not past the last row. For example, with top 5 and 8 visible
    // rows, row 12 gives a top of 7.
    if (grid.SearchFooter().Visible() && grid.Row() > grid.TopRow() + visible - 2)
        grid.SetTopRow(std::min(grid.TopRow() + 2, grid.RowCount() - 1));
}

void TCustomExtGridDropDown::UpdateDropDownSize()
{
    // The base sets the size first; the width is then fitted to the grid.
    TExtCustomDropDown::UpdateDropDownSize();
    FitPopupWidthToTable(FExtColGrid);
}

// Whole rows below the header row, fixed or sizeable alike.
void TCustomExtGridDropDown::AdaptDropDownHeight(int& height)
{
    height = WholeRowsHeight(height, 6);
}

void TCustomExtGridDropDown::SpreadColumnWidths()
{
    // The width inside the pop-up's frame: spreading the frame's pixels too would make the
    // columns wider than the grid, which then scrolls sideways as the row moves.
    SpreadTableColumns(FExtColGrid, *FColumns, DropDownForm()->Width() - 2 * DropDownBorderWidth());
}

// --- selection and closing ---

void TCustomExtGridDropDown::GridSelectCell(int ACol, int ARow, bool& /*CanSelect*/)
{
    // FNodeCell is reset on every call. A click in column 0 of a node row only sets FNodeCell,
    // leaving FSelRow unchanged, and GridSelect then ignores it.
    FNodeCell = false;
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    if (ACol == 0 && grid.IsNode(ARow)) {
        FNodeCell = true;
        return;
    }
    FSelRow = ARow;
    if (FPreparing) return;
    if (FUseItems) {
        // With items, the row is mapped back to its item through ItemOfRow.
        SetItemIndex(ItemOfRow(ARow));
        return;
    }
    // Without items, the text comes from the lookup column and the index counts from the first
    // data row: with 1 fixed row, row 4 gives index 3.
    SetText(grid.Cells(FLookupColumn, ARow));
    SetItemIndex(ARow - grid.FixedRows());
}

void TCustomExtGridDropDown::GridSelect()
{
    // A node click neither selects nor closes.
    if (FNodeCell) return;
    // Enter or a click ends the typed lookup.
    FLookupEntry.clear();
    griddropdown::TExtColGrid& grid = *FExtColGrid;
    // The current row becomes the item index only when the grid has flagged the selection as
    // confirmed.
    if (grid.FConfirmSelection) SetItemIndex(IndexOfRow(grid.Row()));
    // An editable grid stays open, so its cells can go on being edited.
    if (!FGridEditable) HideDropDown(false);
    if (OnSelect) OnSelect(this);
}

void TCustomExtGridDropDown::DoHideDropDown(bool cancel)
{
    // The item index is touched only if the pop-up is actually visible. The base hide runs in
    // every case.
    if (DropDownForm() != nullptr && DropDownForm()->Visible()) {
        if (cancel) {
            // Cancel brings back the index saved when the pop-up opened.
            SetItemIndex(FOldItemIndex);
        } else {
            if (FExtColGrid != nullptr && FExtColGrid->FConfirmSelection) SetItemIndex(IndexOfRow(FSelRow));
            // The kept index becomes the new point of return for a later cancel. The confirm flag
            // is cleared so that the next opening does not confirm a stale row.
            FOldItemIndex = FItemIndex;
            if (FExtColGrid != nullptr) FExtColGrid->FConfirmSelection = false;
        }
    }
    TExtCustomDropDown::DoHideDropDown(cancel);
}

void TCustomExtGridDropDown::DoEnter()
{
    TExtCustomDropDown::DoEnter();
    // With lmNarrowDown, filters are removed on entry when the grid reports no active filter.
    if (FExtColGrid != nullptr && !FExtColGrid->FilterActive() && FLookupMethod == lmNarrowDown)
        FExtColGrid->RemoveAllFilters();
    // The typed lookup entry is emptied on each entry, so a new lookup begins from the first key.
    FLookupEntry.clear();
}

}  // namespace grid
