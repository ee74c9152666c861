// Tests of the string grid's HTML and XHTML export and its clipboard "HTML Format".
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/data/ExtGridHtmlExport.h"
#include "grid/foundation/ExtUtilHtml.h"
#include "grid/core/CellGraphics.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/ImageList.h"
#include "platform/gfx/JpegEncoder.h"
#include "platform/gfx/Picture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Clipboard.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnreadableFileScope.h"

namespace {

class HtmlExportTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(1);
    }
    void Fill(int Cols, int Rows)
    {
        Grid->SetColCount(Cols);
        Grid->SetRowCount(Rows);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                Grid->SetCells(c, r, std::string(1, static_cast<char>('A' + c)) + std::to_string(r));
    }
    std::string Html()
    {
        std::string text;
        Grid->SaveToHTMLString("", text);
        return text;
    }
    // The content of the first cell of data row 1 (the text between its tag and "</td>").
    std::string FirstDataCell()
    {
        const std::string text = Html();
        const std::size_t row = text.find("<tr>", text.find("<tr>") + 1);
        const std::size_t open = text.find('>', text.find("<td", row)) + 1;
        return text.substr(open, text.find("</td>", open) - open);
    }
    std::string Expected(const std::string& Name)
    {
        return testsupport::ReadFileBytes((testsupport::TestDataDir() / "grid" / "htmlexport" / Name).string());
    }
    testsupport::TempDir Dir;
};

// Header row with the fixed colour, data cells with their own colours, fonts and alignments,
// a block merged over two columns and two rows, a hidden column and a cell holding HTML.
TEST_F(HtmlExportTest, WritesStylesSpansAndCellsOfTheVisibleColumns)
{
    Fill(4, 4);
    Grid->SetCells(0, 0, "Name");
    Grid->SetCells(2, 1, "<b>bold</b> text");
    Grid->SetSaveWithHTML(true);
    Grid->SetCells(0, 3, " ");
    grid::TCellProperties* p = Grid->CellProperties(0, 1);
    p->SetBrushColor(gfx::clYellow);
    p->SetFontColor(gfx::clRed);
    p->SetFontStyle(gfx::TFontStyles{gfx::fsBold, gfx::fsItalic});
    p->SetAlignment(ui::taRightJustify);
    Grid->CellProperties(1, 1)->SetAlignment(ui::taCenter);
    Grid->CellProperties(1, 1)->SetVAlignment(grid::vtaBottom);
    Grid->CellProperties(1, 1)->SetWordWrap(false);
    Grid->MergeCells(1, 2, 2, 2);
    Grid->HideColumn(3);
    Grid->SaveToHTML(Dir.File("table.html"), false, true);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("table.html")), Expected("table.html"));
}

TEST_F(HtmlExportTest, XhtmlDocumentCarriesPrologSettingsTextsAndHeaderWidths)
{
    Fill(2, 2);
    grid::THTMLSettings& hs = Grid->HTMLSettings();
    hs.SetXHTML(true);
    hs.SetHeaderText("<h1>Report</h1>");
    hs.SetPrefixTag("<div>");
    hs.SetSuffixTag("</div>");
    hs.SetFooterText("<p>end</p>");
    hs.SetSummary("yields");
    hs.SetTableStyle("style=\"x\"");
    hs.SetBorderSize(2);
    hs.SetCellSpacing(3);
    hs.SetCellPadding(4);
    hs.SetWidth(50);
    hs.ColWidths()->Add(80);
    Grid->SaveToHTML(Dir.File("x.html"), false, true);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("x.html")), Expected("xhtml.html"));
}

// Without a header row the widths go to the data cells, counted from the first written column.
TEST_F(HtmlExportTest, ColumnWidthsGoToDataCellsWhenNoHeaderRowIsWritten)
{
    Fill(3, 2);
    Grid->SetFixedCols(1);
    Grid->SetSaveFixedCells(false);
    Grid->HTMLSettings().ColWidths()->Add(40);
    const std::string text = Html();
    EXPECT_EQ(text.find("B0"), std::string::npos);  // fixed row and column are left out
    EXPECT_EQ(text.find("A1"), std::string::npos);
    EXPECT_NE(text.find("<td class=\"c0\" width=40px>B1</td>"), std::string::npos) << text;
    EXPECT_NE(text.find("<td class=\"c0\">C1</td>"), std::string::npos) << text;
}

TEST_F(HtmlExportTest, CellTextRules)
{
    struct Case {
        const char* Text;
        bool UrlShow, UrlFull, NonBreaking, Special;
        const char* Cell;
    } const cases[] = {
        {"http://example.org/a", true, false, false, false, "<a href=\"http://example.org/a\">example.org/a</a>"},
        {"http://example.org/a", true, true, false, false, "<a href=\"http://example.org/a\">http://example.org/a</a>"},
        {"http://example.org/a", false, false, false, false, "http://example.org/a"},
        {"mailto:ann@example.org", true, false, false, false, "<a href=\"mailto:ann@example.org\">ann@example.org</a>"},
        {"see <i>http://x.org</i>", true, false, false, false, "see <i>http://x.org</i>"},
        {"two words", false, false, true, false, "two&nbsp;words"},
        {"a < b \xC3\xA9", false, false, false, true, "a &lt; b &eacute;"},
        {"line1\r\nline2", false, false, false, false, "line1<br>\nline2"},
        {"   ", false, false, false, false, "&nbsp;"},
        {"", false, false, false, false, "&nbsp;"},
    };
    Fill(1, 2);
    Grid->SetSaveWithHTML(true);
    for (const Case& k : cases) {
        Grid->SetCells(0, 1, k.Text);
        Grid->SetURLShow(k.UrlShow);
        Grid->SetURLFull(k.UrlFull);
        Grid->HTMLSettings().SetNonBreakingText(k.NonBreaking);
        Grid->HTMLSettings().SetConvertSpecialChars(k.Special);
        EXPECT_EQ(FirstDataCell(), k.Cell) << k.Text;
    }
}

// Without Unicode an accented letter is a character reference (it used to be "?"), or its
// named entity when entities are written.
TEST_F(HtmlExportTest, AsciiFileWritesAccentedLettersAsCharacterReferencesOrEntities)
{
    Fill(1, 2);
    Grid->SetCells(0, 1, "caf\xC3\xA9");
    Grid->SaveToHTML(Dir.File("a.html"));
    const std::string ascii = testsupport::ReadFileBytes(Dir.File("a.html"));
    EXPECT_NE(ascii.find(">caf&#233;</td>"), std::string::npos);
    Grid->HTMLSettings().SetConvertSpecialChars(true);
    Grid->SaveToHTML(Dir.File("a.html"));
    EXPECT_NE(testsupport::ReadFileBytes(Dir.File("a.html")).find(">caf&eacute;</td>"), std::string::npos);
    Grid->SaveToHTML(Dir.File("u.html"), false, true);
    const std::string utf8 = testsupport::ReadFileBytes(Dir.File("u.html"));
    EXPECT_EQ(utf8.substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(HtmlExportTest, AppendKeepsExistingLinesBetweenHeaderAndFooterFiles)
{
    Fill(1, 2);
    testsupport::WriteFileBytes(Dir.File("head.txt"), "<html><body>\r\n");
    testsupport::WriteFileBytes(Dir.File("foot.txt"), "</body></html>\r\n");
    testsupport::WriteFileBytes(Dir.File("out.html"), "old line\r\n");
    Grid->HTMLSettings().SetHeaderFile(Dir.File("head.txt"));
    Grid->HTMLSettings().SetFooterFile(Dir.File("foot.txt"));
    Grid->AppendToHTML(Dir.File("out.html"));
    std::string doc;
    Grid->SaveToHTMLString(Dir.Path().string() + "/", doc);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.html")),
              "old line\r\n<html><body>\r\n" + doc + "</body></html>\r\n");
}

TEST_F(HtmlExportTest, MissingHeaderFileFailsBeforeTheFileIsTouched)
{
    Fill(1, 2);
    testsupport::WriteFileBytes(Dir.File("out.html"), "kept\r\n");
    Grid->HTMLSettings().SetHeaderFile(Dir.File("missing.txt"));
    EXPECT_THROW(Grid->SaveToHTML(Dir.File("out.html")), rtl::EFOpenError);
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("out.html")), "kept\r\n");
}

TEST_F(HtmlExportTest, UnwritableFileRaisesTheCreateErrorNamingIt)
{
    Fill(1, 2);
    const std::string name = Dir.File("no-such-folder") + "/t.html";
    try {
        Grid->SaveToHTML(name);
        FAIL() << "no error";
    } catch (const rtl::EFCreateError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

// A bitmap of one colour.
std::unique_ptr<gfx::TBitmap> SolidBitmap(int W, int H, gfx::TColor Color)
{
    auto bmp = std::make_unique<gfx::TBitmap>();
    bmp->SetSize(W, H);
    bmp->Canvas().Brush().SetColor(Color);
    bmp->Canvas().FillRect(rtl::TRect{0, 0, W, H});
    return bmp;
}

// Pictures are numbered over the whole table; a drawn bitmap is encoded as JPEG, a JPEG
// picture is copied byte for byte.
TEST_F(HtmlExportTest, CellPicturesBecomeNumberedJpegFilesInTheImageFolder)
{
    Fill(2, 2);
    const auto red = SolidBitmap(16, 12, gfx::clRed);
    Grid->CreateCellGraphic(0, 1)->SetBitmap(red.get(), false, grid::haLeft, grid::vaTop);
    const std::unique_ptr<gfx::TBitmap> blue = SolidBitmap(8, 8, gfx::clBlue);
    std::vector<std::uint32_t> bluePixels;
    for (int y = 0; y < 8; ++y) bluePixels.insert(bluePixels.end(), blue->ScanLine(y), blue->ScanLine(y) + 8);
    const std::vector<std::uint8_t> jpeg = gfx::EncodeJpeg(8, 8, bluePixels.data(), 8);
    gfx::TPicture picture;
    picture.LoadFromBytes(jpeg);
    Grid->CreateCellGraphic(1, 1)->SetPicture(&picture, false, grid::noStretch, 0, grid::haLeft, grid::vaTop);

    const std::string folder = Dir.Path().string() + "/";
    std::string text;
    Grid->SaveToHTMLString(folder, text);
    EXPECT_NE(text.find(">A1<img src= \"file://" + folder + "images/img1.jpg\"></td>"), std::string::npos) << text;
    EXPECT_NE(text.find(">B1<img src= \"file://" + folder + "images/img2.jpg\"></td>"), std::string::npos) << text;

    const std::string img1 = testsupport::ReadFileBytes(Dir.File("images/img1.jpg"));
    gfx::TDecodedImage decoded;
    ASSERT_TRUE(gfx::DecodeJpeg(reinterpret_cast<const std::uint8_t*>(img1.data()), img1.size(), decoded));
    EXPECT_EQ(decoded.Width, 16);
    EXPECT_EQ(decoded.Height, 12);
    for (std::uint32_t px : decoded.Frames[0].Pixels) {
        ASSERT_GT((px >> 16) & 0xFF, 240U);
        ASSERT_LT((px >> 8) & 0xFF, 16U);
        ASSERT_LT(px & 0xFF, 16U);
    }
    EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("images/img2.jpg")), std::string(jpeg.begin(), jpeg.end()));
}

TEST_F(HtmlExportTest, ImageListCellsNeedTheListAndAValidIndex)
{
    Fill(3, 2);
    gfx::TImageList images(4, 4);
    images.Add(*SolidBitmap(4, 4, gfx::clLime));
    Grid->CreateCellGraphic(0, 1)->SetImageIdx(0, grid::haLeft, grid::vaTop);
    Grid->CreateCellGraphic(1, 1)->SetImageIdx(5, grid::haLeft, grid::vaTop);
    Grid->CreateCellGraphic(2, 1)->SetMultiImage(2, 1, 0, grid::haLeft, grid::vaTop, nullptr);
    Grid->HTMLSettings().SetImageFolder("pics");
    Grid->HTMLSettings().SetImageBaseName("p");
    const std::string folder = Dir.Path().string() + "/";

    std::string plain;
    Grid->SaveToHTMLString(folder, plain);  // no image list: texts only
    EXPECT_NE(plain.find(">A1</TD>"), std::string::npos) << plain;
    EXPECT_NE(plain.find(">B1</TD>"), std::string::npos) << plain;
    EXPECT_NE(plain.find(">C1</td>"), std::string::npos) << plain;

    Grid->SetGridImages(&images);
    auto* indexes = dynamic_cast<grid::TIntList*>(Grid->GetCellGraphic(2, 1)->CellBitmap());
    ASSERT_NE(indexes, nullptr);
    indexes->Add(0);
    indexes->Add(0);
    std::string text;
    Grid->SaveToHTMLString(folder, text);
    Grid->SetGridImages(nullptr);
    const std::string pics = "file://" + folder + "pics/";
    EXPECT_NE(text.find("><img src= \"" + pics + "p1.jpg\">A1</td>"), std::string::npos) << text;
    EXPECT_NE(text.find(">B1</TD>"), std::string::npos) << text;  // index beyond the list
    EXPECT_NE(text.find("><img src= \"" + pics + "p2.jpg\"><img src= \"" + pics + "p3.jpg\">C1</td>"),
              std::string::npos)
        << text;
    EXPECT_FALSE(testsupport::ReadFileBytes(Dir.File("pics/p3.jpg")).empty());
}

TEST_F(HtmlExportTest, PictureFolderThatCannotBeCreatedStopsTheExport)
{
    Fill(1, 2);
    const auto red = SolidBitmap(4, 4, gfx::clRed);
    Grid->CreateCellGraphic(0, 1)->SetBitmap(red.get(), false, grid::haLeft, grid::vaTop);
    testsupport::WriteFileBytes(Dir.File("images"), "a file in the way");
    std::string text;
    try {
        Grid->SaveToHTMLString(Dir.Path().string() + "/", text);
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create " + Dir.Path().string() + "/images");
    }
}

// Records the export hook's calls.
class TRecordingGrid : public grid::TExtStringGrid {
public:
    using grid::TExtStringGrid::TExtStringGrid;
    std::string Seen;
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Seen += std::to_string(static_cast<int>(AState)) + ":" + std::to_string(ARow) + " ";
    }
};

TEST_F(HtmlExportTest, ExportNotificationsFrameTheDataRows)
{
    auto* recorder = new TRecordingGrid(nullptr);
    Grid.reset(recorder);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(1);
    Fill(1, 3);
    Html();
    using G = grid::TExtStringGrid;
    EXPECT_EQ(recorder->Seen, std::to_string(G::esExportStart) + ":1 " + std::to_string(G::esExportNextRow) + ":1 " +
                                  std::to_string(G::esExportNextRow) + ":2 " + std::to_string(G::esExportDone) +
                                  ":-1 ");
}

TEST_F(HtmlExportTest, ClipboardGetsTheWrappedDocumentAsHtmlFormatAndText)
{
    Fill(2, 2);
    Grid->SetCells(1, 1, "x\xC3\xA9");
    std::string block = Html();
    grid::BuildClipboardHtml(block);
    Grid->CopyToClipBoardAsHTML();
    const std::string data = ui::Clipboard().GetData(grid::HtmlClipboardFormat());
    EXPECT_EQ(data, block);
    EXPECT_EQ(data.back(), '>');  // no terminating zero
    EXPECT_NE(data.find("<!--StartFragment--><style>"), std::string::npos);
    EXPECT_NE(data.find("x\xC3\xA9"), std::string::npos);  // UTF-8
    EXPECT_EQ(ui::Clipboard().AsText(), block);
    EXPECT_EQ(grid::HtmlClipboardFormat(), ui::RegisterClipboardFormat("HTML Format"));
}

// What a browser would run or load from a page: html.parser lists every element that runs
// script or embeds another document, every "on..." handler and every address that is not
// http, https, mailto or file; then the style elements (the document has one of its own), the
// tags of the grid's own vocabulary with their attributes, and the text of the cells.
std::string PageThreats(const std::string& Path)
{
    return gridtest::RunPython(R"(
import re, sys
from html.parser import HTMLParser
class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.threats, self.styles, self.own, self.text, self.cell = [], 0, [], [], None
    def handle_starttag(self, tag, attrs):
        if tag in ("script", "iframe", "object", "embed", "svg", "math", "frame", "base", "meta", "link"):
            self.threats.append(tag)
        for name, value in attrs:
            if name.startswith("on"): self.threats.append(tag + " " + name)
            if name in ("href", "src", "background", "action", "formaction") and not re.match(r"\s*(https?|mailto|file):", value or "", re.I):
                self.threats.append(tag + " " + name + "=" + (value or ""))
            if name == "style" and re.search(r"url|expression|script", value or "", re.I): self.threats.append(tag + " style")
        if tag == "style": self.styles += 1
        if tag in ("a", "b", "i", "u", "font", "sub", "sup", "p"):
            self.own.append(tag + "".join(" " + n + "=" + (v or "") for n, v in attrs))
        if tag == "td": self.cell = ""
    def handle_endtag(self, tag):
        if tag == "td" and self.cell is not None:
            self.text.append(self.cell)
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
page = Page()
page.feed(open(sys.argv[1], encoding="utf-8-sig").read())
page.close()
print("threats:", page.threats)
print("style elements:", page.styles)
print("own tags:", page.own)
for t in page.text: print("cell:", t)
)",
                               Path);
}

// A page made from a colleague's cells must not run their script when it is opened: a cell's
// quote cannot end a link's address, a link is made only of an address a page may open
// (also with ConvertSpecialChars), and markup other than the grid's own is written as text,
// while the grid's own tags are written as they are.
TEST_F(HtmlExportTest, HostileCellMarkupRunsNothingInThePageAndTheGridsOwnTagsSurvive)
{
    const std::vector<std::string> hostile = {
        "http://x\" onmouseover=\"alert(1)",
        "javascript://%0aalert(1)",
        "mailto:a@b\" onclick=\"alert(2)",
        "<script>alert(3)</script>",
        "<img src=x onerror=alert(4)>",
        "<a href=\" JaVaScRiPt:alert(5)\">five</a>",
        "<iframe src=\"javascript:alert(6)\"></iframe>",
        "<style>td{background:url(javascript:alert(7))}</style>",
        "<b onclick=\"alert(8)\">eight</b>",
        "<svg/onload=alert(9)>",
        "<<script>script>alert(10)<</script>/script>",
        "<p style=\"background:url(javascript:alert(11))\">eleven</p>",
        "<font color=red onmouseover=alert(12)>twelve</font>",
    };
    const std::string own = "<b>bold</b> <i>it</i> <u>under</u> <font color=\"#FF0000\" face=\"Arial\">red</font> "
                            "<a href=\"http://ok.org/?a=1&b=2\">ok</a> H<sub>2</sub>O";
    Fill(1, static_cast<int>(hostile.size()) + 2);
    Grid->SetSaveWithHTML(true);
    Grid->SetURLShow(true);
    for (std::size_t i = 0; i < hostile.size(); ++i) Grid->SetCells(0, static_cast<int>(i) + 1, hostile[i]);
    Grid->SetCells(0, static_cast<int>(hostile.size()) + 1, own);
    const struct {
        const char* Name;
        bool Special, Xhtml;
    } variants[] = {{"mini-HTML kept", false, false}, {"ConvertSpecialChars", true, false}, {"XHTML", false, true}};
    for (const auto& v : variants) {
        SCOPED_TRACE(v.Name);
        const bool special = v.Special || v.Xhtml;
        Grid->HTMLSettings().SetConvertSpecialChars(v.Special);
        Grid->HTMLSettings().SetXHTML(v.Xhtml);
        const std::string file = Dir.File("page.html");
        Grid->SaveToHTML(file, false, true);
        const std::string report = PageThreats(file);
        EXPECT_NE(report.find("threats: []\nstyle elements: 1\n"), std::string::npos) << report;
        // The cells' texts stay readable on the page (a script shows as its text).
        EXPECT_NE(report.find("cell: <script>alert(3)</script>\n"), std::string::npos) << report;
        EXPECT_NE(report.find("cell: x\" onmouseover=\"alert(1)\n"), std::string::npos) << report;
        if (special) continue;
        EXPECT_NE(report.find("'b', 'i', 'u', 'font color=#FF0000 face=Arial', "
                              "'a href=http://ok.org/?a=1&b=2', 'sub']\n"),
                  std::string::npos)
            << report;
        EXPECT_NE(report.find("cell: bold it under red ok H2O\n"), std::string::npos) << report;
        EXPECT_NE(report.find("'a href=http://x\" onmouseover=\"alert(1)'"), std::string::npos) << report;
    }
}

// An append reads the earlier file first: one that cannot be read is an error, and the file
// stays as it was (the HTML export used to write over it). Run as root, the scope reads as
// an unprivileged user, who may write in the folder.
TEST_F(HtmlExportTest, AppendsRefuseAnEarlierFileTheyCannotReadAndLeaveItAsItWas)
{
    Fill(1, 2);
    ::chmod(Dir.Path().c_str(), 0777);
    const struct {
        const char* Name;
        void (grid::TExtStringGrid::*Append)(const std::string&, bool);
    } appends[] = {
        {"CSV", &grid::TExtStringGrid::AppendToCSV},
        {"ASCII", &grid::TExtStringGrid::AppendToASCII},
    };
    const std::string file = Dir.File("earlier.txt");
    const auto check = [&](const char* name, const std::function<void()>& append) {
        SCOPED_TRACE(name);
        testsupport::WriteFileBytes(file, "earlier\r\n");
        {
            testsupport::UnreadableFileScope unreadable(file);
            try {
                append();
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_NE(std::string(e.what()).find("Cannot open file \"" + file + "\""), std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(testsupport::ReadFileBytes(file), "earlier\r\n");
    };
    check("HTML", [&] { Grid->AppendToHTML(file); });
    for (const auto& a : appends) check(a.Name, [&] { ((*Grid).*a.Append)(file, false); });
}

// Without the Unicode flag the new lines are 7-bit ASCII (character references for accented
// letters), but the earlier file keeps its bytes (its accented letters) and the new lines
// follow in its encoding.
TEST_F(HtmlExportTest, AsciiAppendKeepsTheEarlierFilesBytesAndWritesInItsEncoding)
{
    Fill(1, 2);
    Grid->SetCells(0, 1, "\xC5\x91 \xC3\xA9");
    std::string doc;
    Grid->SaveToHTMLString(Dir.Path().string() + "/", doc);
    const std::string ascii = "\r\n" + doc;  // the earlier file's last line is open
    for (const std::string& mark : {std::string("\xEF\xBB\xBF"), std::string()}) {
        const std::string earlier = mark + "r\xC3\xA9gi \xC5\x91";
        testsupport::WriteFileBytes(Dir.File("a.html"), earlier);
        Grid->AppendToHTML(Dir.File("a.html"));
        std::string expected = earlier + ascii;
        for (std::size_t p; (p = expected.find("\xC5\x91 \xC3\xA9<")) != std::string::npos;)
            expected.replace(p, 5, "&#337; &#233;");
        EXPECT_EQ(testsupport::ReadFileBytes(Dir.File("a.html")), expected);
    }
    // UTF-16 written by a Unicode save goes on in UTF-16.
    Grid->SetEncoding(rtl::TTextEncoding::teUnicode);
    Grid->SaveToHTML(Dir.File("w.html"), false, true);
    Grid->AppendToHTML(Dir.File("w.html"));
    const std::string decoded =
        gridtest::RunPython("import sys; t = open(sys.argv[1], encoding=\"utf-16\", newline=\"\").read(); "
                            "print(t.count(\"\\u0151 \\u00e9\"), t.count(\"&#337; &#233;\"))",
                            Dir.File("w.html"));
    EXPECT_EQ(decoded, "1 1\n");
}

}  // namespace

namespace {

// The style attribute of every tag of the grid's own vocabulary that may carry one, in the
// order of the page, as html.parser reads it ("-" for a tag without one).
std::string PageStyles(const std::string& Path)
{
    return gridtest::RunPython(R"(
import sys
from html.parser import HTMLParser
class Page(HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag in ("span", "font", "p", "body", "b"):
            print(tag, dict(attrs).get("style", "-"))
page = Page(convert_charrefs=True)
page.feed(open(sys.argv[1], encoding="utf-8-sig").read())
page.close()
)",
                               Path);
}

}  // namespace

// A cell's style keeps only the declarations of the grid's own mini-HTML (colours, fonts,
// alignment, sizes within the cell) with plain values, written as they stand: nothing that
// fetches a file (image-set needs no "url"), places the cell over the page (position:fixed) or
// hides a word from the check (escapes, comments, quotes) reaches the page.
TEST_F(HtmlExportTest, CellStylesKeepOnlyTheMiniHtmlPropertiesWithPlainValues)
{
    const struct {
        const char* Cell;
        const char* Page;  // the tag and its style as the page gives it
    } cases[] = {
        // What the grid's own mini-HTML writes comes through as it stands.
        {"<font style=\"font-size:14pt\" color=\"#FF0000\">a</font>", "font font-size:14pt"},
        {"<font style=\"FONT-SIZE: 14 PT\">a</font>", "font FONT-SIZE: 14 PT"},
        {"<span style=\"background-color:#FFFF00\">a</span>", "span background-color:#FFFF00"},
        {"<body style='font-family:\"Courier New\";font-size:12pt;font-style:bold'>a</body>",
         "body font-family:\"Courier New\";font-size:12pt;font-style:bold"},
        {"<span style=\"color:rgb(0, 128, 0); text-align:center;vertical-align:top;font-weight:700;"
         "font-style:italic;text-decoration:underline;width:100%;height:20px\">a</span>",
         "span color:rgb(0, 128, 0);text-align:center;vertical-align:top;font-weight:700;"
         "font-style:italic;text-decoration:underline;width:100%;height:20px"},
        // Fetching and covering.
        {"<span style=\"background-image:image-set('http://example.org/x.png' 1x)\">a</span>", "span -"},
        {"<span style=\"position:fixed;top:0;left:0;width:100%;height:100%;z-index:99\">a</span>",
         "span width:100%;height:100%"},
        {"<font style=\"color:red;background:url(http://example.org/x.png)\">a</font>", "font color:red"},
        {"<span style=\"behavior:url(x.htc);-moz-binding:url(x);cursor:url(x),auto;list-style-image:url(x);"
         "border-image:url(x) 30;content:url(x);mask:url(#m);filter:url(#f);background-color:#FFFF00\">a</span>",
         "span background-color:#FFFF00"},
        {"<span style=\"color:expression(alert(1));font-size:image-set('http://e/x' 1x);width:calc(100vw);"
         "height:150%;margin-top:-999px;transform:scale(9)\">a</span>",
         "span -"},
        // Lengths past what a page holds (a font of 100000px used to be kept: 7,499 pt in a
        // reader); the bounds themselves are kept.
        {"<span style=\"width:99999px;height:2001px;font-size:100000px;color:red\">a</span>", "span color:red"},
        {"<font style=\"font-size:151pt;width:1501pt;height:126em\">a</font>", "font -"},
        {"<span style=\"font-size:13em;width:101%;font-size:1251%\">a</span>", "span -"},
        {"<span style=\"font-size:200px;width:2000px;height:1500pt;font-size:150 pt;width:125em;font-size:12.5em;"
         "font-size:1250%\">a</span>",
         "span font-size:200px;width:2000px;height:1500pt;font-size:150 pt;width:125em;font-size:12.5em;"
         "font-size:1250%"},
        // Words hidden from a check by escapes, comments or quotes.
        {"<span style=\"\\62 ackground-image:url(x);color:/**/red;font-family:x\\;position:fixed\">a</span>", "span -"},
        {"<p style='font-family:\"a;position:fixed;left:0;x\";color:blue'>a</p>", "p color:blue"},
        {"<b style=\"color:red&#59;position:fixed\">a</b>", "b -"},
    };
    Grid->SetFixedRows(0);
    Fill(1, static_cast<int>(std::size(cases)));
    Grid->SetSaveWithHTML(true);
    std::string expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Grid->SetCells(0, static_cast<int>(i), cases[i].Cell);
        expected += std::string(cases[i].Page) + "\n";
    }
    const std::string file = Dir.File("styles.html");
    Grid->SaveToHTML(file, false, true);
    EXPECT_EQ(PageStyles(file), expected);
    const std::string report = PageThreats(file);
    EXPECT_NE(report.find("threats: []\n"), std::string::npos) << report;
}
