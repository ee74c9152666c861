// The refusals of the grid's file loads quote what the file holds and the file's path by the program's one rule: bounded, no raw control or direction characters, still naming file, line and value.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridBinStream.h"
#include "platform/rtl/Streams.h"
#include "tests/support/TempDir.h"

namespace {

using grid::TBinRecordWriter;
using grid::TExtStringGrid;

// A megabyte value with a terminal escape and a right-to-left override near its start.
const std::string Hostile = "5\x1B[2J\u202E" + std::string(1000000, '7');
// How every message shows it: its first 64 characters, "…" and its length.
const std::string HostileShown = "5<U+001B>[2J<U+202E>" + std::string(58, '7') + "… (1000006 characters)";

const std::string Utf8Mark = "\xEF\xBB\xBF";

// A binary grid file holding the whole grid: its header record, then one cell.
std::string BinFile(const std::string& Widths, const std::function<void(TBinRecordWriter&)>& Props = nullptr)
{
    rtl::TStringStream stream;
    TBinRecordWriter w(stream);
    w.Begin("TGridPropIO");
    w.Int("ColCount", 1);
    w.Int("RowCount", 1);
    w.Text("ColWidths", Widths);
    w.Text("RowHeights", "24");
    w.Bool("FullGrid", true);
    w.Int("ID", 0);
    w.End();
    w.Begin("TGridCellIO");
    w.Int("Col", 0);
    w.Int("Row", 0);
    w.Text("Cell", "x");
    w.Bool("HasProp", Props != nullptr);
    w.End();
    if (Props) {
        w.Begin("TGridCellPropIO");
        Props(w);
        w.Bool("HasGraphic", false);
        w.End();
    }
    return stream.DataString();
}

// A look settings file as the grid saves it, its header line width replaced by `width`.
std::string VisualPropsWith(const std::string& width)
{
    testsupport::TempDir dir;
    const std::string file = (dir.Path() / "look").string();
    TExtStringGrid(nullptr).SaveVisualProps(file);
    std::string text = testsupport::ReadFileBytes(file);
    const std::string key = "Grouping.HeaderLineWidth=";
    const std::size_t at = text.find(key) + key.size();
    return text.replace(at, text.find('\r', at) - at, width);
}

enum class TLoad { TextFile, FilterFile, BinFile, VisualProps };

struct TCase {
    const char* Name;
    TLoad Load;
    std::string Folder;  // below the test's folder
    std::string Bytes;
    std::vector<std::string> Named;  // what the message must still name
};

TEST(ExtGridLoadMessages, FileContentsAndPathsAreQuotedBoundedWithoutRawHiddenCharacters)
{
    testsupport::TempDir dir;
    const std::string hostileFolder = "in\u202Eput\x1B";
    const std::string hostileFolderShown = "in<U+202E>put<U+001B>";
    const std::vector<TCase> cases = {
        {"text cell file: a corrupt line",
         TLoad::TextFile,
         "plain",
         Utf8Mark + "2,2\r\n1," + Hostile + "\r\n",
         {"Corrupt line 2 in file ", "cells: \"1," + HostileShown.substr(0, 60)}},
        {"text cell file: its header",
         TLoad::TextFile,
         "plain",
         Utf8Mark + Hostile + "\r\n1,1,x\r\n",
         {"Corrupt line 1 in file ", "cells: \"" + HostileShown + "\""}},
        {"text cell file: its path",
         TLoad::TextFile,
         hostileFolder,
         "2,2\r\nx\r\n",
         {"Corrupt line 2 in file ", hostileFolderShown + "/cells: \"x\""}},
        {"filter file: a value",
         TLoad::FilterFile,
         "plain",
         Utf8Mark + "[FILTER]\r\nCOUNT=" + Hostile + "\r\n",
         {"Invalid filter value \"" + HostileShown + "\" in ", "cells, section [FILTER], key COUNT"}},
        {"filter file: its path",
         TLoad::FilterFile,
         hostileFolder,
         "[FILTER]\r\nCOUNT=two\r\n",
         {"Invalid filter value \"two\" in ", hostileFolderShown + "/cells, section [FILTER]"}},
        {"binary file: its column widths",
         TLoad::BinFile,
         "plain",
         BinFile(Hostile),
         {"Error reading TGridPropIO.ColWidths: '" + HostileShown + "' is not a valid integer value"}},
        // A name holds at most 255 bytes.
        {"binary file: an unknown property name",
         TLoad::BinFile,
         "plain",
         BinFile("64", [](TBinRecordWriter& w) { w.Int("CellProperties.Span\x1B\u202E" + std::string(200, 'q'), 1); }),
         {"Span<U+001B>", "characters) does not exist"}},
        {"look settings file: a value",
         TLoad::VisualProps,
         "plain",
         // The file is read in the code page, where the override's bytes are letters: the
         // escape character is what stays hidden.
         VisualPropsWith("5\x1B[2J" + std::string(1000000, '7')),
         {"'5<U+001B>[2J" + std::string(59, '7') + "… (1000005 characters)' is not a valid integer value in ",
          "cells, line ", "(Grouping.HeaderLineWidth)"}},
        {"look settings file: its path",
         TLoad::VisualProps,
         hostileFolder,
         VisualPropsWith("two"),
         {"'two' is not a valid integer value in ", hostileFolderShown + "/cells, line "}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::create_directories(dir.Path() / c.Folder);
        const std::string file = (dir.Path() / c.Folder / "cells").string();
        testsupport::WriteFileBytes(file, c.Bytes);
        TExtStringGrid grid(nullptr);
        std::string message;
        try {
            switch (c.Load) {
            case TLoad::TextFile: grid.LoadFromFile(file); break;
            case TLoad::FilterFile: grid.LoadFilter(file); break;
            case TLoad::BinFile: grid.LoadFromBinFile(file); break;
            case TLoad::VisualProps: grid.LoadVisualProps(file); break;
            }
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_LT(message.size(), 1000u) << message.substr(0, 300);
        for (const std::string raw : {"\x1B", "\u202E"})
            EXPECT_EQ(message.find(raw), std::string::npos) << message.substr(0, 300);
        for (const std::string& part : c.Named)
            EXPECT_NE(message.find(part), std::string::npos) << message << "\nlacks " << part;
    }
}

}  // namespace
