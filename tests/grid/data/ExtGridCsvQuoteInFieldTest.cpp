// Tests that a quote inside a CSV field, not at its start, is a character of the field on every way a CSV file reaches the grid, as python3's csv reads it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/DragDrop.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"

namespace {

using gridtest::HexRows;
using gridtest::TRows;

class CsvQuoteInFieldTest : public gridtest::GridOnFormTest {
protected:
    void SetUp() override
    {
        GridOnFormTest::SetUp();
        Grid->SetBounds(0, 0, 400, 300);
        Form->Show();
        Grid->DragDropSettings().SetOleDropTarget(true);
    }
    void Reset()
    {
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(1);
        Grid->SetRowCount(1);
        Grid->SetCells(0, 0, "");
    }
    TRows GridRows(int FromRow = 0)
    {
        TRows rows;
        for (int r = FromRow; r < Grid->RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < Grid->ColCount(); ++c) rows.back().push_back(Grid->Cells(c, r));
        }
        return rows;
    }
    testsupport::TempDir Dir;
};

// Every way a CSV file reaches the grid: loaded, loaded in a named encoding, streamed, inserted
// after the grid's rows and dropped on the grid from the desktop. Each gives the rows python's
// csv module reads from the same bytes. A quote inside an unquoted field used to open a
// quoted field: the lines after it were joined into one record ("pipe,12" long,3" took the
// next two lines), and the text after a closing quote was dropped ("b"x gave b).
TEST_F(CsvQuoteInFieldTest, AQuoteInsideAFieldIsACharacterOnEveryWayAFileIsRead)
{
    const struct {
        const char* Name;
        std::string Bytes;
    } cases[] = {
        {"inch marks in unquoted fields", "pipe,12\" long,3\nvalve,short,4\nend,x,5\n"},
        {"text after a closing quote", "a,\"b\"x,c\nd,e,f\n"},
        {"a quote after a closing quote", "a,\"b\"x\"y,c\nd,e,f\n"},
        {"a quoted field after an inch mark", "1\",\"two\nlines\",3\n4,5,6\n"},
        {"an odd number of quotes inside a field", "a,b\"\"\"c,d\ne,f,g\n"},
        {"a quoted field with a delimiter after a quote in a field", "x\"y,\"p,q\",z\n1,2,3\n"},
    };
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> paths = {
        {"loaded", [&](const std::string& f) { Grid->LoadFromCSV(f); }},
        {"loaded as UTF-8", [&](const std::string& f) { Grid->LoadFromCSV(f, rtl::TTextEncoding::teUTF8); }},
        {"streamed",
         [&](const std::string& f) {
             rtl::TFileStream stream(f, rtl::fmOpenRead);
             Grid->LoadFromCSVStream(stream);
         }},
        {"inserted", [&](const std::string& f) { Grid->InsertFromCSV(f); }},
        {"dropped",
         [&](const std::string& f) {
             const rtl::TRect cell = Grid->CellRect(0, 0);
             const rtl::TPoint at =
                 Form->ScreenToClient(Grid->ClientToScreen({(cell.Left + cell.Right) / 2, cell.Top + 2}));
             EXPECT_NE(ui::DropFilesOnWindow(Form, at.X, at.Y, {f}), ui::DROPEFFECT_NONE);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Dir.File("quotes.csv");
        testsupport::WriteFileBytes(file, c.Bytes);
        const std::string python = gridtest::PythonCsv(file, "cp1250", true);
        for (const auto& [pathName, load] : paths) {
            SCOPED_TRACE(pathName);
            Reset();
            const bool inserted = std::string(pathName) == "inserted";
            load(file);
            // An insert adds the records after the grid's one row.
            EXPECT_EQ(HexRows(GridRows(inserted ? 1 : 0)), python);
        }
    }
}

}  // namespace
