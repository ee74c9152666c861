// The string grid of the grid family: the class, what it keeps itself, and the bases that hold
// its operations by concern. Each base is a small class of its own header in grid/core, defined
// beside its concern's code in grid/core, grid/data and grid/editing; callers reach every
// operation through the grid as before (Grid->Sort(...), Grid->AddCheckBox(...)).
// Index of the bases, in the order of the grid's concerns; each is declared in the header of
// its name without the T (TExtGridLook in grid/core/ExtGridLook.h):
//   cell access and values                          TExtGridCellAccess
//   graphics and controls in cells                  TExtGridCellGraphics
//   formatting, clearing, merging, calculations     TExtGridCellFormatting
//   current cell and selection                      TExtGridSelection
//   painting and look                               TExtGridLook
//   editing and keyboard                            TExtGridEditing
//   mouse                                           TExtGridMouse
//   rows, columns, nodes, grouping                  TExtGridRowsColumns
//   sorting                                         TExtGridSorting
//   filtering and searching                         TExtGridFilterSearch
//   export hooks, drag and drop, print switches     TExtGridExchange
//   clipboard                                       TExtGridClipboard
//   file formats                                    TExtGridFiles
//   printing and preview                            TExtGridPrinting
//   saved layouts and settings                      TExtGridSettingsFiles
//   chrome: scroll bars, footers, hints             TExtGridChrome
//   published events                                TExtGridEvents
//   settings that only store their value            TExtGridStoredSettings
//   kinds named as the grid's (esExportStart, ...)  TExtGridOperationTypes
// What stays in the class itself, in blocks (search for "===== Name"): construction and the
// platform overrides, the published settings record, and per concern the overrides of the
// platform grid, the overloads a base would split, the accessors of the grid's own fields and
// the friends of the concern's parts; then the state.
// The private state and steps of one concern are not here but in its part, beside its code:
//   editing and keyboard grid/editing/ExtGridEditingPart.h, mouse and wheel
//   grid/editing/ExtGridPointerPart.h, sorting, searching and filter lists
//   grid/data/ExtGridSortFilterPart.h, files, clipboard, clearing and printing
//   grid/data/ExtGridExchangePart.h, painting grid/core/ExtGridPaintPart.h and ExtGridCellPaint.h,
//   chrome, footer and scroll hint grid/core/ExtGridChromePart.h, balloon hints
//   grid/editing/ExtGridBalloonPart.h. Steps several files of one concern share are friends
//   made on the spot around the grid: column calculations TColumnCalc (ExtGridCalcRange.h),
//   hidden-row moves TRowMover (ExtGridHiddenRows.cpp), sizing to content TAutoSizeSteps
//   (grid/data/ExtGridAutoSizeSteps.h). Helpers that need only public operations are
//   file-local to their .cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGridCellAccess.h"
#include "grid/core/ExtGridCellFormatting.h"
#include "grid/core/ExtGridCellGraphics.h"
#include "grid/core/ExtGridChrome.h"
#include "grid/core/ExtGridChromeTypes.h"
#include "grid/core/ExtGridClipboard.h"
#include "grid/core/ExtGridEditing.h"
#include "grid/core/ExtGridEvents.h"
#include "grid/core/ExtGridExchange.h"
#include "grid/core/ExtGridFiles.h"
#include "grid/core/ExtGridFilterSearch.h"
#include "grid/core/ExtGridLook.h"
#include "grid/core/ExtGridMouse.h"
#include "grid/core/ExtGridOperationTypes.h"
#include "grid/core/ExtGridPrinting.h"
#include "grid/core/ExtGridPublished.h"
#include "grid/core/ExtGridRowsColumns.h"
#include "grid/core/ExtGridSelection.h"
#include "grid/core/ExtGridSettingsFiles.h"
#include "grid/core/ExtGridSorting.h"
#include "grid/core/ExtGridStoredSettings.h"
#include "grid/core/GridEvents.h"
#include "grid/core/GridEventsDraw.h"
#include "grid/core/GridEventsPublished.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridRowFlagList.h"
#include "grid/core/GridTypes.h"
#include "grid/foundation/ExtStyleIF.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace rtl {
class TStringList;
class TStrings;
}  // namespace rtl
namespace gfx {
class TBitmap;
}
namespace ui {
class TClassRegistry;
}

namespace grid {

class TAutoColor;
class TExtRichEdit;
class TBackGround;
class TBalloonSettings;
class TCellNode;
class TControlLook;
class TDragDropSettings;
class TDragScrollOptions;
class TFilter;
class TFilterDropDown;
class TFilterEdit;
class TFloatingFooter;
class TGridProgressAppearance;
class TGrouping;
class THoverButtons;
class TShowModified;
class TSizeWhileTyping;
class TSortSettings;
struct TExtGridOwnedOptions;
class TColumnSize;
class TControlList;
class THTMLPictureCache;
class THTMLSettings;
class TIntList;
class TPrintSettings;
class TSortIndexList;
struct TGridEditorControls;
enum TCellShape : int;
enum TControlStyle : std::uint8_t;

// Private state of the hidden-column mapping (grid/core/ExtGridHiddenColumns.h).
struct TExtGridHiddenColumns;
// Objects created only at run time, not while the grid is designed (grid/core/ExtGridRunTime.h).
struct TExtGridRunTimeObjects;

// The published events and the plain stored settings are in the bases after the interfaces
// (ExtGridEvents.h, ExtGridStoredSettings.h); they are built before and freed after every member here.
class TExtStringGrid : public TBaseGrid,
                       public TExtGridOperationTypes,
                       public IJyxTones,
                       public IJyxStyleEx,
                       public TExtGridEvents,
                       public TExtGridStoredSettings,
                       public TExtGridCellAccess,
                       public TExtGridCellGraphics,
                       public TExtGridCellFormatting,
                       public TExtGridSelection,
                       public TExtGridLook,
                       public TExtGridEditing,
                       public TExtGridMouse,
                       public TExtGridRowsColumns,
                       public TExtGridSorting,
                       public TExtGridFilterSearch,
                       public TExtGridExchange,
                       public TExtGridClipboard,
                       public TExtGridFiles,
                       public TExtGridPrinting,
                       public TExtGridSettingsFiles,
                       public TExtGridChrome {
private:
    // The bases that hold the operations by concern work on the grid's own state.
    friend class TExtGridCellAccess;
    friend class TExtGridCellGraphics;
    friend class TExtGridCellFormatting;
    friend class TExtGridSelection;
    friend class TExtGridLook;
    friend class TExtGridEditing;
    friend class TExtGridMouse;
    friend class TExtGridRowsColumns;
    friend class TExtGridSorting;
    friend class TExtGridFilterSearch;
    friend class TExtGridExchange;
    friend class TExtGridClipboard;
    friend class TExtGridFiles;
    friend class TExtGridPrinting;
    friend class TExtGridSettingsFiles;
    friend class TExtGridChrome;

public:
    // ===== Construction, copying, loading, window creation, sizing, freeing =====
    explicit TExtStringGrid(rtl::TComponent* AOwner);
    ~TExtStringGrid() override;
    std::string ClassName() const override { return "TExtStringGrid"; }
    // Settings and cells from another TExtStringGrid; any other source changes nothing.
    void Assign(const rtl::TPersistent* Source) override;
    virtual void AssignCells(const rtl::TPersistent* Source);
    void Loaded() override;
    void Invalidate() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Enforces ScrollBarAlways; HideUnneeded hides bars of a direction where all fits.
    void ApplyScrollBarAlways(bool HideUnneeded);
    virtual void InitMouseWheel(bool UseHelperWindow);
    // The font a cell draws with; owned by the grid and overwritten by the next call.
    gfx::TFont& GetCellFont(int ACol, int ARow);
    virtual int GetVersionNr();
    virtual std::string GetVersionString();
    std::string Version() { return VersionText(GetVersionNr()); }
    static std::string VersionText(int packed);
    bool IsLoaded() const { return FLoaded; }
    // Option objects created with the grid, copied by Assign and freed with it.
    TControlLook& ControlLook() const;
    TSortSettings& SortSettings() const;
    TFilter& Filter() const;
    TFilterDropDown& FilterDropDown() const;
    TFilterEdit& FilterEdit() const;
    TBackGround& BackGround() const;
    TCellNode& CellNode() const;
    TSizeWhileTyping& SizeWhileTyping() const;
    THoverButtons& HoverButtons() const;
    TFloatingFooter& FloatingFooter() const;
    TGrouping& Grouping() const;
    TDragDropSettings& DragDropSettings() const;
    TBalloonSettings& Balloon() const;
    TShowModified& ShowModified() const;
    TDragScrollOptions& DragScrollOptions() const;
    TGridProgressAppearance& ProgressAppearance() const;
    TAutoColor& AutoColor() const;

private:
    void CreateOptionObjects();

public:
    TNotifyEvent OnResize;

protected:
    // --- platform overrides
    void Notification(rtl::TComponent* AComponent, rtl::TOperation Operation) override;
    rtl::TRect GetClientRect() const override;
    void WndProc(ui::TMessage& Message) override;
    void Paint() override;
    // Window creation: the platform creates handles in one step, so this is also where
    // the steps that follow handle creation run.
    void CreateWnd() override;
    void DestroyWnd() override;
    void Resize() override;
    void CalcSizingState(int X, int Y, ui::TGridState& State, int& Index, int& SizingPos, int& SizingOfs,
                         ui::TGridDrawInfo& FixedInfo) override;
    ui::TInplaceEdit* CreateEditor() override;
    bool CanEditShow() override;
    void DrawCell(int ACol, int ARow, const rtl::TRect& ARect, ui::TGridDrawState AState) override;

private:
    void CreateOwnedObjects();
    void CreateRunTimeObjects();
    void SetConstructionDefaults();
    void AssignSettings(const TExtStringGrid& src);
    void CopyCellsFrom(TExtStringGrid& src);
    void MoveStoredColumn(int from, int to);
    void ResizeColumnBooks();

public:
    // Read-only views of construction state the tests and persistence read.
    rtl::TPoint XYOffset() const { return FXYOffset; }
    bool IsNewlyPlaced() const { return FNewlyPlaced; }
    int FixedRowsMin() const { return FFixedRowsMin; }
    int TimerId() const { return FTimerId; }
    bool HasRunTimeObjects() const { return FRunTime != nullptr; }

    // ===== Published settings kept in one record =====
    // Filter type, fixed cells as buttons, tool bar, scroll hints, linked components.
    TGridFilterType FilterType() const { return FPublished.FilterType; }
    void SetFilterType(TGridFilterType v) { FPublished.FilterType = v; }
    TFilterDropDownColumns FilterDropDownColumns() const { return FPublished.FilterDropDownColumns; }
    void SetFilterDropDownColumns(TFilterDropDownColumns v) { FPublished.FilterDropDownColumns = v; }
    bool FilterDropDownCheckUnCheckAll() const { return FPublished.FilterDropDownCheckUnCheckAll; }
    void SetFilterDropDownCheckUnCheckAll(bool v) { FPublished.FilterDropDownCheckUnCheckAll = v; }
    bool FixedAsButtons() const { return FPublished.FixedAsButtons; }
    // Fixed cells look like buttons: repaint.
    void SetFixedAsButtons(bool v);
    TPopupToolBarMode PopupToolBarMode() const { return FPublished.PopupToolBarMode; }
    void SetPopupToolBarMode(TPopupToolBarMode v) { FPublished.PopupToolBarMode = v; }
    TScrollHintType ScrollHints() const { return FPublished.ScrollHints; }
    void SetScrollHints(TScrollHintType v) { FPublished.ScrollHints = v; }
    rtl::TComponent* FixedDropDownMenu() const { return FPublished.FixedDropDownMenu; }
    void SetFixedDropDownMenu(rtl::TComponent* v) { LinkComponent(FPublished.FixedDropDownMenu, v); }
    rtl::TComponent* PopupToolBar() const { return FPublished.PopupToolBar; }
    void SetPopupToolBar(rtl::TComponent* v) { LinkComponent(FPublished.PopupToolBar, v); }
    rtl::TComponent* GridImages() const { return FPublished.GridImages; }
    // The images cells draw by index: repaint.
    void SetGridImages(rtl::TComponent* v);
    rtl::TComponent* PictureContainer() const { return FPublished.PictureContainer; }
    void SetPictureContainer(rtl::TComponent* v);
    rtl::TComponent* CellChecker() const { return FPublished.CellChecker; }
    void SetCellChecker(rtl::TComponent* v) { LinkComponent(FPublished.CellChecker, v); }
    // Points a link at another component and asks to be told when it is freed, so that
    // Notification can clear the link (a freed component is never used afterwards).
    void LinkComponent(rtl::TComponent*& link, rtl::TComponent* v);

    // ===== Cell access and values =====
    // Row and column counts also keep the grid's own books (normal rows, column visibility).
    void SetRowCount(int Value);
    void SetColCount(int Value);
    int MaxRowCount() const { return FMaxRowCount; }
    int MaxColCount() const { return FMaxColCount; }
    const std::string& CheckTrue() const { return FCheckTrue; }
    void SetCheckTrue(const std::string& v) { FCheckTrue = v; }
    const std::string& CheckFalse() const { return FCheckFalse; }
    void SetCheckFalse(const std::string& v) { FCheckFalse = v; }
    const std::string& FloatFormat() const { return FFloatFormat; }
    void SetFloatFormat(const std::string& v) { FFloatFormat = v; }
    // Fixed footer rows, fixed right columns and what IsFixedCell answers.
    bool IsFixed(int ACol, int ARow) override;
    bool IsNode(int ARow) override;
    bool IsSummary(int ARow) override;
    bool HasNodes() override;
    int GetNodeIndent(int ARow) override;
    bool CellHasCheckBox(int ACol, int ARow) override;
    void SetCheckBoxValue(int ACol, int ARow, const std::string& Value) override;
    bool RestoreCheckBoxState(int ACol, int ARow, ui::TCheckBoxState State) override;
    void GetDisplText(int ACol, int ARow, std::string& Value) override;
    void UpdateAutoRangeScroll(int ACol, int ARow) override;
    void FooterRowChanged() override;
    // The caller's object of the cell addressed by its real row.
    rtl::TObject* GetCellObjectEx(int ACol, int ARow) const { return GetObjectEx(ACol, ARow); }
    rtl::TStringList& ColumnHeaders() { return *FColumnHeaders; }
    rtl::TStringList& RowHeaders() { return *FRowHeaders; }

private:
    // The text of a cell addressed by its real row: a hidden row's saved text.
    std::string AllCellText(int ACol, int ARow);

public:
    bool ShowNullDates() const { return FShowNullDates; }
    void SetShowNullDates(bool Value) { FShowNullDates = Value; }
    std::string WideCells(int ACol, int ARow) { return GetCellEx(ACol, ARow); }
    void SetWideCells(int ACol, int ARow, const std::string& Value) { SetCellEx(ACol, ARow, Value); }
    int LastCol() const { return ColCount() - 1; }
    int LastRow() const { return RowCount() - 1; }

private:
    // Real row -> the displayed row, or -1 with the hidden-row record's texts in Items.
    int DisplayedRowOf(int ARow, class TGridItem*& Item);

public:
    // ===== Cell content =====
    // Set by every toggle of a check box and every radio selection.
    bool GridModified() const { return FGridModified; }
    void SetGridModified(bool v) { FGridModified = v; }
    int NumCellControls() const { return FNumCellControls; }
    // Cell-control placement allowed (ccuCall); bulk operations suspend it.
    bool CellControlsUpdating() const { return ccuCall; }
    void SetCellControlsUpdating(bool Value) { ccuCall = Value; }

private:
    void FreeControlGraphic(int ACol, int ARow);

public:
    TControlList& ControlList() { return *FControlList; }

private:
    friend class TExtRichEdit;

public:
    TIntList& MergedColumns() { return *FMergedColumns; }

private:
    // The column calculations' steps (grid/core/ExtGridCalcRange.h).
    friend class TColumnCalc;

public:
    // ===== Hooks a descendant may override =====
    // Descendant hooks, and the hooks behind published events.
    // Descendant hooks: nothing to do, or a fixed answer, in this class.
    virtual void DescendantHook();
    virtual bool DescendantQuery();
    virtual void DescendantHook1(int Value);
    virtual int DescendantCount();
    virtual bool DescendantCheck();
    virtual void DescendantAllow(int Value, bool& Allow);
    virtual void DescendantHook2(int Value1, int Value2);
    virtual void DescendantHookA(int Value);
    virtual void DescendantHookB(int Value);
    // Hooks that hand their arguments to the published event of the same name.
    virtual void HoverButtonClick(int ARow, int ButtonIndex);
    virtual void ClipboardPasteDone();
    virtual void PrintGetPageNum(int PageNr, int PageColNr, std::string& PageNumText);
    virtual void GetEditorProp(int ACol, int ARow, rtl::TObject* AEditLink);
    virtual void CheckBoxClick(int ACol, int ARow, bool State);
    virtual void CheckBoxChange(int ACol, int ARow, bool State);
    virtual void FixedCellEdit(int ACol, int ARow, TGridFixedCellEditor& AEditor, rtl::TStrings* Values);
    virtual void SelectionChanged(int ALeft, int ATop, int ARight, int ABottom);
    virtual void FilterDone();
    virtual void FilterShow(int ACol, bool& Allow);
    virtual void FilterClose(int ACol);
    virtual void BeforeFilter();
    virtual void EllipsClick(int ACol, int ARow, std::string& S);
    virtual void CanAddRow(bool& CanAdd);
    virtual void CanAddCol(bool& CanAdd);
    virtual void CanInsertRow(int ARow, bool& CanInsert);
    virtual void FilterSelect(int Column, int ItemIndex, const std::string& FriendlyName, std::string& FilterCondition);
    virtual void FilterCheck(int Column, std::vector<std::string>& Filter);
    virtual void RatingChange(int ACol, int ARow, int Value);
    virtual void ColorSelect(int ACol, int ARow, gfx::TColor& AColor);
    virtual void ImageSelect(int ACol, int ARow, int& AImageIndex);
    virtual void CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow);
    virtual void ScrollCell(int ACol, int ARow, int ScrollPosition, int ScrollMin, int ScrollMax);
    virtual void HoverButtonsShow(int ARow, bool& Allow);
    virtual void CanShowFixedDropDown(int ACol, int ARow, bool& Allow);
    // Each hook answers a default and then lets its published event change it; painting,
    // editing, printing and searching ask the hooks, so a descendant may override them.
    virtual void CanEditCell(int ARow, int ACol, bool& CanEdit);
    virtual void CanSort(int ACol, bool& DoSort);
    virtual void SearchFooterAction(const std::string& Value, int ACol, int ARow, TSearchFooterAction SearchAction);
    virtual void SearchFooterSearchEnd(bool& ContinueFromStart);
    virtual void ButtonClick(int ACol, int ARow);
    virtual void ComboCloseUp(int ACol, int ARow);
    virtual void ComboDropDown(int ACol, int ARow);
    virtual void GetCellPrintColor(int ACol, int ARow, ui::TGridDrawState AState, gfx::TBrush* ABrush,
                                   gfx::TFont* AFont);
    virtual void GetCellPrintBorder(int ACol, int ARow, gfx::TPen* APen, TCellBorders& Borders);
    virtual void GetColFormat(int ACol, TSortStyle& AStyle, std::string& aPrefix, std::string& aSuffix);
    virtual void GetCellEditorType(int ACol, int ARow, TEditorType& AEditor);
    virtual void GetCellEditorTypeEx(int ACol, int ARow, TEditorType& AEditor);
    virtual void QueryIsPasswordCell(int ACol, int ARow, bool& IsPassword);
    virtual void GetCellWordWrap(int ACol, int ARow, bool& WordWrap);
    virtual void GridHint(int ACol, int ARow, std::string& hintstr, std::string& widehintstr);
    virtual void GetCellColor(int ACol, int ARow, ui::TGridDrawState AState, gfx::TBrush* ABrush, gfx::TFont* AFont);
    virtual void GetCellBorder(int ACol, int ARow, gfx::TPen* APen, TCellBorders& Borders);
    virtual void GetCellAlignment(int ACol, int ARow, ui::TAlignment& HAlign, TVAlignment& VAlign);
    // Asks OnGetCellCursor (when assigned) and shows the cursor it answers at once.
    virtual void GetCellCursor(int ACol, int ARow, int X, int Y);
    virtual void ExpandClick(int ACol, int ARow, bool Expanded);
    virtual bool CellHasNoEditor(int ACol, int ARow);
    virtual void IsFixedCell(int ARow, int ACol, bool& IsFixed);
    virtual void IsEditableCell(int ACol, int ARow, bool& CanEdit);
    virtual bool HasComboBox(int ACol, int ARow, TEditorType AEditor);
    virtual bool HasEditBtn(int ACol, int ARow, TEditorType AEditor);
    virtual bool HasSpinEdit(int ACol, int ARow, TEditorType AEditor);
    TEditorType EditorShownFor(int ACol, int ARow, TEditorType AEditor);
    virtual bool HasFilterEdit(int ACol, int ARow);
    virtual void FilterEditUpdate(int ACol, const std::string& Condition, TFilterType FilterType);
    virtual void GetCheckTrue(int ACol, int ARow, std::string& Value);
    virtual void GetCheckFalse(int ACol, int ARow, std::string& Value);

    // ===== Current cell and selection =====
    bool SelChange() const { return FSelChange; }
    // ===== Painting and look =====
    void DrawCellContents(gfx::TCanvas& ACanvas, int ACol, int ARow, const rtl::TRect& ARect,
                          ui::TGridDrawState AState) override;
    void GetDefaultCellProperties(int ACol, int ARow, gfx::TFont& AFont, gfx::TBrush& ABrush, gfx::TColor& ColorTo,
                                  gfx::TColor& MirrorColor, gfx::TColor& MirrorColorTo, ui::TAlignment& HAlign,
                                  TVAlignment& VAlign, bool& WordWrap,
                                  TCellGradientDirection& GradientDirection) override;
    ui::TAlignment GetDefaultAlignment() override;
    bool HasCellBorderEvent() override;
    bool GetUseVCLStyles() override;
    void GetVisualProperties(int ACol, int ARow, ui::TGridDrawState& AState, bool Print, bool Select, bool Remap,
                             gfx::TBrush& ABrush, gfx::TColor& AColorTo, gfx::TColor& AMirrorColor,
                             gfx::TColor& AMirrorColorTo, gfx::TFont& AFont, ui::TAlignment& HA, TVAlignment& VA,
                             bool& WW, TCellGradientDirection& GD) override;
    virtual void InvalidateGrid();
    TJyxStyle Style() const { return FStyle; }
    gfx::TFont& FixedFont() { return *FFixedFont; }
    gfx::TFont& ActiveCellFont() { return *FActiveCellFont; }
    TBands& Bands() { return *FBands; }
    gfx::TBitmap& RowIndicator() { return *FRowIndicator; }
    THTMLPictureCache& ImageCache() { return *FImageCache; }
    ui::TAlignment DefaultAlignment() const { return FDefaultAlignment; }
    void SetDefaultAlignment(ui::TAlignment v) { FDefaultAlignment = v; }
    TVAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TVAlignment v) { FVAlignment = v; }
    // The control look's comment colour.
    gfx::TColor CommentColor() const { return FCommentColor; }
    void SetCommentColor(gfx::TColor v) { FCommentColor = v; }
    // The header gradient: each setter stores the colour as RGB and repaints.
    gfx::TColor JyxGradientFrom() const { return FJyxGradientFrom; }
    void SetJyxGradientFrom(gfx::TColor v) { SetHeaderGradientColor(FJyxGradientFrom, v); }
    gfx::TColor JyxGradientTo() const { return FJyxGradientTo; }
    void SetJyxGradientTo(gfx::TColor v) { SetHeaderGradientColor(FJyxGradientTo, v); }
    gfx::TColor JyxGradientMirrorFrom() const { return FJyxGradientMirrorFrom; }
    void SetJyxGradientMirrorFrom(gfx::TColor v) { SetHeaderGradientColor(FJyxGradientMirrorFrom, v); }
    gfx::TColor JyxGradientMirrorTo() const { return FJyxGradientMirrorTo; }
    void SetJyxGradientMirrorTo(gfx::TColor v) { SetHeaderGradientColor(FJyxGradientMirrorTo, v); }

private:
    void SetHeaderGradientColor(gfx::TColor& field, gfx::TColor v);

public:
    int UpdateCount() const { return FUpdateCount; }
    // --- the colour tones and styles of the style interfaces
    // IJyxTones and IJyxStyleEx: the grid is not reference counted through them.
    void SetColorTones(TColorTones ATones) override;
    void SetComponentStyle(TJyxStyle AStyle) override;
    void SetComponentStyleAndAppColor(TJyxStyle AStyle, gfx::TColor AppColor) override;

private:
    friend struct TCellGraphicPainter;

public:
    // Stores the text offsets without repainting.
    void UpdateXYOffset(int X, int Y) { FXYOffset = {X, Y}; }
    void SetXYOffset(rtl::TPoint v)
    {
        FXYOffset = v;
        Invalidate();
    }

private:
    // The steps of one cell's paint after the base painter's fill (grid/core/ExtGridCellPaint.h).
    friend struct TCellPipeline;
    // The painting's own state: scratch cell font and graphic, the last text stage's
    // measures, the rich-text controls (grid/core/ExtGridPaintPart.h); made on first use.
    inline class TExtGridPaintPart& PaintPart() const;

public:
    // ===== Editing and keyboard =====
    TNavigation& Navigation() { return *FNavigation; }
    rtl::TStringList& LookupItems() { return *FLookupItems; }
    bool SelectCell(int ACol, int ARow) override;
    // Validates a candidate value of the current cell; the value to show afterwards is
    // left in NewCellText.
    virtual bool ValidateCell(const std::string& NewValue);
    // The hook behind OnCellValidate.
    virtual void ValidateCell(int ACol, int ARow, std::string& Value, bool& Valid);
    // A special editor is open.
    bool SpecialEditorOpen() const { return FSpecialEditor; }

protected:
    // The grid's key press: Escape cancels the edit, Enter on a clickable control advances,
    // typing searches a sorted grid without editing (grid/editing/ExtGridKeys.cpp).
    void KeyPress(char32_t& Key) override;

public:
    // --- editing cycle, validation, advance and keys
    // The pending edit of a cell holding escaped wide text: NewValue is the plain text the
    // editor shows, checked by OnCellValidateWide; an accepted value is stored escaped.
    virtual bool ValidateCellWide(const std::string& NewValue);
    // The hook behind OnCellValidateWide.
    virtual void ValidateCellWide(int ACol, int ARow, std::string& Value, bool& Valid);
    // The changing events of a move of the current cell, all sharing Allow.
    virtual void CellChanging(int NewCol, int NewRow, bool& Allow);

protected:
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    void KeyDown(ui::WORD& Key, ui::TShiftState Shift) override;
    void KeyUp(ui::WORD& Key, ui::TShiftState Shift) override;

private:
    // The state of editing, validation, editors and keys (grid/editing/ExtGridEditingPart.h),
    // made on first use.
    friend class TExtGridEditingPart;
    inline class TExtGridEditingPart& EditingPart() const;
    void CreateEditorControls();

public:
    std::function<void(ui::TMessage&)>& EditLinkSavedWndProc() { return FEditLinkSavedWndProc; }
    // ===== Mouse =====
    TMouseActions& MouseActions() { return *FMouseActions; }
    int TimerTicks() const { return FTimerTicks; }
    // Row under the mouse for the hover colour (-1 none).
    int HoverRowIdx() const { return FHoverRowIdx; }
    // True only while SetCellEx writes a cell without a property object.
    bool EditCellSet() const { return FEditCellSet; }
    int MoveColInd() const { return FMoveColInd; }
    bool ColMoveFlg() const { return FColMoveFlg; }

protected:
    void WMTimer(ui::TMessage& Message);
    void MouseMove(ui::TShiftState Shift, int X, int Y) override;
    void CMMouseEnter(ui::TMessage& Message);
    void CMMouseLeave(ui::TMessage& Message);
    void WMRButtonUp(ui::TMessage& Message);
    void RowMoved(int FromIndex, int ToIndex) override;
    void RowsMoved(int FromIndex, int Count, int ToIndex) override;
    // After a column move has carried the cells: hidden-row texts, the sort column and sort
    // keys and the current column follow the moved column; a synchronized grid moves too.
    void ColumnMovedFollowUp(int FromIndex, int ToIndex);

public:
    int ZoomFactor() const { return FZoomFactor; }

protected:
    // The platform grid's own press and release notifications (either button): filter
    // buttons of fixed cells, selection-changed notification, column and row moving.
    void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) override;
    void MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    // Cell-selector mode of a descendant grid: the pointer shows the cell selector cursor
    // (crCellSelector) and a left press on the grid goes to CellSelectorClick, which picks
    // the cell, instead of selecting or editing.
    bool CellSelectorMode() const;
    void SetCellSelectorMode(bool Value);
    virtual void CellSelectorClick(int ACol, int ARow) { (void)ACol, (void)ARow; }
    void WMLButtonDown(ui::TMessage& Message);
    void WMLButtonUp(ui::TMessage& Message);
    void WMLButtonDblClk(ui::TMessage& Message);
    void WMRButtonDown(ui::TMessage& Message);

public:
    bool DoMouseWheelDown(ui::TShiftState Shift, rtl::TPoint MousePos) override;
    bool DoMouseWheelUp(ui::TShiftState Shift, rtl::TPoint MousePos) override;

protected:
    void PaintPanMarker(gfx::TCanvas& Canvas);

private:
    // The state of presses, moving, hover, panning, hints and scrolling by the pointer
    // (grid/editing/ExtGridPointerPart.h), made on first use.
    friend class TExtGridPointerPart;
    inline class TExtGridPointerPart& PointerPart() const;

public:
    // ===== Rows, columns, hidden rows and columns, nodes and grouping =====
    TIntList& OrigColSizes() { return *FOrigColSizes; }
    bool UseEnabledRows() const { return FUseEnabledRows; }

private:
    // Shifts the rows of cell controls at or below FromRow by Delta.
    void ShiftCellControls(int FromRow, int Delta);
    // Block movers of the store: rows move with texts, objects and heights.
    // Whether rows may move through the store as one block rather than row by row.
    bool RowsMoveAsBlock();
    void CutRowBlock(int RowIndex, int RCount);
    void OpenRowBlock(int RowIndex, int RCount);
    void ShiftRowBooks(int RowIndex, int RCount, bool Insert);
    // Rows at or after From moved by Delta: the property objects there follow.
    void RestampOwnerRows(int From, int Delta);
    void ShiftHiddenRows(int FromReal, int Delta);
    bool IsRowSelected(int ARow) const;
    bool IsColSelected(int ACol) const;

public:
    int RealColIndex(int ACol) override;
    int DisplColIndex(int ACol) override;
    int TotalColCount() const override;
    int GetAllColCount() const { return TotalColCount(); }
    int TotalRowCount() const { return RowCount() + NumHiddenRows(); }
    int AllRowCount() const { return TotalRowCount(); }
    int RealRow() { return RealRowIndex(Row()); }

private:
    // The row movers of the hidden-row store (grid/core/ExtGridHiddenRows.cpp).
    friend class TRowMover;

public:
    TIntList& ColumnOrder() { return *FColumnOrder; }
    TIntList& SuppressColSizes() { return *FSuppressColSizes; }
    TIntList& SuppressRowSizes() { return *FSuppressRowSizes; }
    int RemapColDisplToReal(int ACol) { return RealColIndex(ACol); }
    int RemapColRealToDispl(int ACol) { return DisplColIndex(ACol); }
    int RealCol() { return RealColIndex(Col()); }
    // --- fixed rows and columns
    // Fixed rows (columns): a count of 0 reads as 1 while FixedRowAlways (FixedColAlways)
    // is on, and a count not below RowCount (ColCount) is clamped to one less then instead
    // of being refused; the count asked for comes back once the grid has grown past it.
    int FixedRows() const;
    void SetFixedRows(int Value);
    int FixedCols() const;
    void SetFixedCols(int Value);
    int NumNodes() const { return FNumNodes; }

protected:
    // Keeps the recorded column order in step with every column move.
    void ColumnMoved(int FromIndex, int ToIndex) override;

public:
    int MinColWidth() const { return FMinColWidth; }
    void SetMinColWidth(int Value) { FMinColWidth = Value; }
    int MinRowHeight() const { return FMinRowHeight; }
    void SetMinRowHeight(int Value) { FMinRowHeight = Value; }
    void MoveRows(int FromIndex, int ToIndex, int Count);
    // Scaling with the form by M / D: column widths stay, the header row and fonts scale.
    void ChangeScale(int M, int D) override;

private:
    // The sizing to content's steps (grid/data/ExtGridAutoSizeSteps.h).
    friend class TAutoSizeSteps;

public:
    // ===== Sorting, filtering and searching =====
    // The sorting operations are the members of the base TExtGridSorting (ExtGridSorting.h).
    TSortIndexList& SortIndexes() { return *FSortIndexes; }

private:
    // The state and private steps of sorting, searching, grouping and filtering
    // (grid/data/ExtGridSortFilterPart.h), made on first use.
    inline class TExtGridSortFilterPart& SortFilterPart() const;
    friend class TExtGridSortFilterPart;

public:
    // --- search footer panel, filter drop lists, filter icons and filter menu
    TSearchFooter& SearchFooter() { return *FSearchFooter; }
    // ===== Import, export, clipboard, drag and drop, printing =====
private:
    // The state and private steps of files, clipboard, clearing and printing
    // (grid/data/ExtGridExchangePart.h), made on first use.
    inline class TExtGridExchangePart& ExchangePart() const;
    friend class TExtGridExchangePart;

    void EnsureDragDrop();
    // The drop target moves columns and inserts rows through the grid's protected operations.
    friend class TGridDropTarget;

public:
    THTMLSettings& HTMLSettings() { return *FHTMLSettings; }
    TPrintSettings& PrintSettings() { return *FPrintSettings; }

private:
    friend class TPrintCells;

public:
    // ===== Settings persistence =====
    // Column layouts, print settings and looks are saved and loaded by the members of the base
    // TExtGridSettingsFiles (ExtGridSettingsFiles.h).
private:
    // Moves the columns so that the column standing at position j goes to position
    // Order[j] (Order a permutation of 0 .. ColCount - 1).
    void MoveColumnsToPositions(std::vector<int> Order);

public:
    TColumnSize& ColumnSize() { return *FColumnSize; }

    // ===== Chrome =====
    TSyncGrid& SyncGrid() { return *FSyncGrid; }

private:
    friend class TFooterPanel;
    // Row movers that shift the rows themselves (the footer row with them) change the count
    // through this, so that the footer row is not moved a second time.
    void SetRowCountKeepingRows(int Value);
    // The chrome's state and private steps: its windows, the footer panel, column stretching,
    // the scroll hint and the look's theme memory (grid/core/ExtGridChromePart.h); made at
    // construction.
    friend class TExtGridChromePart;
    inline class TExtGridChromePart& ChromePart() const;

public:
    TFocusHelper& FocusHelper() { return *FFocusHelper; }

protected:
    void PaintNonClient(gfx::TCanvas& canvas) override;
    // WM_NOTIFY of the grid window: the tooltip asks for a balloon's text.
    void WMNotify(ui::TMessage& Message);

private:
    // The messages these services answer before the platform; true when handled.
    bool ServicesWndProc(ui::TMessage& Message);
    void CreateServicesObjects();
    // The balloon hints' tooltip and texts (grid/editing/ExtGridBalloonPart.h).
    inline class TExtGridBalloonPart& BalloonPart() const;
    // ===== State =====
    // Every field of the grid, in the order they are made; they are freed in reverse, so an
    // owned member that another's destructor reaches stays declared before it.
    std::unique_ptr<TExtGridOwnedOptions> FOptions;
    bool FAutoThemeAdapt = false;
    gfx::TColor FHighlightColor = 0xFF00000D;
    gfx::TColor FHighlightTextColor = 0xFF00000E;
    gfx::TColor FJyxGradientFrom = 0xFFFFFF;
    gfx::TColor FJyxGradientTo = 0;
    gfx::TColor FJyxGradientMirrorFrom = clGridNone;
    gfx::TColor FJyxGradientMirrorTo = clGridNone;
    // The editing part is declared before the editor controls, so that it outlives them.
    mutable std::unique_ptr<class TExtGridPart> FEditingPart;
    std::unique_ptr<TGridEditorControls> FEditors;
    std::unique_ptr<struct TGridLazyEditors> FLazyEditors;
    bool FSpecialEditor = false;
    // goEditing was removed only because the current cell is read-only.
    bool FEditDisable = false;
    // Lives as long as the grid: handlers left on other components test it before they
    // reach the grid.
    std::shared_ptr<int> FAliveToken = std::make_shared<int>(0);
    mutable std::unique_ptr<class TExtGridPart> FPointerPart;
    int FTimerTicks = 0;
    std::string FSearchInc;
    int FMoveColInd = -1;
    bool FColMoveFlg = false;
    bool FUseEnabledRows = false;
    rtl::TPoint FClickPos{-1, -1};
    mutable std::unique_ptr<class TExtGridPart> FSortFilterPart;
    std::unique_ptr<struct TExtGridSearchParts> FSearchParts;
    bool FFilterActive = false;
    mutable std::unique_ptr<class TExtGridPart> FExchangePart;
    std::unique_ptr<struct TExtGridDragDrop> FDragDrop;
    TExtGridPublished FPublished;
    mutable std::unique_ptr<class TExtGridPart> FChromePart;
    bool FGridModified = false;
    int FZoomFactor = 0;
    std::unique_ptr<struct TExtGridHiddenRows> FHiddenRows;
    int FNumNodes = 0;
    mutable std::unique_ptr<class TExtGridPart> FBalloonPart;
    bool FUseVCLStyles = false;
    bool ccuCall = true;
    int FNumCellControls = 0;
    mutable std::unique_ptr<class TExtGridPart> FPaintPart;
    int FSelectionColorMixerFactor = 50;
    bool FSelChange = false;
    bool FRowSelMod = false;
    class TEditLink* FEditLink = nullptr;
    rtl::TComponent* FEditLinkComponent = nullptr;
    std::function<void(ui::TMessage&)> FEditLinkSavedWndProc;
    // Owned option objects and books
    std::unique_ptr<TFocusHelper> FFocusHelper;
    std::unique_ptr<TSearchFooter> FSearchFooter;
    std::unique_ptr<TPrintSettings> FPrintSettings;
    std::unique_ptr<THTMLSettings> FHTMLSettings;
    std::unique_ptr<TNavigation> FNavigation;
    std::unique_ptr<TColumnSize> FColumnSize;
    std::unique_ptr<TBands> FBands;
    std::unique_ptr<TMouseActions> FMouseActions;
    std::unique_ptr<rtl::TStringList> FColumnHeaders;
    std::unique_ptr<THTMLPictureCache> FImageCache;
    std::unique_ptr<TIntList> FOrigColSizes;
    std::unique_ptr<TIntList> FSuppressColSizes;
    std::unique_ptr<TIntList> FSuppressRowSizes;
    std::unique_ptr<gfx::TFont> FFixedFont;
    std::unique_ptr<gfx::TFont> FActiveCellFont;
    std::unique_ptr<rtl::TStringList> FRowHeaders;
    std::unique_ptr<rtl::TStringList> FLookupItems;
    TGridRowFlagList FRowSelect;
    std::vector<int> FColSelect;
    std::unique_ptr<TSortIndexList> FSortIndexes;
    // Merged columns, selected cells, selected rows; the modified and the disabled rows.
    std::unique_ptr<TIntList> FMergedColumns;
    std::unique_ptr<TIntList> FSelectedCells;
    std::unique_ptr<TIntList> FSelectedRows;
    TGridRowFlagList FModifiedRows;
    TGridRowFlagList FEnabledRows;
    std::unique_ptr<gfx::TBitmap> FRowIndicator;
    std::unique_ptr<TControlList> FControlList;
    std::unique_ptr<TSyncGrid> FSyncGrid;
    std::vector<rtl::TObject*> FNotifierList;
    std::unique_ptr<TIntList> FColumnOrder;
    std::unique_ptr<TExtGridRunTimeObjects> FRunTime;
    std::unique_ptr<TExtGridHiddenColumns> FHidden;
    // Look and state
    TGridLook FLook = glXP;
    TJyxStyle FStyle = tsWindowsXP;
    gfx::TColor FBorderColor = 0xB99D7F;
    gfx::TColor FCommentColor = gfx::clRed;
    ui::TAlignment FDefaultAlignment = ui::taLeftJustify;
    TVAlignment FVAlignment = vtaTop;
    TScrollBarAlways FScrollBarAlways = saNone;
    std::string FCheckTrue = "Y";
    std::string FCheckFalse = "N";
    std::string FFloatFormat = "%.2f";
    bool FLoaded = false;
    bool FNewlyPlaced = false;
    bool FEditChange = false;
    int FUpdateCount = 0;
    int FMaxRowCount = 0;
    int FMaxColCount = 0;
    int FFixedRowsMin = 1;
    int FFixedColsMin = 1;
    int FMinRowHeight = 0;
    int FMinColWidth = 10;
    double FScaleFactor = 1.0;
    int FTimerId = 0;
    ui::TCursor FLoadCursor = ui::crDefault;
    rtl::TRect FDisjunctRect{-1, -1, -1, -1};
    // Platform flags worked out at construction.
    bool FIsWinXP = true;
    bool FIsWin7 = true;
    bool FIsComCtl6 = true;
    bool FIsWinVista = true;
    // Markers that start at -1.
    int FHoverFixedCol = -1;
    int FHoverFixedRow = -1;
    int FGroupColumn = -1;
    bool FShowNullDates = true;
    bool FUseStyleServices = true;
    rtl::TPoint FXYOffset{2, 2};
    gfx::TColor FArrowColor = 0x00FF00;
};

// The cursor shown over hot items (links, cell buttons); every grid constructor sets it
// to the hand-point cursor.
ui::TCursor& HotItemCursor();

// Registers TObjStringGrid, TBaseGrid and TExtStringGrid with their published properties
// for form descriptions (once per registry).
void RegisterExtGridClasses(ui::TClassRegistry& registry);
// The grid unit's start-up at program start: the registration above in the process-wide
// registry, OLE and the focus-window hook of the calling thread.
void RegisterExtGridClasses();

// The bases' getters of the grid's own fields, inline here where the grid is complete.
inline TScrollBarAlways TExtGridChrome::ScrollBarAlways() const { return Grid().FScrollBarAlways; }
inline class TEditLink* TExtGridEditing::EditLink() const { return Grid().FEditLink; }
inline bool TExtGridFilterSearch::FilterActive() const { return Grid().FFilterActive; }
inline TGridLook TExtGridLook::Look() const { return Grid().FLook; }
inline gfx::TColor TExtGridLook::BorderColor() const { return Grid().FBorderColor; }
inline bool TExtGridLook::AutoThemeAdapt() const { return Grid().FAutoThemeAdapt; }
inline gfx::TColor TExtGridLook::HighlightColor() const { return Grid().FHighlightColor; }
inline gfx::TColor TExtGridLook::HighlightTextColor() const { return Grid().FHighlightTextColor; }
inline bool TExtGridLook::UseStyleServices() const { return Grid().FUseStyleServices; }
inline int TExtGridLook::SelectionColorMixerFactor() const { return Grid().FSelectionColorMixerFactor; }
inline const std::string& TExtGridMouse::SearchInc() const { return Grid().FSearchInc; }
inline gfx::TColor TExtGridMouse::ArrowColor() const { return Grid().FArrowColor; }
inline int TExtGridRowsColumns::FixedColWidth() const
{
    const TExtStringGrid& g = Grid();
    return g.ColCount() > 0 ? g.ColWidths(0) : 0;
}
inline int TExtGridRowsColumns::GroupColumn() const { return Grid().FGroupColumn; }

}  // namespace grid
