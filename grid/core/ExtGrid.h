// The string grid of the grid family: one class whose operations live in grid/core, grid/editing and grid/data.
// Index: the blocks of TExtStringGrid below, in order (search for "===== Name"):
//   - Types the operations below use
//   - Construction, copying, loading, window creation, sizing, freeing
//   - Published settings kept in one record
//   - Cell access and values
//   - Cell content
//   - Hooks a descendant may override
//   - Current cell and selection
//   - Painting and look
//   - Editing and keyboard
//   - Mouse
//   - Rows, columns, hidden rows and columns, nodes and grouping
//   - Sorting, filtering and searching
//   - Import, export, clipboard, drag and drop, printing
//   - Settings persistence
//   - Chrome
//   - State
// The published events are in TExtGridEvents (grid/core/ExtGridEvents.h), the settings that
// only store their value in TExtGridStoredSettings (grid/core/ExtGridStoredSettings.h), the
// sorting operations in TExtGridSorting (grid/core/ExtGridSorting.h), the print and preview
// operations in TExtGridPrinting (grid/core/ExtGridPrinting.h), the clipboard's copy, cut and
// paste in TExtGridClipboard (grid/core/ExtGridClipboard.h), the file formats in
// TExtGridFiles (grid/core/ExtGridFiles.h) and the saved column layouts, print settings and
// looks in TExtGridSettingsFiles (grid/core/ExtGridSettingsFiles.h), all bases.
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
#include "grid/core/GridEvents.h"
#include "grid/core/GridEventsDraw.h"
#include "grid/core/GridEventsPublished.h"
#include "grid/core/ExtGridPublished.h"
#include "grid/core/ExtGridChromeTypes.h"
#include "grid/core/ExtGridClipboard.h"
#include "grid/core/ExtGridEvents.h"
#include "grid/core/ExtGridFiles.h"
#include "grid/core/ExtGridPrinting.h"
#include "grid/core/ExtGridSettingsFiles.h"
#include "grid/core/ExtGridSorting.h"
#include "grid/core/ExtGridStoredSettings.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridTypes.h"
#include "grid/foundation/ExtStyleIF.h"
#include "platform/ui/StdCtrlsButtons.h"

namespace rtl {
class TStringList;
class TStrings;
}
namespace gfx {
class TBitmap;
class TImageList;
class TIcon;
class TPicture;
}
namespace ui {
class TClassRegistry;
struct THintInfo;
class TRichEdit;
class TTimer;
class THintWindow;
}

namespace grid {

class TArrowWindow;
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
class TCellGraphic;
class TColumnSize;
class TControlList;
class TGridFocusWindow;
class THTMLPictureCache;
class THTMLSettings;
class TIntList;
class TPrintSettings;
class TSortIndexList;
class TGridCombo;
class TGridTransEdit;
class TGridTransCombo;
class TGridCheckBox;
class TGridEditBtn;
class TGridUnitEditBtn;
class TGridButton;
class TControlEdit;
class TControlCombo;
struct TGridEditorControls;
struct TBinCellBlock;
class TExtInplaceEdit;
class TFilePicture;
enum TCellShape : int;
enum TControlStyle : std::uint8_t;

// Look of the grid as a whole.
enum TGridLook : std::uint8_t { glStandard, glSoft, glClassic, glJyx, glXP, glListView, glVista, glWin7, glOffice2007,
                                glCustom };
// Which scroll bars stay visible when everything fits.
enum TScrollBarAlways : std::uint8_t { saNone, saVert, saHorz, saBoth };
// How scroll bars are drawn.
enum TScrollType : std::uint8_t { ssNormal, ssFlat, ssEncarta, ssMetro };

// Private state of the hidden-column mapping (grid/core/ExtGridHiddenColumns.h).
struct TExtGridHiddenColumns;
// Objects created only at run time, not while the grid is designed (grid/core/ExtGridRunTime.h).
struct TExtGridRunTimeObjects;

// The published events and the plain stored settings are in the bases after the interfaces
// (ExtGridEvents.h, ExtGridStoredSettings.h); they are built before and freed after every member here.
class TExtStringGrid : public TBaseGrid,
                       public IJyxTones,
                       public IJyxStyleEx,
                       public TExtGridEvents,
                       public TExtGridStoredSettings,
                       public TExtGridSorting,
                       public TExtGridPrinting,
                       public TExtGridClipboard,
                       public TExtGridFiles,
                       public TExtGridSettingsFiles {
public:
    // ===== Types the operations below use =====
    // States an export (or a search, calculation or print run) reports per step, and those
    // of an import or paste.
    enum TGridExportState : std::uint8_t { esExportStart, esExportNewRow, esExportDone, esExportSelRow, esExportFail,
                                           esExportNextRow, esExportFindRow };
    enum TGridImportState : std::uint8_t { isImportStart, isImportNewRow, isImportDone, isImportSelRow };
    // The last clipboard operation, which a paste passes on to MarkRowsModified.
    enum TClipOperation : std::uint8_t { coCut, coCopy };
    // Find options: bit n of TFindParams is TFindParameters value n.
    enum TFindParameters : std::uint8_t { fnMatchCase, fnMatchFull, fnMatchRegular, fnDirectionLeftRight,
                                          fnMatchStart, fnFindInCurrentRow, fnFindInCurrentCol, fnIncludeFixed,
                                          fnAutoGoto, fnIgnoreHTMLTags, fnBackward, fnIncludeHiddenColumns,
                                          fnFindInPresetCol, fnFindInPresetRow, fnSelectedCells,
                                          fnIncludeHiddenRows, fnIgnoreAccents };
    using TFindParams = unsigned;
    static constexpr TFindParams FindParam(TFindParameters p) { return 1u << p; }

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
    // Creates a new TCellGraphic for the cell, freeing the one it had.
    TCellGraphic* CreateCellGraphic(int ACol, int ARow);
    virtual TCellGraphic* GetCellGraphic(int ACol, int ARow);
    virtual TCellType GetCellType(int ACol, int ARow);
    // Gives the cell a comment: an existing graphic keeps its colour and gets the text,
    // otherwise a ctNone graphic in the control look's comment colour is added.
    void SetComment(int ACol, int ARow, const std::string& Comment);
    void AddComment(int ACol, int ARow, const std::string& Comment);
    std::string GetComment(int ACol, int ARow);
    const std::string& CheckTrue() const { return FCheckTrue; }
    void SetCheckTrue(const std::string& v) { FCheckTrue = v; }
    const std::string& CheckFalse() const { return FCheckFalse; }
    void SetCheckFalse(const std::string& v) { FCheckFalse = v; }
    virtual std::string DefaultCheckTrue(int ACol);
    virtual std::string DefaultCheckFalse(int ACol);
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
    void GetDisplText(int ACol, int ARow, std::string& Value) override;
    void UpdateAutoRangeScroll(int ACol, int ARow) override;
    void FooterRowChanged() override;
    // The cell's read-only flag (false without a property object).
    bool GetReadOnly(int ACol, int ARow) const;
    // The caller's object of the cell addressed by its real row.
    rtl::TObject* GetCellObjectEx(int ACol, int ARow) const { return GetObjectEx(ACol, ARow); }
    // --- row and column headers
    // Writes ColumnHeaders into row 0 and RowHeaders into column 0.
    void ShowColumnHeaders();
    void ShowRowHeaders();
    rtl::TStringList& ColumnHeaders() { return *FColumnHeaders; }
    rtl::TStringList& RowHeaders() { return *FRowHeaders; }
    virtual void HeadersChanged();
    // Cell values as the current cell, storage and loading see them.
    virtual bool HasAlignmentOverride(int ACol, int ARow);
    virtual void ClickCell(int ARow, int ACol);
    virtual void StoreCellText(int ACol, int ARow, const std::string& Value);
    virtual std::string GetCurrentCell();
    virtual void SetCurrentCell(const std::string& Value);
    virtual std::string GetCurrentCellText();
    virtual std::string GetStoredCell(int ACol, int ARow);
    // Gives a shown in-place editor this text.
    virtual void SetCurrentEditText(const std::string& Value);
    // The cell's text as shown (display-text hooks applied).
    virtual std::string GetFormattedCell(int ACol, int ARow);
    // Trims leading and trailing blanks from every cell text of the rectangle.
    virtual void TrimRect(int ACol1, int ARow1, int ACol2, int ARow2);
    // Moves to the first non-fixed row, keeping the column.
    virtual void GotoFirstRow();
    // Takes the focus when the grid can.
    virtual void FocusGrid();
    virtual void GetFloatFormat(int ACol, int ARow, bool& IsFloat, std::string& FloatFormat);
    virtual bool GetCellEmpty(int ACol, int ARow);
    virtual std::string GetCellValue(int ACol, int ARow);
    virtual void LoadCell(int ACol, int ARow, std::string& Value);
    virtual void SaveCell(int ACol, int ARow, std::string& Value);
    virtual void ValidateCell(int ACol, int ARow, std::string& Value, bool& Valid);
    virtual void ValidateCellWide(int ACol, int ARow, std::string& Value, bool& Valid);
    // --- change notification
    // Reports a changed cell rectangle to the change notifiers and OnCellsChanged.
    virtual void CellsChanged(const rtl::TRect& R);
    // The smallest rectangle of displayed cells holding text ((0, 0, 0, 0) when none does).
    virtual rtl::TRect GetUsedCells();
    // Change notifiers, each kept once and told of changed cells in registration order.
    void RegisterNotifier(class TGridChangeNotifier* ANotifier);
    void UnRegisterNotifier(class TGridChangeNotifier* ANotifier);
    // Typed cell values: the displayed text read as a number (VIdoZovuVozir when it is not
    // one), a number written as text; the All variants address the row by its real index.
    double GetFloats(int ACol, int ARow);
    void SetFloats(int ACol, int ARow, double Value);
    double Floats(int ACol, int ARow) { return GetFloats(ACol, ARow); }
    double GetAllFloats(int ACol, int ARow);
    double AllFloats(int ACol, int ARow) { return GetAllFloats(ACol, ARow); }
    int GetInts(int ACol, int ARow);
    void SetInts(int ACol, int ARow, int Value);
    int Ints(int ACol, int ARow) { return GetInts(ACol, ARow); }
    // The float of a cell text as Floats reads it; false where Floats would raise.
    static bool TryTextToFloat(const std::string& Text, double& Value);
private:
    // The text of a cell addressed by its real row: a hidden row's saved text.
    std::string AllCellText(int ACol, int ARow);
public:
    // --- typed values by real row, dates, times and form-control values
    // Integer of the real row's text (no float path); raises "Cell does not contain integer value".
    int GetAllInts(int ACol, int ARow);
    void SetAllInts(int ACol, int ARow, int Value);
    int AllInts(int ACol, int ARow) { return GetAllInts(ACol, ARow); }
    void SetAllFloats(int ACol, int ARow, double Value);
    // Writes the text of a cell by its real row (a hidden row keeps it in its saved line).
    void SetAllCellText(int ACol, int ARow, const std::string& Value);
    // Dates and times as the locale writes them; reading a text that is none raises the
    // platform's conversion error. With ShowNullDates off a date of 0 or less is written empty.
    double GetDates(int ACol, int ARow);
    void SetDates(int ACol, int ARow, double Value);
    double Dates(int ACol, int ARow) { return GetDates(ACol, ARow); }
    double GetTimes(int ACol, int ARow);
    void SetTimes(int ACol, int ARow, double Value);
    double Times(int ACol, int ARow) { return GetTimes(ACol, ARow); }
    bool ShowNullDates() const { return FShowNullDates; }
    void SetShowNullDates(bool Value) { FShowNullDates = Value; }
    // The value of the <CONTROL> tag with that ID in the cell text ("" without one); the
    // writer changes only a cell that holds the tag.
    std::string GetCtrlVal(int ACol, int ARow, const std::string& ID);
    void SetCtrlVal(int ACol, int ARow, const std::string& ID, const std::string& Value);
    std::string ControlValues(int ACol, int ARow, const std::string& ID) { return GetCtrlVal(ACol, ARow, ID); }
    // --- cell access by real row and column (hidden rows and columns included)
    std::string AllCells(int ACol, int ARow);
    void SetAllCells(int ACol, int ARow, const std::string& Value);
    std::string AllGridCells(int ACol, int ARow);
    void SetAllGridCells(int ACol, int ARow, const std::string& Value);
    // The user object of a cell; in a hidden row the one its record keeps for the cell.
    rtl::TObject* AllObjects(int ACol, int ARow);
    void SetAllObjects(int ACol, int ARow, rtl::TObject* Value);
    std::string AllWideCells(int ACol, int ARow) { return AllCells(ACol, ARow); }
    void SetAllWideCells(int ACol, int ARow, const std::string& Value) { SetAllCells(ACol, ARow, Value); }
    std::string WideCells(int ACol, int ARow) { return GetCellEx(ACol, ARow); }
    void SetWideCells(int ACol, int ARow, const std::string& Value) { SetCellEx(ACol, ARow, Value); }
    // The displayed text of the real column of a displayed column.
    std::string RealCells(int ACol, int ARow);
    void SetRealCells(int ACol, int ARow, const std::string& Value);
    int AllColWidths(int ACol);
    void SetAllColWidths(int ACol, int Value);
    // Plain text: the characters of rich text, other text with its HTML tags stripped.
    std::string StrippedCells(int ACol, int ARow);
    std::string Hyperlink(int ACol, int ARow);
    bool HasHyperlink(int ACol, int ARow);
    void GetHyperlinkDetails(int ACol, int ARow, std::string& URL, std::string& Text);
    int LinesInCell(int ACol, int ARow);
    int LastCol() const { return ColCount() - 1; }
    int LastRow() const { return RowCount() - 1; }
private:
    // Real row -> the displayed row, or -1 with the hidden-row record's texts in Items.
    int DisplayedRowOf(int ARow, class TGridItem*& Item);

public:
    // ===== Cell content =====
    // Comments, check boxes, radio buttons, graphics, controls, formats, marks, merging,
    // calculations, clearing.
    // --- cell graphic records and comments
    // Takes the record from the cell and frees it (never the shared row check box record);
    // false when the cell had none. RemoveCellGraphic does so only for a record of CellType.
    bool FreeCellGraphic(int ACol, int ARow);
    bool RemoveCellGraphic(int ACol, int ARow, TCellType CellType);
    // Whether the record of the cell's merged base cell has one of the kinds.
    bool CellTypeInSet(int ACol, int ARow, std::initializer_list<TCellType> Types);
    void AddColorComment(int ACol, int ARow, const std::string& Comment, gfx::TColor Color);
    // The cell's comment (a picture's text wins) into Comment; false without one.
    bool IsComment(int ACol, int ARow, std::string& Comment);
    // Empties the comment; the record stays.
    void RemoveComment(int ACol, int ARow);
    // Every displayed cell's comment, then a repaint of the grid.
    void RemoveAllComments();
    // --- check box columns
    // A tri-state check box in State on every row from FixedRows (FixedRows - 1 with
    // MouseActions.CheckAllCheck) to the last row.
    void AddTriStateCheckBoxColumn(int ACol, ui::TCheckBoxState State);
    // --- check boxes and radio buttons
    // Set by every toggle of a check box and every radio selection.
    bool GridModified() const { return FGridModified; }
    void SetGridModified(bool v) { FGridModified = v; }
    // Check box cells.
    void AddCheckBox(int ACol, int ARow, bool State, bool Data);
    void AddCheckBox(int ACol, int ARow, ui::TCheckBoxState State);
    void AddCheckBoxColumn(int ACol, bool DefaultState = false, bool DataCheckBox = false);
    void RemoveCheckBox(int ACol, int ARow);
    void RemoveCheckBoxColumn(int ACol);
    bool HasCheckBox(int ACol, int ARow);
    bool HasDataCheckBox(int ACol, int ARow);
    bool IsDataCheckBoxCol(int ACol);
    bool IsDataGraphicCell(int ACol, int ARow);
    // Check boxes, radio buttons and (unless AllowEditButtonCells) buttons: the in-place
    // editor keeps away from such cells.
    bool HasCellControl(int ACol, int ARow);
    bool GetCheckBoxState(int ACol, int ARow, bool& State);
    bool GetCheckBoxState(int ACol, int ARow, ui::TCheckBoxState& State);
    bool IsChecked(int ACol, int ARow);
    // Sets a state without change event.
    bool SetCheckBoxState(int ACol, int ARow, bool State);
    bool SetCheckBoxState(int ACol, int ARow, ui::TCheckBoxState State);
    // Sets a state as the user would, with the change event when the state changes.
    bool ChangeCheckBoxState(int ACol, int ARow, bool Value);
    void CheckAll(int ACol);
    void UnCheckAll(int ACol);
    bool ToggleCheckBox(int ACol, int ARow);
    // The toggle of a click or key; CheckEditable asks IsEditableCell first.
    virtual bool ToggleCheckBoxCell(int ACol, int ARow, bool CheckEditable);
    // Whether the point (grid client coordinates) hits the cell's box.
    bool IsInCheckBox(int ACol, int ARow, int XPos, int YPos);
    // Radio group cells: one cell holds a list of items, one of them selected.
    void AddRadio(int ACol, int ARow, int DirRadio, int IdxRadio, rtl::TStrings* sl);
    rtl::TStrings* CreateRadio(int ACol, int ARow, int DirRadio, int IdxRadio);
    bool GetRadioIdx(int ACol, int ARow, int& IdxRadio);
    bool SetRadioIdx(int ACol, int ARow, int IdxRadio);
    rtl::TStrings* GetRadioStrings(int ACol, int ARow);
    bool IsRadio(int ACol, int ARow);
    void RemoveRadio(int ACol, int ARow);
    // The keyboard step to the next item (wrapping), written into the cell text.
    void CycleRadioIndex(int ACol, int ARow, bool CheckEditable);
    // Radio button cells: buttons of one column (rgCol) or one row (rgRow) exclude each other.
    void AddRadioButton(int ACol, int ARow, bool State = false);
    void AddRadioButtonGroup(int ACol, int ARow, TRadioButtonGroup Group, bool State);
    void AddRadioButtonColumn(int ACol);
    void AddRadioButtonGroupColumn(int ACol);
    void RemoveRadioButton(int ACol, int ARow);
    void RemoveRadioButtonColumn(int ACol);
    bool HasRadioButton(int ACol, int ARow);
    bool HasRadioButtonGroup(int ACol, int ARow, TRadioButtonGroup Group);
    bool IsRadioButtonChecked(int ACol, int ARow);
    bool SetRadioButtonState(int ACol, int ARow, bool State);
    void SetRadioButtonRowIndex(int ARow, int Index);
    void SetRadioButtonColumnIndex(int ACol, int Index);
    int GetRadioButtonColumnIndex(int ACol);
    // The selection of a click or key: checks the button and unchecks its group.
    virtual bool SelectRadioButton(int ACol, int ARow, bool CheckEditable);
    // --- balloons, scroll bars and controls in cells
    // Balloons attached to cells: a balloon cell of its own, or hosted by an icon, check
    // box or radio button cell.
    enum TBalloonIcon : std::uint8_t { biNone, biInfo, biWarning, biError };
    void AddBalloon(int ACol, int ARow, const std::string& Title, const std::string& Text, TBalloonIcon Icon);
    bool IsBalloon(int ACol, int ARow, std::string& Title, std::string& Text, TBalloonIcon& Icon);
    bool HasBalloon(int ACol, int ARow);
    void RemoveBalloon(int ACol, int ARow);
    // Scroll bar cells: the cell text scrolled by a bar at the cell's right edge.
    struct TScrollProp {
        int PageSize = 0;
        int Range = 0;
    };
    void AddScrollBar(int ACol, int ARow, bool AutoRange);
    bool HasScrollBar(int ACol, int ARow);
    bool HasAutoRangeScrollBar(int ACol, int ARow);
    void SetScrollPosition(int ACol, int ARow, int Pos);
    int GetScrollPosition(int ACol, int ARow);
    void SetScrollProp(int ACol, int ARow, TScrollProp Prop);
    TScrollProp GetScrollProp(int ACol, int ARow);
    void RemoveScrollBar(int ACol, int ARow);
    // Controls placed over cells (display column and row; the list keeps real ones).
    void CellControlsUpdate(bool RebuildList);
    ui::TControl* GetCellControls(int ACol, int ARow);
    void SetCellControls(int ACol, int ARow, ui::TControl* AControl);
    int NumCellControls() const { return FNumCellControls; }
    // Cell-control placement allowed (ccuCall); bulk operations suspend it.
    bool CellControlsUpdating() const { return ccuCall; }
    void SetCellControlsUpdating(bool Value) { ccuCall = Value; }
    // --- image, picture, rotated-text, progress, shape, rating and button cells
    // Image, picture, rotated-text and interfaced cells. An Add replaces the cell's graphic;
    // a Create makes the object, lets the cell own it and returns it; a Remove removes only
    // its own kind.
    void AddBitmap(int ACol, int ARow, gfx::TBitmap* ABmp, bool Transparent, TCellHAlign hal, TCellVAlign val);
    gfx::TBitmap* CreateBitmap(int ACol, int ARow, bool Transparent, TCellHAlign hal, TCellVAlign val);
    gfx::TBitmap* GetBitmap(int ACol, int ARow);
    bool HasBitmap(int ACol, int ARow) { return GetBitmap(ACol, ARow) != nullptr; }
    void RemoveBitmap(int ACol, int ARow);
    void AddIcon(int ACol, int ARow, gfx::TIcon* AIcon, TCellHAlign hal, TCellVAlign val);
    gfx::TIcon* CreateIcon(int ACol, int ARow, TCellHAlign hal, TCellVAlign val);
    void RemoveIcon(int ACol, int ARow);
    void AddPicture(int ACol, int ARow, gfx::TPicture* APicture, bool Transparent, TStretchMode StretchMode,
                    int Padding, TCellHAlign hal, TCellVAlign val);
    gfx::TPicture* CreatePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                 TCellHAlign hal, TCellVAlign val);
    gfx::TPicture* GetPicture(int ACol, int ARow);
    bool HasPicture(int ACol, int ARow) { return GetPicture(ACol, ARow) != nullptr; }
    void RemovePicture(int ACol, int ARow);
    void AddFilePicture(int ACol, int ARow, TFilePicture* AFilePicture, bool Transparent, TStretchMode StretchMode,
                        int Padding, TCellHAlign hal, TCellVAlign val);
    TFilePicture* CreateFilePicture(int ACol, int ARow, bool Transparent, TStretchMode StretchMode, int Padding,
                                    TCellHAlign hal, TCellVAlign val);
    TFilePicture* GetFilePicture(int ACol, int ARow);
    bool HasFilePicture(int ACol, int ARow) { return GetFilePicture(ACol, ARow) != nullptr; }
    void RemoveFilePicture(int ACol, int ARow);
    // Image-list cells: nothing without GridImages.
    void AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool GetImageIdx(int ACol, int ARow, int& idx);
    void SetImageIdx(int ACol, int ARow, int Idx);
    void RemoveImageIdx(int ACol, int ARow);
    // Several images of GridImages side by side (Dir 0) or stacked; the caller fills the list.
    void AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val);
    void RemoveMultiImage(int ACol, int ARow);
    TIntList* GetCellImages(int ACol, int ARow);
    TIntList* CellImages(int ACol, int ARow) { return GetCellImages(ACol, ARow); }
    // The image index of a ctImageList cell, the object identity of a bitmap or icon cell, else -1.
    std::intptr_t GetCellImageIdx(int ACol, int ARow);
    std::intptr_t CellImageIdx(int ACol, int ARow) { return GetCellImageIdx(ACol, ARow); }
    // The object draws the cell itself when it implements IGridCellInterface; it stays the caller's.
    void AddInterfacedCell(int ACol, int ARow, rtl::TObject* AObject);
    rtl::TObject* GetInterfacedCell(int ACol, int ARow);
    void RemoveInterfacedCell(int ACol, int ARow);
    // Rotated text: the angle is brought into 0 .. 360.
    void AddRotated(int ACol, int ARow, short AAngle, const std::string& s);
    void SetRotated(int ACol, int ARow, short AAngle);
    bool IsRotated(int ACol, int ARow, int& aAngle);
    void RemoveRotated(int ACol, int ARow);

    // Progress, indicator, shape, rating and button cells; the value shown is the cell's number.
    void AddProgress(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor BKColor);
    void AddProgressEx(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor FGTextColor, gfx::TColor BKColor,
                       gfx::TColor BKTextColor);
    void AddProgressFormatted(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor FGTextColor, gfx::TColor BKColor,
                              gfx::TColor BKTextColor, const std::string& Fmt, int Min, int Max);
    bool HasProgress(int ACol, int ARow);
    void RemoveProgress(int ACol, int ARow);
    void AddProgressPie(int ACol, int ARow, gfx::TColor Color, int Value);
    void SetProgressPie(int ACol, int ARow, int Value);
    void RemoveProgressPie(int ACol, int ARow);
    void AddExtProgress(int ACol, int ARow, int Min, int Max);
    void RemoveExtProgress(int ACol, int ARow);
    void AddRangeIndicator(int ACol, int ARow, int Range, gfx::TColor NegColor, gfx::TColor PosColor,
                           bool ShowValue);
    void RemoveRangeIndicator(int ACol, int ARow);
    void AddShape(int ACol, int ARow, TCellShape Shape, gfx::TColor FillColor, gfx::TColor LineColor,
                  TCellHAlign hal, TCellVAlign val);
    bool HasShape(int ACol, int ARow);
    void SetShapeColor(int ACol, int ARow, gfx::TColor FillColor);
    // The fill colour of a shape cell; 0x1FFFFFFF (no colour) for any other cell.
    gfx::TColor GetShapeColor(int ACol, int ARow);
    void RemoveShape(int ACol, int ARow);
    void AddRating(int ACol, int ARow, int Scale, gfx::TColor FillColor, gfx::TColor EmptyColor);
    bool HasRating(int ACol, int ARow);
    void RemoveRating(int ACol, int ARow);
    void AddButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                   TCellVAlign val);
    void AddBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, gfx::TBitmap* Glyph,
                      TCellHAlign hal, TCellVAlign val);
    gfx::TBitmap* CreateBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                  TCellHAlign hal, TCellVAlign val);
    // The next four take a displayed column.
    void SetButtonText(int ACol, int ARow, const std::string& Caption);
    std::string GetButtonText(int ACol, int ARow);
    void PushButton(int ACol, int ARow, bool push);
    rtl::TRect GetCellButtonRect(int ACol, int ARow);
    // The expand button of a ctExpand cell (11 × 11, 2 pixels in from the top and right); empty otherwise.
    rtl::TRect GetExpandButtonRect(int ACol, int ARow);
    bool HasButton(int ACol, int ARow);
    void RemoveButton(int ACol, int ARow);
    void RemoveBitButton(int ACol, int ARow);
    void RemoveAllButtons();
private:
    void FreeControlGraphic(int ACol, int ARow);
public:
    // --- data graphics and error markers
    // Data graphics: the cell text chooses the image (ctDataImage) or the picture
    // container entry (ctDataPicture) drawn in the cell.
    void AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val);
    bool HasDataImage(int ACol, int ARow);
    void RemoveDataImage(int ACol, int ARow);
    void AddDataPicture(int ACol, int ARow, const std::string& AName, TCellHAlign hal, TCellVAlign val);
    bool HasDataPicture(int ACol, int ARow);
    void RemoveDataPicture(int ACol, int ARow);
    // Error markers: a character range of the cell text, kept in the cell's record.
    void AddMarker(int ACol, int ARow, int ErrPos, int ErrLen);
    void GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen);
    void RemoveMarker(int ACol, int ARow);
    void RemoveAllMarkers();
    // --- clearing, trimming and colouring cells
    // ClearTextOnly: clearing empties texts and leaves property objects alone. OwnsObjects:
    // clearing frees the caller's object of a cell. NilObjects: clearing detaches property
    // objects without freeing them (they have been handed elsewhere). BlockCellChange: the
    // clear reports no CellsChanged.
    bool ClearTextOnly() const;
    void SetClearTextOnly(bool v);
    bool OwnsObjects() const;
    void SetOwnsObjects(bool v);
    bool NilObjects() const;
    void SetNilObjects(bool v);
    bool BlockCellChange() const;
    void SetBlockCellChange(bool v);
    // Removes all nodes first when there is no fixed column, then clears the normal cells.
    void ClearNormalCells();
    // The selected rows (disjunct row selection), columns (disjunct column selection) or
    // the selection rectangle, hidden columns included.
    void ClearSelection();
    // Every cell (nodes expanded and removed first).
    void Clear();
    // The whole cell store and the texts of hidden rows, which stay hidden.
    void ClearAll();
    void TrimColumn(int ACol);
    void TrimRow(int ARow);
    void TrimAll();
    // Sets the background colour of every cell of the rectangle.
    void ColorRect(int ACol1, int ARow1, int ACol2, int ARow2, gfx::TColor AColor);
    // The cell text starts with the wide-text marker "|\".
    bool IsWideCell(int ACol, int ARow);
    // The first cell, row by row, whose stored text is exactly SubStr.
    bool IsCell(const std::string& SubStr, int& ACol, int& ARow);
    // Empties the cells of the rectangle and frees their property objects (with a graphic
    // the grid owns); clearing the whole grid leaves no property object at all.
    virtual void ClearRect(int ACol1, int ARow1, int ACol2, int ARow2);
    // Whole rows (hidden columns included) or whole columns; nothing for a count below 1 or an
    // empty grid.
    void ClearRows(int RowIndex, int RCount);
    void ClearCols(int ColIndex, int CCount);
    // The same within the normal cells: fixed columns, fixed rows, fixed right columns and
    // fixed footer rows are left alone.
    void ClearNormalRows(int RowIndex, int RCount);
    void ClearNormalCols(int ColIndex, int CCount);
    TControlList& ControlList() { return *FControlList; }
    // --- per-cell formatting; readers never create the cell's properties
    gfx::TColor Colors(int ACol, int ARow) const;
    void SetColors(int ACol, int ARow, gfx::TColor Value);
    gfx::TColor ColorsTo(int ACol, int ARow) const;
    void SetColorsTo(int ACol, int ARow, gfx::TColor Value);
    TCellGradientDirection Gradients(int ACol, int ARow) const;
    void SetGradients(int ACol, int ARow, TCellGradientDirection Value);
    gfx::TColor FontColors(int ACol, int ARow) const;
    void SetFontColors(int ACol, int ARow, gfx::TColor Value);
    gfx::TFontStyles FontStyles(int ACol, int ARow) const;
    void SetFontStyles(int ACol, int ARow, gfx::TFontStyles Value);
    std::string FontNames(int ACol, int ARow) const;
    void SetFontNames(int ACol, int ARow, const std::string& Value);
    int FontSizes(int ACol, int ARow);
    void SetFontSizes(int ACol, int ARow, int Value);
    // Name, height, style and colour of the font into the cell's properties.
    void SetCellFont(int ACol, int ARow, const gfx::TFont& Value);
    ui::TAlignment Alignments(int ACol, int ARow) const;
    void SetAlignments(int ACol, int ARow, ui::TAlignment Value);
    bool CellReadOnly(int ACol, int ARow) const;
    void SetCellReadOnly(int ACol, int ARow, bool Value);
    // Reading creates the cell's properties.
    bool WordWraps(int ACol, int ARow);
    void SetWordWraps(int ACol, int ARow, bool Value);
    // Colours of every cell of a row from the first normal column; clNone takes them back.
    void SetRowColor(int ARow, gfx::TColor Value);
    void SetRowColorTo(int ARow, gfx::TColor Value);
    void SetRowFontColor(int ARow, gfx::TColor Value);
    // --- fills over every cell (DoFixed) or the normal cells, rows outside; footers recalculated
    void TextFill(bool DoFixed, const std::string& Txt);
    // Fmt with two integer arguments: column, row.
    void FormatFill(bool DoFixed, const std::string& Fmt);
    void RandomFill(bool DoFixed, int Rnd);
    // "column:row" in every cell.
    void LinearFill(bool DoFixed);
    // The sorted distinct values of the column, hidden rows included; the first met of
    // values that differ only in case without CaseSensitive.
    std::unique_ptr<rtl::TStringList> DistinctValues(int ACol, bool CaseSensitive);
    // Exchanges the raw texts and property objects of two cells, without repainting.
    void SwapCells(const ui::TGridCoord& FromCell, const ui::TGridCoord& ToCell);
    // --- formatting a rectangle of cells (inclusive; an inverted one visits nothing)
    void SetFontStyle(const ui::TGridRect& GridRect, gfx::TFontStyle AStyle, bool DoSet);
    bool IsFontStyle(const ui::TGridRect& GridRect, gfx::TFontStyle AStyle);
    void SetCellColor(const ui::TGridRect& GridRect, gfx::TColor AColor);
    void SetCellTextColor(const ui::TGridRect& GridRect, gfx::TColor AColor);
    void SetCellFontName(const ui::TGridRect& GridRect, const std::string& AFontName);
    void SetCellFontSize(const ui::TGridRect& GridRect, int AFontSize);
    void SetAlignment(const ui::TGridRect& GridRect, ui::TAlignment AAlignment);
    bool IsAlignment(const ui::TGridRect& GridRect, ui::TAlignment AAlignment);
    // --- highlighting ("hi" tags) and marking ("e" tags) of a search text in cells
    std::string HilightText(bool DoCase, const std::string& S, const std::string& Text);
    std::string UnHilightText(const std::string& S);
    std::string MarkText(bool DoCase, const std::string& S, const std::string& Text);
    std::string UnMarkText(const std::string& S);
    void HilightInCell(bool DoCase, int Col, int Row, const std::string& HiText, bool FullText);
    void HilightInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText, bool FullText);
    void HilightInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText, bool FullText);
    void HilightInGrid(bool DoFixed, bool DoCase, const std::string& HiText, bool FullText);
    void UnHilightInCell(int Col, int Row);
    void UnHilightInCol(bool DoFixed, int Col);
    void UnHilightInRow(bool DoFixed, int Row);
    void UnHilightInGrid(bool DoFixed);
    void MarkInCell(bool DoCase, int Col, int Row, const std::string& HiText);
    void MarkInCol(bool DoFixed, bool DoCase, int Col, const std::string& HiText);
    void MarkInRow(bool DoFixed, bool DoCase, int Row, const std::string& HiText);
    void MarkInGrid(bool DoFixed, bool DoCase, const std::string& HiText);
    void UnMarkInCell(int Col, int Row);
    void UnMarkInCol(bool DoFixed, int Col);
    void UnMarkInRow(bool DoFixed, int Row);
    void UnMarkInGrid(bool DoFixed);
    // --- checking cells with the CellChecker: true when nothing was corrected or marked
    bool CheckCell(int Col, int Row);
    bool CheckCells(int FromCol, int FromRow, int ToCol, int ToRow);
    bool CheckCol(bool DoFixed, int Col);
    bool CheckRow(bool DoFixed, int Row);
    bool CheckGrid(bool DoFixed);
    // --- rich-text cells: the cell's RTF text into a rich edit control, and back
    void CellToRich(int ACol, int ARow, ui::TRichEdit& RichEdit);
    void RichToCell(int ACol, int ARow, ui::TRichEdit& RichEdit);
    // The rich edit's content as RTF (empty while the grid is being destroyed).
    std::string RichToString(ui::TRichEdit& RichEdit);
    // The hidden rich edit that converts, measures and renders rich-text cells, one at a
    // time; created on first use, never shown.
    TExtRichEdit& RichEdit();
    bool HasRichEdit() const;
    // The in-place editor of edRichEdit cells; created on first use. Its selection changes
    // fire OnRichEditSelectionChange with the grid as sender.
    TExtRichEdit& InplaceRichEdit();
    bool HasInplaceRichEdit() const;
    // Draws a cell's rich text into a rectangle of any canvas, indented by XYRTFOffset. On
    // the screen a selected cell's text takes SelectionTextColor (unless SelectionRTFKeep);
    // a canvas of another resolution (a printer page) scales fonts and the indent to its
    // PixelsPerInch and keeps the text's own colours. Nothing at design time.
    void RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect);
    void RenderCellRTF(int ACol, int ARow, gfx::TCanvas& Canvas, const rtl::TRect& ARect, int PixelsPerInch);
    rtl::TPoint XYRTFOffset() const;
    void SetXYRTFOffset(const rtl::TPoint& Value);
private:
    friend class TExtRichEdit;
public:
    // --- merging by content
    void MergeColumnCells(int ColIndex, bool MainMerge);
    void MergeRowCells(int RowIndex, bool MainMerge);
    void SplitColumnCells(int ColIndex);
    void SplitRowCells(int RowIndex);
    void SplitAllCells();
    void MergeCols(int ColIndex1, int ColIndex2, const std::string& Separator);
    // Splits every column and merges the MergedColumns again in list order.
    void ReMergeColumnCells();
    TIntList& MergedColumns() { return *FMergedColumns; }
    // Calculations over columns, rows and ranges. In the column functions FromRow or ToRow
    // -1 means every normal row.
    enum TCalcType : std::uint8_t { ctSum, ctAvg, ctMin, ctMax };
    double ColumnSum(int ACol, int FromRow, int ToRow);
    double ColumnAvg(int ACol, int FromRow, int ToRow);
    double ColumnMin(int ACol, int FromRow, int ToRow);
    double ColumnMax(int ACol, int FromRow, int ToRow);
    double ColumnStdDev(int ACol, int FromRow, int ToRow);
    double ColumnDistinct(int ACol, int FromRow, int ToRow);
    double ColumnCount(int ACol, int FromRow, int ToRow);
    double ColumnCustomCalc(int ACol, int FromRow, int ToRow);
    double DoGroupCalc(int ACol, int FromRow, int ToRow);
    double RowSum(int ARow, int FromCol, int ToCol);
    double RowAvg(int ARow, int FromCol, int ToCol);
    double RowMin(int ARow, int FromCol, int ToCol);
    double RowMax(int ARow, int FromCol, int ToCol);
    double RectCalc(const rtl::TRect& GR, TCalcType CalcType);
    double RectSum(const rtl::TRect& GR) { return RectCalc(GR, ctSum); }
    double RectAvg(const rtl::TRect& GR) { return RectCalc(GR, ctAvg); }
    double RectMin(const rtl::TRect& GR) { return RectCalc(GR, ctMin); }
    double RectMax(const rtl::TRect& GR) { return RectCalc(GR, ctMax); }
    double SelectionSum();
    double SelectionAvg();
    double SelectionMin();
    double SelectionMax();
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
    // --- focus and selection moves
    // The selection becomes the single cell; the current cell follows it.
    void FocusCell(int ACol, int ARow);
    // The current row, then the current column.
    void GotoCell(int ACol, int ARow);
    // Focuses the grid, moves to the cell and opens its editor.
    void EditCell(int ACol, int ARow);
    // Moves the current cell with its selection anchor and scrolls it into view.
    void MoveCurrentCell(int ACol, int ARow);
    // Current cell := (ToCol, ToRow), then the selection (FromCol, FromRow)-(ToCol, ToRow).
    void SelectRange(int FromCol, int ToCol, int FromRow, int ToRow);
    // --- disjunct column selection and selection runs
    bool ColSelect(int ACol);
    void SetColSelect(int ACol, bool Value);
    void SelectRows(int RowIndex, int RCount);
    void UnSelectRows(int RowIndex, int RCount);
    void SelectAll();
    void SelectCols(int ColIndex, int CCount);
    void UnSelectCols(int ColIndex, int CCount);
    void ClearRowSelect();
    void ClearColSelect();
    // Copy the rectangular selection into the disjunct row and column flags; All visits
    // every row (column), otherwise only those inside the selection. SelectRowRange
    // answers whether a row flag changed.
    bool SelectRowRange(bool All);
    void SelectColRange(bool All);
    int RowSelectCount();
    int ColSelectCount();
    bool SelChange() const { return FSelChange; }
    // --- selection
    // With disjunct cell selection marks every cell of the range; otherwise moves the focus
    // to a single cell or sets the selection rectangle.
    void SelectCells(int FromCol, int FromRow, int ToCol, int ToRow);
    void ClearSelectedCells();
    bool SelectedCells(int ACol, int ARow);
    void SetSelectedCells(int ACol, int ARow, bool Value);
    ui::TGridCoord SelectedCell(int Index);
    int SelectedCellsCount();
    int SelectedColCount();
    int SelectedRowCount();
    int SelectedRow(int Index);
    bool IsSelected(int ACol, int ARow);
    // The selected cells as text: tab between cells, CR LF between rows; rich text cells
    // give their plain text.
    std::string SelectedText();
    void ClearModifiedRows();
    void InvalidateGridRect(const ui::TGridRect& R);
    // The selection moved outside the grid and back.
    void HideSelection();
    void UnHideSelection();
    bool IsSelectionHidden() const;
    // The one selection listener; unregistering drops it whatever listener is passed.
    void RegisterSelListener(class ITExtStringGridSelect* AListener);
    void UnRegisterSelListener(class ITExtStringGridSelect* AListener);
    class ITExtStringGridSelect* SelListener() const;
    virtual void StartBlockFocus();
    virtual void EndBlockFocus();
    // The row's flag in the disjunct row selection (row check boxes of column 0); setting
    // keeps the selected-row list in step and repaints the row.
    bool CheckBoxRowSelected(int ARow) const;
    void SetCheckBoxRowSelected(int ARow, bool Value);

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
    TGridLook Look() const { return FLook; }
    void SetLook(TGridLook v);
    TJyxStyle Style() const { return FStyle; }
    gfx::TColor BorderColor() const { return FBorderColor; }
    // Stores a changed colour and repaints the border when the window exists.
    void SetBorderColor(gfx::TColor v);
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
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    // Switching it on outside loading applies the style of the machine's Office theme.
    void SetAutoThemeAdapt(bool v);
    // The colours of search and mark highlights: a change is handed, with the other one, to
    // the HTML renderer (for every grid) and repaints.
    gfx::TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(gfx::TColor v);
    gfx::TColor HighlightTextColor() const { return FHighlightTextColor; }
    void SetHighlightTextColor(gfx::TColor v);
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
    // --- the update bracket
    // Nested update bracket: painting is suspended until the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    // --- style presets and themes
    // Style presets: the preset's colours, then a repaint.
    virtual void SetStyle(TExtGridStyle AStyle);
    virtual void SetStyleAndAppColor(TExtGridStyle AStyle, gfx::TColor AppColor);
    // Hook run after a style reached a grid with a window; nothing in this class.
    virtual void StyleChanged();
    // Header, active-cell and search-footer colours of an XP colour scheme; no repaint.
    void SetTheme(TXPColorScheme Scheme);
    // Applies the style of the Office theme detected now, unless it is the one applied last.
    void ApplyOfficeTheme();
    const TColorTones& ColorTones() const;
    // --- the colour tones and styles of the style interfaces
    // IJyxTones and IJyxStyleEx: the grid is not reference counted through them.
    void SetColorTones(TColorTones ATones) override;
    void SetComponentStyle(TJyxStyle AStyle) override;
    void SetComponentStyleAndAppColor(TJyxStyle AStyle, gfx::TColor AppColor) override;
    // --- cell content sizes
    // Cell graphic sizes for autosizing and printing.
    virtual rtl::TPoint GetCellGraphicSize(int ACol, int ARow);
    rtl::TPoint CellGraphicSize(int ACol, int ARow) { return GetCellGraphicSize(ACol, ARow); }
    virtual rtl::TPoint CellContentSize(int ACol, int ARow, int ExtraHeight);
    virtual rtl::TPoint CalcCellContentSize(gfx::TCanvas& Canvas, int ACol, int ARow, int ExtraHeight, double Scale);
    virtual rtl::TPoint CalcPrintCellSize(int ACol, int ARow, int ColWidth, int RowHeight);
    // The image list of a cell's image graphics: always GridImages.
    virtual gfx::TImageList* GetCellImageList(int ACol, int ARow);
    // --- platform style colours
    // Colours taken from the application's active visual style.
    void ApplyStyleServiceColors(bool Reset);
    bool UseStyleServices() const { return FUseStyleServices; }
    void SetUseStyleServices(bool Value);
    // Whether a fixed cell takes the hover highlight under HoverFixedCells.
    bool IsHoverFixedCell(int ACol, int ARow);
    // Whether the selection is painted: never without ShowSelection, always without
    // AutoHideSelection, otherwise only while the grid has the focus.
    virtual bool SelectionVisible();
    // --- cell graphic measuring and drawing
    // The graphic of the cell with the size it takes in the layout, whether the cell's text
    // is drawn beside it, and its alignments; nil (0, 0, true, haLeft, vaTop) without one.
    virtual TCellGraphic* GetCellGraphicParams(int ACol, int ARow, int& AWidth, int& AHeight, bool& ATextShown,
                                               TCellHAlign& AHAlign, TCellVAlign& AVAlign);
    // What the text stage leaves for the graphic stage of one cell paint.
    struct TCellGraphicPaint {
        int TextWidth = 0;                       // width of the text drawn
        ui::TAlignment TextAlign = ui::taLeftJustify;
        TVAlignment TextVAlign = vtaTop;
        bool Fixed = false;
        bool Printing = false;
        double Scale = 1.0;
        bool Selected = false;                   // the cell is painted selected
        bool WordWrap = false;                   // the cell's text wraps (or breaks into lines)
    };
    // Draws the graphic of the cell in ARect and returns the space the graphic leaves.
    virtual rtl::TRect DrawCellGraphic(gfx::TCanvas& ACanvas, int ACol, int ARow, const rtl::TRect& ARect,
                                       TCellGraphic* AGraphic, const TCellGraphicPaint& AWork);
    // A check box in ARect: the style's glyph, theme part, classic frame control or drawn box.
    void DrawCellCheck(gfx::TCanvas& ACanvas, const rtl::TRect& ARect, bool Checked, bool Enabled, bool Grayed,
                       TControlStyle Style, bool IsTriState, ui::TCheckBoxState State);
    // Count radio items in ARect, item Index checked (-1: the item whose caption is the cell
    // text), side by side or stacked (upward when Upward), with the captions of Items.
    void DrawCellRadio(gfx::TCanvas& ACanvas, const rtl::TRect& ARect, int Count, int Index, bool SideBySide,
                       bool Disabled, const rtl::TStrings* Items, bool Selected, int ACol, int ARow,
                       TControlStyle Style, double Scale, bool Upward);
    // x limited to 0 .. 100.
    static double ClampPercent(double x);
private:
    friend struct TCellGraphicPainter;
public:
    // --- cell drawing pipeline and text stage
    // Each channel round(p/100 x c1 + (1 - p/100) x c2); c1 from 100 up, c2 from 0 down or
    // when c1 is clNone, c1 when c2 is clNone.
    static gfx::TColor BlendColorsPercent(gfx::TColor c1, gfx::TColor c2, int Percent);
    // The selection colour of a cell coloured CellColor (mixed with it by the mixer).
    gfx::TColor SelectionMixColor(gfx::TColor CellColor);
    int SelectionColorMixerFactor() const { return FSelectionColorMixerFactor; }
    // Clamped to 0..100.
    void SetSelectionColorMixerFactor(int v);
    // The cell (displayed column) lies in the platform selection rectangle.
    bool IsCellInSelection(int ACol, int ARow) const;
    // Font and brush of a cell for measuring (RCol: the column the cell data is read at).
    void GetFontProperties(int ACol, int RCol, int ARow, ui::TGridDrawState& AState, gfx::TFont& AFont,
                           gfx::TBrush& ABrush, bool Remap);
    // DefaultAlignment and VAlignment, right for numbers with AutoNumAlign, the cell's own
    // alignment otherwise, then the alignment hook.
    std::pair<ui::TAlignment, TVAlignment> GetCellAutoAlignment(int ACol, int ARow);
    // Size the display text of a cell takes in its font, wrapped to the cell unless Unbounded.
    rtl::TPoint GetCellTextSize(int ACol, int ARow, bool Unbounded = false);
    rtl::TPoint CalcCellTextSize(gfx::TCanvas& ACanvas, int ACol, int ARow, bool Unbounded);
    // Draws the column's sort glyph centred at (X, Y).
    void DrawSortIndicator(gfx::TCanvas& ACanvas, int ACol, int X, int Y);
    // The sort glyph belongs to this cell.
    bool SortGlyphShown(int ACol, int ARow);
    // Paints the background picture or gradient around the cells (right of the last column,
    // below the last row).
    void PaintBackgroundOutsideCells(gfx::TCanvas& ACanvas);
    // The vertical text flag of the last plain text drawn (DT_TOP, DT_VCENTER, DT_BOTTOM).
    unsigned TextVAlignFlag() const;
    // The text height of "hg" in the last cell's font.
    int LastTextHeight() const;
    // Stores the text offsets without repainting.
    void UpdateXYOffset(int X, int Y) { FXYOffset = {X, Y}; }
    void SetXYOffset(rtl::TPoint v) { FXYOffset = v; Invalidate(); }
private:
    // The steps of one cell's paint after the base painter's fill (grid/core/ExtGridCellPaint.h).
    friend struct TCellPipeline;
    // The painting's own state: scratch cell font and graphic, the last text stage's
    // measures, the rich-text controls (grid/core/ExtGridPaintPart.h); made on first use.
    inline class TExtGridPaintPart& PaintPart() const;
public:
    // --- repainting: bands of a row or a column, and the headers of the current cell
    // The row from column 0 to the last visible column, without erasing.
    void RepaintRow(int ARow);
    // The column's visible band below the fixed rows, without erasing.
    void RepaintCol(int ACol);
    // The header cells (last fixed row, last fixed column) of the cell left and of the new one.
    void RepaintActiveHeaders(int OldCol, int OldRow, int NewCol, int NewRow);
    // --- sort indicator cell
    // Whether the painter draws the sort glyph in this cell: the sort row (or a merged
    // block holding it) while SortSettings.Show is on and two normal rows exist.
    bool IsSortIndicatorCell(int ACol, int ARow);

    // ===== Editing and keyboard =====
    // Hides a shown in-place editor, storing its text in the current cell first.
    virtual void HideInplaceEdit();
    TNavigation& Navigation() { return *FNavigation; }
    rtl::TStringList& LookupItems() { return *FLookupItems; }
    bool SelectCell(int ACol, int ARow) override;
    // Runs the cell selection check for the current cell again, so that editing follows a
    // change of the cell's read-only flag or editor made while it is current.
    void UpdateEditMode();
    // --- in-place editor controls the grid owns and the steps that end their edits
    // The editor controls, created hidden at run time (nullptr while designed).
    TGridCombo* EditCombo() const;
    TGridTransEdit* EditTrans() const;
    TGridTransCombo* ComboTrans() const;
    TGridCheckBox* EditCheck() const;
    TGridEditBtn* EditBtn() const;
    TGridUnitEditBtn* UnitEditBtn() const;
    TGridButton* GridButton() const;
    TControlEdit* EditControlEdit() const;
    TControlCombo* ComboControl() const;
    // Change handlers of the fixed-cell editors: OnEditChange with the fixed cell and the
    // editor's text; OnComboChange with the selected index and its text.
    void FixedEditChange(rtl::TObject* Sender);
    void FixedComboSelect(rtl::TObject* Sender);
    // Editing-cycle steps the editor controls end their edits with.
    // Opens the editor of the current cell.
    void ShowInplaceEdit();
    // Ends an edit from a key: closes the editor, passes Tab and arrows to the grid's key
    // handling, refocuses the grid and, for Enter, advances.
    void DoneInplaceEdit(ui::WORD Key, ui::TShiftState Shift);
    // Validates a candidate value of the current cell; the value to show afterwards is
    // left in NewCellText.
    virtual bool ValidateCell(const std::string& NewValue);
    // Moves from a cell to the next one after an edit.
    void AdvanceEdit(int ACol, int ARow, bool Show, bool Repeat, bool Forward, bool AutoEdit, bool Force);
    // Tab and Shift+Tab from an editor: one step to the next or previous cell.
    bool NavigateFromEditor(bool Backward);
    const std::string& NewCellText() const;
    void SetNewCellText(const std::string& v);
    bool NoAutoAdvance() const;
    void SetNoAutoAdvance(bool v);
    // The editor kind of the cell being edited.
    TEditorType EditControl() const;
    void SetEditControl(TEditorType v);
    // Set when a left click opened the editor (the combo places its caret there).
    bool LButFlg() const;
    void SetLButFlg(bool v);
    // Whether the grid handles Tab itself: goTabs, or a validation handler.
    bool GridHandlesTab() const;
    // --- editor hooks, the value an edit is checked against, modified flags
    // Hooks the default in-place editor calls; they do nothing here and are for descendants.
    virtual void EditorKeyDown(ui::WORD& Key, ui::TShiftState Shift);
    virtual void EditorKeyMessage(ui::TMessage& Msg);
    virtual void SetFormulaEditing(bool Value);
    virtual void EditorCaretChanged(const std::string& Text, rtl::TPoint CaretPoint, int CaretPos);
    // The default in-place editor once the first inline edit created it, else nullptr.
    TExtInplaceEdit* NormalEdit() const;
    // Removes goEditing.
    virtual void DisableEditing();
    // Stores an editor value in the cell of real column ACol through the edit-text path
    // (SetEditText at the displayed column), then with SetCellEx.
    virtual void SetCellFromEditor(int ACol, int ARow, const std::string& Value);
    // Remembers the cell (displayed column) and its stored text as the value an edit
    // is validated against.
    virtual void SaveOldCellValue(int ACol, int ARow);
    // Writes the text the current cell had when it became current back into it.
    virtual void RestoreCellCache();
    int OldCol() const;
    int OldRow() const;
    const std::string& OldCellText() const;
    const std::string& CellCache() const;
    void SetCellCache(const std::string& v);
    bool Modified() const;
    void SetModified(bool v);
    // --- spin and date editors made on first use
    // The spin, date and date-time editors: each is made on its first use with the grid as
    // owner and parent, hidden and disabled, and freed with the grid.
    class TGridSpin* SpinEdit();
    class TGridDatePicker* DateTimePicker();
    class TGridDateTimePicker* DateAndTimePicker();
    // The date editor control (made on first use).
    TGridDatePicker* GetDatePickerEditor() { return DateTimePicker(); }
    // The date-time value when the date-time editor opened; its Escape puts the day back.
    double OriginalDateTime() const;
    void SetOriginalDateTime(double v);
    // --- special editors: opening and closing by editor kind
    // Opens the editor control of EditControl's kind over the cell (ACol displayed), filled
    // from the cell's edit text and focused.
    virtual void ShowSpecialEditor(int ACol, int ARow);
    // Closes the editor EditControl names and stores its value through SetCellFromEditor
    // (ACol displayed); called for every kind.
    virtual void HideSpecialEditor(int ACol, int ARow);
    // A special editor is open.
    bool SpecialEditorOpen() const { return FSpecialEditor; }
    // The kinds the in-place text editor edits.
    static bool IsInlineEditor(TEditorType Kind);
    // Requests the item the next combo editor selects: by text (false, with the request
    // unchanged, when the text is not among the combo's items) or by index (forced even
    // when the cell text names another item of a list combo).
    bool SetComboSelectionString(const std::string& S);
    void SetComboSelection(int Idx);
protected:
    // The grid's key press: Escape cancels the edit, Enter on a clickable control advances,
    // typing searches a sorted grid without editing (grid/editing/ExtGridKeys.cpp).
    void KeyPress(char32_t& Key) override;
public:
    // --- editing cycle, validation, advance and keys
    // The pending edit of a cell holding escaped wide text: NewValue is the plain text the
    // editor shows, checked by OnCellValidateWide; an accepted value is stored escaped.
    virtual bool ValidateCellWide(const std::string& NewValue);
    // Whether a cell (displayed column) may be edited: editing must be on (goEditing,
    // MouseActions.RangeSelectAndEdit, or goEditing removed only because the current cell is
    // read-only), then the base cell's own permission (read-only flag, OnCanEditCell) and
    // not fixed.
    bool IsEditable(int ACol, int ARow);
    virtual bool IsEditableBaseCell(int ACol, int ARow);
    // An edit is open whose value has not been validated yet; a validation is running.
    bool Editing() const;
    bool Validating() const;
    // A refused value is waiting to be shown again; the cursor may not move until it is.
    bool InvalidSel() const;
    // The changing events of a move of the current cell, all sharing Allow.
    virtual void CellChanging(int NewCol, int NewRow, bool& Allow);
    // The shared combo editor's item list.
    void ClearComboString();
    void AddComboString(const std::string& S);
    void AddComboStringObject(const std::string& S, rtl::TObject* AObject);
    bool RemoveComboString(const std::string& S);
    int GetComboCount();
    int GetComboIndex(int ACol, int ARow);
    void SetComboIndex(int ACol, int ARow, int Value);
    // Navigation queries of keyboard, editors and advance (displayed columns).
    bool IsSelectableCell(int ACol, int ARow);
    int FirstCellInRow(int ARow);
    int LastCellInRow(int ARow);
    int FirstNavigableCol();
    int VisibleFixedRightCols();
    bool IsLastNormalRow();
    // Steps that pass over zero-width columns and zero-height rows, and the first and last
    // shown normal row and column.
    int NextVisibleCol(int ACol);
    int NextVisibleRow(int ARow);
    int FirstVisibleRow();
    int FirstVisibleCol();
    int LastVisibleRow();
    int LastVisibleCol();
    // Appends an empty row as Down on the last row does with AppendOnArrowDown.
    void AppendRowOnArrowDown();
    // The next selectable cell ahead in the advance direction; false when there is none.
    bool NextAdvanceCell(int& ACol, int& ARow);
protected:
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    void KeyDown(ui::WORD& Key, ui::TShiftState Shift) override;
    void KeyUp(ui::WORD& Key, ui::TShiftState Shift) override;
public:
    // Set while the grid itself writes the editor's text, so no edit events fire.
    bool NoEditChange() const;
    void SetNoEditChange(bool v);
    // --- editors over the form controls of a cell and over fixed cells
    // Opens the edit (EDIT, PASSWORD, MASK) or the combo (COMBO) over the form control R of
    // a cell's HTML text; other control types open nothing. ACol is the real column,
    // DisplCol the displayed one.
    void ShowControlEditor(const std::string& CellText, const std::string& CtrlType, int ARow, int ACol, int DisplCol,
                           const rtl::TRect& R, const std::string& CtrlValue, const std::string& CtrlID);
    // The open control editor's text becomes the VALUE of its control tag; the editor hides
    // and OnControlEditDone fires. Nothing when no control editor is open.
    void ControlEditDone(rtl::TObject* Sender);
    // The control combo's choice: OnControlComboSelect.
    void ControlComboSelect(rtl::TObject* Sender);
    // Opens the first edit, password, mask or combo control after ControlID in the cell's
    // text (the first of the cell for an empty ID); without one the grid takes the focus.
    void EditNextCellControl(int ACol, int ARow, const std::string& ControlID);
    // Whether an edit or combo is open over a form control, and which control it edits.
    bool ControlEditing() const;
    const std::string& ControlEditID() const;
    // Places the header edit or combo over a fixed cell; FilterMode edits the filter text of
    // a filter edit cell. Nothing opens while the open one refuses its value.
    void ShowFixedCellEditor(int ACol, int ARow, bool FilterMode);
    // The fixed cell last given a fixed-cell editor (-1 before any).
    int FixedColEdit() const;
    int FixedRowEdit() const;
    // Whether the last press went to a header's drop-down button.
    bool FixedDropDownDown() const;
    // The cell text an editor's text stands for: the tagged text of a cell whose editor was
    // given its plain text, when that plain text comes back unchanged; otherwise the text itself.
    std::string EditorTextToCell(int ACol, int ARow, const std::string& Text) const;
private:
    // The state of editing, validation, editors and keys (grid/editing/ExtGridEditingPart.h),
    // made on first use.
    friend class TExtGridEditingPart;
    inline class TExtGridEditingPart& EditingPart() const;
    void CreateEditorControls();
public:
    // The end of an edit: OnEditingDone, the focus window around the current cell, the
    // in-place editor closed, and "GridEditDone" posted to the grid (wParam column, lParam row).
    virtual void PostEditMessage(int ACol, int ARow);
    // --- custom editor link: cells of kind edCustom are edited by the link's own control
    class TEditLink* EditLink() const { return FEditLink; }
    void SetEditLink(class TEditLink* Value);
    // Opens and closes the link's control over a cell (the editing cycle calls these for edCustom).
    void ShowEditLink(int ACol, int ARow);
    void HideEditLink(int ACol, int ARow);
    // The control's own window procedure while the grid's stands in for it.
    std::function<void(ui::TMessage&)>& EditLinkSavedWndProc() { return FEditLinkSavedWndProc; }
    void EditLinkControlWndProc(ui::TMessage& Message);

    // ===== Mouse =====
    TMouseActions& MouseActions() { return *FMouseActions; }
    virtual bool IsDesigning();
    virtual void MouseActionsChanged();
    virtual void NavigationChanged();
    int WheelScrollLines() const;
    // --- grid timer, mouse move, hover row and column-move feedback
    // Grid timer (id 111, every 500 ms): ticks so far, which the drag-over scrolling paces
    // itself by; the blink phase of blinking texts, flipped by every tick with EnableBlink.
    int TimerTicks() const { return FTimerTicks; }
    bool GridBlink() const;
    // Incremental-search text; with Navigation.AutoGotoIncremental four ticks (two seconds)
    // without an extension clear it. Setting it starts that count afresh.
    const std::string& SearchInc() const { return FSearchInc; }
    void SetSearchInc(const std::string& Value);
    int SearchTics() const;
    // Row under the mouse for the hover colour (-1 none).
    int HoverRowIdx() const { return FHoverRowIdx; }
    // True only while SetCellEx writes a cell without a property object.
    bool EditCellSet() const { return FEditCellSet; }
    // Whether the physical left button is down now (the right one with swapped buttons).
    bool IsLeftButtonPressed();
    // Column or row moving with the mouse: the column (press in a fixed row) or row being
    // moved, -1 none; the drop position the arrows show; set when an enhanced move changed
    // widths or heights (the release then skips its click sort).
    int Movecell() const;
    int MoveColInd() const { return FMoveColInd; }
    int MoveRowInd() const;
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
    // --- zoom
    // Zoom: Delta pixels added to every visible column width and row height; the sum of
    // the steps (ZoomFactor) stays within -20 .. 20.
    virtual void Zoom(int Delta);
    virtual void DoIntelliZoom();
    int ZoomFactor() const { return FZoomFactor; }
    bool ScrollLock() const;
    // --- press, release, clicks, anchors and drag start
    // What the pointer is over for the next press (set by mouse move).
    enum TMouseSelectMode : std::uint8_t { msNormal, msColumn, msRow, msAll, msURL, msResize };
    // Selects the item of a radio group cell at a position relative to the cell's top-left.
    void ClickRadioAt(int ACol, int ARow, int Y, int X);
    // An anchor's reference acted on as a click does: "CELL://RxCy" moves the current cell
    // there and centres it; other links go to the desktop opener.
    void OpenAnchor(const std::string& Anchor);
    TMouseSelectMode MouseSelectMode() const;
    // The cell whose always-visible spin button half was pressed last.
    bool SpinUpClick() const;
    bool SpinDnClick() const;
    // The id of the BUTTON control of a cell's HTML text held down (empty when none).
    const std::string& CtrlDownId() const;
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
    // --- wheel, panning and cell hints
    // Asked after the grid processed a wheel step; the grid's own answer is Handled.
    virtual void WheelHandled(int Delta, bool& Handled);
    bool DoMouseWheelDown(ui::TShiftState Shift, rtl::TPoint MousePos) override;
    bool DoMouseWheelUp(ui::TShiftState Shift, rtl::TPoint MousePos) override;
    // Middle-button panning is on, and the point it started from.
    bool Panning() const;
    rtl::TPoint PanStart() const;
    // Cursors shown while panning: neutral, then by the direction the view moves.
    static constexpr ui::TCursor crPanNeutral = 8000, crPanDown = 8001, crPanLeft = 8002, crPanRight = 8003,
                                 crPanUp = 8004, crPanUpRight = 8005, crPanUpLeft = 8006, crPanDownRight = 8007,
                                 crPanDownLeft = 8008;
    // The hint of the cell under the mouse (comment, anchor title, the cell's text, or the
    // whole of a text that does not fit), and where and what the last hint showed.
    void GetCellHintText(std::string& HintStr, bool& CanShow, ui::THintInfo& HintInfo);
    rtl::TPoint LastHintPos() const;
    const std::string& LastAnchorHint() const;
    // --- selection resizer, panning marker, touch, kinetic and drag-over scrolling
    // Cursors of the zones a press would select from: whole rows, whole columns, the whole
    // grid or the selection resizer; the cell selector.
    static constexpr ui::TCursor crRowSelect = 8010, crColumnSelect = 8011, crAllSelect = 8012, crCellSelector = 8014;
    // A selection resize is under way (from the press on the handle to the release).
    bool MouseResize() const;
    // Kinetic scrolling after a touch flick: steps left (10 at the start, one per 10 ms tick).
    int ScrollSteps() const;
    // One tick of the kinetic scroll timer.
    void ScrollStepTimer();
    // Something dragged over the grid at a client point (Leaving: it left): near an edge
    // (DragScrollOptions' margins) the grid scrolls that way on a timer, first after the
    // initial delay, then at the repeat delay.
    void DragScrollOver(rtl::TPoint Point, bool Leaving);
    TDragScrollDirections DragScrollDirections() const;
    // The colour, font and alignment the current cell is painted with (the in-place
    // editor takes them).
    void CurrentCellLook(gfx::TColor& AColor, gfx::TFont& AFont, ui::TAlignment& AAlign);
protected:
    void PaintPanMarker(gfx::TCanvas& Canvas);
private:
    // The state of presses, moving, hover, panning, hints and scrolling by the pointer
    // (grid/editing/ExtGridPointerPart.h), made on first use.
    friend class TExtGridPointerPart;
    inline class TExtGridPointerPart& PointerPart() const;
public:
    // The cell under a screen point (-1 where no cell lies).
    void ScreenToCell(const rtl::TPoint& pt, int& ACol, int& ARow);
    TArrowWindow* ArrowWindow(TArrowDirection d) const;
    // Colour of the four column-move arrows; the setter colours the arrow windows that exist.
    gfx::TColor ArrowColor() const { return FArrowColor; }
    void SetArrowColor(gfx::TColor v);

    // ===== Rows, columns, hidden rows and columns, nodes and grouping =====
    // Records every column's width as loaded.
    void InitOrigColSizes();
    TIntList& OrigColSizes() { return *FOrigColSizes; }
    // Removes RCount rows from RowIndex on (filter-aware); a range beyond the grid is cut.
    virtual void RemoveRows(int RowIndex, int RCount);
    // Inserts RCount empty rows at RowIndex (RowCount appends).
    virtual void InsertRows(int RowIndex, int RCount, bool UpdateCellControls = true);
    // Exchanges two rows: texts, cell property objects and heights.
    virtual void SortSwapRows(int ARow1, int ARow2);

    // --- row and column insertion and removal, row notifications and row flags
    // The two row workers: they move texts, cell objects and heights as blocks and keep the
    // modified, enabled and selected row lists, cell controls and the current cell in step.
    void InsertRowsInternal(int RowIndex, int RCount, bool UpdateCellControls);
    void DeleteRowsInternal(int RowIndex, int RCount, bool UpdateControls);
    // Frees the property objects of the rows' displayed columns, then deletes the rows.
    virtual void DoRemoveRows(int ARow, int Count);
    // Removes rows by moving texts and cell objects only; heights stay with their positions.
    virtual void RemoveRowsEx(int RowIndex, int RCount);
    // Appends one empty row (above a visible floating footer row).
    void AddRow();
    virtual void InsertCols(int ColIndex, int CCount);
    void AddColumn();
    // Columns by real index, hidden ones included.
    virtual void RemoveCols(int ColIndex, int CCount);
    // Removes the rows of an ascending list of real row indexes in one compaction pass.
    void RemoveRowList(const TIntList& RowList);
    void RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked);
    // Removes every normal row whose text in the column occurred higher up (case ignored).
    void RemoveDuplicates(int ACol, bool DoCase);
    void RemoveSelectedRows();
    void RemoveUnSelectedRows();
    void RemoveSelectedCols();
    void RemoveUnSelectedCols();
    // Hide the selected / the not selected rows in the hidden-row store.
    void HideSelectedRows();
    void HideUnSelectedRows();
    // The current row through the grid's row-change handling (never a fixed row).
    virtual void SetRowEx(int Value);
    // Notification hooks and small virtual operations.
    virtual void InsertGridRow(int ARow);
    virtual void RemoveGridRow(int ARow);
    // Per-row flags by the row index given: the modified mark and the disjunct selection
    // flag (both lists grow with unset entries when written).
    bool RowModified(int ARow) const;
    void SetRowModified(int ARow, bool Value);
    bool RowSelect(int ARow);
    void SetRowSelect(int ARow, bool Value);
    void ResetRowSelect();
    // Enabled state per row: a disabled row is drawn in the disabled font and, with
    // Navigation.SkipDisabledRows, cannot become the current row. Rows never written are
    // enabled; UseEnabledRows turns on the first time any row's state is written.
    bool RowEnabled(int ARow) const;
    void SetRowEnabled(int ARow, bool Value);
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
    // Hides the column of that real index: its cells move to the storage beyond ColCount.
    void HideColumn(int ACol);
    void UnHideColumn(int ACol);
    void UnHideColumnsAll();
    bool IsHiddenColumn(int ACol) const;
    int NumHiddenColumns() const;
    int GetAllColCount() const { return TotalColCount(); }
    // Hidden rows leave the grid for the hidden-row store (grid/core/ExtGridHiddenRows.h).
    // Row arguments are real rows unless said otherwise.
    int NumHiddenRows() const;
    int TotalRowCount() const { return RowCount() + NumHiddenRows(); }
    int AllRowCount() const { return TotalRowCount(); }
    int RemapRowDisplToReal(int ARow);
    int RemapRowRealToDispl(int ARow);
    virtual int RealRowIndex(int ARow) { return RemapRowDisplToReal(ARow); }
    virtual int DisplRowIndex(int ARow) { return RemapRowRealToDispl(ARow); }
    int RealRow() { return RealRowIndex(Row()); }
    void HideRow(int ARow) { HideRows(ARow, ARow); }
    void HideRows(int FromRow, int ToRow);
    // For a range that holds no hidden row.
    void HideRowsEx(int FromRow, int ToRow);
    // Hides the listed displayed rows (ascending) as one new filter level.
    void HideRowList(const TIntList& List);
    void UnHideRow(int ARow);
    // Shows the hidden rows of the range when its first row is hidden.
    void UnHideRows(int FromRow, int ToRow);
    void UnHideRowsAll();
    // Shows the rows of the last filter level; the caller lowers FilterLevel afterwards.
    void UnHideRowList();
    // Every hidden row back at its place in one pass.
    void RestoreAllHiddenRows();
    bool IsHiddenRow(int ARow) const;
    // Builds the sorted lookup of hidden real rows into Lookup when it is empty.
    bool IsHiddenRow(int ARow, std::vector<int>& Lookup) const;
    void BuildHiddenRowLookup();
    void ClearHiddenRowLookup();
    // Filter levels applied by HideRowList (FFilterLevel).
    int FilterLevel() const;
    void SetFilterLevel(int Value);
    // The records of the hidden-row store (FGridItems), in store order.
    int GridItemCount() const;
    class TGridItem& GridItems(int Index) const;
private:
    // The row movers of the hidden-row store (grid/core/ExtGridHiddenRows.cpp).
    friend class TRowMover;
public:
    // Whether the column of this real index is shown (FVisibleCol).
    bool ColumnVisible(int ACol) const;
    // Records a visible column's width in the suppressed sizes and narrows it to 0.
    void SuppressColumn(int ACol);
    // Gives one suppressed column its recorded width back (nothing when none was recorded).
    void UnSuppressColumn(int ACol);
    bool IsSuppressedColumn(int ACol) const;
    // Stores the identity order as the column order and records every column's width.
    void SetColumnOrder();
    TIntList& ColumnOrder() { return *FColumnOrder; }
    TIntList& SuppressColSizes() { return *FSuppressColSizes; }
    TIntList& SuppressRowSizes() { return *FSuppressRowSizes; }
    // --- index mapping by the names of the mapping; RealColIndex / DisplColIndex call these
    int RemapColDisplToReal(int ACol) { return RealColIndex(ACol); }
    int RemapColRealToDispl(int ACol) { return DisplColIndex(ACol); }
    int RealCol() { return RealColIndex(Col()); }
    bool IsIgnoredColumn(int ACol) const;
    // Hides / shows every column of the range of real columns.
    void HideColumns(int FromCol, int ToCol);
    void UnHideColumns(int FromCol, int ToCol);
    // --- fixed rows and columns
    // Fixed rows (columns): a count of 0 reads as 1 while FixedRowAlways (FixedColAlways)
    // is on, and a count not below RowCount (ColCount) is clamped to one less then instead
    // of being refused; the count asked for comes back once the grid has grown past it.
    int FixedRows() const;
    void SetFixedRows(int Value);
    int FixedCols() const;
    void SetFixedCols(int Value);
    // --- fixed row height and column width, sizing to content
    int FixedRowHeight() const;
    void SetFixedRowHeight(int v);
    int FixedColWidth() const { return ColCount() > 0 ? ColWidths(0) : 0; }
    void SetFixedColWidth(int v);
    // Sizes each normal column (every column when DoFixedCols) to its content plus Padding.
    void AutoSizeColumns(bool DoFixedCols, int Padding);
    // Both fire OnUpdateColumnSize: the first for mouse sizing, the second for auto-sizing.
    virtual void UpdateColumnSize(int ACol, int& AWidth);
    virtual void ColumnSizeUpdated(int ACol, int& AWidth);
    // --- nodes and grouping
    // Nodes (grid/data/ExtGridNodes.cpp); rows marked real or displayed as the names say:
    // AddNode, RemoveNode, Expand/Contract/ToggleNode, InsertNormalRow, RemoveNormalRow,
    // InsertChildRow, RemoveChildRow and SetSummaryRow take real rows, the others displayed.
    void AddNode(int ARow, int Span);
    void RemoveNode(int ARow);
    void RemoveAllNodes();
    bool GetNodeState(int ARow);
    void SetNodeState(int ARow, bool Value);
    int GetNodeLevel(int ARow);
    int GetNodeSpan(int ARow);
    void SetNodeSpan(int ARow, int Span);
    void UpdateNodeSpan(int ARow, int Delta);
    int GetSubNodeCount(int ARow);
    void UpdateSubNodeCount(int ARow, int Delta);
    void ExpandNode(int ARow);
    void ContractNode(int ARow);
    void ToggleNode(int ARow);
    void ExpandAll();
    void ContractAll();
    int GetParentRow(int ARow);
    int GetNodeSpanType(int ARow);
    bool IsNodeGlyphHit(int ARow, int X);
    void InsertNormalRow(int ARow);
    void RemoveNormalRow(int ARow);
    void InsertChildRow(int ARow, int InsertAt);
    void RemoveChildRow(int ARow);
    void SetSummaryRow(int ARow);
    int NumNodes() const { return FNumNodes; }
    // Expandable cells: the row height toggles between two stored heights.
    bool HasExpand(int ACol, int ARow);
    void AddExpand(int ACol, int ARow, int ExpandedHeight);
    void RemoveExpand(int ACol, int ARow);
    bool ToggleExpand(int ACol, int ARow);
    bool GetExpandState(int ACol, int ARow);
    int GetExpandHeight(int ACol, int ARow, bool Expanded);
    // Grouping (grid/data/ExtGridGrouping.cpp).
    virtual void Group(int ColIndex);
    virtual void UnGroup();
    virtual void SubGroup(int ColIndex);
    virtual void SubUnGroup(int ColIndex);
    int GroupColumn() const { return FGroupColumn; }
    // -1 ungroups, a column above 0 groups by it, other values do nothing.
    void SetGroupColumn(int Value);
    void GroupSum(int ACol) { GroupCalc(ACol, 1); }
    void GroupAvg(int ACol) { GroupCalc(ACol, 2); }
    void GroupMin(int ACol) { GroupCalc(ACol, 3); }
    void GroupMax(int ACol) { GroupCalc(ACol, 4); }
    void GroupCount(int ACol) { GroupCalc(ACol, 5); }
    void GroupCustomCalc(int ACol) { GroupCalc(ACol, 6); }
    void GroupDistinct(int ACol) { GroupCalc(ACol, 7); }
    void GroupStdDev(int ACol) { GroupCalc(ACol, 8); }
    // Method 1..8 in the order of the operations above.
    void GroupCalc(int ACol, int Method);
    void MergeGroupRows();
    void SplitGroupRows();
    bool IsGrouping() const;
    // --- column stretch
    // Fits the columns to AWidth (-1: the client width): StretchAll spreads it over the
    // non-fixed columns, else column ACol (-1: the last) takes what the others leave.
    // Raises VIdoZovuVozir "Stretch column index out of range" for a column past the last.
    void ApplyColumnStretch(int ACol = -1, int AWidth = -1);
    void StretchColumns();
    void StretchRightColumn();
    bool IsColChanging() const;

    // --- column order
    // Column order: FColumnOrder[p] is the recorded index of the column now at position p.
    int ColumnPosition(int ACol);
    int ColumnAtPosition(int ACol);
    // Shows every hidden column and moves the columns back into the recorded order.
    void ResetColumnOrder();
    std::string GetOriginalCells(int ACol, int ARow);
    void SetOriginalCells(int ACol, int ARow, const std::string& Value);
    std::string OriginalCells(int ACol, int ARow) { return GetOriginalCells(ACol, ARow); }
    // First column (hidden ones included) whose row-0 text equals AValue; -1 when none.
    int ColumnByHeader(const std::string& AValue);
protected:
    // Keeps the recorded column order in step with every column move.
    void ColumnMoved(int FromIndex, int ToIndex) override;
public:
    // --- auto-numbering, auto-sizing and swapping
    int MinColWidth() const { return FMinColWidth; }
    void SetMinColWidth(int Value) { FMinColWidth = Value; }
    int MinRowHeight() const { return FMinRowHeight; }
    void SetMinRowHeight(int Value) { FMinRowHeight = Value; }
    void AutoNumberCol(int ACol);
    void AutoNumberRow(int ARow);
    void AutoSizeCol(int ACol, int Padding = 0);
    void AutoGrowCol(int ACol, int Padding = 0);
    void AutoGrowColumns(bool DoFixedCols = false, int Padding = 0);
    void AutoSizeRow(int ARow, int Padding = 0);
    void AutoSizeRows(bool DoFixedRows = false, int Padding = 0);
    // The row as high as its most lines (one without MultilineCells) of the font of its
    // first normal cell, plus Padding.
    void SizeRowToLines(int ARow, int Padding = 0);
    // Every column and row sized to its widest and tallest cell (rows only grow).
    void AutoSizeCells(bool DoFixedCells = false, int PaddingX = 0, int PaddingY = 0);
    // Scales the column widths in proportion so that they fill the grid's width.
    void AutoFitColumns(bool DoFixedCells = false);
    void SizeToCols();
    void SizeToRows();
    void SizeToCells();
    void SwapColumns(int ACol1, int ACol2);
    void SwapRows(int ARow1, int ARow2);
    // --- moving and scrolling
    enum TScrollPosition : std::uint8_t { spMiddle, spTrailing, spLeading };
    void MoveRows(int FromIndex, int ToIndex, int Count);
    void ScrollInView(int ACol, int ARow, TScrollPosition Position);
    void UnSuppressAllColumns();
    // Shows the suppressed rows again except the children of contracted nodes.
    void UnSuppressAllOpenRows();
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
    friend class TExtGridSorting;
    friend class TExtGridPrinting;
    friend class TExtGridClipboard;
    friend class TExtGridFiles;
    friend class TExtGridSettingsFiles;
public:
    // --- filtering
    bool FilterActive() const { return FFilterActive; }
    rtl::TStringList& FilterList();
    // --- search footer panel, filter drop lists, filter icons and filter menu
    TSearchFooter& SearchFooter() { return *FSearchFooter; }
    // Owned controls: the search panel (parented to the grid) and the filter drop lists
    // (parented, 0 x 0, hidden), the nine filter icons and the filter-type menu.
    class TSearchPanel* SearchPanel() const;
    class TDropList* DropList() const;
    class TDropCheckList* DropCheckList() const;
    gfx::TImageList& FilterIcons() const;
    ui::TPopupMenu& FilterPopup() const;
    // The column whose filter drop-down is open (-1: none).
    int FilterColumn() const;
    void SetFilterColumn(int Value);
    // Shows or hides the search panel by SearchFooter.Visible and gives it the footer's
    // colours, captions, hints, font and layout.
    virtual void BuildSearchPanel();
    // Places the visible search panel along the bottom of the grid.
    void UpdateSearchPanel();
    // Where the cells end above a visible search footer (the top of its panel in client
    // coordinates); -1 while the footer is hidden.
    int SearchFooterTop() const;
    // Hook run when the search footer has been laid out visible; nothing in this class.
    virtual void SearchFooterShown();
    // Search footer handlers.
    virtual void SearchEditChange();
    virtual void SearchForwardClick();
    virtual void SearchBackwardClick();
    virtual void SearchPanelClose();
    virtual void SearchHighlightClick();
    virtual void SearchMatchCaseClick();
    // Find: the next hit after StartCell ((-1, -1): from the start of the range), (-1, -1)
    // when none.
    rtl::TPoint Find(rtl::TPoint StartCell, const std::string& s, TFindParams FindParams);
    rtl::TPoint FindFirst(const std::string& s, TFindParams FindParams);
    rtl::TPoint FindNext();
    // The first hit; NumResults counts all hits.
    rtl::TPoint FindAll(const std::string& s, TFindParams FindParams, int& NumResults);
    // Replaces OrigStr by NewStr (ignoring case) in every hit; the number of cells changed.
    int Replace(const std::string& OrigStr, const std::string& NewStr, TFindParams FindParams);
    // Incremental key search of a sorted grid (s upper case): the row or -1.
    int Search(const std::string& s);
    rtl::TPoint SearchCell() const;
    void SetSearchCell(rtl::TPoint Value);
    int FindCol() const;
    void SetFindCol(int Value);
    int FindRow() const;
    void SetFindRow(int Value);
    bool FindBusy() const;
    // Row filtering: whether the row passes the Filter conditions.
    virtual bool MatchFilterRow(int ARow);
    // Hides the displayed row when it does not pass.
    void FilterRow(int ARow);
    // Filters all normal rows once (one new hide level when rows fail).
    void ApplyFilter();
    // Undoes the last filter level; true when more than one level remains.
    bool RemoveLastFilter();
    void RemoveAllFilters();
    bool NarrowDownFromStart() const;
    void SetNarrowDownFromStart(bool Value);
    TIntList& IgnoreColumns();
    // Click of the filter-type menu item for filter type Index.
    virtual void FilterPopupClick(int Index);
    // The column the filter-type menu is shown for.
    void SetFilterPopupColumn(int ACol);

    // --- filter files, narrowing down and suppressed filtering
    // Switching on applies the Filter conditions; switching off shows the filtered rows again.
    void SetFilterActive(bool Value);
    // Incremental filtering after each keystroke of a search box; AColumn -1 tests whole rows.
    void NarrowDown(const std::string& ACondition, int AColumn);
    void NarrowDown(const std::string& ACondition, bool DoRemoveAccented, int AColumn);
    void NarrowDown(const std::string& ACondition, TNarrowDownOptions AOptions, int AColumn);
    // The filter collection to and from an INI file ("FILTER" and "ITEM<n>" sections).
    void SaveFilter(const std::string& FileName);
    // Raises rtl::EIniFileException naming file, section, key and value on a bad value; the
    // collection is then left as it was.
    void LoadFilter(const std::string& FileName);
    // Builds column ACol's condition from the filter-edit row's text and filters.
    void ApplyEditRowFilter(int ACol, TFilterType AFilterType);
    bool DoAutoEditFilter() const;
    void SetDoAutoEditFilter(bool Value);
    // Handles the posted "FilterEditUpdate" message: fires OnFilterEditDone. True when handled.
    bool FilterEditMessage(ui::TMessage& Message);
    // Suppressed rows stay in the grid with height 0; their height is kept in SuppressRowSizes.
    void SuppressRow(int ARow);
    void UnSuppressRow(int ARow);
    bool IsSuppressedRow(int ARow) const;
    void SuppressRows(int FromRow, int ToRow);
    void UnSuppressRows(int FromRow, int ToRow);
    void UnSuppressAllRows();
    // --- filter buttons and the filter drop-down list
    // The release on a filter button of a fixed cell: opens or closes the filter list or
    // the filter-type menu. True when the release was consumed and the click ends here.
    virtual bool FilterButtonRelease(int ACol, int ARow, int X, int Y);
    // The column whose filter-type button was pressed (-1: none), set at every press.
    int FilterPopPressCol() const;
    void SetFilterPopPressCol(int Value);
    // Whether a filter drop-down list of the grid is showing.
    bool FilterListShown() const;
    // Filter drop-down: opens the column's value list below its header cell.
    void ShowFilterDropDown(int ACol);
    void OpenFilterList(int ACol, int ARow);
    // Builds FilterList() from the column's values (empty cells once, values with blanks
    // matched as whole texts); true when it holds entries.
    virtual bool GetColumnFilter(int Column, bool FirstOnly, bool IncludeHidden);
    // The same entries into `list`, leaving FilterList() as it is (the cell painter asks
    // whether a header carries the filter button while a list may be open).
    void CollectColumnFilter(int Column, bool FirstOnly, bool IncludeHidden, std::vector<std::string>& list);
    // A choice in the plain list, a click on an item of the check list: the column's
    // filter condition is stored and, with AutoFilterUpdate, applied.
    void FilterListSelect(int ItemIndex);
    void FilterListCheck(int ItemIndex);

    // --- finding on wide texts and finding rows by one condition per column
    // Find without the update bracket and without scrolling the hit clear of the edge.
    rtl::TPoint FindWide(rtl::TPoint StartCell, const std::string& s, TFindParams FindParams);
    // How FindMulti compares a column's text with its condition.
    enum TMultiSearchType : std::uint8_t { stStartsWith, stEndsWith, stContains, stEqual, stNotEqual, stNotContains };
    // The first normal row whose every listed column matches its condition, or -1; the
    // four lists must have the same length.
    int FindMulti(const std::vector<std::string>& Conditions, const std::vector<int>& Columns,
                  const std::vector<TMultiSearchType>& SearchTypes, const std::vector<bool>& CaseSensitive,
                  bool IgnoreHTML, bool AutoGoto);
    // The next such row after the last one found, or -1.
    int FindMultiNext();

public:
    // ===== Import, export, clipboard, drag and drop, printing =====
    virtual void ExportNotification(TGridExportState AState, int ARow);
    virtual void ImportNotification(TGridImportState AState, int ARow);
    virtual std::string ExportCell(int ACol, int ARow);
    // The range of displayed cells that saving, exporting and copying write.
    int SaveStartCol() const;
    int SaveStartRow() const;
    int SaveEndCol() const;
    int SaveEndRow() const;
    int SaveColCount() const;
    int SaveRowCount() const;
    bool SaveFixedCells() const;
    void SetSaveFixedCells(bool v);
    bool SaveFixedRows() const;
    void SetSaveFixedRows(bool v);
    bool SaveFixedCols() const;
    void SetSaveFixedCols(bool v);
    // Clipboard hooks: the grid's own cell format is allowed by Navigation.AllowFmtClipboard.
    virtual bool AllowFormattedClipboard();
    // Widens the selection over merged blocks at its corners.
    virtual void AdjustSelectionForMerge();
    virtual void BeforePasteCells();
    virtual void AfterPasteCells();
    virtual void MarkRowsModified(rtl::TPoint FromPoint, const rtl::TRect& R, TClipOperation LastOp);
    // --- text cell files, CSV, fixed-width and ASCII text
    // Settings the text file writers and readers use (see the CSV and save-range notes).
    bool QuoteQuoteCells() const;
    void SetQuoteQuoteCells(bool v);
    bool QuoteEmptyCells() const;
    void SetQuoteEmptyCells(bool v);
    bool AlwaysQuotes() const;
    void SetAlwaysQuotes(bool v);
    bool JavaCSV() const;
    void SetJavaCSV(bool v);
    bool CSVMultilineCellImport() const;
    void SetCSVMultilineCellImport(bool v);
    bool CSVTrimSpaces() const;
    void SetCSVTrimSpaces(bool v);
    bool LoadFirstRow() const;
    void SetLoadFirstRow(bool v);
    // Savers write hidden columns too, each at its real position.
    bool SaveHiddenCells() const;
    void SetSaveHiddenCells(bool v);
    bool SaveVirtCells() const;
    void SetSaveVirtCells(bool v);
    bool SaveMergedCells() const;
    void SetSaveMergedCells(bool v);
    bool SaveWithHTML() const;
    void SetSaveWithHTML(bool v);
    // The text a saver writes for a displayed cell: formatted or stored text, merge, check-box,
    // HTML and rich-text rules, then the SaveCell hook.
    std::string SaveCellText(int ACol, int ARow);
    // Text cell files, CSV, fixed-width and ASCII text, binary cell streams, HTML, XML, JSON,
    // workbooks, documents and database tables are read and written by the members of the base
    // TExtGridFiles (ExtGridFiles.h).
    // Characters of the longest save-text line of a column (first lines only without Multilinecells).
    int ColumnTextWidth(int ACol);
private:
    // The state and private steps of files, clipboard, clearing and printing
    // (grid/data/ExtGridExchangePart.h), made on first use.
    inline class TExtGridExchangePart& ExchangePart() const;
    friend class TExtGridExchangePart;

public:
    // --- clipboard copy, cut and paste
    // The clipboard's copy, cut and paste operations are the members of the base
    // TExtGridClipboard (ExtGridClipboard.h).
    rtl::TPoint ClipTopLeft() const;
    TClipOperation ClipLastOp() const;
    // Places a binary cell block read by ReadBinCellBlock with its first cell at Point (a
    // whole-grid block first sizes and clears the grid). Every target is checked first: a
    // cell that would land left of column 0 or above row 0 raises VIdoZovuVozir and no cell
    // changes. No object value from the block becomes the cell's object.
    void PlaceBinCellBlock(rtl::TPoint Point, TBinCellBlock& Block);
    // Raises VIdoZovuVozir when a cell of Block placed at Point would land outside the
    // int range of columns and rows.
    void CheckBinCellPlacement(rtl::TPoint Point, const TBinCellBlock& Block) const;
    // --- drag and drop of cells, rows and columns
    // The drop target registered for the grid's window while DragDropSettings.OleDropTarget
    // is on (null otherwise), and whether the registration succeeded.
    class TGridDropTarget* DropTarget() const;
    bool DropTargetRegistered() const;
    // Registers a new drop target for the window (revoking an earlier registration first),
    // or revokes it: switching OleDropTarget and creating the window call these.
    void RegisterOleDropTarget();
    void RevokeOleDropTarget();
    // Columns (the most TAB-separated fields of a line) and rows of a TAB/CR text.
    void TextDimensions(const std::string& s, int& ACols, int& ARows);
    // The rectangle a cell drag of this grid came from ({-1,-1,-1,-1} when none).
    rtl::TRect DropSelection() const;
    void SetDropSelection(const rtl::TRect& R);
    // The floating image of dragged cells (null when none); a drop source moves it with the
    // cursor and frees it when the drag ends.
    ui::TWinControl* MoveForm() const;
    void SetMoveForm(std::unique_ptr<ui::TWinControl> AForm);
    // Starts the OLE drag that the mouse handling starts from the pressed cell (ACol, ARow)
    // at client point (X, Y): a column drag from a fixed row with OleColumnDragDrop, a cell
    // drag of the selection otherwise. Runs the drag to its end; false when refused.
    bool StartOleDrag(int ACol, int ARow, int X, int Y);
private:
    void EnsureDragDrop();
    // The drop target moves columns and inserts rows through the grid's protected operations.
    friend class TGridDropTarget;
public:
    THTMLSettings& HTMLSettings() { return *FHTMLSettings; }

    TPrintSettings& PrintSettings() { return *FPrintSettings; }

    // --- printing and print preview; spreadsheet and database exchange
    // The print and preview operations are the members of the base TExtGridPrinting
    // (ExtGridPrinting.h); the print settings kept by the grid:
    bool FastPrint() const;
    void SetFastPrint(bool v);
    bool PrinterDriverFix() const;
    void SetPrinterDriverFix(bool v);
    // Text placement shared by printing, painting and the fixed-width exports: the offset a
    // cell's text loses across (XYOffset once with XYOffsetTopLeftOnly, else twice), the most
    // lines of a row's cells, and the start of text rotated by Angle so that its rotated block
    // (extents |w cos|, |w sin|, |h cos|, |h sin|) lies in R by the alignments.
    int TotalXOffset() const;
    int TotalYOffset() const;
    int MaxLinesInRow(int ARow);
    void AlignTextRect(rtl::TRect& R, ui::TAlignment HAlign, TVAlignment VAlign, int WidthCos, int WidthSin,
                       int HeightCos, int HeightSin, int Angle);
    // Measures Text + "w" in the grid's font, shrinks R by 2 and moves its top-left corner to
    // where the text rotated by Angle starts.
    void DrawAlignedText(rtl::TRect& R, rtl::TSize& Size, TVAlignment VAlign, ui::TAlignment HAlign,
                         const std::string& Text, int Angle);

private:
    friend class TPrintCells;
public:
    // Width and left offset of a column in the last print layout (0 before any); a column
    // outside 0 .. AllColCount - 1 raises "Columns is not in valid range".
    int PrintColWidth(int ACol) const;
    int PrintColOffset(int ACol) const;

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
    // Footers, scroll bars and controls, design helper, focus window and border, balloon and
    // scroll hints.
    // --- scroll bars
    TScrollBarAlways ScrollBarAlways() const { return FScrollBarAlways; }
    void SetScrollBarAlways(TScrollBarAlways v);
    TScrollType ScrollType() const;
    // Switches between the platform scroll bars and the thin scroll controls.
    void SetScrollType(TScrollType v);
    TSyncGrid& SyncGrid() { return *FSyncGrid; }
    // --- footers and the floating footer panel
    // The panel that paints the floating footer: made first by CreateFooterPanel, owned by the grid.
    class TFooterPanel* FooterPanel() const;
    gfx::TCanvas& FooterCanvas() const;
    virtual class TFooterPanel* CreateFooterPanel();
    virtual void AppendRow();
    // Repaints the floating footer panel.
    void UpdateFooter();
    // Recomputes the footer cells in the last row; column -1 means every column.
    virtual void CalcFooter(int ACol);
    virtual void UpdateFooterColumn(int ACol);
    virtual void RecalcFooter(int ACol);
    virtual void RecalcAllFooters();
private:
    friend class TFooterPanel;
    // Row movers that shift the rows themselves (the footer row with them) change the count
    // through this, so that the footer row is not moved a second time.
    void SetRowCountKeepingRows(int Value);
public:
    // --- scroll controls, drag button, button form, design helper
    // Thin scroll controls of the ssMetro scroll type (nil until created).
    void CreateMetroScrollControls();
    void FreeMetroScrollControls();
    TScrollControl* vscrlctrl() const;
    TScrollControl* hscrlctrl() const;
    // Flat scroll bars: the looks of ssFlat and ssEncarta need platform functions that this
    // platform lacks, so the flat flag stays off and the platform scroll bars remain.
    void InitFlatScrollBars();
    void DoneFlatScrollBars();
    // Run time only, else nil: the in-cell scroll bar (hides itself when the mouse leaves
    // it), the scroll bar cells are painted with, the header drag button and the form
    // that carries the hover buttons.
    ui::TScrollBar* CellScrollBar() const;
    ui::TScrollBar* PaintScrollBar() const;
    THeaderDragButton* MoveButton() const;
    TNoActiveForm* ButtonForm() const;
    // Hides the window of the button form.
    virtual void HideButtonForm();
    // Design-time quick configuration panel in the bottom-right corner.
    virtual void PaintDesignHelper();
    virtual void DesignHelperClick(int X, int Y);
    // 1 "Allow edit", 2 "Column numbers", 3 "Set look", 4 close, 255 nothing.
    int DesignHelperHitTest(int X, int Y);
    // The designer's hit test: 1 where the helper wants the click, else the platform's answer.
    void CMDesignHitTest(ui::TMessage& Message);
    virtual void DesignEditingChanged(bool Editing);
    bool ShowColNrs() const;
    // The menu of looks the helper's "Set look" item shows (nil before the first time).
    ui::TPopupMenu* DesignLookMenu() const;
    // Captions of the looks as the design helper shows them ("" for glCustom).
    static std::string GetLookCaption(TGridLook ALook);
    static std::string GetLookName(TGridLook ALook);
private:
    // The chrome's state and private steps: its windows, the footer panel, column stretching,
    // the scroll hint and the look's theme memory (grid/core/ExtGridChromePart.h); made at
    // construction.
    friend class TExtGridChromePart;
    inline class TExtGridChromePart& ChromePart() const;
public:
    // --- focus window and border
    // The glowing frame around the cell being edited (ARect in client coordinates), shown
    // only with FocusHelper.Enabled; PlaceFocusWindow follows the current cell and hides the
    // frame while that cell is scrolled out of view.
    void ShowFocusWindow(const rtl::TRect& ARect);
    void PlaceFocusWindow();
    void HideFocusWindow();
    // Paints the window border in BorderColor: during the non-client paint on its canvas,
    // otherwise by asking for that paint.
    void PaintBorder();
    TFocusHelper& FocusHelper() { return *FFocusHelper; }
    TGridFocusWindow* FocusWindow() const;
protected:
    void PaintNonClient(gfx::TCanvas& canvas) override;
public:
    // --- balloon hints
    // Balloon tooltip: one tooltip window per grid window while Balloon.Enable is on.
    void BalloonInit();
    void BalloonDone();
    // The tooltip window (FHToolTip); 0 while there is none.
    ui::HWND BalloonToolTip() const;
    // The cell whose balloon text was supplied last; (-1, -1) before the first.
    rtl::TPoint LastBalloonPos() const;
protected:
    // WM_NOTIFY of the grid window: the tooltip asks for a balloon's text.
    void WMNotify(ui::TMessage& Message);
private:
    // The messages these services answer before the platform; true when handled.
    bool ServicesWndProc(ui::TMessage& Message);
    void CreateServicesObjects();
    // The balloon hints' tooltip and texts (grid/editing/ExtGridBalloonPart.h).
    inline class TExtGridBalloonPart& BalloonPart() const;
public:
    // --- the scroll hint: "Col : N" or "Row : N" beside the cursor while a thumb is dragged
    // (ScrollHints chooses the directions; OnScrollHint may reword it)
    ui::THintWindow* ScrollHintWindow() const;
    bool ScrollHintShown() const;
    void ScrollHintMessage(const ui::TMessage& Message);

private:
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
    std::vector<int> FRowSelect;
    std::vector<int> FColSelect;
    std::unique_ptr<TSortIndexList> FSortIndexes;
    // Merged columns, selected cells, selected rows, modified rows, enabled rows.
    std::unique_ptr<TIntList> FMergedColumns;
    std::unique_ptr<TIntList> FSelectedCells;
    std::unique_ptr<TIntList> FSelectedRows;
    std::unique_ptr<TIntList> FModifiedRows;
    std::unique_ptr<TIntList> FEnabledRows;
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

}  // namespace grid
