// String grid cell drawing pipeline: the fixed order in which one cell is finished after the base painter's fill and lines.
#include <algorithm>
#include <cmath>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridCellPaint.h"
#include "grid/core/ExtGridPaintPart.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/foundation/ExtUtilColors.h"
#include "grid/foundation/ExtUtilDraw.h"
#include "grid/foundation/ExtUtilGradients.h"
#include "grid/foundation/ExtUtilThemedButtons.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/ThemedParts.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StyleServices.h"

namespace grid {

namespace {

// Looks that draw their own fixed-cell headers over the base fill.
bool HeaderLook(TGridLook look)
{
    return look == glJyx || look == glXP || look == glVista || look == glWin7 || look == glOffice2007;
}

// A four-colour vertical mirror gradient framed in the set's border colour.
struct TColorSet {
    gfx::TColor From, To, MirrorFrom, MirrorTo, Border;
};

void FillColorSet(gfx::TCanvas& c, const rtl::TRect& r, const TColorSet& s)
{
    DrawMirrorGradient(c, r, s.From, s.To, s.MirrorFrom, s.MirrorTo, true, s.Border, false, true);
}

void Line(gfx::TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The floating footer panel paints the grid's last row in the footer's own colour: such a
// cell is fixed, but a header fill over it would hide that colour.
bool FloatingFooterCell(TExtStringGrid& g, int row)
{
    const TFloatingFooter& ff = g.FloatingFooter();
    return ff.Visible() && ff.FooterStyle() == fsFixedLastRow && row == g.RowCount() - 1;
}

constexpr int CellScrollBarWidth = 17;

// The vertical bar of a scroll-bar cell at the cell's right edge, when the text needs more
// room than the page: arrows at both ends and the thumb at the scroll position. The text
// then keeps clear of it.
void PaintCellScrollBar(TExtStringGrid& g, gfx::TCanvas& c, int col, int row, rtl::TRect& r)
{
    const TExtStringGrid::TScrollProp prop = g.GetScrollProp(col, row);
    if (prop.PageSize >= prop.Range || r.Bottom - r.Top < 2 * CellScrollBarWidth) return;
    const rtl::TRect bar{r.Right - CellScrollBarWidth, r.Top, r.Right, r.Bottom};
    c.Brush().SetStyle(gfx::bsSolid);
    c.Brush().SetColor(gfx::clScrollBar);
    c.FillRect(bar);
    rtl::TRect up{bar.Left, bar.Top, bar.Right, bar.Top + CellScrollBarWidth};
    rtl::TRect down{bar.Left, bar.Bottom - CellScrollBarWidth, bar.Right, bar.Bottom};
    gfx::DrawFrameControl(c, up, gfx::DFC_SCROLL, gfx::DFCS_SCROLLUP);
    gfx::DrawFrameControl(c, down, gfx::DFC_SCROLL, gfx::DFCS_SCROLLDOWN);
    const int track = (bar.Bottom - bar.Top) - 2 * CellScrollBarWidth;
    const int span = prop.Range + std::max(0, prop.PageSize);
    const int thumb = std::max(8, span > 0 ? track * std::max(1, prop.PageSize) / span : track);
    if (thumb < track) {
        const int pos = std::clamp(g.GetScrollPosition(col, row), 0, prop.Range);
        const int top = bar.Top + CellScrollBarWidth + (track - thumb) * pos / std::max(1, prop.Range);
        rtl::TRect t{bar.Left, top, bar.Right, top + thumb};
        gfx::DrawFrameControl(c, t, gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH);
    }
    r.Right -= CellScrollBarWidth;
}

}  // namespace

void TExtStringGrid::DrawCellContents(gfx::TCanvas& ACanvas, int ACol, int ARow, const rtl::TRect& ARect,
                                      ui::TGridDrawState AState)
{
    // The working state of this cell's paint. (The platform has no 3D control look to switch:
    // Flat is read where it matters.)
    TCellPaint p{ACanvas};
    TCellPipeline steps{*this};
    p.Col = ACol;
    p.RealCol = RealColIndex(ACol);
    p.Row = ARow;
    p.State = AState;
    p.Rect = ARect;
    p.CellRect = ARect;
    // Filter drop-down row: a header whose column has filter entries carries the
    // filter button.
    if (ARow == FilterDropDownRow() && ARow < FixedRows()) {
        std::vector<std::string> filter;
        CollectColumnFilter(p.RealCol, true, false, filter);
        p.FilterGlyph = !filter.empty();
    }
    p.WW = WordWrap();
    // A scroll-bar cell paints its bar at the right edge; the rest of the cell is left for the text.
    if (HasScrollBar(ACol, ARow)) PaintCellScrollBar(*this, ACanvas, ACol, ARow, p.Rect);
    // Visual properties again, without the selection colouring; then the cell graphic and its room.
    ui::TGridDrawState state = AState;
    GetVisualProperties(ACol, ARow, state, false, false, true, ACanvas.Brush(), p.ColorTo, p.MirrorColor,
                        p.MirrorColorTo, ACanvas.Font(), p.HA, p.VA, p.WW, p.GD);
    p.Graphic = GetCellGraphicParams(ACol, ARow, p.GraphicWidth, p.GraphicHeight, p.TextShown, p.GraphicHAlign,
                                     p.GraphicVAlign);
    if (p.RealCol == 0 && HasNodes() && IsNode(ARow)) p.GraphicWidth = GetNodeLevel(ARow) * 12 + 4;
    // A selected cell without the focus and without a selection colour of its own is highlighted.
    if ((AState & ui::gdSelected) && !(AState & ui::gdFocused) && SelectionColor() == clGridNone)
        ACanvas.Brush().SetColor(gfx::clHighlight);
    // The zoom changes the font size, never below 1 point.
    if (ZoomFactor() != 0) {
        const int size = ACanvas.Font().Size() + ZoomFactor();
        ACanvas.Font().SetSize(size == 0 ? 1 : std::max(1, size));
    }
    // The colours to go back to after the text, and whether the cell paints as fixed (a
    // hovered fixed row may paint as normal) or disabled.
    p.SavedBrush = ACanvas.Brush().Color();
    p.SavedFont = ACanvas.Font().Color();
    p.Fixed = IsFixed(ACol, ARow) || ACol < FixedCols() || ARow < FixedRows();
    if (p.Fixed && HoverRow() && ARow == FHoverRowIdx && HoverRowCells().Contains(hcFixed)) p.Fixed = false;
    const bool footer = p.Fixed && FloatingFooterCell(*this, ARow);
    p.Disabled = UseDisabledFont() && (!Enabled() || (FUseEnabledRows && !RowEnabled(RemapRowDisplToReal(ARow))));
    // The active visual style draws fixed and selected cells.
    const bool styled = steps.DrawStyledCell(p);
    // The header look of fixed cells, the row indicator, the list-view header and the mark of
    // a modified row.
    if (p.Fixed && !styled && !footer && HeaderLook(FLook)) steps.DrawHeaderLook(p);
    steps.DrawRowIndicator(p);
    if (p.Fixed && !styled && !footer && FLook == glListView && !Flat()) steps.DrawListViewHeader(p);
    if (ShowModified().Enabled() && ACol == 0 && RowModified(ARow)) {
        FillRectColor(ACanvas, rtl::TRect{p.Rect.Right - 4, p.Rect.Top, p.Rect.Right, p.Rect.Bottom},
                      ShowModified().Color());
    }
    // The program may draw the background.
    if (OnCustomCellBkgDraw) OnCustomCellBkgDraw(this, &ACanvas, p.RealCol, ARow, AState, p.Rect, false);
    // Drop-down, ellipsis and spin buttons that always show take their room at the right.
    const int savedRight = p.Rect.Right;
    if (!p.Fixed) steps.DrawAlwaysVisibleButtons(p);
    // The text stage, unless the program draws the cell or the graphic replaces the text.
    const bool userDraws = static_cast<bool>(OnDrawCell) || static_cast<bool>(OnCustomCellDraw);
    const bool skipText = (NoDefaultDraw() && userDraws) || (p.Graphic != nullptr && NoImageAndText());
    if (!skipText) steps.DrawCellTextStage(p);
    // A styled cell's hollow brush is not left to the cells painted after it.
    p.Rect.Right = savedRight;
    if (styled) ACanvas.Brush().SetStyle(gfx::bsSolid);
    ACanvas.Brush().SetColor(p.SavedBrush);
    ACanvas.Font().SetColor(p.SavedFont);
    rtl::InflateRect(p.Rect, 1, 1);
    // Borders, the raised edges of fixed cells, the lines right of fixed right columns and
    // the tree lines of nodes.
    steps.DrawCellBorders(p);
    p.Rect.Left -= p.IndicatorOffset;
    if (p.Fixed && !HasFilterEdit(ACol, ARow) && !Flat()) steps.Draw3DFixedEdges(p);
    steps.DrawFixedRightColLines(p);
    steps.DrawTreeLines(p);
    // The cell graphic in what the text left.
    const rtl::TRect beforeGraphic = p.Rect;
    if (p.Graphic != nullptr) {
        rtl::TRect r = p.Rect;
        if (p.Fixed) ++r.Top;
        TCellGraphicPaint work;
        work.TextWidth = p.TextWidth;
        work.TextAlign = p.HA;
        work.TextVAlign = p.VA;
        work.Fixed = p.Fixed;
        work.Scale = FScaleFactor;
        work.Selected = (p.State & ui::gdSelected) != 0;
        work.WordWrap = p.WW;
        p.Rect = DrawCellGraphic(ACanvas, ACol, ARow, r, p.Graphic, work);
    }
    // The user draw events.
    if (OnDrawCell) {
        const rtl::TRect r{p.Rect.Left, p.Rect.Top, p.Rect.Right - GridLineWidth(), p.Rect.Bottom - GridLineWidth()};
        OnDrawCell(this, p.RealCol, ARow, r, AState);
    }
    if (OnCustomCellDraw) OnCustomCellDraw(this, &ACanvas, p.RealCol, ARow, AState, p.Rect, false);
    // The focus frame goes round the whole cell, not only what the graphic left.
    p.Rect = beforeGraphic;
    if (!HideFocusRect()) steps.DrawFocusRectangle(p);
    if (IsDesigning() && ShowColNrs() && ARow == 0) steps.DrawColumnNumber(p);
}

// A fixed cell, or a selected cell while the selection shows, is drawn as the style's
// element, and the text then goes over it without a fill of its own. True when drawn so.
bool TCellPipeline::DrawStyledCell(TCellPaint& P)
{
    const ui::TStyleServices& style = ui::StyleServices();
    if (!style.Enabled() || !Grid.UseStyleServices() || style.Name() == "Windows") return false;
    const bool selected = (P.State & ui::gdSelected) != 0;
    const bool ownColour =
        Grid.HasCellProperties(P.Col, P.Row) && Grid.GetCellPropsDirect(P.Col, P.Row)->BrushColor() != clGridNone;
    if (ownColour && !selected) return false;
    gfx::TCanvas& c = P.Canvas;
    if (P.Fixed || (selected && Grid.SelectionVisible())) {
        rtl::TRect r = P.Rect;
        if (P.Fixed) {
            r.Bottom += 2;
            ++r.Right;
        } else {
            --r.Top;
            --r.Left;
        }
        const int saved = c.SaveState();
        style.DrawElement(c, P.Fixed ? ui::TStyleGridCell::Fixed : ui::TStyleGridCell::Selected, r);
        c.RestoreState(saved);
        c.Brush().SetStyle(gfx::bsClear);
        return true;
    }
    if (selected) {
        rtl::TRect r = P.Rect;
        --r.Left;
        --r.Top;
        if (!(Grid.Options() & ui::goVertLine)) ++r.Right;
        if (!(Grid.Options() & ui::goHorzLine)) ++r.Bottom;
        c.FillRect(r);
    }
    return false;
}

// Hovered and pressed headers, the active cell's headers, the sorted column's header and
// the ordinary header gradient.
void TCellPipeline::DrawHeaderLook(TCellPaint& P)
{
    if (DrawHoverHeader(P)) return;
    gfx::TCanvas& c = P.Canvas;
    if (Grid.ActiveCellShow()) {
        const bool rowHeader = P.Row == Grid.Row() && Grid.FixedCols() > 0 && P.Col == Grid.FixedCols() - 1;
        const bool colHeader = P.Col == Grid.Col() && Grid.FixedRows() > 0 && P.Row == Grid.FixedRows() - 1;
        if (rowHeader || colHeader) {
            DrawGradient(c, Grid.ActiveCellColor(), Grid.ActiveCellColorTo(), 64, P.Rect, false);
            return;
        }
    }
    const gfx::TColor frame = Grid.FLook == glVista ? gfx::TColor{0xFFFFFF} : clGridNone;
    rtl::TRect r = P.Rect;
    if (Grid.FLook != glSoft && Grid.FLook != glXP) {
        --r.Right;
        --r.Bottom;
    }
    const TSortSettings& s = Grid.SortSettings();
    const bool sortedHeader = s.Column() != -1 && s.Column() == P.RealCol && s.HeaderColor() != clGridNone &&
                              P.Row == Grid.FixedRows() - 1 && (P.Col >= Grid.FixedCols() || s.FixedCols());
    if (sortedHeader) {
        DrawMirrorGradient(c, r, s.HeaderColor(), s.HeaderColorTo(), s.HeaderMirrorColor(), s.HeaderMirrorColorTo(),
                           true, clGridNone, false, true);
        return;
    }
    if (!Grid.Flat())
        DrawMirrorGradient(c, r, c.Brush().Color(), P.ColorTo, P.MirrorColor, P.MirrorColorTo, true, frame, true,
                           true);
}

// The hovered or pressed header; false when the cell is neither.
bool TCellPipeline::DrawHoverHeader(TCellPaint& P)
{
    // Only while a column is being moved: the moved column's index outlives the move.
    const bool moving = Grid.FGridState == ui::gsColMoving && Grid.FMoveColInd >= 0;
    const bool hovered = moving ? Grid.FMoveColInd == P.Col
                                : Grid.IsHoverFixedCell(P.Col, P.Row) && Grid.FHoverFixedCol == P.Col && Grid.FHoverFixedRow == P.Row;
    if (!hovered || Grid.IsDesigning()) return false;
    gfx::TCanvas& c = P.Canvas;
    rtl::TRect r = P.Rect;
    ++r.Bottom;
    const bool pressed = (ui::GetKeyState(ui::VK_LBUTTON) < 0) || moving;
    const TColorSet hover{Grid.JyxGradientHoverFrom(), Grid.JyxGradientHoverTo(), Grid.JyxGradientHoverMirrorFrom(),
                          Grid.JyxGradientHoverMirrorTo(), Grid.JyxGradientHoverBorder()};
    const TColorSet down{Grid.JyxGradientDownFrom(), Grid.JyxGradientDownTo(), Grid.JyxGradientDownMirrorFrom(),
                         Grid.JyxGradientDownMirrorTo(), Grid.JyxGradientDownBorder()};
    bool dropDown = false;
    if (Grid.ControlLook().FixedDropDownButton()) {
        bool allow = true;  // as for the press and the sort: shown unless a handler says no
        Grid.CanShowFixedDropDown(P.RealCol, P.Row, allow);
        dropDown = allow;
    }
    if (!dropDown) {
        FillColorSet(c, r, pressed ? down : hover);
        return true;
    }
    const rtl::TRect button{r.Right - 16, r.Top, r.Right, r.Bottom};
    const rtl::TRect rest{r.Left, r.Top, r.Right - 16, r.Bottom};
    // While pressed, the part held down takes the Down colours: the button when the mouse
    // went down on it (the press that opens the drop-down), else the rest of the header.
    const bool onButton = pressed && Grid.FixedDropDownDown();
    FillColorSet(c, button, pressed && onButton ? down : hover);
    FillColorSet(c, rest, pressed && !onButton ? down : hover);
    c.Pen().SetColor(pressed ? Grid.JyxGradientDownBorder() : Grid.JyxGradientHoverBorder());
    c.Pen().SetWidth(1);
    Line(c, r.Right - 16, r.Top, r.Right - 16, r.Bottom);
    DrawSmallDownTriangle(c, r.Right - 8, r.Top + 8, gfx::clBlack);
    P.Rect.Right -= 16;
    return true;
}

void TCellPipeline::DrawRowIndicator(TCellPaint& P)
{
    const gfx::TBitmap& bmp = Grid.RowIndicator();
    if (P.RealCol != 0 || P.Row != Grid.Row() || Grid.FixedCols() < 1 || bmp.Empty()) return;
    if (Grid.FixedRowAlways() && Grid.RowCount() <= Grid.FixedRows()) return;
    int y = P.Rect.Top;
    if (Grid.FVAlignment == vtaCenter) y = P.Rect.Top + (P.Rect.Bottom - P.Rect.Top - bmp.Height()) / 2;
    if (Grid.FVAlignment == vtaBottom) y = P.Rect.Bottom - bmp.Height();
    DrawBitmapScaledTransparent(P.Canvas, bmp, P.Canvas.Brush().Color(),
                                rtl::TRect{P.Rect.Left + 2, y, P.Rect.Left + 2 + bmp.Width(), y + bmp.Height()}, 1.0);
    P.Rect.Left += bmp.Width() + 2;
    P.IndicatorOffset = bmp.Width();
}

// With visual themes the header item of the platform's list view (pressed while the mouse
// is down on the cell, hot while the cursor is over it) with a white line along its top.
void TCellPipeline::DrawListViewHeader(TCellPaint& P)
{
    gfx::TCanvas& c = P.Canvas;
    if (gfx::HTHEME theme = gfx::OpenThemeData("header")) {
        rtl::TRect r = P.Rect;
        ++r.Bottom;
        rtl::TPoint cursor;
        ui::GetCursorPos(cursor);
        cursor = Grid.ScreenToClient(cursor);
        const rtl::TRect cell = Grid.CellRect(P.Col, P.Row);
        const bool over =
            cursor.X >= cell.Left && cursor.X < cell.Right && cursor.Y >= cell.Top && cursor.Y < cell.Bottom;
        if (over && ui::GetKeyState(ui::VK_LBUTTON) < 0)
            gfx::DrawThemeBackground(theme, c, gfx::HP_HEADERITEM, gfx::HIS_PRESSED, r);
        else if (over)
            gfx::DrawThemeBackground(theme, c, gfx::HP_HEADERITEM, gfx::HIS_HOT, r);
        else
            gfx::DrawThemeBackground(theme, c, gfx::HP_HEADERITEMRIGHT, gfx::HIS_NORMAL, r);
        gfx::CloseThemeData(theme);
        c.Pen().SetColor(gfx::clWhite);
        c.Pen().SetWidth(1);
        Line(c, r.Left, r.Top, r.Right, r.Top);
        return;
    }
    c.Brush().SetColor(gfx::clBtnFace);
    c.Pen().SetColor(gfx::clWhite);
    c.Pen().SetWidth(1);
    c.Rectangle(P.Rect);
}

void TCellPipeline::DrawAlwaysVisibleButtons(TCellPaint& P)
{
    const TControlLook& look = Grid.ControlLook();
    if (!look.DropDownAlwaysVisible() && !look.SpinButtonsAlwaysVisible()) return;
    gfx::TCanvas& c = P.Canvas;
    int buttonLook = look.FlatButton() ? bglFlat : bglClassic;
    if (Grid.Flat() && Grid.ColorTones().Background.BrushColor != clGridNone) buttonLook = bglTones;
    bool canEdit = true;
    Grid.IsEditableCell(P.Col, P.Row, canEdit);
    const int buttonState = canEdit ? 0 : 3;
    TEditorType editor = Grid.DefaultEditor();
    Grid.GetCellEditorTypeEx(P.RealCol, P.Row, editor);
    if (look.DropDownAlwaysVisible()) {
        if (Grid.HasComboBox(P.Col, P.Row, editor)) {
            DrawThemedComboButton(c, Grid.Handle(), rtl::TRect{P.Rect.Left - 2, P.Rect.Top - 1, P.Rect.Right + 1, P.Rect.Bottom},
                                  buttonLook, buttonState, Grid.ColorTones(), Grid.FScaleFactor);
            P.Rect.Right -= static_cast<int>(std::lround(look.DropDownButtonWidth() * Grid.FScaleFactor));
        } else if (Grid.HasEditBtn(P.Col, P.Row, editor)) {
            const int w = look.DropDownButtonWidth();
            DrawThemedButton(c, Grid.Handle(), rtl::TRect{P.Rect.Right - w - 3, P.Rect.Top - 2, P.Rect.Right - 1, P.Rect.Bottom - 1},
                             buttonLook, buttonState, Grid.ColorTones(), look.ButtonPrefix(), "...");
            P.Rect.Right -= w;
        }
    }
    if (look.SpinButtonsAlwaysVisible() && Grid.HasSpinEdit(P.Col, P.Row, editor)) {
        DrawThemedSpinButtons(c, Grid.Handle(), P.Rect, buttonLook, buttonState, Grid.ColorTones());
        P.Rect.Right -= 16;
    }
}

// The borders the border query asks for, each in its own pen.
void TCellPipeline::DrawCellBorders(TCellPaint& P)
{
    gfx::TCanvas& c = P.Canvas;
    gfx::TPen saved;
    saved.Assign(&c.Pen());
    TCellBorders borders{};
    Grid.GetCellBorder(P.Col, P.Row, &c.Pen(), borders);
    if (borders.Empty()) {
        c.Pen().Assign(&saved);
        return;
    }
    gfx::TPen left, top, right, bottom;
    for (gfx::TPen* pen : {&left, &top, &right, &bottom}) pen->Assign(&c.Pen());
    if (Grid.OnGetCellBorderProp) Grid.OnGetCellBorderProp(&Grid, P.Row, P.RealCol, &left, &top, &right, &bottom);
    const int w = (c.Pen().Width() + 1) / 2;
    const ui::TGridOptions opts = Grid.Options();
    const int h = (opts & ui::goVertLine) ? w : 0;
    const int v = (opts & ui::goHorzLine) ? w : 0;
    rtl::TRect r = P.Rect;
    r.Left += h;
    if (!P.Fixed) --r.Left;
    r.Bottom -= v;
    r.Right -= h;
    if (borders.Contains(cbLeft)) {
        c.Pen().Assign(&left);
        Line(c, std::max(0, r.Left), r.Top, std::max(0, r.Left), r.Bottom);
    }
    if (borders.Contains(cbRight)) {
        c.Pen().Assign(&right);
        Line(c, r.Right - 1, r.Top, r.Right - 1, r.Bottom);
    }
    if (borders.Contains(cbTop)) {
        c.Pen().Assign(&top);
        const int y = Grid.GridLineWidth() == 0 ? r.Top + v + 2 : std::max(0, r.Top + v - Grid.GridLineWidth());
        Line(c, r.Left, y, r.Right, y);
    }
    if (borders.Contains(cbBottom)) {
        c.Pen().Assign(&bottom);
        Line(c, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
    }
    c.Pen().Assign(&saved);
}

void TCellPipeline::Draw3DFixedEdges(TCellPaint& P)
{
    gfx::TCanvas& c = P.Canvas;
    rtl::TRect r = P.Rect;
    const ui::TGridOptions opts = Grid.Options();
    const gfx::TColor dark = HalveColorIntensity(gfx::ColorToRGB(Grid.FixedColor()));
    c.Pen().SetWidth(1);
    switch (Grid.FLook) {
    case glClassic: {
        ++r.Top;
        ++r.Bottom;
        ++r.Left;
        rtl::TRect e = r;
        gfx::DrawEdge(c, e, gfx::BDR_RAISEDINNER, gfx::BF_LEFT | gfx::BF_TOP);
        e = r;
        gfx::DrawEdge(c, e, gfx::EDGE_RAISED, gfx::BF_RIGHT | gfx::BF_BOTTOM);
        c.Pen().SetColor(gfx::clBlack);
        Line(c, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
        c.LineTo(r.Left - 1, r.Bottom - 1);
        break;
    }
    case glJyx:
    case glXP:
        ++r.Bottom;
        if (opts & ui::goFixedHorzLine) {
            c.Pen().SetColor(dark);
            Line(c, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
            c.Pen().SetColor(gfx::clWhite);
            Line(c, r.Right - 2, r.Top + 1, r.Left + 1, r.Top + 1);
            c.LineTo(r.Left + 1, r.Bottom - 1);
        }
        break;
    case glSoft:
        ++r.Right;
        ++r.Bottom;
        if (opts & ui::goFixedHorzLine) {
            c.Pen().SetColor(dark);
            Line(c, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
            c.Pen().SetColor(gfx::clWhite);
            Line(c, r.Right, r.Top + 1, r.Left + 1, r.Top + 1);
            c.LineTo(r.Left + 1, r.Bottom - 1);
        }
        if (opts & ui::goFixedVertLine) {
            c.Pen().SetColor(dark);
            Line(c, r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1);
            c.Pen().SetColor(gfx::clWhite);
            Line(c, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
        }
        break;
    default: break;
    }
}

void TCellPipeline::DrawFixedRightColLines(TCellPaint& P)
{
    if (Grid.FixedRightCols() <= 0 || P.RealCol < Grid.TotalColCount() - Grid.FixedRightCols()) return;
    if (Grid.FLook == glClassic || !Grid.Flat()) return;
    gfx::TCanvas& c = P.Canvas;
    const rtl::TRect& r = P.Rect;
    c.Pen().SetColor(0x808080);
    c.Pen().SetWidth(1);
    if (Grid.Options() & ui::goFixedHorzLine) {
        Line(c, r.Left - 1, r.Top - 1, r.Right + 1, r.Top - 1);
        Line(c, r.Left - 1, r.Bottom + 1, r.Right + 1, r.Bottom + 1);
    }
    if (Grid.Options() & ui::goFixedVertLine) {
        Line(c, r.Left - 1, r.Top - 1, r.Left - 1, r.Bottom + 1);
        Line(c, r.Right + 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
    }
}

void TCellPipeline::DrawTreeLines(TCellPaint& P)
{
    const TCellNode& node = Grid.CellNode();
    if (!node.ShowTree() || P.Fixed || P.RealCol != node.NodeColumn() || !Grid.HasNodes()) return;
    gfx::TCanvas& c = P.Canvas;
    const rtl::TRect& r = P.Rect;
    c.Pen().SetColor(node.TreeColor());
    c.Pen().SetWidth(1);
    const int ni = node.NodeIndent();
    const int ym = r.Top + (r.Bottom - r.Top) / 2;
    const int level = Grid.GetNodeLevel(P.Row);
    const int indent = Grid.GetNodeIndent(P.Row);
    const int x0 = r.Left + indent + ni / 2 - ni + 2;
    if (level > 0) Line(c, x0, ym, node.ShowTreeFull() ? r.Right : r.Left + indent + 4, ym);
    if (indent > 0) {
        const int span = Grid.GetNodeSpanType(P.Row);
        if (span == 1) Line(c, x0, r.Top, x0, ym);
        if (span == 2) Line(c, x0, r.Top, x0, r.Bottom + 4);
    }
    const bool hasNext = P.Row + 1 < Grid.RowCount();
    const int nextLevel = hasNext ? Grid.GetNodeLevel(P.Row + 1) : 0;
    for (int d = 1; d <= level; ++d) {
        const int x = x0 - ni * d;
        if (x <= r.Left) continue;
        Line(c, x, r.Top, x, ym);
        if (hasNext) {
            if (nextLevel < level - d) {
                if (d < level) c.LineTo(x + ni, ym);
            } else {
                Line(c, x, r.Top, x, r.Bottom + 4);
            }
        } else if (d < level) {
            c.LineTo(x + ni, ym);
        }
    }
}

void TCellPipeline::DrawFocusRectangle(TCellPaint& P)
{
    const rtl::TPoint base = Grid.BaseCell(P.Col, P.Row);
    if (base.X != Grid.Col() || base.Y != Grid.Row() || !Grid.Focused()) return;
    if (Grid.IsFixed(Grid.Col(), Grid.Row())) return;
    rtl::TRect r = P.Rect;
    rtl::InflateRect(r, Grid.GridLineWidth() - 1, Grid.GridLineWidth() - 1);
    --r.Right;
    --r.Bottom;
    P.Canvas.DrawFocusRect(r);
}

void TCellPipeline::DrawColumnNumber(TCellPaint& P)
{
    gfx::TCanvas& c = P.Canvas;
    c.Brush().SetStyle(gfx::bsClear);
    c.Font().SetName("");
    c.Font().SetSize(8);
    c.Font().SetStyle({});
    c.Font().SetColor(0x808080);
    rtl::TRect r = P.Rect;
    r.Right -= 2;
    c.DrawText(std::to_string(P.RealCol), r, gfx::DT_SINGLELINE | gfx::DT_BOTTOM | gfx::DT_RIGHT);
    c.Brush().SetStyle(gfx::bsSolid);
}

}  // namespace grid
