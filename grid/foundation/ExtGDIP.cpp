// GDI+ object layer: start-up and shutdown, allocation, colour conversion, string formats, brushes, pens, fonts and paths.
#include "grid/foundation/ExtGDIP.h"

#include <new>

namespace grid {

namespace {

// GDI+ runs from the program's start to its end; an allocation that finds it stopped
// starts it again with the same records.
struct TGdiplusUnit {
    // GdiplusStartup fills Token. The destructor shuts GDI+ down only when Token is non-zero.
    std::uintptr_t Token = 0;
    gfx::GdiplusStartupInput Input;
    gfx::GdiplusStartupOutput Output;
    TGdiplusUnit()
    {
        Input.GdiplusVersion = 1;
        Input.DebugEventCallback = nullptr;
        // With the background thread suppressed, GDI+ hands back its notification hooks in Output.
        Input.SuppressBackgroundThread = true;
        Input.SuppressExternalCodecs = false;
        Start();
    }
    ~TGdiplusUnit()
    {
        if (Token) gfx::GdiplusShutdown(Token);
    }
    // Runs both from the constructor and as the retry in operator new, each time with the same
    // Input.
    void Start() { gfx::GdiplusStartup(&Token, &Input, &Output); }
};

TGdiplusUnit& Unit()
{
    // A function-local static is built once on the first call. It is destroyed at program exit,
    // and that shuts GDI+ down.
    static TGdiplusUnit unit;
    return unit;
}

// Makes sure the unit is started when the library is loaded, not only on first use.
const bool GUnitStarted = (Unit(), true);

}  // namespace

ARGB ToArgbValue(gfx::TColor color)
{
    const gfx::TColor rgb = gfx::ColorToRGB(color);
    // The alpha byte is always fully opaque. For example, red 0x12, green 0x34 and blue 0x56 give
    // 0xFF123456.
    return 0xFF000000u + static_cast<ARGB>(gfx::GetRValue(rgb)) * 65536u + static_cast<ARGB>(gfx::GetGValue(rgb)) * 256u +
           gfx::GetBValue(rgb);
}

TGPRectF MakeFloatRect(float x, float y, float width, float height) { return TGPRectF{x, y, width, height}; }

// --- allocation ---

void* TGdiplusBase::operator new(std::size_t size)
{
    (void)GUnitStarted;
    // When allocation fails, GDI+ is started again and the allocation retried once. A second
    // failure throws std::bad_alloc, as a plain new would.
    void* p = gfx::GdipAlloc(size);
    if (!p) {
        Unit().Start();
        p = gfx::GdipAlloc(size);
    }
    if (!p) throw std::bad_alloc();
    return p;
}

// Memory from GdipAlloc goes back through GdipFree, so each object of a TGdiplusBase-derived class
// must be made with this operator new.
void TGdiplusBase::operator delete(void* ptr) { gfx::GdipFree(ptr); }

// --- string format ---

TGPStringFormat::TGPStringFormat(int formatFlags, int language)
{
    // lastError starts as the status of the create call. Later calls change it only on failure,
    // through Record.
    lastError = gfx::GdipCreateStringFormat(formatFlags, language, &nativeFormat);
}

TGPStringFormat::TGPStringFormat(const TGPStringFormat* format)
{
    // A null source passes a null native format to the clone call, and the resulting status is
    // kept in lastError.
    lastError = gfx::GdipCloneStringFormat(format ? format->nativeFormat : nullptr, &nativeFormat);
}

TGPStringFormat::~TGPStringFormat() { gfx::GdipDeleteStringFormat(nativeFormat); }

// Keeps the most recent failure; a success never clears an earlier error. For example, a failed
// SetAlignment followed by a successful SetTrimming leaves lastError at the first failure.
Status TGPStringFormat::Record(Status s)
{
    if (s != gfx::Ok) lastError = s;
    return s;
}

Status TGPStringFormat::SetAlignment(gfx::GpStringAlignment align) { return Record(gfx::GdipSetStringFormatAlign(nativeFormat, align)); }
gfx::GpStringAlignment TGPStringFormat::GetAlignment()
{
    // Each getter returns its default (near, none or zero) when the read fails, and the failure is
    // recorded.
    gfx::GpStringAlignment a = gfx::StringAlignmentNear;
    Record(gfx::GdipGetStringFormatAlign(nativeFormat, &a));
    return a;
}
Status TGPStringFormat::SetLineAlignment(gfx::GpStringAlignment align) { return Record(gfx::GdipSetStringFormatLineAlign(nativeFormat, align)); }
gfx::GpStringAlignment TGPStringFormat::GetLineAlignment()
{
    gfx::GpStringAlignment a = gfx::StringAlignmentNear;
    Record(gfx::GdipGetStringFormatLineAlign(nativeFormat, &a));
    return a;
}
Status TGPStringFormat::SetFormatFlags(int flags) { return Record(gfx::GdipSetStringFormatFlags(nativeFormat, flags)); }
int TGPStringFormat::GetFormatFlags()
{
    int f = 0;
    Record(gfx::GdipGetStringFormatFlags(nativeFormat, &f));
    return f;
}
Status TGPStringFormat::SetTrimming(gfx::GpStringTrimming trimming) { return Record(gfx::GdipSetStringFormatTrimming(nativeFormat, trimming)); }
gfx::GpStringTrimming TGPStringFormat::GetTrimming()
{
    gfx::GpStringTrimming t = gfx::StringTrimmingNone;
    Record(gfx::GdipGetStringFormatTrimming(nativeFormat, &t));
    return t;
}
Status TGPStringFormat::SetHotkeyPrefix(gfx::GpHotkeyPrefix prefix) { return Record(gfx::GdipSetStringFormatHotkeyPrefix(nativeFormat, prefix)); }
gfx::GpHotkeyPrefix TGPStringFormat::GetHotkeyPrefix()
{
    gfx::GpHotkeyPrefix p = gfx::HotkeyPrefixNone;
    Record(gfx::GdipGetStringFormatHotkeyPrefix(nativeFormat, &p));
    return p;
}

// --- brushes ---

TGPBrush::~TGPBrush() { gfx::GdipDeleteBrush(nativeBrush); }

Status TGPBrush::Record(Status s)
{
    // Follows the same rule as the string format: only failures overwrite lastResult.
    if (s != gfx::Ok) lastResult = s;
    return s;
}

TGPSolidBrush::TGPSolidBrush(ARGB color) { lastResult = gfx::GdipCreateSolidFill(color, &nativeBrush); }

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& p1, const TGPPointF& p2, ARGB color1, ARGB color2)
{
    // Every gradient constructor creates the brush with tile wrapping.
    lastResult = gfx::GdipCreateLineBrush(&p1, &p2, color1, color2, gfx::WrapModeTile, &nativeBrush);
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& p1, const TGPPoint& p2, ARGB color1, ARGB color2)
{
    lastResult = gfx::GdipCreateLineBrushI(&p1, &p2, color1, color2, gfx::WrapModeTile, &nativeBrush);
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, gfx::GpLinearGradientMode mode)
{
    lastResult = gfx::GdipCreateLineBrushFromRect(&rect, color1, color2, mode, gfx::WrapModeTile, &nativeBrush);
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, gfx::GpLinearGradientMode mode)
{
    lastResult = gfx::GdipCreateLineBrushFromRectI(&rect, color1, color2, mode, gfx::WrapModeTile, &nativeBrush);
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, float angle, bool isAngleScalable)
{
    lastResult = gfx::GdipCreateLineBrushFromRectWithAngle(&rect, color1, color2, angle, isAngleScalable,
                                                           gfx::WrapModeTile, &nativeBrush);
}
TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, float angle, bool isAngleScalable)
{
    lastResult = gfx::GdipCreateLineBrushFromRectWithAngleI(&rect, color1, color2, angle, isAngleScalable,
                                                            gfx::WrapModeTile, &nativeBrush);
}
Status TGPLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection)
{
    return Record(gfx::GdipSetLineGammaCorrection(nativeBrush, useGammaCorrection));
}
Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB* colors, const float* positions, int count)
{
    // colors and positions must each hold count entries.
    return Record(gfx::GdipSetLinePresetBlend(nativeBrush, colors, positions, count));
}

// --- pen ---

TGPPen::TGPPen(ARGB color, float width) { lastResult = gfx::GdipCreatePen1(color, width, gfx::UnitWorld, &nativePen); }
TGPPen::TGPPen(const TGPBrush* brush, float width)
{
    // A null brush passes a null native brush to the create call.
    lastResult = gfx::GdipCreatePen2(brush ? brush->Native() : nullptr, width, gfx::UnitWorld, &nativePen);
}
TGPPen::~TGPPen() { gfx::GdipDeletePen(nativePen); }

// The wrapper's class follows the pen's fill type; it adopts the fetched brush.
TGPBrush* TGPPen::GetBrush()
{
    // The wrapper is made with its default constructor and then given the pen's native fill. The
    // caller owns the returned wrapper, and deleting it deletes the fetched native brush through
    // ~TGPBrush.
    TGPBrush* brush = nullptr;
    switch (GetPenType()) {
    case gfx::PenTypeSolidColor: brush = new TGPSolidBrush(); break;
    case gfx::PenTypeHatchFill: brush = new TGPHatchBrush(); break;
    case gfx::PenTypeTextureFill: brush = new TGPTextureBrush(); break;
    // A path-gradient fill gets a plain TGPBrush wrapper.
    case gfx::PenTypePathGradient: brush = new TGPBrush(); break;
    case gfx::PenTypeLinearGradient: brush = new TGPLinearGradientBrush(); break;
    // For any other fill type, including a failed type read that left PenTypeUnknown, no wrapper
    // is made and null is returned.
    default: return nullptr;
    }
    gfx::GpBrush* native = nullptr;
    // The fetch status is recorded on the pen and also set on the new brush.
    brush->SetStatus(Record(gfx::GdipGetPenBrushFill(nativePen, &native)));
    brush->SetNativeBrush(native);
    return brush;
}

Status TGPPen::SetBrush(const TGPBrush* brush)
{
    return Record(gfx::GdipSetPenBrushFill(nativePen, brush ? brush->Native() : nullptr));
}

PenType TGPPen::GetPenType()
{
    // PenTypeUnknown is what remains when the read fails.
    PenType type = gfx::PenTypeUnknown;
    Record(gfx::GdipGetPenFillType(nativePen, &type));
    return type;
}

Status TGPPen::SetEndCap(LineCap endCap) { return Record(gfx::GdipSetPenEndCap(nativePen, endCap)); }
Status TGPPen::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}
gfx::GpDashStyle TGPPen::GetDashStyle()
{
    gfx::GpDashStyle d = gfx::DashStyleSolid;
    Record(gfx::GdipGetPenDashStyle(nativePen, &d));
    return d;
}
Status TGPPen::SetDashStyle(gfx::GpDashStyle style) { return Record(gfx::GdipSetPenDashStyle(nativePen, style)); }

// --- fonts ---

TGPFontFamily::TGPFontFamily(const std::string& name, const TGPFontCollection* collection)
{
    // A null collection passes a null native collection to the lookup.
    lastResult = gfx::GdipCreateFontFamilyFromName(name, collection ? collection->Native() : nullptr, &nativeFamily);
}

TGPFontFamily::~TGPFontFamily()
{
    // Shared families come from the generic getters, whose static pointers keep them for the whole
    // run, so they are never deleted.
    if (!FShared) gfx::GdipDeleteFontFamily(nativeFamily);
}

namespace {
// Wraps whatever native family came back, together with its status, even when the call failed.
TGPFontFamily* SharedFamily(gfx::GpStatus (*get)(gfx::GpFontFamily**))
{
    gfx::GpFontFamily* native = nullptr;
    const Status s = get(&native);
    return new TGPFontFamily(native, s);
}
}  // namespace

TGPFontFamily* TGPFontFamily::GenericSansSerif()
{
    // Built once on the first call. FShared is set so that deleting the wrapper never frees the
    // shared native family.
    static TGPFontFamily* f = [] { auto* r = SharedFamily(gfx::GdipGetGenericFontFamilySansSerif); r->FShared = true; return r; }();
    return f;
}
TGPFontFamily* TGPFontFamily::GenericSerif()
{
    static TGPFontFamily* f = [] { auto* r = SharedFamily(gfx::GdipGetGenericFontFamilySerif); r->FShared = true; return r; }();
    return f;
}
TGPFontFamily* TGPFontFamily::GenericMonospace()
{
    static TGPFontFamily* f = [] { auto* r = SharedFamily(gfx::GdipGetGenericFontFamilyMonospace); r->FShared = true; return r; }();
    return f;
}

std::string TGPFontFamily::GetFamilyName() const
{
    std::string name;
    // The name stays empty when the call fails.
    gfx::GdipGetFamilyName(nativeFamily, &name);
    return name;
}

TGPFont::TGPFont(const TGPFontFamily* family, float emSize, int style, gfx::GpUnit unit)
{
    // A null family passes a null native family to the create call.
    lastResult = gfx::GdipCreateFont(family ? family->Native() : nullptr, emSize, style, unit, &nativeFont);
}

TGPFont::TGPFont(const std::string& familyName, const TGPFontCollection* collection, float emSize, int style, gfx::GpUnit unit)
{
    // The family is looked up by name first, and the font is made only when a family came back.
    gfx::GpFontFamily* family = nullptr;
    lastResult = gfx::GdipCreateFontFamilyFromName(familyName, collection ? collection->Native() : nullptr, &family);
    if (family) lastResult = gfx::GdipCreateFont(family, emSize, style, unit, &nativeFont);
    gfx::GdipDeleteFontFamily(family);
    // A failure in either step falls back to the generic sans-serif family with the same size,
    // style and unit, and lastResult then reflects only that fallback. For example, an unknown
    // family name gives a sans-serif font.
    if (lastResult != gfx::Ok) {
        nativeFont = nullptr;
        lastResult = gfx::GdipCreateFont(TGPFontFamily::GenericSansSerif()->Native(), emSize, style, unit, &nativeFont);
    }
}

TGPFont::~TGPFont() { gfx::GdipDeleteFont(nativeFont); }

float TGPFont::GetSize() const
{
    // The size stays 0 when the read fails.
    float size = 0;
    gfx::GdipGetFontSize(nativeFont, &size);
    return size;
}

// --- paths ---

TGPGraphicsPath::TGPGraphicsPath(gfx::GpFillMode fillMode) { lastResult = gfx::GdipCreatePath(fillMode, &nativePath); }
TGPGraphicsPath::TGPGraphicsPath(const TGPPointF* points, const std::uint8_t* types, int count, gfx::GpFillMode fillMode)
{
    // points and types are parallel arrays of count entries each.
    lastResult = gfx::GdipCreatePath2(points, types, count, fillMode, &nativePath);
}
TGPGraphicsPath::~TGPGraphicsPath() { gfx::GdipDeletePath(nativePath); }

Status TGPGraphicsPath::AddCurve(const TGPPointF* points, int count)
{
    return Record(gfx::GdipAddPathCurve(nativePath, points, count));
}
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, int count)
{
    return Record(gfx::GdipAddPathCurveI(nativePath, points, count));
}
Status TGPGraphicsPath::AddCurve(const TGPPoint* points, int count, float tension)
{
    // tension sets how far the curve bends between its points.
    return Record(gfx::GdipAddPathCurve2I(nativePath, points, count, tension));
}
Status TGPGraphicsPath::AddString(const std::string& text, int length, const TGPFontFamily* family, int style,
                                  float emSize, const TGPPointF& origin, const TGPStringFormat* format)
{
    // Passes a rectangle of zero size at origin, so the text is laid out from that point.
    return AddString(text, length, family, style, emSize, TGPRectF{origin.X, origin.Y, 0, 0}, format);
}
Status TGPGraphicsPath::AddString(const std::string& text, int length, const TGPFontFamily* family, int style,
                                  float emSize, const TGPRectF& layoutRect, const TGPStringFormat* format)
{
    return Record(gfx::GdipAddPathString(nativePath, text, length, family ? family->Native() : nullptr, style, emSize,
                                         &layoutRect, format ? format->Native() : nullptr));
}
int TGPGraphicsPath::GetPointCount()
{
    // The count stays 0 when the read fails. Callers size the buffers for GetPathPoints and
    // GetPathTypes from this value.
    int count = 0;
    Record(gfx::GdipGetPointCount(nativePath, &count));
    return count;
}
Status TGPGraphicsPath::GetPathPoints(TGPPointF* points, int count)
{
    return Record(gfx::GdipGetPathPoints(nativePath, points, count));
}
Status TGPGraphicsPath::GetPathTypes(std::uint8_t* types, int count)
{
    return Record(gfx::GdipGetPathTypes(nativePath, types, count));
}
Status TGPGraphicsPath::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}
Status TGPGraphicsPath::Reset() { return Record(gfx::GdipResetPath(nativePath)); }
Status TGPGraphicsPath::CloseFigure() { return Record(gfx::GdipClosePathFigure(nativePath)); }
Status TGPGraphicsPath::StartFigure() { return Record(gfx::GdipStartPathFigure(nativePath)); }
Status TGPGraphicsPath::GetBounds(TGPRectF& bounds, const TGPPen* pen)
{
    // No transform is applied. A null pen gives the bounds of the path's geometry alone; a pen
    // widens them by its stroke.
    return Record(gfx::GdipGetPathWorldBounds(nativePath, &bounds, nullptr, pen ? pen->Native() : nullptr));
}
// The point and rectangle overloads forward to the float forms, so each call records its status
// once.
Status TGPGraphicsPath::AddLine(const TGPPointF& p1, const TGPPointF& p2) { return AddLine(p1.X, p1.Y, p2.X, p2.Y); }
Status TGPGraphicsPath::AddLine(float x1, float y1, float x2, float y2) { return Record(gfx::GdipAddPathLine(nativePath, x1, y1, x2, y2)); }
Status TGPGraphicsPath::AddLines(const TGPPoint* points, int count) { return Record(gfx::GdipAddPathLine2I(nativePath, points, count)); }
Status TGPGraphicsPath::AddRectangle(const TGPRectF& r) { return Record(gfx::GdipAddPathRectangle(nativePath, r.X, r.Y, r.Width, r.Height)); }
Status TGPGraphicsPath::AddRectangle(const TGPRect& r) { return Record(gfx::GdipAddPathRectangleI(nativePath, r.X, r.Y, r.Width, r.Height)); }
Status TGPGraphicsPath::AddArc(const TGPRectF& r, float start, float sweep) { return AddArc(r.X, r.Y, r.Width, r.Height, start, sweep); }
Status TGPGraphicsPath::AddArc(float x, float y, float w, float h, float start, float sweep)
{
    return Record(gfx::GdipAddPathArc(nativePath, x, y, w, h, start, sweep));
}
Status TGPGraphicsPath::AddEllipse(const TGPRectF& r) { return AddEllipse(r.X, r.Y, r.Width, r.Height); }
Status TGPGraphicsPath::AddEllipse(float x, float y, float w, float h) { return Record(gfx::GdipAddPathEllipse(nativePath, x, y, w, h)); }
Status TGPGraphicsPath::AddPie(const TGPRectF& r, float start, float sweep) { return AddPie(r.X, r.Y, r.Width, r.Height, start, sweep); }
Status TGPGraphicsPath::AddPie(float x, float y, float w, float h, float start, float sweep)
{
    return Record(gfx::GdipAddPathPie(nativePath, x, y, w, h, start, sweep));
}
Status TGPGraphicsPath::AddPolygon(const TGPPointF* points, int count) { return Record(gfx::GdipAddPathPolygon(nativePath, points, count)); }
Status TGPGraphicsPath::AddPolygon(const TGPPoint* points, int count) { return Record(gfx::GdipAddPathPolygonI(nativePath, points, count)); }
Status TGPGraphicsPath::AddBezier(const TGPPointF& p1, const TGPPointF& p2, const TGPPointF& p3, const TGPPointF& p4)
{
    return AddBezier(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
}
Status TGPGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    return Record(gfx::GdipAddPathBezier(nativePath, x1, y1, x2, y2, x3, y3, x4, y4));
}

}  // namespace grid
