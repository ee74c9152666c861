// The design-time quick configuration panel of the string grid: painting, hit test and clicks.
#include <array>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Resources.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace grid {

namespace {

// The panel's width in pixels. Painting, hit testing and the repaint in CMDesignHitTest all
// measure from the client's right edge by this amount.
constexpr int PanelWidth = 150;
// The hit test returns this value when the point is on no item; item numbers 1 to 4 are the hot
// ones.
constexpr int NoItem = 255;
constexpr int ItemAllowEdit = 1;
constexpr int ItemColumnNumbers = 2;
constexpr int ItemSetLook = 3;
constexpr int ItemClose = 4;

// Painting and hit testing both set this font before measuring, so text heights and widths agree
// between them.
void UseHelperFont(gfx::TCanvas& canvas)
{
    canvas.Font().SetName("Tahoma");
    canvas.Font().SetSize(8);
}

// Has the side effect of selecting the helper font. "gh" measures a line including ascender and
// descender.
int LineHeight(gfx::TCanvas& canvas)
{
    UseHelperFont(canvas);
    return canvas.TextHeight("gh");
}

// A check box in the XP look: white face, blue frame, green tick.
void DrawXPCheck(gfx::TCanvas& canvas, const rtl::TRect& r, bool checked)
{
    // A 13 by 13 box inset one pixel from r's top-left corner.
    const rtl::TRect box{r.Left + 1, r.Top + 1, r.Left + 14, r.Top + 14};
    canvas.Pen().SetColor(0x80511C);
    canvas.Brush().SetColor(gfx::clWhite);
    canvas.Brush().SetStyle(gfx::bsSolid);
    canvas.Rectangle(box);
    if (!checked) return;
    canvas.Pen().SetColor(0x21A121);
    // Three polylines, each one pixel lower, make a tick three pixels thick. Relative to the box
    // it runs from (3,5) to (5,7) to (10,2).
    for (int i = 0; i < 3; ++i) {
        canvas.MoveTo(box.Left + 3, box.Top + 5 + i);
        canvas.LineTo(box.Left + 5, box.Top + 7 + i);
        canvas.LineTo(box.Left + 10, box.Top + 2 + i);
    }
}

// The menu items of the "Set look" pop-up: caption and item number n, which sets Look n - 1.
struct TLookMenuItem {
    const char* Caption;
    int Number;
};
// The menu order differs from the numbers. Number minus 1 is the TGridLook set, so "ListView" (6)
// sets look 5 and "Windows XP" (5) sets look 4.
constexpr std::array<TLookMenuItem, 9> LookMenuItems{{{"Standard", 1},
                                                      {"Soft", 2},
                                                      {"Classic", 3},
                                                      {"JYX", 4},
                                                      {"ListView", 6},
                                                      {"Office 2007", 9},
                                                      {"Windows XP", 5},
                                                      {"Windows Vista", 7},
                                                      {"Windows 7", 8}}};

}  // namespace

// The panel sits at the client's bottom-right, PanelWidth wide and 4 line heights plus 18 tall:
// with a line height of 13 it is 70 pixels tall. The title and close glyph go in the first line,
// then the two check rows, then "Set look".
void TExtGridChrome::PaintDesignHelper()
{
    TExtStringGrid& g = Grid();
    TExtGridChromePart& part = g.ChromePart();
    if (!g.IsDesigning() || !g.FShowDesignHelper) return;
    gfx::TCanvas& canvas = g.Canvas();
    const int lh = LineHeight(canvas);
    const rtl::TRect client = g.ClientRect();
    const rtl::TRect panel{client.Right - PanelWidth, client.Bottom - (4 * lh + 18), client.Right, client.Bottom};
    canvas.Brush().SetColor(gfx::clInfoBk);
    canvas.Brush().SetStyle(gfx::bsSolid);
    canvas.Pen().SetColor(0x808080);
    canvas.Font().SetColor(0x800000);
    canvas.Font().SetStyle(gfx::TFontStyles{gfx::fsUnderline});
    canvas.Rectangle(panel);
    canvas.SetBkMode(gfx::TRANSPARENT);
    canvas.TextOut(panel.Left + 4, panel.Top + 4, "Quick config [v" + g.Version() + "]");
    const gfx::TResource close = gfx::FindResource("ESGCLOSE", "glyphs");
    // Without the glyph resource the title is drawn with no close glyph.
    if (close.Found()) {
        gfx::TBitmap glyph;
        glyph.LoadFromBytes(close.Data, close.Size);
        canvas.Draw(panel.Right - 16, panel.Top + 2, glyph);
    }
    const int hovered = part.DesignHelperItem;
    // Only the hovered item's caption is underlined; each item's font is set just before its text
    // is drawn.
    auto itemFont = [&](int item) {
        canvas.Font().SetStyle(hovered == item ? gfx::TFontStyles{gfx::fsUnderline} : gfx::TFontStyles{});
    };
    int y = panel.Top + lh + 4;
    DrawXPCheck(canvas, {panel.Left + 4, y, panel.Left + 20, y + 16}, (g.Options() & ui::goEditing) != 0);
    itemFont(ItemAllowEdit);
    canvas.TextOut(panel.Left + 22, panel.Top + lh + 6, "Allow edit");
    y = panel.Top + 2 * (lh + 2) + 2;
    DrawXPCheck(canvas, {panel.Left + 4, y, panel.Left + 20, y + 16}, part.FShowColumnNumbers);
    itemFont(ItemColumnNumbers);
    canvas.TextOut(panel.Left + 22, panel.Top + 2 * (lh + 2) + 4, "Column numbers");
    itemFont(ItemSetLook);
    canvas.TextOut(panel.Left + 4, panel.Top + 3 * (lh + 2) + 4, "Set look: " + GetLookCaption(g.FLook));
}

// Bands are measured up from the client bottom B. With a line height of 13: the close glyph is X >
// Right-16 and Y in (B-70, B-54). Allow edit is Y in (B-51, B-36), column numbers (B-36, B-21) and
// set look (B-21, B-6). Each caption band reaches from the panel's left edge to about the
// caption's measured width.
int TExtGridChrome::DesignHelperHitTest(int X, int Y)
{
    TExtStringGrid& g = Grid();
    gfx::TCanvas& canvas = g.Canvas();
    const int lh = LineHeight(canvas);
    const rtl::TRect r = g.ClientRect();
    int item = NoItem;
    // A later test wins.
    if (X > r.Right - 16 && Y > r.Bottom - 4 * lh - 18 && Y < r.Bottom - 4 * lh - 2) item = ItemClose;
    if (X > r.Right - PanelWidth && X < r.Right - 132 + canvas.TextWidth("Allow edit") &&
        Y > r.Bottom - 3 * lh - 12 && Y < r.Bottom - 2 * lh - 10)
        item = ItemAllowEdit;
    if (X > r.Right - PanelWidth && X < r.Right - 132 + canvas.TextWidth("Column numbers") &&
        Y > r.Bottom - 2 * lh - 10 && Y < r.Bottom - lh - 8)
        item = ItemColumnNumbers;
    if (X > r.Right - PanelWidth && X < r.Right - PanelWidth + canvas.TextWidth("Set look: " + GetLookCaption(g.FLook)) &&
        Y > r.Bottom - lh - 8 && Y < r.Bottom - 6)
        item = ItemSetLook;
    return item;
}

// Result stays 0 outside the designer or with the panel hidden. The point arrives packed in
// LParam: the low word is x, the high word is y, each read as signed 16 bits so negative
// coordinates keep their sign.
void TExtGridChrome::CMDesignHitTest(ui::TMessage& Message)
{
    TExtStringGrid& g = Grid();
    TExtGridChromePart& part = g.ChromePart();
    Message.Result = 0;
    if (!g.IsDesigning() || !g.FShowDesignHelper) return;
    const int x = static_cast<std::int16_t>(Message.LParam & 0xFFFF);
    const int y = static_cast<std::int16_t>((Message.LParam >> 16) & 0xFFFF);
    const int item = DesignHelperHitTest(x, y);
    // Only a change of hovered item repaints the panel area, so the underline follows the mouse.
    if (item != part.DesignHelperItem) {
        const rtl::TRect r = g.ClientRect();
        g.InvalidateRect({r.Right - PanelWidth, r.Bottom - 70, r.Right, r.Bottom});
    }
    part.DesignHelperItem = item;
    // Result 1 on any item 1..4 lets the grid take the mouse there; elsewhere the designer keeps
    // it.
    if (item >= ItemAllowEdit && item <= ItemClose) Message.Result = 1;
}

// Allow edit flips goEditing with XOR and reports the new state. Each "Set look" click makes a new
// popup, and assigning LookMenu frees the previous one. The close item and clicks on no item
// return before the form resize below.
void TExtGridChrome::DesignHelperClick(int X, int Y)
{
    TExtStringGrid& g = Grid();
    TExtGridChromePart& part = g.ChromePart();
    if (!g.IsDesigning() || !g.FShowDesignHelper) return;
    const int item = DesignHelperHitTest(X, Y);
    switch (item) {
    case ItemAllowEdit: {
        g.SetOptions(g.Options() ^ ui::goEditing);
        DesignEditingChanged((g.Options() & ui::goEditing) != 0);
        break;
    }
    case ItemColumnNumbers:
        part.FShowColumnNumbers = !part.FShowColumnNumbers;
        g.Invalidate();
        break;
    case ItemSetLook: {
        part.LookMenu = std::make_unique<ui::TPopupMenu>(&g);
        ui::TPopupMenu& menu = *part.LookMenu;
        for (const TLookMenuItem& entry : LookMenuItems) {
            auto* mi = new ui::TMenuItem(&menu);
            mi->SetCaption(entry.Caption);
            // The item whose Number minus 1 equals the current FLook is shown checked.
            mi->SetChecked(entry.Number - 1 == g.FLook);
            const int number = entry.Number;
            // The handler captures the grid by reference and the item number by value, so each
            // item sets its own look.
            mi->OnClick = [&g, number](rtl::TObject*) { g.SetLook(static_cast<TGridLook>(number - 1)); };
            menu.Items().Add(mi);
        }
        const rtl::TPoint p = g.ClientToScreen({X, Y});
        menu.Popup(p.X, p.Y);
        break;
    }
    case ItemClose:
        g.SetShowDesignHelper(false);
        g.Invalidate();
        return;
    default:
        return;
    }
    // The designer notices a change of the component only when its form changes size.
    if (ui::TCustomForm* form = ui::GetParentForm(&g)) {
        form->SetWidth(form->Width() - 1);
        form->SetWidth(form->Width() + 1);
    }
}

void TExtGridChrome::DesignEditingChanged(bool)
{
    
}

// Returns the popup made by the last "Set look" click, or nullptr before the first one.
ui::TPopupMenu* TExtGridChrome::DesignLookMenu() const { return Grid().ChromePart().LookMenu.get(); }

bool TExtGridChrome::ShowColNrs() const { return Grid().ChromePart().FShowColumnNumbers; }

}  // namespace grid
