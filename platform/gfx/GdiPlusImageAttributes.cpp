// GDI+ stand-in: image attributes, the colour adjustments applied to pictures and texture brushes.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/gfx/GdiPlusImpl.h"
#include "platform/rtl/Paths.h"

namespace gfx {

namespace {

struct Rgba {
    double R, G, B, A;  // 0..1, not premultiplied
};

// Splits the ARGB value into its four bytes, with alpha in the top byte, and scales each to 0..1.
// For example, 0x80FF0000 gives A≈0.502, R=1, G=0 and B=0.
Rgba FromArgb(ARGB c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, (c >> 24) / 255.0}; }

ARGB ToArgb(const Rgba& c)
{
    // Clamps to 0..1 before scaling, so matrix results such as 1.3 or -0.2 become 255 or 0 instead
    // of wrapping. A value of 0.5 gives lround(127.5)=128.
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return (byte(c.A) << 24) | (byte(c.R) << 16) | (byte(c.G) << 8) | byte(c.B);
}

// Reverses premultiplication with rounding: each channel becomes v*255/a, rounded and capped at
// 255. For example, 0x80400000 has a=128 and R=(64*255+64)/128=128.
ARGB Unpremultiplied(std::uint32_t p)
{
    const std::uint32_t a = p >> 24;
    // A fully transparent pixel keeps no colour, so it comes back as 0.
    if (a == 0) return 0;
    auto channel = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (channel((p >> 16) & 0xFF) << 16) | (channel((p >> 8) & 0xFF) << 8) | channel(p & 0xFF);
}

std::uint32_t Premultiplied(ARGB c)
{
    const std::uint32_t a = c >> 24;
    // Scales each channel by a/255 with rounding. For 0x80FF0000, R=(255*128+127)/255=128.
    auto channel = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (channel((c >> 16) & 0xFF) << 16) | (channel((c >> 8) & 0xFF) << 8) | channel(c & 0xFF);
}

// Treats the colour as the row vector (R,G,B,A,1) times the 5x5 matrix. Row 4 therefore adds a
// constant to each output, and the fifth column is never read.
Rgba Multiply(const ColorMatrix& m, const Rgba& c)
{
    const double in[5] = {c.R, c.G, c.B, c.A, 1.0};
    double out[4] = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i) out[j] += in[i] * m.m[i][j];
    return {out[0], out[1], out[2], out[3]};
}

bool InKeyRange(ARGB c, ARGB low, ARGB high)
{
    // Only red, green and blue are compared, each inclusively against the matching bytes of low
    // and high. Alpha is ignored, and a low byte above its high byte matches nothing.
    for (int shift : {16, 8, 0}) {
        const std::uint32_t v = (c >> shift) & 0xFF;
        if (v < ((low >> shift) & 0xFF) || v > ((high >> shift) & 0xFF)) return false;
    }
    return true;
}

// The intensity of one CMYK channel shown as a grey level: the more ink, the darker.
Rgba ChannelAsGray(const Rgba& c, GpColorChannelFlags channel)
{
    // The black amount is what the brightest channel leaves: white gives k=0 and black gives k=1.
    const double k = 1.0 - std::max({c.R, c.G, c.B});
    // Pure black makes k 1, so C, M and Y count as no ink instead of dividing by zero. For R=0.2,
    // G=0.6, B=0.6: k=0.4 and cyan=(1-0.2-0.4)/0.6≈0.667.
    auto ink = [k](double v) { return k >= 1.0 ? 0.0 : (1.0 - v - k) / (1.0 - k); };
    // Any channel value other than C, M or Y leaves the black amount k.
    double value = k;
    if (channel == ColorChannelFlagsC) value = ink(c.R);
    else if (channel == ColorChannelFlagsM) value = ink(c.G);
    else if (channel == ColorChannelFlagsY) value = ink(c.B);
    const double gray = 1.0 - value;
    return {gray, gray, gray, c.A};
}

// In order: the remap table, the colour key, the colour matrix, the threshold, the gamma and
// the output channel. NoOp switches the category's adjustments off.
ARGB Adjust(const GpColorAdjust& a, ARGB color)
{
    // NoOp skips every step below, the colour key included.
    if (a.NoOp) return color;
    // Only the first entry whose old colour equals the whole ARGB value, alpha included, applies.
    // Later duplicates are ignored.
    for (const ColorMap& entry : a.Remap)
        if (entry.oldColor == color) {
            color = entry.newColor;
            break;
        }
    // The key is tested on the remapped colour. A keyed colour becomes fully transparent and skips
    // the remaining steps.
    if (a.HasKey && InKeyRange(color, a.KeyLow, a.KeyHigh)) return 0;
    Rgba c = FromArgb(color);
    if (a.HasMatrix) {
        const bool gray = c.R == c.G && c.G == c.B;
        // Non-grey colours always take the main matrix, and grey ones take it only under the
        // default flag. Under AltGray they take the gray matrix if one was set; otherwise they
        // stay unchanged.
        if (!gray || a.MatrixFlags == ColorMatrixFlagsDefault) c = Multiply(a.Matrix, c);
        else if (a.MatrixFlags == ColorMatrixFlagsAltGray && a.HasGray) c = Multiply(a.Gray, c);
    }
    if (a.HasThreshold)
        for (double* v : {&c.R, &c.G, &c.B}) *v = *v > a.Threshold ? 1.0 : 0.0;
    if (a.HasGamma)
        for (double* v : {&c.R, &c.G, &c.B}) *v = std::pow(std::clamp(*v, 0.0, 1.0), double(a.Gamma));
    if (a.HasChannel) c = ChannelAsGray(c, a.Channel);
    return ToArgb(c);
}

const GpColorAdjust* Effective(const GpImageAttributes* attributes, GpColorAdjustType type)
{
    if (!attributes) return nullptr;
    // A specific category with any setting replaces the default category wholesale, with no
    // merging of the two. Types outside the range fall back to the default, and null means nothing
    // to apply.
    if (type > ColorAdjustTypeDefault && type < ColorAdjustTypeCount && attributes->Adjust[type].Any())
        return &attributes->Adjust[type];
    return attributes->Adjust[ColorAdjustTypeDefault].Any() ? &attributes->Adjust[ColorAdjustTypeDefault] : nullptr;
}

bool ValidType(GpColorAdjustType type) { return type >= ColorAdjustTypeDefault && type < ColorAdjustTypeCount; }

// Runs a change on the category's adjustments when the arguments are valid.
template <typename Change>
GpStatus Set(GpImageAttributes* attributes, GpColorAdjustType type, Change change)
{
    if (!attributes || !ValidType(type)) return InvalidParameter;
    // The change's own status is returned, so a rejected argument leaves the category as it was.
    return change(attributes->Adjust[type]);
}

}  // namespace

namespace gdip {

// Returns a copy of the premultiplied pixels. Each one is unpremultiplied, adjusted and
// premultiplied again, because the adjustments work on straight colour. With no effective
// adjustment the copy is returned unchanged.
std::vector<std::uint32_t> AdjustPixels(const GpImageAttributes* attributes, GpColorAdjustType type,
                                        const std::uint32_t* pixels, std::size_t count)
{
    std::vector<std::uint32_t> out(pixels, pixels + count);
    const GpColorAdjust* adjust = Effective(attributes, type);
    if (!adjust) return out;
    for (std::uint32_t& p : out) p = Premultiplied(Adjust(*adjust, Unpremultiplied(p)));
    return out;
}

}  // namespace gdip

GpStatus GdipCreateImageAttributes(GpImageAttributes** attributes)
{
    if (!attributes) return InvalidParameter;
    *attributes = new GpImageAttributes;
    return Ok;
}

GpStatus GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone)
{
    if (!attributes || !clone) return InvalidParameter;
    *clone = new GpImageAttributes(*attributes);
    return Ok;
}

GpStatus GdipDisposeImageAttributes(GpImageAttributes* attributes)
{
    if (!attributes) return InvalidParameter;
    delete attributes;
    return Ok;
}

GpStatus GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, GpColorAdjustType type)
{
    // Only the colour and gray matrices are dropped; the category's other settings stay.
    return Set(attributes, type, [](GpColorAdjust& a) {
        a.HasMatrix = false;
        a.HasGray = false;
        return Ok;
    });
}

GpStatus GdipResetImageAttributes(GpImageAttributes* attributes, GpColorAdjustType type)
{
    return Set(attributes, type, [](GpColorAdjust& a) {
        // Restores the default values for this category only.
        a = GpColorAdjust{};
        return Ok;
    });
}

GpStatus GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                           const ColorMatrix* colorMatrix, const ColorMatrix* grayMatrix,
                                           GpColorMatrixFlags flags)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        if (!enable) {
            // Disabling clears both matrices without checking the other arguments.
            a.HasMatrix = a.HasGray = false;
            return Ok;
        }
        if (!colorMatrix || flags < ColorMatrixFlagsDefault || flags > ColorMatrixFlagsAltGray) return InvalidParameter;
        // AltGray needs a gray matrix. Under the other flags a supplied gray matrix is still
        // stored.
        if (flags == ColorMatrixFlagsAltGray && !grayMatrix) return InvalidParameter;
        a.HasMatrix = true;
        a.Matrix = *colorMatrix;
        a.HasGray = grayMatrix != nullptr;
        if (grayMatrix) a.Gray = *grayMatrix;
        a.MatrixFlags = flags;
        return Ok;
    });
}

GpStatus GdipSetImageAttributesThreshold(GpImageAttributes* attributes, GpColorAdjustType type, bool enable, REAL threshold)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        a.HasThreshold = enable;
        // The value is stored even when disabling.
        a.Threshold = threshold;
        return Ok;
    });
}

GpStatus GdipSetImageAttributesGamma(GpImageAttributes* attributes, GpColorAdjustType type, bool enable, REAL gamma)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        // Zero or negative gamma is rejected only when enabling.
        if (enable && gamma <= 0) return InvalidParameter;
        a.HasGamma = enable;
        a.Gamma = gamma;
        return Ok;
    });
}

GpStatus GdipSetImageAttributesNoOp(GpImageAttributes* attributes, GpColorAdjustType type, bool enable)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        a.NoOp = enable;
        return Ok;
    });
}

GpStatus GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                         ARGB colorLow, ARGB colorHigh)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        a.HasKey = enable;
        // The bounds are stored even when disabling.
        a.KeyLow = colorLow;
        a.KeyHigh = colorHigh;
        return Ok;
    });
}

GpStatus GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                             GpColorChannelFlags channel)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        // The channel range is checked only when enabling.
        if (enable && (channel < ColorChannelFlagsC || channel >= ColorChannelFlagsLast)) return InvalidParameter;
        a.HasChannel = enable;
        a.Channel = channel;
        return Ok;
    });
}

// Colour profiles are not applied by this layer: a profile file is checked and remembered,
// and the output channel is produced from the plain CMYK conversion.
GpStatus GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes, GpColorAdjustType type,
                                                         bool enable, const std::string& fileName)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        if (!enable) {
            a.Profile.clear();
            return Ok;
        }
        std::error_code error;
        // The mapped path is used only for the existence check; the name as given is what gets
        // stored.
        if (fileName.empty() || !std::filesystem::is_regular_file(rtl::MapPath(fileName), error)) return FileNotFound;
        a.Profile = fileName;
        return Ok;
    });
}

GpStatus GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                          unsigned mapSize, const ColorMap* map)
{
    return Set(attributes, type, [&](GpColorAdjust& a) {
        if (!enable) {
            a.Remap.clear();
            return Ok;
        }
        // Enabling needs at least one entry, and the new table replaces the old one rather than
        // merging with it.
        if (!map || mapSize == 0) return InvalidParameter;
        a.Remap.assign(map, map + mapSize);
        return Ok;
    });
}

GpStatus GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB color, bool clamp)
{
    // The wrap mode belongs to the whole attributes object rather than to a category.
    if (!attributes || wrap < WrapModeTile || wrap > WrapModeClamp) return InvalidParameter;
    attributes->HasWrap = true;
    attributes->Wrap = wrap;
    attributes->WrapColor = color;
    attributes->Clamp = clamp;
    return Ok;
}

GpStatus GdipGetImageAttributesAdjustedPalette(const GpImageAttributes* attributes, ColorPalette* palette,
                                               GpColorAdjustType type)
{
    // Unlike the setters, this call rejects the default category as the requested type.
    if (!attributes || !palette || !ValidType(type) || type == ColorAdjustTypeDefault) return InvalidParameter;
    const GpColorAdjust* adjust = Effective(attributes, type);
    if (!adjust) return Ok;
    // Palette entries are adjusted in place as straight colours, with no premultiplication.
    for (ARGB& entry : palette->Entries) entry = Adjust(*adjust, entry);
    return Ok;
}

}  // namespace gfx
