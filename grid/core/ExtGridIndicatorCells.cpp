// Attaching progress bars, pies, range indicators, shapes, star ratings and push buttons to cells, and reading them back.
#include <cmath>
#include <memory>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/foundation/ExtUtilShapes.h"
#include "platform/gfx/Bitmap.h"

namespace grid {

namespace {

// The colour GetShapeColor returns for a cell that holds no shape graphic.
constexpr gfx::TColor NoShapeColor = 0x1FFFFFFF;

TCellGraphic* GraphicOfKind(TExtStringGrid& grid, int ACol, int ARow, TCellType kind)
{
    TCellGraphic* g = grid.GetCellGraphic(ACol, ARow);
    return g != nullptr && g->CellType() == kind ? g : nullptr;
}

// Checks the type at the point BaseCell maps the cell to, not at the cell itself. The Has methods
// go through this, while the Remove methods check the cell's own graphic through GraphicOfKind.
bool BaseCellIs(TExtStringGrid& grid, int ACol, int ARow, TCellType kind)
{
    const rtl::TPoint b = grid.BaseCell(ACol, ARow);
    return grid.GetCellType(b.X, b.Y) == kind;
}

// Sets only the kind and the two alignments. Each caller then fills the general slots with the
// meaning its kind gives them.
TCellGraphic* NewGraphic(TExtStringGrid& grid, int ACol, int ARow, TCellType kind, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* g = grid.CreateCellGraphic(ACol, ARow);
    g->SetCellType(kind);
    g->SetCellHAlign(hal);
    g->SetCellVAlign(val);
    return g;
}

}  // namespace

// --- progress bars

void TExtGridCellGraphics::AddProgress(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor BKColor)
{
    // Goes through AddProgressFormatted with text colours 0, an empty format and a range of 0 to
    // 100. It then clears the flag that AddProgressFormatted sets to true, so this flag is the
    // only difference from AddProgressEx.
    AddProgressFormatted(ACol, ARow, FGColor, 0, BKColor, 0, "", 0, 100);
    Grid().GetCellGraphic(ACol, ARow)->SetCellBoolean(false);
}

void TExtGridCellGraphics::AddProgressEx(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor FGTextColor,
                                         gfx::TColor BKColor, gfx::TColor BKTextColor)
{
    AddProgressFormatted(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor, "", 0, 100);
}

void TExtGridCellGraphics::AddProgressFormatted(int ACol, int ARow, gfx::TColor FGColor, gfx::TColor FGTextColor,
                                                gfx::TColor BKColor, gfx::TColor BKTextColor, const std::string& Fmt,
                                                int Min, int Max)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = NewGraphic(sg, ACol, ARow, ctProgress, haLeft, vaTop);
    // Progress settings reuse the general slots. Min goes in CellErrFrom and Max in CellErrLen,
    // the bar colours go in the bitmap and icon colours, and the two text colours, cast to int, go
    // in CellIndex and CellAngle.
    g->SetCellErrFrom(Min);
    g->SetCellErrLen(Max);
    g->SetCellBitmapColor(FGColor);
    g->SetCellIconColor(BKColor);
    g->SetCellBoolean(true);
    g->SetCellIndex(static_cast<int>(FGTextColor));
    g->SetCellAngle(static_cast<int>(BKTextColor));
    g->SetCellText(Fmt);
    // With AutoNumAlign on, the cell's properties are made right-justified as well.
    if (sg.AutoNumAlign()) sg.GetCellProperties(ACol, ARow)->SetAlignment(ui::taRightJustify);
}

bool TExtGridCellGraphics::HasProgress(int ACol, int ARow) { return BaseCellIs(Grid(), ACol, ARow, ctProgress); }

void TExtGridCellGraphics::RemoveProgress(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctProgress)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddProgressPie(int ACol, int ARow, gfx::TColor Color, int Value)
{
    // The pie's value is kept in CellAngle. SetProgressPie changes only that slot and repaints.
    TCellGraphic* g = NewGraphic(Grid(), ACol, ARow, ctProgressPie, haBeforeText, vaTop);
    g->SetCellBitmapColor(Color);
    g->SetCellAngle(Value);
}

void TExtGridCellGraphics::SetProgressPie(int ACol, int ARow, int Value)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = GraphicOfKind(sg, ACol, ARow, ctProgressPie);
    // A cell without a pie graphic is left alone, and no repaint is made.
    if (g == nullptr) return;
    g->SetCellAngle(Value);
    sg.RepaintCell(ACol, ARow);
}

void TExtGridCellGraphics::RemoveProgressPie(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctProgressPie)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddExtProgress(int ACol, int ARow, int Min, int Max)
{
    // Uses the same Min and Max slots as the colour progress bar, with the flag cleared and an
    // empty text.
    TCellGraphic* g = NewGraphic(Grid(), ACol, ARow, ctXPProgress, haLeft, vaTop);
    g->SetCellErrFrom(Min);
    g->SetCellErrLen(Max);
    g->SetCellBoolean(false);
    g->SetCellText("");
}

void TExtGridCellGraphics::RemoveExtProgress(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctXPProgress)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddRangeIndicator(int ACol, int ARow, int Range, gfx::TColor NegColor, gfx::TColor PosColor,
                                             bool ShowValue)
{
    TCellGraphic* g = NewGraphic(Grid(), ACol, ARow, ctRangeIndicator, haLeft, vaTop);
    // Range is kept in CellIndex, the negative and positive colours in the bitmap and icon
    // colours, and ShowValue in the boolean.
    g->SetCellIndex(Range);
    g->SetCellBitmapColor(NegColor);
    g->SetCellIconColor(PosColor);
    g->SetCellBoolean(ShowValue);
}

void TExtGridCellGraphics::RemoveRangeIndicator(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctRangeIndicator)) g.FreeControlGraphic(ACol, ARow);
}

// --- shapes and ratings

void TExtGridCellGraphics::AddShape(int ACol, int ARow, TCellShape Shape, gfx::TColor FillColor, gfx::TColor LineColor,
                                    TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* g = NewGraphic(Grid(), ACol, ARow, ctShape, hal, val);
    // The shape goes in CellAngle, the fill colour (cast to int) in CellIndex and the line colour
    // in the bitmap colour. SetShapeColor and GetShapeColor work only on CellIndex.
    g->SetCellAngle(Shape);
    g->SetCellIndex(static_cast<int>(FillColor));
    g->SetCellBitmapColor(LineColor);
}

bool TExtGridCellGraphics::HasShape(int ACol, int ARow) { return BaseCellIs(Grid(), ACol, ARow, ctShape); }

void TExtGridCellGraphics::SetShapeColor(int ACol, int ARow, gfx::TColor FillColor)
{
    // Changes only shape cells, and makes no repaint.
    if (TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctShape)) g->SetCellIndex(static_cast<int>(FillColor));
}

gfx::TColor TExtGridCellGraphics::GetShapeColor(int ACol, int ARow)
{
    const TCellGraphic* g = GraphicOfKind(Grid(), ACol, ARow, ctShape);
    return g != nullptr ? static_cast<gfx::TColor>(g->CellIndex()) : NoShapeColor;
}

void TExtGridCellGraphics::RemoveShape(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctShape)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::AddRating(int ACol, int ARow, int Scale, gfx::TColor FillColor, gfx::TColor EmptyColor)
{
    // The scale goes in CellAngle, the fill colour in CellIndex and the empty colour in the bitmap
    // colour. The rating is given full horizontal alignment.
    TCellGraphic* g = NewGraphic(Grid(), ACol, ARow, ctRating, haFull, vaTop);
    g->SetCellAngle(Scale);
    g->SetCellIndex(static_cast<int>(FillColor));
    g->SetCellBitmapColor(EmptyColor);
}

bool TExtGridCellGraphics::HasRating(int ACol, int ARow) { return BaseCellIs(Grid(), ACol, ARow, ctRating); }

void TExtGridCellGraphics::RemoveRating(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctRating)) g.FreeControlGraphic(ACol, ARow);
}

// --- buttons

void TExtGridCellGraphics::AddButton(int ACol, int ARow, int bw, int bh, const std::string& Caption, TCellHAlign hal,
                                     TCellVAlign val)
{
    Grid().CreateCellGraphic(ACol, ARow)->SetButton(bw, bh, Caption, hal, val);
}

void TExtGridCellGraphics::AddBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                        gfx::TBitmap* Glyph, TCellHAlign hal, TCellVAlign val)
{
    Grid().CreateCellGraphic(ACol, ARow)->SetBitButton(bw, bh, Caption, Glyph, hal, val);
}

gfx::TBitmap* TExtGridCellGraphics::CreateBitButton(int ACol, int ARow, int bw, int bh, const std::string& Caption,
                                                    TCellHAlign hal, TCellVAlign val)
{
    auto glyph = std::make_unique<gfx::TBitmap>();
    gfx::TBitmap* result = glyph.get();
    TCellGraphic* g = Grid().CreateCellGraphic(ACol, ARow);
    g->SetBitButton(bw, bh, Caption, nullptr, hal, val);
    // The glyph is adopted through the CellBitmap slot after SetBitButton is given nil, the same
    // pattern as CreateBitmap. The caller fills the returned bitmap.
    g->AdoptCellBitmap(std::move(glyph));
    return result;
}

void TExtGridCellGraphics::SetButtonText(int ACol, int ARow, const std::string& Caption)
{
    TExtStringGrid& sg = Grid();
    // The graphic is looked up at RealColIndex(ACol), while the repaint uses ACol as given. The
    // graphic's kind is not checked, so any graphic there gets the caption.
    TCellGraphic* g = sg.GetCellGraphic(sg.RealColIndex(ACol), ARow);
    if (g == nullptr) return;
    g->SetCellText(Caption);
    sg.RepaintCell(ACol, ARow);
}

std::string TExtGridCellGraphics::GetButtonText(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(sg.RealColIndex(ACol), ARow);
    return g != nullptr ? g->CellText() : std::string();
}

void TExtGridCellGraphics::PushButton(int ACol, int ARow, bool push)
{
    TExtStringGrid& sg = Grid();
    TCellGraphic* g = sg.GetCellGraphic(sg.RealColIndex(ACol), ARow);
    // Every kind except a node has its boolean set to the pushed state.
    if (g == nullptr || g->CellType() == ctNode) return;
    g->SetCellBoolean(push);
    sg.RepaintCell(ACol, ARow);
}

rtl::TRect TExtGridCellGraphics::GetCellButtonRect(int ACol, int ARow)
{
    TExtStringGrid& sg = Grid();
    const TCellGraphic* g = sg.GetCellGraphic(sg.RealColIndex(ACol), ARow);
    if (g == nullptr) return {0, 0, 0, 0};
    const rtl::TRect cell = sg.CellRect(ACol, ARow);
    // CellValue holds the button's offset in the cell and CellIndex its size, each packed in two
    // 16-bit halves. For example, an offset of 0x00050003 gives Left = cell.Left + 3 and Top =
    // cell.Top + 5, and a size of 0x0014003C gives a width of 60 and a height of 20.
    const int offset = static_cast<int>(std::lround(g->CellValue()));
    const auto size = static_cast<unsigned>(g->CellIndex());
    rtl::TRect r;
    r.Left = cell.Left + (offset & 0xFFFF);
    r.Top = cell.Top + (offset >> 16);
    r.Right = r.Left + static_cast<int>(size & 0xFFFFu);
    r.Bottom = r.Top + static_cast<int>(size >> 16);
    // Full alignment replaces the packed values with the whole cell's extent in that direction.
    if (g->CellVAlign() == vaFull) {
        r.Top = cell.Top;
        r.Bottom = cell.Bottom;
    }
    if (g->CellHAlign() == haFull) {
        r.Left = cell.Left;
        r.Right = cell.Right;
    }
    return r;
}

rtl::TRect TExtGridCellGraphics::GetExpandButtonRect(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // A cell whose base cell is not an expand cell gives an empty rectangle.
    if (!BaseCellIs(g, ACol, ARow, ctExpand)) return {0, 0, 0, 0};
    const rtl::TRect cell = g.CellRect(ACol, ARow);
    // A fixed 11×11 square set 2 pixels in from the cell's top-right corner. For a cell with Right
    // 100 and Top 40, this gives (87, 42, 98, 53).
    return rtl::Rect(cell.Right - 13, cell.Top + 2, cell.Right - 2, cell.Top + 13);
}

bool TExtGridCellGraphics::HasButton(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    // Plain buttons and bit buttons both count, and RemoveButton frees either kind.
    return BaseCellIs(g, ACol, ARow, ctButton) || BaseCellIs(g, ACol, ARow, ctBitButton);
}

void TExtGridCellGraphics::RemoveButton(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctButton) || GraphicOfKind(g, ACol, ARow, ctBitButton))
        g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::RemoveBitButton(int ACol, int ARow)
{
    TExtStringGrid& g = Grid();
    if (GraphicOfKind(g, ACol, ARow, ctBitButton)) g.FreeControlGraphic(ACol, ARow);
}

void TExtGridCellGraphics::RemoveAllButtons()
{
    TExtStringGrid& g = Grid();
    // Checks every cell of ColCount × RowCount. HasButton reads the base cell, but RemoveButton
    // frees only a cell that holds the button itself.
    for (int c = 0; c < g.ColCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r)
            if (HasButton(c, r)) RemoveButton(c, r);
}

}  // namespace grid
