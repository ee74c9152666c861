// OLE drag and drop of the string grid: the foundation's acceptance and data blocks, and drags of columns, cells, text and files driven by real mouse input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridAuxWindows.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/core/HeaderDragButton.h"
#include "grid/data/ExtGridDragDrop.h"
#include "grid/foundation/EsgDragDrop.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/TempDir.h"

using namespace grid;
using ui::DWORD;

namespace {

// --- the foundation ---

// A target that records which payload operation ran.
class TProbeTarget : public TESGDropTarget {
public:
    // Kinds of payload call in the order they ran; the parameterised test joins them with commas
    // to compare against the expected delivery.
    std::vector<std::string> Calls;
    // Holds the value of the latest call only, because each Record overwrites it.
    std::string Last;
    void DropText(rtl::TPoint, const std::string& s) override { Record("text", s); }
    // Records the stream's byte count, or -1 when the drop hands over no stream, so a case can
    // tell an empty block from a missing one.
    void DropStream(rtl::TPoint, std::unique_ptr<rtl::TMemoryStream> ms) override
    {
        Record("stream", std::to_string(ms ? ms->Size() : -1));
    }
    void DropCol(rtl::TPoint, int Col) override { Record("col", std::to_string(Col)); }
    void DropRTF(rtl::TPoint, const std::string& s) override { Record("rtf", s); }
    // Records only the first file name, since the cases check the kind of call rather than the
    // whole list.
    void DropFiles(rtl::TPoint, const std::vector<std::string>& Files) override { Record("files", Files.front()); }
    void DropURL(rtl::TPoint, const std::string& s) override { Record("url", s); }
    // Entering and leaving do nothing, so Calls lists payload operations and nothing else.
    void DragMouseEnter() override {}
    void DragMouseLeave() override {}

private:
    // Appends the kind and replaces Last, so after "text" then "files" Calls is {text, files} and
    // Last is the file name.
    void Record(const std::string& kind, const std::string& value)
    {
        Calls.push_back(kind);
        Last = value;
    }
};

// Encodes as UTF-16LE and adds two zero bytes as a wide terminator, the shape of the text blocks
// offered below. For "hi" that is four bytes of characters plus two zeros.
std::string Utf16Z(const std::string& s) { return ui::Utf8ToUtf16LE(s) + std::string(2, '\0'); }

// One table row: the blocks offered, the target's two switches, the key state, the effect expected
// from both DragEnter and DragOver, and the comma-joined kinds the drop must deliver.
struct AcceptCase {
    const char* Name;
    std::vector<std::pair<unsigned, std::string>> Blocks;
    bool AcceptFiles;
    bool AcceptText;
    DWORD Keys;
    DWORD Effect;
    const char* Delivered;
};

class EsgDropTargetAccept : public ::testing::TestWithParam<AcceptCase> {};

// Runs enter, over and drop on one data object and checks that the decision made at enter holds
// through over and governs what the drop delivers.
TEST_P(EsgDropTargetAccept, EnterDecidesTheEffectAndDropDeliversThePayload)
{
    const AcceptCase& k = GetParam();
    TProbeTarget target;
    target.AcceptFiles = k.AcceptFiles;
    target.AcceptText = k.AcceptText;
    auto data = ui::MakeBlockDataObject(k.Blocks);
    // Both copy and move are offered so the target's own choice shows; the effect is reset before
    // DragOver because DragEnter wrote its decision into it.
    DWORD effect = ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE;
    target.DragEnter(data.get(), k.Keys, {0, 0}, effect);
    EXPECT_EQ(effect, k.Effect);
    effect = ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE;
    target.DragOver(k.Keys, {0, 0}, effect);
    EXPECT_EQ(effect, k.Effect);
    // Drop receives the effect as DragOver left it, so a refused drag (DROPEFFECT_NONE) must
    // deliver nothing.
    target.Drop(data.get(), k.Keys, {0, 0}, effect);
    std::string delivered;
    // Joins the kinds with commas: calls {text, files} give "text,files", and no calls give the
    // empty string.
    for (const auto& c : target.Calls) delivered += (delivered.empty() ? "" : ",") + c;
    EXPECT_EQ(delivered, k.Delivered);
}

// Builds an 8-byte header whose first byte is n and the rest zero, followed by n filler bytes:
// CellBlock(5) is 13 bytes. Only the low byte of n is written into the header.
std::string CellBlock(std::uint32_t n)
{
    std::string b(8 + n, 'x');
    for (int i = 0; i < 8; ++i) b[i] = 0;
    b[0] = static_cast<char>(n);
    return b;
}

// Each case is named by its Name field. Files are refused while AcceptFiles is off, a cell block
// is taken with both switches off, Ctrl turns move into copy, a URL block yields a link, and text
// plus files delivers both, text first.
INSTANTIATE_TEST_SUITE_P(
    Cases, EsgDropTargetAccept,
    ::testing::Values(AcceptCase{"OnlyFilesRefused",
                                 {{ui::CF_HDROP, ui::MakeFileDropBlock({"a.txt"})}},
                                 false,
                                 true,
                                 ui::MK_DRAG_LBUTTON,
                                 ui::DROPEFFECT_NONE,
                                 ""},
                      AcceptCase{"FilesAccepted",
                                 {{ui::CF_HDROP, ui::MakeFileDropBlock({"a.txt"})}},
                                 true,
                                 true,
                                 ui::MK_DRAG_LBUTTON,
                                 ui::DROPEFFECT_MOVE,
                                 "files"},
                      AcceptCase{"CellBlockWhateverTheSwitches",
                                 {{CF_GRIDCELLS(), CellBlock(5)}},
                                 false,
                                 false,
                                 ui::MK_DRAG_LBUTTON,
                                 ui::DROPEFFECT_MOVE,
                                 "stream"},
                      AcceptCase{"CtrlCopies",
                                 {{ui::CF_UNICODETEXT, Utf16Z("hi")}},
                                 false,
                                 true,
                                 ui::MK_DRAG_LBUTTON | ui::MK_DRAG_CONTROL,
                                 ui::DROPEFFECT_COPY,
                                 "text"},
                      AcceptCase{"TextRefusedWhenOff",
                                 {{ui::CF_UNICODETEXT, Utf16Z("hi")}},
                                 true,
                                 false,
                                 ui::MK_DRAG_LBUTTON,
                                 ui::DROPEFFECT_NONE,
                                 ""},
                      AcceptCase{"UrlLinks",
                                 {{ui::CF_UNICODETEXT, Utf16Z("http://x")}, {CF_URL(), std::string("http://x\0", 9)}},
                                 false,
                                 false,
                                 ui::MK_DRAG_LBUTTON,
                                 ui::DROPEFFECT_LINK,
                                 "url"},
                      AcceptCase{"TextThenFiles",
                                 {{ui::CF_UNICODETEXT, Utf16Z("t")}, {ui::CF_HDROP, ui::MakeFileDropBlock({"f"})}},
                                 true,
                                 true,
                                 ui::MK_DRAG_LBUTTON,
                                 ui::DROPEFFECT_MOVE,
                                 "text,files"}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.Name); });

// When the data also carries a URL block, the URL drop delivers the Unicode text block's contents,
// not the URL block's own bytes.
TEST(EsgDropTarget, UrlDropCarriesTheOfferedUnicodeText)
{
    TProbeTarget target;
    auto data =
        ui::MakeBlockDataObject({{ui::CF_UNICODETEXT, Utf16Z("http://ő.hu")}, {CF_URL(), std::string("x\0", 2)}});
    // Only copy is offered here; the test checks the delivered value, not the effect.
    DWORD effect = ui::DROPEFFECT_COPY;
    target.DragEnter(data.get(), ui::MK_DRAG_LBUTTON, {0, 0}, effect);
    target.Drop(data.get(), ui::MK_DRAG_LBUTTON, {0, 0}, effect);
    EXPECT_EQ(target.Last, "http://ő.hu");
}

// Checks what a source object built from text, a cell stream, column 7 and rich text lists, gives
// and refuses.
TEST(EsgSourceData, FormatsBlocksAndRefusals)
{
    rtl::TMemoryStream ms;
    std::string payload(100, 'p');
    ms.Write(payload.data(), 100);
    // The arguments are the cells' text, the cell stream, the dragged column and the rich text.
    TSourceDataObject data("a\tő", &ms, 7, "{\\rtf}");

    std::shared_ptr<ui::IEnumFORMATETC> en;
    ASSERT_EQ(data.EnumFormatEtc(ui::DATADIR_GET, en), ui::S_OK);
    ui::FORMATETC recs[6];
    unsigned fetched = 0;
    // Five formats are fetched: CF_TEXT first, the column block at index 3 and the cell block at
    // index 4.
    EXPECT_EQ(en->Next(5, recs, &fetched), ui::S_OK);
    EXPECT_EQ(fetched, 5u);
    EXPECT_EQ(recs[0].cfFormat, ui::CF_TEXT);
    EXPECT_EQ(recs[3].cfFormat, CF_GRIDCOL());
    EXPECT_EQ(recs[4].cfFormat, CF_GRIDCELLS());
    // After Reset, Skip(6) runs past the end of the list and returns S_FALSE, and the enumerator
    // then has nothing left for Next.
    en->Reset();
    EXPECT_EQ(en->Skip(6), ui::S_FALSE);
    EXPECT_EQ(en->Next(1, recs, &fetched), ui::S_FALSE);
    // Only the get direction is served; asking for settable formats is not implemented.
    EXPECT_EQ(data.EnumFormatEtc(ui::DATADIR_SET, en), ui::E_NOTIMPL);

    ui::STGMEDIUM m;
    // The cell block is the 8-byte header plus the 100 stream bytes, 108 in all, with the header's
    // first byte holding the payload size 100.
    ASSERT_EQ(data.GetData(ui::FORMATETC{CF_GRIDCELLS()}, m), ui::S_OK);
    ASSERT_EQ(m.hGlobal->size(), 108u);
    EXPECT_EQ(static_cast<unsigned char>((*m.hGlobal)[0]), 100);
    EXPECT_EQ(m.hGlobal->substr(8), payload);
    // The text is converted to the system code page and ends with a single zero byte: three
    // characters plus the terminator make four bytes.
    ASSERT_EQ(data.GetData(ui::FORMATETC{ui::CF_TEXT}, m), ui::S_OK);
    EXPECT_EQ(*m.hGlobal, std::string("a\t\xF5\0", 4));  // system code page, zero-terminated
    // The column block is four bytes carrying the column number 7 in the first byte and zeros
    // after it.
    ASSERT_EQ(data.GetData(ui::FORMATETC{CF_GRIDCOL()}, m), ui::S_OK);
    EXPECT_EQ(*m.hGlobal, std::string("\x07\0\0\0", 4));

    // Rich text is offered only while rich-text drops are accepted; the switch is set back to
    // false afterwards so later checks start from off.
    SetRtfDropAccepted(false);
    EXPECT_EQ(data.QueryGetData(ui::FORMATETC{CF_RTF()}), ui::DV_E_FORMATETC);
    SetRtfDropAccepted(true);
    EXPECT_EQ(data.QueryGetData(ui::FORMATETC{CF_RTF()}), ui::S_OK);
    SetRtfDropAccepted(false);
    // A drag whose grabbed cell has no rich text offers none: an empty block would be
    // taken in place of the cells' text.
    TSourceDataObject plain("a\tb", nullptr, -1, "");
    // With no stream, column -1 and no rich text, the list holds two formats, so asking for five
    // returns S_FALSE with two fetched.
    ASSERT_EQ(plain.EnumFormatEtc(ui::DATADIR_GET, en), ui::S_OK);
    EXPECT_EQ(en->Next(5, recs, &fetched), ui::S_FALSE);
    EXPECT_EQ(fetched, 2u);
    // Even with rich-text drops accepted, an object holding no rich text refuses that format.
    SetRtfDropAccepted(true);
    EXPECT_EQ(plain.QueryGetData(ui::FORMATETC{CF_RTF()}), ui::DV_E_FORMATETC);
    SetRtfDropAccepted(false);
    // Same format but its tymed field changed to another value: the object refuses it, so the
    // check covers the medium as well as the format.
    ui::FORMATETC wrongMedium{ui::CF_TEXT};
    wrongMedium.tymed = 4;
    EXPECT_EQ(data.QueryGetData(wrongMedium), ui::DV_E_FORMATETC);
    // Advise sinks are not supported, so the object never notifies anyone of changes.
    EXPECT_EQ(data.DAdvise(), ui::OLE_E_ADVISENOTSUPPORTED);

    // A drag of an empty cell carries its empty text (the target empties the cell it lands
    // on); a column drag carries no text and lists none.
    TSourceDataObject empty("", nullptr, -1, "");
    // Empty text still gives a block holding just the two-byte wide terminator; with no stream
    // there is no cell block.
    ASSERT_EQ(empty.GetData(ui::FORMATETC{ui::CF_UNICODETEXT}, m), ui::S_OK);
    EXPECT_EQ(*m.hGlobal, std::string(2, '\0'));
    EXPECT_EQ(empty.QueryGetData(ui::FORMATETC{CF_GRIDCELLS()}), ui::DV_E_FORMATETC);
    // A column drag (column 2, no text) refuses CF_TEXT, and its format list holds the column
    // block alone.
    TSourceDataObject column("", nullptr, 2, "");
    EXPECT_EQ(column.QueryGetData(ui::FORMATETC{ui::CF_TEXT}), ui::DV_E_FORMATETC);
    ASSERT_EQ(column.EnumFormatEtc(ui::DATADIR_GET, en), ui::S_OK);
    ASSERT_EQ(en->Next(1, recs, &fetched), ui::S_OK);
    EXPECT_EQ(recs[0].cfFormat, CF_GRIDCOL());
    EXPECT_EQ(en->Next(1, recs, &fetched), ui::S_FALSE);
}

TEST(EsgEnumFormats, ReadersAndAShortCellBlock)
{
    // CellBlock(200) is 208 bytes; keeping 58 leaves the 8-byte header and 50 payload bytes, so
    // the header claims more than the block holds.
    std::string block = CellBlock(200).substr(0, 58);  // claims 200 bytes, holds 50
    auto data = ui::MakeBlockDataObject({{CF_GRIDCELLS(), block}, {CF_GRIDCOL(), std::string("\x03\0\0\0", 4)}});
    // Reads the column number (3) from the column block and collects one flag per format present.
    TEnumFormats f(data.get());
    EXPECT_EQ(f.Col(), 3);
    EXPECT_EQ(f.Formats(), static_cast<TDropFormats>(dfGridCells | dfCol));
    // Stream returns the 50 bytes actually present rather than the 200 the header claims.
    auto ms = f.Stream();
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(ms->Size(), 50);
    // No text block is offered, so HasText is false and Text yields an empty string.
    EXPECT_FALSE(f.HasText());
    EXPECT_EQ(f.Text(), "");
}

TEST(EsgDropEffect, MoveWithoutCtrlWhenOfferedElseCopy)
{
    // Move is chosen when it is offered and Ctrl is up, copy when Ctrl is down, and copy when it
    // is the only effect offered, Ctrl or not.
    EXPECT_EQ(ShiftStateToDropEffect(0, ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE), ui::DROPEFFECT_MOVE);
    EXPECT_EQ(ShiftStateToDropEffect(ui::MK_DRAG_CONTROL, ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE),
              ui::DROPEFFECT_COPY);
    EXPECT_EQ(ShiftStateToDropEffect(0, ui::DROPEFFECT_COPY), ui::DROPEFFECT_COPY);
}

TEST(ExtGridTextDimensions, ColumnsAndRowsOfTabAndLineText)
{
    struct Case {
        const char* Text;
        int Cols;
        int Rows;
    };
    // A blank line is a row, as the paste reads it; a final line end makes none.
    const Case cases[] = {{"a\tb\r\nc", 2, 1},     {"a", 1, 0},          {"a\r\n", 1, 0},
                          {"a\tb\tc\rd\re", 3, 2}, {"", 1, 0},           {"a\tb\nc\n", 2, 1},
                          {"\"x\ny\"\tz\n", 2, 0}, {"\"a\tb\"\n", 1, 0}, {"x1\tx2\n\ny1\ty2\n", 2, 2},
                          {"x\n\n\ny", 1, 3},      {"\n", 1, 0},         {"\n\n", 1, 1}};
    // The grid needs no owner or window just to measure text.
    TExtStringGrid grid(nullptr);
    for (const Case& k : cases) {
        int cols = -1;
        int rows = -1;
        grid.TextDimensions(k.Text, cols, rows);
        EXPECT_EQ(cols, k.Cols) << k.Text;
        EXPECT_EQ(rows, k.Rows) << k.Text;
    }
}

// --- the grid on a shown form, driven by mouse input ---

class ExtGridDragDrop : public gridtest::GridOnFormTest {
protected:
    // Builds a 400x300 grid of 5 columns and 6 rows where each cell holds its column letter and
    // row number, so (2,3) reads "c3"; showing the form gives the grid a window to register as a
    // drop target.
    void SetUp() override
    {
        gridtest::GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        Grid->SetColCount(5);
        Grid->SetRowCount(6);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c)
                Grid->SetCells(c, r, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
        Form->Show();
        DragDropSettings().SetOleDropTarget(true);
    }
    // Releases the left button and Ctrl so a test that stops mid-drag leaves no key held for the
    // next test.
    void TearDown() override
    {
        ui::SetKeyDown(ui::VK_LBUTTON, false);
        ui::SetKeyDown(ui::VK_CONTROL, false);
        gridtest::GridOnFormTest::TearDown();
    }

    TDragDropSettings& DragDropSettings() { return Grid->DragDropSettings(); }
    // Integer midpoint of the cell's rectangle, in grid client coordinates.
    rtl::TPoint Centre(int c, int r)
    {
        rtl::TRect cell = Grid->CellRect(c, r);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    // Runs `start` (which runs a drag loop) while the idle handler plays the steps.
    void RunDrag(std::vector<std::function<void()>> steps, const std::function<void()>& start)
    {
        std::size_t next = 0;
        App->OnIdle = [&](rtl::TObject*, bool& done) {
            done = false;
            if (next < steps.size()) steps[next++]();
        };
        start();
        App->OnIdle = nullptr;
    }
    // Both helpers take grid client coordinates and send real mouse input to the grid.
    void MoveTo(rtl::TPoint p) { ui::THeadlessBackend::MouseMove(Grid, p.X, p.Y); }
    void ReleaseAt(rtl::TPoint p) { ui::THeadlessBackend::MouseUp(Grid, p.X, p.Y); }
    // A text drag from outside the grid, started by a press on the form's free area.
    void DragTextIn(const std::string& text, std::vector<std::function<void()>> steps, const std::string& rtf = "")
    {
        // The point 450,350 lies outside the grid's 400x300 bounds, so the press lands on the form
        // itself and not on a cell.
        ui::THeadlessBackend::MouseDown(Form, 450, 350);
        TESGDropSource source;
        RunDrag(std::move(steps), [&] {
            DWORD effect = 0;
            // The drag offers the text and the optional rich text with copy and move allowed; the
            // resulting effect is not checked.
            StartOleTextDrag(&source, text, rtf, effect, ui::DROPEFFECT_COPY | ui::DROPEFFECT_MOVE, nullptr);
        });
    }
    // Arrow windows report their position as screen points, which the tests compare with
    // ClientToScreen results.
    bool Shown(TArrowDirection d) { return Grid->ArrowWindow(d)->Visible(); }
    rtl::TPoint ArrowAt(TArrowDirection d) { return {Grid->ArrowWindow(d)->Left(), Grid->ArrowWindow(d)->Top()}; }
};

TEST_F(ExtGridDragDrop, SwitchingTheDropTargetRegistersAndRevokesTheWindow)
{
    // With OleDropTarget switched on in SetUp, the grid's window is registered with the grid's own
    // drop target.
    ASSERT_TRUE(Grid->DropTargetRegistered());
    EXPECT_EQ(ui::RegisteredDropTarget(Grid->Handle()).get(), Grid->DropTarget());
    DragDropSettings().SetOleDropTarget(false);
    EXPECT_FALSE(Grid->DropTargetRegistered());
    EXPECT_EQ(ui::RegisteredDropTarget(Grid->Handle()), nullptr);
}

// A grid with no parent has no window, so switching the target on cannot register yet;
// registration follows once the handle is made, and deleting the grid unregisters that handle.
TEST_F(ExtGridDragDrop, AWindowMadeLaterIsRegisteredAndAFreedGridLeavesNoTarget)
{
    auto* later = new TExtStringGrid(Form);
    later->DragDropSettings().SetOleDropTarget(true);
    EXPECT_FALSE(later->DropTargetRegistered());
    later->SetParent(Form);
    later->HandleNeeded();
    ASSERT_TRUE(later->DropTargetRegistered());
    ui::HWND wnd = later->Handle();
    EXPECT_NE(ui::RegisteredDropTarget(wnd), nullptr);
    delete later;
    EXPECT_EQ(ui::RegisteredDropTarget(wnd), nullptr);
}

TEST_F(ExtGridDragDrop, ColumnDraggedOntoAnotherColumnShowsArrowsAndMovesIt)
{
    // The source, column drag and reorder switches are all needed for a header drag to move the
    // column; ShowCells is off so no cell image is made.
    DragDropSettings().SetOleDropSource(true);
    DragDropSettings().SetOleColumnDragDrop(true);
    DragDropSettings().SetOleColumnReorder(true);
    DragDropSettings().SetShowCells(false);
    std::vector<std::pair<rtl::TPoint, rtl::TPoint>> arrows;
    bool shownOverTarget = false;
    bool buttonVisible = false;
    rtl::TPoint buttonCorner;
    int droppedCol = -1;
    // The event reports the dragged column as its last argument.
    Grid->OnOleDropCol = [&](TSender, int, int, int DropCol) { droppedCol = DropCol; };
    rtl::TPoint press = Centre(1, 0);
    rtl::TPoint over = Centre(3, 0);
    ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
    // The first step moves over column 3's header; the second reads the arrows and the header
    // button while the drag is live, then releases over the target to end the loop.
    RunDrag({[&] { MoveTo(over); },
             [&] {
                 // A column drop is marked by the down and up arrows, not by the left row mark.
                 shownOverTarget = Shown(arrDown) && Shown(arrUp) && !Shown(arrLeft);
                 // The header button follows the cursor with its bottom-left corner.
                 buttonVisible = Grid->MoveButton()->Visible();
                 THeaderDragButton* b = Grid->MoveButton();
                 buttonCorner = b->Parent()->ClientToScreen({b->Left(), b->Top() + b->Height()});
                 arrows.push_back({ArrowAt(arrDown), ArrowAt(arrUp)});
                 ReleaseAt(over);
             }},
            [&] { EXPECT_TRUE(Grid->StartOleDrag(1, 0, press.X, press.Y)); });
    EXPECT_TRUE(shownOverTarget);
    EXPECT_TRUE(buttonVisible);
    EXPECT_EQ(buttonCorner, Grid->ClientToScreen(over));
    EXPECT_FALSE(Grid->MoveButton()->Visible());
    ASSERT_EQ(arrows.size(), 1u);
    rtl::TRect cell = Grid->CellRect(3, 0);
    rtl::TPoint topLeft = Grid->ClientToScreen({cell.Left, cell.Top});
    rtl::TPoint bottomLeft = Grid->ClientToScreen({cell.Left, cell.Bottom});
    // The down arrow sits 5 pixels left of and 8 above the target header's top-left corner; the up
    // arrow sits 5 pixels left of its bottom-left corner.
    EXPECT_EQ(arrows[0].first, (rtl::TPoint{topLeft.X - 5, topLeft.Y - 8}));
    EXPECT_EQ(arrows[0].second, (rtl::TPoint{bottomLeft.X - 5, bottomLeft.Y}));
    EXPECT_FALSE(Shown(arrDown));
    EXPECT_FALSE(Shown(arrUp));
    EXPECT_EQ(droppedCol, 1);
    // Column "b" moved from position 1 to 3, so "c" and "d" each shifted one place left.
    EXPECT_EQ(Grid->Cells(3, 2), "b2");
    EXPECT_EQ(Grid->Cells(1, 2), "c2");
    EXPECT_EQ(Grid->Cells(2, 2), "d2");
}

TEST_F(ExtGridDragDrop, ColumnDroppedBeyondTheLastColumnBecomesTheLastColumn)
{
    // Narrowing the last column to 40 pixels leaves free client area to its right, as the
    // assertion checks.
    Grid->SetColWidths(4, 40);
    DragDropSettings().SetOleDropSource(true);
    DragDropSettings().SetOleColumnDragDrop(true);
    DragDropSettings().SetOleColumnReorder(true);
    rtl::TPoint press = Centre(1, 0);
    rtl::TRect last = Grid->CellRect(4, 0);
    rtl::TPoint beyond{last.Right + 20, (last.Top + last.Bottom) / 2};
    ASSERT_LT(beyond.X, Grid->ClientWidth());
    ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
    RunDrag({[&] { MoveTo(beyond); }, [&] { ReleaseAt(beyond); }}, [&] { Grid->StartOleDrag(1, 0, press.X, press.Y); });
    // The column dropped past the end lands at position 4, and the columns after its old place
    // shift left.
    EXPECT_EQ(Grid->Cells(4, 1), "b1");
    EXPECT_EQ(Grid->Cells(1, 1), "c1");
}

TEST_F(ExtGridDragDrop, TextDroppedOnACellIsPastedAndSelectedWithTheRowMarkShown)
{
    bool markShown = false;
    rtl::TPoint mark;
    rtl::TRect dropped{-1, -1, -1, -1};
    Grid->OnOleDropped = [&](TSender, const rtl::TRect& R) { dropped = R; };
    rtl::TPoint at = Centre(2, 3);
    // The text holds two fields on its first line and one on its second; the steps enter the cell,
    // move one pixel within it, then read the row mark and release.
    DragTextIn("x\ty\r\nz", {[&] { MoveTo(at); },
                             [&] {
                                 MoveTo({at.X + 1, at.Y});
                             },
                             [&] {
                                 markShown = Shown(arrLeft);
                                 mark = ArrowAt(arrLeft);
                                 ReleaseAt(at);
                             }});
    EXPECT_TRUE(markShown);
    rtl::TRect cell = Grid->CellRect(2, 3);
    rtl::TPoint p = Grid->ClientToScreen({cell.Left, cell.Top});
    // The row mark sits 10 pixels left of and 5 above the target cell's top-left corner, in screen
    // coordinates.
    EXPECT_EQ(mark, (rtl::TPoint{p.X - 10, p.Y - 5}));
    EXPECT_FALSE(Shown(arrLeft));
    EXPECT_EQ(Grid->Cells(2, 3), "x");
    EXPECT_EQ(Grid->Cells(3, 3), "y");
    EXPECT_EQ(Grid->Cells(2, 4), "z");
    // The event receives the pasted area as left, top, right, bottom: columns 2 to 3, rows 3 to 4.
    EXPECT_EQ(dropped, (rtl::TRect{2, 3, 3, 4}));
}

TEST_F(ExtGridDragDrop, RichTextGoesIntoTheCellOnlyWhileRichTextDropsAreOn)
{
    rtl::TPoint at = Centre(1, 2);
    DragDropSettings().SetOleDropRTF(true);
    DragTextIn("plain\tmore", {[&] { MoveTo(at); }, [&] { ReleaseAt(at); }}, "{\\rtf1 x}");
    // With rich-text drops on, the whole rich text goes into the one cell and its neighbour stays
    // as it was.
    EXPECT_EQ(Grid->Cells(1, 2), "{\\rtf1 x}");
    EXPECT_EQ(Grid->Cells(2, 2), "c2");

    DragDropSettings().SetOleDropRTF(false);
    DragTextIn("plain\tmore", {[&] { MoveTo(at); }, [&] { ReleaseAt(at); }}, "{\\rtf1 x}");
    // With them off, the plain text is split by its TAB over two cells.
    EXPECT_EQ(Grid->Cells(1, 2), "plain");
    EXPECT_EQ(Grid->Cells(2, 2), "more");
}

// A text with a blank line dropped with OleInsertRows gets a row for every line it holds, the
// blank one too, and the record below keeps its cells.
TEST_F(ExtGridDragDrop, TextWithABlankLineDroppedInsertingRowsGetsARowPerLine)
{
    DragDropSettings().SetOleInsertRows(true);
    rtl::TPoint at = Centre(1, 2);
    DragTextIn("x1\tx2\n\ny1\ty2\n", {[&] { MoveTo(at); }, [&] { ReleaseAt(at); }});
    // The text has three lines (x, the blank one, y), so three rows are inserted and 6 grow to 9.
    ASSERT_EQ(Grid->RowCount(), 9);
    // Expected cells of columns 1 and 2 for rows 1 to 6: row 1 is untouched, rows 2 to 4 are new,
    // and old rows 2 and 3 are pushed down to 5 and 6.
    const std::vector<std::vector<std::string>> expected = {{"b1", "c1"}, {"x1", "x2"}, {"", ""},
                                                            {"y1", "y2"}, {"b2", "c2"}, {"b3", "c3"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(Grid->Cells(1, row), expected[i][0]) << "row " << row;
        EXPECT_EQ(Grid->Cells(2, row), expected[i][1]) << "row " << row;
    }
}

// Whole rows dropped on a grid with a hidden column: each field goes to its column's storage
// place, and a record of 8 MB of TABs keeps only the fields that have a place here, the rest
// counted as the paste counts them (the reorder used to cut every field of the text out first).
// A grid that widens for a paste refuses the same text before a row is made for it, naming its
// line and fields as the paste does.
TEST_F(ExtGridDragDrop, WholeRowsOfMillionsOfFieldsBesideAHiddenColumnKeepOnlyTheFieldsWithAPlace)
{
    // Whole-row drops with column 2 hidden.
    DragDropSettings().SetOleEntireRows(true);
    Grid->HideColumn(2);
    // The first line holds 4 TABs plus 8u << 20 = 8388608 more, so 8388613 fields, the count the
    // error text below must name.
    const std::string wide = "r0\tr1\tr2\tr3\tr4" + std::string(8u << 20, '\t') + "\r\nq0\tq1\tq2\tq3\tq4\r\n";
    const rtl::TPoint at = Centre(1, 2);

    // The headless backend keeps the texts of shown errors; the count is taken first so only new
    // ones are checked.
    auto& backend = static_cast<ui::THeadlessBackend&>(App->Backend());
    const std::size_t errors = backend.ErrorTexts().size();
    DragTextIn(wide, {[&] { MoveTo(at); }, [&] { ReleaseAt(at); }});
    ASSERT_EQ(backend.ErrorTexts().size(), errors + 1);
    EXPECT_NE(backend.ErrorTexts().back().find("Line 1 of the pasted text has 8388613 fields: more than the 16384"),
              std::string::npos)
        << backend.ErrorTexts().back();
    EXPECT_EQ(Grid->Cells(1, 2), "b2");
    EXPECT_EQ(Grid->RowCount(), 6);

    Grid->Navigation().SetAllowClipboardColGrow(false);
    DragTextIn(wide, {[&] { MoveTo(at); }, [&] { ReleaseAt(at); }});
    // With growth off the same text is taken without any new error.
    EXPECT_EQ(backend.ErrorTexts().size(), errors + 1);
    // With column 2 hidden the visible columns are 0, 1, 3 and 4, so index 2 now shows old column
    // 3; "r2" and "q2" had no visible column to go to.
    const std::vector<std::vector<std::string>> shown = {{"r1", "r3", "r4"}, {"q1", "q3", "q4"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Grid->Cells(c + 1, r + 2), shown[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                << "cell (" << c + 1 << ", " << r + 2 << ")";
    // The hidden column keeps its cells: the grid keeps no hidden cells, so its fields are left out.
    Grid->UnHideColumnsAll();
    // Once unhidden, column 2 still holds its original cells.
    EXPECT_EQ(Grid->Cells(2, 2), "c2");
    EXPECT_EQ(Grid->Cells(2, 3), "c3");
}

TEST_F(ExtGridDragDrop, UrlDropsWriteTheCellUnlessTheirEventRefuses)
{
    auto data = ui::MakeBlockDataObject(
        {{ui::CF_UNICODETEXT, Utf16Z("https://x.hu")}, {CF_URL(), std::string("https://x.hu\0", 13)}});
    // The drop target works in screen coordinates, so the cell centre is converted.
    rtl::TPoint screen = Grid->ClientToScreen(Centre(2, 2));
    std::string reported;
    bool refuse = false;
    // The event reports column, row and link, and its Allow flag decides whether the cell is
    // written.
    Grid->OnOleDropURL = [&](TSender, int ARow, int ACol, const std::string& URL, bool& Allow) {
        reported = std::to_string(ACol) + "," + std::to_string(ARow) + " " + URL;
        Allow = !refuse;
    };
    auto drop = [&] {
        DWORD effect = ui::DROPEFFECT_COPY;
        // Calls the target directly; a drop with a URL block must choose the link effect, and Drop
        // is given no key state.
        Grid->DropTarget()->DragEnter(data.get(), ui::MK_DRAG_LBUTTON, {screen.X, screen.Y}, effect);
        EXPECT_EQ(effect, ui::DROPEFFECT_LINK);
        Grid->DropTarget()->Drop(data.get(), 0, {screen.X, screen.Y}, effect);
    };
    refuse = true;
    // Refused: the event still reports column 2, row 2 and the link, but the cell keeps "c2".
    drop();
    EXPECT_EQ(reported, "2,2 https://x.hu");
    EXPECT_EQ(Grid->Cells(2, 2), "c2");
    refuse = false;
    // The written link is one undo step: Undo gives the cell back, not an earlier step.
    auto* undo = new TExtGridUndoRedo(Form);
    Grid->SetUndoRedo(undo);
    // An earlier registered change lets the test show that one Undo reverts only the link write.
    Grid->SetCellEx(1, 1, "earlier");
    undo->RegisterChange(1, 1, "b1", "earlier");
    drop();
    EXPECT_EQ(Grid->Cells(2, 2), "https://x.hu");
    // Undo gives back "c2" and leaves "earlier"; Redo writes the link again.
    undo->Undo();
    EXPECT_EQ(Grid->Cells(2, 2), "c2");
    EXPECT_EQ(Grid->Cells(1, 1), "earlier");
    undo->Redo();
    EXPECT_EQ(Grid->Cells(2, 2), "https://x.hu");
}

TEST_F(ExtGridDragDrop, RefusedDropLeavesTheGridButHidesTheMarkAndReportsTheDrop)
{
    int droppedEvents = 0;
    // The drop event refuses every drop, while OnOleDropped counts how many drops were reported.
    Grid->OnOleDrop = [](TSender, int, int, const std::string&, bool& Allow) { Allow = false; };
    Grid->OnOleDropped = [&](TSender, const rtl::TRect&) { ++droppedEvents; };
    rtl::TPoint at = Centre(2, 3);
    DragTextIn("x", {[&] { MoveTo(at); }, [&] { ReleaseAt(at); }});
    // The refused text leaves the cell unchanged, yet the dropped event fires once and the row
    // mark is gone.
    EXPECT_EQ(Grid->Cells(2, 3), "c3");
    EXPECT_EQ(droppedEvents, 1);
    EXPECT_FALSE(Shown(arrLeft));
}

TEST_F(ExtGridDragDrop, TextBelowTheLastRowIsAppendedAndTheViewKeepsItsTopRow)
{
    // Whole rows, appending and inserting are all on, so a drop below the last row appends a row
    // filled from column 0.
    DragDropSettings().SetOleEntireRows(true);
    DragDropSettings().SetOleAppendRows(true);
    DragDropSettings().SetOleInsertRows(true);
    // A point 10 pixels below the last row that is still inside the client area, as asserted.
    rtl::TRect last = Grid->CellRect(1, 5);
    rtl::TPoint below{(last.Left + last.Right) / 2, last.Bottom + 10};
    ASSERT_LT(below.Y, Grid->ClientHeight());
    int top = Grid->TopRow();
    DragTextIn("n0\tn1", {[&] { MoveTo(below); }, [&] { ReleaseAt(below); }});
    // One row appended: 6 become 7, the text fills row 6, and row 5 keeps its cells.
    ASSERT_EQ(Grid->RowCount(), 7);
    EXPECT_EQ(Grid->Cells(0, 6), "n0");
    EXPECT_EQ(Grid->Cells(1, 6), "n1");
    EXPECT_EQ(Grid->Cells(0, 5), "a5");
    // Appending does not scroll: the top row is the same as before the drag.
    EXPECT_EQ(Grid->TopRow(), top);
}

TEST_F(ExtGridDragDrop, DraggingOverThePartlyShownEdgeCellsScrollsRowsPerMoveAndColumnsPerTimerTick)
{
    Grid->SetColCount(20);
    Grid->SetRowCount(40);
    // Recomputed at each step because scrolling changes which cell sits at the edge: the cell just
    // past the visible count is only partly shown, and its midpoint is taken over the part inside
    // the client area.
    auto edgePoint = [&] {
        int c = Grid->LeftCol() + Grid->VisibleColCount();
        int r = Grid->TopRow() + Grid->VisibleRowCount();
        rtl::TRect cell = Grid->CellRect(c, r);
        return rtl::TPoint{(cell.Left + std::min(cell.Right, Grid->ClientWidth())) / 2,
                           (cell.Top + std::min(cell.Bottom, Grid->ClientHeight())) / 2};
    };
    ASSERT_EQ(Grid->TopRow(), 1);
    ASSERT_EQ(Grid->LeftCol(), 1);
    std::vector<rtl::TPoint> seen;
    // Stores LeftCol as X and TopRow as Y.
    auto record = [&] { seen.push_back({Grid->LeftCol(), Grid->TopRow()}); };
    // Enter, then four moves over the edge cell, with a timer tick before the last; Escape ends
    // the drag. Recorded: after the first move (2,2), the second (2,3), the tick plus third (3,4).
    DragTextIn("x", {[&] { MoveTo(edgePoint()); }, [&] { MoveTo(edgePoint()); },
                     [&] {
                         record();
                         MoveTo(edgePoint());
                     },
                     [&] {
                         record();
                         // Delivers a tick of the grid's own timer, which lets the columns scroll
                         // again.
                         Grid->Perform(ui::WM_TIMER, static_cast<ui::WPARAM>(Grid->TimerId()), 0);
                         MoveTo(edgePoint());
                     },
                     [&] {
                         record();
                         // Escape cancels the drag and ends the loop; the key is released once
                         // StartOleTextDrag returns.
                         ui::THeadlessBackend::KeyDown(ui::VK_ESCAPE);
                     }});
    ui::THeadlessBackend::KeyUp(ui::VK_ESCAPE);
    // Entering gives no scroll; each move over the edge row scrolls a row, the columns move
    // once until the grid's timer ticks.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (rtl::TPoint{2, 2}));
    EXPECT_EQ(seen[1], (rtl::TPoint{2, 3}));
    EXPECT_EQ(seen[2], (rtl::TPoint{3, 4}));
    // A cancelled drag leaves no row mark shown.
    EXPECT_FALSE(Shown(arrLeft));
}

TEST_F(ExtGridDragDrop, CellsDraggedWithinTheGridMoveAndTheSourceIsCleared)
{
    DragDropSettings().SetOleDropSource(true);
    // A one-cell selection holding "b1" is the block dragged.
    Grid->SetSelection(rtl::TRect{1, 1, 1, 1});
    rtl::TPoint press = Centre(1, 1);
    rtl::TPoint at = Centre(3, 4);
    int stopEffect = -1;
    // The drag-stop event receives the final effect, here move.
    Grid->OnOleDragStop = [&](TSender, int effect) { stopEffect = effect; };
    ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
    RunDrag({[&] { MoveTo(at); }, [&] { ReleaseAt(at); }}, [&] { Grid->StartOleDrag(1, 1, press.X, press.Y); });
    EXPECT_EQ(Grid->Cells(3, 4), "b1");
    // A move clears the source cell once the copy has landed.
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(stopEffect, static_cast<int>(ui::DROPEFFECT_MOVE));
}

TEST_F(ExtGridDragDrop, CellsDraggedWithCtrlAreCopied)
{
    DragDropSettings().SetOleDropSource(true);
    Grid->SetSelection(rtl::TRect{1, 1, 1, 1});
    rtl::TPoint press = Centre(1, 1);
    rtl::TPoint at = Centre(3, 4);
    // The floating image of the cells follows the cursor and goes when the drag ends.
    auto image = std::make_unique<ui::TPanel>(nullptr);
    image->SetBounds(0, 0, 30, 20);
    ui::TPanel* imagePtr = image.get();
    Grid->SetMoveForm(std::move(image));
    rtl::TPoint imageAt{-1, -1};
    ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
    // Ctrl is pressed before the move so the drop is a copy and the source keeps "b1".
    RunDrag({[&] { ui::THeadlessBackend::KeyDown(ui::VK_CONTROL); }, [&] { MoveTo(at); },
             [&] {
                 imageAt = {imagePtr->Left(), imagePtr->Top()};
                 ReleaseAt(at);
             }},
            [&] { Grid->StartOleDrag(1, 1, press.X, press.Y); });
    ui::THeadlessBackend::KeyUp(ui::VK_CONTROL);
    EXPECT_EQ(Grid->Cells(3, 4), "b1");
    EXPECT_EQ(Grid->Cells(1, 1), "b1");
    rtl::TPoint cursor = Grid->ClientToScreen(at);
    // The image sits 4 pixels right of and below the cursor in screen coordinates, and the grid
    // drops it when the drag ends.
    EXPECT_EQ(imageAt, (rtl::TPoint{cursor.X + 4, cursor.Y + 4}));
    EXPECT_EQ(Grid->MoveForm(), nullptr);
}

// The delta is the rows inserted above the source: without inserted rows the source stays.
TEST_F(ExtGridDragDrop, CellBlockDroppedAboveItsSourceReportsTheRowDelta)
{
    DragDropSettings().SetOleDropSource(true);
    DragDropSettings().SetOleInsertRows(true);
    Grid->Navigation().SetAllowFmtClipboard(true);
    rtl::TPoint press = Centre(1, 3);
    rtl::TPoint at = Centre(1, 1);
    ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
    // The block is columns 1 to 2 of rows 3 to 4; it is selected after the press so the drag
    // carries all four cells.
    Grid->SetSelection(rtl::TRect{1, 3, 2, 4});
    // Ctrl makes this a copy, so the source rows are not cleared.
    RunDrag({[&] { ui::THeadlessBackend::KeyDown(ui::VK_CONTROL); }, [&] { MoveTo(at); }, [&] { ReleaseAt(at); }},
            [&] { Grid->StartOleDrag(1, 3, press.X, press.Y); });
    ui::THeadlessBackend::KeyUp(ui::VK_CONTROL);
    // Two rows inserted above the source give a row delta of 2.
    EXPECT_EQ(DragDropSettings().DeltaY(), 2);
    EXPECT_EQ(Grid->Cells(1, 1), "b3");
    EXPECT_EQ(Grid->Cells(2, 2), "c4");
}

TEST_F(ExtGridDragDrop, CellsMovedAboveTheirSourceWithInsertedRowsClearTheShiftedSource)
{
    DragDropSettings().SetOleDropSource(true);
    DragDropSettings().SetOleInsertRows(true);
    Grid->Navigation().SetAllowFmtClipboard(true);
    rtl::TPoint press = Centre(1, 3);
    rtl::TPoint at = Centre(1, 1);
    ui::THeadlessBackend::MouseDown(Grid, press.X, press.Y);
    Grid->SetSelection(rtl::TRect{1, 3, 2, 4});
    RunDrag({[&] { MoveTo(at); }, [&] { ReleaseAt(at); }}, [&] { Grid->StartOleDrag(1, 3, press.X, press.Y); });
    // Two rows inserted for the two-row block: 6 become 8.
    ASSERT_EQ(Grid->RowCount(), 8);
    EXPECT_EQ(Grid->Cells(1, 1), "b3");
    EXPECT_EQ(Grid->Cells(2, 2), "c4");
    EXPECT_EQ(Grid->Cells(1, 3), "b1");  // the row the block was dropped on, moved down
    // The source rows now stand two rows lower; those are the cells cleared.
    EXPECT_EQ(Grid->Cells(1, 5), "");
    EXPECT_EQ(Grid->Cells(2, 6), "");
    // Column 0 lies outside the block and keeps "a3"; row 7 now holds old row 5.
    EXPECT_EQ(Grid->Cells(0, 5), "a3");
    EXPECT_EQ(Grid->Cells(1, 7), "b5");
}

TEST_F(ExtGridDragDrop, OneCsvFileIsLoadedAndSeveralFilesOnlyReachTheirEvent)
{
    testsupport::TempDir dir;
    std::string csv = dir.File("data.csv");
    // The CSV file below is read with ';' between fields.
    Grid->SetDelimiter(";");
    testsupport::WriteFileBytes(csv, "p;q\r\n1;2\r\n");
    std::vector<std::string> seen;
    Grid->OnOleDropFiles = [&](TSender, int, int, const std::vector<std::string>& Files, bool&) { seen = Files; };
    // DropFilesOnWindow takes form client coordinates, so the cell centre goes from grid to screen
    // to form.
    rtl::TPoint at = Form->ScreenToClient(Grid->ClientToScreen(Centre(2, 2)));
    // With two files the grid loads nothing and only the event sees the list, so cell (0,0) keeps
    // "a0".
    EXPECT_NE(ui::DropFilesOnWindow(Form, at.X, at.Y, {dir.File("a.txt"), csv}), ui::DROPEFFECT_NONE);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Grid->Cells(0, 0), "a0");

    seen.clear();
    // A single CSV file is loaded into the grid and the event is not called.
    ui::DropFilesOnWindow(Form, at.X, at.Y, {csv});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Grid->Cells(0, 0), "p");
    EXPECT_EQ(Grid->Cells(1, 1), "2");

    // Files are refused once the grid stops accepting them.
    DragDropSettings().SetOleAcceptFiles(false);
    // With AcceptFiles off the drop is refused outright.
    EXPECT_EQ(ui::DropFilesOnWindow(Form, at.X, at.Y, {csv}), ui::DROPEFFECT_NONE);
    DragDropSettings().SetOleAcceptFiles(true);

    // A CSV file that cannot be read shows its error and leaves the grid as it was.
    auto& backend = static_cast<ui::THeadlessBackend&>(App->Backend());
    EXPECT_EQ(ui::DropFilesOnWindow(Form, at.X, at.Y, {dir.File("missing.csv")}), ui::DROPEFFECT_NONE);
    // Exactly one error is shown during this test, and it names the missing file.
    ASSERT_EQ(backend.ErrorTexts().size(), 1u);
    EXPECT_NE(backend.ErrorTexts()[0].find("missing.csv"), std::string::npos) << backend.ErrorTexts()[0];
    EXPECT_EQ(Grid->Cells(0, 0), "p");
}

// A file dropped onto a cell of the grid replaces the grid whole, not from (0, 0) over the
// old cells with those beyond the file's columns left beside it, and the drop is one undo
// step: Undo gives back every cell and row, Redo the file again. A workbook the same.
TEST_F(ExtGridDragDrop, DroppedFileReplacesTheGridWholeAndUndoGivesItBack)
{
    testsupport::TempDir dir;
    Grid->SetDelimiter(";");
    const std::string csv = dir.File("data.csv");
    testsupport::WriteFileBytes(csv, "p;q\r\n1;2\r\n");
    const std::string book = dir.File("book.xlsx");
    {
        // A separate 2x3 grid writes the workbook file before the drops.
        TExtStringGrid other(nullptr);
        other.SetColCount(2);
        other.SetRowCount(3);
        const char* texts[3][2] = {{"k", "v"}, {"x", "8"}, {"y", "9"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) other.SetCells(c, r, texts[r][c]);
        other.SaveToXLS(book);
    }
    // Renders the grid as rows joined by '|' and cells by ','; the grid keeps 5 columns, so
    // "p,q,,," carries three empty cells.
    const auto table = [&] {
        std::string out;
        for (int r = 0; r < Grid->RowCount(); ++r) {
            if (r > 0) out += '|';
            for (int c = 0; c < Grid->ColCount(); ++c) out += (c > 0 ? "," : "") + Grid->Cells(c, r);
        }
        return out;
    };
    auto* undo = new TExtGridUndoRedo(Form);
    Grid->SetUndoRedo(undo);
    struct TCase {
        std::string File;
        std::string Dropped;
    };
    // The CSV gives 2 rows and the workbook 3, each padded to the grid's 5 columns, and the row
    // count shrinks to the file's.
    const TCase cases[] = {{csv, "p,q,,,|1,2,,,"}, {book, "k,v,,,|x,8,,,|y,9,,,"}};
    const std::string original = table();
    // Each case drops, undoes, redoes and undoes again, so the next case starts from the original
    // grid.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const rtl::TPoint at = Form->ScreenToClient(Grid->ClientToScreen(Centre(2, 2)));
        EXPECT_NE(ui::DropFilesOnWindow(Form, at.X, at.Y, {c.File}), ui::DROPEFFECT_NONE);
        EXPECT_EQ(table(), c.Dropped);
        ASSERT_TRUE(undo->CanUndo());
        undo->Undo();
        EXPECT_EQ(table(), original);
        undo->Redo();
        EXPECT_EQ(table(), c.Dropped);
        undo->Undo();
        EXPECT_EQ(table(), original);
    }

    // A file the grid cannot read leaves the grid and its undo steps as they were.
    const rtl::TPoint at = Form->ScreenToClient(Grid->ClientToScreen(Centre(1, 1)));
    // One successful CSV drop, then a failed one: the failed drop changes nothing, so one Undo
    // returns to the original table.
    ui::DropFilesOnWindow(Form, at.X, at.Y, {csv});
    EXPECT_EQ(ui::DropFilesOnWindow(Form, at.X, at.Y, {dir.File("missing.csv")}), ui::DROPEFFECT_NONE);
    EXPECT_EQ(table(), "p,q,,,|1,2,,,");
    ASSERT_TRUE(undo->CanUndo());
    undo->Undo();
    EXPECT_EQ(table(), original);
}

}  // namespace
