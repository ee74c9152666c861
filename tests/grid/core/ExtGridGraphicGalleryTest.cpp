// Gallery of cell graphics: one PNG per graphic kind under build/screenshots, each a row of cells in several states.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/CellGraphics.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsLook.h"
#include "grid/foundation/ExtUtilShapes.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/ImageList.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/ThemedParts.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/core/ExtGridGraphicDrawFixture.h"
#include "tests/support/TempDir.h"

using namespace grid;
using gridtest::GraphicDrawTest;

namespace {

constexpr int CellWidth = 110;
constexpr int CellHeight = 60;

// One variant of a kind: how the cell (1, 1) is set up before it is drawn.
struct TVariant {
    std::function<void(TExtStringGrid&)> Setup;
};

// A check of a drawn cell's pixels: the strip, the cell's rectangle in it, the variant's number.
using TCellCheck = std::function<void(const gridtest::Surface&, const rtl::TRect&, int)>;

// Bounding box of the pixels inside a rectangle of the strip for which `test` holds; empty when none.
rtl::TRect InkIn(const gridtest::Surface& s, const rtl::TRect& area, const std::function<bool(gfx::TColor)>& test)
{
    rtl::TRect box{area.Right, area.Bottom, area.Left - 1, area.Top - 1};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (test(s.At(x, y))) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    if (box.Right < box.Left) return {0, 0, 0, 0};
    return box;
}

// The strongest contrast of a pixel in the middle rows of a bar against the bar's own colour
// in that row (taken just inside its left end): the text drawn over a filled bar.
double TextContrastOnBar(const gridtest::Surface& s, const rtl::TRect& cell)
{
    const rtl::TRect bar = InkIn(s, cell, gridtest::NotWhite);
    double best = 1.0;
    const int midY = (bar.Top + bar.Bottom) / 2;
    for (int y = midY - 4; y <= midY + 4; ++y) {
        const gfx::TColor fill = s.At(bar.Left + 3, y);
        for (int x = bar.Left + 3; x < bar.Right - 3; ++x) best = std::max(best, gfx::ContrastRatio(s.At(x, y), fill));
    }
    return best;
}

// How the text of a drawn cell reads on what lies under it. `bare` is the same cell drawn
// without its text, at its origin: a pixel that differs from it is text, and its colour is
// set against the pixel under it. The cell is split where the bare row stops being the
// colour of its left end (the filled part of a bar and the rest); each part that holds text
// gives its strongest contrast, and the weakest of these is returned. 0 when there is no text.
double WeakestTextContrast(const gridtest::Surface& s, const rtl::TRect& cell, const gridtest::Surface& bare)
{
    const rtl::TRect body = InkIn(bare, rtl::Rect(0, 0, bare.Width(), bare.Height()), gridtest::NotWhite);
    const int midY = (body.Top + body.Bottom) / 2;
    const int left = body.Left + 3;
    int split = body.Right;
    for (int x = left; x < body.Right; ++x)
        if (gfx::ContrastRatio(bare.At(x, midY), bare.At(left, midY)) > 1.2) {
            split = x;
            break;
        }
    double best[2] = {0, 0};
    int pixels[2] = {0, 0};
    for (int y = 0; y < bare.Height(); ++y)
        for (int x = 0; x < bare.Width(); ++x) {
            const gfx::TColor drawn = s.At(cell.Left + x, cell.Top + y);
            const gfx::TColor under = bare.At(x, y);
            if (drawn == under) continue;
            const int part = x < split ? 0 : 1;
            ++pixels[part];
            best[part] = std::max(best[part], gfx::ContrastRatio(drawn, under));
        }
    // A part that only a letter's soft edge reaches does not count.
    constexpr int LetterPixels = 10;
    double weakest = 0;
    for (int part : {0, 1})
        if (pixels[part] >= LetterPixels) weakest = weakest == 0 ? best[part] : std::min(weakest, best[part]);
    return weakest;
}

// The pixels of a surface, row by row.
std::vector<gfx::TColor> PixelsOf(const gridtest::Surface& s)
{
    std::vector<gfx::TColor> all;
    all.reserve(static_cast<std::size_t>(s.Width()) * s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) all.push_back(s.At(x, y));
    return all;
}

// The first pixel outside the rectangle that differs from the snapshot; {-1, -1} when none.
rtl::TPoint ChangedOutside(const gridtest::Surface& s, const std::vector<gfx::TColor>& before, const rtl::TRect& r)
{
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (!rtl::PtInRect(r, {x, y}) && s.At(x, y) != before[static_cast<std::size_t>(y) * s.Width() + x])
                return {x, y};
    return {-1, -1};
}

}  // namespace

class GraphicGalleryTest : public GraphicDrawTest {
protected:
    // Draws each variant into its own cell of one strip (grid lines between them), checks
    // it and saves the strip. Every variant draws something and nothing outside its cell:
    // a neighbour and the lines between cells stay as they were.
    void Shoot(const std::string& kind, const std::vector<TVariant>& variants, int col = 1, const TCellCheck& check = {})
    {
        Grid->SetColWidths(col, CellWidth);
        Grid->SetRowHeights(1, CellHeight);
        const int n = static_cast<int>(variants.size());
        gridtest::Surface strip(n * CellWidth + 1, CellHeight + 1, gfx::clSilver);
        strip.Canvas().Font().Assign(&Grid->Font());
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(kind + " variant " + std::to_string(i));
            Prepare(variants[i], col);
            const rtl::TRect cell = rtl::Bounds(i * CellWidth + 1, 1, CellWidth - 1, CellHeight - 1);
            strip.Canvas().Brush().SetColor(gfx::clWhite);
            strip.Canvas().FillRect(cell);
            const std::vector<gfx::TColor> before = PixelsOf(strip);
            DrawInto(strip, col, cell);
            EXPECT_GT(strip.Count(cell, gridtest::NotWhite), 0) << "nothing drawn";
            const rtl::TPoint outside = ChangedOutside(strip, before, cell);
            EXPECT_EQ(outside.X, -1) << "drawn outside its cell at " << outside.X << ", " << outside.Y;
            if (check) check(strip, cell, i);
        }
        const std::filesystem::path dir = testsupport::BuildDir() / "screenshots";
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / ("cell-graphic-" + kind + ".png");
        strip.Canvas().SaveToPngFile(file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
    }

    // The variant's cell alone, on white at its origin, after `setup` has run on it too:
    // the same cell without a part, to tell that part's pixels.
    std::unique_ptr<gridtest::Surface> Bare(const TVariant& variant, const std::function<void(TExtStringGrid&)>& setup)
    {
        Prepare(variant, 1);
        setup(*Grid);
        auto s = std::make_unique<gridtest::Surface>(CellWidth - 1, CellHeight - 1);
        s->Canvas().Font().Assign(&Grid->Font());
        DrawInto(*s, 1, rtl::Rect(0, 0, CellWidth - 1, CellHeight - 1));
        return s;
    }

private:
    void Prepare(const TVariant& variant, int col)
    {
        Grid->ControlLook().SetControlStyle(csClassic);
        gfx::SetThemesActive(false);
        Grid->ProgressAppearance().SetShowPercentage(true);
        if (col == 1) Grid->ClearRect(1, 1, 1, 1);
        variant.Setup(*Grid);
    }
    void DrawInto(gridtest::Surface& s, int col, const rtl::TRect& cell)
    {
        TExtStringGrid::TCellGraphicPaint work;
        work.TextVAlign = vtaCenter;
        Grid->DrawCellGraphic(s.Canvas(), col, 1, cell, Grid->GetCellGraphic(col, 1), work);
        gfx::SetThemesActive(false);
    }
};

TEST_F(GraphicGalleryTest, WritesOnePicturePerGraphicKind)
{
    auto style = [](TControlStyle s, bool themes) {
        return [s, themes](TExtStringGrid& g) {
            g.ControlLook().SetControlStyle(s);
            gfx::SetThemesActive(themes);
        };
    };
    std::vector<TVariant> checks;
    for (TControlStyle s : {csClassic, csFlat, csWinXP, csBorland, csJyx, csTheme})
        for (bool on : {false, true})
            checks.push_back({[=](TExtStringGrid& g) {
                style(s, s == csTheme)(g);
                g.AddCheckBox(1, 1, on, false);
            }});
    for (TControlStyle s : {csClassic, csFlat})
        checks.push_back({[=](TExtStringGrid& g) {
            style(s, false)(g);
            g.AddCheckBox(1, 1, ui::cbGrayed);
        }});
    // The box and its tick stay within the box size, in every style; a ticked box covers
    // exactly the pixels of the same style's empty one and has more dark ink inside it.
    rtl::TRect emptyBox;
    int emptyDark = 0;
    Shoot("checkbox", checks, 1, [&](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        const rtl::TRect ink = InkIn(s, cell, gridtest::NotWhite);
        EXPECT_LE(ink.Width(), 16);
        EXPECT_LE(ink.Height(), 16);
        rtl::TRect inCell = ink;
        rtl::OffsetRect(inCell, -cell.Left, -cell.Top);
        if (i < 12 && i % 2 == 0) {
            emptyBox = inCell;
            emptyDark = s.Count(ink, gridtest::Dark);
        } else if (i < 12) {
            EXPECT_TRUE(inCell == emptyBox) << "the tick reaches past its box";
            EXPECT_GT(s.Count(ink, gridtest::Dark), emptyDark) << "no tick drawn";
        }
        // The drawn box whose light edges vanish on a white cell: its tick stays clear of the
        // face's border by a pixel.
        if (i == 7) {
            const rtl::TRect tick = InkIn(s, cell, gridtest::Dark);
            ASSERT_FALSE(rtl::IsRectEmpty(tick));
            EXPECT_GE(tick.Left, ink.Left + 2);
            EXPECT_GE(tick.Top, ink.Top + 2);
            EXPECT_LE(tick.Right, ink.Right - 2);
            EXPECT_LE(tick.Bottom, ink.Bottom - 2);
        }
    });

    static rtl::TStringList items;
    items.Clear();
    items.Add("one");
    items.Add("two");
    std::vector<TVariant> radios;
    for (TControlStyle s : {csClassic, csFlat, csWinXP, csBorland, csJyx, csTheme})
        radios.push_back({[=](TExtStringGrid& g) {
            style(s, s == csTheme)(g);
            g.AddRadio(1, 1, 0, 1, &items);
        }});
    radios.push_back({[](TExtStringGrid& g) { g.AddRadio(1, 1, 1, 0, &items); }});
    radios.push_back({[](TExtStringGrid& g) { g.AddRadioButton(1, 1, true); }});
    Shoot("radio", radios);

    // A bar's value reads on the filled part and on the rest alike: its colour contrasts with
    // what it is drawn on, in each part the text covers.
    constexpr double ReadableContrast = 3.0;
    std::vector<TVariant> bars;
    for (const char* v : {"0", "35", "100", "abc"})
        bars.push_back({[v](TExtStringGrid& g) {
            g.AddProgress(1, 1, 0xD77800, 0xF0F0F0);
            g.SetCells(1, 1, v);
        }});
    // The fill colours of the bars: a mid blue (its inverse is as dark) and a red (orange-ish inverse).
    for (gfx::TColor fill : {gfx::TColor(0xD77800), gfx::TColor(gfx::clRed)})
        bars.push_back({[fill](TExtStringGrid& g) {
            g.AddProgress(1, 1, fill, gfx::clWhite);
            g.SetCells(1, 1, "50");
        }});
    auto noText = [](TExtStringGrid& g) { g.GetCellGraphic(1, 1)->SetCellText(" "); };
    Shoot("progress", bars, 1, [&](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        if (i == 2) {
            EXPECT_GE(TextContrastOnBar(s, cell), ReadableContrast);
        }
        if (i != 3) {
            EXPECT_GE(WeakestTextContrast(s, cell, *Bare(bars[static_cast<std::size_t>(i)], noText)), ReadableContrast);
        }
        // On a light grey rest, no strip of the white cell shows inside the bar's frame.
        if (i < 4) {
            const rtl::TRect bar = InkIn(s, cell, gridtest::NotWhite);
            EXPECT_EQ(s.CountColor({bar.Left + 1, bar.Top + 1, bar.Right - 1, bar.Bottom - 1}, gfx::clWhite), 0);
        }
    });

    std::vector<TVariant> xp;
    for (const char* v : {"10", "75", "95", "100"})
        xp.push_back({[v](TExtStringGrid& g) {
            g.AddExtProgress(1, 1, 0, 100);
            g.SetCells(1, 1, v);
        }});
    auto noPercentage = [](TExtStringGrid& g) { g.ProgressAppearance().SetShowPercentage(false); };
    Shoot("xpprogress", xp, 1, [&](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        if (i == 3) {
            EXPECT_GE(TextContrastOnBar(s, cell), ReadableContrast);
        }
        EXPECT_GE(WeakestTextContrast(s, cell, *Bare(xp[static_cast<std::size_t>(i)], noPercentage)), ReadableContrast);
    });

    Shoot("range", {{[](TExtStringGrid& g) {
                        g.AddRangeIndicator(1, 1, 100, gfx::clRed, gfx::clGreen, true);
                        g.SetCells(1, 1, "-40");
                    }},
                    {[](TExtStringGrid& g) {
                        g.AddRangeIndicator(1, 1, 100, gfx::clRed, gfx::clGreen, true);
                        g.SetCells(1, 1, "70");
                    }}},
          1, [](const gridtest::Surface& s, const rtl::TRect& cell, int) {
              // The value's letters (dark) and the bar (red or green) do not overlap.
              const rtl::TRect text = InkIn(s, cell, [](gfx::TColor c) {
                  return gridtest::Dark(c) && c != gfx::clRed && c != gfx::clGreen;
              });
              const rtl::TRect bar = InkIn(s, cell, [](gfx::TColor c) {
                  return c == gfx::clRed || c == gfx::clGreen;
              });
              ASSERT_FALSE(rtl::IsRectEmpty(text));
              ASSERT_FALSE(rtl::IsRectEmpty(bar));
              rtl::TRect both;
              EXPECT_FALSE(rtl::IntersectRect(both, text, bar));
          });

    Shoot("pie", {{[](TExtStringGrid& g) { g.AddProgressPie(1, 1, gfx::clGreen, 30); }},
                  {[](TExtStringGrid& g) { g.AddProgressPie(1, 1, gfx::clRed, 80); }}});

    std::vector<TVariant> shapes;
    for (int s = csRectangle; s <= csHalfStar; ++s)
        shapes.push_back({[s](TExtStringGrid& g) {
            g.AddShape(1, 1, static_cast<TCellShape>(s), 0x00C0FF, gfx::clBlack, haCenter, vaCenter);
        }});
    Shoot("shape", shapes);

    std::vector<TVariant> ratings;
    for (const char* v : {"0", "2.7", "5"})
        ratings.push_back({[v](TExtStringGrid& g) {
            g.AddRating(1, 1, 5, 0x00A5FF, 0xC0C0C0);
            g.SetCells(1, 1, v);
        }});
    Shoot("rating", ratings);

    static gfx::TBitmap glyph(12, 12);
    glyph.Canvas().Brush().SetColor(gfx::clFuchsia);
    glyph.Canvas().FillRect(rtl::Rect(0, 0, 12, 12));
    glyph.Canvas().Brush().SetColor(gfx::clNavy);
    glyph.Canvas().FillRect(rtl::Rect(3, 3, 9, 9));
    // A button is its face all over inside its frame (no strip of the cell left unpainted),
    // and its caption reads on the face.
    const std::vector<TVariant> buttons{
        {[](TExtStringGrid& g) { g.AddButton(1, 1, 80, 24, "Run", haCenter, vaCenter); }},
        {[](TExtStringGrid& g) {
            g.AddButton(1, 1, 80, 24, "Pushed", haCenter, vaCenter);
            g.PushButton(1, 1, true);
        }},
        {[](TExtStringGrid& g) { g.AddBitButton(1, 1, 80, 24, "Glyph", &glyph, haCenter, vaCenter); }}};
    Shoot("button", buttons, 1, [&](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        // A pushed frame's light outer edges vanish on the white cell.
        const rtl::TRect frame = InkIn(s, cell, gridtest::NotWhite);
        EXPECT_GE(frame.Width(), 79);
        EXPECT_LE(frame.Width(), 80);
        EXPECT_GE(frame.Height(), 23);
        EXPECT_LE(frame.Height(), 24);
        const rtl::TRect face{frame.Left + 2, frame.Top + 2, frame.Right - 2, frame.Bottom - 2};
        EXPECT_EQ(s.CountColor(face, gfx::clWhite), 0) << "white inside the button";
        EXPECT_GE(WeakestTextContrast(s, cell, *Bare(buttons[static_cast<std::size_t>(i)], noText)), ReadableContrast);
    });

    Shoot("rotated", {{[](TExtStringGrid& g) { g.AddRotated(1, 1, 0, "Level"); }},
                      {[](TExtStringGrid& g) { g.AddRotated(1, 1, 45, "Level"); }},
                      {[](TExtStringGrid& g) { g.AddRotated(1, 1, 90, "Level"); }},
                      {[](TExtStringGrid& g) { g.AddRotated(1, 1, 270, "Level"); }}});

    static gfx::TBitmap bitmap(16, 16);
    bitmap.Canvas().Brush().SetColor(gfx::clYellow);
    bitmap.Canvas().FillRect(rtl::Rect(0, 0, 16, 16));
    bitmap.Canvas().Brush().SetColor(gfx::clBlue);
    bitmap.Canvas().Ellipse(rtl::Rect(2, 2, 14, 14));
    std::vector<TVariant> pictures;
    for (TCellHAlign h : {haLeft, haCenter, haRight})
        for (TCellVAlign v : {vaTop, vaCenter, vaBottom})
            pictures.push_back({[h, v](TExtStringGrid& g) { g.AddBitmap(1, 1, &bitmap, true, h, v); }});
    pictures.push_back({[](TExtStringGrid& g) {
        gfx::TPicture* p = g.CreatePicture(1, 1, false, StretchWithAspectRatio, 0, haLeft, vaTop);
        p->SetGraphic(&bitmap);
    }});
    Shoot("picture", pictures);

    Grid->SetRowCount(6);
    Grid->AddNode(1, 3);
    std::vector<TVariant> nodes;
    for (TNodeType t : {cnFlat, cn3D, cnLeaf, cnXP})
        for (bool contracted : {false, true})
            nodes.push_back({[t, contracted](TExtStringGrid& g) {
                g.CellNode().SetNodeType(t);
                if (contracted) g.ContractNode(1);
                else g.ExpandNode(1);
            }});
    Shoot("node", nodes, 0);

    Shoot("comment", {{[](TExtStringGrid& g) { g.SetComment(1, 1, "a note"); }},
                      {[](TExtStringGrid& g) {
                          g.AddCheckBox(1, 1, true, false);
                          g.SetComment(1, 1, "checked");
                          g.GetCellGraphic(1, 1)->SetCommentColor(gfx::clBlue);
                      }}});
}
