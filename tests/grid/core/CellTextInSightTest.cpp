// A long cell text cut to its beginning in sight draws the same pixels as the whole text, for each way a cell draws its text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "grid/core/CellTextInSight.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

using grid::CellTextInSight;

constexpr int Width = 160;
constexpr int Height = 90;

std::string Repeated(const std::string& part, std::size_t bytes)
{
    std::string s;
    while (s.size() < bytes) s += part;
    s.resize(bytes);
    return s;
}

// The text drawn transparently into a cell-sized rectangle of a white bitmap, as a cell draws it.
std::vector<std::uint32_t> Drawn(const std::string& text, const rtl::TRect& r, unsigned flags, bool italic)
{
    gfx::TBitmap bitmap(Width, Height);
    gfx::TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(gfx::clWhite);
    c.FillRect(rtl::TRect{0, 0, Width, Height});
    c.Font().SetName("Calibri");
    c.Font().SetHeight(-16);
    if (italic) c.Font().SetStyle(gfx::TFontStyles{gfx::fsItalic});
    c.SetBkMode(gfx::TRANSPARENT);
    c.Brush().SetStyle(gfx::bsClear);
    rtl::TRect box = r;
    c.DrawText(text, box, flags);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < Height; ++y) pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + Width);
    return pixels;
}

// Each way a cell draws its text, over texts of words, of one endless word, of paragraphs and of
// letters outside ASCII: the cut text is shorter than the whole one where it can be, and draws
// every pixel as the whole text does.
TEST(CellTextInSightTest, TheCutTextDrawsThePixelsOfTheWholeText)
{
    const unsigned wrap = gfx::DT_WORDBREAK | gfx::DT_EDITCONTROL | gfx::DT_EXPANDTABS | gfx::DT_NOPREFIX;
    const unsigned line = gfx::DT_SINGLELINE | gfx::DT_EXPANDTABS | gfx::DT_NOPREFIX;
    struct TCase {
        const char* What;
        unsigned Flags;
        bool Italic;
        bool Cut;  // whether the text is cut
    };
    const TCase cases[] = {
        {"wrapped", wrap, false, true},
        {"wrapped, italic", wrap, true, true},
        {"wrapped, centred", wrap | gfx::DT_CENTER, false, true},
        {"wrapped, right-aligned", wrap | gfx::DT_RIGHT, false, true},
        {"wrapped with an ellipsis", wrap | gfx::DT_END_ELLIPSIS, false, true},
        {"one line", line, false, true},
        {"one line, centred vertically", line | gfx::DT_VCENTER, false, true},
        {"one line with an ellipsis", line | gfx::DT_END_ELLIPSIS, false, true},
        {"one line, right-aligned: placed by its whole width", line | gfx::DT_RIGHT, false, false},
        {"one line, centred: placed by its whole width", line | gfx::DT_CENTER, false, false},
    };
    const std::vector<std::string> texts = {
        Repeated("Storyline of the southern plain, maize and grass ", 10000),
        Repeated("x", 6000),
        Repeated("sowing\tmaize\r\nharvest 1991\r\n\r\n", 9000),
        Repeated("\xC5\x91sz \xC3\xA1rpa b\xC3\xBAza \xE2\x80\x94 ", 8000),
    };
    const rtl::TRect cells[] = {rtl::TRect{4, 3, 121, 27}, rtl::TRect{10, 5, 150, 85}};
    for (const TCase& c : cases) {
        for (std::size_t t = 0; t < texts.size(); ++t) {
            for (const rtl::TRect& r : cells) {
                SCOPED_TRACE(testing::Message()
                             << c.What << ", text " << t << ", cell " << r.Width() << " x " << r.Height());
                gfx::TBitmap measure(1, 1);
                measure.Canvas().Font().SetName("Calibri");
                measure.Canvas().Font().SetHeight(-16);
                if (c.Italic) measure.Canvas().Font().SetStyle(gfx::TFontStyles{gfx::fsItalic});
                const std::string shown = CellTextInSight(measure.Canvas(), texts[t], r, c.Flags);
                if (c.Cut) EXPECT_LT(shown.size(), 2048u);
                else EXPECT_EQ(shown, texts[t]);
                EXPECT_EQ(texts[t].compare(0, shown.size(), shown), 0) << "a beginning of the text";
                EXPECT_TRUE(Drawn(shown, r, c.Flags, c.Italic) == Drawn(texts[t], r, c.Flags, c.Italic));
            }
        }
    }
}

// A text short enough to be seen whole, however it is drawn, is never cut.
TEST(CellTextInSightTest, AShortTextIsDrawnWhole)
{
    gfx::TBitmap measure(1, 1);
    const std::string text = Repeated("maize ", 250);
    for (unsigned flags : {gfx::DT_WORDBREAK, gfx::DT_SINGLELINE, gfx::DT_SINGLELINE | gfx::DT_END_ELLIPSIS})
        EXPECT_EQ(CellTextInSight(measure.Canvas(), text, rtl::TRect{0, 0, 100, 24}, flags), text);
    // Long, but the cell is tall enough for all of it.
    const std::string words = Repeated("maize ", 600);
    EXPECT_EQ(CellTextInSight(measure.Canvas(), words, rtl::TRect{0, 0, 2000, 2000}, gfx::DT_WORDBREAK), words);
}

}  // namespace
