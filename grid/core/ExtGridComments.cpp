// Cell graphic records of the string grid: creating, finding and freeing them, the kind queries, the shared row check box record and comments.
#include <algorithm>
#include <memory>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridPaintPart.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsLook.h"
#include "platform/rtl/Exceptions.h"

namespace grid {

// Every Add operation starts here. A negative index raises the grid's "Invalid cell"
// error before anything is written: the cell store would otherwise be asked for a slot
// outside the grid.
TCellGraphic* TExtGridCellAccess::CreateCellGraphic(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0) throw rtl::Exception("Invalid cell");
    auto graphic = std::make_unique<TCellGraphic>();
    TCellGraphic* result = graphic.get();
    // SetGraphicObjectEx frees the grid-owned record it replaces; the shared row check box
    // record is never stored in a cell, so it is never freed here.
    g.SetGraphicObjectEx(ACol, ARow, graphic.release());
    if (g.NumHiddenColumns() > 0) {
        const int shown = g.DisplColIndex(ACol);
        if (shown != ACol) g.RepaintCell(shown, ARow);
    }
    return result;
}

bool TExtGridCellGraphics::FreeCellGraphic(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    if (g == &sg.PaintPart().FCellGraphic) {
        // Column 0 under HotmailRowSelect answers with the shared record; the cell's own
        // slot is cleared, the shared record stays.
        if (sg.GetGraphicObjectEx(ACol, ARow) != nullptr) sg.SetGraphicObjectEx(ACol, ARow, nullptr);
    } else {
        sg.SetGraphicObjectEx(ACol, ARow, nullptr);
    }
    if (!sg.HasState(rtl::csDestroying)) sg.RepaintCell(ACol, ARow);
    return true;
}

bool TExtGridCellGraphics::RemoveCellGraphic(int ACol, int ARow, TCellType CellType)
{
    const TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow);
    if (g == nullptr || g->CellType() != CellType) return false;
    return FreeCellGraphic(ACol, ARow);
}

TCellGraphic* TExtGridCellAccess::GetCellGraphic(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (ACol < 0 || ARow < 0) return nullptr;
    rtl::TObject* slot = g.GetGraphicObjectEx(ACol, ARow);
    auto* own = dynamic_cast<TCellGraphic*>(slot);
    if (ACol != 0 || !g.FMouseActions->HotmailRowSelect() || (slot != nullptr && own == nullptr)) return own;
    TCellGraphic& shared = g.PaintPart().FCellGraphic;
    shared.SetCellType(ctRowCheckBox);
    if (ARow == 0) {
        const int normalRows = g.RowCount() - g.FixedRows();
        const int selected = g.FSelectedRows->Count();
        shared.SetCellAngle(selected > 0 && selected < normalRows ? 1 : 0);
        shared.SetCellBoolean(selected >= normalRows);
    } else {
        shared.SetCellAngle(0);
        shared.SetCellBoolean(g.IsRowSelected(g.RealRowIndex(ARow)));
    }
    shared.SetCellTransparent(g.ControlLook().ControlStyle() == csFlat);
    return &shared;
}

TCellType TExtGridCellAccess::GetCellType(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    if (ACol < 0 || ARow < 0) return ctEmpty;
    rtl::TObject* slot = sg.GetGraphicObjectEx(ACol, ARow);
    if (slot != nullptr && dynamic_cast<TCellGraphic*>(slot) == nullptr) return ctEmpty;
    if (ACol == 0 && sg.FMouseActions->HotmailRowSelect()) return ctRowCheckBox;
    const auto* g = static_cast<TCellGraphic*>(slot);
    return g != nullptr ? g->CellType() : ctEmpty;
}

// A comment alone is no text: the cell is empty unless it shows a graphic or has a comment.
bool TExtGridCellAccess::GetCellEmpty(int ACol, int ARow)
{
    if (ACol < 0 || ARow < 0) return true;
    const TCellGraphic* g = GetCellGraphic(ACol, ARow);
    return g == nullptr || (g->CellType() == ctNone && g->CellComment().empty());
}

bool TExtGridCellGraphics::CellTypeInSet(int ACol, int ARow, std::initializer_list<TCellType> Types)
{
    TExtStringGrid& sg = Grid();
    if (ACol < 0 || ARow < 0) return false;
    const rtl::TPoint base = sg.BaseCell(ACol, ARow);
    const TCellGraphic* g = sg.GetCellGraphic(base.X, base.Y);
    return g != nullptr && std::find(Types.begin(), Types.end(), g->CellType()) != Types.end();
}

// --- comments

void TExtGridCellGraphics::AddColorComment(int ACol, int ARow, const std::string& Comment, gfx::TColor Color)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
    if (g == nullptr) {
        g = sg.CreateCellGraphic(ACol, ARow);
        g->SetCellType(ctNone);
    }
    g->SetCellComment(Comment);
    g->SetCommentColor(Color);
}

void TExtGridCellAccess::AddComment(int ACol, int ARow, const std::string& Comment)
{
    TExtStringGrid& g = Grid();
    g.AddColorComment(ACol, ARow, Comment, g.FCommentColor);
}

void TExtGridCellAccess::SetComment(int ACol, int ARow, const std::string& Comment)
{
    TExtStringGrid& sg = Grid();
    if (TCellGraphic* g = GetCellGraphic(ACol, ARow)) {
        // A record that carries no comment yet (a check box, a progress bar …) has never
        // been given a comment colour: its first comment takes the control look's, as a
        // comment added to a plain cell does. A comment replaced keeps its colour.
        if (g->CellComment().empty()) g->SetCommentColor(sg.FCommentColor);
        g->SetCellComment(Comment);
        sg.RepaintCell(ACol, ARow);
        return;
    }
    AddComment(ACol, ARow, Comment);
}

// A picture's own text serves as its comment and wins over the comment field.
bool TExtGridCellGraphics::IsComment(int ACol, int ARow, std::string& Comment)
{
    const TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow);
    if (g == nullptr) return false;
    if (!g->CellComment().empty()) Comment = g->CellComment();
    if (g->CellType() == ctPicture && !g->CellText().empty()) {
        Comment = g->CellText();
        return true;
    }
    return !g->CellComment().empty();
}

std::string TExtGridCellAccess::GetComment(int ACol, int ARow)
{
    std::string comment;
    Grid().IsComment(ACol, ARow, comment);
    return comment;
}

void TExtGridCellGraphics::RemoveComment(int ACol, int ARow)
{
    if (TCellGraphic* g = Grid().GetCellGraphic(ACol, ARow)) g->SetCellComment("");
}

void TExtGridCellGraphics::RemoveAllComments()
{
    TExtStringGrid& g = Grid();
    for (int c = 0; c < g.ColCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r) RemoveComment(c, r);
    g.Invalidate();
}

}  // namespace grid
