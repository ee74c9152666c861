// GDI+ object layer: image attributes, the colour adjustments of pictures and texture brushes.
#include "grid/foundation/ExtGDIP.h"

namespace grid {

// The creation status is stored without Record, so it is the first thing GetLastStatus reports.
TGPImageAttributes::TGPImageAttributes() { lastResult = gfx::GdipCreateImageAttributes(&nativeImageAttr); }
TGPImageAttributes::~TGPImageAttributes() { gfx::GdipDisposeImageAttributes(nativeImageAttr); }

// Stores only failures, so the most recent error survives later successful calls until
// GetLastStatus resets it.
Status TGPImageAttributes::Record(Status s)
{
    if (s != gfx::Ok) lastResult = s;
    return s;
}

// Returns the stored status and resets it to Ok, so two calls in a row give the error first and
// then Ok.
Status TGPImageAttributes::GetLastStatus()
{
    const Status s = lastResult;
    lastResult = gfx::Ok;
    return s;
}

TGPImageAttributes* TGPImageAttributes::Clone()
{
    gfx::GpImageAttributes* clone = nullptr;
    // The status is recorded on this object and is also passed to the new wrapper, so both report
    // a failed clone.
    const Status s = Record(gfx::GdipCloneImageAttributes(nativeImageAttr, &clone));
    return new TGPImageAttributes(clone, s);
}

// Each ColorAdjustType keeps its own settings, so these calls change only the type they are given.
Status TGPImageAttributes::SetToIdentity(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesToIdentity(nativeImageAttr, type));
}

Status TGPImageAttributes::Reset(ColorAdjustType type) { return Record(gfx::GdipResetImageAttributes(nativeImageAttr, type)); }

// The true flag turns the matrix on. No gray matrix is passed, and mode says which pixels the
// matrix applies to.
Status TGPImageAttributes::SetColorMatrix(const ColorMatrix& colorMatrix, ColorMatrixFlags mode, ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesColorMatrix(nativeImageAttr, type, true, &colorMatrix, nullptr, mode));
}

// Each Clear method calls the same flat function as its Set method with the flag false. The values
// passed with it are only placeholders.
Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesColorMatrix(nativeImageAttr, type, false, nullptr, nullptr,
                                                         gfx::ColorMatrixFlagsDefault));
}

Status TGPImageAttributes::SetColorMatrices(const ColorMatrix& colorMatrix, const ColorMatrix& grayMatrix,
                                            ColorMatrixFlags mode, ColorAdjustType type)
{
    // Like SetColorMatrix, but it also passes grayMatrix for the pixels that mode marks as gray.
    return Record(gfx::GdipSetImageAttributesColorMatrix(nativeImageAttr, type, true, &colorMatrix, &grayMatrix, mode));
}

// Uses the same disabling call as ClearColorMatrix, since that call already passes no matrices.
Status TGPImageAttributes::ClearColorMatrices(ColorAdjustType type) { return ClearColorMatrix(type); }

Status TGPImageAttributes::SetThreshold(float threshold, ColorAdjustType type)
{
    // threshold is the cut-off for each colour channel when the setting is on.
    return Record(gfx::GdipSetImageAttributesThreshold(nativeImageAttr, type, true, threshold));
}

Status TGPImageAttributes::ClearThreshold(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesThreshold(nativeImageAttr, type, false, 0.0f));
}

Status TGPImageAttributes::SetGamma(float gamma, ColorAdjustType type)
{
    // gamma applies only while enabled. ClearGamma turns it off, and its 0 is never used as a
    // gamma value.
    return Record(gfx::GdipSetImageAttributesGamma(nativeImageAttr, type, true, gamma));
}

Status TGPImageAttributes::ClearGamma(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesGamma(nativeImageAttr, type, false, 0.0f));
}

// NoOp turns off colour adjustment for this type without throwing away the stored settings.
Status TGPImageAttributes::SetNoOp(ColorAdjustType type) { return Record(gfx::GdipSetImageAttributesNoOp(nativeImageAttr, type, true)); }

Status TGPImageAttributes::ClearNoOp(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesNoOp(nativeImageAttr, type, false));
}

Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type)
{
    // Colours from colorLow to colorHigh become transparent.
    return Record(gfx::GdipSetImageAttributesColorKeys(nativeImageAttr, type, true, colorLow, colorHigh));
}

Status TGPImageAttributes::ClearColorKey(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesColorKeys(nativeImageAttr, type, false, 0, 0));
}

Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesOutputChannel(nativeImageAttr, type, true, channelFlags));
}

Status TGPImageAttributes::ClearOutputChannel(ColorAdjustType type)
{
    // ColorChannelFlagsLast only fills the argument slot, because the channel is disabled.
    return Record(gfx::GdipSetImageAttributesOutputChannel(nativeImageAttr, type, false, gfx::ColorChannelFlagsLast));
}

Status TGPImageAttributes::SetOutputChannelColorProfile(const std::string& colorProfileFilename, ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, true, colorProfileFilename));
}

Status TGPImageAttributes::ClearOutputChannelColorProfile(ColorAdjustType type)
{
    // The empty name only fills the argument slot when the profile is turned off.
    return Record(gfx::GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, false, std::string()));
}

Status TGPImageAttributes::SetRemapTable(unsigned mapSize, const ColorMap* map, ColorAdjustType type)
{
    // map points to mapSize pairs of old and new colours.
    return Record(gfx::GdipSetImageAttributesRemapTable(nativeImageAttr, type, true, mapSize, map));
}

Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type)
{
    return Record(gfx::GdipSetImageAttributesRemapTable(nativeImageAttr, type, false, 0, nullptr));
}

Status TGPImageAttributes::SetBrushRemapTable(unsigned mapSize, const ColorMap* map)
{
    // SetBrushRemapTable and ClearBrushRemapTable fix the type to ColorAdjustTypeBrush and
    // otherwise work like the general remap calls.
    return SetRemapTable(mapSize, map, gfx::ColorAdjustTypeBrush);
}

Status TGPImageAttributes::ClearBrushRemapTable() { return ClearRemapTable(gfx::ColorAdjustTypeBrush); }

Status TGPImageAttributes::SetWrapMode(WrapMode wrap, ARGB color, bool clamp)
{
    // Applies to all adjust types. color is used outside the image when the wrap mode clamps, and
    // clamp is passed on as given.
    return Record(gfx::GdipSetImageAttributesWrapMode(nativeImageAttr, wrap, color, clamp));
}

Status TGPImageAttributes::GetAdjustedPalette(ColorPalette* colorPalette, ColorAdjustType colorAdjustType)
{
    // Adjusts the caller's palette in place, using the settings for colorAdjustType.
    return Record(gfx::GdipGetImageAttributesAdjustedPalette(nativeImageAttr, colorPalette, colorAdjustType));
}

}  // namespace grid
