// String grid cell hints: the answer to the platform's hint request for the cell under the mouse.
#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/HtmlHintWindow.h"
#include "grid/editing/ExtGridPointerPart.h"
#include "grid/foundation/EsgHTMLE.h"
#include "grid/foundation/EsgHTMLEUtil.h"
#include "grid/foundation/ExtUtilCellText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Forms.h"

namespace grid {

namespace {

// Distance of a hint below the cell it belongs to.
constexpr int HintBelowCell = 6;
// Offset of an anchor's hint from the mouse.
constexpr int AnchorHintDx = 8;
constexpr int AnchorHintDy = -16;

bool IsHtmlOrWide(const std::string& text)
{
    const int kind = DetectCellTextKind(text, true);
    return kind == ctkHtml || kind == ctkUnicodeEscaped;
}

}  // namespace

// The hint always may show; an empty text shows nothing.
bool TExtGridPointerPart::CellHintMessage(ui::TMessage& Message)
{
    if (Message.Msg != ui::CM_HINTSHOW || Message.LParam == 0) return false;
    auto& info = *reinterpret_cast<ui::THintInfo*>(Message.LParam);
    bool canShow = true;
    Grid.GetCellHintText(info.HintStr, canShow, info);
    Message.Result = 0;
    return true;
}

void TExtGridMouse::GetCellHintText(std::string& HintStr, bool& CanShow, ui::THintInfo& HintInfo)
{
    TExtStringGrid& g = Grid();
    CanShow = true;
    int c = -1;
    int r = -1;
    g.MouseToCell(HintInfo.CursorPos.X, HintInfo.CursorPos.Y, c, r);
    if (g.ControlLook().HintMaxWidth() > 0) HintInfo.HintMaxWidth = g.ControlLook().HintMaxWidth();
    HintFontName() = g.Font().Name();
    if (c >= 0 && r >= 0 && c < g.ColCount() && r < g.RowCount()) g.PointerPart().CellHintAt(c, r, HintStr, HintInfo);
    HintInfo.HintColor = g.HintColor();
}

// Steps of a cell's hint; each later kind replaces the text of an earlier one: comment,
// anchor, the cell's text, the whole of a text that does not fit, the application's say.
void TExtGridPointerPart::CellHintAt(int ACol, int ARow, std::string& HintStr, ui::THintInfo& HintInfo)
{
    Grid.GetBaseCellPos(ACol, ARow, ACol, ARow);
    FLastHintPos = {ACol, ARow};
    const rtl::TRect rc = Grid.CellRect(ACol, ARow);
    const rtl::TPoint cursor = HintInfo.CursorPos;
    // The hint stays while the mouse stays on this cell.
    HintInfo.CursorRect = rc;
    rtl::TPoint pos{cursor.X, rc.Bottom + HintBelowCell};
    const std::string comment = Grid.GetComment(ACol, ARow);
    if (!comment.empty()) {
        HintStr = comment;
        pos = {rc.Right, rc.Top};
    }
    const std::string text = Grid.GetCellEx(ACol, ARow);
    const int kind = DetectCellTextKind(text, Grid.EnableHTML());
    std::string anchor;
    std::string title;
    if (kind == ctkHtml && Grid.AnchorHint() && AnchorAt(ACol, ARow, cursor.X, cursor.Y, anchor, title)) {
        std::string hint = title.empty() ? anchor : title;
        if (Grid.OnAnchorHint) Grid.OnAnchorHint(&Grid, ARow, Grid.RealColIndex(ACol), hint);
        FLastAnchorHint = hint;
        HintStr = hint;
        pos = {cursor.X + AnchorHintDx, cursor.Y + AnchorHintDy};
    }
    const bool normal = ACol >= Grid.FixedCols() && ARow >= Grid.FixedRows() &&
                        ACol < Grid.ColCount() - Grid.FixedRightCols() && ARow < Grid.RowCount() - Grid.FixedFooters();
    const bool wide = DetectCellTextKind(text, true) == ctkUnicodeEscaped;
    const std::string plain = kind == ctkHtml ? StripHtmlTags(text) : text;
    if (Grid.HintShowCells() && normal) {
        pos.Y = rc.Top;
        HintStr = wide ? DecodeUnicodeEscapes(text) : (Grid.HTMLHint() ? text : plain);
    }
    const bool enh = Grid.EnhTextSize();
    Grid.SetEnhTextSize(false);
    const rtl::TPoint size = Grid.GetCellTextSize(ACol, ARow);
    Grid.SetEnhTextSize(enh);
    if (Grid.HintShowLargeText() && (size.X > rc.Width() || size.Y > rc.Height())) {
        if (Grid.HintShowLargeTextPos() == hpCell) pos = {rc.Left, rc.Top};
        HintStr = (wide || Grid.HTMLHint() || kind != ctkHtml) ? text : plain;
    }
    const bool footerRow = Grid.FloatingFooter().Visible() && ARow == Grid.RowCount() - 1;
    if (!footerRow) {
        std::string wideHint;
        Grid.GridHint(ACol, ARow, HintStr, wideHint);
    }
    if (IsHtmlOrWide(HintStr) && Grid.UseInternalHintClass()) {
        HintInfo.HintWindowClass = NewHTMLHintWindow;
        HintInfo.HintData = static_cast<rtl::TObject*>(&Grid);
    }
    HintInfo.HintPos = Grid.ClientToScreen(pos);
}

}  // namespace grid
