// The GDI+ flat interface stand-in: images, graphics, matrices, regions, brushes, pens, fonts, text,
// paths and image attributes drawn with cairo, returning the platform's status codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rtl {
// Stream loads and saves only take pointers to it, so a forward declaration is enough.
class TStream;
}

namespace gfx {

// GdipCreateFromHDC takes a pointer to it and GdipGetDC hands one out; nothing here needs its full
// type.
class TCanvas;

// Calls that return a status report through this. Ok is 0, so status != Ok catches every failure
// code, and the values run from 0 to 20 with no gaps.
enum GpStatus {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};
using Status = GpStatus;

using ARGB = std::uint32_t;
using REAL = float;

// Every field of these point and rectangle records starts at 0, so a default-constructed one is
// the origin or an empty rectangle at the origin.
struct GpPointF {
    REAL X = 0;
    REAL Y = 0;
};
struct GpPoint {
    int X = 0;
    int Y = 0;
};
// Width and Height reach out from (X, Y), so {10, 20, 30, 40} spans x from 10 to 40 and y from 20
// to 60.
struct GpRectF {
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
};
struct GpRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// It has no member initialisers, so write GUID g{} to get a zeroed value. The defaulted ==
// compares Data1, Data2, Data3 and all eight Data4 bytes, which is how a format from
// GdipGetImageRawFormat is matched against the ImageFormat constants.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
    friend bool operator==(const GUID&, const GUID&) = default;
};

// Raw image formats, with the platform's published identifiers.
extern const GUID ImageFormatUndefined;
extern const GUID ImageFormatMemoryBMP;
extern const GUID ImageFormatBMP;
extern const GUID ImageFormatEMF;
extern const GUID ImageFormatWMF;
extern const GUID ImageFormatJPEG;
extern const GUID ImageFormatPNG;
extern const GUID ImageFormatGIF;
extern const GUID ImageFormatTIFF;
extern const GUID ImageFormatEXIF;
extern const GUID ImageFormatIcon;
// These dimension identifiers are passed by address to GdipImageGetFrameCount and
// GdipImageSelectActiveFrame.
extern const GUID FrameDimensionTime;
extern const GUID FrameDimensionPage;

using PixelFormat = int;
// These are flag bits inside the format values: format & PixelFormatIndexed is nonzero for
// 0x00030803, format & PixelFormatAlpha is nonzero for 0x0026200A and 0x000E200B, and the 24- and
// 32-bit RGB values pass neither test.
constexpr PixelFormat PixelFormatIndexed = 0x00010000;
constexpr PixelFormat PixelFormatAlpha = 0x00040000;
constexpr PixelFormat PixelFormat8bppIndexed = 0x00030803;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

// Units for pen widths and font sizes (GdipCreatePen1, GdipCreateFont) and for the source
// rectangle of GdipDrawImageRectRect; they count up from UnitWorld = 0.
enum GpUnit { UnitWorld, UnitDisplay, UnitPixel, UnitPoint, UnitInch, UnitDocument, UnitMillimeter };
// These are bits, not choices: Bold | Italic is 3, the same as FontStyleBoldItalic, and Underline
// (4) and Strikeout (8) add to either, so Bold | Underline is 5. GdipCreateFont and
// GdipAddPathString take the combination as an int.
enum GpFontStyle { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleBoldItalic = 3, FontStyleUnderline = 4, FontStyleStrikeout = 8 };
// Invalid is -1, so Default is 0 and the rest count on from there; the interpolation and
// compositing enums follow the same pattern.
enum GpSmoothingMode { SmoothingModeInvalid = -1, SmoothingModeDefault, SmoothingModeHighSpeed, SmoothingModeHighQuality, SmoothingModeNone, SmoothingModeAntiAlias };
enum GpInterpolationMode {
    InterpolationModeInvalid = -1, InterpolationModeDefault, InterpolationModeLowQuality, InterpolationModeHighQuality,
    InterpolationModeBilinear, InterpolationModeBicubic, InterpolationModeNearestNeighbor,
    InterpolationModeHighQualityBilinear, InterpolationModeHighQualityBicubic
};
enum GpTextRenderingHint {
    TextRenderingHintSystemDefault, TextRenderingHintSingleBitPerPixelGridFit, TextRenderingHintSingleBitPerPixel,
    TextRenderingHintAntiAliasGridFit, TextRenderingHintAntiAlias, TextRenderingHintClearTypeGridFit
};
// One type is shared by the Align and LineAlign setters and getters of string formats.
enum GpStringAlignment { StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar };
enum GpStringTrimming {
    StringTrimmingNone, StringTrimmingCharacter, StringTrimmingWord, StringTrimmingEllipsisCharacter,
    StringTrimmingEllipsisWord, StringTrimmingEllipsisPath
};
enum GpHotkeyPrefix { HotkeyPrefixNone, HotkeyPrefixShow, HotkeyPrefixHide };
// These are separate bits (0x1000 and 0x4000) that combine with |, giving 0x5000 for both; they
// reach GdipCreateStringFormat or GdipSetStringFormatFlags as an int.
constexpr int StringFormatFlagsNoWrap = 0x00001000;
constexpr int StringFormatFlagsNoClip = 0x00004000;
// Chosen once per path at GdipCreatePath or GdipCreatePath2, and per call for polygon fills.
enum GpFillMode { FillModeAlternate, FillModeWinding };
// Taken by gradient brushes, textures and image attributes; Tile is 0 and Clamp is 4.
enum GpWrapMode { WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipY, WrapModeTileFlipXY, WrapModeClamp };
enum GpLinearGradientMode {
    LinearGradientModeHorizontal, LinearGradientModeVertical, LinearGradientModeForwardDiagonal,
    LinearGradientModeBackwardDiagonal
};
// Tells clip setters and region combines how a new shape joins the existing one; Replace is 0.
enum GpCombineMode { CombineModeReplace, CombineModeIntersect, CombineModeUnion, CombineModeXor, CombineModeExclude, CombineModeComplement };
enum GpDashStyle { DashStyleSolid, DashStyleDash, DashStyleDot, DashStyleDashDot, DashStyleDashDotDot, DashStyleCustom };
// GdipGetBrushType reports this, and it is the only way to tell apart the solid fill, hatch,
// texture and line gradient aliases below, since they are all GpBrush.
enum GpBrushType { BrushTypeSolidColor, BrushTypeHatchFill, BrushTypeTextureFill, BrushTypePathGradient, BrushTypeLinearGradient };
enum GpImageType { ImageTypeUnknown, ImageTypeBitmap, ImageTypeMetafile };
enum GpMatrixOrder { MatrixOrderPrepend, MatrixOrderAppend };
// Matches the brush types number for number, so a GpBrushType value maps straight onto a pen type;
// PenTypeUnknown (-1) lies outside that range.
enum GpPenType {
    PenTypeSolidColor = BrushTypeSolidColor, PenTypeHatchFill = BrushTypeHatchFill, PenTypeTextureFill = BrushTypeTextureFill,
    PenTypePathGradient = BrushTypePathGradient, PenTypeLinearGradient = BrushTypeLinearGradient, PenTypeUnknown = -1
};
// cap & 0x10 is set for every anchor from 0x10 to 0x14, and also for LineCapCustom (0xff), but for
// none of the four plain caps 0 to 3.
enum GpLineCap {
    LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3, LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11, LineCapRoundAnchor = 0x12, LineCapDiamondAnchor = 0x13, LineCapArrowAnchor = 0x14,
    LineCapCustom = 0xff
};
enum GpCompositingQuality {
    CompositingQualityInvalid = -1, CompositingQualityDefault, CompositingQualityHighSpeed, CompositingQualityHighQuality,
    CompositingQualityGammaCorrected, CompositingQualityAssumeLinear
};
// Point types of a path: the kind in the low bits, the figure's closing flag in the high bit.
constexpr std::uint8_t PathPointTypeStart = 0;
// A type byte is a kind ORed with flags. For example, 0x81 is a line point that closes its figure,
// and masking it with PathPointTypePathTypeMask gives back 1.
constexpr std::uint8_t PathPointTypeLine = 1;
constexpr std::uint8_t PathPointTypeBezier = 3;
constexpr std::uint8_t PathPointTypePathTypeMask = 0x07;
constexpr std::uint8_t PathPointTypeCloseSubpath = 0x80;
// HatchStyleTotal counts the 53 distinct styles (0 to 52) and HatchStyleMax is 52.
// HatchStyleLargeGrid reuses Cross's value 4, so a switch over these values cannot list both.
enum GpHatchStyle {
    HatchStyleHorizontal, HatchStyleVertical, HatchStyleForwardDiagonal, HatchStyleBackwardDiagonal, HatchStyleCross,
    HatchStyleDiagonalCross, HatchStyle05Percent, HatchStyle10Percent, HatchStyle20Percent, HatchStyle25Percent,
    HatchStyle30Percent, HatchStyle40Percent, HatchStyle50Percent, HatchStyle60Percent, HatchStyle70Percent,
    HatchStyle75Percent, HatchStyle80Percent, HatchStyle90Percent, HatchStyleLightDownwardDiagonal,
    HatchStyleLightUpwardDiagonal, HatchStyleDarkDownwardDiagonal, HatchStyleDarkUpwardDiagonal,
    HatchStyleWideDownwardDiagonal, HatchStyleWideUpwardDiagonal, HatchStyleLightVertical, HatchStyleLightHorizontal,
    HatchStyleNarrowVertical, HatchStyleNarrowHorizontal, HatchStyleDarkVertical, HatchStyleDarkHorizontal,
    HatchStyleDashedDownwardDiagonal, HatchStyleDashedUpwardDiagonal, HatchStyleDashedHorizontal,
    HatchStyleDashedVertical, HatchStyleSmallConfetti, HatchStyleLargeConfetti, HatchStyleZigZag, HatchStyleWave,
    HatchStyleDiagonalBrick, HatchStyleHorizontalBrick, HatchStyleWeave, HatchStylePlaid, HatchStyleDivot,
    HatchStyleDottedGrid, HatchStyleDottedDiamond, HatchStyleShingle, HatchStyleTrellis, HatchStyleSphere,
    HatchStyleSmallGrid, HatchStyleSmallCheckerBoard, HatchStyleLargeCheckerBoard, HatchStyleOutlinedDiamond,
    HatchStyleSolidDiamond, HatchStyleTotal,
    HatchStyleLargeGrid = HatchStyleCross, HatchStyleMin = HatchStyleHorizontal, HatchStyleMax = HatchStyleTotal - 1
};
enum GpColorMatrixFlags { ColorMatrixFlagsDefault, ColorMatrixFlagsSkipGrays, ColorMatrixFlagsAltGray };
// C, M, Y and K are 0 to 3 for GdipSetImageAttributesOutputChannel; Last is 4.
enum GpColorChannelFlags { ColorChannelFlagsC, ColorChannelFlagsM, ColorChannelFlagsY, ColorChannelFlagsK, ColorChannelFlagsLast };
// Default to Text are the five categories, 0 to 4, matching ColorAdjustTypeCount; Any is 6, past
// the count.
enum GpColorAdjustType {
    ColorAdjustTypeDefault, ColorAdjustTypeBitmap, ColorAdjustTypeBrush, ColorAdjustTypePen, ColorAdjustTypeText,
    ColorAdjustTypeCount, ColorAdjustTypeAny
};
// Values for the int intention of GdipFlush.
enum GpFlushIntention { FlushIntentionFlush, FlushIntentionSync };
// There are only eight distinct results. The FlipY and FlipXY names alias them because a vertical
// flip equals a 180-degree turn plus a horizontal flip, and flipping both ways equals a 180-degree
// turn; for example, Rotate90FlipY is Rotate270FlipX (7).
enum GpRotateFlipType {
    RotateNoneFlipNone, Rotate90FlipNone, Rotate180FlipNone, Rotate270FlipNone, RotateNoneFlipX, Rotate90FlipX,
    Rotate180FlipX, Rotate270FlipX,
    RotateNoneFlipY = Rotate180FlipX, Rotate90FlipY = Rotate270FlipX, Rotate180FlipY = RotateNoneFlipX,
    Rotate270FlipY = Rotate90FlipX, RotateNoneFlipXY = Rotate180FlipNone, Rotate90FlipXY = Rotate270FlipNone,
    Rotate180FlipXY = RotateNoneFlipNone, Rotate270FlipXY = Rotate90FlipNone
};

// Colour adjustment records of image attributes: a 5 x 5 matrix over (r, g, b, a, 1) with the
// colour as a row vector, a palette, and one entry of a colour remap table.
struct ColorMatrix {
    // Indexed m[row][column]. With the colour as a row vector, output channel j is the sum over i
    // of input i times m[i][j], so m[3][3] = 0.5 on an identity halves alpha, and row 4 holds
    // offsets added to each channel. There are no initialisers, so start from ColorMatrix{}.
    REAL m[5][5];
};
// One pair of a remap table; GdipSetImageAttributesRemapTable reads mapSize of these from its map
// pointer. There are no initialisers here either.
struct ColorMap {
    ARGB oldColor;
    ARGB newColor;
};
// Entries carries its own size, so no count field is needed; Flags starts at 0.
struct ColorPalette {
    unsigned Flags = 0;
    std::vector<ARGB> Entries;
};

// These are opaque handles known only through pointers. Callers get them from the create, load and
// clone calls and hand them back to the delete or dispose call for their kind.
struct GpGraphics;
struct GpImage;
struct GpBrush;
struct GpPen;
struct GpFontFamily;
struct GpFont;
struct GpFontCollection;
struct GpStringFormat;
struct GpPath;
struct GpImageAttributes;
struct GpMatrix;
struct GpRegion;
using GpTexture = GpBrush;
using GpHatch = GpBrush;
using GpBitmap = GpImage;
using GpSolidFill = GpBrush;
using GpLineGradient = GpBrush;

// --- start-up and memory ---
struct GdiplusStartupInput {
    // Defaults to 1, and GdiplusStartupInput in{} keeps these defaults rather than zeroing them.
    std::uint32_t GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    bool SuppressBackgroundThread = false;
    bool SuppressExternalCodecs = false;
};
struct GdiplusStartupOutput {
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};
// The token written here is the one to pass back to GdiplusShutdown; GdiplusStarted reports
// whether the layer is up.
GpStatus GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(std::uintptr_t token);
bool GdiplusStarted();
// Memory from the layer; none while it is not started.
void* GdipAlloc(std::size_t size);
void GdipFree(void* ptr);

// --- graphics ---
GpStatus GdipCreateFromHDC(TCanvas* hdc, GpGraphics** graphics);
// Gives a graphics that draws onto an image instead of a canvas.
GpStatus GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics);
GpStatus GdipDeleteGraphics(GpGraphics* graphics);
// intention is a plain int, so FlushIntentionFlush or FlushIntentionSync pass by implicit
// conversion.
GpStatus GdipFlush(GpGraphics* graphics, int intention);
GpStatus GdipGraphicsClear(GpGraphics* graphics, ARGB color);
GpStatus GdipSetSmoothingMode(GpGraphics* graphics, GpSmoothingMode mode);
GpStatus GdipGetSmoothingMode(GpGraphics* graphics, GpSmoothingMode* mode);
GpStatus GdipSetInterpolationMode(GpGraphics* graphics, GpInterpolationMode mode);
GpStatus GdipGetInterpolationMode(GpGraphics* graphics, GpInterpolationMode* mode);
GpStatus GdipSetTextRenderingHint(GpGraphics* graphics, GpTextRenderingHint hint);
GpStatus GdipGetTextRenderingHint(GpGraphics* graphics, GpTextRenderingHint* hint);
// order is a plain int in these world transform calls, so MatrixOrderPrepend (0) or
// MatrixOrderAppend (1) pass by implicit conversion; the rule is the same as for the matrix calls.
GpStatus GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, int order);
GpStatus GdipScaleWorldTransform(GpGraphics* graphics, REAL sx, REAL sy, int order);
GpStatus GdipRotateWorldTransform(GpGraphics* graphics, REAL angle, int order);
GpStatus GdipResetWorldTransform(GpGraphics* graphics);
// Float and integer forms of one call; mode says how the rectangle joins the clip already set.
GpStatus GdipSetClipRect(GpGraphics* graphics, REAL x, REAL y, REAL width, REAL height, GpCombineMode mode);
GpStatus GdipSetClipRectI(GpGraphics* graphics, int x, int y, int width, int height, GpCombineMode mode);
GpStatus GdipResetClip(GpGraphics* graphics);
// The canvas the graphics draws on, for drawing with it directly until it is released.
GpStatus GdipGetDC(GpGraphics* graphics, TCanvas** hdc);
// Ends the direct drawing begun by GdipGetDC; hand back the same canvas pointer that call gave.
GpStatus GdipReleaseDC(GpGraphics* graphics, TCanvas* hdc);
GpStatus GdipSetCompositingQuality(GpGraphics* graphics, GpCompositingQuality quality);
GpStatus GdipGetCompositingQuality(GpGraphics* graphics, GpCompositingQuality* quality);

// --- images ---
GpStatus GdipLoadImageFromStream(rtl::TStream* stream, GpImage** image);
GpStatus GdipLoadImageFromStreamICM(rtl::TStream* stream, GpImage** image);
// size counts the bytes at data.
GpStatus GdipLoadImageFromBytes(const std::uint8_t* data, std::size_t size, GpImage** image);
GpStatus GdipLoadImageFromFile(const std::string& fileName, GpImage** image);
GpStatus GdipLoadImageFromFileICM(const std::string& fileName, GpImage** image);
// stride is the byte distance between rows, so a 100-pixel row of PixelFormat32bppARGB needs at
// least 400. GpBitmap is GpImage, so the result goes to GdipDisposeImage.
GpStatus GdipCreateBitmapFromScan0(int width, int height, int stride, PixelFormat format, std::uint8_t* scan0, GpBitmap** bitmap);
GpStatus GdipDisposeImage(GpImage* image);
GpStatus GdipGetImageWidth(GpImage* image, unsigned* width);
GpStatus GdipGetImageHeight(GpImage* image, unsigned* height);
GpStatus GdipGetImageRawFormat(GpImage* image, GUID* format);
GpStatus GdipGetImagePixelFormat(GpImage* image, PixelFormat* format);
GpStatus GdipGetImageType(GpImage* image, GpImageType* type);
GpStatus GdipImageGetFrameCount(GpImage* image, const GUID* dimension, unsigned* count);
// index counts from 0 within the dimension passed, so it stays below the count
// GdipImageGetFrameCount gives for that same dimension.
GpStatus GdipImageSelectActiveFrame(GpImage* image, const GUID* dimension, unsigned index);
// Reads one pixel as 0xAARRGGBB; because GpBitmap is GpImage, any image handle type-checks here.
GpStatus GdipBitmapGetPixel(GpBitmap* bitmap, int x, int y, ARGB* color);
// A copy scaled to the size (120 x 120 when both are 0).
GpStatus GdipGetImageThumbnail(GpImage* image, unsigned width, unsigned height, GpImage** thumbnail, void* callback,
                               void* callbackData);
GpStatus GdipSaveImageToStream(GpImage* image, rtl::TStream* stream, const GUID* encoder, const void* params);
// Adding a frame to a multi-frame file: no encoder here writes several frames.
GpStatus GdipSaveAddImage(GpImage* image, GpImage* newImage, const void* params);
// Takes any GpRotateFlipType name, aliases included, since they share the eight values.
GpStatus GdipImageRotateFlip(GpImage* image, GpRotateFlipType type);
GpStatus GdipSaveImageToFile(GpImage* image, const std::string& fileName, const GUID* encoder, const void* params);
// Draws at (x, y) with no target size; the Rect forms scale the image into a width and height.
GpStatus GdipDrawImageI(GpGraphics* graphics, GpImage* image, int x, int y);
GpStatus GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, int x, int y, int width, int height);
// Copies the source rectangle, measured in srcUnit, into the destination rectangle, and attributes
// brings colour adjustments along.
GpStatus GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, REAL dstx, REAL dsty, REAL dstwidth,
                               REAL dstheight, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight, GpUnit srcUnit,
                               const GpImageAttributes* attributes, void* callback, void* callbackData);

// --- brushes and pens ---
GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
GpStatus GdipCreateLineBrush(const GpPointF* point1, const GpPointF* point2, ARGB color1, ARGB color2,
                             GpWrapMode wrap, GpLineGradient** brush);
GpStatus GdipCreateLineBrushI(const GpPoint* point1, const GpPoint* point2, ARGB color1, ARGB color2,
                              GpWrapMode wrap, GpLineGradient** brush);
GpStatus GdipCreateLineBrushFromRect(const GpRectF* rect, ARGB color1, ARGB color2, GpLinearGradientMode mode,
                                     GpWrapMode wrap, GpLineGradient** brush);
GpStatus GdipCreateLineBrushFromRectI(const GpRect* rect, ARGB color1, ARGB color2, GpLinearGradientMode mode,
                                      GpWrapMode wrap, GpLineGradient** brush);
GpStatus GdipCreateLineBrushFromRectWithAngle(const GpRectF* rect, ARGB color1, ARGB color2, REAL angle,
                                              bool isAngleScalable, GpWrapMode wrap, GpLineGradient** brush);
// colors and positions are parallel arrays of count entries each.
GpStatus GdipSetLinePresetBlend(GpLineGradient* brush, const ARGB* colors, const REAL* positions, int count);
GpStatus GdipSetLineGammaCorrection(GpLineGradient* brush, bool useGammaCorrection);
GpStatus GdipGetBrushType(GpBrush* brush, GpBrushType* type);
// Deletes any of the GpBrush aliases: solid fill, hatch, texture or line gradient.
GpStatus GdipDeleteBrush(GpBrush* brush);
// width is measured in unit.
GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen);
GpStatus GdipSetPenDashStyle(GpPen* pen, GpDashStyle style);
GpStatus GdipGetPenDashStyle(GpPen* pen, GpDashStyle* style);
GpStatus GdipDeletePen(GpPen* pen);
// A pen that strokes with a copy of the brush.
GpStatus GdipCreatePen2(const GpBrush* brush, REAL width, GpUnit unit, GpPen** pen);
// A new brush like the pen's fill (the caller deletes it).
GpStatus GdipGetPenBrushFill(GpPen* pen, GpBrush** brush);
GpStatus GdipSetPenBrushFill(GpPen* pen, const GpBrush* brush);
// Reports a GpPenType, which lines up with GdipGetBrushType's number for the same fill.
GpStatus GdipGetPenFillType(GpPen* pen, GpPenType* type);
// The cap of the lines' ends (a stroke's start takes the same cap).
GpStatus GdipSetPenEndCap(GpPen* pen, GpLineCap cap);
// Integer form of GdipCreateLineBrushFromRectWithAngle, taking a GpRect.
GpStatus GdipCreateLineBrushFromRectWithAngleI(const GpRect* rect, ARGB color1, ARGB color2, REAL angle,
                                               bool isAngleScalable, GpWrapMode wrap, GpLineGradient** brush);

// --- filling and drawing ---
GpStatus GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipFillRectangleI(GpGraphics* graphics, GpBrush* brush, int x, int y, int width, int height);
// Fills the ellipse inside the rectangle at (x, y) of the given width and height.
GpStatus GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipFillEllipseI(GpGraphics* graphics, GpBrush* brush, int x, int y, int width, int height);
GpStatus GdipDrawEllipseI(GpGraphics* graphics, GpPen* pen, int x, int y, int width, int height);
// (x1, y1) and (x4, y4) are the ends and the middle two points are controls. GdipDrawBeziers
// chains such curves, so 7 points make two curves that share point 4.
GpStatus GdipDrawBezier(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3,
                        REAL x4, REAL y4);
// A start point, then three points per curve.
GpStatus GdipDrawBeziers(GpGraphics* graphics, GpPen* pen, const GpPointF* points, int count);
// count points, with the last joined back to the first; mode settles which overlapping parts count
// as inside.
GpStatus GdipFillPolygon(GpGraphics* graphics, GpBrush* brush, const GpPointF* points, int count, GpFillMode mode);
GpStatus GdipFillPolygonI(GpGraphics* graphics, GpBrush* brush, const GpPoint* points, int count, GpFillMode mode);
GpStatus GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path);
GpStatus GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
GpStatus GdipDrawRectangle(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipDrawEllipse(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipDrawArc(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
GpStatus GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path);

// --- paths ---
GpStatus GdipCreatePath(GpFillMode mode, GpPath** path);
GpStatus GdipDeletePath(GpPath* path);
// Empties the path so the handle can be reused without deleting it.
GpStatus GdipResetPath(GpPath* path);
// Marks the current figure's last point with PathPointTypeCloseSubpath, so its type byte gains
// 0x80.
GpStatus GdipClosePathFigure(GpPath* path);
GpStatus GdipStartPathFigure(GpPath* path);
GpStatus GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2);
// Joins count integer points in order with straight lines.
GpStatus GdipAddPathLine2I(GpPath* path, const GpPoint* points, int count);
GpStatus GdipAddPathArc(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
GpStatus GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
GpStatus GdipAddPathRectangle(GpPath* path, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipAddPathRectangleI(GpPath* path, int x, int y, int width, int height);
GpStatus GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height);
GpStatus GdipAddPathPie(GpPath* path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
GpStatus GdipAddPathPolygon(GpPath* path, const GpPointF* points, int count);
GpStatus GdipAddPathPolygonI(GpPath* path, const GpPoint* points, int count);
// points and types are parallel arrays of count entries. For four points, {0, 1, 1, 0x81} is a
// start and three line points, the last closing back to the first to make one four-sided figure.
GpStatus GdipCreatePath2(const GpPointF* points, const std::uint8_t* types, int count, GpFillMode mode, GpPath** path);
// Call this first: GdipGetPathPoints and GdipGetPathTypes fill caller buffers of count entries,
// and this count sizes them.
GpStatus GdipGetPointCount(GpPath* path, int* count);
GpStatus GdipGetPathPoints(GpPath* path, GpPointF* points, int count);
GpStatus GdipGetPathTypes(GpPath* path, std::uint8_t* types, int count);
// A cardinal spline through the points (tension 0.5 unless given), as Bezier curves.
GpStatus GdipAddPathCurve(GpPath* path, const GpPointF* points, int count);
// Integer form; Curve2I takes the tension explicitly.
GpStatus GdipAddPathCurveI(GpPath* path, const GpPoint* points, int count);
GpStatus GdipAddPathCurve2I(GpPath* path, const GpPoint* points, int count, REAL tension);
// The outlines of the text's glyphs, the em size in world units, at the rectangle's origin.
GpStatus GdipAddPathString(GpPath* path, const std::string& text, int length, const GpFontFamily* family, int style,
                           REAL emSize, const GpRectF* layoutRect, const GpStringFormat* format);
GpStatus GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const void* matrix, const GpPen* pen);

// --- fonts and text ---
GpStatus GdipCreateFontFamilyFromName(const std::string& name, GpFontCollection* collection, GpFontFamily** family);
// Each of these generic families comes back as a family handle for GdipDeleteFontFamily, like one
// made from a name.
GpStatus GdipGetGenericFontFamilySansSerif(GpFontFamily** family);
GpStatus GdipGetGenericFontFamilySerif(GpFontFamily** family);
GpStatus GdipGetGenericFontFamilyMonospace(GpFontFamily** family);
// Writes the name into a std::string, so no buffer size is passed.
GpStatus GdipGetFamilyName(const GpFontFamily* family, std::string* name);
GpStatus GdipDeleteFontFamily(GpFontFamily* family);
// style combines GpFontStyle bits, and emSize is measured in unit.
GpStatus GdipCreateFont(const GpFontFamily* family, REAL emSize, int style, GpUnit unit, GpFont** font);
GpStatus GdipGetFontSize(GpFont* font, REAL* size);
GpStatus GdipDeleteFont(GpFont* font);
GpStatus GdipCreateStringFormat(int formatFlags, int language, GpStringFormat** format);
// The clone is a separate handle and needs its own GdipDeleteStringFormat.
GpStatus GdipCloneStringFormat(const GpStringFormat* format, GpStringFormat** clone);
GpStatus GdipDeleteStringFormat(GpStringFormat* format);
GpStatus GdipSetStringFormatAlign(GpStringFormat* format, GpStringAlignment align);
GpStatus GdipGetStringFormatAlign(GpStringFormat* format, GpStringAlignment* align);
GpStatus GdipSetStringFormatLineAlign(GpStringFormat* format, GpStringAlignment align);
GpStatus GdipGetStringFormatLineAlign(GpStringFormat* format, GpStringAlignment* align);
GpStatus GdipSetStringFormatFlags(GpStringFormat* format, int flags);
GpStatus GdipGetStringFormatFlags(GpStringFormat* format, int* flags);
GpStatus GdipSetStringFormatTrimming(GpStringFormat* format, GpStringTrimming trimming);
GpStatus GdipGetStringFormatTrimming(GpStringFormat* format, GpStringTrimming* trimming);
GpStatus GdipSetStringFormatHotkeyPrefix(GpStringFormat* format, GpHotkeyPrefix prefix);
GpStatus GdipGetStringFormatHotkeyPrefix(GpStringFormat* format, GpHotkeyPrefix* prefix);
// Measures UTF-8 text (length in bytes, -1 for all) in the layout rectangle; the box includes
// a padding of one sixth of the em size at the left and right, as the platform measures.
GpStatus GdipMeasureString(GpGraphics* graphics, const std::string& text, int length, const GpFont* font,
                           const GpRectF* layoutRect, const GpStringFormat* format, GpRectF* boundingBox,
                           int* codepointsFitted, int* linesFilled);
// Draws text in the layout rectangle (a rectangle of size 0 means: at its origin, no wrapping).
GpStatus GdipDrawString(GpGraphics* graphics, const std::string& text, int length, const GpFont* font,
                        const GpRectF* layoutRect, const GpStringFormat* format, const GpBrush* brush);

// --- matrices: (m11, m12, m21, m22, dx, dy); a point (x, y) maps to
// (x m11 + y m21 + dx, x m12 + y m22 + dy). Prepend applies the new operation first.
GpStatus GdipCreateMatrix(GpMatrix** matrix);
// For example, (2, 0, 0, 3, 10, 20) scales by 2 and 3 and then shifts by (10, 20), taking (1, 1)
// to (12, 23).
GpStatus GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix);
// The matrix that maps the rectangle's top-left, top-right and bottom-left corners to the three points.
GpStatus GdipCreateMatrix3(const GpRectF* rect, const GpPointF* dstplg, GpMatrix** matrix);
GpStatus GdipCreateMatrix3I(const GpRect* rect, const GpPoint* dstplg, GpMatrix** matrix);
GpStatus GdipCloneMatrix(const GpMatrix* matrix, GpMatrix** clone);
GpStatus GdipDeleteMatrix(GpMatrix* matrix);
GpStatus GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
// elements needs room for six REALs, written in the order the matrix section lists them.
GpStatus GdipGetMatrixElements(const GpMatrix* matrix, REAL* elements);
// order places other before (Prepend) or after (Append) the existing transform, the same rule as
// for the single operations.
GpStatus GdipMultiplyMatrix(GpMatrix* matrix, const GpMatrix* other, GpMatrixOrder order);
// Starting from (2, 0, 0, 3, 10, 20), a Prepend translate by (5, 0) moves (1, 1) to (6, 1) and
// then to (22, 23). An Append translate gives (12, 23) and then (17, 23).
GpStatus GdipTranslateMatrix(GpMatrix* matrix, REAL dx, REAL dy, GpMatrixOrder order);
GpStatus GdipScaleMatrix(GpMatrix* matrix, REAL sx, REAL sy, GpMatrixOrder order);
GpStatus GdipRotateMatrix(GpMatrix* matrix, REAL angle, GpMatrixOrder order);
GpStatus GdipShearMatrix(GpMatrix* matrix, REAL shearX, REAL shearY, GpMatrixOrder order);
GpStatus GdipInvertMatrix(GpMatrix* matrix);
// Maps count points in the caller's array by the formula above.
GpStatus GdipTransformMatrixPoints(const GpMatrix* matrix, GpPointF* points, int count);
GpStatus GdipTransformMatrixPointsI(const GpMatrix* matrix, GpPoint* points, int count);
GpStatus GdipVectorTransformMatrixPoints(const GpMatrix* matrix, GpPointF* points, int count);
GpStatus GdipVectorTransformMatrixPointsI(const GpMatrix* matrix, GpPoint* points, int count);
// A matrix is invertible exactly when m11 m22 - m12 m21 is nonzero; dx and dy do not affect this.
GpStatus GdipIsMatrixInvertible(const GpMatrix* matrix, bool* result);
// True for (1, 0, 0, 1, 0, 0), which maps every point to itself.
GpStatus GdipIsMatrixIdentity(const GpMatrix* matrix, bool* result);
GpStatus GdipSetWorldTransform(GpGraphics* graphics, const GpMatrix* matrix);
// Writes into an existing matrix, so create one first with GdipCreateMatrix.
GpStatus GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
GpStatus GdipMultiplyWorldTransform(GpGraphics* graphics, const GpMatrix* matrix, GpMatrixOrder order);

// --- regions: shapes combined in order; a clip region is taken through the world transform
// in force when it is set.
GpStatus GdipCreateRegion(GpRegion** region);  // infinite
GpStatus GdipCreateRegionRect(const GpRectF* rect, GpRegion** region);
GpStatus GdipCreateRegionRectI(const GpRect* rect, GpRegion** region);
GpStatus GdipCreateRegionPath(const GpPath* path, GpRegion** region);
GpStatus GdipCloneRegion(const GpRegion* region, GpRegion** clone);
GpStatus GdipDeleteRegion(GpRegion* region);
// Shapes combine in call order, so Union then Intersect can give a different region from Intersect
// then Union.
GpStatus GdipCombineRegionRect(GpRegion* region, const GpRectF* rect, GpCombineMode mode);
GpStatus GdipCombineRegionPath(GpRegion* region, const GpPath* path, GpCombineMode mode);
GpStatus GdipCombineRegionRegion(GpRegion* region, const GpRegion* other, GpCombineMode mode);
// Set the world transform before this call when the region's coordinates are meant in transformed
// space, because the transform is taken when the clip is set.
GpStatus GdipSetClipRegion(GpGraphics* graphics, const GpRegion* region, GpCombineMode mode);
GpStatus GdipSetClipPath(GpGraphics* graphics, const GpPath* path, GpCombineMode mode);

// --- hatch and texture brushes: a hatch is an 8 x 8 pattern anchored at the device's origin;
// a texture is anchored at the world origin and follows its own transform.
GpStatus GdipCreateHatchBrush(GpHatchStyle style, ARGB foreColor, ARGB backColor, GpHatch** brush);
GpStatus GdipGetHatchStyle(GpHatch* brush, GpHatchStyle* style);
GpStatus GdipGetHatchForegroundColor(GpHatch* brush, ARGB* color);
GpStatus GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* color);
// A texture starts at the world origin, so to begin the pattern at (100, 50), translate its
// transform by (100, 50) with GdipTranslateTextureTransform.
GpStatus GdipCreateTexture(GpImage* image, GpWrapMode wrap, GpTexture** texture);
// x, y, width and height pick the part of the image used as the tile.
GpStatus GdipCreateTexture2(GpImage* image, GpWrapMode wrap, REAL x, REAL y, REAL width, REAL height, GpTexture** texture);
GpStatus GdipCreateTexture2I(GpImage* image, GpWrapMode wrap, int x, int y, int width, int height, GpTexture** texture);
// Like GdipCreateTexture2, but with image attributes in place of a wrap mode.
GpStatus GdipCreateTextureIA(GpImage* image, const GpImageAttributes* attributes, REAL x, REAL y, REAL width,
                             REAL height, GpTexture** texture);
GpStatus GdipCreateTextureIAI(GpImage* image, const GpImageAttributes* attributes, int x, int y, int width,
                              int height, GpTexture** texture);
GpStatus GdipGetTextureImage(GpTexture* brush, GpImage** image);
GpStatus GdipSetTextureWrapMode(GpTexture* brush, GpWrapMode wrap);
GpStatus GdipGetTextureWrapMode(GpTexture* brush, GpWrapMode* wrap);
// Returns the texture to its anchor at the world origin.
GpStatus GdipResetTextureTransform(GpTexture* brush);
GpStatus GdipTranslateTextureTransform(GpTexture* brush, REAL dx, REAL dy, GpMatrixOrder order);
GpStatus GdipScaleTextureTransform(GpTexture* brush, REAL sx, REAL sy, GpMatrixOrder order);
GpStatus GdipRotateTextureTransform(GpTexture* brush, REAL angle, GpMatrixOrder order);

// --- image attributes: colour adjustments per category; a category with no adjustment of
// its own takes the default category's.
GpStatus GdipCreateImageAttributes(GpImageAttributes** attributes);
GpStatus GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone);
GpStatus GdipDisposeImageAttributes(GpImageAttributes* attributes);
GpStatus GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, GpColorAdjustType type);
// Clears one category's adjustments, after which that category falls back to the default
// category's.
GpStatus GdipResetImageAttributes(GpImageAttributes* attributes, GpColorAdjustType type);
// Each setter here takes a category and an enable flag, so one attributes object can hold
// different adjustments for bitmaps, brushes, pens and text.
GpStatus GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                           const ColorMatrix* colorMatrix, const ColorMatrix* grayMatrix,
                                           GpColorMatrixFlags flags);
GpStatus GdipSetImageAttributesThreshold(GpImageAttributes* attributes, GpColorAdjustType type, bool enable, REAL threshold);
GpStatus GdipSetImageAttributesGamma(GpImageAttributes* attributes, GpColorAdjustType type, bool enable, REAL gamma);
GpStatus GdipSetImageAttributesNoOp(GpImageAttributes* attributes, GpColorAdjustType type, bool enable);
GpStatus GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                         ARGB colorLow, ARGB colorHigh);
GpStatus GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                             GpColorChannelFlags channel);
GpStatus GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes, GpColorAdjustType type,
                                                         bool enable, const std::string& fileName);
GpStatus GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, GpColorAdjustType type, bool enable,
                                          unsigned mapSize, const ColorMap* map);
// Unlike the other setters, this one takes no category.
GpStatus GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB color, bool clamp);
// type picks which category's adjustments shape the palette, with the same fallback to the default
// category.
GpStatus GdipGetImageAttributesAdjustedPalette(const GpImageAttributes* attributes, ColorPalette* palette,
                                               GpColorAdjustType type);

// Alpha 255 and the colour's RGB value (system colours resolved): 0xAARRGGBB.
ARGB ColorToArgb(std::int32_t color);

}  // namespace gfx
