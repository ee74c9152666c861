// String grid construction: every owned object, its wiring, and the defaults of a new grid.
#include "grid/core/BaseGrid.h"
#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/ExtGridDragDropState.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/ExtGridPart.h"
#include "grid/core/ExtGridRunTime.h"
#include "grid/core/FilterLists.h"
#include "grid/core/FooterPanel.h"
#include "grid/core/GridEditorControls.h"
#include "grid/core/GridLazyEditors.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsOwned.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/core/GridUnitRoutines.h"
#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Keyboard.h"

namespace grid {

// Shared by every grid: the function-local static starts as crDefault, and each constructor
// assigns crHandPoint, so once any grid exists all grids see crHandPoint. Callers read or assign
// it through the returned reference.
ui::TCursor& HotItemCursor()
{
    static ui::TCursor cursor = ui::crDefault;
    return cursor;
}

// Order matters here. FNewlyPlaced is computed before CreateOwnedObjects, which passes it to
// TSearchFooter and uses it through CreateOptionObjects for the filter drop-down texts. Defaults
// such as the row count are set before any owned object is made.
TExtStringGrid::TExtStringGrid(rtl::TComponent* AOwner) : TBaseGrid(AOwner)
{
    // Adds csAcceptsControls to the inherited style so that other controls can be placed inside
    // the grid.
    SetControlStyle(ControlStyle() | ui::csAcceptsControls);
    // Designing, and the owner neither reading nor loading: the grid was just dropped on a form.
    FNewlyPlaced = HasState(rtl::csDesigning) && AOwner != nullptr && !AOwner->HasState(rtl::csReading) &&
                   !AOwner->HasState(rtl::csLoading);
    SetConstructionDefaults();
    CreateOwnedObjects();
    // The focus window, arrow windows and editor controls exist only outside the designer.
    // ArrowWindow and FocusWindow return nullptr while FRunTime was never made.
    if (!HasState(rtl::csDesigning)) CreateRunTimeObjects();
    HotItemCursor() = ui::crHandPoint;
}

void TExtStringGrid::SetConstructionDefaults()
{
    SetBounds(Left(), Top(), 400, 250);
    TBaseGrid::SetRowCount(10);
    SetDefaultRowHeight(22);
    SetScrollBars(ui::ssBoth);
    FScrollWidth = ui::GetSystemMetrics(ui::SM_CXVSCROLL);
    FIsWinXP = IsWindowsXPOrLater();
    FIsComCtl6 = IsCommonControls6();
    // Both flags come from the same probe, so FIsWinVista and FIsWin7 are always equal.
    FIsWinVista = HasLocaleInfoEx();
    FIsWin7 = FIsWinVista;
    // The designer starts a grid in tsCustom; at run time it starts in tsWindowsXP.
    FStyle = HasState(rtl::csDesigning) ? tsCustom : tsWindowsXP;
    FBorderColor = FIsWinXP ? 0xB99D7F : 0x808080;
    FJyxGradientTo = gfx::ColorToRGB(gfx::clBtnFace);
    FNormalRowCount = RowCount();
    FMaxRowCount = RowCount();
    FMaxColCount = ColCount();
}

// Footer objects are made first and the options before the services. BindColumnStretch comes right
// after FColumnSize exists. CreateChromeObjects, the search parts and ResizeColumnBooks come last,
// after the hidden-column and hidden-row stores are made.
void TExtStringGrid::CreateOwnedObjects()
{
    ChromePart().CreateFooterObjects();
    CreateOptionObjects();
    CreateServicesObjects();
    FFocusHelper = std::make_unique<TFocusHelper>(this);
    FSearchFooter = std::make_unique<TSearchFooter>(this, FNewlyPlaced);
    EnsureDragDrop();
    FPrintSettings = std::make_unique<TPrintSettings>(this);
    FHTMLSettings = std::make_unique<THTMLSettings>();
    FNavigation = std::make_unique<TNavigation>();
    // The change handlers capture this. Each object holding one is a unique_ptr member, so it is
    // freed together with the grid.
    FNavigation->OnChange = [this](TSender) { NavigationChanged(); };
    FColumnSize = std::make_unique<TColumnSize>(this);
    ChromePart().BindColumnStretch();
    FBands = std::make_unique<TBands>();
    FBands->OnChange = [this](TSender) { Invalidate(); };
    FMouseActions = std::make_unique<TMouseActions>(this);
    FMouseActions->OnChange = [this](TSender) { MouseActionsChanged(); };
    // The mouse actions learn the design state through an out parameter filled from the grid's
    // IsDesigning.
    FMouseActions->OnIsDesigning = [this](TSender, bool& designing) { designing = IsDesigning(); };
    FMouseActions->OnInvalidate = [this](TSender) { InvalidateGrid(); };
    FColumnHeaders = std::make_unique<rtl::TStringList>();
    // A header change updates the header state first, then shows the headers.
    FColumnHeaders->OnChange = [this](rtl::TObject*) {
        HeadersChanged();
        ShowColumnHeaders();
    };
    FImageCache = std::make_unique<THTMLPictureCache>();
    FOrigColSizes = std::make_unique<TIntList>(0, 0);
    FSuppressColSizes = std::make_unique<TIntList>(0, 0);
    FSuppressRowSizes = std::make_unique<TIntList>(0, 0);
    FFixedFont = std::make_unique<gfx::TFont>();
    FFixedFont->SetName("Tahoma");
    // The fixed font is always Tahoma bold. The active-cell font is bold and gets the Tahoma name
    // only while designing; otherwise it keeps the TFont default name.
    FFixedFont->SetStyle(gfx::TFontStyles{gfx::fsBold});
    FFixedFont->OnChange = [this](rtl::TObject*) { Invalidate(); };
    FActiveCellFont = std::make_unique<gfx::TFont>();
    FActiveCellFont->SetStyle(gfx::TFontStyles{gfx::fsBold});
    if (HasState(rtl::csDesigning)) FActiveCellFont->SetName("Tahoma");
    FActiveCellFont->OnChange = [this](rtl::TObject*) { Invalidate(); };
    FRowHeaders = std::make_unique<rtl::TStringList>();
    FRowHeaders->OnChange = [this](rtl::TObject*) { ShowRowHeaders(); };
    FLookupItems = std::make_unique<rtl::TStringList>();
    FSortIndexes = std::make_unique<TSortIndexList>();
    FMergedColumns = std::make_unique<TIntList>(0, 0);
    // Every change of the merged-columns list merges the grid's columns anew.
    FMergedColumns->OnChange = [this](TSender, int, int) { ReMergeColumnCells(); };
    FSelectedCells = std::make_unique<TIntList>(0, 0);
    FSelectedRows = std::make_unique<TIntList>(0, 0);
    FRowIndicator = std::make_unique<gfx::TBitmap>();
    FControlList = std::make_unique<TControlList>();
    FSyncGrid = std::make_unique<TSyncGrid>(this);
    FColumnOrder = std::make_unique<TIntList>(0, 0);
    FHidden = std::make_unique<TExtGridHiddenColumns>();
    // The hidden-row store comes from a factory, unlike the hidden-column store beside it.
    FHiddenRows = CreateHiddenRowStore();
    ChromePart().CreateChromeObjects();
    FSearchParts = CreateSearchParts(*this);
    ResizeColumnBooks();
}

namespace {

// Turning the filter-edit row on or off switches filtering off and empties that row.
void FilterEditEnabledChanged(TExtStringGrid& grid)
{
    grid.SetFilterActive(false);
    grid.Filter().Clear();
    int row = grid.FilterEdit().Row();
    // A filter-edit row outside 0..RowCount-1 (for example -1) leaves all cells untouched;
    // filtering is still switched off and the filter cleared. With row 1 and 5 columns, cells
    // (0,1) to (4,1) become empty.
    if (row < 0 || row >= grid.RowCount()) return;
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
}

// The floating footer's fsFixedLastRow style shows the grid's last row; the other styles
// add a row of their own while the footer is visible.
void FloatingFooterAdjustRows(TExtStringGrid& grid)
{
    // In the designer the row count is never changed for the footer.
    if (grid.HasState(rtl::csDesigning)) return;
    TFloatingFooter& ff = grid.FloatingFooter();
    bool lastRowStyle = ff.FooterStyle() == fsFixedLastRow;
    // DidInc records whether this code added a row, so each addition is paired with one removal.
    // For example, a visible footer not in fsFixedLastRow with DidInc false raises 10 rows to 11
    // and sets DidInc. Hiding it lowers 11 back to 10 and clears DidInc. Calling again in the same
    // state does nothing.
    if ((lastRowStyle || !ff.Visible()) && ff.DidInc()) {
        grid.SetRowCount(grid.RowCount() - 1);
        ff.SetDidInc(false);
    } else if (!lastRowStyle && ff.Visible() && !ff.DidInc()) {
        grid.SetRowCount(grid.RowCount() + 1);
        ff.SetDidInc(true);
    }
}

void FloatingFooterVisibleChanged(TExtStringGrid& grid)
{
    TFloatingFooter& ff = grid.FloatingFooter();
    bool lastRowStyle = ff.FooterStyle() == fsFixedLastRow;
    // There is exactly one fixed footer row only when the footer is visible with fsFixedLastRow;
    // every other case gives 0.
    grid.SetFixedFooters(ff.Visible() && lastRowStyle ? 1 : 0);
    FloatingFooterAdjustRows(grid);
    // At run time, a grid with fixed rows keeps them fixed whenever the footer's visibility
    // changes.
    if (!grid.HasState(rtl::csDesigning) && grid.FixedRows() > 0) grid.SetFixedRowAlways(true);
    grid.SetHideLastRow(lastRowStyle && ff.Visible());
    grid.Invalidate();
}

void FloatingFooterStyleChanged(TExtStringGrid& grid)
{
    // The row count is adjusted to the new style first. The last row is then hidden whenever the
    // footer is visible.
    FloatingFooterAdjustRows(grid);
    grid.SetHideLastRow(grid.FloatingFooter().Visible());
    grid.Invalidate();
}

}  // namespace

// The option objects of the grid with their change events: most ask for a repaint, the
// filter-edit row switches filtering off and empties its row when it is turned on or off.
void TExtStringGrid::CreateOptionObjects()
{
    FOptions = std::make_unique<TExtGridOwnedOptions>();
    TExtGridOwnedOptions& o = *FOptions;
    o.AutoColor = std::make_unique<TAutoColor>();
    o.FloatingFooter = std::make_unique<TFloatingFooter>(this);
    o.FloatingFooter->OnChange = [this](TSender) { Invalidate(); };
    o.FloatingFooter->OnVisibleChange = [this](TSender) { FloatingFooterVisibleChanged(*this); };
    o.FloatingFooter->OnStyleChange = [this](TSender) { FloatingFooterStyleChanged(*this); };
    o.SortSettings = std::make_unique<TSortSettings>(this);
    o.DragDropSettings = std::make_unique<TDragDropSettings>(this);
    o.DragScrollOptions = std::make_unique<TDragScrollOptions>();
    o.ControlLook = std::make_unique<TControlLook>(this);
    o.CellNode = std::make_unique<TCellNode>();
    o.CellNode->OnChange = [this](TSender) { Invalidate(); };
    // A query callback, not an event: the node settings ask the grid whether it has nodes.
    o.CellNode->HasNodes = [this] { return HasNodes(); };
    o.SizeWhileTyping = std::make_unique<TSizeWhileTyping>();
    o.Grouping = std::make_unique<TGrouping>();
    o.BackGround = std::make_unique<TBackGround>();
    o.BackGround->OnChange = [this](TSender) { Invalidate(); };
    o.ProgressAppearance = std::make_unique<TGridProgressAppearance>();
    o.ProgressAppearance->OnChange = [this](TSender) { Invalidate(); };
    o.Filter = std::make_unique<TFilter>(this);
    // Does nothing while the grid is being destroyed or has no rows. A column in 1..ColCount-1
    // repaints only its cell in row 0. Column 0, a negative column or one past the end repaints
    // all of row 0. With 5 columns, column 3 repaints cell (3,0) and column 7 repaints row 0.
    o.Filter->OnUpdate = [this](int column) {
        if (HasState(rtl::csDestroying) || RowCount() == 0) return;
        if (column > 0 && column < ColCount()) InvalidateCell(column, 0);
        else InvalidateRow(0);
    };
    o.Balloon = std::make_unique<TBalloonSettings>();
    o.ShowModified = std::make_unique<TShowModified>();
    o.ShowModified->OnChange = [this](TSender) {
        // Guards against a grid with no columns, where column 0 does not exist.
        if (ColCount() > 0) InvalidateCol(0);
    };
    o.FilterDropDown = std::make_unique<TFilterDropDown>();
    // Only a grid just dropped on a form gets these captions; otherwise the drop-down keeps its
    // own defaults or loaded texts.
    if (FNewlyPlaced) {
        o.FilterDropDown->SetTextChecked("Checked");
        o.FilterDropDown->SetTextUnChecked("Unchecked");
    }
    o.FilterDropDown->OnChange = [this](TSender) { Invalidate(); };
    o.FilterEdit = std::make_unique<TFilterEdit>();
    o.FilterEdit->OnRepaint = [this](TSender) { Invalidate(); };
    o.FilterEdit->OnEnabledChange = [this](TSender) { FilterEditEnabledChanged(*this); };
    o.HoverButtons = std::make_unique<THoverButtons>();
}

// These accessors dereference the option members without a check. They are valid from the end of
// CreateOptionObjects, which the constructor runs.
TControlLook& TExtStringGrid::ControlLook() const { return *FOptions->ControlLook; }
TSortSettings& TExtStringGrid::SortSettings() const { return *FOptions->SortSettings; }
TFilter& TExtStringGrid::Filter() const { return *FOptions->Filter; }
TFilterDropDown& TExtStringGrid::FilterDropDown() const { return *FOptions->FilterDropDown; }
TFilterEdit& TExtStringGrid::FilterEdit() const { return *FOptions->FilterEdit; }
TBackGround& TExtStringGrid::BackGround() const { return *FOptions->BackGround; }
TCellNode& TExtStringGrid::CellNode() const { return *FOptions->CellNode; }
TSizeWhileTyping& TExtStringGrid::SizeWhileTyping() const { return *FOptions->SizeWhileTyping; }
THoverButtons& TExtStringGrid::HoverButtons() const { return *FOptions->HoverButtons; }
TFloatingFooter& TExtStringGrid::FloatingFooter() const { return *FOptions->FloatingFooter; }
TGrouping& TExtStringGrid::Grouping() const { return *FOptions->Grouping; }
TDragDropSettings& TExtStringGrid::DragDropSettings() const { return *FOptions->DragDropSettings; }
TBalloonSettings& TExtStringGrid::Balloon() const { return *FOptions->Balloon; }
TShowModified& TExtStringGrid::ShowModified() const { return *FOptions->ShowModified; }
TDragScrollOptions& TExtStringGrid::DragScrollOptions() const { return *FOptions->DragScrollOptions; }
TGridProgressAppearance& TExtStringGrid::ProgressAppearance() const { return *FOptions->ProgressAppearance; }
TAutoColor& TExtStringGrid::AutoColor() const { return *FOptions->AutoColor; }

void TExtStringGrid::CreateRunTimeObjects()
{
    FRunTime = std::make_unique<TExtGridRunTimeObjects>();
    FRunTime->FocusWindow = std::make_unique<TGridFocusWindow>(this);
    // One arrow window is made for each of the four directions, keyed by direction; the editor
    // controls are made after them.
    for (TArrowDirection d : {arrUp, arrDown, arrLeft, arrRight})
        FRunTime->Arrows[d] = std::make_unique<TArrowWindow>(this, d);
    CreateEditorControls();
}

TArrowWindow* TExtGridMouse::ArrowWindow(TArrowDirection d) const
{
    const TExtStringGrid& g = Grid();
    return g.FRunTime != nullptr ? g.FRunTime->Arrows[d].get() : nullptr;
}

// The colour is stored even while designing, when no arrows exist. Arrows that do exist get the
// colour at once, skipping any empty slot.
void TExtGridMouse::SetArrowColor(gfx::TColor v)
{
    TExtStringGrid& g = Grid();
    g.FArrowColor = v;
    if (g.FRunTime == nullptr) return;
    for (const auto& arrow : g.FRunTime->Arrows)
        if (arrow != nullptr) arrow->SetColor(v);
}

TGridFocusWindow* TExtGridChrome::FocusWindow() const
{
    const TExtStringGrid& g = Grid();
    return g.FRunTime != nullptr ? g.FRunTime->FocusWindow.get() : nullptr;
}

}  // namespace grid
