// Tests of the GDI+ object layer's matrices, regions, hatch and texture brushes and image
// attributes: drawing through them paints the pixels of drawing the same shapes directly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "grid/foundation/ExtGDIP.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/rtl/Streams.h"
#include "tests/support/TempDir.h"

using namespace grid;

namespace {

// Every helper bitmap is Side by Side, and Differences and CountOf scan exactly this square, so
// anything painted beyond column or row 63 is never compared or counted.
constexpr int Side = 64;
// Opaque colours as ARGB words with alpha in the top byte; a pixel painted with Green reads back
// from the canvas as gfx::clLime, which is why the expectations use clLime.
constexpr ARGB Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu, Black = 0xFF000000u, White = 0xFFFFFFFFu;

// Filling the whole bitmap white first makes every unpainted pixel equal between two compared
// bitmaps, so Differences sees only what the drawing changed.
std::unique_ptr<gfx::TBitmap> WhiteBitmap()
{
    auto bitmap = std::make_unique<gfx::TBitmap>(Side, Side);
    bitmap->Canvas().Brush().SetColor(gfx::clWhite);
    bitmap->Canvas().FillRect(rtl::Rect(0, 0, Side, Side));
    return bitmap;
}

// A white bitmap with what the drawing paints through a graphics object on it.
std::unique_ptr<gfx::TBitmap> Painted(const std::function<void(TGPGraphics&)>& draw)
{
    auto bitmap = WhiteBitmap();
    // The graphics object draws onto the bitmap's own canvas, so the bitmap returned below holds
    // the painting.
    TGPGraphics g(&bitmap->Canvas());
    draw(g);
    // GetLastStatus reports the latest failed call of the drawing once, so a failure anywhere
    // inside draw fails the test here.
    EXPECT_EQ(g.GetLastStatus(), gfx::Ok);
    return bitmap;
}

// Number of pixels in which two bitmaps differ.
int Differences(const gfx::TBitmap& a, const gfx::TBitmap& b)
{
    // Compares the raw scan-line entries rather than canvas colours, so two bitmaps match only if
    // every stored pixel value is the same.
    int n = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) n += a.ScanLine(y)[x] != b.ScanLine(y)[x];
    return n;
}

int CountOf(const gfx::TBitmap& bitmap, gfx::TColor color)
{
    // Counts only exact matches through Canvas().Pixels, so a pixel of any other colour adds
    // nothing.
    int n = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) n += bitmap.Canvas().Pixels(x, y) == color;
    return n;
}

// 20 x 10 pixels: red in the left half, blue in the right.
std::unique_ptr<TGPImage> RedBlue()
{
    // Each call loads a new image from the test data, so a test that rotates or flips its copy
    // leaves the next case a fresh, unchanged picture.
    const std::string s =
        testsupport::ReadFileBytes(testsupport::TestDataDir() / "grid" / "foundation" / "html" / "redblue.png");
    rtl::TStringStream stream(s);
    return std::make_unique<TGPImage>(&stream);
}

ColorMatrix Identity()
{
    // Value-initialised to all zeros; the loop then sets the five diagonal entries, including the
    // fifth, so the matrix leaves every colour unchanged.
    ColorMatrix m{};
    for (int i = 0; i < 5; ++i) m.m[i][i] = 1;
    return m;
}

// Red and blue change places.
ColorMatrix SwapRedBlue()
{
    ColorMatrix m = Identity();
    // With the red and blue diagonal entries cleared and the two cross entries set, pure red (1,
    // 0, 0) comes out as (0, 0, 1), and blue as red.
    m.m[0][0] = m.m[2][2] = 0;
    m.m[0][2] = m.m[2][0] = 1;
    return m;
}

// Every colour channel at 60 percent.
ColorMatrix Dimmed()
{
    ColorMatrix m = Identity();
    // Each channel is scaled by 0.6, so a full 255 becomes 153, the value the darkened case
    // expects; alpha keeps its diagonal 1.
    m.m[0][0] = m.m[1][1] = m.m[2][2] = 0.6f;
    return m;
}

}  // namespace

// With Prepend the scale acts first: (1, 1) becomes (2, 2), then (12, 2) after the shift by 10.
// With Append the shift acts first: (11, 1), then (22, 2) after the scale.
TEST(ExtGDIPMatrix, OperationsComposeInTheirOrder)
{
    const struct {
        MatrixOrder Order;
        float X, Y;
    } cases[] = {{gfx::MatrixOrderPrepend, 12, 2}, {gfx::MatrixOrderAppend, 22, 2}};
    for (const auto& c : cases) {
        TGPMatrix m;
        m.Translate(10, 0);
        m.Scale(2, 2, c.Order);
        TGPPointF p{1, 1};
        EXPECT_EQ(m.TransformPoints(&p), gfx::Ok);
        EXPECT_FLOAT_EQ(p.X, c.X) << c.Order;
        EXPECT_FLOAT_EQ(p.Y, c.Y) << c.Order;
        TGPPointF v{1, 1};
        m.TransformVectors(&v);
        EXPECT_FLOAT_EQ(v.X, 2);  // vectors ignore the offset
    }
    // A pure translation by (5, 7); its inverse multiplied by itself must give the identity again.
    TGPMatrix m(1, 0, 0, 1, 5, 7);
    EXPECT_FLOAT_EQ(m.OffsetX(), 5);
    EXPECT_FLOAT_EQ(m.OffsetY(), 7);
    EXPECT_FALSE(m.IsIdentity());
    std::unique_ptr<TGPMatrix> clone(m.Clone());
    EXPECT_EQ(clone->Invert(), gfx::Ok);
    clone->Multiply(&m);
    EXPECT_TRUE(clone->IsIdentity());
    m.Reset();
    EXPECT_TRUE(m.IsIdentity());

    // The rectangle's corners go to the parallelogram's.
    const TGPPointF plg[3] = {{10, 20}, {30, 20}, {15, 60}};
    // Corners (0, 0), (10, 0) and (0, 20) go to the three given points; the fourth corner (10, 20)
    // goes to (30 + 15 - 10, 20 + 60 - 20) = (35, 60).
    TGPMatrix toPlg(TGPRectF{0, 0, 10, 20}, plg);
    TGPPointF corner{10, 20};
    toPlg.TransformPoints(&corner);
    EXPECT_FLOAT_EQ(corner.X, 35);
    EXPECT_FLOAT_EQ(corner.Y, 60);

    TGPPointF centre{10, 10};
    TGPMatrix rotation;
    // Rotating (20, 10) by 90 degrees about (10, 10) turns its offset (10, 0) into (0, 10), giving
    // (10, 20); the integer overload is checked here.
    rotation.RotateAt(90, centre);
    TGPPoint ip{20, 10};
    rotation.TransformPoints(&ip);
    EXPECT_EQ(ip.X, 10);
    EXPECT_EQ(ip.Y, 20);
}

TEST(ExtGDIPMatrix, ASingularMatrixFailsOnceInGetLastStatus)
{
    // The determinant 1 * 4 - 2 * 2 is 0, so the matrix has no inverse.
    TGPMatrix singular(1, 2, 2, 4, 0, 0);
    EXPECT_FALSE(singular.IsInvertible());
    EXPECT_EQ(singular.Invert(), gfx::InvalidParameter);
    // A later successful call returns Ok but leaves the earlier failure stored; the next
    // GetLastStatus reports it once and then reads Ok.
    EXPECT_EQ(singular.Translate(1, 1), gfx::Ok);
    EXPECT_EQ(singular.GetLastStatus(), gfx::InvalidParameter);
    EXPECT_EQ(singular.GetLastStatus(), gfx::Ok);
    // A source rectangle of width 0 with no target points fails already when the matrix is built.
    TGPMatrix flat(TGPRectF{0, 0, 0, 5}, nullptr);
    EXPECT_EQ(flat.GetLastStatus(), gfx::InvalidParameter);
}

TEST(ExtGDIPMatrix, AWorldTransformPaintsTheTransformedShape)
{
    TGPMatrix m;
    m.RotateAt(30, TGPPointF{32, 32});
    // Rotation about the centre followed by a shear applied after it, so the filled shape is
    // neither an upright nor an axis-aligned rectangle.
    m.Shear(0.2f, 0, gfx::MatrixOrderAppend);
    TGPSolidBrush brush(Blue);
    const auto through = Painted([&](TGPGraphics& g) {
        g.SetTransform(&m);
        g.FillRectangle(&brush, 16, 16, 32, 24);
    });
    TGPPointF corners[4] = {{16, 16}, {48, 16}, {48, 40}, {16, 40}};
    // The same matrix applied to the rectangle's four corners gives the polygon that FillRectangle
    // should paint under the world transform.
    m.TransformPoints(corners, 4);
    const auto direct = Painted([&](TGPGraphics& g) { g.FillPolygon(&brush, corners, 4); });
    // The 32 by 24 rectangle covers up to 768 pixels; more than 500 blue ones keep the
    // zero-difference check below from passing on an empty drawing.
    EXPECT_GT(CountOf(*direct, gfx::clBlue), 500);
    EXPECT_EQ(Differences(*through, *direct), 0);

    // MultiplyTransform appends to what is already set.
    TGPMatrix shift(1, 0, 0, 1, 10, 0);
    const auto shifted = Painted([&](TGPGraphics& g) {
        // Translate by (0, 5) first, then the appended shift by (10, 0): the origin lands at (10,
        // 5), so the 4 by 4 square covers x 10 to 13 and y 5 to 8, and the checks probe both sides
        // of each edge.
        g.TranslateTransform(0, 5);
        g.MultiplyTransform(&shift, gfx::MatrixOrderAppend);
        g.FillRectangle(&brush, 0, 0, 4, 4);
    });
    EXPECT_EQ(shifted->Canvas().Pixels(10, 5), gfx::clBlue);
    EXPECT_EQ(shifted->Canvas().Pixels(9, 5), gfx::clWhite);
    EXPECT_EQ(shifted->Canvas().Pixels(13, 8), gfx::clBlue);
    EXPECT_EQ(shifted->Canvas().Pixels(14, 8), gfx::clWhite);
}

TEST(ExtGDIPRegion, AClipRegionPaintsOnlyItsShape)
{
    TGPSolidBrush brush(Red);
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(8, 12, 40, 30);
    // The clip region is built from the same ellipse path that the direct drawing fills, so both
    // bitmaps must paint exactly the same pixels.
    TGPRegion oval(&ellipse);
    const auto through = Painted([&](TGPGraphics& g) {
        g.SetClip(&oval);
        g.FillRectangle(&brush, 0, 0, Side, Side);
    });
    const auto direct = Painted([&](TGPGraphics& g) { g.FillPath(&brush, &ellipse); });
    EXPECT_GT(CountOf(*direct, gfx::clRed), 500);
    EXPECT_EQ(Differences(*through, *direct), 0);
}

TEST(ExtGDIPRegion, ExcludedAndUnitedShapesCombineInOrder)
{
    TGPSolidBrush brush(Green);
    TGPGraphicsPath hole;
    hole.AddEllipse(10, 10, 20, 20);
    TGPRegion region(TGPRectF{0, 0, 40, 40});
    // The square minus the circle of diameter 20 at (10, 10), then united with the 10 by 10 square
    // at x 50; each combination returns its own status.
    EXPECT_EQ(region.Exclude(&hole), gfx::Ok);
    TGPRegion corner(TGPRect{50, 0, 10, 10});
    EXPECT_EQ(region.Union(&corner), gfx::Ok);
    const auto through = Painted([&](TGPGraphics& g) {
        g.SetClip(&region);
        g.FillRectangle(&brush, 0, 0, Side, Side);
    });
    // The same pixels: the square with the hole (alternate filling), and the corner square.
    TGPGraphicsPath ring;
    ring.AddRectangle(TGPRectF{0, 0, 40, 40});
    // Under alternate filling the ellipse inside the rectangle is left empty, which matches the
    // hole cut by Exclude.
    ring.AddEllipse(10, 10, 20, 20);
    const auto direct = Painted([&](TGPGraphics& g) {
        g.FillPath(&brush, &ring);
        g.FillRectangle(&brush, 50, 0, 10, 10);
    });
    EXPECT_EQ(direct->Canvas().Pixels(20, 20), gfx::clWhite);
    EXPECT_EQ(Differences(*through, *direct), 0);

    // ExcludeClip takes the region away from what the clip allowed.
    const auto excluded = Painted([&](TGPGraphics& g) {
        // The clip starts as 60 by 60 and the region is taken away from it: (5, 5) lies in the
        // square and stays white, (20, 20) lies in the hole and is painted, (45, 5) lies between
        // the two squares and is painted, (55, 5) lies in the corner square and stays white, and
        // (61, 61) lies outside the clip.
        g.SetClip(TGPRectF{0, 0, 60, 60});
        g.ExcludeClip(&region);
        g.FillRectangle(&brush, 0, 0, Side, Side);
    });
    EXPECT_EQ(excluded->Canvas().Pixels(5, 5), gfx::clWhite);
    EXPECT_EQ(excluded->Canvas().Pixels(20, 20), gfx::clLime);
    EXPECT_EQ(excluded->Canvas().Pixels(45, 5), gfx::clLime);
    EXPECT_EQ(excluded->Canvas().Pixels(55, 5), gfx::clWhite);
    EXPECT_EQ(excluded->Canvas().Pixels(61, 61), gfx::clWhite);
    // The region lies wholly inside the 60 by 60 clip, so the pixels painted here and the region's
    // pixels painted in direct together cover the 3600 pixels exactly once.
    EXPECT_EQ(CountOf(*excluded, gfx::clLime) + CountOf(*direct, gfx::clLime), 60 * 60);
}

TEST(ExtGDIPRegion, AClipFollowsTheWorldTransformWhenItIsSetAndAResetLiftsIt)
{
    TGPSolidBrush brush(Blue);
    TGPRegion square(TGPRectF{0, 0, 10, 10});
    const auto clipped = Painted([&](TGPGraphics& g) {
        g.TranslateTransform(5, 5);
        // The clip is taken under the translation by (5, 5), so it covers device pixels 5 to 14;
        // resetting the transform afterwards leaves it there, giving 100 blue pixels.
        g.SetClip(&square);
        g.ResetTransform();
        g.FillRectangle(&brush, 0, 0, Side, Side);
    });
    EXPECT_EQ(CountOf(*clipped, gfx::clBlue), 100);
    EXPECT_EQ(clipped->Canvas().Pixels(5, 5), gfx::clBlue);
    EXPECT_EQ(clipped->Canvas().Pixels(14, 14), gfx::clBlue);
    EXPECT_EQ(clipped->Canvas().Pixels(4, 4), gfx::clWhite);

    // A path clip intersected with a rectangle: the left half of the ellipse; a reset lifts it.
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(0, 0, 40, 40);
    const auto half = Painted([&](TGPGraphics& g) {
        g.SetClip(&ellipse);
        // Intersecting the ellipse clip with the strip 20 wide keeps only the ellipse's left half,
        // as the direct drawing reproduces by clipping the filled path.
        g.SetClip(TGPRectF{0, 0, 20, 64}, gfx::CombineModeIntersect);
        g.FillRectangle(&brush, 0, 0, Side, Side);
    });
    const auto halfDirect = Painted([&](TGPGraphics& g) {
        g.SetClip(TGPRectF{0, 0, 20, 64});
        g.FillPath(&brush, &ellipse);
    });
    // At least 300 blue pixels keep the equality check below from passing on two empty drawings.
    EXPECT_GT(CountOf(*halfDirect, gfx::clBlue), 300);
    EXPECT_EQ(Differences(*half, *halfDirect), 0);
    const auto lifted = Painted([&](TGPGraphics& g) {
        g.SetClip(&ellipse);
        // After ResetClip nothing restricts the fill, so all 64 * 64 pixels turn blue.
        g.ResetClip();
        g.FillRectangle(&brush, 0, 0, Side, Side);
    });
    EXPECT_EQ(CountOf(*lifted, gfx::clBlue), Side * Side);
}

TEST(ExtGDIPHatchBrush, ThePatternStaysOnTheDeviceGrid)
{
    // Pixel (x, y) of the device shows the fore colour where the style's line runs.
    const struct {
        HatchStyle Style;
        // Given a device pixel, tells whether the style paints it in the fore colour; every style
        // here repeats every 8 pixels, except 50 percent, which alternates every pixel.
        std::function<bool(int, int)> Fore;
    } cases[] = {
        {gfx::HatchStyleHorizontal, [](int, int y) { return y % 8 == 0; }},
        {gfx::HatchStyleVertical, [](int x, int) { return x % 8 == 0; }},
        {gfx::HatchStyleCross, [](int x, int y) { return x % 8 == 0 || y % 8 == 0; }},
        {gfx::HatchStyleForwardDiagonal, [](int x, int y) { return x % 8 == y % 8; }},
        {gfx::HatchStyle50Percent, [](int x, int y) { return (x + y) % 2 == 0; }},
        {gfx::HatchStyleLargeCheckerBoard, [](int x, int y) { return (x % 8 < 4) == (y % 8 < 4); }},
    };
    for (const auto& c : cases) {
        TGPHatchBrush brush(c.Style, Red, Blue);
        const auto through = Painted([&](TGPGraphics& g) {
            // The rectangle lands on device pixels 3 to 42 and 5 to 44, but the pattern is still
            // read at device coordinates, which is why the loops below call Fore with x and y
            // unshifted.
            g.TranslateTransform(3, 5);  // the world moves, the pattern does not
            g.FillRectangle(&brush, 0, 0, 40, 40);
        });
        const auto direct = WhiteBitmap();
        for (int y = 5; y < 45; ++y)
            for (int x = 3; x < 43; ++x) direct->Canvas().SetPixels(x, y, c.Fore(x, y) ? gfx::clRed : gfx::clBlue);
        EXPECT_EQ(Differences(*through, *direct), 0) << c.Style;
    }
}

TEST(ExtGDIPHatchBrush, KeepsItsStyleAndColoursAndRefusesUnknownStyles)
{
    TGPHatchBrush brush(gfx::HatchStyleDiagonalCross, Red, Green);
    EXPECT_EQ(brush.GetHatchStyle(), gfx::HatchStyleDiagonalCross);
    ARGB fore = 0, back = 0;
    // Both getters return a status and write the colour through the reference.
    EXPECT_EQ(brush.GetForegroundColor(fore), gfx::Ok);
    EXPECT_EQ(brush.GetBackgroundColor(back), gfx::Ok);
    EXPECT_EQ(fore, Red);
    EXPECT_EQ(back, Green);
    // A style value outside the known ones is refused when the brush is built, and the failure
    // shows in LastResult and in later calls on the brush.
    TGPHatchBrush unknown(static_cast<HatchStyle>(gfx::HatchStyleTotal), Red, Green);
    EXPECT_EQ(unknown.LastResult(), gfx::InvalidParameter);
    EXPECT_EQ(unknown.GetForegroundColor(fore), gfx::InvalidParameter);
}

TEST(ExtGDIPTextureBrush, TilesThePictureAsDrawingItSideBySide)
{
    auto image = RedBlue();
    TGPTextureBrush brush(image.get());
    // Filling 60 by 30 tiles the 20 by 10 picture three times across and three times down, the
    // same as the nine DrawImage calls; pixel (25, 15) sits at (5, 5) of a tile, in its red half.
    const auto through = Painted([&](TGPGraphics& g) { g.FillRectangle(&brush, 0, 0, 60, 30); });
    const auto direct = Painted([&](TGPGraphics& g) {
        for (int y = 0; y < 30; y += 10)
            for (int x = 0; x < 60; x += 20) g.DrawImage(image.get(), x, y);
    });
    EXPECT_EQ(Differences(*through, *direct), 0);
    EXPECT_EQ(through->Canvas().Pixels(25, 15), gfx::clRed);

    // Moved by its own transform, the tiling starts 5 pixels later.
    brush.TranslateTransform(5, 0);
    const auto moved = Painted([&](TGPGraphics& g) { g.FillRectangle(&brush, 0, 0, 60, 30); });
    EXPECT_EQ(moved->Canvas().Pixels(4, 0), gfx::clBlue);
    EXPECT_EQ(moved->Canvas().Pixels(5, 0), gfx::clRed);
    // After the reset the brush paints exactly what it painted before it was moved.
    brush.ResetTransform();
    EXPECT_EQ(Differences(*Painted([&](TGPGraphics& g) { g.FillRectangle(&brush, 0, 0, 60, 30); }), *through), 0);
}

TEST(ExtGDIPTextureBrush, WrapModesPartsAndItsPicture)
{
    auto image = RedBlue();
    const struct {
        WrapMode Wrap;
        // At25x5 lies in the second tile column at tile x 5; At45x15 lies in the third column and
        // the second row, also at tile x 5.
        gfx::TColor At25x5, At45x15;
    } cases[] = {
        {gfx::WrapModeTile, gfx::clRed, gfx::clRed},
        {gfx::WrapModeTileFlipX, gfx::clBlue, gfx::clRed},
        {gfx::WrapModeTileFlipXY, gfx::clBlue, gfx::clRed},
        {gfx::WrapModeClamp, gfx::clWhite, gfx::clWhite},
    };
    // With WrapModeTile, x 25 repeats x 5 and is red; with the X flips the second column is
    // mirrored, so x 25 shows picture x 14, which is blue; with Clamp nothing is painted outside
    // the first tile, so both points stay white.
    for (const auto& c : cases) {
        TGPTextureBrush brush(image.get(), c.Wrap);
        EXPECT_EQ(brush.GetWrapMode(), c.Wrap);
        const auto painted = Painted([&](TGPGraphics& g) { g.FillRectangle(&brush, 0, 0, 60, 30); });
        EXPECT_EQ(painted->Canvas().Pixels(5, 5), gfx::clRed) << c.Wrap;
        EXPECT_EQ(painted->Canvas().Pixels(25, 5), c.At25x5) << c.Wrap;
        EXPECT_EQ(painted->Canvas().Pixels(45, 15), c.At45x15) << c.Wrap;
    }

    // A part of the picture: its blue half alone.
    TGPTextureBrush blue(image.get(), gfx::WrapModeTile, 10, 0, 10, 10);
    EXPECT_EQ(blue.LastResult(), gfx::Ok);
    const auto allBlue = Painted([&](TGPGraphics& g) { g.FillRectangle(&blue, 0, 0, 30, 30); });
    EXPECT_EQ(CountOf(*allBlue, gfx::clBlue), 900);
    // The test takes ownership of the returned picture, whose size is that of the chosen part, not
    // of the whole image.
    std::unique_ptr<TGPImage> picture(blue.GetImage());
    EXPECT_EQ(picture->LastResult(), gfx::Ok);
    EXPECT_EQ(picture->GetWidth(), 10u);
    EXPECT_EQ(picture->GetHeight(), 10u);

    // A part from x 15 that is 10 wide runs past the picture's width of 20 and is refused; so is a
    // brush without a picture.
    TGPTextureBrush outside(image.get(), gfx::WrapModeTile, 15, 0, 10, 10);
    EXPECT_EQ(outside.LastResult(), gfx::InvalidParameter);
    TGPTextureBrush none(nullptr);
    EXPECT_EQ(none.LastResult(), gfx::InvalidParameter);
}

TEST(ExtGDIPImageAttributes, AdjustThePicturesDrawnWithThem)
{
    auto image = RedBlue();
    const auto draw = [&](TGPImageAttributes* attributes) {
        return Painted([&](TGPGraphics& g) {
            // The whole picture is drawn at its own size at the origin, so (5, 5) samples the red
            // half and (15, 5) the blue half.
            g.DrawImage(image.get(), TGPRectF{0, 0, 20, 10}, 0, 0, 20, 10, gfx::UnitPixel, attributes);
        });
    };
    const ColorMap redToGreen{Red, Green};
    const struct {
        const char* Name;
        std::function<void(TGPImageAttributes&)> Set;
        gfx::TColor Left, Right;
    } cases[] = {
        {"none", [](TGPImageAttributes&) {}, gfx::clRed, gfx::clBlue},
        {"matrix", [](TGPImageAttributes& a) { a.SetColorMatrix(SwapRedBlue()); }, gfx::clBlue, gfx::clRed},
        {"matrix for brushes only",
         [](TGPImageAttributes& a) { a.SetColorMatrix(SwapRedBlue(), gfx::ColorMatrixFlagsDefault, gfx::ColorAdjustTypeBrush); },
         gfx::clRed, gfx::clBlue},
        {"matrix switched off",
         [](TGPImageAttributes& a) {
             a.SetColorMatrix(SwapRedBlue());
             a.ClearColorMatrix();
         },
         gfx::clRed, gfx::clBlue},
        {"no-op",
         [](TGPImageAttributes& a) {
             a.SetColorMatrix(SwapRedBlue());
             // SetNoOp turns off the adjustments set so far, so the swap matrix has no effect.
             a.SetNoOp();
         },
         gfx::clRed, gfx::clBlue},
        {"colour key", [](TGPImageAttributes& a) { a.SetColorKey(0xFFF00000u, 0xFFFF1010u); }, gfx::clWhite, gfx::clBlue},
        {"remap table", [&](TGPImageAttributes& a) { a.SetRemapTable(1, &redToGreen); }, gfx::clLime, gfx::clBlue},
        {"darkened", [](TGPImageAttributes& a) { a.SetColorMatrix(Dimmed()); }, gfx::RGB(153, 0, 0), gfx::RGB(0, 0, 153)},
        {"darkened, then the threshold",
         [](TGPImageAttributes& a) {
             a.SetColorMatrix(Dimmed());
             // 153 / 255 = 0.6 lies above the threshold 0.5, so each dimmed channel goes back to
             // full and the colours look undimmed.
             a.SetThreshold(0.5f);
         },
         gfx::clRed, gfx::clBlue},
        // Red holds no cyan ink and shows white; blue holds it all and shows black.
        {"cyan channel", [](TGPImageAttributes& a) { a.SetOutputChannel(gfx::ColorChannelFlagsC); }, gfx::clWhite,
         gfx::clBlack},
    };
    for (const auto& c : cases) {
        TGPImageAttributes attributes;
        c.Set(attributes);
        EXPECT_EQ(attributes.GetLastStatus(), gfx::Ok) << c.Name;
        // Drawing with a clone rather than the original also proves that Clone carries every
        // setting over.
        std::unique_ptr<TGPImageAttributes> clone(attributes.Clone());
        const auto painted = draw(clone.get());
        EXPECT_EQ(painted->Canvas().Pixels(5, 5), c.Left) << c.Name;
        EXPECT_EQ(painted->Canvas().Pixels(15, 5), c.Right) << c.Name;
    }

    // The brush category adjusts texture brushes made with the attributes.
    TGPImageAttributes forBrush;
    forBrush.SetColorMatrix(SwapRedBlue(), gfx::ColorMatrixFlagsDefault, gfx::ColorAdjustTypeBrush);
    // A texture brush made with the attributes takes on their brush-category matrix, which image
    // drawing ignored above.
    TGPTextureBrush swapped(image.get(), TGPRectF{0, 0, 20, 10}, &forBrush);
    const auto filled = Painted([&](TGPGraphics& g) { g.FillRectangle(&swapped, 0, 0, 20, 10); });
    EXPECT_EQ(filled->Canvas().Pixels(5, 5), gfx::clBlue);
    EXPECT_EQ(filled->Canvas().Pixels(15, 5), gfx::clRed);
}

TEST(ExtGDIPImageAttributes, WrapModePalettesAndBadArguments)
{
    auto image = RedBlue();
    TGPImageAttributes tiled;
    // With tiling, a source rectangle 40 wide over the 20-wide picture repeats it: x 25 reads
    // picture x 5 (red) and x 35 reads x 15 (blue).
    tiled.SetWrapMode(gfx::WrapModeTile);
    // A source rectangle twice the picture's width repeats it.
    const auto twice = Painted([&](TGPGraphics& g) {
        g.DrawImage(image.get(), TGPRectF{0, 0, 40, 10}, 0, 0, 40, 10, gfx::UnitPixel, &tiled);
    });
    EXPECT_EQ(twice->Canvas().Pixels(25, 5), gfx::clRed);
    EXPECT_EQ(twice->Canvas().Pixels(35, 5), gfx::clBlue);
    TGPImageAttributes clamped;
    // With clamping, the source area past the picture's edge is filled with the given colour, so x
    // 25 is green (read back as clLime) while x 15 keeps its blue.
    clamped.SetWrapMode(gfx::WrapModeClamp, Green);
    const auto clamp = Painted([&](TGPGraphics& g) {
        g.DrawImage(image.get(), TGPRectF{0, 0, 40, 10}, 0, 0, 40, 10, gfx::UnitPixel, &clamped);
    });
    EXPECT_EQ(clamp->Canvas().Pixels(15, 5), gfx::clBlue);
    EXPECT_EQ(clamp->Canvas().Pixels(25, 5), gfx::clLime);

    TGPImageAttributes remap;
    const ColorMap map[] = {{Red, Green}, {White, Black}};
    // The two pairs map red to green and white to black; any colour without a pair, such as blue,
    // passes through unchanged.
    remap.SetBrushRemapTable(2, map);
    ColorPalette palette;
    palette.Entries = {Red, Blue, White};
    EXPECT_EQ(remap.GetAdjustedPalette(&palette, gfx::ColorAdjustTypeBrush), gfx::Ok);
    EXPECT_EQ(palette.Entries, (std::vector<ARGB>{Green, Blue, Black}));
    palette.Entries = {Red};
    remap.GetAdjustedPalette(&palette, gfx::ColorAdjustTypeBitmap);
    EXPECT_EQ(palette.Entries.front(), Red);  // the bitmap category has no table of its own
    // Once the brush table is cleared, brush adjustment leaves red as it is.
    remap.ClearBrushRemapTable();
    remap.GetAdjustedPalette(&palette, gfx::ColorAdjustTypeBrush);
    EXPECT_EQ(palette.Entries.front(), Red);

    TGPImageAttributes bad;
    // Gamma 0 and an empty remap table are refused; the status keeps the most recent failure,
    // FileNotFound, and reports it once.
    EXPECT_EQ(bad.SetGamma(0), gfx::InvalidParameter);
    EXPECT_EQ(bad.SetRemapTable(0, nullptr), gfx::InvalidParameter);
    EXPECT_EQ(bad.SetOutputChannelColorProfile("no such profile.icc"), gfx::FileNotFound);
    EXPECT_EQ(bad.GetLastStatus(), gfx::FileNotFound);
    EXPECT_EQ(bad.GetLastStatus(), gfx::Ok);
}

TEST(ExtGDIPPen, APenWithABrushStrokesWithItsFillAndItsCap)
{
    TGPHatchBrush hatch(gfx::HatchStyleCross, Red, Blue);
    TGPPen pen(&hatch, 4);
    EXPECT_EQ(pen.GetPenType(), gfx::PenTypeHatchFill);
    // A 4-pixel line centred on y 12 covers rows 10 to 13, the same rows the fill below covers,
    // and the hatch stays on the device grid in both, so the pixels match.
    const auto stroked = Painted([&](TGPGraphics& g) { g.DrawLine(&pen, 0, 12, Side, 12); });
    const auto filled = Painted([&](TGPGraphics& g) { g.FillRectangle(&hatch, 0, 10, Side, 4); });
    EXPECT_EQ(Differences(*stroked, *filled), 0);
    // GetBrush hands back a brush object that the test owns, whose concrete type follows the pen
    // type.
    std::unique_ptr<TGPBrush> fill(pen.GetBrush());
    auto* asHatch = dynamic_cast<TGPHatchBrush*>(fill.get());
    ASSERT_NE(asHatch, nullptr);
    EXPECT_EQ(asHatch->GetHatchStyle(), gfx::HatchStyleCross);

    TGPPen plain(Green, 6);
    EXPECT_EQ(plain.GetPenType(), gfx::PenTypeSolidColor);
    std::unique_ptr<TGPBrush> solid(plain.GetBrush());
    EXPECT_NE(dynamic_cast<TGPSolidBrush*>(solid.get()), nullptr);
    // A flat cap ends the 6-pixel line at x 40, so x 42 stays white; a round cap reaches half the
    // width, 3 pixels, past the end, covering x 42.
    const auto flat = Painted([&](TGPGraphics& g) { g.DrawLine(&plain, 10, 30, 40, 30); });
    EXPECT_EQ(plain.SetEndCap(gfx::LineCapRound), gfx::Ok);
    const auto round = Painted([&](TGPGraphics& g) { g.DrawLine(&plain, 10, 30, 40, 30); });
    EXPECT_EQ(flat->Canvas().Pixels(42, 30), gfx::clWhite);
    EXPECT_EQ(round->Canvas().Pixels(42, 30), gfx::clLime);
    // Giving the pen a hatch brush changes its type from solid colour to hatch fill.
    EXPECT_EQ(plain.SetBrush(&hatch), gfx::Ok);
    EXPECT_EQ(plain.GetPenType(), gfx::PenTypeHatchFill);
}

TEST(ExtGDIPGraphics, BeziersEllipsesAndTheCanvasBehindTheGraphics)
{
    TGPPen pen(Black, 2);
    TGPGraphicsPath path;
    path.AddBezier(5, 5, 60, 10, 5, 40, 60, 60);
    const auto direct = Painted([&](TGPGraphics& g) { g.DrawPath(&pen, &path); });
    // DrawBezier paints exactly what drawing a path holding the same curve paints.
    const auto bezier = Painted([&](TGPGraphics& g) { g.DrawBezier(&pen, 5, 5, 60, 10, 5, 40, 60, 60); });
    EXPECT_GT(CountOf(*direct, gfx::clBlack), 40);
    EXPECT_EQ(Differences(*bezier, *direct), 0);
    const TGPPointF two[7] = {{5, 5}, {20, 0}, {30, 20}, {32, 32}, {40, 40}, {50, 60}, {60, 60}};
    // Seven points make two joined curves: one start point plus three per segment, with point 3
    // shared.
    const auto joined = Painted([&](TGPGraphics& g) { g.DrawBeziers(&pen, two, 7); });
    TGPGraphicsPath twoPath;
    twoPath.AddBezier(two[0], two[1], two[2], two[3]);
    twoPath.AddBezier(two[3], two[4], two[5], two[6]);
    EXPECT_EQ(Differences(*joined, *Painted([&](TGPGraphics& g) { g.DrawPath(&pen, &twoPath); })), 0);
    TGPGraphics g0(&WhiteBitmap()->Canvas());
    // Six points are not one plus a multiple of three, so the call is refused.
    EXPECT_EQ(g0.DrawBeziers(&pen, two, 6), gfx::InvalidParameter);

    TGPSolidBrush brush(Blue);
    const auto intEllipse = Painted([&](TGPGraphics& g) { g.FillEllipse(&brush, TGPRect{4, 6, 40, 30}); });
    const auto floatEllipse = Painted([&](TGPGraphics& g) { g.FillEllipse(&brush, 4.0f, 6.0f, 40.0f, 30.0f); });
    // The integer and float overloads paint the same pixels for the same ellipse.
    EXPECT_EQ(Differences(*intEllipse, *floatEllipse), 0);

    auto bitmap = WhiteBitmap();
    TGPGraphics g(&bitmap->Canvas());
    // GetHDC hands out the very canvas the graphics object was made on, so direct pixel writes
    // land in the same bitmap and stay after ReleaseHDC.
    gfx::TCanvas* canvas = g.GetHDC();
    ASSERT_EQ(canvas, &bitmap->Canvas());
    canvas->SetPixels(3, 3, gfx::clRed);
    g.ReleaseHDC(canvas);
    EXPECT_EQ(bitmap->Canvas().Pixels(3, 3), gfx::clRed);
    EXPECT_EQ(g.SetCompositingQuality(gfx::CompositingQualityHighQuality), gfx::Ok);
    EXPECT_EQ(g.GetCompositingQuality(), gfx::CompositingQualityHighQuality);
    EXPECT_EQ(g.GetLastStatus(), gfx::Ok);
}

TEST(ExtGDIPPath, PointsAndTypesMakeTheSamePathAgain)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{4, 4, 20, 20});
    path.AddBezier(30, 5, 60, 5, 60, 40, 30, 40);
    path.CloseFigure();
    const int n = path.GetPointCount();
    // The rectangle adds 4 points and the curve 4 more: a start point, two control points and its
    // end point.
    ASSERT_EQ(n, 4 + 4);
    std::vector<TGPPointF> points(static_cast<std::size_t>(n));
    std::vector<std::uint8_t> types(static_cast<std::size_t>(n));
    EXPECT_EQ(path.GetPathPoints(points.data(), n), gfx::Ok);
    EXPECT_EQ(path.GetPathTypes(types.data(), n), gfx::Ok);
    // 0 marks a figure start, 1 a line point and 3 a curve point; 0x80 marks the point that closes
    // a figure, set on the last point of each figure here.
    EXPECT_EQ(types, (std::vector<std::uint8_t>{0, 1, 1, 0x81, 0, 3, 3, 0x83}));
    // Point 2 is the rectangle's corner opposite its start: 4 + 20 = 24.
    EXPECT_FLOAT_EQ(points[2].X, 24);
    // A buffer one point short is refused rather than filled in part.
    EXPECT_EQ(path.GetPathPoints(points.data(), n - 1), gfx::InsufficientBuffer);

    // Rebuilding a path from its own points and types must fill exactly the same pixels as the
    // path it came from.
    TGPGraphicsPath again(points.data(), types.data(), n);
    EXPECT_EQ(again.LastResult(), gfx::Ok);
    TGPSolidBrush brush(Red);
    const auto first = Painted([&](TGPGraphics& g) { g.FillPath(&brush, &path); });
    EXPECT_GT(CountOf(*first, gfx::clRed), 600);
    EXPECT_EQ(Differences(*first, *Painted([&](TGPGraphics& g) { g.FillPath(&brush, &again); })), 0);

    const std::uint8_t noStart[] = {1, 1};
    // Without a figure-start type first, the points and types are refused.
    TGPGraphicsPath bad(points.data(), noStart, 2);
    EXPECT_EQ(bad.LastResult(), gfx::InvalidParameter);
}

TEST(ExtGDIPPath, CurvesRunThroughTheirPointsAndStringsBecomeGlyphOutlines)
{
    TGPGraphicsPath curve;
    const TGPPoint through[3] = {{10, 10}, {30, 50}, {50, 10}};
    EXPECT_EQ(curve.AddCurve(through, 3), gfx::Ok);
    // Three points through which the curve runs give two curve segments, 1 + 3 * 2 = 7 points,
    // with the middle input point at index 3.
    ASSERT_EQ(curve.GetPointCount(), 7);
    TGPPointF points[7];
    curve.GetPathPoints(points, 7);
    EXPECT_FLOAT_EQ(points[3].X, 30);
    EXPECT_FLOAT_EQ(points[3].Y, 50);
    // The neighbours (10, 10) and (50, 10) lie level with each other, so the control point just
    // before (30, 50) shares its y and lies to its left.
    EXPECT_LT(points[2].X, 30);  // the tangent at the middle point runs level
    EXPECT_FLOAT_EQ(points[2].Y, 50);
    // One point is too few for a curve and is refused.
    EXPECT_EQ(curve.AddCurve(through, 1), gfx::InvalidParameter);

    // The text's outlines filled cover about the pixels the drawn text covers.
    TGPFontFamily family("Arial");
    TGPGraphicsPath text;
    EXPECT_EQ(text.AddString("Hi", -1, &family, gfx::FontStyleBold, 30, TGPPointF{4, 4}, nullptr), gfx::Ok);
    EXPECT_GT(text.GetPointCount(), 8);
    TGPSolidBrush brush(Black);
    const auto filled = Painted([&](TGPGraphics& g) { g.FillPath(&brush, &text); });
    TGPFont font(&family, 30, gfx::FontStyleBold, gfx::UnitPixel);
    const auto drawn = Painted([&](TGPGraphics& g) { g.DrawString("Hi", -1, &font, TGPPointF{4, 4}, &brush); });
    const auto darkBox = [](const gfx::TBitmap& b) {
        // The box starts inverted (left and top at Side, right and bottom at -1), so a bitmap
        // without dark pixels gives a box whose left exceeds its right.
        rtl::TRect box{Side, Side, -1, -1};
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if (gfx::GetRValue(b.Canvas().Pixels(x, y)) < 100) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x);
                    box.Bottom = std::max(box.Bottom, y);
                }
        return box;
    };
    const rtl::TRect a = darkBox(*filled), b = darkBox(*drawn);
    // Requiring a width above 15 shows the outlines are not empty; each edge of the two boxes may
    // then differ by at most 2 pixels.
    EXPECT_GT(a.Right - a.Left, 15);
    EXPECT_NEAR(a.Left, b.Left, 2);
    EXPECT_NEAR(a.Top, b.Top, 2);
    EXPECT_NEAR(a.Right, b.Right, 2);
    EXPECT_NEAR(a.Bottom, b.Bottom, 2);
}

TEST(ExtGDIPImage, RotatedFlippedScaledAndSavedToAStream)
{
    const struct {
        RotateFlipType Type;
        unsigned Width, Height;
        // The 20 by 10 picture is red on its left and blue on its right; each case expects the
        // size after the operation and one point of each colour.
        int X1, Y1, X2, Y2;  // a red pixel, then a blue one
    } cases[] = {
        {gfx::RotateNoneFlipNone, 20, 10, 5, 5, 15, 5},
        {gfx::Rotate90FlipNone, 10, 20, 5, 5, 5, 15},
        {gfx::Rotate270FlipNone, 10, 20, 5, 15, 5, 5},
        {gfx::RotateNoneFlipX, 20, 10, 15, 5, 5, 5},
        {gfx::Rotate180FlipX, 20, 10, 5, 5, 15, 5},
    };
    for (const auto& c : cases) {
        auto image = RedBlue();
        EXPECT_EQ(image->RotateFlip(c.Type), gfx::Ok);
        EXPECT_EQ(image->GetWidth(), c.Width) << c.Type;
        EXPECT_EQ(image->GetHeight(), c.Height) << c.Type;
        const auto painted = Painted([&](TGPGraphics& g) { g.DrawImage(image.get(), 0, 0); });
        EXPECT_EQ(painted->Canvas().Pixels(c.X1, c.Y1), gfx::clRed) << c.Type;
        EXPECT_EQ(painted->Canvas().Pixels(c.X2, c.Y2), gfx::clBlue) << c.Type;
    }

    auto image = RedBlue();
    // A 40 by 20 thumbnail doubles the picture, so red covers x 0 to 19 and blue x 20 to 39.
    std::unique_ptr<TGPImage> thumb(image->GetThumbnailImage(40, 20));
    ASSERT_EQ(thumb->LastResult(), gfx::Ok);
    EXPECT_EQ(thumb->GetWidth(), 40u);
    const auto big = Painted([&](TGPGraphics& g) { g.DrawImage(thumb.get(), 0, 0); });
    EXPECT_EQ(big->Canvas().Pixels(5, 15), gfx::clRed);
    EXPECT_EQ(big->Canvas().Pixels(35, 15), gfx::clBlue);

    rtl::TStringStream stream("");
    // Saves as PNG into a memory stream; loading it back must give the PNG format and exactly the
    // same pixels as the picture it came from.
    EXPECT_EQ(image->Save(&stream, gfx::ImageFormatPNG), gfx::Ok);
    rtl::TStringStream back(stream.DataString());
    TGPImage loaded(&back);
    EXPECT_EQ(loaded.GetFormat(), ifPNG);
    const auto reread = Painted([&](TGPGraphics& g) { g.DrawImage(&loaded, 0, 0); });
    EXPECT_EQ(Differences(*reread, *Painted([&](TGPGraphics& g) { g.DrawImage(image.get(), 0, 0); })), 0);
    // Adding a further frame to a saved picture is not supported and reports NotImplemented.
    EXPECT_EQ(image->SaveAdd(thumb.get()), gfx::NotImplemented);
}
