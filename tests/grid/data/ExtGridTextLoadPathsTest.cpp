// Tests of the ways a text file reaches the string grid: a quote inside a CSV field is a character of it, as python3's csv reads it; binary content is refused on its first bytes, naming the file, while UTF-16, a stray zero byte in a cell and every text the grid itself saves still load.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsDragDrop.h"
#include "grid/core/GridLists.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DragDrop.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/grid/data/StandardReaders.h"
#include "tests/support/TempDir.h"

namespace {

using gridtest::HexRows;

class TextLoadTest : public gridtest::GridOnFormTest {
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
        Grid->SetColCount(2);
        Grid->SetRowCount(2);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r) Grid->SetCells(c, r, "kept");
    }
    // An empty grid of one cell, no fixed row or column, as a file is loaded into afresh.
    void ResetEmpty()
    {
        Grid->SetFixedRows(0);
        Grid->SetFixedCols(0);
        Grid->SetColCount(1);
        Grid->SetRowCount(1);
        Grid->SetCells(0, 0, "");
    }
    gridtest::TRows GridRows(int FromRow = 0)
    {
        gridtest::TRows rows;
        for (int r = FromRow; r < Grid->RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < Grid->ColCount(); ++c) rows.back().push_back(Grid->Cells(c, r));
        }
        return rows;
    }
    std::string Cells() const
    {
        std::string all = std::to_string(Grid->ColCount()) + "x" + std::to_string(Grid->RowCount()) + ":";
        for (int r = 0; r < Grid->RowCount(); ++r)
            for (int c = 0; c < Grid->ColCount(); ++c) all += Grid->Cells(c, r) + "|";
        return all;
    }
    // Every text load, by the name of its way in; a drop reports its error in the error box.
    std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> Loads()
    {
        const auto caught = [](const std::function<void()>& load) -> std::string {
            try {
                load();
            } catch (const std::exception& e) {
                return e.what();
            }
            return "";
        };
        return {
            {"CSV", [=, this](const std::string& f) { return caught([&] { Grid->LoadFromCSV(f); }); }},
            {"CSV in UTF-8",
             [=, this](const std::string& f) {
                 return caught([&] { Grid->LoadFromCSV(f, rtl::TTextEncoding::teUTF8); });
             }},
            {"CSV stream",
             [=, this](const std::string& f) {
                 return caught([&] {
                     rtl::TFileStream stream(f, rtl::fmOpenRead);
                     Grid->LoadFromCSVStream(stream);
                 });
             }},
            {"CSV insert", [=, this](const std::string& f) { return caught([&] { Grid->InsertFromCSV(f); }); }},
            {"fixed width",
             [=, this](const std::string& f) {
                 return caught([&] {
                     grid::TIntList positions(-1, -1);
                     positions.Add(1);
                     Grid->LoadFromFixed(f, positions, true, -1);
                 });
             }},
            {"text cell file", [=, this](const std::string& f) { return caught([&] { Grid->LoadFromFile(f); }); }},
            {"dropped CSV",
             [this](const std::string& f) {
                 auto& backend = static_cast<ui::THeadlessBackend&>(App->Backend());
                 const std::size_t before = backend.ErrorTexts().size();
                 const rtl::TRect cell = Grid->CellRect(1, 1);
                 const rtl::TPoint at = Form->ScreenToClient(Grid->ClientToScreen({cell.Left + 4, cell.Top + 4}));
                 ui::DropFilesOnWindow(Form, at.X, at.Y, {f});
                 return backend.ErrorTexts().size() > before ? backend.ErrorTexts().back() : std::string();
             }},
        };
    }
    testsupport::TempDir Dir;
};

// A file of zero bytes (a sparse file's holes, a picture's or a program's bytes) is refused on
// its first bytes, naming the file and the line, and the grid stays as it was. It used to load
// whole into one cell: 80 MB took 6 seconds and 174 MB, a dropped 2 GB file froze the window.
TEST_F(TextLoadTest, BinaryContentIsRefusedOnEveryTextLoadNamingTheFile)
{
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Line;
    } cases[] = {
        {"zero bytes", std::string(64 * 1024, '\0'), "line 1"},
        {"text, then a run of zero bytes", "a,b\r\nc,d\r\n" + std::string(16, '\0') + "e,f\r\n", "line 3"},
        {"UTF-16 with its mark, then zero units",
         std::string("\xFF\xFE"
                     "a\0,\0b\0\r\0\n\0",
                     12) +
             std::string(64, '\0'),
         "line 2"},
        {"a picture's first bytes", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 29),
         "line 3"},
        // Zero bytes in a quoted field are the field's; those after it are not.
        {"a quoted field of zero bytes, then zero bytes outside quotes",
         "\"" + std::string(8, '\0') + "\",b\r\n" + std::string(16, '\0'), "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Dir.File("binary.csv");
        testsupport::WriteFileBytes(file, c.Bytes);
        for (const auto& [name, load] : Loads()) {
            SCOPED_TRACE(name);
            Reset();
            const std::string before = Cells();
            const std::string error = load(file);
            EXPECT_NE(error.find("binary data"), std::string::npos) << error;
            // A stream of the caller's has no name: the message says "the stream".
            const std::string source = std::string(name) == "CSV stream" ? "the stream" : rtl::DisplayPath(file);
            EXPECT_NE(error.find(source), std::string::npos) << error;
            EXPECT_NE(error.find(c.Line), std::string::npos) << error;
            EXPECT_EQ(Cells(), before);
        }
    }
}

// A sparse file of gigabytes is refused on its first bytes, before the rest is read: it used
// to be read whole into memory first.
TEST_F(TextLoadTest, AHugeSparseFileIsRefusedBeforeItIsRead)
{
    const std::string file = Dir.File("sparse.csv");
    testsupport::WriteFileBytes(file, "");
    std::filesystem::resize_file(rtl::MapPath(file), 3ULL << 30);
    for (const auto& [name, load] : Loads()) {
        if (std::string(name) == "text cell file" || std::string(name) == "fixed width" ||
            std::string(name) == "CSV in UTF-8")
            continue;  // whole-file reads refuse a file past 2 GB by its size first
        SCOPED_TRACE(name);
        Reset();
        EXPECT_NE(load(file).find("binary data"), std::string::npos);
    }
}

// What is text still loads: UTF-16 with its mark and without one (its zero high bytes are
// letters), and 8-bit text with a stray zero byte in a cell.
TEST_F(TextLoadTest, Utf16AndAStrayZeroByteInACellStillLoad)
{
    const std::string utf16("a\0,\0b\0\r\0\n\0c\0,\0d\0\r\0\n\0", 20);
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Cell;  // cell (1, 0) as loaded
    } cases[] = {
        {"UTF-16 with its mark", "\xFF\xFE" + utf16, "b"},
        {"UTF-16 without a mark", utf16, "b"},
        {"8-bit with a zero byte in a cell", std::string("a,\0b\r\nab,cd\r\n", 13), std::string("\0b", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Dir.File("text.csv");
        testsupport::WriteFileBytes(file, c.Bytes);
        Reset();
        Grid->LoadFromCSV(file);
        EXPECT_EQ(Grid->Cells(1, 0), c.Cell);
    }
}

// Every way a CSV file reaches the grid: loaded, loaded in a named encoding, streamed, inserted
// after the grid's rows and dropped on the grid from the desktop. Each gives the rows python's
// csv module reads from the same bytes. A quote inside an unquoted field used to open a
// quoted field: the lines after it were joined into one record ("pipe,12" long,3" took the
// next two lines), and the text after a closing quote was dropped ("b"x gave b).
TEST_F(TextLoadTest, AQuoteInsideAFieldIsACharacterOnEveryWayAFileIsRead)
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
            ResetEmpty();
            const bool inserted = std::string(pathName) == "inserted";
            load(file);
            // An insert adds the records after the grid's one row.
            EXPECT_EQ(HexRows(GridRows(inserted ? 1 : 0)), python);
        }
    }
}

// Cells holding control characters (NUL alone, a run of them, others), TABs, line breaks and
// quotation marks come back from every text save of the grid through its load: CSV in Unicode
// and in the code page, with a comma or a TAB between fields, loaded or dropped on the grid as
// a file, the text cell file, and the clipboard's copy and paste. A CSV file of a cell holding a
// zero byte used to be written and then refused on load as binary content; python's csv reads
// the same fields from it.
TEST_F(TextLoadTest, EveryTextTheGridSavesLoadsBackWithControlCharactersInItsCells)
{
    const std::vector<std::string> texts = {
        std::string("a\0b", 3),
        std::string(1, '\0'),
        std::string(64, '\0'),
        std::string("ctl\x01\x02\x1B\x1F", 7),
        "t\tab",
        "line\r\nbreak",
        "say \"hi\"",
        "\"lead",
        std::string("\0\t\"\r\n\0", 7),
    };
    const auto fill = [&](grid::TExtStringGrid& g) {
        g.SetFixedRows(0);
        g.SetFixedCols(0);
        g.SetMultilinecells(true);
        g.SetColCount(2);
        g.SetRowCount(static_cast<int>(texts.size()));
        for (int r = 0; r < g.RowCount(); ++r) {
            g.SetCells(0, r, texts[static_cast<std::size_t>(r)]);
            g.SetCells(1, r, "z" + std::to_string(r));
        }
    };
    gridtest::TRows want;
    for (std::size_t r = 0; r < texts.size(); ++r) want.push_back({texts[r], "z" + std::to_string(r)});
    const auto loaded = [&](int Rows) {
        gridtest::TRows rows;
        for (int r = 0; r < Rows; ++r) rows.push_back({Grid->Cells(0, r), Grid->Cells(1, r)});
        return rows;
    };

    grid::TExtStringGrid saved(nullptr);
    fill(saved);
    const std::string file = Dir.File("cells.csv");
    for (const char* delimiter : {",", "\t"}) {
        for (bool unicode : {true, false}) {
            SCOPED_TRACE(std::string(delimiter) == "," ? "comma" : "TAB");
            SCOPED_TRACE(unicode ? "Unicode" : "code page");
            saved.SetDelimiter(delimiter);
            saved.SaveToCSV(file, unicode);
            if (std::string(delimiter) == ",") {
                EXPECT_EQ(gridtest::PythonCsv(file, unicode ? "utf-8-sig" : "cp1250"), HexRows(want));
            }
            ResetEmpty();
            Grid->SetDelimiter(delimiter);
            Grid->LoadFromCSV(file);
            EXPECT_EQ(HexRows(loaded(Grid->RowCount())), HexRows(want));
            // The saved file dropped on the grid from the desktop.
            ResetEmpty();
            const rtl::TRect cell = Grid->CellRect(0, 0);
            const rtl::TPoint at = Form->ScreenToClient(Grid->ClientToScreen({cell.Left + 4, cell.Top + 4}));
            EXPECT_NE(ui::DropFilesOnWindow(Form, at.X, at.Y, {file}), ui::DROPEFFECT_NONE);
            EXPECT_EQ(HexRows(loaded(Grid->RowCount())), HexRows(want));
        }
    }
    Grid->SetDelimiter("");

    for (bool unicode : {true, false}) {
        SCOPED_TRACE(unicode ? "text cell file in Unicode" : "text cell file in the code page");
        const std::string cells = Dir.File("cells.txt");
        saved.SaveToFile(cells, unicode);
        ResetEmpty();
        Grid->SetMultilinecells(true);
        Grid->LoadFromFile(cells);
        EXPECT_EQ(HexRows(loaded(Grid->RowCount())), HexRows(want));
    }

    SCOPED_TRACE("clipboard");
    saved.SetSelection(rtl::Rect(0, 0, 1, saved.RowCount() - 1));
    saved.CopySelectionToClipboard();
    ResetEmpty();
    Grid->SetColCount(2);
    Grid->SetRowCount(static_cast<int>(texts.size()));
    Grid->SetOptions(Grid->Options() | ui::goEditing);
    Grid->SetSelection(rtl::Rect(0, 0, 0, 0));
    Grid->PasteSelectionFromClipboard();
    EXPECT_EQ(HexRows(loaded(Grid->RowCount())), HexRows(want));
}

}  // namespace
