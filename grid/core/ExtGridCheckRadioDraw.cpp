// Check boxes and radio buttons drawn in cells, in every control style: glyph bitmaps, theme parts, classic frame controls and drawn boxes.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "grid/core/ExtGridGraphicPainter.h"
#include "grid/core/GridOptionsLook.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FrameControls.h"
#include "platform/gfx/Resources.h"
#include "platform/gfx/ThemedParts.h"
#include "platform/rtl/StringList.h"

namespace grid {

namespace {

constexpr int BitmapButtonSize = 16;
constexpr gfx::TColor DisabledTick = 0x808080;
constexpr gfx::TColor WhiteEdge = 0xFFFFFF;

// Rounds to the nearest integer, halves away from zero, so a check size of 13 at a scale factor of
// 1.5 gives 19.5 and then 20.
int Scaled(double v) { return static_cast<int>(std::lround(v)); }

// Picks one of four resource names from checked and enabled; csJyx has its own set, and every
// other style gets the second set.
const char* CheckGlyphName(TControlStyle style, bool checked, bool enabled)
{
    if (style == csJyx) return checked ? (enabled ? "ESGCHK01" : "ESGCHK03") : (enabled ? "ESGCHK02" : "ESGCHK04");
    return checked ? (enabled ? "ESGCHK05" : "ESGCHK07") : (enabled ? "ESGCHK06" : "ESGCHK08");
}

const char* RadioGlyphName(TControlStyle style, bool checked, bool enabled)
{
    if (style == csJyx) return checked ? (enabled ? "ESGRAD01" : "ESGRAD03") : (enabled ? "ESGRAD02" : "ESGRAD04");
    return checked ? (enabled ? "ESGRAD05" : "ESGRAD07") : (enabled ? "ESGRAD06" : "ESGRAD08");
}

// GlyphBitmap gives nullptr for a name it cannot find, and then nothing is drawn.
void DrawNamedGlyph(gfx::TCanvas& canvas, int x, int y, const char* name)
{
    if (const gfx::TBitmap* glyph = GlyphBitmap(name)) DrawTransparentBitmap(canvas, x, y, *glyph);
}

void Line(gfx::TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// Grayed wins over checked, so a grayed box shows the mixed state even when it is also checked; a
// disabled box takes the normal state plus 3.
int ThemeCheckState(bool checked, bool grayed, bool enabled)
{
    const int base = grayed ? gfx::CBS_MIXEDNORMAL : checked ? gfx::CBS_CHECKEDNORMAL : gfx::CBS_UNCHECKEDNORMAL;
    return enabled ? base : base + 3;
}

// The "button" theme data is opened and closed again for every part drawn; no handle is kept
// between calls.
void DrawThemePart(gfx::TCanvas& canvas, int part, int state, const rtl::TRect& rect)
{
    gfx::HTHEME theme = gfx::OpenThemeData("button");
    gfx::DrawThemeBackground(theme, canvas, part, state, rect);
    gfx::CloseThemeData(theme);
}

// The raised box of the classic drawn style with its two-pixel tick.
void DrawBorlandCheck(gfx::TCanvas& canvas, const rtl::TRect& r, int s, bool checked, bool enabled,
                      gfx::TColor tickColor)
{
    // The fill is the face colour when enabled and the shadow colour when disabled; the pen
    // matches the face, so the frame of Rectangle blends in until the edge lines are drawn over
    // it.
    canvas.Brush().SetStyle(gfx::bsSolid);
    canvas.Brush().SetColor(enabled ? gfx::clBtnFace : gfx::clBtnShadow);
    canvas.Pen().SetColor(gfx::clBtnFace);
    canvas.Pen().SetWidth(1);
    canvas.Rectangle(r);
    canvas.Pen().SetColor(gfx::clBtnHighlight);
    // Highlight on the left and top and shadow on the right and bottom give the box its raised
    // look; Right - 1 and Bottom - 1 keep the shadow lines on the last column and row inside r.
    Line(canvas, r.Left, r.Bottom - 1, r.Left, r.Top);
    Line(canvas, r.Left, r.Top, r.Right, r.Top);
    canvas.Pen().SetColor(gfx::clBtnShadow);
    Line(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom);
    Line(canvas, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
    if (!checked) return;
    // The tick is laid out in the face inside the edges, one pixel clear of them all round:
    // over the full box its strokes would run into the shadow lines and, on a white cell,
    // past the invisible highlight ones.
    canvas.Pen().SetColor(enabled ? tickColor : DisabledTick);
    rtl::TRect face = r;
    rtl::InflateRect(face, -1, -1);
    // Traced for r = (0,0,13,13) and s = 13: face is (1,1,12,12), s becomes 11, t = 0 and b = 11,
    // so the short strokes run at x = 3 and x = 4 from y 6 and 5 down to 10 and 9, and the long
    // ones run from (3,10) to (10,3) and from (4,10) to (11,3).
    s -= 2;
    const int t = face.Top - 1;
    const int b = face.Bottom - 1;
    Line(canvas, face.Left + 2, t + s / 2 + 1, face.Left + 2, b - 1);
    Line(canvas, face.Left + 3, t + s / 2, face.Left + 3, b - 2);
    Line(canvas, face.Left + 2, b - 1, face.Right - 2, t + 3);
    Line(canvas, face.Left + 3, b - 1, face.Right - 1, t + 3);
}

// A diamond button: its edges shaded as pressed when checked, with an inner diamond.
void DrawBorlandRadio(gfx::TCanvas& canvas, int x, int y, bool checked, gfx::TColor dotColor)
{
    // The four corners lie 6 pixels from the centre (x + 8, y + 8), inside a 16-pixel button.
    const rtl::TPoint left{x + 2, y + 8}, top{x + 8, y + 2}, right{x + 14, y + 8}, bottom{x + 8, y + 14};
    const rtl::TPoint diamond[4] = {left, top, right, bottom};
    canvas.Brush().SetStyle(gfx::bsSolid);
    canvas.Brush().SetColor(gfx::clBtnFace);
    canvas.Pen().SetColor(gfx::clBtnFace);
    canvas.Polygon(diamond);
    // The path gives the upper two edges the first colour, then redraws the lower two edges,
    // bottom to left included, in the second; checking swaps the colours so the button looks
    // pressed.
    canvas.Pen().SetColor(checked ? 0x808080 : WhiteEdge);
    canvas.MoveTo(bottom.X, bottom.Y);
    canvas.LineTo(left.X, left.Y);
    canvas.LineTo(top.X, top.Y);
    canvas.LineTo(right.X, right.Y);
    canvas.Pen().SetColor(checked ? WhiteEdge : 0x808080);
    canvas.LineTo(bottom.X, bottom.Y);
    canvas.LineTo(left.X, left.Y);
    if (!checked) return;
    // The inner diamond sits 2 pixels from the same centre.
    const rtl::TPoint inner[4] = {{x + 6, y + 8}, {x + 8, y + 6}, {x + 10, y + 8}, {x + 8, y + 10}};
    canvas.Brush().SetColor(dotColor);
    canvas.Pen().SetColor(dotColor);
    canvas.Polygon(inner);
}

}  // namespace

// A name whose resource is not found is cached as a null pointer, so later calls return nullptr
// without searching again; the bitmaps live until the program ends, so the returned pointers stay
// valid.
const gfx::TBitmap* GlyphBitmap(const std::string& name)
{
    // Decoded once per program: the embedded bytes never change.
    static std::map<std::string, std::unique_ptr<gfx::TBitmap>> decoded;
    auto it = decoded.find(name);
    if (it != decoded.end()) return it->second.get();
    std::unique_ptr<gfx::TBitmap> bitmap;
    const gfx::TResource resource = gfx::FindResource(name, "glyphs");
    if (resource.Found()) {
        bitmap = std::make_unique<gfx::TBitmap>();
        bitmap->LoadFromBytes(resource.Data, resource.Size);
        bitmap->SetTransparent(true);
    }
    return decoded.emplace(name, std::move(bitmap)).first->second.get();
}

void DrawTransparentBitmap(gfx::TCanvas& canvas, int x, int y, const gfx::TBitmap& bitmap)
{
    // An empty bitmap draws nothing.
    if (bitmap.Empty()) return;
    if (bitmap.Transparent()) {
        bitmap.Draw(canvas, rtl::Bounds(x, y, bitmap.Width(), bitmap.Height()));
        return;
    }
    // A bitmap that is not transparent is drawn through a transparent copy, so the caller's const
    // bitmap is left as it was.
    gfx::TBitmap copy;
    copy.Assign(&bitmap);
    copy.SetTransparent(true);
    copy.Draw(canvas, rtl::Bounds(x, y, copy.Width(), copy.Height()));
}

void TExtGridLook::DrawCellCheck(gfx::TCanvas& ACanvas, const rtl::TRect& ARect, bool Checked, bool Enabled,
                                 bool Grayed, TControlStyle Style, bool IsTriState, ui::TCheckBoxState State)
{
    TExtStringGrid& g = Grid();
    const TControlLook& look = g.ControlLook();
    // Either look option makes a disabled box look enabled.
    if (look.NoDisabledCheckRadioLook() || look.CheckAlwaysActive()) Enabled = true;
    // The theme style needs both version 6 common controls and active themes, or it falls back to
    // classic; radios check only for active themes.
    if (Style == csTheme && (!g.FIsComCtl6 || !gfx::ThemesActive())) Style = csClassic;
    // For a tri-state box, State replaces the Checked and Grayed passed in.
    if (IsTriState) {
        Checked = State == ui::cbChecked;
        Grayed = State == ui::cbGrayed;
    }
    // Only the classic, flat, drawn and theme styles use s; for example, a check size of 15 at a
    // factor of 1.25 gives 18.75 and then 19.
    const int s = Scaled(look.CheckSize() * g.FScaleFactor);
    switch (Style) {
    case csWinXP:
    case csJyx:
        // Glyph styles are drawn unscaled at the top-left of ARect; only the classic and flat box
        // is centred.
        DrawNamedGlyph(ACanvas, ARect.Left, ARect.Top, CheckGlyphName(Style, Checked, Enabled));
        break;
    case csGlyph: {
        const gfx::TBitmap& glyph = Checked ? look.CheckedGlyph() : look.UnCheckedGlyph();
        DrawTransparentBitmap(ACanvas, ARect.Left, ARect.Top, glyph);
        break;
    }
    case csBorland:
        DrawBorlandCheck(ACanvas, rtl::Bounds(ARect.Left, ARect.Top, s, s), s, Checked, Enabled, look.Color());
        break;
    case csTheme:
        DrawThemePart(ACanvas, gfx::BP_CHECKBOX, ThemeCheckState(Checked, Grayed, Enabled),
                      rtl::Bounds(ARect.Left, ARect.Top, s, s));
        break;
    case csClassic:
    case csFlat:
    default: {
        unsigned state = gfx::DFCS_BUTTONCHECK;
        if (Checked) state |= gfx::DFCS_CHECKED;
        // A grayed box also sets the checked flag along with the three-state flag.
        if (Grayed) state |= gfx::DFCS_BUTTON3STATE | gfx::DFCS_CHECKED;
        if (Style == csFlat) state |= gfx::DFCS_FLAT;
        if (!Enabled) state |= gfx::DFCS_INACTIVE;
        // Centring: a cell 40 wide with s = 13 puts the box at Left + 13.
        rtl::TRect box = rtl::Bounds(ARect.Left + (ARect.Width() - s) / 2, ARect.Top + (ARect.Height() - s) / 2, s, s);
        gfx::DrawFrameControl(ACanvas, box, gfx::DFC_BUTTON, state);
        break;
    }
    }
}

void TExtGridLook::DrawCellRadio(gfx::TCanvas& ACanvas, const rtl::TRect& ARect, int Count, int Index,
                                 bool SideBySide, bool Disabled, const rtl::TStrings* Items, bool Selected,
                                 int ACol, int ARow, TControlStyle Style, double Scale, bool Upward)
{
    TExtStringGrid& g = Grid();
    const TControlLook& look = g.ControlLook();
    if (look.NoDisabledCheckRadioLook() || look.RadioAlwaysActive()) Disabled = false;
    if (Style == csTheme && !gfx::ThemesActive()) Style = csClassic;
    // A scale of zero or less counts as 1.
    if (Scale <= 0) Scale = 1.0;
    ACanvas.Brush().SetStyle(gfx::bsClear);
    const bool classic = Style == csClassic || Style == csFlat;
    const bool drawn16 = Style == csBorland || Style == csTheme;
    // With Upward, the vertical step turns negative, so the items stack upward from the top of the
    // cell.
    const int d = Upward ? -1 : 1;
    const int lh = ACanvas.TextHeight("gh");
    const int r = look.RadioSize();
    // Classic and flat buttons scale RadioSize, flat ones 2 pixels larger: r = 12 at scale 1.5
    // gives 18, or 21 when flat; the other styles are always 16.
    const int size = classic ? Scaled((Style == csFlat ? r + 2 : r) * Scale) : BitmapButtonSize;
    // With Index -1 and items given, the checked item is the one whose caption equals the cell
    // text, so the cell is read only in that case.
    const std::string cellText = Index == -1 && Items != nullptr ? g.GetCellEx(ACol, ARow) : std::string();
    if (Items != nullptr && Selected && SelectionVisible()) ACanvas.Font().SetColor(g.SelectionTextColor());
    // sum adds up the widths of the captions drawn so far, so each side-by-side button starts past
    // the captions before it.
    int sum = 0;
    for (int i = 0; i < Count; ++i) {
        const bool hasCaption = Items != nullptr && i < Items->Count();
        const std::string caption = hasCaption ? Items->Get(i) : std::string();
        const bool checked = Index == i || (Index == -1 && hasCaption && caption == cellText);
        int x, y;
        rtl::TPoint captionAt;
        if (SideBySide) {
            // Classic example: r = 12, the second item after a first caption 40 wide lands at Left
            // + 12 + 40 + 2; the other styles use a 16-pixel button step instead of r.
            x = classic ? i * r + sum + ARect.Left + 2 : sum + ARect.Left + i * BitmapButtonSize + 2;
            y = ARect.Top + (ARect.Height() - size) / 2;
            if (classic) captionAt = {x + Scaled(r * Scale), y - 2};
            else if (drawn16) captionAt = {x + BitmapButtonSize, y - 2};
            else captionAt = {x + BitmapButtonSize, y + 1};
        } else {
            // Stacked items step by the line height for classic and flat, and by the larger of 16
            // and the line height for the rest; with lh = 14 the third glyph item sits 32 pixels
            // down, or 32 up with Upward.
            const int step = classic ? i * lh * d : i * std::max(BitmapButtonSize, lh) * d;
            y = ARect.Top + step + 2;
            // A button without a caption is centred across the cell.
            x = hasCaption ? ARect.Left + 2 : ARect.Left + (ARect.Width() - size) / 2;
            if (classic) captionAt = {x + Scaled((r + 4) * Scale), y - 2};
            else if (drawn16) captionAt = {ARect.Left + 20, ARect.Top + step};
            else captionAt = {ARect.Left + 18, y + 1};
        }
        // With RadioRange the first caption stands left of its button.
        const bool rangeFirst = look.RadioRange() && SideBySide && i == 0 && hasCaption;
        // The first caption takes the button's place, and the button moves right by the caption
        // width plus 2.
        if (rangeFirst) {
            captionAt.X = x;
            x += ACanvas.TextWidth(caption) + 2;
        }
        switch (Style) {
        case csBorland: DrawBorlandRadio(ACanvas, x, y, checked, look.Color()); break;
        case csTheme: {
            const int state = checked ? (Disabled ? 8 : gfx::RBS_CHECKEDNORMAL) : (Disabled ? 4 : gfx::RBS_UNCHECKEDNORMAL);
            DrawThemePart(ACanvas, gfx::BP_RADIOBUTTON, state, rtl::Bounds(x, y, BitmapButtonSize, BitmapButtonSize));
            break;
        }
        case csWinXP:
        case csJyx: DrawNamedGlyph(ACanvas, x, y, RadioGlyphName(Style, checked, !Disabled)); break;
        case csGlyph:
            DrawTransparentBitmap(ACanvas, x, y, checked ? look.RadioOnGlyph() : look.RadioOffGlyph());
            break;
        case csClassic:
        case csFlat:
        default: {
            unsigned state = gfx::DFCS_BUTTONRADIO;
            if (Style == csFlat) state |= gfx::DFCS_FLAT;
            if (Disabled) state |= gfx::DFCS_INACTIVE;
            if (checked) state |= gfx::DFCS_CHECKED;
            rtl::TRect box = rtl::Bounds(x, y, size, size);
            gfx::DrawFrameControl(ACanvas, box, gfx::DFC_BUTTON, state);
            break;
        }
        }
        // The button drawing may leave a solid brush behind, so it is cleared again before the
        // caption is drawn over the cell.
        ACanvas.Brush().SetStyle(gfx::bsClear);
        if (hasCaption) {
            ACanvas.TextOut(captionAt.X, captionAt.Y, caption);
            sum += ACanvas.TextWidth(caption);
        }
        // The gap between the first caption and its button keeps the next item clear of it.
        if (rangeFirst) sum += 2;
    }
}

}  // namespace grid
