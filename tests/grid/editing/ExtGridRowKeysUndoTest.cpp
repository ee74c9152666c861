// The keys that remove, insert and move whole rows (Delete, Insert, a cut that removes rows,
// Ctrl+Up and Ctrl+Down) act on the record the user sees and are undo steps, in grids whose
// rows are all shown, partly hidden by HideRow, filtered, collapsed under a node, sorted,
// grouped or closed by a fixed footer row; driven by real keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridUndoRedo.h"
#include "grid/core/GridOptions.h"
#include "grid/core/GridOptionsCellLooks.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/core/GridOptionsRecords.h"
#include "grid/core/GridOptionsSort.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/editing/UndoFiveRecordsFixture.h"

namespace {

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

std::string Join(const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& r : rows) out += (out.empty() ? "" : " ") + r;
    return out;
}

class RowKeysUndoTest : public gridtest::UndoKeysTest {
public:
    // Every real row's fields, hidden rows included, in stored order; an empty field shows
    // as "-" so that each row is one word.
    std::string AllRows()
    {
        std::vector<std::string> rows;
        for (int r = Grid->FixedRows(); r < Grid->TotalRowCount(); ++r) {
            std::string row;
            for (int c = 1; c < Grid->TotalColCount(); ++c) {
                const std::string text = Grid->AllCells(c, r);
                row += (c > 1 ? "," : "") + (text.empty() ? std::string("-") : text);
            }
            rows.push_back(row);
        }
        return Join(rows);
    }
    int RowOf(const std::string& name)
    {
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r)
            if (Grid->Cells(1, r) == name) return r;
        return -1;
    }
    // A displayed row that is not a record: a node's header or a summary row.
    bool Structural(int row) { return Grid->IsNode(row) || Grid->IsSummary(row); }
    // The shapes' footer row is "total"; the records end above it.
    int LastRecordRow()
    {
        const int footer = RowOf("total");
        return (footer >= 0 ? footer : Grid->RowCount()) - 1;
    }
};

struct Shape {
    const char* Name;
    std::function<void(grid::TExtStringGrid&)> Apply;
    // The record the shape hides, which no key can reach.
    const char* Hides = "";
};

void FilterOutKiwi(grid::TExtStringGrid& g)
{
    grid::TFilterData& item = g.Filter().Add();
    item.SetColumn(1);
    item.SetCondition("!kiwi");
    g.SetFilterActive(true);
}

const Shape kShapes[] = {
    {"Plain", [](grid::TExtStringGrid&) {}},
    {"KiwiHidden", [](grid::TExtStringGrid& g) { g.HideRow(3); }},
    {"KiwiFilteredOut", FilterOutKiwi},
    // Kiwi heads a node over itself and apple, collapsed: apple is hidden.
    {"AppleCollapsedUnderKiwi",
     [](grid::TExtStringGrid& g) {
         g.AddNode(3, 2);
         g.ContractNode(3);
     },
     "apple"},
    {"SortedByValueDescending", [](grid::TExtStringGrid& g) { g.Sort(2, grid::sdDescending); }},
    // Codes A, A, B, B, C: three groups with summary rows, the code column taken away.
    {"GroupedWithSummaries",
     [](grid::TExtStringGrid& g) {
         const char* codes[] = {"A", "A", "B", "B", "C"};
         for (int r = 1; r <= 5; ++r) g.SetCells(3, r, codes[r - 1]);
         g.Grouping().SetSummary(true);
         g.Group(3);
     }},
    {"GroupedKiwiFilteredOut",
     [](grid::TExtStringGrid& g) {
         const char* codes[] = {"A", "A", "B", "B", "C"};
         for (int r = 1; r <= 5; ++r) g.SetCells(3, r, codes[r - 1]);
         g.Group(3);
         FilterOutKiwi(g);
     }},
    {"FixedFooterRow",
     [](grid::TExtStringGrid& g) {
         g.SetRowCount(7);
         g.SetFixedFooters(1);
         g.SetCells(1, 6, "total");
         g.SetCells(2, 6, "150");
     }},
    // The floating footer shows the last row "total,150" as its one fixed footer row.
    {"FloatingFooterRow",
     [](grid::TExtStringGrid& g) {
         g.SetRowCount(7);
         g.SetCells(1, 6, "total");
         g.SetCells(2, 6, "150");
         g.FloatingFooter().SetVisible(true);
     }},
    // Shown in the column-preview style first and then switched to show the last row, the
    // floating footer leaves the fixed footers at none: its row is still no record.
    {"FloatingFooterRowAfterPreviewStyle",
     [](grid::TExtStringGrid& g) {
         g.SetRowCount(7);
         g.SetCells(1, 6, "total");
         g.SetCells(2, 6, "150");
         g.FloatingFooter().SetFooterStyle(grid::fsColumnPreview);
         g.FloatingFooter().SetVisible(true);
         g.FloatingFooter().SetFooterStyle(grid::fsFixedLastRow);
     }},
};

enum TKey { kDelete, kInsertBefore, kInsertAfter, kCutRemovingRows, kCtrlDown, kCtrlUp };

struct Key {
    const char* Name;
    TKey Kind;
};

const Key kKeys[] = {
    {"Delete", kDelete},           {"InsertBefore", kInsertBefore},
    {"InsertAfter", kInsertAfter}, {"CutRemovingRows", kCutRemovingRows},
    {"CtrlDown", kCtrlDown},       {"CtrlUp", kCtrlUp},
};

struct Case {
    const Shape* Form;
    const Key* Press;
    const char* Target;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Press->Name << " on " << c.Target << " in " << c.Form->Name; }

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Shape& s : kShapes)
        for (const Key& k : kKeys)
            for (const char* target : {"fig", "apple", "lime"})
                if (std::string(target) != s.Hides) cases.push_back({&s, &k, target});
    return cases;
}

class EveryRowKeyInEveryShape : public RowKeysUndoTest, public ::testing::WithParamInterface<Case> {
public:
    void PressKey(TKey kind)
    {
        grid::TNavigation& nav = Grid->Navigation();
        switch (kind) {
        case kDelete:
            nav.SetAllowDeleteRow(true);
            Press(ui::VK_DELETE);
            break;
        case kInsertBefore:
        case kInsertAfter:
            nav.SetAllowInsertRow(true);
            nav.SetInsertPosition(kind == kInsertAfter ? grid::pInsertAfter : grid::pInsertBefore);
            Press(ui::VK_INSERT);
            break;
        case kCutRemovingRows:
            Grid->SetOptions(Grid->Options() | ui::goRowSelect);
            nav.SetClipboardCutAction(grid::caRemove);
            Press('X', ui::ssCtrl);
            break;
        case kCtrlDown:
        case kCtrlUp:
            nav.SetCursorMoveRows(true);
            Press(kind == kCtrlDown ? ui::VK_DOWN : ui::VK_UP, ui::ssCtrl);
            break;
        }
    }

    // What the key does to every real row: the record on the target's displayed row goes,
    // an empty record comes right above or below it, or it changes places with the record
    // shown next to it. Node headers and summary rows are not records: a move that would
    // carry one is refused, as is a move past the records' end. Empty when nothing changes.
    std::string Expected(TKey kind, const std::string& target, int row)
    {
        std::vector<std::string> rows = Split(AllRows());
        auto at =
            std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(target + ",", 0) == 0; });
        std::string empty(static_cast<std::size_t>(Grid->TotalColCount() - 2), ',');
        std::string blank = "-";
        for (char c : empty) blank += std::string(1, c) + "-";
        const int lastRecord = LastRecordRow();
        switch (kind) {
        case kDelete:
        case kCutRemovingRows: rows.erase(at); break;
        case kInsertBefore: rows.insert(at, blank); break;
        case kInsertAfter: rows.insert(at + 1, blank); break;
        case kCtrlDown:
        case kCtrlUp: {
            const int other = kind == kCtrlDown ? row + 1 : row - 1;
            if (other < Grid->FixedRows() || other > lastRecord || Structural(other)) return "";
            const std::string name = Grid->Cells(1, other);
            auto with = std::find_if(rows.begin(), rows.end(),
                                     [&](const std::string& r) { return r.rfind(name + ",", 0) == 0; });
            std::iter_swap(at, with);
            break;
        }
        }
        return Join(rows);
    }
};

// The key changes the record the user sees, hidden rows keeping their places and fields; it
// is one undo step after the value typed before it: Undo gives the rows back exactly, then
// the typed value, and Redo writes both again. A refused key changes nothing and takes no
// step.
TEST_P(EveryRowKeyInEveryShape, ActsOnTheShownRecordAsOneUndoStep)
{
    const Case& c = GetParam();
    c.Form->Apply(*Grid);
    const int hidden = Grid->NumHiddenRows();
    const std::string start = AllRows();
    Edit(2, RowOf("pear"), "11");
    const std::string typed = AllRows();
    ASSERT_NE(typed, start);
    const int row = RowOf(c.Target);
    ASSERT_GE(row, 0);
    GoTo(2, row);
    const std::string expected = Expected(c.Press->Kind, c.Target, row);
    PressKey(c.Press->Kind);
    if (expected.empty()) {
        EXPECT_EQ(AllRows(), typed);
        CtrlZ();
        EXPECT_EQ(AllRows(), start);
        EXPECT_FALSE(Undo->CanUndo());
        return;
    }
    ASSERT_EQ(AllRows(), expected);
    EXPECT_EQ(Grid->NumHiddenRows(), hidden);

    CtrlZ();
    EXPECT_EQ(AllRows(), typed);
    ASSERT_TRUE(Undo->CanUndo());
    CtrlZ();
    EXPECT_EQ(AllRows(), start);
    EXPECT_FALSE(Undo->CanUndo());

    CtrlY();
    CtrlY();
    EXPECT_EQ(AllRows(), expected);
    CtrlZ();
    CtrlZ();
    EXPECT_EQ(AllRows(), start);
    EXPECT_EQ(Grid->NumHiddenRows(), hidden);
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryRowKeyInEveryShape, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.Press->Name) + "On" + info.param.Target + "In" +
                                    info.param.Form->Name;
                         });

// Delete and a cut that removes rows leave a group's header and summary row alone, and the
// group keeps its records: ungrouping gives every record its code back.
TEST_F(RowKeysUndoTest, DeleteAndCutLeaveGroupHeadersAndSummaries)
{
    const char* codes[] = {"A", "A", "B", "B", "C"};
    for (int r = 1; r <= 5; ++r) Grid->SetCells(3, r, codes[r - 1]);
    Grid->Grouping().SetSummary(true);
    Grid->Group(3);
    Grid->Navigation().SetAllowDeleteRow(true);
    const std::string grouped = AllRows();
    for (int row = 1; row < Grid->RowCount(); ++row) {
        if (!Structural(row)) continue;
        GoTo(2, row);
        Press(ui::VK_DELETE);
        EXPECT_EQ(AllRows(), grouped) << row;
    }
    EXPECT_FALSE(Undo->CanUndo());
    // A cut over the rows of group B and C's header removes kiwi and apple only.
    Grid->SetOptions(Grid->Options() | ui::goRowSelect | ui::goRangeSelect);
    Grid->Navigation().SetClipboardCutAction(grid::caRemove);
    const int kiwi = RowOf("kiwi");
    GoTo(2, kiwi);
    Grid->SetSelection(rtl::TRect{1, kiwi, Grid->ColCount() - 1, kiwi + 3});
    Press('X', ui::ssCtrl);
    EXPECT_EQ(Grid->RowCount(), 10);
    Grid->UnGroup();
    EXPECT_EQ(AllRows(), "pear,10,A fig,20,A lime,50,C");
    EXPECT_EQ(Grid->RowCount(), 4);
}

}  // namespace

namespace {

const Shape& ShapeNamed(const std::string& name)
{
    return *std::find_if(std::begin(kShapes), std::end(kShapes), [&](const Shape& s) { return s.Name == name; });
}

// The shapes that close the five records by a footer row "total,150".
const char* const kFooterShapes[] = {"FixedFooterRow", "FloatingFooterRow", "FloatingFooterRowAfterPreviewStyle"};

// Five records above a footer row "total,150".
class FooterPasteTest : public RowKeysUndoTest {
public:
    // The names of pear and fig copied in the grid's own format and pasted on lime's name.
    void PasteTwoNamesOnLime(bool Grow)
    {
        Grid->Navigation().SetAllowFmtClipboard(true);
        Grid->Navigation().SetAllowClipboardRowGrow(Grow);
        GoTo(1, 1);
        Press(ui::VK_DOWN, ui::ssShift);
        Press('C', ui::ssCtrl);
        GoTo(1, 5);
        Press('V', ui::ssCtrl);
    }
};

struct FooterWriter {
    const char* Name;
    std::function<void(FooterPasteTest&)> Write;
    const char* Written;
};

// Every writer of pasted rows keeps the footer row last with its texts, a fixed footer row
// and a floating footer's alike: a growing paste inserts its rows above it, one that does not
// grow stops at the last normal row and writes that one, a whole-grid cut empties the records
// alone. Each is one undo step.
TEST_F(FooterPasteTest, PastesNeverWriteIntoTheFooterRow)
{
    const FooterWriter writers[] = {
        {"growing text paste",
         [](FooterPasteTest& t) {
             t.Grid->Navigation().SetAllowClipboardRowGrow(true);
             t.Paste(2, 5, "1\r\n2\r\n3");
         },
         "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,1,c5 -,2,- -,3,- total,150,-"},
        {"text paste without growth",
         [](FooterPasteTest& t) {
             t.Grid->Navigation().SetAllowClipboardRowGrow(false);
             t.Paste(2, 5, "1\r\n2\r\n3");
         },
         "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,1,c5 total,150,-"},
        {"growing own-format paste", [](FooterPasteTest& t) { t.PasteTwoNamesOnLime(true); },
         "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 pear,50,c5 fig,-,- total,150,-"},
        {"own-format paste without growth", [](FooterPasteTest& t) { t.PasteTwoNamesOnLime(false); },
         "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 pear,50,c5 total,150,-"},
        {"SetSelectionAsText",
         [](FooterPasteTest& t) {
             t.GoTo(2, 5);
             t.Grid->SetSelectionAsText("1\r\n2\r\n3");
         },
         "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,1,c5 -,2,- -,3,- total,150,-"},
        // The cut of the whole grid empties the records and leaves the footer row.
        {"whole-grid cut", [](FooterPasteTest& t) { t.Grid->CutToClipboard(); },
         "-,-,- -,-,- -,-,- -,-,- -,-,- total,150,-"},
    };
    const char* const start = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5 total,150,-";
    for (const char* footer : kFooterShapes)
        for (const FooterWriter& w : writers) {
            SCOPED_TRACE(std::string(w.Name) + " in " + footer);
            TearDown();
            SetUp();
            ShapeNamed(footer).Apply(*Grid);
            ASSERT_EQ(AllRows(), start);
            w.Write(*this);
            EXPECT_EQ(AllRows(), w.Written);
            ASSERT_TRUE(Undo->CanUndo());
            CtrlZ();
            EXPECT_EQ(AllRows(), start);
            EXPECT_FALSE(Undo->CanUndo());
            CtrlY();
            EXPECT_EQ(AllRows(), w.Written);
        }
}

// A block pasted in a grouped grid stops at its group's end: the summary row and the next
// group's header keep their texts, and ungrouping gives every record its own code.
TEST_F(RowKeysUndoTest, APasteInAGroupedGridStaysInItsGroup)
{
    const char* codes[] = {"A", "A", "B", "B", "C"};
    for (int r = 1; r <= 5; ++r) Grid->SetCells(3, r, codes[r - 1]);
    Grid->Grouping().SetSummary(true);
    Grid->Group(3);
    const std::string grouped = AllRows();
    Paste(1, RowOf("kiwi"), "k1\t1\r\nk2\t2\r\nk3\t3\r\nk4\t4");
    EXPECT_EQ(AllRows(), "A,- pear,10 fig,20 -,- B,- k1,1 k2,2 -,- C,- lime,50 -,-");
    CtrlZ();
    EXPECT_EQ(AllRows(), grouped);
    CtrlY();
    Grid->GroupSum(2);
    Grid->UnGroup();
    EXPECT_EQ(AllRows(), "pear,10,A fig,20,A k1,1,B k2,2,B lime,50,C");
}

}  // namespace

namespace {

struct DragAboveHiddenCase {
    const char* Name;
    std::function<void(grid::TExtStringGrid&)> Apply;
    // The record shown right above the hidden one, dragged to the top.
    const char* Dragged;
    const char* Written;
};

// A row dragged away from right above a hidden, filtered or collapsed row comes back above
// that row on Undo (a collapsed node's header above its children, which stay under it).
TEST_F(RowKeysUndoTest, ARowDraggedFromAboveAHiddenRowComesBackAboveIt)
{
    const DragAboveHiddenCase cases[] = {
        {"kiwi hidden", [](grid::TExtStringGrid& g) { g.HideRow(3); }, "fig",
         "fig,20,c2 pear,10,c1 kiwi,30,c3 apple,40,c4 lime,50,c5"},
        {"kiwi filtered out", FilterOutKiwi, "fig", "fig,20,c2 pear,10,c1 kiwi,30,c3 apple,40,c4 lime,50,c5"},
        {"apple collapsed under kiwi",
         [](grid::TExtStringGrid& g) {
             g.AddNode(3, 2);
             g.ContractNode(3);
         },
         "kiwi", "kiwi,30,c3 pear,10,c1 fig,20,c2 apple,40,c4 lime,50,c5"},
    };
    const char* const start = "pear,10,c1 fig,20,c2 kiwi,30,c3 apple,40,c4 lime,50,c5";
    for (const DragAboveHiddenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        c.Apply(*Grid);
        AllowRowDrags(true, false);
        DragRow(RowOf(c.Dragged), 1);
        ASSERT_EQ(AllRows(), c.Written);
        CtrlZ();
        EXPECT_EQ(AllRows(), start);
        EXPECT_EQ(Grid->NumHiddenRows(), 1);
        EXPECT_EQ(RowOf("lime"), 4);
        CtrlY();
        EXPECT_EQ(AllRows(), c.Written);
        CtrlZ();
        EXPECT_EQ(AllRows(), start);
    }
    EXPECT_TRUE(Grid->IsNode(3));
    EXPECT_EQ(Grid->GetNodeSpan(3), 2);
}

}  // namespace

namespace {

class GroupedRecordsTest : public RowKeysUndoTest {
public:
    void SetCodes()
    {
        const char* codes[] = {"A", "A", "B", "B", "C"};
        for (int r = 1; r <= 5; ++r) Grid->SetCells(3, r, codes[r - 1]);
    }
    static constexpr const char* Records = "pear,10,A fig,20,A kiwi,30,B apple,40,B lime,50,C";
};

// Grouping while a record is hidden, filtered out or collapsed would leave it outside every
// group: it is refused, and the grid keeps every field.
TEST_F(GroupedRecordsTest, GroupingWhileRowsAreHiddenIsRefused)
{
    // The shapes that hide a record: by HideRow, a filter and a contracted node.
    for (const Shape* shape : {&kShapes[1], &kShapes[2], &kShapes[3]}) {
        SCOPED_TRACE(shape->Name);
        TearDown();
        SetUp();
        SetCodes();
        shape->Apply(*Grid);
        EXPECT_THROW(Grid->Group(3), grid::VIdoZovuVozir);
        EXPECT_EQ(AllRows(), Records);
        EXPECT_EQ(Grid->GroupColumn(), -1);
        EXPECT_EQ(Grid->NumHiddenRows(), 1);
    }
}

// A record hidden or filtered out after grouping keeps its group through a header-click sort
// and the group figures (its summary row stays below the group's records), and ungrouping
// while it is still filtered out gives every record its own code, leaving no summary row.
TEST_F(GroupedRecordsTest, ARecordHiddenInAGroupKeepsItsFieldsThroughSortFiguresAndUngrouping)
{
    const Shape shapes[] = {
        {"kiwi filtered out", FilterOutKiwi},
        {"kiwi hidden", [](grid::TExtStringGrid& g) { g.HideRow(6); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Name);
        TearDown();
        SetUp();
        SetCodes();
        Grid->SortSettings().SetShow(true);
        Grid->Grouping().SetSummary(true);
        Grid->Group(3);
        shape.Apply(*Grid);
        Click(1, 0);  // sorts each group by name
        Grid->GroupSum(2);
        std::string values;
        for (int r = 1; r < Grid->TotalRowCount(); ++r) values += (r > 1 ? "|" : "") + Grid->AllCells(2, r);
        EXPECT_EQ(values, "|20|10|30.00||30|40|70.00||50|50.00");
        Grid->UnGroup();
        Grid->UnHideRowsAll();
        EXPECT_EQ(Grid->RowCount(), 6);
        EXPECT_EQ(AllRows(), "fig,20,A pear,10,A kiwi,30,B apple,40,B lime,50,C");
    }
}

}  // namespace

namespace {

// Delete on the grid's only record empties it (the grid keeps a row to type into), as one
// undo step.
TEST_F(RowKeysUndoTest, DeleteOnTheOnlyRecordEmptiesItAsOneStep)
{
    Grid->SetRowCount(2);
    Undo->Reset();
    Grid->Navigation().SetAllowDeleteRow(true);
    GoTo(2, 1);
    Press(ui::VK_DELETE);
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(AllRows(), "-,-,-");
    CtrlZ();
    EXPECT_EQ(AllRows(), "pear,10,c1");
    EXPECT_FALSE(Undo->CanUndo());
}

// An inserting paste in a grouped grid puts its rows into the group it is pasted in: the
// group's span takes them, so its summary and ungrouping give them the group's code.
TEST_F(GroupedRecordsTest, AnInsertingPasteJoinsTheGroupItIsPastedIn)
{
    SetCodes();
    Grid->Grouping().SetSummary(true);
    Grid->Group(3);
    const std::string grouped = AllRows();
    Grid->Navigation().SetClipboardPasteAction(grid::paInsert);
    Paste(1, RowOf("apple"), "k1\t1\r\nk2\t2");
    EXPECT_EQ(AllRows(), "A,- pear,10 fig,20 -,- B,- kiwi,30 k1,1 k2,2 apple,40 -,- C,- lime,50 -,-");
    CtrlZ();
    EXPECT_EQ(AllRows(), grouped);
    CtrlY();
    Grid->GroupCount(2);
    EXPECT_EQ(Grid->Cells(2, RowOf("apple") + 1), "4");
    Grid->UnGroup();
    EXPECT_EQ(AllRows(), "pear,10,A fig,20,A kiwi,30,B k1,1,B k2,2,B apple,40,B lime,50,C");
}

}  // namespace

namespace {

// The shapes a drop, a cut of every record and a move after an edit are tried in: every row
// shown, one hidden, filtered out or collapsed under a node, and the records closed by a
// fixed footer row or a floating footer's row.
const char* const kRecordShapes[] = {"Plain",
                                     "KiwiHidden",
                                     "KiwiFilteredOut",
                                     "AppleCollapsedUnderKiwi",
                                     "FixedFooterRow",
                                     "FloatingFooterRow",
                                     "FloatingFooterRowAfterPreviewStyle"};

std::function<bool(const std::string&)> Named(const std::string& name)
{
    return [name](const std::string& r) { return r.rfind(name + ",", 0) == 0; };
}

// The words of Rows with Moved taken out and put back right before (or after) Beside.
std::string MovedBeside(const std::string& Rows, const std::string& Moved, const std::string& Beside, bool After)
{
    std::vector<std::string> rows = Split(Rows);
    const auto moved = std::find_if(rows.begin(), rows.end(), Named(Moved));
    const std::string row = *moved;
    rows.erase(moved);
    const auto beside = std::find_if(rows.begin(), rows.end(), Named(Beside));
    rows.insert(After ? beside + 1 : beside, row);
    return Join(rows);
}

// The words of Rows with the rows of the two records exchanged (rows hidden between them
// keep their places).
std::string Swapped(const std::string& Rows, const std::string& A, const std::string& B)
{
    std::vector<std::string> rows = Split(Rows);
    std::iter_swap(std::find_if(rows.begin(), rows.end(), Named(A)), std::find_if(rows.begin(), rows.end(), Named(B)));
    return Join(rows);
}

// Rows with the first Old replaced by New.
std::string Replaced(std::string Rows, const std::string& Old, const std::string& New)
{
    return Rows.replace(Rows.find(Old), Old.size(), New);
}

struct DropCase {
    const char* Name;
    // Dropped below the grid's rows (appended) instead of on lime's row.
    bool Append;
};

// A row dragged onto lime's row (as text or as the grid's own cell block) goes in right above
// lime; one dropped below the grid's rows goes in right after lime, the last record. Either way it lands above the footer row and
// among hidden rows where the record rules of the keys and the paste put a record, and the
// move is one undo step.
TEST_F(RowKeysUndoTest, ARowDroppedWithInsertedRowsLandsWhereTheRecordRulesPutIt)
{
    for (const char* shape : kRecordShapes)
        for (const DropCase drop : {DropCase{"onto lime", false}, DropCase{"below the rows", true}})
            for (const bool cellBlock : {false, true}) {
                SCOPED_TRACE(std::string(drop.Name) + " in " + shape + (cellBlock ? " as a cell block" : " as text"));
                TearDown();
                SetUp();
                ShapeNamed(shape).Apply(*Grid);
                AllowRowDrags(true, cellBlock);
                Grid->DragDropSettings().SetOleAppendRows(true);
                const std::string start = AllRows();
                const std::string expected = MovedBeside(start, "fig", "lime", drop.Append);
                const rtl::TRect lime = Grid->CellRect(2, RowOf("lime"));
                const rtl::TPoint at =
                    drop.Append ? rtl::TPoint{lime.Left + 5, Grid->ClientHeight() - 2} : Centre(2, RowOf("lime"));
                DragRowTo(RowOf("fig"), at);
                ASSERT_EQ(AllRows(), expected);
                CtrlZ();
                EXPECT_EQ(AllRows(), start);
                EXPECT_FALSE(Undo->CanUndo());
                CtrlY();
                EXPECT_EQ(AllRows(), expected);
            }
}

struct CutAllCase {
    const char* Shape;
    bool FixedRowAlways;
    // What stays: footer rows, node headers (their cells cut) and rows hidden from the
    // selection, and (where the fixed rows need not stay alone) the first record emptied as a
    // row to type into.
    const char* Left;
};

// Ctrl+A and a cut that removes rows take every record the user sees in one undo step, and
// leave what the Delete key leaves of the last one.
TEST_F(RowKeysUndoTest, CuttingEveryRecordLeavesTheFooterAndARowToTypeInto)
{
    const CutAllCase cases[] = {
        {"Plain", false, "-,-,-"},
        {"Plain", true, ""},
        {"KiwiHidden", false, "-,-,- kiwi,30,c3"},
        {"KiwiFilteredOut", false, "-,-,- kiwi,30,c3"},
        // Kiwi heads the node: its row stays, its cells cut.
        {"AppleCollapsedUnderKiwi", false, "-,-,- apple,40,c4"},
        {"FixedFooterRow", false, "-,-,- total,150,-"},
        {"FloatingFooterRow", false, "-,-,- total,150,-"},
        {"FloatingFooterRowAfterPreviewStyle", false, "-,-,- total,150,-"},
    };
    for (const CutAllCase& c : cases) {
        SCOPED_TRACE(std::string(c.Shape) + (c.FixedRowAlways ? " with FixedRowAlways" : ""));
        TearDown();
        SetUp();
        ShapeNamed(c.Shape).Apply(*Grid);
        Grid->SetFixedRowAlways(c.FixedRowAlways);
        Grid->SetOptions(Grid->Options() | ui::goRowSelect | ui::goRangeSelect);
        Grid->Navigation().SetClipboardCutAction(grid::caRemove);
        const std::string start = AllRows();
        GoTo(2, 1);
        Press('A', ui::ssCtrl);
        Press('X', ui::ssCtrl);
        EXPECT_EQ(AllRows(), c.Left);
        EXPECT_GE(Grid->RowCount(), Grid->FixedRows());
        CtrlZ();
        EXPECT_EQ(AllRows(), start);
        EXPECT_FALSE(Undo->CanUndo());
        CtrlY();
        EXPECT_EQ(AllRows(), c.Left);
    }
}

// A value typed into fig and fig then carried up by Ctrl+Up (with the editor closed by Enter,
// or still open when the key comes): two Undos take the move back and then the value, which
// comes back on fig's own record; two Redos do both again.
TEST_F(RowKeysUndoTest, UndoAfterAMoveByKeyGivesTheValueBackToItsRecord)
{
    for (const char* shape : kRecordShapes)
        for (const bool editorOpen : {false, true}) {
            SCOPED_TRACE(std::string(shape) + (editorOpen ? ", editor open" : ""));
            TearDown();
            SetUp();
            ShapeNamed(shape).Apply(*Grid);
            Grid->Navigation().SetCursorMoveRows(true);
            const std::string start = AllRows();
            GoTo(2, RowOf("fig"));
            Type("21");
            if (!editorOpen) Press(ui::VK_RETURN);
            GoTo(2, RowOf("fig"));
            Press(ui::VK_UP, ui::ssCtrl);
            const std::string typed = Replaced(start, "fig,20", "fig,21");
            const std::string edited = Swapped(typed, "fig", "pear");
            ASSERT_EQ(AllRows(), edited);
            CtrlZ();
            EXPECT_EQ(AllRows(), typed);
            CtrlZ();
            EXPECT_EQ(AllRows(), start);
            EXPECT_FALSE(Undo->CanUndo());
            CtrlY();
            CtrlY();
            EXPECT_EQ(AllRows(), edited);
        }
}

// One step that writes a record, moves it by key and writes it again (an application's group
// around the keys): Ctrl+Up on fig carries pear, the record passed over, down. Undo and Redo
// each check pear's second value where the move took its row, so the whole step goes back and
// forth, the values on pear's record.
TEST_F(RowKeysUndoTest, AStepThatMovesARowBetweenItsWritesGoesBackAndForthWhole)
{
    for (const char* shape : kRecordShapes) {
        SCOPED_TRACE(shape);
        TearDown();
        SetUp();
        ShapeNamed(shape).Apply(*Grid);
        Grid->Navigation().SetCursorMoveRows(true);
        const std::string start = AllRows();
        {
            const grid::TUndoGroup step(Undo);
            Edit(2, RowOf("pear"), "11");
            GoTo(2, RowOf("fig"));
            Press(ui::VK_UP, ui::ssCtrl);
            Edit(2, RowOf("pear"), "12");
        }
        const std::string written = Swapped(Replaced(start, "pear,10", "pear,12"), "fig", "pear");
        ASSERT_EQ(AllRows(), written);
        CtrlZ();
        EXPECT_EQ(AllRows(), start);
        EXPECT_FALSE(Undo->CanUndo());
        CtrlY();
        EXPECT_EQ(AllRows(), written);
        CtrlZ();
        EXPECT_EQ(AllRows(), start);
    }
}

}  // namespace
