// Editors of every kind over a reshaped grid (hidden, moved, fixed and merged columns, sorted and
// filtered rows): protection stays on its own cell, and an editor open while the program changes
// rows, columns or cells closes into its own cell, driven by real keys and clicks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsSort.h"
#include "grid/editing/GridColorDropDown.h"
#include "grid/editing/GridCheckEditor.h"
#include "grid/editing/GridCombo.h"
#include "grid/editing/GridExtGridDropDown.h"
#include "grid/editing/GridSpinEditors.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "tests/grid/GridOnFormTest.h"

namespace {

using grid::TEditorType;
using grid::TExtStringGrid;

// Real columns of the records: a fixed column of row numbers, then name, value, code, note.
constexpr int kName = 1, kValue = 2, kCode = 3, kNote = 4;
const std::vector<std::string> kFruits = {"pear", "fig", "kiwi", "apple", "lime"};

// One editor kind: the control it opens, whether it has a pop-up, and a key that changes its
// value while it is open.
struct TKind {
    const char* Name;
    TEditorType Kind;
    std::function<ui::TWinControl*(TExtStringGrid&)> Control;
    bool PopUp;
};

std::vector<TKind> Kinds()
{
    auto spin = [](TExtStringGrid& g) -> ui::TWinControl* { return g.SpinEdit(); };
    return {
        {"Text", grid::edNormal, [](TExtStringGrid& g) -> ui::TWinControl* { return g.InplaceEditor(); }, false},
        {"Spin", grid::edSpinEdit, spin, false},
        {"DateSpin", grid::edDateSpinEdit, spin, false},
        {"Combo", grid::edComboList, [](TExtStringGrid& g) -> ui::TWinControl* { return g.EditCombo(); }, true},
        {"GridDropDown", grid::edExtGridDropDown,
         [](TExtStringGrid& g) -> ui::TWinControl* { return grid::ExtGridDropDown(g); }, true},
        {"Colour", grid::edColorPickerDropDown,
         [](TExtStringGrid& g) -> ui::TWinControl* { return grid::GridColorDropDown(g); }, true},
        {"CheckBox", grid::edCheckBox, [](TExtStringGrid& g) -> ui::TWinControl* { return g.EditCheck(); }, false},
    };
}

bool DroppedDown(TExtStringGrid& g, TEditorType kind)
{
    switch (kind) {
    case grid::edComboList: return g.EditCombo()->DroppedDown();
    case grid::edExtGridDropDown: return grid::ExtGridDropDown(g)->DroppedDown();
    case grid::edColorPickerDropDown: return grid::GridColorDropDown(g)->DroppedDown();
    default: return false;
    }
}

// A form with a grid of 40 records (the five fruits first): row r holds name, 10·r, "c<r>"
// and "n<r>"; the cells of the value, code and note columns are edited with the kind under test.
class EditorsInReshapedGrid : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        Saved = rtl::FormatSettings;
        rtl::FormatSettings = rtl::DefaultFormatSettings();
        MakeGridOnForm(true, 700);
        Form->Show();
    }
    void TearDown() override
    {
        GridOnFormTest::TearDown();
        rtl::FormatSettings = Saved;
    }

    void Build(TEditorType kind)
    {
        if (Grid != nullptr) delete Grid;
        Grid = new TExtStringGrid(Form);
        Grid->SetParent(Form);
        Grid->SetBounds(0, 0, 600, 300);
        Grid->SetColCount(5);
        Grid->SetRowCount(41);
        Grid->SetOptions(Grid->Options() | ui::goEditing);
        for (int r = 1; r <= 40; ++r) {
            Grid->SetCells(0, r, std::to_string(r));
            Grid->SetCells(kName, r, r <= 5 ? kFruits[static_cast<std::size_t>(r - 1)] : "rec" + std::to_string(r));
            Grid->SetCells(kValue, r, std::to_string(10 * r));
            Grid->SetCells(kCode, r, "c" + std::to_string(r));
            Grid->SetCells(kNote, r, "n" + std::to_string(r));
        }
        Kind = kind;
        Grid->OnGetEditorType = [this](rtl::TObject*, int c, int, TEditorType& e) {
            if (c >= kValue) e = Kind;
        };
        Grid->OnGetEditorProp = [this](rtl::TObject*, int, int, rtl::TObject*) {
            if (Kind != grid::edComboList) return;
            Grid->EditCombo()->Items().Clear();
            for (const char* s : {"c1", "c2", "c3", "n1", "n2", "n3", "zz"}) Grid->EditCombo()->Items().Add(s);
        };
        if (kind == grid::edExtGridDropDown) {
            grid::TGridExtGridDropDown& dd = *grid::ExtGridDropDown(*Grid);
            dd.Columns().Add()->SetHeader("Text");
            for (const char* s : {"c1", "c2", "c3", "n1", "n2", "n3", "zz"}) dd.Items().Add()->Text().Add(s);
            dd.EndUpdate();
        }
        Grid->SetFocus();
    }

    static void Press(int vk, ui::TShiftState shift = 0) { ui::THeadlessBackend::PressKey(vk, shift); }
    // A click on the cell, scrolled into view first.
    void Click(int col, int row)
    {
        if (row < Grid->TopRow() || row >= Grid->TopRow() + Grid->VisibleRowCount()) Grid->SetTopRow(row);
        Spot = 1 - Spot;
        const rtl::TRect r = Grid->CellRect(col, row);
        ui::THeadlessBackend::Click(Grid, r.Left + 3 + 12 * Spot, r.Top + 3 + 4 * Spot);
    }
    // The displayed row showing the record of that code, -1 when none does.
    int RowOf(const std::string& code)
    {
        const int col = Grid->DisplColIndex(kCode);
        for (int r = Grid->FixedRows(); r < Grid->RowCount(); ++r)
            if (Grid->Cells(col, r) == code) return r;
        return -1;
    }
    // Every record, hidden rows and columns included, as "value,code,note" by name.
    std::map<std::string, std::string> Records()
    {
        std::map<std::string, std::string> out;
        for (int r = 1; r < Grid->RowCount() + Grid->NumHiddenRows(); ++r) {
            std::string line;
            for (int c = kValue; c <= kNote; ++c) line += (c > kValue ? "," : "") + Grid->AllCells(c, r);
            out[Grid->AllCells(kName, r)] = line;
        }
        return out;
    }

    rtl::TFormatSettings Saved;
    TEditorType Kind = grid::edNormal;
    int Spot = 0;
};

// ===== protection through hidden columns

struct TShape {
    const char* Name;
    std::function<void(TExtStringGrid&)> Reshape;
};

// Each shape hides the name column, which puts every later column one place to the left, and
// adds its own change of the grid's shape.
std::vector<TShape> Shapes()
{
    return {
        {"Hidden", [](TExtStringGrid&) {}},
        {"HiddenAndSwapped", [](TExtStringGrid& g) { g.SwapColumns(g.DisplColIndex(kValue), g.DisplColIndex(kNote)); }},
        {"HiddenAndFixed", [](TExtStringGrid& g) { g.SetFixedCols(2); }},
        {"HiddenAndMerged", [](TExtStringGrid& g) { g.MergeCells(g.DisplColIndex(kValue), 6, 2, 1); }},
        {"HiddenAndSorted", [](TExtStringGrid& g) { g.SortByColumn(g.DisplColIndex(kCode)); }},
        {"HiddenAndFiltered",
         [](TExtStringGrid& g) {
             grid::TFilterData& item = g.Filter().Add();
             item.SetColumn(g.DisplColIndex(kNote));
             item.SetCondition("!n2");
             g.SetFilterActive(true);
         }},
    };
}

// Kiwi's code is read-only. With the name column hidden (and the grid reshaped further), F2,
// Alt+Down and typing on it open no editor and leave it as it is, while kiwi's value and note,
// which are not protected, still open their editors.
TEST_F(EditorsInReshapedGrid, ProtectionStaysOnItsOwnCellForEveryEditorKindAndShape)
{
    for (const TKind& k : Kinds()) {
        for (const TShape& shape : Shapes()) {
            SCOPED_TRACE(std::string(k.Name) + " over " + shape.Name);
            Build(k.Kind);
            Grid->SetCellReadOnly(kCode, 3, true);
            Grid->HideColumn(kName);
            shape.Reshape(*Grid);
            const int row = RowOf("c3");
            ASSERT_GE(row, 1);
            const int code = Grid->DisplColIndex(kCode);
            EXPECT_TRUE(Grid->CellReadOnly(code, row));
            EXPECT_FALSE(Grid->IsEditable(code, row));
            for (int way = 0; way < 3; ++way) {
                Click(code, row);
                ASSERT_EQ(Grid->Col(), code);
                if (way == 0) Press(ui::VK_F2);
                if (way == 1) Press(ui::VK_DOWN, ui::ssAlt);
                if (way == 2) ui::THeadlessBackend::TypeText("z");
                EXPECT_FALSE(Grid->EditorMode()) << "way " << way;
                // An editor that opened anyway takes its value into the cell.
                if (Grid->EditorMode()) Press(ui::VK_UP);
                if (Grid->EditorMode()) Press(ui::VK_RETURN);
                if (Grid->EditorMode()) Grid->HideInplaceEdit();
            }
            EXPECT_EQ(Grid->Cells(code, RowOf("c3")), "c3");
            for (int real : {kValue, kNote}) {
                const int col = Grid->DisplColIndex(real);
                if (Grid->IsFixed(col, row)) continue;
                EXPECT_TRUE(Grid->IsEditable(col, row)) << "real column " << real;
                Click(col, row);
                Press(ui::VK_F2);
                EXPECT_TRUE(Grid->EditorMode()) << "real column " << real;
                Press(ui::VK_ESCAPE);
                if (Grid->EditorMode()) Grid->HideInplaceEdit();
            }
        }
    }
}

// A paste over a row of a grid with a hidden column leaves the cell the program protects
// (OnCanEditCell names real columns) and the read-only cell as they are, and fills the others.
TEST_F(EditorsInReshapedGrid, APasteOverHiddenColumnsLeavesTheProtectedCellsAlone)
{
    for (const bool byEvent : {false, true}) {
        SCOPED_TRACE(byEvent ? "OnCanEditCell" : "read-only");
        Build(grid::edNormal);
        Grid->Navigation().SetAllowClipboardShortCuts(true);
        if (byEvent)
            Grid->OnCanEditCell = [](rtl::TObject*, int r, int c, bool& can) { can = !(r == 3 && c == kCode); };
        else Grid->SetCellReadOnly(kCode, 3, true);
        Grid->HideColumn(kName);
        ui::Clipboard().SetAsText("x\ty\tz");
        Click(Grid->DisplColIndex(kValue), 3);
        Press('V', ui::ssCtrl);
        EXPECT_EQ(Grid->AllCells(kValue, 3), "x");
        EXPECT_EQ(Grid->AllCells(kCode, 3), "c3");
        EXPECT_EQ(Grid->AllCells(kNote, 3), "z");
    }
}

// ===== editors open while the program changes the grid

struct TChange {
    const char* Name;
    std::function<void(TExtStringGrid&)> Make;
    bool KeepsRecords = true;  // false: the change replaces the cells themselves
};

std::vector<TChange> Changes()
{
    return {
        {"HideRow", [](TExtStringGrid& g) { g.HideRow(2); }},
        {"HideRowAbove", [](TExtStringGrid& g) { g.HideRow(1); }},
        {"UnHideRow", [](TExtStringGrid& g) { g.UnHideRow(1); }},
        {"SortByColumn", [](TExtStringGrid& g) { g.SortByColumn(g.DisplColIndex(kName)); }},
        {"Filter",
         [](TExtStringGrid& g) {
             grid::TFilterData& item = g.Filter().Add();
             item.SetColumn(g.DisplColIndex(kName));
             item.SetCondition("!pear");
             g.SetFilterActive(true);
         }},
        {"InsertRows", [](TExtStringGrid& g) { g.InsertRows(1, 1); }},
        {"RemoveRows", [](TExtStringGrid& g) { g.RemoveRows(1, 1); }},
        {"MoveRows", [](TExtStringGrid& g) { g.MoveRows(2, 5, 1); }},
        {"SwapRows", [](TExtStringGrid& g) { g.SwapRows(2, 3); }},
        {"HideColumn", [](TExtStringGrid& g) { g.HideColumn(kValue); }},
        // Fig's code and note become one block based on the code: the note's editor is
        // covered.
        {"MergeCells", [](TExtStringGrid& g) { g.MergeCells(g.DisplColIndex(kCode), 2, 2, 1); }},
        {"SwapColumns", [](TExtStringGrid& g) { g.SwapColumns(kName, kNote); }, false},
        {"ClearNormalCells", [](TExtStringGrid& g) { g.ClearNormalCells(); }, false},
        {"LoadFromCSVStream",
         [](TExtStringGrid& g) {
             rtl::TStringStream csv("0,plum,1,d1,m1\r\n0,quince,2,d2,m2\r\n0,sloe,3,d3,m3\r\n");
             g.LoadFromCSVStream(csv);
         },
         false},
    };
}

// Fig's note is being edited (its pop-up open where the kind has one) when the program hides,
// sorts, filters, inserts, removes, moves or swaps rows or columns, or merges the note's cell
// into a block. The editor and its pop-up
// close first; Enter afterwards writes into no record, and only fig's note may have taken the
// editor's value.
TEST_F(EditorsInReshapedGrid, AnEditorOpenWhileTheProgramChangesRowsOrColumnsClosesIntoItsOwnCell)
{
    for (const TKind& k : Kinds()) {
        for (const TChange& change : Changes()) {
            SCOPED_TRACE(std::string(k.Name) + " under " + change.Name);
            Build(k.Kind);
            if (std::string(change.Name) == "UnHideRow") Grid->HideRow(1);
            const std::map<std::string, std::string> before = Records();
            const int row = RowOf("c2");
            ASSERT_GE(row, 1);
            Click(kNote, row);
            Press(ui::VK_F2);
            ASSERT_TRUE(Grid->EditorMode());
            ui::TWinControl* control = k.Control(*Grid);
            ASSERT_NE(control, nullptr);
            ASSERT_TRUE(control->Visible());
            if (k.PopUp) {
                Press(ui::VK_DOWN, ui::ssAlt);
                ASSERT_TRUE(DroppedDown(*Grid, k.Kind));
            }
            change.Make(*Grid);
            EXPECT_FALSE(control->Visible());
            EXPECT_FALSE(DroppedDown(*Grid, k.Kind));
            EXPECT_FALSE(Grid->EditorMode());
            // An editor left open takes Enter and stores its value where it stands now.
            if (Grid->EditorMode() || control->Visible()) Press(ui::VK_RETURN);
            if (Grid->EditorMode()) Grid->HideInplaceEdit();
            if (!change.KeepsRecords) continue;
            Grid->SetFilterActive(false);
            Grid->UnHideRowsAll();
            Grid->UnHideColumnsAll();
            std::map<std::string, std::string> after = Records();
            const std::string figNote = after["fig"].substr(after["fig"].rfind(',') + 1);
            after["fig"] = after["fig"].substr(0, after["fig"].rfind(',') + 1) + "n2";
            if (std::string(change.Name) == "RemoveRows") after["pear"] = before.at("pear");
            after.erase("");
            EXPECT_EQ(after, before) << "fig's note became " << figNote;
        }
    }
}

// A program that scrolls the grid while an editor control lies over the current cell does not
// leave the control over another row or column: it closes, its value in its own cell, or
// stays over its cell.
TEST_F(EditorsInReshapedGrid, AnEditorControlFollowsOrClosesWhenTheProgramScrolls)
{
    for (const TKind& k : Kinds()) {
        for (const bool rows : {true, false}) {
            SCOPED_TRACE(std::string(k.Name) + (rows ? " under TopRow" : " under LeftCol"));
            Build(k.Kind);
            for (int c = 0; c < Grid->ColCount(); ++c) Grid->SetColWidths(c, 130);
            Click(kNote, 2);
            Press(ui::VK_F2);
            ASSERT_TRUE(Grid->EditorMode());
            ui::TWinControl* control = k.Control(*Grid);
            ASSERT_TRUE(control->Visible());
            if (k.Kind == grid::edSpinEdit) Press(ui::VK_UP);
            const std::string typed = control->Text();
            if (rows) Grid->SetTopRow(20);
            else Grid->SetLeftCol(kNote);
            const rtl::TRect cell = Grid->CellRect(kNote, 2);
            if (control->Visible()) {
                EXPECT_EQ(control->Top(), cell.Top);
                EXPECT_EQ(control->Left(), cell.Left);
            }
            Press(ui::VK_RETURN);
            if (Grid->EditorMode()) Grid->HideInplaceEdit();
            for (int r = 1; r <= 40; ++r) {
                if (r == 2) continue;
                EXPECT_EQ(Grid->Cells(kNote, r), "n" + std::to_string(r)) << "row " << r;
            }
            if (k.Kind == grid::edSpinEdit) {
                EXPECT_EQ(Grid->Cells(kNote, 2), typed);
            }
        }
    }
}

}  // namespace
