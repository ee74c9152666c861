// The multi-column drop-down: a drop-down edit whose pop-up lists its items in columns under a
// header row, with key lookup, auto-completion and keys that move through the list.
#pragma once

#include <memory>
#include <string>

#include "grid/dropdown/ColumnListDropDown.h"
#include "grid/dropdown/ListColGrid.h"
#include "grid/dropdown/MultiColumnDropDownItems.h"
#include "platform/ui/Grids.h"

namespace gfx {
class TImageList;
}

namespace grid {

class TExtMultiColumnDropDown;

namespace multicolumn {

using TDrawCellEvent = TListDrawCellEvent;
using TGetCellTextEvent = TListGetCellTextEvent;
using TGetCellPropEvent = TListGetCellPropEvent;

// The pop-up's list: a string grid that paints every cell through its drop-down and draws its
// own lines, so the platform grid's line width is kept at 0.
class TExtColGrid : public TListColGrid<ui::TStringGrid, TDropDownColumns, TExtMultiColumnDropDown> {
public:
    explicit TExtColGrid(rtl::TComponent* AOwner);
    ~TExtColGrid() override;

    bool HoverSelect() const { return FHoverSelect; }
    void SetHoverSelect(bool value) { FHoverSelect = value; }

protected:
    void DrawCell(int ACol, int ARow, const rtl::TRect& ARect, ui::TGridDrawState AState) override;
    void KeyDown(ui::WORD& Key, ui::TShiftState Shift) override;
    void MouseDown(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) override;
    void MouseUp(ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) override;
    void MouseMove(ui::TShiftState Shift, int X, int Y) override;

private:
    // A press at the edge of the visible cells must not start a drag selection.
    bool PressAtScrollEdge(int X, int Y) const;

    bool FHoverSelect = false;
};

}  // namespace multicolumn

class TExtMultiColumnDropDown : public TColumnListDropDown {
public:
    explicit TExtMultiColumnDropDown(rtl::TComponent* AOwner);
    ~TExtMultiColumnDropDown() override;
    std::string ClassName() const override { return "TExtMultiColumnDropDown"; }
    // The drop-down edit's copy, then the list settings, the columns, the items and the stored
    // item index (the text stays as it is).
    void Assign(const rtl::TPersistent* Source) override;

    // --- list content ---
    multicolumn::TDropDownColumns& Columns() const { return *FColumns; }
    void SetColumns(const multicolumn::TDropDownColumns* value) { FColumns->Assign(value); }
    multicolumn::TDropDownItems& Items() const { return *FItems; }
    void SetItems(const multicolumn::TDropDownItems* value) { FItems->Assign(value); }
    // Empties the lookup list and builds it again from the items.
    void SetLookupColumn(int value);
    // The first item whose lookup-column text is exactly Value (case counts), -1 when none.
    int GetItemIndex(const std::string& Value) const;
    // Out-of-range values above the items are ignored; the edit shows the item's lookup text
    // (empty for a negative index).
    void SetItemIndex(int Value) override;
    gfx::TImageList* Images() const { return FImages; }
    void SetImages(gfx::TImageList* value) { WatchImages(FImages, value); }

    // --- look ---
    bool HoverSelect() const { return FHoverSelect; }
    void SetHoverSelect(bool value) { FHoverSelect = value; }

    multicolumn::TExtColGrid* ColGrid() const { return FExtColGrid; }

    multicolumn::TDrawCellEvent OnDropDownDrawItem;
    multicolumn::TGetCellTextEvent OnDropDownGetItemText;
    multicolumn::TGetCellPropEvent OnDropDownGetItemProp;

protected:
    friend class multicolumn::TExtColGrid;
    int ListItemCount() const override { return FItems->Count(); }
    const TListDropDownItem& ListItem(int index) const override { return *FItems->Items(index); }
    ui::TControl* TableControl() const override { return FExtColGrid; }
    void Loaded() override;
    // An image list freed elsewhere is forgotten.
    void Notification(rtl::TComponent* AComponent, rtl::TOperation Operation) override;
    void WndProc(ui::TMessage& Message) override;
    void KeyDown(ui::WORD& Key, ui::TShiftState Shift) override;
    void KeyUp(ui::WORD& Key, ui::TShiftState Shift) override;
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void DoShowDropDown() override;
    void DoHideDropDown(bool cancel) override;
    void UpdateDropDownSize() override;
    void AdaptDropDownHeight(int& height) override;
    void DropDownControlKeyDown(ui::WORD& key, ui::TShiftState shift) override;
    void DropDownControlKeyUp(ui::WORD& key, ui::TShiftState shift) override;
    void DropDownControlKeyPress(char32_t& key) override;
    void SelectNextItem() override;
    void SelectPreviousItem() override;
    // Paints one cell of the pop-up's list.
    void DrawGridCell(int ACol, int ARow, rtl::TRect ARect, bool selected);
    // One typed character of the open list: the item it finds, -1 when none.
    int LookupKey(char32_t key);

private:
    int FindItemStartingWith(const std::string& foldedEntry) const;
    void PrepareGrid();
    void AutoSizeColumn(int column);
    void SizeWordWrappedRows();
    void SpreadColumnWidths();
    bool SecondaryListKeys(ui::WORD key);
    bool CanStepFromKeys() const;
    void LookupKeyDown(ui::WORD& Key, ui::TShiftState Shift);
    void SelectStepped(int index);
    void CompleteFromLookupList();
    void SelectGridRow(int item);
    void GridSelectCell(int ACol, int ARow, bool& CanSelect);
    void GridSelect();

    bool FShowing = false;
    std::unique_ptr<multicolumn::TDropDownItems> FItems;
    std::unique_ptr<multicolumn::TDropDownColumns> FColumns;
    multicolumn::TExtColGrid* FExtColGrid = nullptr;
    // The item when the list opened, which Escape in the edit brings back.
    int FOrgIndex = 0;
    bool FHoverSelect = false;
    gfx::TImageList* FImages = nullptr;
};

}  // namespace grid
