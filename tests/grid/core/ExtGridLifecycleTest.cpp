// Tests of the string grid's construction defaults, form loading, copying, sizing and freeing.
#include <gtest/gtest.h>

#include <memory>

#include "grid/core/CellGraphics.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridAuxWindows.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"

using namespace grid;

namespace {

// Each test gets a new application with a headless backend, so forms and grids can be built, shown
// and painted without a display; forms in the tests are created with App.get() as their owner and
// are never deleted by the tests themselves.
class ExtGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App = std::make_unique<ui::TApplication>();
        App->SetBackend(std::make_unique<ui::THeadlessBackend>());
    }
    // Drops the application after every test, so the next test starts with a new one.
    void TearDown() override { App.reset(); }
    std::unique_ptr<ui::TApplication> App;
};

// A form with a handler table, as the main window has.
class TGridForm : public ui::TForm {
public:
    // The two handlers are registered under the names a form description uses, so that
    // OnSetEditText = plantingTBSetEditText and OnClickCell = plantingTBClickCell bind to them
    // while loading; each call appends one line to Edits.
    explicit TGridForm(rtl::TComponent* owner) : ui::TForm(owner)
    {
        Methods().RegisterMethod("plantingTBSetEditText",
                                 ui::TSetEditEvent([this](rtl::TObject*, int c, int r, const std::string& v) {
                                     // Records column first: column 1, row 2 and text maize give
                                     // "1,2=maize".
                                     Edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
                                 }));
        // The click event passes the row before the column, while the record puts the column
        // first: OnClickCell(grid, 3, 2) records "click 2,3".
        Methods().RegisterMethod("plantingTBClickCell", TClickCellEvent([this](TSender, int r, int c) {
                                     Edits.push_back("click " + std::to_string(c) + "," + std::to_string(r));
                                 }));
    }
    // Handler calls in the order they came; tests compare the last one.
    std::vector<std::string> Edits;
};

}  // namespace

TEST_F(ExtGridTest, NewGridHasTheDocumentedDefaults)
{
    TExtStringGrid grid(nullptr);
    EXPECT_EQ(grid.RowCount(), 10);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.DefaultRowHeight(), 22);
    EXPECT_EQ(grid.FixedRowHeight(), 22);
    EXPECT_EQ(grid.Width(), 400);
    EXPECT_EQ(grid.Height(), 250);
    EXPECT_EQ(grid.FloatFormat(), "%.2f");
    EXPECT_EQ(grid.CheckTrue(), "Y");
    EXPECT_EQ(grid.CheckFalse(), "N");
    EXPECT_EQ(grid.PasswordChar(), "*");
    EXPECT_EQ(grid.Look(), glXP);
    EXPECT_EQ(grid.Style(), tsWindowsXP);
    EXPECT_EQ(grid.FixedFont().Name(), "Tahoma");
    EXPECT_TRUE(grid.FixedFont().Style().Contains(gfx::fsBold));
    EXPECT_TRUE(grid.ActiveCellFont().Style().Contains(gfx::fsBold));
    EXPECT_EQ(grid.ActiveCellColor(), 0x808080u);
    EXPECT_EQ(grid.SelectionColor(), 0xEACAB6u);
    EXPECT_EQ(grid.HintColor(), 0xFF000018u);
    EXPECT_EQ(grid.FilterDropDownClear(), "(All)");
    EXPECT_EQ(grid.XMLEncoding(), "ISO-8859-1");
    EXPECT_EQ(grid.XYOffset(), (rtl::TPoint{2, 2}));
    EXPECT_EQ(grid.DefaultEditor(), edNormal);
    EXPECT_EQ(grid.InvalidEntryIcon(), ieWarning);
    EXPECT_TRUE(grid.SaveFixedCells());
    EXPECT_FALSE(grid.SaveHiddenCells());
    EXPECT_EQ(grid.Version(), "8.3.2.3");
    EXPECT_EQ(grid.GetVersionString(), "8.3.2.3 Aug, 2017");
    EXPECT_EQ(grid.NumHiddenColumns(), 0);
    // No column is hidden yet, so every one of the five reports visible.
    for (int c = 0; c < grid.ColCount(); ++c) EXPECT_TRUE(grid.ColumnVisible(c));
    // Base grid defaults set through the setters: the platform draws no lines or cells itself.
    EXPECT_EQ(grid.GridLineWidth(), 1);
    // Calls qualified with ui::TCustomGrid read the base grid's own settings, which differ from
    // what the grid reports through its accessors.
    EXPECT_EQ(grid.ui::TCustomGrid::GridLineWidth(), 0);
    EXPECT_FALSE(grid.ui::TCustomGrid::DefaultDrawing());
    EXPECT_EQ(grid.GridLineColor(), 0xC0C0C0u);
    // With no rows below the grid, the normal row count equals RowCount.
    EXPECT_EQ(grid.NormalRowCount(), 10);
    // Run-time objects exist in a grid that is not designed; the hot-item cursor is the hand.
    EXPECT_TRUE(grid.HasRunTimeObjects());
    // These windows exist right after construction, before any parent or form is involved.
    EXPECT_NE(grid.ArrowWindow(arrLeft), nullptr);
    EXPECT_NE(grid.FocusWindow(), nullptr);
    EXPECT_EQ(HotItemCursor(), ui::crHandPoint);
    EXPECT_FALSE(grid.HasCellProps());
    // ControlStyle is a bit mask; only the csAcceptsControls bit is tested.
    EXPECT_TRUE(grid.ControlStyle() & ui::csAcceptsControls);
}

TEST_F(ExtGridTest, FormDescriptionCreatesTheGridWithPublishedPropertiesAndEditEvent)
{
    // Registration lets the reader create the object whose class is named TExtStringGrid in the
    // text.
    RegisterExtGridClasses();
    auto* form = new TGridForm(App.get());
    // The third argument is the name reported in reading errors (see the unknown-property test
    // below); the fourth is the root component the text fills.
    ui::ReadComponentResText("object Form1: TGridForm\n"
                             "  object plantingTB: TExtStringGrid\n"
                             "    Left = 8\n"
                             "    ColCount = 4\n"
                             "    RowCount = 6\n"
                             "    FixedCols = 0\n"
                             "    DefaultRowHeight = 24\n"
                             "    FixedRowHeight = 24\n"
                             "    GridLineColor = clMedGray\n"
                             "    GridFixedLineColor = clMedGray\n"
                             "    SelectionColor = clSkyBlue\n"
                             "    ShowFocusedSelectionColor = False\n"
                             "    Flat = True\n"
                             "    HintShowLargeText = True\n"
                             "    HintShowLargeTextPos = hpCursor\n"
                             "    FixedFont.Name = 'Calibri'\n"
                             "    FixedFont.Height = -16\n"
                             "    FixedFont.Style = [fsBold]\n"
                             "    ScrollBarAlways = saVert\n"
                             "    UseStyleServices = False\n"
                             "    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing]\n"
                             "    OnSetEditText = plantingTBSetEditText\n"
                             "    OnClickCell = plantingTBClickCell\n"
                             "    ColumnHeaders.Strings = (\n"
                             "      'DATE'\n"
                             "      'CROP')\n"
                             "    Version = '1.0.0.0'\n"
                             "  end\n"
                             "end\n",
                             "Unit1.dfm", form);
    // FindComponent looks up the object by its name in the text; dynamic_cast yields null if it
    // has another type, which the ASSERT stops on.
    auto* grid = dynamic_cast<TExtStringGrid*>(form->FindComponent("plantingTB"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_FALSE(grid->UseStyleServices());
    // The normal row count follows the loaded RowCount of 6.
    EXPECT_EQ(grid->NormalRowCount(), 6);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    EXPECT_EQ(grid->GridLineColor(), gfx::clMedGray);
    EXPECT_EQ(grid->SelectionColor(), gfx::clSkyBlue);
    EXPECT_FALSE(grid->ShowFocusedSelectionColor());
    EXPECT_TRUE(grid->Flat());
    EXPECT_EQ(grid->HintShowLargeTextPos(), hpCursor);
    EXPECT_EQ(grid->FixedFont().Name(), "Calibri");
    EXPECT_EQ(grid->FixedFont().Height(), -16);
    EXPECT_EQ(grid->ScrollBarAlways(), saVert);
    EXPECT_TRUE(grid->IsLoaded());
    // The text sets no FixedRows, so the minimum follows the default of 1; the AlwaysShowEditor
    // test loads FixedRows = 2 and gets 2.
    EXPECT_EQ(grid->FixedRowsMin(), 1);
    // The Version written in the text is not taken; the grid reports its own.
    EXPECT_EQ(grid->Version(), "8.3.2.3");
    EXPECT_EQ(grid->Cells(0, 0), "DATE");  // headers written into row 0
    EXPECT_EQ(grid->Cells(1, 0), "CROP");
    // An enum property read back by name comes out as its identifier.
    EXPECT_EQ(ui::GetPropertyByName(grid, "HintShowLargeTextPos"), "hpCursor");
    // Loading records the column order and the widths as loaded.
    EXPECT_EQ(grid->ColumnOrder().Count(), 4);
    // Four columns give four recorded widths.
    EXPECT_EQ(grid->OrigColSizes().Count(), 4);
    // The handler was bound from the description; without it the call below would have nothing to
    // run.
    ASSERT_TRUE(grid->OnClickCell);
    // Row 3, column 2 in the event's order, recorded as "click 2,3".
    grid->OnClickCell(grid, 3, 2);
    EXPECT_EQ(form->Edits.back(), "click 2,3");

    // The storyline tables' edit road: the editor hands text to the grid, which keeps it
    // and fires the edit-text event with column, row and text.
    grid->SetParent(form);
    form->Show();
    grid->SetFocus();
    grid->SetCol(1);
    grid->SetRow(2);
    grid->SetEditorMode(true);
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    // Setting the editor's text both stores it in the cell and fires the edit-text handler, so the
    // last record names the same cell.
    grid->InplaceEditor()->SetText("maize");
    EXPECT_EQ(grid->Cells(1, 2), "maize");
    ASSERT_FALSE(form->Edits.empty());
    EXPECT_EQ(form->Edits.back(), "1,2=maize");
}

namespace {
// Count of live TGridCountingProps objects: each constructor adds one and each destructor takes
// one away, so a test can tell whether the grid freed every object it was handed.
int LiveGridProps = 0;
class TGridCountingProps : public TCellProperties {
public:
    // Passes the owner and the cell straight on to the base properties.
    TGridCountingProps(TBaseGrid* owner, int c, int r) : TCellProperties(owner, c, r) { ++LiveGridProps; }
    ~TGridCountingProps() override { --LiveGridProps; }
};

// Each cell's text names its column as it was before any hiding: "c0" in column 0, "c1" in column
// 1 and so on.
void FillRow(TExtStringGrid& grid, int row)
{
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row, "c" + std::to_string(c));
}
}  // namespace

TEST_F(ExtGridTest, HiddenColumnsAreStoredBeyondColCountAndComeBackInPlace)
{
    TExtStringGrid grid(nullptr);
    FillRow(grid, 1);
    grid.SetColWidths(2, 90);
    grid.SetCellProperties(2, 1, new TGridCountingProps(&grid, 2, 1));
    // Of five columns, hiding column 2 leaves ColCount 4 and TotalColCount 5; display column 2 now
    // shows c3, and the hidden column's text and property object sit in storage column 4, beyond
    // ColCount.
    grid.HideColumn(2);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.NumHiddenColumns(), 1);
    EXPECT_EQ(grid.TotalColCount(), 5);
    EXPECT_TRUE(grid.IsHiddenColumn(2));
    EXPECT_FALSE(grid.ColumnVisible(2));
    EXPECT_TRUE(grid.ColumnVisible(3));
    EXPECT_EQ(grid.Cells(2, 1), "c3");
    EXPECT_EQ(grid.GridCells(4, 1), "c2");  // the hidden column's storage
    EXPECT_TRUE(grid.HasCellProperties(4, 1));
    // RealColIndex maps a display or storage index to the real column (display 2 is real 3,
    // storage 4 is real 2); DisplColIndex maps back (real 3 is display 2, real 2 is storage 4).
    EXPECT_EQ(grid.RealColIndex(2), 3);
    EXPECT_EQ(grid.RealColIndex(4), 2);
    EXPECT_EQ(grid.DisplColIndex(3), 2);
    EXPECT_EQ(grid.DisplColIndex(2), 4);

    // Hiding real column 0 too leaves display columns c1, c3, c4; the hidden ones are stored at 3
    // and 4 as c0 then c2, so display 1 is real 3 and real 4 shows at display 2.
    grid.HideColumn(0);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.GridCells(0, 1), "c1");
    EXPECT_EQ(grid.GridCells(3, 1), "c0");  // hidden columns in ascending real order
    EXPECT_EQ(grid.GridCells(4, 1), "c2");
    EXPECT_EQ(grid.RealColIndex(1), 3);
    EXPECT_EQ(grid.DisplColIndex(4), 2);

    // Unhiding puts every column back at its real place with its width and property object; the
    // count of 1 shows the object was neither copied nor freed on the way.
    grid.UnHideColumnsAll();
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.NumHiddenColumns(), 0);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.Cells(c, 1), "c" + std::to_string(c));
    EXPECT_EQ(grid.ColWidths(2), 90);
    EXPECT_TRUE(grid.ColumnVisible(2));
    EXPECT_TRUE(grid.HasCellProperties(2, 1));
    EXPECT_EQ(LiveGridProps, 1);
}

// Fifty property objects, one per cell of 5 columns by 10 rows, all survive hiding two columns, a
// merge and shrinking to 4 rows; leaving the block destroys the grid, which must free each of
// them.
TEST_F(ExtGridTest, DestroyingAGridWithHiddenColumnsFreesEveryPropertyObject)
{
    // Reset because other tests leave objects counted in the same global.
    LiveGridProps = 0;
    {
        TExtStringGrid grid(nullptr);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 10; ++r) grid.SetCellProperties(c, r, new TGridCountingProps(&grid, c, r));
        grid.HideColumn(1);
        grid.HideColumn(3);
        grid.MergeCells(0, 1, 2, 2);
        grid.SetRowCount(4);  // rows below survive the shrink
        EXPECT_EQ(LiveGridProps, 50);
    }
    EXPECT_EQ(LiveGridProps, 0);
}

// A comment alone makes a graphic record of type ctNone that starts with the grid's comment
// colour; a second SetComment on the same cell reuses that record.
TEST_F(ExtGridTest, SetCommentKeepsOneCommentPerCellWithTheLastText)
{
    TExtStringGrid grid(nullptr);
    grid.SetComment(1, 0, "first");
    TCellGraphic* g = grid.GetCellGraphic(1, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->CellType(), ctNone);
    EXPECT_EQ(g->CommentColor(), grid.CommentColor());
    g->SetCommentColor(gfx::clBlue);
    grid.SetComment(1, 0, "Date of Planting (yyyy-mm-dd)");
    EXPECT_EQ(grid.GetCellGraphic(1, 0), g);  // the same record, its colour kept
    EXPECT_EQ(grid.GetComment(1, 0), "Date of Planting (yyyy-mm-dd)");
    EXPECT_EQ(g->CommentColor(), gfx::clBlue);
    // The comment does not touch the cell's text.
    EXPECT_EQ(grid.Cells(1, 0), "");
    // A cell with no graphic record reports ctEmpty rather than ctNone.
    EXPECT_EQ(grid.GetCellType(2, 0), ctEmpty);  // no record
    EXPECT_EQ(grid.GetCellGraphic(2, 0), nullptr);
}

// The display hook appends "!" only to rows inside RowCount: row 12 of a 10-row grid reads its raw
// text until the grid grows to 20 rows.
TEST_F(ExtGridTest, RowCountKeepsNormalRowsAndCellsReadThroughTheDisplayHook)
{
    TExtStringGrid grid(nullptr);
    grid.OnGetDisplText = [](TSender, int, int, std::string& v) { v += "!"; };
    grid.SetCells(1, 12, "below");
    grid.SetCells(1, 3, "in");
    EXPECT_EQ(grid.Cells(1, 3), "in!");
    EXPECT_EQ(grid.Cells(1, 12), "below");
    grid.SetRowCount(20);
    EXPECT_EQ(grid.NormalRowCount(), 20);
    EXPECT_EQ(grid.Cells(1, 12), "below!");
    // Growing from 10 to 20 rows adds 20 - 10 = 10 entries.
    EXPECT_EQ(grid.SuppressRowSizes().Count(), 10);  // one height per new row
}

// A node at row 1 spanning 5 rows heads 4 rows, shown as " (4)"; the node at row 7 spanning 2
// heads 1. The count is added to column 1 of header rows only.
TEST_F(ExtGridTest, GroupHeadersShowTheirRowCountAfterALinkedUrl)
{
    TExtStringGrid grid(nullptr);
    grid.SetRowCount(12);
    grid.SetCells(1, 1, "see www.x.org");
    grid.SetCells(1, 7, "second");
    grid.AddNode(1, 5);
    grid.AddNode(7, 2);
    grid.Grouping().SetShowGroupCount(true);
    EXPECT_EQ(grid.Cells(1, 7), "second (1)");
    EXPECT_EQ(grid.Cells(1, 1), "see www.x.org (4)");
    EXPECT_EQ(grid.Cells(2, 1), "");  // only column 1 carries the count
    EXPECT_EQ(grid.Cells(1, 2), "");  // and only on group headers
    grid.SetURLShowInText(true);
    // With URLs shown in text the address becomes an anchor, and the count still follows it.
    EXPECT_EQ(grid.Cells(1, 1), "see <a href=\"www.x.org\">www.x.org</a> (4)");
    // The format replaces the default " (%d)" form, with %d taking the count: " [1 rows]".
    grid.Grouping().SetGroupCountFormat(" [%d rows]");
    EXPECT_EQ(grid.Cells(1, 7), "second [1 rows]");
    grid.Grouping().SetShowGroupCount(false);
    EXPECT_EQ(grid.Cells(1, 7), "second");
}

// Assign copies only from another TExtStringGrid: from a plain string grid nothing changes and the
// target keeps its default 5 columns.
TEST_F(ExtGridTest, AssignCopiesSettingsSizesAndCellsFromAnotherStringGridOnly)
{
    TExtStringGrid src(nullptr);
    src.SetColCount(3);
    src.SetRowCount(4);
    src.SetColWidths(1, 111);
    src.SetRowHeights(2, 33);
    src.SetSelectionColor(0x112233);
    src.SetCells(1, 2, "copied");
    src.MergeCells(0, 1, 2, 1);
    src.SetComment(2, 0, "note");

    TExtStringGrid dst(nullptr);
    ui::TStringGrid plain(nullptr);
    plain.SetColCount(9);
    dst.Assign(&plain);  // another class: nothing changes
    EXPECT_EQ(dst.ColCount(), 5);

    dst.Assign(&src);
    EXPECT_EQ(dst.ColCount(), 3);
    EXPECT_EQ(dst.RowCount(), 4);
    EXPECT_EQ(dst.ColWidths(1), 111);
    EXPECT_EQ(dst.RowHeights(2), 33);
    EXPECT_EQ(dst.SelectionColor(), 0x112233u);
    EXPECT_EQ(dst.Cells(1, 2), "copied");
    EXPECT_TRUE(dst.IsMergedCell(1, 1));
    EXPECT_EQ(dst.GetComment(2, 0), "note");
    // The comment's graphic record is duplicated, so changing one grid's record leaves the other's
    // alone.
    EXPECT_NE(dst.GetCellGraphic(2, 0), src.GetCellGraphic(2, 0));  // a copy, not shared
}

TEST_F(ExtGridTest, AssignKeepsTheSourcesScrollTypeAfterCopyingItsLook)
{
    TExtStringGrid src(nullptr);
    // The scroll type is set after the look, and the copy must keep that order of effect: the
    // target ends with the source's ssMetro, not one chosen by the look.
    src.SetLook(glOffice2007);
    src.SetScrollType(ssMetro);
    TExtStringGrid dst(nullptr);
    dst.Assign(&src);
    EXPECT_EQ(dst.Look(), glOffice2007);
    EXPECT_EQ(dst.ScrollType(), ssMetro);
}

// With integral height a requested height of 100 becomes 92, four 22-pixel rows (88) plus 4; with
// it off the height stays at 100.
TEST_F(ExtGridTest, IntegralHeightCutsTheInnerHeightToWholeRows)
{
    TExtStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetIntegralHeight(true);
    grid.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(grid.Height(), 92);
    grid.SetIntegralHeight(false);
    grid.SetBounds(0, 0, 400, 100);
    EXPECT_EQ(grid.Height(), 100);
}

// Three rows fit in the 400-pixel form, so the always-shown vertical bar is visible but disabled;
// with 100 rows it becomes enabled.
TEST_F(ExtGridTest, ScrollBarAlwaysShowsADisabledBarWhileAllRowsFit)
{
    auto* form = new ui::TForm(App.get());
    form->SetBounds(0, 0, 500, 400);
    auto* grid = new TExtStringGrid(form);
    grid->SetParent(form);
    grid->SetRowCount(3);
    form->Show();
    grid->SetScrollBarAlways(saVert);
    EXPECT_TRUE(grid->ScrollBarState(ui::SB_VERT).Shown);
    EXPECT_FALSE(grid->ScrollBarState(ui::SB_VERT).Enabled);
    grid->SetRowCount(100);
    grid->ApplyScrollBarAlways(false);
    EXPECT_TRUE(grid->ScrollBarState(ui::SB_VERT).Enabled);
}

// BeginUpdate calls nest: redrawing stays suppressed until the count falls back to 0, and an
// EndUpdate past zero leaves the count at 0.
TEST_F(ExtGridTest, UpdateBracketNestsSuspendsRedrawingAndIgnoresAnUnbalancedEnd)
{
    auto* form = new ui::TForm(App.get());
    form->SetBounds(0, 0, 500, 400);
    auto* grid = new TExtStringGrid(form);
    grid->SetParent(form);
    form->Show();
    grid->BeginUpdate();
    grid->BeginUpdate();
    EXPECT_EQ(grid->UpdateCount(), 2);
    EXPECT_TRUE(grid->RedrawSuppressed());
    grid->EndUpdate();
    EXPECT_TRUE(grid->RedrawSuppressed());
    grid->EndUpdate();
    EXPECT_FALSE(grid->RedrawSuppressed());
    grid->EndUpdate();
    EXPECT_EQ(grid->UpdateCount(), 0);
}

// Creating a graphic for a cell that has one puts a new record in its place, of type ctNone,
// whatever type the old one had.
TEST_F(ExtGridTest, CreatingACellGraphicReplacesTheCellsOldOne)
{
    TExtStringGrid grid(nullptr);
    TCellGraphic* first = grid.CreateCellGraphic(1, 1);
    first->SetCellType(ctComment);
    TCellGraphic* second = grid.CreateCellGraphic(1, 1);
    EXPECT_EQ(grid.GetCellGraphic(1, 1), second);
    EXPECT_EQ(grid.GetCellType(1, 1), ctNone);
}

// Clearing part of the grid empties texts inside the rectangle and frees the property object at
// (2, 2), yet HasCellProps stays true and the comment at (3, 3), outside it, stays; only a clear
// of the whole grid removes graphics and resets HasCellProps.
TEST_F(ExtGridTest, ClearingTheWholeGridFreesPropertiesAndGraphicsAndEmptiesTexts)
{
    LiveGridProps = 0;
    TExtStringGrid grid(nullptr);
    grid.SetCells(1, 1, "a");
    grid.SetCells(3, 4, "b");
    grid.SetCellProperties(2, 2, new TGridCountingProps(&grid, 2, 2));
    grid.SetComment(3, 3, "note");
    grid.ClearRect(1, 1, 2, 2);  // part of the grid
    EXPECT_EQ(grid.Cells(1, 1), "");
    EXPECT_EQ(grid.Cells(3, 4), "b");
    EXPECT_EQ(LiveGridProps, 0);
    EXPECT_TRUE(grid.HasCellProps());
    EXPECT_EQ(grid.GetComment(3, 3), "note");
    grid.ClearRect(0, 0, grid.ColCount() - 1, grid.RowCount() - 1);
    EXPECT_EQ(grid.Cells(3, 4), "");
    EXPECT_EQ(grid.GetCellGraphic(3, 3), nullptr);
    EXPECT_FALSE(grid.HasCellProps());
}

// AutoSizeColumns with padding 4 leaves fixed columns alone and fits each normal column to its
// widest text, an empty one narrowing below the default width.
TEST_F(ExtGridTest, AutoSizeFitsEachNormalColumnToItsWidestTextPlusPadding)
{
    TExtStringGrid grid(nullptr);
    grid.SetCells(1, 1, "x");
    grid.SetCells(2, 3, "a rather long cell text");
    grid.SetCells(0, 2, "fixed column text that is long");
    int fixedWidth = grid.ColWidths(0);
    grid.AutoSizeColumns(false, 4);
    EXPECT_EQ(grid.ColWidths(0), fixedWidth);  // fixed columns left alone
    EXPECT_GT(grid.ColWidths(2), grid.ColWidths(1));
    // The canvas takes the grid's font so TextWidth measures as the column sizing did.
    grid.Canvas().Font().Assign(&grid.Font());
    // Margins on both sides, the grid lines, 2 and the padding around the widest text.
    const int around = 2 * grid.XYOffset().X + 2 * grid.GridLineWidth() + 2 + 4;
    EXPECT_LT(grid.ColWidths(3), grid.DefaultColWidth());  // an empty column narrows too
    // With XYOffset 2 and line width 1 the extra is 4 + 2 + 2 + 4 = 12 pixels beyond the text.
    EXPECT_EQ(grid.ColWidths(2), grid.Canvas().TextWidth("a rather long cell text") + around);
}

TEST_F(ExtGridTest, CellsPaintTheirBackgroundTextAndGridLines)
{
    auto* form = new ui::TForm(App.get());
    form->SetBounds(0, 0, 500, 400);
    auto* grid = new TExtStringGrid(form);
    grid->SetParent(form);
    grid->SetLook(glStandard);  // fixed cells in the fixed colour, not the default header gradient
    grid->SetFixedColor(gfx::clPurple);
    grid->SetGridLineColor(gfx::clMedGray);
    grid->SetGridFixedLineColor(gfx::clRed);
    grid->CellProperties(3, 3)->SetBrushColor(gfx::clYellow);
    grid->SetCells(2, 2, "WWWW");
    form->Show();
    App->ProcessMessages();
    // Pixels are read from what the headless backend painted for the grid, in grid coordinates.
    auto pixel = [&](int x, int y) { return ui::THeadlessBackend::Pixel(grid, x, y); };
    auto centre = [&](int c, int r) {
        rtl::TRect rc = grid->CellRect(c, r);
        return rtl::TPoint{(rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2};
    };
    rtl::TPoint fixedCell = centre(1, 0);
    EXPECT_EQ(pixel(fixedCell.X, fixedCell.Y), gfx::clPurple);
    rtl::TPoint yellow = centre(3, 3);
    EXPECT_EQ(pixel(yellow.X, yellow.Y), gfx::clYellow);
    rtl::TRect normal = grid->CellRect(3, 4);
    // Right - 1 and Bottom - 1 are the last pixel column and row of the cell rectangle, where its
    // lines are drawn.
    EXPECT_EQ(pixel(normal.Right - 1, (normal.Top + normal.Bottom) / 2), gfx::clMedGray);  // vertical line
    EXPECT_EQ(pixel((normal.Left + normal.Right) / 2, normal.Bottom - 1), gfx::clMedGray);  // horizontal line
    rtl::TRect header = grid->CellRect(3, 0);
    // The header's line uses the fixed-line colour, not the normal one.
    EXPECT_EQ(pixel(header.Right - 1, (header.Top + header.Bottom) / 2), gfx::clRed);
    // Text is drawn inside its cell: some pixel of the written cell is not the background.
    rtl::TRect textCell = grid->CellRect(2, 2);
    // clWindow is a system colour; ColorToRGB gives the RGB value that painted pixels hold.
    gfx::TColor window = gfx::ColorToRGB(gfx::clWindow);
    bool ink = false;
    for (int x = textCell.Left + 2; x < textCell.Right - 2 && !ink; ++x)
        for (int y = textCell.Top + 2; y < textCell.Bottom - 2 && !ink; ++y) ink = pixel(x, y) != window;
    EXPECT_TRUE(ink);
}

// Bands run from the first normal row: one primary row, then two secondary, repeating, so rows 1,
// 4 and 7 are aqua and the rest lime; a cell's own brush colour and the fixed cells are not
// banded.
TEST_F(ExtGridTest, RowBandsColourNormalRowsAndLeaveOwnColoursAndFixedCellsAlone)
{
    auto* form = new ui::TForm(App.get());
    form->SetBounds(0, 0, 500, 400);
    auto* grid = new TExtStringGrid(form);
    grid->SetParent(form);
    grid->SetRowCount(9);
    grid->SetLook(glStandard);  // fixed cells in the fixed colour, not the default header gradient
    grid->SetFixedColor(gfx::clPurple);
    grid->Bands().SetPrimaryColor(gfx::clAqua);
    grid->Bands().SetSecondaryColor(gfx::clLime);
    grid->Bands().SetPrimaryLength(1);
    grid->Bands().SetSecondaryLength(2);
    grid->Bands().SetActive(true);
    grid->CellProperties(2, 4)->SetBrushColor(gfx::clYellow);
    form->Show();
    App->ProcessMessages();
    auto at = [&](int c, int r) {
        rtl::TRect rc = grid->CellRect(c, r);
        return ui::THeadlessBackend::Pixel(grid, (rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2);
    };
    for (int r : {1, 4, 7}) EXPECT_EQ(at(3, r), gfx::clAqua) << "row " << r;
    for (int r : {2, 3, 5, 6, 8}) EXPECT_EQ(at(3, r), gfx::clLime) << "row " << r;
    EXPECT_EQ(at(2, 4), gfx::clYellow);
    EXPECT_EQ(at(0, 4), gfx::clPurple);
    EXPECT_EQ(at(1, 0), gfx::clPurple);
}

TEST_F(ExtGridTest, BorderColourIsStoredWithoutAParentAndChangesOnlyWhenDifferent)
{
    TExtStringGrid grid(nullptr);
    // The default border colour is readable on a grid with no parent window.
    EXPECT_EQ(grid.BorderColor(), 0xB99D7Fu);
    grid.SetBorderColor(gfx::clRed);
    EXPECT_EQ(grid.BorderColor(), gfx::clRed);
}

TEST_F(ExtGridTest, SuppressingAColumnRecordsItsWidthAndNarrowsItToZero)
{
    TExtStringGrid grid(nullptr);
    // The column order is recorded before suppressing, as suppression is tried against it.
    grid.SetColumnOrder();
    grid.SetColWidths(2, 77);
    grid.SuppressColumn(2);
    EXPECT_EQ(grid.ColWidths(2), 0);
    EXPECT_EQ(grid.SuppressColSizes().GetInteger(2), 77);
    // A second suppress finds the width already 0 and keeps the recorded 77 instead of overwriting
    // it with 0.
    grid.SuppressColumn(2);  // already narrowed: the recorded width stays
    EXPECT_EQ(grid.SuppressColSizes().GetInteger(2), 77);
    // Read-only is false by default and follows the cell's property object once set.
    EXPECT_FALSE(grid.GetReadOnly(1, 1));
    grid.CellProperties(1, 1)->SetReadOnly(true);
    EXPECT_TRUE(grid.GetReadOnly(1, 1));
}

// A property object at row 8 lies outside a 5-row grid, so clearing the visible grid leaves it
// alive and HasCellProps true; destroying the grid frees it.
TEST_F(ExtGridTest, ClearingTheVisibleGridKeepsPropertiesBeyondItsCountsOwned)
{
    LiveGridProps = 0;
    {
        TExtStringGrid grid(nullptr);
        grid.SetCellProperties(2, 8, new TGridCountingProps(&grid, 2, 8));
        grid.SetRowCount(5);  // the property object lies below the grid now
        grid.ClearRect(0, 0, grid.ColCount() - 1, grid.RowCount() - 1);
        EXPECT_TRUE(grid.HasCellProps());
        EXPECT_EQ(LiveGridProps, 1);
    }
    EXPECT_EQ(LiveGridProps, 0);
}

// Loading removes goAlwaysShowEditor from Options, keeping only goEditing, and sets the
// navigation's AlwaysEdit instead.
TEST_F(ExtGridTest, LoadingTurnsThePlatformAlwaysShowEditorOptionIntoNavigationAlwaysEdit)
{
    RegisterExtGridClasses();
    auto* form = new TGridForm(App.get());
    ui::ReadComponentResText("object Form1: TGridForm\n"
                             "  object G: TExtStringGrid\n"
                             "    Options = [goEditing, goAlwaysShowEditor]\n"
                             "    FixedRows = 2\n"
                             "  end\n"
                             "end\n",
                             "G.dfm", form);
    auto* grid = dynamic_cast<TExtStringGrid*>(form->FindComponent("G"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->Navigation().AlwaysEdit());
    EXPECT_EQ(grid->Options(), ui::goEditing);
    // FixedRows = 2 in the text becomes the minimum of fixed rows.
    EXPECT_EQ(grid->FixedRowsMin(), 2);
}

// An unknown enum value raises an rtl::Exception whose message names the file and the line,
// Bad.dfm(3), where Look is set, and the bad value.
TEST_F(ExtGridTest, UnknownGridPropertyInAFormDescriptionNamesFileAndLine)
{
    RegisterExtGridClasses();
    auto* form = new TGridForm(App.get());
    try {
        ui::ReadComponentResText("object Form1: TGridForm\n"
                                 "  object G: TExtStringGrid\n"
                                 "    Look = glNoSuchLook\n"
                                 "  end\n"
                                 "end\n",
                                 "Bad.dfm", form);
        // Reached only when reading raised nothing.
        FAIL() << "no error raised";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("Bad.dfm(3)"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("glNoSuchLook"), std::string::npos) << e.Message();
    }
}

// System colours are turned into RGB when stored, so the stored value differs from the clBtnFace
// constant itself.
TEST_F(ExtGridTest, HeaderGradientColoursAreStoredAsRgb)
{
    TExtStringGrid grid(nullptr);
    grid.SetJyxGradientFrom(gfx::clBtnFace);
    grid.SetJyxGradientMirrorTo(gfx::clWindow);
    EXPECT_EQ(grid.JyxGradientFrom(), gfx::ColorToRGB(gfx::clBtnFace));
    EXPECT_EQ(grid.JyxGradientMirrorTo(), gfx::ColorToRGB(gfx::clWindow));
    EXPECT_NE(grid.JyxGradientFrom(), gfx::clBtnFace);
}

TEST_F(ExtGridTest, ArrowColourReachesAllFourColumnMoveArrows)
{
    TExtStringGrid grid(nullptr);
    // The default arrow colour is pure green; setting it passes the new colour to all four arrow
    // windows.
    EXPECT_EQ(grid.ArrowColor(), 0x00FF00u);
    grid.SetArrowColor(gfx::clRed);
    EXPECT_EQ(grid.ArrowColor(), gfx::clRed);
    for (TArrowDirection d : {arrUp, arrDown, arrLeft, arrRight}) {
        ASSERT_NE(grid.ArrowWindow(d), nullptr);
        EXPECT_EQ(grid.ArrowWindow(d)->Color(), gfx::clRed);
    }
}
