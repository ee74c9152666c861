// Text on the canvas: measuring, DrawText flags, ellipsis, prefixes, rotation, fonts.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/TextEngine.h"
#include "tests/support/TempDir.h"

namespace {

using namespace gfx;

// A white bitmap with a clear brush and black font, so that any non-white pixel after drawing is
// ink from the text. C refers to Bitmap's canvas and must stay declared after Bitmap, because
// members are initialised in declaration order.
struct TextSurface {
    TBitmap Bitmap;
    TCanvas& C = Bitmap.Canvas();
    explicit TextSurface(int w = 200, int h = 60) : Bitmap(w, h)
    {
        C.Brush().SetColor(clWhite);
        C.FillRect(rtl::Rect(0, 0, w, h));
        // With bsClear the canvas background mode turns TRANSPARENT (see the brush test below), so
        // text drawn later leaves the white fill around its glyphs.
        C.Brush().SetStyle(bsClear);
        C.Font().SetColor(clBlack);
    }
    // Bounding box of the pixels that are not white; empty when none.
    rtl::TRect Inked() const
    {
        // Left and Top start far out and Right and Bottom at -1, so the first inked pixel sets all
        // four. A single ink pixel at (3, 5) gives {3, 5, 4, 6}.
        rtl::TRect r{1 << 20, 1 << 20, -1, -1};
        for (int y = 0; y < Bitmap.Height(); ++y)
            for (int x = 0; x < Bitmap.Width(); ++x)
                if (C.Pixels(x, y) != clWhite) {
                    r.Left = std::min(r.Left, x);
                    r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x + 1);
                    r.Bottom = std::max(r.Bottom, y + 1);
                }
        // Right is still negative only when no pixel was inked, which gives the empty rectangle
        // that the tests compare against TRect{}.
        if (r.Right < 0) return {};
        return r;
    }
};

bool Within(const rtl::TRect& inner, const rtl::TRect& outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// At 96 dpi a point size becomes a negative em height of size × 96 / 72, rounded. Size 8 gives
// 10.67, so -11; size 10 gives -13; height -16 gives size 12.
TEST(CanvasText, DefaultFontIsTheInterfaceFontAt96Dpi)
{
    TFont f;
    EXPECT_EQ(f.Name(), "Tahoma");
    EXPECT_EQ(f.Size(), 8);
    EXPECT_EQ(f.Height(), -11);
    f.SetSize(10);
    EXPECT_EQ(f.Height(), -13);
    f.SetHeight(-16);
    EXPECT_EQ(f.Size(), 12);
    // Family names map to installed faces regardless of case, since "arial" maps like "Arial"
    // would.
    EXPECT_EQ(MapFontFamily("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(MapFontFamily("arial"), "Liberation Sans");
    EXPECT_EQ(MapFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(MapFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(MapFontFamily("MS Sans Serif"), "DejaVu Sans");
    EXPECT_EQ(MapFontFamily("Calibri"), "Carlito");
}

TEST(CanvasText, ExtentGrowsWithTextAndSize)
{
    // A canvas with no bitmap still measures text, so extents don't depend on a drawing surface.
    TCanvas c;  // measuring works without a surface
    const rtl::TSize a = c.TextExtent("Hello");
    EXPECT_GT(a.cx, 15);
    EXPECT_GE(a.cy, 11);
    EXPECT_LE(a.cy, 16);
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_GT(c.TextWidth("Hello world"), a.cx);
    EXPECT_EQ(c.TextWidth("Hello"), a.cx);
    c.Font().SetSize(16);
    EXPECT_GT(c.TextHeight("Hello"), a.cy);
    c.Font().SetStyle({fsBold});
    // After the style change, TextWidth and TextExtent must still agree: width > cx - 1 means
    // width ≥ cx.
    EXPECT_GT(c.TextWidth("Hello"), c.TextExtent("Hello").cx - 1);
    const TTextMetric m = c.TextMetric();
    EXPECT_EQ(m.Height, m.Ascent + m.Descent);
}

TEST(CanvasText, TextOutDrawsAtItsPositionAndMovesThePen)
{
    TextSurface s;
    s.C.TextOut(10, 20, "Hello");
    const rtl::TRect ink = s.Inked();
    const rtl::TSize ext = s.C.TextExtent("Hello");
    // The allowed box is the text cell at the drawing point, one pixel wider to leave room for a
    // glyph that overhangs its advance.
    EXPECT_TRUE(Within(ink, rtl::Bounds(10, 20, ext.cx + 1, ext.cy)))
        << ink.Left << "," << ink.Top << "," << ink.Right << "," << ink.Bottom;
    EXPECT_GT(ink.Width(), ext.cx / 2);
    // TextOut leaves the pen at the end of the text: x grows by the extent width and y is
    // unchanged.
    EXPECT_EQ(s.C.PenPos(), rtl::Point(10 + ext.cx, 20));
}

TEST(CanvasText, OpaqueBackgroundFillsTheTextCell)
{
    TextSurface s;
    s.C.Brush().SetColor(clYellow);  // solid brush: opaque text background
    s.C.TextOut(5, 5, "ab");
    const rtl::TSize ext = s.C.TextExtent("ab");
    // The bottom-left pixel of the cell is brush-coloured, but the first column past the cell is
    // still white. So the opaque background covers exactly the text cell.
    EXPECT_EQ(s.C.Pixels(5, 5 + ext.cy - 1), clYellow);
    EXPECT_EQ(s.C.Pixels(5 + ext.cx, 5), clWhite);
}

TEST(CanvasText, DrawTextVerticalCentreSitsInsideItsRectangle)
{
    TextSurface s;
    rtl::TRect r = rtl::Rect(20, 10, 180, 50);
    s.C.DrawText("Centred", r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    const rtl::TRect ink = s.Inked();
    ASSERT_FALSE(rtl::IsRectEmpty(ink));
    EXPECT_TRUE(Within(ink, r));
    const int above = ink.Top - r.Top, below = r.Bottom - ink.Bottom;
    // The vertical tolerance is wider than the horizontal one. The inked box leaves out the empty
    // ascent and descent space that centring accounts for.
    EXPECT_LE(std::abs(above - below), 6);
    const int left = ink.Left - r.Left, right = r.Right - ink.Right;
    EXPECT_LE(std::abs(left - right), 3);
}

TEST(CanvasText, DrawTextRightAndBottomAlignment)
{
    TextSurface s;
    rtl::TRect r = rtl::Rect(0, 0, 200, 60);
    s.C.DrawText("Right", r, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    const rtl::TRect ink = s.Inked();
    // In a 200 × 60 rectangle, right and bottom alignment put the ink in the last 50 columns and
    // the last 20 rows.
    EXPECT_GE(ink.Left, 150);
    EXPECT_GE(ink.Top, 40);
}

TEST(CanvasText, EllipsisIsAppliedWhenTheTextDoesNotFit)
{
    const std::string longText = "A rather long cell text that cannot fit";
    TextSurface plain;
    rtl::TRect r = rtl::Rect(10, 10, 70, 30);
    plain.C.DrawText(longText, r, DT_SINGLELINE | DT_NOCLIP);
    // DT_NOCLIP lets text run past its rectangle. This plain run shows that the text overflows the
    // 70-pixel right edge before any ellipsis is tried.
    EXPECT_GT(plain.Inked().Right, 70);  // without ellipsis the text runs past the rectangle

    // Each ellipsis style draws on a fresh surface, so the ink of one can't hide a failure of the
    // other.
    for (unsigned ellipsis : {DT_END_ELLIPSIS, DT_PATH_ELLIPSIS}) {
        TextSurface s;
        rtl::TRect rr = r;
        s.C.DrawText(longText, rr, DT_SINGLELINE | DT_NOCLIP | ellipsis);
        const rtl::TRect ink = s.Inked();
        EXPECT_LE(ink.Right, 70) << ellipsis;
        EXPECT_GT(ink.Right, 40) << ellipsis;  // shortened, not dropped
    }
}

TEST(CanvasText, PathEllipsisKeepsTheFileName)
{
    TextSurface s(400, 30);
    const std::string path = "c:\\data\\models\\soil\\profiles\\final.soi";
    rtl::TRect wide = rtl::Rect(0, 0, 400, 30);
    s.C.DrawText(path, wide, DT_SINGLELINE | DT_PATH_ELLIPSIS);
    const int full = s.Inked().Right;

    TextSurface t(400, 30);
    // The narrow rectangle is 30 pixels wider than the ellipsised file-name part. That part fits,
    // while the whole path drawn in the wide case does not.
    const int nameWidth = t.C.TextWidth("...\\final.soi");
    rtl::TRect narrow = rtl::Rect(0, 0, nameWidth + 30, 30);
    t.C.DrawText(path, narrow, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOCLIP);
    EXPECT_LT(t.Inked().Right, full);
    EXPECT_LE(t.Inked().Right, narrow.Right);
}

TEST(CanvasText, CalcRectMeasuresWithoutDrawing)
{
    TextSurface s;
    // Starting from an empty rectangle, DT_CALCRECT widens Right and sets Bottom to the text's
    // size, returns the height and draws nothing.
    rtl::TRect r = rtl::Rect(5, 5, 5, 5);
    const int h = s.C.DrawText("Measure me", r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(s.Inked(), rtl::TRect{});
    EXPECT_EQ(r.Right - r.Left, s.C.TextWidth("Measure me"));
    EXPECT_EQ(h, s.C.TextHeight("M"));
    EXPECT_EQ(r.Bottom - r.Top, h);

    rtl::TRect wrapped = rtl::Rect(0, 0, 60, 0);
    // Wrapping at 60 pixels returns the total height of all lines, at least two lines here, and
    // keeps the rectangle no wider than 60.
    const int lines3 = s.C.DrawText("one two three four five six", wrapped, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(lines3, 2 * h);
    EXPECT_LE(wrapped.Right, 60);

    rtl::TRect multi = rtl::Rect(0, 0, 200, 0);
    // Without DT_SINGLELINE each "\n" starts a line, so three letters take three line heights.
    // With it, they take one.
    EXPECT_EQ(s.C.DrawText("a\nb\nc", multi, DT_CALCRECT), 3 * h);
    rtl::TRect single = rtl::Rect(0, 0, 200, 0);
    EXPECT_EQ(s.C.DrawText("a\nb\nc", single, DT_CALCRECT | DT_SINGLELINE), h);
}

TEST(CanvasText, FinalLineBreakAndLongWords)
{
    TCanvas c;
    const int h = c.TextHeight("x");
    rtl::TRect r = rtl::Rect(0, 0, 200, 0);
    // A final line break adds no empty line after it, but a character after "\r\n" does start a
    // second line.
    EXPECT_EQ(c.DrawText("one\n", r, DT_CALCRECT | DT_WORDBREAK), h);
    r = rtl::Rect(0, 0, 200, 0);
    EXPECT_EQ(c.DrawText("one\r\nw", r, DT_CALCRECT | DT_WORDBREAK), 2 * h);
    // A word wider than the rectangle: kept whole, or broken with DT_EDITCONTROL.
    const std::string word = "Averyveryverylongwordwithoutblanks";
    rtl::TRect whole = rtl::Rect(0, 0, 40, 0), broken = whole;
    // With word breaking alone, a word wider than the rectangle stays whole on one line and the
    // rectangle grows past 40. DT_EDITCONTROL splits it into at least three lines within 40.
    EXPECT_EQ(c.DrawText(word, whole, DT_CALCRECT | DT_WORDBREAK), h);
    EXPECT_GT(whole.Width(), 40);
    EXPECT_GT(c.DrawTextEx(word, broken, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL), 2 * h);
    EXPECT_LE(broken.Width(), 40);
}

// A word broken over lines (a long path in a message box) shows exactly its own
// characters: the lines joined give the text back, and no line draws a glyph more than it
// has characters (once a hyphen was added at each break, and read as part of the path).
TEST(CanvasText, AWordBrokenOverLinesGainsNoHyphen)
{
    TCanvas c;
    // This goes below DrawText, to the layout engine, so each Pango line's text and glyphs can be
    // checked directly.
    const text::TFontFace& face = text::FaceFor(c.Font());
    const std::string path = "e:\\4M\\pro\\scenarios_southern_plain_foldername_verylong\\Bjorn_maize_2026.stl";
    text::TLayoutSpec spec;
    spec.Width = 60;
    spec.WordWrap = true;
    spec.BreakLongWords = true;  // as DrawText with DT_WORDBREAK | DT_EDITCONTROL lays it out
    const text::TLaidOut out = text::Layout(face, path, spec);
    ASSERT_GT(out.LineCount, 2);
    const char* all = pango_layout_get_text(out.Layout);
    std::string joined;
    for (GSList* l = pango_layout_get_lines_readonly(out.Layout); l != nullptr; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        // start_index and length are byte offsets into the layout's text. The path is ASCII, so
        // bytes and characters match one to one.
        const std::string text(all + line->start_index, static_cast<std::size_t>(line->length));
        joined += text;
        int glyphs = 0;
        // Glyphs from every run of the line are summed. An added hyphen would make one more glyph
        // than the line has bytes.
        for (GSList* r = line->runs; r != nullptr; r = r->next)
            glyphs += static_cast<PangoGlyphItem*>(r->data)->glyphs->num_glyphs;
        EXPECT_EQ(glyphs, static_cast<int>(text.size())) << "line \"" << text << "\"";
    }
    // The lines joined back equal the path, so the breaks neither dropped nor repeated characters.
    EXPECT_EQ(joined, path);
}

TEST(CanvasText, WordBreakWrapsInsideTheRectangle)
{
    TextSurface s(200, 100);
    rtl::TRect r = rtl::Rect(10, 10, 80, 90);
    s.C.DrawText("one two three four five six seven", r, DT_WORDBREAK);
    const rtl::TRect ink = s.Inked();
    EXPECT_TRUE(Within(ink, r));
    EXPECT_GT(ink.Height(), 2 * s.C.TextHeight("x"));
}

TEST(CanvasText, AmpersandPrefixIsHiddenUnlessNoPrefix)
{
    TextSurface a, b;
    rtl::TRect r = rtl::Rect(0, 0, 200, 30);
    rtl::TRect r2 = r;
    // When measuring, the ampersand is a prefix and takes no width. With DT_NOPREFIX it is
    // measured as an ordinary character.
    a.C.DrawText("&Save", r, DT_SINGLELINE | DT_CALCRECT);
    b.C.DrawText("&Save", r2, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(r.Width(), a.C.TextWidth("Save"));
    EXPECT_EQ(r2.Width(), b.C.TextWidth("&Save"));
    // The accelerator is underlined: drawing with the prefix inks a line below the "S".
    rtl::TRect d1 = rtl::Rect(0, 0, 200, 30), d2 = d1;
    a.C.DrawText("&Save", d1, DT_SINGLELINE);
    b.C.DrawText("Save", d2, DT_SINGLELINE);
    // The prefixed "S" is drawn with an underline, so its ink reaches lower than plain "Save".
    EXPECT_GT(a.Inked().Bottom, b.Inked().Bottom);
}

TEST(CanvasText, RotatedTextRunsUpwards)
{
    TextSurface s(60, 200);
    // The orientation of 900 turns the text a quarter turn so it runs upward from its starting
    // point.
    s.C.Font().SetOrientation(900);
    s.C.TextOut(20, 180, "Upwards text");
    const rtl::TRect ink = s.Inked();
    EXPECT_GT(ink.Height(), 2 * ink.Width());
    // The text starts at y = 180 and rises from there. Its ink stays at or above row 181 and is
    // more than twice as tall as it is wide.
    EXPECT_LE(ink.Bottom, 181);
}

TEST(CanvasText, TextRectClipsToItsRectangle)
{
    TextSurface s;
    s.C.Brush().SetColor(clAqua);
    // TextRect clips to the given rectangle, and the opaque aqua background fills all of it. The
    // text starts at (12, 12), so the corner pixel (10, 10) is background, not a glyph.
    s.C.TextRect(rtl::Rect(10, 10, 40, 30), 12, 12, "Clipped long text here");
    const rtl::TRect ink = s.Inked();
    EXPECT_EQ(ink, rtl::Rect(10, 10, 40, 30));
    EXPECT_EQ(s.C.Pixels(10, 10), clAqua);
}

TEST(CanvasText, TabsExpandOnlyWhenAsked)
{
    TCanvas c;
    rtl::TRect expanded = rtl::Rect(0, 0, 400, 0), plain = expanded;
    c.DrawText("a\tb", expanded, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    c.DrawText("a\tb", plain, DT_SINGLELINE | DT_CALCRECT);
    // With DT_EXPANDTABS the tab moves "b" to a tab stop at least eight average characters from
    // the start.
    EXPECT_GE(expanded.Width(), 8 * c.TextMetric().AveCharWidth);
    // Without DT_EXPANDTABS a tab measures as one blank.
    EXPECT_EQ(plain.Width(), c.TextWidth("a b"));
}

TEST(CanvasText, LineBreaksInOneLineTextShowAsBlanks)
{
    TCanvas c;
    // In one-line measuring, "\n" counts as one blank and "\r\n" as two.
    EXPECT_EQ(c.TextWidth("ab\ncd"), c.TextWidth("ab cd"));
    EXPECT_EQ(c.TextWidth("ab\r\ncd"), c.TextWidth("ab  cd"));
}

TEST(CanvasText, EmptyTextMeasuresOneLine)
{
    TCanvas c;
    rtl::TRect r = rtl::Rect(3, 4, 3, 4);
    // Empty text still measures one line high and zero wide.
    EXPECT_EQ(c.DrawText("", r, DT_CALCRECT), c.TextHeight("x"));
    EXPECT_EQ(r.Width(), 0);
    EXPECT_EQ(r.Height(), c.TextHeight("x"));
}

TEST(CanvasText, PositiveHeightIsTheCellHeight)
{
    TCanvas c;
    // A positive height is the cell height, within two pixels. A negative one is the em height, so
    // the cell comes out taller by the leading.
    c.Font().SetHeight(20);
    EXPECT_NEAR(c.TextHeight("x"), 20, 2);
    c.Font().SetHeight(-20);
    EXPECT_GT(c.TextHeight("x"), 20);  // em height 20 plus leading
}

TEST(CanvasText, BrushSetsTheTextBackgroundEvenWithAnEventAttached)
{
    TextSurface s;
    int changes = 0;
    // A handler on the brush is called once per change. The canvas still takes its background
    // colour and mode from the brush.
    s.C.Brush().OnChange = [&](rtl::TObject*) { ++changes; };
    s.C.Brush().SetColor(clLime);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(s.C.BkMode(), OPAQUE);
    EXPECT_EQ(s.C.BkColor(), clLime);
    s.C.Brush().SetStyle(bsClear);
    EXPECT_EQ(s.C.BkMode(), TRANSPARENT);
    const TColor before = s.C.BkColor();
    // A copy of the brush is not tied to the canvas, so changing it leaves the background colour
    // and mode as they were.
    TBrush copy = s.C.Brush();  // a copy does not drive the canvas
    copy.SetColor(clRed);
    EXPECT_EQ(s.C.BkColor(), before);
    EXPECT_EQ(s.C.BkMode(), TRANSPARENT);
    // Setting the background directly overrides the brush. The cell's top-left pixel then comes
    // out aqua under TextOut.
    s.C.SetBkMode(OPAQUE);
    s.C.SetBkColor(clAqua);
    s.C.TextOut(0, 0, "x");
    EXPECT_EQ(s.C.Pixels(0, 0), clAqua);
}

TEST(CanvasText, ScreenshotOfTextSamplesIsWritten)
{
    TextSurface s(300, 120);
    const char* faces[] = {"Tahoma", "Arial", "Times New Roman", "Courier New"};
    int y = 2;
    // Each face is drawn in its own 22-pixel row at size 10. The test only checks that a PNG of
    // more than 100 bytes was written, not what it shows.
    for (const char* f : faces) {
        s.C.Font().SetName(f);
        s.C.Font().SetSize(10);
        s.C.TextOut(4, y, std::string(f) + ": \xC5\x91rz\xC3\xA9s 0123");
        y += 22;
    }
    const std::string file = (testsupport::BuildDir() / "gfx_text_samples.png").string();
    s.C.SaveToPngFile(file);
    EXPECT_GT(testsupport::ReadFileBytes(file).size(), 100u);
}

}  // namespace
