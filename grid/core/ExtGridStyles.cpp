// Style presets, looks and colour tones of the string grid: the colours each preset writes, kept as data.
#include <array>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridChromePart.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/foundation/ExtUtilColors.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Resources.h"

namespace grid {

namespace {

using gfx::TColor;

// Markers in the preset table that are not colours.
constexpr TColor K = 0x2FFFFFFF;            // leave the value as it is
// Unlike K, N is passed on to the setter, so a row entry of N clears that colour while K leaves
// the old one.
constexpr TColor N = clGridNone;            // no colour
constexpr TColor BF = 0xFF00000F;           // clBtnFace
// The A and Jyx markers are resolved only by the value lambda in ApplyStylePreset;
// SetHeaderGradient passes anything but K straight through AsRGB, so none of them may appear in a
// row's Jyx column.
constexpr TColor A160 = 0x3FFFFF01;         // the application colour at 160 % per channel
constexpr TColor A120 = 0x3FFFFF02;         // the application colour at 120 % per channel
// Read back after SetHeaderGradient has written the row's Jyx column, so it yields the preset's
// own colour, or the earlier one where that column holds K.
constexpr TColor JyxF = 0x3FFFFF03;         // the grid's JyxGradientFrom as the preset left it
constexpr TColor JyxT = 0x3FFFFF04;         // ... JyxGradientTo
constexpr TColor JyxMF = 0x3FFFFF05;        // ... JyxGradientMirrorFrom
constexpr TColor JyxMT = 0x3FFFFF06;        // ... JyxGradientMirrorTo
// SetStyleAndAppColor leaves the grid's look alone for a row whose Look is KeepLook.
constexpr int KeepLook = -1;
// The selection style then stays as ResetStyleColors and any look change left it.
constexpr int KeepSel = -1;
// ApplyStylePreset tests for this before casting SelStyle; with any other look the selection style
// is left unchanged.
constexpr int Luna = 99;                    // ssOffice2007 only while the look is glOffice2007

// pfActiveIsApp paints the active cell font in AppColor as passed, not the masked value; pfWhite
// turns the fixed and active cell fonts white; pfNone keeps the fonts ResetStyleColors set.
enum TPresetFonts : std::uint8_t { pfNone, pfActiveIsApp, pfWhite };

// Each colour entry is a colour, N, K or a marker; ApplyStylePreset writes the fields in
// declaration order, so Jyx is set first and later JyxF to JyxMT entries read it.
struct TStylePreset {
    // A TGridLook value or KeepLook; it is applied through SetLook before the row's colours, so
    // the row overwrites SetLook's defaults wherever it holds no K.
    int Look;
    std::array<TColor, 4> Jyx;              // From, To, MirrorFrom, MirrorTo
    std::array<TColor, 2> ActiveCell;       // Color, ColorTo
    std::array<TColor, 3> Selection;        // Color, ColorTo, TextColor
    // A TGridSelectionStyle value, KeepSel or Luna.
    int SelStyle;
    std::array<TColor, 2> Lines;            // GridLineColor, GridFixedLineColor
    std::array<TColor, 2> SearchFooter;     // Color, ColorTo
    std::array<TColor, 2> LookFixed;        // ControlLook.FixedGradientFrom, To
    std::array<TColor, 2> LookMirror;       // ControlLook.FixedGradientMirrorFrom, MirrorTo
    std::array<TColor, 5> Hover;            // From, To, MirrorFrom, MirrorTo, Border
    std::array<TColor, 5> Down;
    std::array<TColor, 3> Sort;             // HeaderColor (= HeaderColorTo), HeaderMirrorColor, HeaderMirrorColorTo
    TColor Border;
    TPresetFonts Fonts;
};

// Whole groups of K: the row leaves those properties to ResetStyleColors, the control look's Init
// and SetLook.
constexpr std::array<TColor, 5> Keep5{K, K, K, K, K};
constexpr std::array<TColor, 3> Keep3{K, K, K};
constexpr std::array<TColor, 2> Keep2{K, K};
// In the order of the Hover and Down fields: From, To, MirrorFrom, MirrorTo, Border.
constexpr std::array<TColor, 5> Hover2010{0x6BDFFF, 0xAFEFFF, 0xAFEFFF, 0xE6FCFF, 0x3ABFE8};
constexpr std::array<TColor, 5> Down2010{0x5BD5FF, 0x64E0FF, 0x64E0FF, 0x71EFFF, 0x308AC2};
constexpr std::array<TColor, 5> Hover2013{0xFCF0E4, 0xFCF0E4, 0xFCF0E4, 0xFCF0E4, 0xEAB47E};
constexpr std::array<TColor, 5> Down2013{0xFCE2C8, 0xFCE2C8, 0xFCE2C8, 0xFCE2C8, 0xE59D56};
// Built from the application colour, so these rows give different hover and down tones for each
// AppColor.
constexpr std::array<TColor, 5> Hover2016{A160, A160, A160, A160, 0xB1B1B1};
constexpr std::array<TColor, 5> Down2016{A120, A120, A120, A120, 0xABABAB};
constexpr std::array<TColor, 3> Sel2003{0x94E6FB, 0x1595EE, 0};

// Builds a row for the flat themes: one tone fills all four Jyx colours, both search footer
// colours and both look mirror colours, the look's fixed gradient is cleared to N, the selection
// style is set to ssDefault and the sort header gets one colour in all three slots; for example a
// tone of 0xEEEEEE lands in JyxGradientFrom, To, MirrorFrom and MirrorTo.
constexpr TStylePreset Flat(int look, TColor jyx, std::array<TColor, 2> active, std::array<TColor, 3> sel,
                            std::array<TColor, 2> lines, std::array<TColor, 5> hover, std::array<TColor, 5> down,
                            TColor sort, TColor border, TPresetFonts fonts = pfNone)
{
    return {look, {jyx, jyx, jyx, jyx}, active, sel, ssDefault, lines, {jyx, jyx}, {N, N}, {jyx, jyx},
            hover, down, {sort, sort, sort}, border, fonts};
}

// One row per TExtGridStyle, in its order.
constexpr std::array<TStylePreset, 24> Presets{{
    // gsOffice2003Blue
    {glXP, {0xFCE1CB, 0xE0A57D, N, N}, {0x94E6FB, 0x1595EE}, Sel2003, KeepSel, {0xC0C0C0, 0x808080},
     {0xFCE1CB, N}, {JyxF, JyxT}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsOffice2003Silver
    {glXP, {0xECE2E1, 0xB39698, N, N}, {0x94E6FB, 0x1595EE}, Sel2003, KeepSel, {0xC0C0C0, 0x808080},
     {0xECE2E1, N}, {JyxF, JyxT}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsOffice2003Olive
    {glXP, {0xCFF0EA, 0x8CC0B1, N, N}, {0x94E6FB, 0x1595EE}, Sel2003, KeepSel, {0xC0C0C0, 0x808080},
     {0xCFF0EA, N}, {JyxF, JyxT}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsOffice2003Classic
    {glXP, {0xFFFFFF, 0xCCD4D8, N, N}, {0xD8D5D4, 0xD8D5D4}, Keep3, KeepSel, {0xC0C0C0, 0x808080},
     {0xFFFFFF, N}, {N, N}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsOffice2007Luna
    {glOffice2007, {0xFBF9F6, 0xE8DBD2, N, N}, {0x9DD8F9, 0x5EC1F1}, {0x5EC1F1, K, 0}, Luna,
     {0xF1EDEB, 0xD1BBA4}, {0xFBF9F6, N}, {JyxF, JyxT}, Keep2,
     {0xE4E2DF, 0xDBD3CD, 0xDBD3CD, 0xD2C5BC, 0xB79F87}, {0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D},
     Keep3, K, pfNone},
    // gsOffice2007Obsidian
    {glOffice2007, {0xF7F7F7, 0xDEDEDE, N, N}, {0x9DD8F9, 0x5EC1F1}, {0x5EC1F1, K, 0}, KeepSel,
     {0xE5D7D0, 0x808080}, {0xF7F7F7, N}, {JyxF, JyxT}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsWindowsXP
    {glXP, {BF, BF, N, N}, {BF, BF}, Keep3, KeepSel, {0xC0C0C0, 0x808080}, {BF, N}, {N, N}, Keep2, Keep5, Keep5,
     Keep3, K, pfNone},
    // gsWhidbey
    {KeepLook, {0xFFFFFF, BF, N, N}, {0x94E6FB, 0x1595EE}, Keep3, KeepSel, {0xC0C0C0, 0x808080}, {0xFFFFFF, N},
     {N, N}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsCustom
    {KeepLook, {K, K, K, K}, Keep2, Keep3, KeepSel, Keep2, Keep2, Keep2, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsOffice2007Silver: the mirror colours stay, and the search footer ends in whatever
    // JyxGradientMirrorTo then holds.
    {glOffice2007, {0xF3F3F1, 0xCAC9C8, K, K}, {0x99CCFF, 0x699CFF}, {0x95C7F5, K, 0}, KeepSel,
     {0xE5D7D0, 0x808080}, {0xF3F3F1, JyxMT}, {JyxF, JyxT}, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsWindowsVista
    {glVista, {0xFFFFFF, 0xFFFFFF, 0xFAF8F7, 0xF4F2F1}, {0xFDF8F1, 0xFCEFD5}, {0xEACAB6, K, 0}, ssVista,
     {0xECECF0, 0xD4D2D1}, {0xFFFFFF, 0xF4F2F1}, {N, N}, {JyxMF, JyxMT},
     {0xFFF7E3, 0xFFF7E3, 0xFFEDBD, 0xFBE7B7, 0xE3C993}, {0xF9E4BC, 0xF9E4BC, 0xF7D68D, 0xF5D18A, 0xAE904F},
     {0xFCF9F2, 0xF9F1E1, 0xF6ECD8}, K, pfNone},
    // gsWindows7
    {glWin7, {0xFDFCFA, 0xFAF0E6, 0xF4E6DC, 0xF7E9DD}, {0xFCEBDC, 0xFCDBC1}, {0xEACAB6, K, 0}, ssWin7,
     {0xECECF0, 0xD4D2D1}, {0xFDFCFA, 0xF7E9DD}, {N, N}, {JyxMF, JyxMT},
     {0xFEFBF8, 0xFAF2ED, 0xF4E4D7, 0xE8D2C1, 0xEEE8E3}, {0xF1E8DD, 0xF1E4D8, 0xECDBCF, 0xEDDCCF, 0xD5BCAA},
     {0xFCF9F2, 0xF9F1E1, 0xF6ECD8}, K, pfNone},
    // gsTerminal
    {glStandard, {K, K, K, K}, Keep2, Keep3, KeepSel, Keep2, Keep2, Keep2, Keep2, Keep5, Keep5, Keep3, K, pfNone},
    // gsOffice2010Blue, gsOffice2010Silver, gsOffice2010Black
    Flat(glOffice2007, 0xF5E7DA, {0x5BD5FF, 0x71EFFF}, {0xFFDBB7, K, 0}, {0xC0C0C0, 0xC7B0A0}, Hover2010, Down2010,
         0xD6CEC7, K),
    Flat(glOffice2007, 0xE8E3DF, {0x5BD5FF, 0x71EFFF}, {0xFFDBB7, K, 0}, {0xC0C0C0, 0xBAB5B1}, Hover2010, Down2010,
         0xAAAAAA, K),
    Flat(glOffice2007, 0x6A6A6A, {0x5BD5FF, 0x71EFFF}, {0xFFDBB7, K, 0}, {0xC0C0C0, 0x444444}, Hover2010, Down2010,
         0xBABABA, K),
    // gsWindows8
    Flat(glOffice2007, 0xF7F6F5, {0xF7F6F5, 0xF7F6F5}, {0xDAA026, K, 0xFFFFFF}, {0xDCDBDA, 0xDCDBDA},
         {0xF7EFE8, 0xF7EFE8, 0xF7EFE8, 0xF7EFE8, 0xF9CEA4}, {0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xE4A262},
         0xF7F6F5, 0xE4E3E2),
    // gsOffice2013white, gsOffice2013LightGray, gsOffice2013Gray
    Flat(glOffice2007, 0xEEEEEE, {0xEEEEEE, 0xEEEEEE}, {0xDAA026, K, 0xFFFFFF}, {0xD4D4D4, 0xD4D4D4}, Hover2013,
         Down2013, 0xEEEEEE, 0xD4D4D4),
    Flat(glOffice2007, 0xFAFAFA, {0xFAFAFA, 0xFAFAFA}, {0xDAA026, K, 0xFFFFFF}, {0xC6C6C6, 0xC6C6C6}, Hover2013,
         Down2013, 0xFAFAFA, 0xC6C6C6),
    Flat(glOffice2007, 0xF3F3F3, {0xF3F3F3, 0xF3F3F3}, {0xDAA026, K, 0xFFFFFF}, {0xABABAB, 0xABABAB}, Hover2013,
         Down2013, 0xF3F3F3, 0xABABAB),
    // gsWindows10: as gsWindows8
    Flat(glOffice2007, 0xF7F6F5, {0xF7F6F5, 0xF7F6F5}, {0xDAA026, K, 0xFFFFFF}, {0xDCDBDA, 0xDCDBDA},
         {0xF7EFE8, 0xF7EFE8, 0xF7EFE8, 0xF7EFE8, 0xF9CEA4}, {0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xE4A262},
         0xF7F6F5, 0xE4E3E2),
    // gsOffice2016white, gsOffice2016Gray, gsOffice2016Black
    Flat(glOffice2007, 0xFFFFFF, {0xE1E1E1, 0xE1E1E1}, {0xC6C6C6, K, 0}, {0xD4D4D4, 0xD5D5D5}, Hover2016, Down2016,
         0xFFFFFF, 0xABABAB, pfActiveIsApp),
    Flat(glOffice2007, 0x6A6A6A, {0x262626, 0x262626}, {0xC6C6C6, K, 0}, {0xD4D4D4, 0xD3D3D3}, Hover2016, Down2016,
         0x6A6A6A, 0x999999, pfWhite),
    Flat(glOffice2007, 0x252525, {0x646464, 0x646464}, {0xC6C6C6, K, 0}, {0xD4D4D4, 0xB0B0B0}, Hover2016, Down2016,
         0x252525, 0x999999, pfWhite),
}};

// Name is the enumerator's identifier as text, Caption the text shown for it.
struct TLookText {
    const char* Name;
    const char* Caption;
};

// Indexed by TGridLook through at(), so a look beyond the tenth entry throws std::out_of_range;
// the tenth entry holds empty strings.
constexpr std::array<TLookText, 10> LookTexts{{{"glStandard", "Standard"},
                                               {"glSoft", "Soft"},
                                               {"glClassic", "Classic"},
                                               {"glJyx", "JYX"},
                                               {"glXP", "Windows XP"},
                                               {"glListView", "ListView"},
                                               {"glVista", "Windows Vista"},
                                               {"glWin7", "Windows 7"},
                                               {"glOffice2007", "Office2007"},
                                               {"", ""}}};

// The header gradient setters keep colours as RGB; "no colour" stays as it is.
TColor AsRGB(TColor c) { return c == N ? N : gfx::ColorToRGB(c); }

// When no resource of that name is found in "glyphs", the bitmap keeps what it already held.
void LoadGlyph(gfx::TBitmap& Bitmap, const std::string& Name)
{
    const gfx::TResource r = gfx::FindResource(Name, "glyphs");
    if (r.Found()) Bitmap.LoadFromBytes(r.Data, r.Size);
}

// Each of the four colours is written unless it is K; N is written as no colour and anything else
// goes through gfx::ColorToRGB first.
void SetHeaderGradient(TExtStringGrid& g, TColor From, TColor To, TColor MirrorFrom, TColor MirrorTo)
{
    if (From != K) g.SetJyxGradientFrom(AsRGB(From));
    if (To != K) g.SetJyxGradientTo(AsRGB(To));
    if (MirrorFrom != K) g.SetJyxGradientMirrorFrom(AsRGB(MirrorFrom));
    if (MirrorTo != K) g.SetJyxGradientMirrorTo(AsRGB(MirrorTo));
}

// What every preset starts from: default selection and sort header colours, black fonts
// and the control look's own colours, including the grid's hover and down mirror colours.
void ResetStyleColors(TExtStringGrid& g)
{
    // Selection colours are reset first, so a row with K in its Selection entries falls back to
    // clHighlight, no end colour and clHighlightText.
    g.SetSelectionColor(gfx::clHighlight);
    g.SetSelectionColorTo(N);
    g.SetSelectionMirrorColor(N);
    g.SetSelectionMirrorColorTo(N);
    g.SetSelectionTextColor(gfx::clHighlightText);
    g.SetSelectionStyle(ssDefault);
    TSortSettings& sort = g.SortSettings();
    sort.SetHeaderColor(N);
    sort.SetHeaderColorTo(N);
    sort.SetHeaderMirrorColor(N);
    sort.SetHeaderMirrorColorTo(N);
    g.ActiveCellFont().SetColor(gfx::clWindowText);
    g.FixedFont().SetColor(gfx::clBlack);
    // Rows with Keep5 in Hover or Down leave the look's hover and down colours at what Init gives
    // them; the grid's own mirror colours are cleared just below, since Init does not cover them.
    g.ControlLook().Init();
    g.SetJyxGradientHoverMirrorFrom(N);
    g.SetJyxGradientHoverMirrorTo(N);
    g.SetJyxGradientDownMirrorFrom(N);
    g.SetJyxGradientDownMirrorTo(N);
}

// Writes one table row onto the grid in field order, skipping K entries; the look is not set here,
// as the caller does that first. Presets.at throws std::out_of_range for a style beyond the 24
// rows.
void ApplyStylePreset(TExtStringGrid& g, TExtGridStyle AStyle, TColor AppColor)
{
    const TStylePreset& p = Presets.at(AStyle);
    // Brightened per channel of the colour's three low bytes (255 each for "no colour");
    // a system colour is looked up first.
    const bool systemColor = (static_cast<std::uint32_t>(AppColor) & 0xFF000000u) == 0xFF000000u;
    // A system colour keeps its high byte so ShadeColorPercent can look it up; any other colour is
    // cut to its three low bytes, so 0x12345678 becomes 0x345678.
    const TColor app = systemColor ? AppColor : (AppColor & 0xFFFFFF);
    // Turns markers into colours at the time of the call; the Jyx markers read the grid's current
    // gradient, so they depend on SetHeaderGradient having run.
    auto value = [&](TColor c) {
        switch (c) {
        case A160: return ShadeColorPercent(app, -60);
        case A120: return ShadeColorPercent(app, -20);
        case JyxF: return g.JyxGradientFrom();
        case JyxT: return g.JyxGradientTo();
        case JyxMF: return g.JyxGradientMirrorFrom();
        case JyxMT: return g.JyxGradientMirrorTo();
        default: return c;
        }
    };
    // Resolves an entry and calls the setter unless it is K; N reaches the setter like any colour.
    auto set = [&](TColor c, auto&& setter) {
        if (c != K) setter(value(c));
    };
    // Must run before every entry that uses JyxF to JyxMT; in gsOffice2007Silver the mirror
    // colours are K, so the footer's JyxMT reads the mirror colour the grid held before this row.
    SetHeaderGradient(g, p.Jyx[0], p.Jyx[1], p.Jyx[2], p.Jyx[3]);
    set(p.ActiveCell[0], [&](TColor c) { g.SetActiveCellColor(c); });
    set(p.ActiveCell[1], [&](TColor c) { g.SetActiveCellColorTo(c); });
    set(p.Selection[0], [&](TColor c) { g.SetSelectionColor(c); });
    set(p.Selection[1], [&](TColor c) { g.SetSelectionColorTo(c); });
    set(p.Selection[2], [&](TColor c) { g.SetSelectionTextColor(c); });
    // g.Look() is already the row's look here: SetStyleAndAppColor sets it first, and SetLook
    // stores FLook before calling SetStyle, so the test also passes when SetLook(glOffice2007)
    // triggers this row.
    if (p.SelStyle == Luna) {
        if (g.Look() == glOffice2007) g.SetSelectionStyle(ssOffice2007);
    } else if (p.SelStyle != KeepSel) {
        // Any SelStyle other than Luna and KeepSel is taken as a TGridSelectionStyle value.
        g.SetSelectionStyle(static_cast<TGridSelectionStyle>(p.SelStyle));
    }
    set(p.Lines[0], [&](TColor c) { g.SetGridLineColor(c); });
    set(p.Lines[1], [&](TColor c) { g.SetGridFixedLineColor(c); });
    set(p.SearchFooter[0], [&](TColor c) { g.SearchFooter().SetColor(c); });
    set(p.SearchFooter[1], [&](TColor c) { g.SearchFooter().SetColorTo(c); });
    TControlLook& look = g.ControlLook();
    set(p.LookFixed[0], [&](TColor c) { look.SetFixedGradientFrom(c); });
    set(p.LookFixed[1], [&](TColor c) { look.SetFixedGradientTo(c); });
    set(p.LookMirror[0], [&](TColor c) { look.SetFixedGradientMirrorFrom(c); });
    set(p.LookMirror[1], [&](TColor c) { look.SetFixedGradientMirrorTo(c); });
    // The control look hands hover and down colours on to the grid: From, To and Border
    // only when they are colours, the mirror colours always.
    auto solid = [](TColor c, auto&& setter) {
        // N still reaches the control look, but for the grid's From, To and Border it is skipped,
        // so those keep their earlier colours; the grid's mirror colours are written even when N.
        if (c != N) setter(c);
    };
    set(p.Hover[0], [&](TColor c) { look.SetFixedGradientHoverFrom(c); solid(c, [&](TColor v) { g.SetJyxGradientHoverFrom(v); }); });
    set(p.Hover[1], [&](TColor c) { look.SetFixedGradientHoverTo(c); solid(c, [&](TColor v) { g.SetJyxGradientHoverTo(v); }); });
    set(p.Hover[2], [&](TColor c) { look.SetFixedGradientHoverMirrorFrom(c); g.SetJyxGradientHoverMirrorFrom(c); });
    set(p.Hover[3], [&](TColor c) { look.SetFixedGradientHoverMirrorTo(c); g.SetJyxGradientHoverMirrorTo(c); });
    set(p.Hover[4], [&](TColor c) { look.SetFixedGradientHoverBorder(c); solid(c, [&](TColor v) { g.SetJyxGradientHoverBorder(v); }); });
    set(p.Down[0], [&](TColor c) { look.SetFixedGradientDownFrom(c); solid(c, [&](TColor v) { g.SetJyxGradientDownFrom(v); }); });
    set(p.Down[1], [&](TColor c) { look.SetFixedGradientDownTo(c); solid(c, [&](TColor v) { g.SetJyxGradientDownTo(v); }); });
    set(p.Down[2], [&](TColor c) { look.SetFixedGradientDownMirrorFrom(c); g.SetJyxGradientDownMirrorFrom(c); });
    set(p.Down[3], [&](TColor c) { look.SetFixedGradientDownMirrorTo(c); g.SetJyxGradientDownMirrorTo(c); });
    set(p.Down[4], [&](TColor c) { look.SetFixedGradientDownBorder(c); solid(c, [&](TColor v) { g.SetJyxGradientDownBorder(v); }); });
    // Sort[0] goes to both HeaderColor and HeaderColorTo, which gives a single sort header colour.
    TSortSettings& sort = g.SortSettings();
    set(p.Sort[0], [&](TColor c) { sort.SetHeaderColor(c); sort.SetHeaderColorTo(c); });
    set(p.Sort[1], [&](TColor c) { sort.SetHeaderMirrorColor(c); });
    set(p.Sort[2], [&](TColor c) { sort.SetHeaderMirrorColorTo(c); });
    set(p.Border, [&](TColor c) { g.SetBorderColor(c); });
    // Uses AppColor as passed, not the masked app value used for the shades.
    if (p.Fonts == pfActiveIsApp) g.ActiveCellFont().SetColor(AppColor);
    // Only the Office 2016 gray and black rows carry pfWhite, for their dark fixed cells.
    if (p.Fonts == pfWhite) {
        g.FixedFont().SetColor(0xFFFFFF);
        g.ActiveCellFont().SetColor(0xFFFFFF);
    }
}

}  // namespace

// Both lookups throw std::out_of_range for a look beyond the ten table entries.
std::string TExtGridChrome::GetLookName(TGridLook ALook) { return LookTexts.at(ALook).Name; }
std::string TExtGridChrome::GetLookCaption(TGridLook ALook) { return LookTexts.at(ALook).Caption; }

// Same as SetStyleAndAppColor with N as the application colour.
void TExtGridLook::SetStyle(TExtGridStyle AStyle) { SetStyleAndAppColor(AStyle, N); }

// The order matters: reset first, then the look, then the row, so the row's own entries win over
// both; with Border at K the 0xB99D7F that SetLook sets survives.
void TExtGridLook::SetStyleAndAppColor(TExtGridStyle AStyle, TColor AppColor)
{
    TExtStringGrid& g = Grid();
    ResetStyleColors(g);
    const TStylePreset& p = Presets.at(AStyle);
    // SetLook acts only when the look changes; for glVista, glWin7 and glOffice2007 it re-enters
    // SetStyle with that look's preset before this row is applied.
    if (p.Look != KeepLook) SetLook(static_cast<TGridLook>(p.Look));
    ApplyStylePreset(g, AStyle, AppColor);
    // Repaints once, after all the colours are in place.
    g.Invalidate();
}

// Same as SetComponentStyleAndAppColor with N as the application colour.
void TExtStringGrid::SetComponentStyle(TJyxStyle AStyle) { SetComponentStyleAndAppColor(AStyle, N); }

void TExtStringGrid::SetComponentStyleAndAppColor(TJyxStyle AStyle, TColor AppColor)
{
    FStyle = AStyle;
    // The TJyxStyle value is used unchanged as an index into the TExtGridStyle table.
    SetStyleAndAppColor(static_cast<TExtGridStyle>(AStyle), AppColor);
    // A preset that changes the look records the look's own style on the way; the style
    // remembered is the one asked for, not the one the look passed through.
    FStyle = AStyle;
    // Any style but the custom one drops a metro scroll type, such as SetColorTones sets.
    if (AStyle != tsCustom && ChromePart().FScrollType == ssMetro) SetScrollType(ssNormal);
    // StyleChanged runs only once the grid has a window handle.
    if (HandleAllocated()) StyleChanged();
}

void TExtGridLook::StyleChanged()
{
    
}

namespace {

// From to MirrorTo go to the header gradient, the footer pair to the search footer.
struct TSchemeColors {
    TColor From, To, MirrorFrom, MirrorTo, FooterColor, FooterColorTo;
};

// Any scheme other than the four listed gets the default colours.
TSchemeColors SchemeColors(TXPColorScheme Scheme)
{
    switch (Scheme) {
    case xpBlue: return {0xFCE1CB, 0xE0A57D, N, N, 0xFCE1CB, 0xE0A57D};
    case xpGreen: return {0xCFF0EA, 0x8CC0B1, N, N, 0xCFF0EA, 0x8CC0B1};
    case xpGray: return {0xECE2E1, 0xB39698, N, N, 0xECE2E1, 0xB39698};
    case vistaAero: return {0xFFFFFF, 0xFFFFFF, 0xFAF8F7, 0xF4F2F1, 0xECE2E1, 0xB39698};
    default: return {0xFFFFFF, BF, N, N, 0xFFFFFF, 0xFFD9B3};
    }
}

// The style each Office theme maps to, in TOfficeTheme order.
constexpr std::array<TJyxStyle, 16> OfficeThemeStyles{
    tsOffice2003Blue,  tsOffice2003Silver,    tsOffice2003Olive, tsOffice2003Classic, tsOffice2007Luna,
    tsOffice2007Silver, tsOffice2007Obsidian, tsOffice2010Blue,  tsOffice2010Silver,  tsOffice2010Black,
    tsOffice2013White, tsOffice2013LightGray, tsOffice2013Gray,  tsOffice2016White,   tsOffice2016Gray,
    tsOffice2016Black};

}  // namespace

// Unlike the presets, writes over the current colours without ResetStyleColors and without
// touching the look.
void TExtGridLook::SetTheme(TXPColorScheme Scheme)
{
    TExtStringGrid& g = Grid();
    const TSchemeColors s = SchemeColors(Scheme);
    // True for exactly the four schemes SchemeColors lists; every other scheme gets white to
    // 0xFFD9B3 active cells and no fixed gradient in the control look.
    const bool known = Scheme == xpBlue || Scheme == xpGreen || Scheme == xpGray || Scheme == vistaAero;
    SetHeaderGradient(g, s.From, s.To, s.MirrorFrom, s.MirrorTo);
    g.SetActiveCellColor(known ? 0x94E6FB : 0xFFFFFF);
    g.SetActiveCellColorTo(known ? 0x1595EE : 0xFFD9B3);
    g.ControlLook().SetFixedGradientFrom(known ? s.From : N);
    g.ControlLook().SetFixedGradientTo(known ? s.To : N);
    g.SearchFooter().SetColor(s.FooterColor);
    g.SearchFooter().SetColorTo(s.FooterColorTo);
}

// Remembers the last detected theme in FOldOfficeTheme, so a style is applied only when the theme
// changes; at design time nothing happens at all.
void TExtGridLook::ApplyOfficeTheme()
{
    TExtStringGrid& g = Grid();
    if (g.IsDesigning()) return;
    const TOfficeTheme theme = DetectOfficeTheme();
    TOfficeTheme& applied = g.ChromePart().FOldOfficeTheme;
    if (theme == applied) return;
    applied = theme;
    // otUnknown is recorded but applies nothing, so a later return to a known theme is applied
    // again.
    if (theme == otUnknown) return;
    // OfficeThemeStyles.at throws std::out_of_range for a theme beyond its 16 entries.
    g.SetComponentStyle(OfficeThemeStyles.at(theme));
}

// While the grid is loading only the flag is stored; otherwise turning it on applies the current
// Office theme at once.
void TExtGridLook::SetAutoThemeAdapt(bool v)
{
    TExtStringGrid& g = Grid();
    g.FAutoThemeAdapt = v;
    if (v && !g.HasState(rtl::csLoading)) ApplyOfficeTheme();
}

// Returns at once for the current look, which also ends the recursion when SetStyle calls back
// into SetLook.
void TExtGridLook::SetLook(TGridLook v)
{
    TExtStringGrid& g = Grid();
    if (v == g.FLook) return;
    g.FLook = v;
    TControlLook& look = g.ControlLook();
    // glCustom keeps the fixed, header and sort colours it had.
    if (v != glCustom) {
        look.SetFixedGradientMirrorFrom(N);
        look.SetFixedGradientMirrorTo(N);
        look.SetFixedGradientFrom(N);
        look.SetFixedGradientTo(N);
        SetHeaderGradient(g, N, N, N, N);
        g.SortSettings().SetHeaderColor(N);
    }
    // Taken before the switch because the default branch stops early while loading and
    // UpdateFooter is skipped then.
    const bool loading = g.HasState(rtl::csLoading);
    switch (v) {
    case glVista:
        // Re-enters SetStyleAndAppColor, whose own SetLook(glVista) returns at once because FLook
        // is already set.
        SetStyle(gsWindowsVista);
        // Recorded directly; SetComponentStyleAndAppColor later overwrites it with the style that
        // was asked for.
        g.FStyle = tsWindowsVista;
        g.SetSelectionStyle(ssVista);
        break;
    case glWin7:
        SetStyle(gsWindows7);
        g.FStyle = tsWindows7;
        g.SetSelectionStyle(ssWin7);
        break;
    case glOffice2007:
        SetStyle(gsOffice2007Luna);
        g.FStyle = tsOffice2007Luna;
        g.SetSelectionStyle(ssOffice2007);
        break;
    case glCustom:
        break;
    default: {
        g.SetSelectionStyle(ssDefault);
        // While loading only the selection style changes; the colours are left to the loaded
        // values.
        if (loading) break;
        const bool plain = v == glStandard || v == glSoft || v == glClassic;
        if (plain) g.SetFixedColor(BF);
        // glStandard, glSoft and glClassic get button face to no colour; glListView gets white to
        // button face; other looks are overwritten below.
        const TColor from = plain ? BF : 0xFFFFFF;
        const TColor to = plain ? N : BF;
        look.SetFixedGradientFrom(from);
        look.SetFixedGradientTo(to);
        g.SetGridFixedLineColor(0x808080);
        look.SetFixedGradientMirrorFrom(N);
        look.SetFixedGradientMirrorTo(N);
        g.SetJyxGradientMirrorFrom(N);
        g.SetJyxGradientMirrorTo(N);
        g.SetGridLineColor(0xC0C0C0);
        // glListView shares the plain looks' highlight colours and button face footer.
        if (plain || v == glListView) {
            g.SetActiveCellColor(0x808080);
            g.SetActiveCellColorTo(N);
            g.SetSelectionColor(gfx::clHighlight);
            g.SetSelectionTextColor(gfx::clHighlightText);
            g.SearchFooter().SetColor(BF);
            g.SearchFooter().SetColorTo(BF);
        } else {
            g.SetActiveCellColor(0xEACAB6);
            g.SetActiveCellColorTo(N);
            g.SetSelectionColor(0xEACAB6);
            g.SetSelectionColorTo(N);
            g.SetSelectionTextColor(0);
            // The header gradient read here was cleared to N above, since this branch only runs
            // for looks other than glCustom.
            g.SearchFooter().SetColor(g.JyxGradientFrom());
            g.SearchFooter().SetColorTo(g.JyxGradientTo());
            look.SetFixedGradientFrom(0xFFFFFF);
            look.SetFixedGradientTo(v == glXP ? BF : 0xC0C0C0);
            // In the order From, To, MirrorFrom, MirrorTo; each tone goes to both the control look
            // and the grid.
            const std::array<TColor, 4> hover{0xCFD0D1, 0xBEC6C8, 0xBEC6C8, 0xABBCBF};
            const std::array<TColor, 4> down{0x868788, 0x737C7E, 0x737C7E, 0x627376};
            look.SetFixedGradientHoverFrom(hover[0]);
            look.SetFixedGradientHoverTo(hover[1]);
            look.SetFixedGradientHoverMirrorFrom(hover[2]);
            look.SetFixedGradientHoverMirrorTo(hover[3]);
            look.SetFixedGradientDownFrom(down[0]);
            look.SetFixedGradientDownTo(down[1]);
            look.SetFixedGradientDownMirrorFrom(down[2]);
            look.SetFixedGradientDownMirrorTo(down[3]);
            g.SetJyxGradientHoverFrom(hover[0]);
            g.SetJyxGradientHoverTo(hover[1]);
            g.SetJyxGradientHoverMirrorFrom(hover[2]);
            g.SetJyxGradientHoverMirrorTo(hover[3]);
            g.SetJyxGradientDownFrom(down[0]);
            g.SetJyxGradientDownTo(down[1]);
            g.SetJyxGradientDownMirrorFrom(down[2]);
            g.SetJyxGradientDownMirrorTo(down[3]);
        }
        break;
    }
    }
    // Every look ends with the normal scroll type, which is why SetColorTones sets ssMetro after
    // its SetLook call.
    g.SetScrollType(ssNormal);
    // Presets whose Border is K keep this colour.
    if (v != glCustom) SetBorderColor(0xB99D7F);
    // Without a window handle there is nothing to repaint, and the footer is not updated.
    if (!g.HandleAllocated()) return;
    g.Invalidate();
    // The footer is not updated during loading.
    if (!loading) g.UpdateFooter();
}

// A flat appearance from five tones; the grid keeps the tones for the painter.
const TColorTones& TExtGridLook::ColorTones() const { return Grid().ChromePart().FTones; }

// Sets glClassic first so SetLook's defaults are in place before the tones overwrite them;
// Foreground colours the fixed cells and footers, Background the cells and Selected the selection.
void TExtStringGrid::SetColorTones(TColorTones ATones)
{
    ChromePart().FTones = ATones;
    SetLook(glClassic);
    SetFlat(true);
    SetScrollType(ssMetro);
    SetFixedColor(ATones.Foreground.BrushColor);
    FixedFont().SetColor(ATones.Foreground.TextColor);
    FixedFont().SetName(GetDefaultUIFontName());
    Font().SetName(GetDefaultUIFontName());
    SetColor(ATones.Background.BrushColor);
    Font().SetColor(ATones.Background.TextColor);
    SetSelectionColor(ATones.Selected.BrushColor);
    SetSelectionTextColor(ATones.Selected.TextColor);
    SetSelectionColorTo(N);
    SetGridLineColor(0xE6E6E6);
    // The fixed lines are derived from the foreground brush, so they follow each tone set.
    SetGridFixedLineColor(AdjustColorBrightness(ATones.Foreground.BrushColor, -20));
    SetBorderStyle(ui::bsNone);
    TControlLook& look = ControlLook();
    look.SetControlStyle(csGlyph);
    // A glyph whose resource is missing keeps its previous bitmap.
    LoadGlyph(look.CheckedGlyph(), "metrocheckon");
    LoadGlyph(look.UnCheckedGlyph(), "metrocheckoff");
    LoadGlyph(look.RadioOffGlyph(), "metroradiooff");
    LoadGlyph(look.RadioOnGlyph(), "metroradioon");
    look.SetFlatButton(true);
    FloatingFooter().SetColor(ATones.Foreground.BrushColor);
    SearchFooter().SetColor(ATones.Foreground.BrushColor);
    SearchFooter().SetColorTo(ATones.Foreground.BrushColor);
    CellNode().SetNodeType(cnFlat);
    Invalidate();
}

}  // namespace grid
