// GDI+ stand-in: font families, fonts, string formats, measuring and drawing strings.
#include <algorithm>
#include <cmath>

#include "platform/gfx/FontMapping.h"
#include "platform/gfx/GdiPlusImpl.h"
#include "platform/gfx/TextEngine.h"

namespace gfx {

namespace {

// Sets Generic so that GdipDeleteFontFamily leaves the family alone, since each generic getter
// hands out one shared instance.
GpFontFamily* Generic(const char* name)
{
    auto* f = new GpFontFamily;  // shared for the program's lifetime
    f->Name = name;
    f->Generic = true;
    return f;
}

// Em size in pixels at 96 pixels per inch.
double EmPixels(const GpFont& font)
{
    // Converts from the font's unit at 96 pixels per inch, so 12 points gives 12 * 96 / 72 = 16
    // pixels and 300 document units give one inch of 96 pixels; pixel and any other unit pass the
    // size through unchanged.
    switch (font.Unit) {
    case UnitPoint: return font.Size * 96.0 / 72.0;
    case UnitInch: return font.Size * 96.0;
    case UnitDocument: return font.Size * 96.0 / 300.0;
    case UnitMillimeter: return font.Size * 96.0 / 25.4;
    default: return font.Size;
    }
}

TFont ToFont(const GpFont& font)
{
    TFont f;
    f.SetName(font.Family);
    // Rounds the em size to whole pixels and keeps at least 1 before negating it, so a 12-point
    // font gets height -16 and a 0.2-pixel font gets -1.
    f.SetHeight(-std::max(1, static_cast<int>(std::lround(EmPixels(font)))));
    // Only the low four bits of the style reach the font styles.
    f.SetStyle(TFontStyles::FromBits(static_cast<std::uint8_t>(font.Style & 0x0F)));
    return f;
}

// Text with hotkey "&" markers handled per the format's prefix setting.
std::string Prefixed(const std::string& text, GpHotkeyPrefix prefix, int& underline)
{
    // -1 means no character is underlined; it stays so for HotkeyPrefixNone, HotkeyPrefixHide and
    // text without a marker.
    underline = -1;
    if (prefix == HotkeyPrefixNone) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "&" in the last position has no character after it and falls through to be copied as
        // it is.
        if (text[i] == '&' && i + 1 < text.size()) {
            // A doubled "&&" is kept as one literal "&", so "A&&B" becomes "A&B".
            if (text[i + 1] == '&') {
                out += '&';
                ++i;
                continue;
            }
            // The underline index is a byte offset into the output, taken before the next
            // character is appended; "&File" with HotkeyPrefixShow gives "File" and index 0. When
            // several markers appear, the last one wins.
            if (prefix == HotkeyPrefixShow) underline = static_cast<int>(out.size());
            continue;
        }
        out += text[i];
    }
    return out;
}

// Carries what both measuring and drawing need: the laid-out text, the horizontal padding on each
// side and the code-point count of the processed text.
struct TStringLayout {
    text::TLaidOut Laid;
    double Padding = 0;
    int CodePoints = 0;
};

TStringLayout LayOut(const std::string& source, int length, const GpFont& font, const GpRectF* rect, const GpStringFormat* format)
{
    // A negative length means the whole string; otherwise it is a byte count capped at the
    // string's size.
    std::string s = length < 0 ? source : source.substr(0, static_cast<std::size_t>(std::min<std::size_t>(length, source.size())));
    // A null format behaves as a default-constructed one.
    const GpStringFormat fmt = format ? *format : GpStringFormat{};
    int underline = -1;
    s = Prefixed(s, fmt.Prefix, underline);
    const TFont f = ToFont(font);
    const text::TFontFace& face = text::FaceFor(f);
    TStringLayout out;
    // The padding is one sixth of the em, e.g. about 2.67 pixels for a 16-pixel em, and is applied
    // on both sides of the text.
    out.Padding = EmPixels(font) / 6.0;
    // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so "é" in two bytes
    // counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++out.CodePoints;
    text::TLayoutSpec spec;
    spec.UnderlineIndex = underline;
    const bool hasBox = rect && rect->Width > 0;
    // The layout width is the box minus padding on both sides, floored at 0: a 100-wide box with
    // 2.67 padding gives 94. Without a positive box width it is -1.
    const int width = hasBox ? std::max(0, static_cast<int>(rect->Width - 2 * out.Padding)) : -1;
    // Wrapping needs a positive box width and no StringFormatFlagsNoWrap.
    spec.WordWrap = hasBox && !(fmt.Flags & StringFormatFlagsNoWrap);
    spec.EndEllipsis = hasBox && (fmt.Trimming == StringTrimmingEllipsisCharacter || fmt.Trimming == StringTrimmingEllipsisWord ||
                                  fmt.Trimming == StringTrimmingEllipsisPath);
    // A width is passed to the layout only when it is needed for wrapping or an end ellipsis;
    // otherwise -1 leaves the text on unbounded lines.
    spec.Width = (spec.WordWrap || spec.EndEllipsis) ? width : -1;
    // A height limit is applied only when wrapping and the box has a positive height.
    spec.Height = spec.WordWrap && rect && rect->Height > 0 ? static_cast<int>(rect->Height) : -1;
    // Near, center and far map to left, center and right; any other value falls back to left.
    spec.Alignment = fmt.Align == StringAlignmentCenter ? PANGO_ALIGN_CENTER
                     : fmt.Align == StringAlignmentFar  ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_LEFT;
    out.Laid = text::Layout(face, s, spec);
    return out;
}

}  // namespace

GpStatus GdipCreateFontFamilyFromName(const std::string& name, GpFontCollection*, GpFontFamily** family)
{
    // The font collection argument is not used; the name alone decides the lookup.
    if (!family) return InvalidParameter;
    *family = nullptr;
    // Clears the output first, so every failure leaves *family null.
    if (name.empty() || !FontFamilyAvailable(name)) return FontFamilyNotFound;
    auto* f = new GpFontFamily;
    f->Name = name;
    *family = f;
    return Ok;
}

GpStatus GdipGetGenericFontFamilySansSerif(GpFontFamily** family)
{
    // The static is created once on first call; the null check comes after it, so even a failing
    // call creates it.
    static GpFontFamily* f = Generic("Arial");
    if (!family) return InvalidParameter;
    *family = f;
    return Ok;
}

GpStatus GdipGetGenericFontFamilySerif(GpFontFamily** family)
{
    static GpFontFamily* f = Generic("Times New Roman");
    if (!family) return InvalidParameter;
    *family = f;
    return Ok;
}

GpStatus GdipGetGenericFontFamilyMonospace(GpFontFamily** family)
{
    static GpFontFamily* f = Generic("Courier New");
    if (!family) return InvalidParameter;
    *family = f;
    return Ok;
}

GpStatus GdipGetFamilyName(const GpFontFamily* family, std::string* name)
{
    if (!family || !name) return InvalidParameter;
    *name = family->Name;
    return Ok;
}

GpStatus GdipDeleteFontFamily(GpFontFamily* family)
{
    if (!family) return InvalidParameter;
    // Generic families are shared and outlive every caller, so deleting one only reports Ok.
    if (!family->Generic) delete family;
    return Ok;
}

GpStatus GdipCreateFont(const GpFontFamily* family, REAL emSize, int style, GpUnit unit, GpFont** font)
{
    // Display units and non-positive sizes are refused before anything is allocated.
    if (!family || !font || emSize <= 0 || unit == UnitDisplay) return InvalidParameter;
    auto* f = new GpFont;
    f->Family = family->Name;
    f->Size = emSize;
    f->Style = style;
    f->Unit = unit;
    *font = f;
    return Ok;
}

GpStatus GdipGetFontSize(GpFont* font, REAL* size)
{
    if (!font || !size) return InvalidParameter;
    *size = font->Size;
    return Ok;
}

GpStatus GdipDeleteFont(GpFont* font)
{
    if (!font) return InvalidParameter;
    delete font;
    return Ok;
}

// The language argument is ignored; every field except the flags keeps its GpStringFormat default.
GpStatus GdipCreateStringFormat(int formatFlags, int, GpStringFormat** format)
{
    if (!format) return InvalidParameter;
    *format = new GpStringFormat;
    (*format)->Flags = formatFlags;
    return Ok;
}

GpStatus GdipCloneStringFormat(const GpStringFormat* format, GpStringFormat** clone)
{
    if (!format || !clone) return InvalidParameter;
    *clone = new GpStringFormat(*format);
    return Ok;
}

GpStatus GdipDeleteStringFormat(GpStringFormat* format)
{
    if (!format) return InvalidParameter;
    delete format;
    return Ok;
}

// Generates a setter and a getter pair for one GpStringFormat field, both refusing a null format
// and the getter also a null output.
#define GDIP_FORMAT_SETGET(Name, Type, Field)                             \
    GpStatus GdipSetStringFormat##Name(GpStringFormat* format, Type value) \
    {                                                                     \
        if (!format) return InvalidParameter;                             \
        format->Field = value;                                            \
        return Ok;                                                        \
    }                                                                     \
    GpStatus GdipGetStringFormat##Name(GpStringFormat* format, Type* value) \
    {                                                                     \
        if (!format || !value) return InvalidParameter;                   \
        *value = format->Field;                                           \
        return Ok;                                                        \
    }
GDIP_FORMAT_SETGET(Align, GpStringAlignment, Align)
GDIP_FORMAT_SETGET(LineAlign, GpStringAlignment, LineAlign)
GDIP_FORMAT_SETGET(Flags, int, Flags)
GDIP_FORMAT_SETGET(Trimming, GpStringTrimming, Trimming)
GDIP_FORMAT_SETGET(HotkeyPrefix, GpHotkeyPrefix, Prefix)
#undef GDIP_FORMAT_SETGET

GpStatus GdipMeasureString(GpGraphics* graphics, const std::string& text, int length, const GpFont* font, const GpRectF* layoutRect,
                           const GpStringFormat* format, GpRectF* boundingBox, int* codepointsFitted, int* linesFilled)
{
    // The format and the two count outputs may be null; the other pointers are required.
    if (!graphics || !font || !layoutRect || !boundingBox) return InvalidParameter;
    const TStringLayout l = LayOut(text, length, *font, layoutRect, format);
    // Adds the padding back on both sides, then clamps to the box size wherever the box gives a
    // positive value.
    double w = l.Laid.Width + 2 * l.Padding;
    if (layoutRect->Width > 0) w = std::min<double>(w, layoutRect->Width);
    double h = l.Laid.Height;
    if (layoutRect->Height > 0) h = std::min<double>(h, layoutRect->Height);
    *boundingBox = {layoutRect->X, layoutRect->Y, REAL(w), REAL(h)};
    // Reports every code point of the text after hotkey processing, counted before the layout is
    // made.
    if (codepointsFitted) *codepointsFitted = l.CodePoints;
    if (linesFilled) *linesFilled = l.Laid.LineCount;
    return Ok;
}

GpStatus GdipDrawString(GpGraphics* graphics, const std::string& text, int length, const GpFont* font, const GpRectF* layoutRect,
                        const GpStringFormat* format, const GpBrush* brush)
{
    if (!graphics || !font || !layoutRect || !brush) return InvalidParameter;
    const TStringLayout l = LayOut(text, length, *font, layoutRect, format);
    cairo_t* cr = gdip::Begin(graphics);
    // A graphics object without a cairo context draws nothing and still reports Ok.
    if (!cr) return Ok;
    const GpStringFormat fmt = format ? *format : GpStringFormat{};
    const bool hasBox = layoutRect->Width > 0 && layoutRect->Height > 0;
    // Clips to the box only when it has both a positive width and height and the format does not
    // ask for StringFormatFlagsNoClip.
    if (hasBox && !(fmt.Flags & StringFormatFlagsNoClip)) {
        cairo_rectangle(cr, layoutRect->X, layoutRect->Y, layoutRect->Width, layoutRect->Height);
        cairo_clip(cr);
    }
    double x = layoutRect->X + l.Padding, y = layoutRect->Y;
    if (hasBox) {
        // A layout with a set width already places its lines by the format's alignment, so only
        // unbounded text is placed here by hand.
        const bool boxed = l.Laid.Layout && pango_layout_get_width(l.Laid.Layout) >= 0;
        // For a box at X 10 and 100 wide holding text 40 wide, centring gives x = 10 + (100 - 40)
        // / 2 = 40.
        if (!boxed && fmt.Align == StringAlignmentCenter) x = layoutRect->X + (layoutRect->Width - l.Laid.Width) / 2.0;
        else if (!boxed && fmt.Align == StringAlignmentFar) x = layoutRect->X + layoutRect->Width - l.Padding - l.Laid.Width;
        // Vertical alignment is always placed by hand from the laid-out height, since the layout
        // has no vertical alignment.
        if (fmt.LineAlign == StringAlignmentCenter) y = layoutRect->Y + (layoutRect->Height - l.Laid.Height) / 2.0;
        else if (fmt.LineAlign == StringAlignmentFar) y = layoutRect->Y + layoutRect->Height - l.Laid.Height;
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    gdip::SetSource(cr, *brush);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, l.Laid.Layout);
    gdip::End(graphics, cr);
    return Ok;
}

// The glyph outlines are taken from the laid-out text as a cairo path and kept as figures.
GpStatus GdipAddPathString(GpPath* path, const std::string& text, int length, const GpFontFamily* family, int style,
                           REAL emSize, const GpRectF* layoutRect, const GpStringFormat* format)
{
    if (!path || !family || !layoutRect || emSize <= 0) return InvalidParameter;
    GpFont font;
    font.Family = family->Name;
    font.Size = emSize;
    font.Style = style;
    // The em size is taken as pixels, so the outline uses emSize directly without any unit
    // conversion.
    font.Unit = UnitPixel;
    const TStringLayout l = LayOut(text, length, font, layoutRect, format);
    // Text that produced no layout adds nothing and still reports Ok.
    if (!l.Laid.Layout) return Ok;
    // A 1x1 surface is enough because only the path of the glyphs is wanted from the context;
    // nothing is painted.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_move_to(cr, layoutRect->X + l.Padding, layoutRect->Y);
    pango_cairo_layout_path(cr, l.Laid.Layout);
    cairo_path_t* outline = cairo_copy_path(cr);
    path->FigureOpen = false;
    // Each cairo path element is a header followed by its points, and header.length steps over
    // both to the next header.
    for (int i = 0; i < outline->num_data; i += outline->data[i].header.length) {
        const cairo_path_data_t* d = &outline->data[i];
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO: path->Elements.push_back({GpPathElement::Move, {d[1].point.x, 0, 0}, {d[1].point.y, 0, 0}}); break;
        case CAIRO_PATH_LINE_TO: path->Elements.push_back({GpPathElement::Line, {d[1].point.x, 0, 0}, {d[1].point.y, 0, 0}}); break;
        case CAIRO_PATH_CURVE_TO:
            // A curve keeps its two control points and end point as three x values and three y
            // values.
            path->Elements.push_back({GpPathElement::Curve,
                                      {d[1].point.x, d[2].point.x, d[3].point.x},
                                      {d[1].point.y, d[2].point.y, d[3].point.y}});
            break;
        case CAIRO_PATH_CLOSE_PATH: path->Elements.push_back({GpPathElement::Close, {}, {}}); break;
        }
    }
    path->FigureOpen = false;
    cairo_path_destroy(outline);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return Ok;
}

}  // namespace gfx
