// Printed pages stay as they were: a table of grids printed to PDF and previewed, each page's
// pixels and the layout the run reports compared with the record in tests/data/grid/print.
//
// The record holds, per grid, the page count, the rows and heights where pages ended, the
// column layout and a digest of every page rasterised at 100 pixels per inch. A change of the
// print layout by a fraction of a millimetre changes a digest. When a change of the printed
// pages is intended, run the test with TOLVEK_UPDATE_PRINTED_PAGES=1 to write the record
// anew, and look at the pages it kept in the build folder (printed-pages/) before committing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "grid/core/GridOptionsRecords.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/rtl/StringList.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/GridTestTables.h"
#include "tests/support/ShellOutput.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using grid::TExtStringGrid;

std::string Shell(const std::string& command) { return testsupport::ShellOutput(command); }

// FNV-1a over bytes, as 16 hex digits.
std::string Digest(const unsigned char* bytes, std::size_t n)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Digests of every page of a PDF, rasterised as grey levels by pdftoppm.
std::vector<std::string> PageDigests(const std::string& pdf, const fs::path& dir)
{
    fs::create_directories(dir);
    Shell("pdftoppm -gray -r 100 '" + pdf + "' '" + (dir / "page").string() + "'");
    std::map<int, fs::path> pages;  // pdftoppm pads the page numbers to the widest one
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::smatch m;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, m, std::regex("page-0*(\\d+)\\.pgm"))) pages[std::stoi(m[1])] = entry.path();
    }
    std::vector<std::string> digests;
    for (const auto& [nr, path] : pages) {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int width = 0, height = 0, maxval = 0;
        in >> magic >> width >> height >> maxval;
        in.get();
        std::vector<unsigned char> grey(static_cast<std::size_t>(width) * height);
        in.read(reinterpret_cast<char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
        digests.push_back(std::to_string(width) + "x" + std::to_string(height) + " " +
                          Digest(grey.data(), grey.size()));
    }
    return digests;
}

// A white image canvas of an A4 page at 96 pixels per inch, for the preview and direct drawing.
class PageImage {
public:
    PageImage() : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height)), FCanvas(FSurface)
    {
        FCanvas.Brush().SetColor(gfx::clWhite);
        FCanvas.FillRect({0, 0, Width, Height});
    }
    ~PageImage() { cairo_surface_destroy(FSurface); }
    PageImage(const PageImage&) = delete;
    PageImage& operator=(const PageImage&) = delete;

    gfx::TCanvas& Canvas() { return FCanvas; }
    std::string PixelDigest()
    {
        cairo_surface_flush(FSurface);
        const auto n = static_cast<std::size_t>(cairo_image_surface_get_stride(FSurface)) * Height;
        return Digest(cairo_image_surface_get_data(FSurface), n);
    }
    void SavePng(const fs::path& file) { cairo_surface_write_to_png(FSurface, file.c_str()); }

    static constexpr int Width = 794, Height = 1123;

private:
    cairo_surface_t* FSurface;
    gfx::TCanvas FCanvas;
};

// ----- the grids

// 14 columns of long texts (two page widths), 160 rows (several page heights), a fixed row
// and a fixed column, both repeated, a title on top and page numbers below.
void BandsGrid(TExtStringGrid& g) { gridtables::FillPagesWideAndLong(g); }

void FillTable(TExtStringGrid& g, int cols, int rows, const std::string& stem)
{
    g.SetColCount(cols);
    g.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.SetCells(c, r, stem + std::to_string(r) + "." + std::to_string(c));
}

// The margins, sizes and spacings of the page settings, fonts of their own for header and
// footer, a three-line title at the foot, numbers at the head and a page break asked for.
void MarginsGrid(TExtStringGrid& g)
{
    FillTable(g, 6, 90, "m");
    g.SetFixedRows(1);
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetLeftSize(150);
    ps.SetRightSize(120);
    ps.SetHeaderSize(130);
    ps.SetFooterSize(100);
    ps.SetTitleSpacing(50);
    ps.SetColumnSpacing(15);
    ps.SetRowSpacing(10);
    ps.SetCentered(false);
    ps.SetRepeatFixedRows(true);
    ps.SetPageNr(grid::ppTopLeft);
    ps.SetPageNumberOffset(2);
    ps.SetTitle(grid::ppBottomCenter);
    for (const char* line : {"First title line", "Second, longer title line", "Third"}) ps.TitleLines()->Add(line);
    ps.HeaderFont()->SetSize(14);
    ps.FooterFont()->SetSize(8);
    ps.SetBorders(grid::pbAround);
    ps.SetBorderStyle(gfx::psDash);
    g.OnPrintNewPage = [](rtl::TObject*, int row, bool& newPage) { newPage = newPage || row == 30; };
}

// Three narrow columns grown to the page's width, with header and footer sizes grown alike.
void GrowGrid(TExtStringGrid& g)
{
    FillTable(g, 3, 70, "g");
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetFitToPage(grid::fpAlways);
    ps.SetHeaderSize(100);
    ps.SetFooterSize(80);
    ps.SetTitleText("Grown");
    ps.SetTitle(grid::ppTopRight);
    ps.SetPageNr(grid::ppBottomLeft);
    ps.SetBorders(grid::pbDouble);
}

// A landscape page and 22 columns shrunk to its width; the footer size is not scaled.
void ShrinkGrid(TExtStringGrid& g)
{
    FillTable(g, 22, 100, "shrunk cell ");
    g.SetFixedRows(1);
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetOrientation(grid::poLandscape);
    ps.SetFitToPage(grid::fpShrink);
    ps.SetScaleFooter(false);
    ps.SetHeaderSize(40);
    ps.SetFooterSize(60);
    ps.SetRepeatFixedRows(true);
    ps.SetTitle(grid::ppTopLeft);
    ps.TitleLines()->Add("Shrunk title");
    ps.TitleLines()->Add("and its second line");
    ps.SetPageNr(grid::ppBottomCenter);
    ps.SetBorders(grid::pbAroundHorizontal);
}

// HTML cells and an HTML title, a picture, a bar and a check box, a merged block, wrapped,
// multi-line, rotated, aligned and coloured cells.
void CellsGrid(TExtStringGrid& g)
{
    g.SetColCount(5);
    g.SetRowCount(12);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetMultilinecells(true);
    for (int c = 0; c < 5; ++c) g.SetCells(c, 0, "Column " + std::to_string(c));
    g.SetCells(0, 1, "<b>Bold</b> and <font color=\"clRed\">red</font> words");
    g.SetCells(1, 1, "<i>slanted</i> <u>lined</u>");
    gfx::TBitmap* bmp = g.CreateBitmap(2, 1, false, grid::haLeft, grid::vaTop);
    bmp->SetSize(24, 24);
    bmp->Canvas().Brush().SetColor(gfx::clBlue);
    bmp->Canvas().FillRect({0, 0, 24, 24});
    g.SetCells(3, 1, "40");
    g.AddProgress(3, 1, gfx::clLime, gfx::clWhite);
    g.SetCells(4, 1, "1");
    g.AddCheckBox(4, 1, true, true);
    g.SetCells(0, 3, "merged block");
    g.MergeCells(0, 3, 2, 3);
    g.SetCells(3, 3, "first line\nsecond line\nthird");
    g.SetCells(4, 3, "a long text that wraps inside its column when the column is narrow");
    g.SetWordWraps(4, 3, true);
    g.AddRotated(3, 5, 90, "turned");
    for (int r = 6; r < 12; ++r)
        for (int c = 0; c < 5; ++c) g.SetCells(c, r, std::to_string(r * 100 + c));
    g.SetAlignments(1, 6, ui::taRightJustify);
    g.SetAlignments(2, 6, ui::taCenter);
    g.SetColors(0, 7, gfx::clYellow);
    g.SetFontColors(1, 7, gfx::clRed);
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetPrintGraphics(true);
    ps.TitleLines()->Add("<b>Cells</b> of <font color=\"clBlue\">every kind</font>");
    ps.SetTitle(grid::ppTopCenter);
    ps.SetPageNr(grid::ppBottomRight);
}

// Every column as wide and every row as high as the settings say, an HTML title at the foot.
void FixedSizesGrid(TExtStringGrid& g)
{
    FillTable(g, 9, 60, "f");
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetUseFixedWidth(true);
    ps.SetFixedWidth(260);
    ps.SetUseFixedHeight(true);
    ps.SetFixedHeight(55);
    ps.TitleLines()->Add("<i>Fixed</i> sizes");
    ps.SetTitle(grid::ppBottomLeft);
    ps.SetBorders(grid::pbVertical);
}

// Columns and rows as wide and high as on screen, word wrap within the screen widths, grown.
void ScreenSizesGrid(TExtStringGrid& g)
{
    FillTable(g, 4, 40, "s");
    g.SetColWidths(1, 150);
    g.SetRowHeights(2, 50);
    g.SetCells(1, 2, "words that wrap within the screen width of their column");
    g.SetWordWraps(1, 2, true);
    grid::TPrintSettings& ps = g.PrintSettings();
    ps.SetNoAutoSize(true);
    ps.SetNoAutoSizeRow(true);
    ps.SetFitToPage(grid::fpGrow);
    ps.SetPageNr(grid::ppTopRight);
}

// The bands grid with only some rows and columns selected, the fixed cells printed always.
void SelectedRowsGrid(TExtStringGrid& g)
{
    BandsGrid(g);
    g.PrintSettings().SetFixedCellsAlways(true);
    g.SetSelection({2, 5, 4, 70});
}

// The bands grid printed from its second to its fifth page, cancelled after the fourth.
void RangeAndCancelGrid(TExtStringGrid& g)
{
    BandsGrid(g);
    g.OnPrintStart = [](rtl::TObject*, int, int& from, int& to) {
        from = 2;
        to = 5;
    };
    g.OnPrintCancel = [](rtl::TObject*, int page, bool& cancel) { cancel = page == 4; };
}

// The bands grid printed without counting its pages first.
void FastGrid(TExtStringGrid& g)
{
    BandsGrid(g);
    g.SetFastPrint(true);
}

// ----- the table

struct PrintCase {
    const char* Name;
    std::function<void(TExtStringGrid&)> Fill;
    // How the grid is printed; the whole grid to the printer when empty.
    std::function<void(TExtStringGrid&)> Print;
};

const std::vector<PrintCase>& PrintCases()
{
    static const std::vector<PrintCase> cases{
        {"bands", BandsGrid, {}},
        {"margins", MarginsGrid, {}},
        {"grow", GrowGrid, {}},
        {"shrink", ShrinkGrid, {}},
        {"cells", CellsGrid, {}},
        {"fixed-sizes", FixedSizesGrid, {}},
        {"screen-sizes", ScreenSizesGrid, {}},
        {"selected-rows", SelectedRowsGrid, [](TExtStringGrid& g) { g.PrintSelectedRows(); }},
        {"rect", BandsGrid,
         [](TExtStringGrid& g) {
             g.PrintRect({2, 30, 8, 140});
         }},
        {"range-and-cancel", RangeAndCancelGrid, {}},
        {"fast", FastGrid, {}},
    };
    return cases;
}

// What a print run reports beside its pages: the pages counted, where each page ended and the
// column layout of the last band.
class RunTrace {
public:
    void Watch(TExtStringGrid& g)
    {
        g.OnPrintStart = [this, previous = g.OnPrintStart](rtl::TObject* s, int pages, int& from, int& to) {
            if (previous) previous(s, pages, from, to);
            FLines.push_back("counted " + std::to_string(pages) + " from " + std::to_string(from) + " to " +
                             std::to_string(to));
        };
        g.OnPrintPage = [this](rtl::TObject*, gfx::TCanvas*, int page, int width, int height) {
            FPageStarts << " " << page << "(" << width << "x" << height << ")";
        };
        g.OnPrintPageDone = [this](rtl::TObject*, gfx::TCanvas*, int row, int offset, int page, int, int) {
            FPageEnds << " " << page << ":" << row << "@" << offset;
        };
    }
    std::vector<std::string> Lines(TExtStringGrid& g)
    {
        std::vector<std::string> lines = FLines;
        lines.push_back("page-starts" + FPageStarts.str());
        lines.push_back("page-ends" + FPageEnds.str());
        std::ostringstream columns;
        columns << "band-columns " << g.PrintColStart() << "-" << g.PrintColEnd() << " width " << g.PrintPageWidth()
                << " widths";
        for (int c = 0; c < g.ColCount(); ++c) columns << " " << g.PrintColWidth(c);
        columns << " offsets";
        for (int c = 0; c < g.ColCount(); ++c) columns << " " << g.PrintColOffset(c);
        lines.push_back(columns.str());
        return lines;
    }

private:
    std::vector<std::string> FLines;
    std::ostringstream FPageStarts, FPageEnds;
};

class ExtGridPrintedPagesTest : public gridtest::GridInAppTest {
protected:
    static fs::path RecordFile() { return testsupport::TestDataDir() / "grid/print/printed-pages.txt"; }
    static fs::path KeptPages() { return testsupport::BuildDir() / "printed-pages"; }

    void NewGrid()
    {
        Grid.reset();
        Grid = std::make_unique<TExtStringGrid>(nullptr);
    }

    static void ResetPrinter(const std::string& pdf)
    {
        print::Printer().SetFileName(pdf);
        print::Printer().SetOrientation(print::poPortrait);
        print::Printer().SetPaperSize({2100, 2970});
    }

    // The record of one case printed to PDF: what the run reports and each page's digest.
    std::vector<std::string> PrintedRecord(const PrintCase& c)
    {
        const std::string pdf = Dir.File(std::string(c.Name) + ".pdf");
        ResetPrinter(pdf);
        NewGrid();
        c.Fill(*Grid);
        RunTrace trace;
        trace.Watch(*Grid);
        if (c.Print) c.Print(*Grid);
        else Grid->Print();
        std::vector<std::string> lines = trace.Lines(*Grid);
        const std::vector<std::string> pages = PageDigests(pdf, Dir.Path() / c.Name);
        lines.push_back("pages " + std::to_string(pages.size()));
        for (std::size_t i = 0; i < pages.size(); ++i)
            lines.push_back("page " + std::to_string(i + 1) + " " + pages[i]);
        fs::create_directories(KeptPages());
        fs::copy_file(pdf, KeptPages() / (std::string(c.Name) + ".pdf"), fs::copy_options::overwrite_existing);
        return lines;
    }

    // The second page of the bands grid previewed, and the cells grid drawn straight onto a canvas.
    std::vector<std::string> PreviewRecord()
    {
        ResetPrinter(Dir.File("unused.pdf"));
        NewGrid();
        BandsGrid(*Grid);
        RunTrace trace;
        trace.Watch(*Grid);
        PageImage preview;
        Grid->SetPreviewPage(2);
        Grid->PrintPreview(preview.Canvas(), {24, 24, PageImage::Width - 24, PageImage::Height - 24});
        std::vector<std::string> lines = trace.Lines(*Grid);
        lines.push_back("preview-page-2 " + preview.PixelDigest());
        fs::create_directories(KeptPages());
        preview.SavePng(KeptPages() / "preview-page-2.png");

        NewGrid();
        CellsGrid(*Grid);
        PageImage drawn;
        Grid->PrintDraw(drawn.Canvas(), {0, 0, PageImage::Width, PageImage::Height});
        lines.push_back("drawn-cells " + drawn.PixelDigest());
        drawn.SavePng(KeptPages() / "drawn-cells.png");
        return lines;
    }

    testsupport::TempDir Dir;
};

TEST_F(ExtGridPrintedPagesTest, PrintedPagesAndTheirLayoutMatchTheRecord)
{
    std::vector<std::string> record;
    auto add = [&](const std::string& name, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) record.push_back(name + " " + line);
    };
    for (const PrintCase& c : PrintCases()) add(c.Name, PrintedRecord(c));
    add("preview", PreviewRecord());

    if (std::getenv("TOLVEK_UPDATE_PRINTED_PAGES")) {
        std::ofstream out(RecordFile());
        for (const std::string& line : record) out << line << "\n";
        ASSERT_TRUE(out.good()) << RecordFile();
        return;
    }
    std::ifstream in(RecordFile());
    ASSERT_TRUE(in.good()) << "no record at " << RecordFile();
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    ASSERT_EQ(record.size(), expected.size()) << "the pages are kept in " << KeptPages();
    for (std::size_t i = 0; i < record.size(); ++i)
        EXPECT_EQ(record[i], expected[i]) << "record line " << i + 1 << "; the pages are kept in " << KeptPages();
}

}  // namespace
