// The string grid's OLE drop target and drop source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGridDragDropState.h"
#include "grid/foundation/EsgDragDrop.h"
#include "platform/rtl/Types.h"

namespace ui {
class TWinControl;
}

namespace grid {

class TExtStringGrid;

// Drops onto one grid: where a drop would land, auto-scrolling near the edges, arrow marks
// at the insertion point, and placing text, cell blocks, rich text, URLs, columns and files.
class TGridDropTarget : public TESGDropTarget {
public:
    explicit TGridDropTarget(TExtStringGrid* AGrid) : FGrid(AGrid) {}
    TExtStringGrid* Grid() const { return FGrid; }
    // Takes the grid's accept switches as they are when a drag comes in.
    ui::HRESULT DragEnter(ui::IDataObject* dataObj, ui::DWORD keyState, ui::POINTL pt, ui::DWORD& effect) override;
    // Notes the plain text offered beside rich text before the drop is handed out.
    ui::HRESULT Drop(ui::IDataObject* dataObj, ui::DWORD keyState, ui::POINTL pt, ui::DWORD& effect) override;

    void DropText(rtl::TPoint pt, const std::string& s) override;
    void DropStream(rtl::TPoint pt, std::unique_ptr<rtl::TMemoryStream> ms) override;
    void DropCol(rtl::TPoint pt, int Col) override;
    void DropRTF(rtl::TPoint pt, const std::string& s) override;
    void DropFiles(rtl::TPoint pt, const std::vector<std::string>& Files) override;
    void DropURL(rtl::TPoint pt, const std::string& s) override;
    void DragMouseMove(rtl::TPoint pt, bool& Allow, TDropFormats DropFormats) override;
    void DragMouseEnter() override {}
    void DragMouseLeave() override;
    // The cells the last drop placed in the grid, forgotten when a drag of the grid begins: a
    // move within the grid leaves them when it clears its source.
    const rtl::TRect& DroppedCells() const { return FDroppedCells; }
    void ForgetDroppedCells() { FDroppedCells = rtl::TRect{-1, -1, -1, -1}; }
    // Whether the column drag under way is this grid's own (only that reorders its columns).
    void SetOwnColumnDrag(bool Value) { FOwnColumnDrag = Value; }

private:
    // The cell under a screen point, and whether the point asks for rows appended at the end.
    void TargetCell(rtl::TPoint pt, bool ColumnDrag, int& ACol, int& ARow, bool& Append);
    void AutoScroll(rtl::TPoint pt, int ACol, int ARow);
    void ShowArrow(int Direction, int X, int Y);
    void HideArrows(bool Left, bool Up, bool Down);
    void HideMoveButton();
    // The displayed row where rows made for a drop at ARow come in: at the record dropped on,
    // or after the last record for a drop below the rows (Append); never among the footer
    // rows (a drop on one makes its rows above them). -1 where no record may go in (in a
    // grouped grid, outside every group).
    int RoomRow(int ARow, bool Append);
    // Count empty records at the displayed row At by the record rules the keys and the paste
    // follow (in the nodes of the row above; among hidden rows right above the record
    // dropped on, or right below the last record for an append), keeping the top row in view.
    void MakeRoom(int At, int Count, bool Append);
    void DropCellText(rtl::TPoint pt, const std::string& s, bool IsURL);
    void LoadDroppedFile(const std::string& Name);
    // Whether a drop of these formats would be refused whole: the cells it would write
    // belong to a grid that takes no pasted text.
    bool RefusesPayload(TDropFormats Formats);
    // Whether cells dropped at (ACol, ARow) would be written over a row label or a column
    // header (whole rows take every column, the label's too; rows appended land below).
    bool LandsOnFixedCell(int ACol, int ARow, bool Append);
    bool DraggedOneCell();

    TExtStringGrid* FGrid;
    // The plain text offered beside the rich text of the drop under way.
    std::string FDraggedText;
    bool FHasDraggedText = false;
    rtl::TRect FDroppedCells{-1, -1, -1, -1};
    bool FOwnColumnDrag = false;
};

// Drags from one grid: moves the floating image with the cursor and remembers the effect.
class TGridDropSource : public TESGDropSource {
public:
    explicit TGridDropSource(TExtStringGrid* AGrid) : FGrid(AGrid) {}
    void CurrentEffect(ui::DWORD effect) override;
    void QueryDrag() override;
    void DragDropStop() override;
    // The last feedback effect that was copy or move.
    ui::DWORD LastEffect = 0;

private:
    TExtStringGrid* FGrid;
};

}  // namespace grid
