// Gallery of cell graphics: one PNG per graphic kind under build/screenshots, each a row of cells in several states.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/CellGraphics.h"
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

}  // namespace

class GraphicGalleryTest : public GraphicDrawTest {
protected:
    // Draws each variant into its own cell of one strip (grid lines between them) and saves it.
    void Shoot(const std::string& kind, const std::vector<TVariant>& variants, int col = 1, const TCellCheck& check = {})
    {
        Grid->SetColWidths(col, CellWidth);
        Grid->SetRowHeights(1, CellHeight);
        const int n = static_cast<int>(variants.size());
        gridtest::Surface strip(n * CellWidth + 1, CellHeight + 1, gfx::clSilver);
        strip.Canvas().Font().Assign(&Grid->Font());
        for (int i = 0; i < n; ++i) {
            Grid->ControlLook().SetControlStyle(csClassic);
            gfx::SetThemesActive(false);
            if (col == 1) Grid->ClearRect(1, 1, 1, 1);
            variants[i].Setup(*Grid);
            const rtl::TRect cell = rtl::Bounds(i * CellWidth + 1, 1, CellWidth - 1, CellHeight - 1);
            strip.Canvas().Brush().SetColor(gfx::clWhite);
            strip.Canvas().FillRect(cell);
            TExtStringGrid::TCellGraphicPaint work;
            work.TextVAlign = vtaCenter;
            Grid->DrawCellGraphic(strip.Canvas(), col, 1, cell, Grid->GetCellGraphic(col, 1), work);
            gfx::SetThemesActive(false);
            // Something was drawn in every cell.
            EXPECT_GT(strip.Count(cell, gridtest::NotWhite), 0) << kind << " variant " << i;
            if (check) {
                SCOPED_TRACE(kind + " variant " + std::to_string(i));
                check(strip, cell, i);
            }
        }
        const std::filesystem::path dir = testsupport::BuildDir() / "screenshots";
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / ("cell-graphic-" + kind + ".png");
        strip.Canvas().SaveToPngFile(file.string());
        EXPECT_TRUE(std::filesystem::exists(file));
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
    // The box and its tick stay within the box size, in every style.
    Shoot("checkbox", checks, 1, [](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        const rtl::TRect ink = InkIn(s, cell, gridtest::NotWhite);
        EXPECT_LE(ink.Width(), 16);
        EXPECT_LE(ink.Height(), 16);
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

    std::vector<TVariant> bars;
    for (const char* v : {"0", "35", "100", "abc"})
        bars.push_back({[v](TExtStringGrid& g) {
            g.AddProgress(1, 1, 0xD77800, 0xF0F0F0);
            g.SetCells(1, 1, v);
        }});
    // "100%" over the full bar reads: its colour contrasts with the fill.
    Shoot("progress", bars, 1, [](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        if (i == 2) {
            EXPECT_GE(TextContrastOnBar(s, cell), 3.0);
        }
    });

    std::vector<TVariant> xp;
    for (const char* v : {"10", "75", "95", "100"})
        xp.push_back({[v](TExtStringGrid& g) {
            g.AddExtProgress(1, 1, 0, 100);
            g.SetCells(1, 1, v);
        }});
    Shoot("xpprogress", xp, 1, [](const gridtest::Surface& s, const rtl::TRect& cell, int i) {
        if (i == 3) {
            EXPECT_GE(TextContrastOnBar(s, cell), 3.0);
        }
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
    Shoot("button", {{[](TExtStringGrid& g) { g.AddButton(1, 1, 80, 24, "Run", haCenter, vaCenter); }},
                     {[](TExtStringGrid& g) {
                         g.AddButton(1, 1, 80, 24, "Pushed", haCenter, vaCenter);
                         g.PushButton(1, 1, true);
                     }},
                     {[](TExtStringGrid& g) { g.AddBitButton(1, 1, 80, 24, "Glyph", &glyph, haCenter, vaCenter); }}});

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
