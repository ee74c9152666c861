// The print preview form: pages drawn in the form, turned by keys and buttons, printed by its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/data/GridPrintPreview.h"
#include "platform/gfx/Bitmap.h"
#include "platform/print/Printer.h"
#include "platform/ui/StdCtrlsButtons.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

namespace {

class GridPrintPreviewTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        print::Printer().SetPaperSize({2100, 2970});
        print::Printer().SetOrientation(print::poPortrait);
        print::Printer().SetFileName(Dir.File("preview.pdf"));
        Grid->SetColCount(4);
        Grid->SetRowCount(200);
        for (int r = 0; r < 200; ++r)
            for (int c = 0; c < 4; ++c) Grid->SetCells(c, r, "r" + std::to_string(r) + "c" + std::to_string(c));
        Preview = new grid::TGridPrintPreview(App.get(), *Grid);
        Preview->Show();
        App->ProcessMessages();
    }

    ui::TButton* Button(const std::string& caption)
    {
        for (int i = 0; i < Preview->ControlCount(); ++i)
            if (auto* b = dynamic_cast<ui::TButton*>(Preview->Controls(i)); b && b->Caption() == caption) return b;
        return nullptr;
    }

    // Dark pixels in the page area of the form's window image.
    int DarkPixelsOnPage()
    {
        const rtl::TRect page = Preview->PageRect();
        int dark = 0;
        for (int y = page.Top; y < page.Bottom; y += 2)
            for (int x = page.Left; x < page.Right; x += 2)
                dark += (ui::THeadlessBackend::Pixel(Preview, x, y) & 0xFF) < 96;
        return dark;
    }

    testsupport::TempDir Dir;
    grid::TGridPrintPreview* Preview = nullptr;
};

// The runs of pixels darker than white along a vertical line, as [first, last] rows: the
// rules a line down an empty column crosses.
std::vector<std::pair<int, int>> DarkRuns(const std::function<int(int)>& Grey, int Top, int Bottom)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = Top; y < Bottom; ++y) {
        if (Grey(y) >= 0xF0) continue;
        if (!runs.empty() && runs.back().second == y - 1) runs.back().second = y;
        else runs.emplace_back(y, y);
    }
    return runs;
}

// The form shows the whole sheet in the paper's proportions, and the page's drawing inside the
// printer's printable area on it: a white band of the margins' width around the drawing.
TEST_F(GridPrintPreviewTest, TheSheetShowsThePrintableAreaInsideThePaper)
{
    const rtl::TRect page = Preview->PageRect();
    EXPECT_NEAR(static_cast<double>(page.Width()) / page.Height(), 2100.0 / 2970.0, 0.01);
    const rtl::TRect area = Preview->PrintableRect();
    const double scale = static_cast<double>(page.Width()) / 2100.0;
    EXPECT_NEAR(area.Left - page.Left, 64 * scale, 1.0);
    EXPECT_NEAR(area.Top - page.Top, 64 * scale, 1.0);
    EXPECT_GT(area.Left, page.Left);
    int left = page.Right, top = page.Bottom;
    for (int y = page.Top; y < page.Bottom; ++y)
        for (int x = page.Left; x < page.Right; ++x)
            if ((ui::THeadlessBackend::Pixel(Preview, x, y) & 0xFF) < 160) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    EXPECT_GE(left, area.Left);  // a narrow table stands centred on the page
    EXPECT_GE(top, area.Top);
    EXPECT_LE(top, area.Top + 2);
    // The margin band is the paper's white.
    EXPECT_EQ(ui::THeadlessBackend::Pixel(Preview, page.Left + 1, page.Top + 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(GridPrintPreviewTest, PagesAreDrawnAndTurnedByKeysAndButtons)
{
    EXPECT_GT(Preview->PageCount(), 2);
    EXPECT_EQ(Preview->Text(), "Print preview - page 1 of " + std::to_string(Preview->PageCount()));
    EXPECT_GT(DarkPixelsOnPage(), 500) << "grid lines and texts on the page";

    ui::THeadlessBackend::PressKey(ui::VK_NEXT);
    App->ProcessMessages();
    EXPECT_EQ(Preview->Page(), 2);
    ui::TButton* next = Button(">");
    ASSERT_NE(next, nullptr);
    ui::THeadlessBackend::Click(next, 5, 5);
    App->ProcessMessages();
    EXPECT_EQ(Preview->Page(), 3);
    ui::THeadlessBackend::PressKey(ui::VK_PRIOR);
    App->ProcessMessages();
    EXPECT_EQ(Preview->Page(), 2);
    EXPECT_GT(DarkPixelsOnPage(), 500);

    // The form's pages are the printed pages.
    ui::THeadlessBackend::Click(Button("Print"), 5, 5);
    std::string info;
    FILE* p = popen(("pdfinfo '" + Dir.File("preview.pdf") + "' 2>&1").c_str(), "r");
    char buf[1024];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) info.append(buf, n);
    pclose(p);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
    EXPECT_EQ(std::stoi(m[1]), Preview->PageCount());
}

// The page is shrunk into the preview with smoothing: every one-pixel rule of the page drawn at
// full size still shows in the preview at its default size, down an empty column from the
// first row's top to the last row's bottom, each rule apart from the next.
TEST_F(GridPrintPreviewTest, EveryRuleOfThePageShowsInTheShrunkPreview)
{
    for (int r = 0; r < Grid->RowCount(); ++r)
        for (int c = 1; c < Grid->ColCount(); ++c) Grid->SetCells(c, r, "");
    Preview->Invalidate();
    App->ProcessMessages();

    // The page as the preview draws it before shrinking it.
    const std::unique_ptr<gfx::TBitmap> sheet = Preview->FullSizePage();
    const int width = sheet->Width();
    const int height = sheet->Height();
    auto sheetGrey = [&](int x, int y) { return static_cast<int>(sheet->Canvas().Pixels(x, y) & 0xFF); };

    // The vertical rules: pixel columns dark down most of the page; the line runs down the
    // middle of the third column, which is empty.
    std::vector<int> rules;
    for (int x = 0; x < width; ++x) {
        int dark = 0;
        for (int y = 0; y < height; ++y) dark += sheetGrey(x, y) < 0xF0;
        if (dark > height / 2 && (rules.empty() || rules.back() != x - 1)) rules.push_back(x);
    }
    ASSERT_GE(rules.size(), 4u);
    const int x = (rules[2] + rules[3]) / 2;
    const auto onSheet = DarkRuns([&](int y) { return sheetGrey(x, y); }, 0, height);
    ASSERT_GT(onSheet.size(), 30u) << "a rule above and below every row of the page";

    const rtl::TRect area = Preview->PrintableRect();
    const double sx = static_cast<double>(area.Width()) / width;
    ASSERT_LT(sx, 0.8) << "the preview shrinks the page";
    const int px = area.Left + static_cast<int>((x + 0.5) * sx);
    const auto inPreview =
        DarkRuns([&](int y) { return static_cast<int>(ui::THeadlessBackend::Pixel(Preview, px, y) & 0xFF); }, area.Top,
                 area.Bottom);
    EXPECT_EQ(inPreview.size(), onSheet.size()) << "rules lost or run together in the preview";
}

}  // namespace
