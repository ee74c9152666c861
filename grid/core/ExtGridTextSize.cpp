// String grid text measurement: the size a cell's display text takes in the font it is painted in.
#include <algorithm>
#include <cmath>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/ExtRichEdit.h"
#include "grid/core/GridUnitRoutines.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/foundation/EsgHTMLE.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "grid/foundation/ExtUtilText.h"
#include "grid/foundation/PictureContainer.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Grids.h"

namespace grid {

namespace {

// Used for a measuring rectangle's width or height that should not limit the text.
constexpr int Unlimited = 65535;

// Editors that show a drop-down button; the range test depends on the TEditorType declaration
// order from edTrackbarDropDown to edExtGridDropDown.
bool ReservesDropDown(TEditorType e)
{
    return e == edComboEdit || e == edComboList || e == edEditBtn || (e >= edTrackbarDropDown && e <= edExtGridDropDown);
}

// Always returns at least one entry, even for empty text; with multiLine false it stops after the
// first line.
std::vector<std::string> TextLines(const std::string& text, bool multiLine)
{
    std::vector<std::string> lines;
    std::string rest = text;
    do {
        lines.push_back(TakeFirstLine(rest, true));
    } while (multiLine && !rest.empty());
    return lines;
}

}  // namespace

// Measures with the grid's own canvas.
rtl::TPoint TExtGridLook::GetCellTextSize(int ACol, int ARow, bool Unbounded)
{
    return CalcCellTextSize(Grid().Canvas(), ACol, ARow, Unbounded);
}

// Changes the canvas font for measuring and restores both its state and font before returning;
// empty plain text gives {0, 0}.
rtl::TPoint TExtGridLook::CalcCellTextSize(gfx::TCanvas& ACanvas, int ACol, int ARow, bool Unbounded)
{
    TExtStringGrid& sg = Grid();
    // The editor's text while the cell is edited, else the display text.
    const bool editing = sg.EditorMode() && ACol == sg.Col() && ARow == sg.Row() && sg.InplaceEditor() != nullptr;
    std::string text = editing ? sg.InplaceEditor()->Text() : sg.GetFormattedCell(ACol, ARow);
    const int kind = DetectCellTextKind(text, sg.EnableHTML());
    // The cell's font.
    const int saved = ACanvas.SaveState();
    gfx::TFont savedFont;
    savedFont.Assign(&ACanvas.Font());
    ui::TGridDrawState state = 0;
    GetFontProperties(ACol, ACol, ARow, state, ACanvas.Font(), ACanvas.Brush(), true);
    const bool fixedArea = ACol < sg.FixedCols() || ARow < sg.FixedRows();
    // Cells in the fixed area are measured bold when the active cell font is bold.
    if (fixedArea && sg.ActiveCellShow() && sg.ActiveCellFont().Style().Contains(gfx::fsBold))
        ACanvas.Font().SetStyle(ACanvas.Font().Style() + gfx::TFontStyles{gfx::fsBold});
    if (sg.ZoomFactor() != 0) {
        const int size = ACanvas.Font().Size() + sg.ZoomFactor();
        // The zoom is added to the point size and clamped, so size 8 with zoom -10 gives -2 and
        // then 1.
        ACanvas.Font().SetSize(size <= 0 ? 1 : size);
    }
    if (kind == 3) text = sg.GetCellValue(ACol, ARow);
    // The room.
    rtl::TRect r = sg.CellRect(ACol, ARow);
    const rtl::TPoint off = sg.XYOffset();
    // The one-pixel insets and offsets match the room the text gets when painted; only left and
    // top are inset when XYOffsetTopLeftOnly is set.
    r.Left += off.X + 1;
    r.Top += off.Y + 1;
    if (!sg.XYOffsetTopLeftOnly()) {
        r.Right -= off.X + 1;
        r.Bottom -= off.Y;
    }
    // A cell scroll bar and, below, an always visible drop-down or spin button each take 17 pixels
    // of width.
    if (sg.HasScrollBar(ACol, ARow)) r.Right -= 17;
    const TControlLook& look = sg.ControlLook();
    if (look.DropDownAlwaysVisible() || look.SpinButtonsAlwaysVisible()) {
        TEditorType editor = sg.DefaultEditor();
        sg.GetCellEditorTypeEx(sg.RealColIndex(ACol), ARow, editor);
        if ((look.DropDownAlwaysVisible() && ReservesDropDown(editor)) ||
            (look.SpinButtonsAlwaysVisible() && (editor == edSpinEdit || editor == edFloatSpinEdit)))
            r.Right -= 17;
    }
    rtl::TPoint size{0, 0};
    if (kind == 1) {
        // Mini-HTML measured by the renderer.
        if (Unbounded) r.Right = Unlimited;
        // The height is never bounded; the width only when Unbounded is set.
        r.Bottom = Unlimited;
        THtmlRenderOptions o;
        o.MeasureOnly = true;
        o.ImageList = GetCellImageList(ACol, ARow);
        o.WrapWords = !sg.EnhTextSize();
        o.AnchorColor = sg.URLColor();
        o.ShadowColor = 0x808080;
        o.PictureCache = &sg.ImageCache();
        o.Pictures = dynamic_cast<TPictureContainer*>(sg.PictureContainer());
        THtmlRenderResult result;
        RenderHtmlText(ACanvas, text, r, o, result);
        size = {result.ContentWidth + 2, result.ContentHeight + 2};
    } else {
        // Rich text: measured as its plain text in the font of its first character, and
        // at least as large as the rich edit asks to be.
        const bool rich = kind == 2 && !sg.HasState(rtl::csDesigning);
        if (rich) {
            TExtRichEdit& edit = sg.RichEdit();
            edit.Clear();
            edit.SetBounds(0, 0, 0, 0);
            edit.SetBounds(0, 0, r.Right - r.Left, r.Bottom - r.Top);
            edit.SetWordWrap(false);
            sg.CellToRich(ACol, ARow, edit);
            const ui::TRichText& doc = edit.Document();
            // When the document holds no formats the current selection attributes give the font.
            const ui::TRichCharFormat f = doc.Formats.empty() ? edit.SelAttributes() : doc.Formats.front();
            ACanvas.Font().SetName(f.FontName);
            ACanvas.Font().SetSize(f.Size);
            ACanvas.Font().SetStyle(f.Style);
            text = edit.Text();
        }
        // Rotation.
        const TCellGraphic* g = sg.GetCellGraphic(ACol, ARow);
        const bool rotated = g != nullptr && g->CellType() == ctRotated;
        bool wordWrap = sg.WordWrap();
        sg.GetCellWordWrap(sg.RealColIndex(ACol), ARow, wordWrap);
        if (wordWrap) {
            // Word-wrapped: the platform lays the text out in the cell's width.
            if (editing && !text.empty() && text.back() == '\n') text += 'w';
            if (Unbounded) r.Right = Unlimited;
            if (sg.URLShow() && !sg.URLFull()) StripUrlScheme(text);
            if (!text.empty()) {
                rtl::TRect m = r;
                const unsigned flags = gfx::DT_CALCRECT | gfx::DT_EDITCONTROL | gfx::DT_NOPREFIX |
                                       gfx::DT_EXPANDTABS | (rotated ? gfx::DT_SINGLELINE : gfx::DT_WORDBREAK);
                // With DT_CALCRECT DrawText only measures: it returns the height and widens m to
                // the text's width.
                size.Y = ACanvas.DrawText(text, m, flags);
                size.X = m.Right - m.Left;
            }
        } else if (!text.empty()) {
            // Line by line: the widest line by the number of lines.
            const std::vector<std::string> lines = TextLines(text, sg.Multilinecells());
            for (std::string line : lines) {
                if (sg.URLShow() && !sg.URLFull()) StripUrlScheme(line);
                size.X = std::max(size.X, ACanvas.TextWidth(line));
            }
            // Each line is as high as "gh", so n lines are n times that height.
            size.Y = static_cast<int>(lines.size()) * ACanvas.TextHeight("gh");
        }
        // The rotated text's bounding size (differences, as the grid has always sized them).
        if (rotated) {
            const double a = g->CellAngle() * 3.14159265358979323846 / 180.0;
            const int w = size.X;
            const int h = size.Y;
            // At 90 degrees the cosine term truncates to 0, so a w by h text becomes h + 12 wide
            // and w + 12 high.
            size.X = std::abs(std::abs(static_cast<int>(h * std::sin(a))) - std::abs(static_cast<int>(w * std::cos(a)))) + 12;
            size.Y = std::abs(std::abs(static_cast<int>(h * std::cos(a))) - std::abs(static_cast<int>(w * std::sin(a)))) + 12;
        }
        // The rich edit laid out anew at the grid's word wrap.
        if (rich) {
            TExtRichEdit& edit = sg.RichEdit();
            edit.SetBounds(0, 0, r.Right - r.Left, r.Bottom - r.Top);
            edit.SetWordWrap(true);
            edit.SetWordWrap(false);
            edit.SetWordWrap(sg.WordWrap());
            SetWindowTransparentStyle(&edit);
            size.X = std::max(size.X, edit.ReqWidth());
            // The rich edit's own required size wins when it is larger, with 4 pixels more height.
            size.Y = std::max(size.Y, edit.ReqHeight() + 4);
        }
    }
    // The font is restored apart from the saved canvas state because GetFontProperties and the
    // rich text branch changed it.
    ACanvas.Font().Assign(&savedFont);
    ACanvas.RestoreState(saved);
    return size;
}

}  // namespace grid
