// The string grid's published events, grouped by concern: a handler assigned to one is called by the grid.
#pragma once

#include <functional>

#include "grid/core/GridEvents.h"
#include "grid/core/GridEventsDraw.h"
#include "grid/core/GridEventsHooks.h"
#include "grid/core/GridEventsPublished.h"
#include "platform/rtl/Types.h"

namespace grid {

// The string grid derives from this, so a handler is assigned as Grid->OnClickCell = ... and
// form descriptions bind it by the member's name. Nothing here copies, compares or clears
// events: a grid's Assign leaves them alone.
struct TExtGridEvents {
    using TFixedCellClickEvent = std::function<void(TSender, int ACol, int ARow)>;

    // Cell colours, borders, alignment, formats and custom drawing.
    TGridColorEvent OnGetCellColor;
    TGridColorEvent OnGetCellPrintColor;
    TGridGradientEvent OnGetCellGradient;
    TGridBorderEvent OnGetCellBorder;
    TGridBorderEvent OnGetCellPrintBorder;
    TGridBorderPropEvent OnGetCellBorderProp;
    TGridAlignEvent OnGetAlignment;
    TGridFormatEvent OnGetFormat;
    TFloatFormatEvent OnGetFloatFormat;
    TWordWrapEvent OnGetWordWrap;
    TCustomCellDrawEvent OnCustomCellDraw;
    TCustomCellDrawEvent OnCustomCellBkgDraw;
    TCustomCellSizeEvent OnCustomCellSize;
    TPaintedEvent OnPainted;
    TCellCursorEvent OnGetCellCursor;
    // Hints.
    TGridHintEvent OnGridHint;
    TGridWideHintEvent OnGridWideHint;
    TAnchorHintEvent OnAnchorHint;
    TScrollHintEvent OnScrollHint;
    TGridBalloonEvent OnCellBalloon;
    // Questions about a cell: fixed, password, editor, check texts, what it may show.
    TIsFixedCellEvent OnIsFixedCell;
    TIsPasswordCellEvent OnIsPasswordCell;
    TGetEditorTypeEvent OnGetEditorType;
    TGetEditorPropEvent OnGetEditorProp;
    TCanEditCellEvent OnCanEditCell;
    TCanClickCellEvent OnCanClickCell;
    THasComboEvent OnHasComboBox;
    THasEditBtnEvent OnHasEditBtn;
    THasSpinEditEvent OnHasSpinEdit;
    THasFilterEditEvent OnHasFilterEdit;
    TGetCheckEvent OnGetCheckTrue;
    TGetCheckEvent OnGetCheckFalse;
    TCanShowFixedDropDownEvent OnCanShowFixedDropDown;
    THoverButtonsShowEvent OnHoverButtonsShow;
    // Editing and validation.
    std::function<void(TSender, const rtl::TRect& R)> OnCellsChanged;
    TNotifyEvent OnEditingDone;
    TEditCellDoneEvent OnEditCellDone;
    TEditChangeEvent OnEditChange;
    TCellValidateEvent OnCellValidate;
    TCellValidateEvent OnCellValidateWide;
    TCustomStrToDateEvent OnCustomStrToDate;
    TAutoAdvanceEvent OnAutoAdvance;
    TNotifyEvent OnRichEditSelectionChange;
    // Editor controls: buttons, combos, spins, date pickers, units, fixed-cell editors.
    TEllipsClickEvent OnEllipsClick;
    TButtonClickEvent OnButtonClick;
    TComboEvent OnComboCloseUp;
    TComboEvent OnComboDropDown;
    TComboChangeEvent OnComboChange;
    TComboObjectChangeEvent OnComboObjectChange;
    TSpinClickEvent OnSpinClick;
    TFloatSpinClickEvent OnFloatSpinClick;
    TDateTimeSpinClickEvent OnTimeSpinClick;
    TDateTimeSpinClickEvent OnDateSpinClick;
    TComboEvent OnDatePickerCloseUp;
    TComboEvent OnDatePickerDropDown;
    TDateTimeChangeEvent OnDateTimeChange;
    TUnitChangedEvent OnUnitChanged;
    TFixedEditEvent OnFixedEdit;
    // Check boxes, radio buttons, ratings, colour and image pickers.
    TCheckBoxClickEvent OnCheckBoxClick;
    TCheckBoxClickEvent OnCheckBoxChange;
    TCheckBoxCanToggleEvent OnCheckBoxCanToggle;
    TCheckBoxMouseUpEvent OnCheckBoxMouseUp;
    TRadioClickEvent OnRadioClick;
    TRadioClickEvent OnRadioMouseUp;
    TRadioButtonClickEvent OnRadioButtonClick;
    TRatingChangeEvent OnRatingChange;
    TColorSelectedEvent OnColorSelected;
    TColorSelectEvent OnColorSelect;
    TImageSelectedEvent OnImageSelected;
    TImageSelectEvent OnImageSelect;
    // Form controls in cell texts, header and hover buttons.
    TControlClickEvent OnControlClick;
    TControlEditDoneEvent OnControlEditDone;
    TControlComboListEvent OnControlComboList;
    TControlComboSelectEvent OnControlComboSelect;
    TFixedDropDownClickEvent OnFixedDropDownClick;
    THoverButtonClickEvent OnHoverButtonClick;
    TDropDownButtonClickEvent OnDropDownHeaderButtonClick;
    TDropDownButtonClickEvent OnDropDownFooterButtonClick;
    // Mouse: clicks, anchors, expand buttons, zoom, block focus.
    TClickCellEvent OnClickCell;
    TClickCellEvent OnRightClickCell;
    TDblClickCellEvent OnDblClickCell;
    // A release on a fixed row or column cell that did not end a sizing.
    TFixedCellClickEvent OnFixedCellClick;
    TAnchorClickEvent OnAnchorClick;
    TAnchorEvent OnAnchorEnter;
    TAnchorEvent OnAnchorExit;
    TExpandClickEvent OnExpandClick;
    TIntelliZoomEvent OnIntelliZoom;
    TNotifyEvent OnStartBlockFocus;
    TNotifyEvent OnEndBlockFocus;
    // Moving the current cell and selecting.
    TRowChangingEvent OnRowChanging;
    TRowUpdateEvent OnRowUpdate;
    TColChangingEvent OnColChanging;
    TCellChangingEvent OnCellChanging;
    TSelectionResizedEvent OnSelectionChanged;
    TSelectionResizeEvent OnSelectionResize;
    TSelectionResizeEvent OnSelectionResized;
    TDisjunctSelectEvent OnRowDisjunctSelect;
    TDisjunctSelectedEvent OnRowDisjunctSelected;
    TDisjunctSelectEvent OnColDisjunctSelect;
    TDisjunctSelectedEvent OnColDisjunctSelected;
    TScrollCellEvent OnScrollCell;
    TDragScrollEvent OnDragScroll;
    // Rows and columns: adding, inserting, deleting, sizing, moving.
    TCanAddColEvent OnCanAddCol;
    TCanAddRowEvent OnCanAddRow;
    TAutoAddRowEvent OnAutoAddRow;
    TCanInsertRowEvent OnCanInsertRow;
    TAutoInsertRowEvent OnAutoInsertRow;
    TAutoInsertColEvent OnAutoInsertCol;
    TCanDeleteRowEvent OnCanDeleteRow;
    TAutoDeleteRowEvent OnAutoDeleteRow;
    TColumnSizeEvent OnColumnSize;
    TColumnSizingEvent OnColumnSizing;
    TRowSizeEvent OnRowSize;
    TRowSizingEvent OnRowSizing;
    TEndColumnSizeEvent OnEndColumnSize;
    TUpdateColumnSizeEvent OnUpdateColumnSize;
    TEndRowSizeEvent OnEndRowSize;
    TColumnSizeEvent OnColumnMove;
    TColumnMovingEvent OnColumnMoving;
    TRowSizeEvent OnRowMove;
    TRowMovingEvent OnRowMoving;
    // Nodes.
    TNodeEvent OnExpandNode;
    TNodeEvent OnContractNode;
    TBeforeNodeEvent OnBeforeExpandNode;
    TBeforeNodeEvent OnBeforeContractNode;
    // Footers and calculations.
    TFooterPaintEvent OnFooterPaint;
    TFooterCalcEvent OnFooterCalc;
    TGroupCalcEvent OnGroupCalc;
    TColumnCalcEvent OnColumnCalc;
    TCreatedControlEvent OnCreatedFloatingFooter;
    // Sorting.
    TClickSortEvent OnClickSort;
    TCanSortEvent OnCanSort;
    TCustomCompareEvent OnCustomCompare;
    TRawCompareEvent OnRawCompare;
    // Fired by QSort without MoveRowOnSort with the focused row before and after the sort.
    std::function<void(TSender, int OldRow, int NewRow)> OnRowChanged;
    // Filtering and searching.
    TBeforeFilterEvent OnBeforeFilter;
    TCustomFilterEvent OnCustomFilter;
    TGetColumnFilterEvent OnGetColumnFilter;
    TNotifyEvent OnFilterDone;
    TFilterSelectEvent OnFilterSelect;
    TFilterCheckEvent OnFilterCheck;
    TFilterCheckClickEvent OnFilterCheckClick;
    TFilterCheckClickEvent OnFilterCheckMouseDown;
    TFilterShowEvent OnFilterShow;
    TFilterCloseEvent OnFilterClose;
    TFilterProgressEvent OnFilterProgress;
    TFilterEditDoneEvent OnFilterEditDone;
    TFilterEditUpdateEvent OnFilterEditUpdate;
    TSearchEditChangeEvent OnSearchEditChange;
    TSearchFooterActionEvent OnSearchFooterAction;
    TSearchFooterSearchEndEvent OnSearchFooterSearchEnd;
    TNotifyEvent OnSearchFooterClose;
    TCreatedControlEvent OnCreatedSearchFooter;
    // Clipboard.
    TClipboardEvent OnClipboardPaste;
    TNotifyEvent OnClipboardPasteDone;
    TClipboardEvent OnClipboardCopy;
    TNotifyEvent OnClipboardCopyDone;
    TClipboardEvent OnClipboardCut;
    TNotifyEvent OnClipboardCutDone;
    TClipboardAfterPasteCellEvent OnClipboardAfterPasteCell;
    TClipboardAfterPasteCellEvent OnClipboardAfterPasteWideCell;
    TClipboardPasteCellEvent OnClipboardBeforePasteCell;
    TClipboardPasteCellEvent OnClipboardBeforePasteWideCell;
    // Drag and drop.
    TOleDragDropEvent OnOleDrop;
    TOleDroppedEvent OnOleDropped;
    TOleDragDropEvent OnOleDrag;
    TOleDragOverEvent OnOleDragOver;
    TOleDragStartEvent OnOleDragStart;
    TOleDragStopEvent OnOleDragStop;
    TOleDropColEvent OnOleDropCol;
    TOleDropFileEvent OnOleDropFile;
    TOleDropFilesEvent OnOleDropFiles;
    TOleDropURLEvent OnOleDropURL;
    // Printing.
    TPrintStartEvent OnPrintStart;
    TPrintCancelEvent OnPrintCancel;
    TPrintPageEvent OnPrintPage;
    TPrintGetPageNumEvent OnPrintGetPageNum;
    TPrintNewPageEvent OnPrintNewPage;
    TPrintPageDoneEvent OnPrintPageDone;
    TNotifyEvent OnPrintDone;
    TFitToPageEvent OnFitToPage;
    TPrintSetColumnWidthEvent OnPrintSetColumnWidth;
    TPrintSetRowHeightEvent OnPrintSetRowHeight;
    // Files.
    TFileProgressEvent OnFileProgress;
    TSaveCellEvent OnSaveCell;
    TLoadCellEvent OnLoadCell;
};

}  // namespace grid
