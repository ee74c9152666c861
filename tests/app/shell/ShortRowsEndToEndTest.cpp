// Batch tools driven through tolvek-drive over a table with one row cut short, and over UTF-16 tables: each is refused naming the file (and the row's line) before an earlier output is touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path SoilGrid = fs::path("drives") / "e" / "Tolvek SOIL GRID";
const fs::path TenKm = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" /
                       "input" / "soil" / "grid" / "10km";
const fs::path EuPtf =
    fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt";

// The first `fields` fields of a row: the row as a cut file leaves it.
std::string Cut(const std::string& row, int fields)
{
    std::size_t end = 0;
    for (int k = 0; k < fields; ++k) {
        end = row.find(';', end + (k > 0 ? 1 : 0));
        if (end == std::string::npos) return row;
    }
    return row.substr(0, end);
}

std::string TenKmSoilRow(int cell)
{
    std::string row = std::to_string(cell) + ";5;7;46.1;18.3;200;HU231;1;150";
    for (int h = 1; h <= 4; ++h) row += ";1450;2.3;0.1;6.8;50;30;20;45.5;32.2;14.6";
    return row;
}

// A header (when given) and the 1104 rows `rowOf` makes, the row of cell `cutCell` cut
// to `fields` fields.
Lines CellTable(const std::string& header, const std::function<std::string(int)>& rowOf, int cutCell, int fields,
                char separator = ';')
{
    Lines lines;
    if (!header.empty()) lines.push_back(header);
    for (int cell = 1; cell <= 1104; ++cell) {
        std::string row = rowOf(cell);
        if (cell == cutCell) {
            std::size_t end = 0;
            for (int k = 0; k < fields; ++k) end = row.find(separator, end + (k > 0 ? 1 : 0));
            row.resize(end);
        }
        lines.push_back(row);
    }
    return lines;
}

std::string EuPtfRow(int cell) { return std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13"; }

std::string RepresentativeRow(int cell) { return std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;77"; }

// True when `text` holds "line <line>" not followed by a further digit.
bool NamesLine(const std::string& text, int line)
{
    const std::string wanted = "line " + std::to_string(line);
    for (std::size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        const std::size_t after = at + wanted.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
    }
    return false;
}

struct TShortRowCase {
    const char* Button;
    std::function<void(const fs::path& dir)> WriteInputs;  // the sound inputs and the one cut table
    fs::path Table;                                        // the table with the row cut short
    int Line;                                              // the cut row's line in it
    fs::path Output;                                       // a file an earlier run wrote
};

// One table over the tools that read their rows through the shared readers: a row
// with fewer fields than the tool reads ends the action with an error naming the
// table and the row's line, where the tools used to read the missing fields as
// empty and say COMPLETE; the earlier output stays byte for byte, and no file is
// added beside it.
TEST(ShortRowsEndToEnd, ARowCutShortIsRefusedNamingTheFileAndLineAndTheEarlierOutputStays)
{
    const std::vector<TShortRowCase> cases = {
        {"Button47",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", {"header", SoilRow(1), Cut(SoilRow(2), 20)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE.csv"},
        {"Button75",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), Cut(SoilRow(2), 20)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "Tolvek_DB_SOIL_TABLE_corrected.csv"},
        {"Button93",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), Cut(SoilRow(2), 33)});
             WriteTable(dir / SoilGrid / "ORIGINAL" / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(1), SoilRow(2)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "ORIGINAL" / "Tolvek_DB_SOIL_TABLE_restored.csv"},
        {"Button25",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "100m_SOIL_GRID.csv", {"ID100m;ID1km;ID10km;old", "1;1;1;1;x", "2;1"});
         },
         SoilGrid / "100m_SOIL_GRID.csv", 3, SoilGrid / "KEY_Cell_IDs.csv"},
        {"Button27",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "10km_SOIL_GRID.csv", CellTable("c1;c2;c3", TenKmSoilRow, 500, 12));
         },
         SoilGrid / "10km_SOIL_GRID.csv", 501, fs::path("drives") / "e" / "4Mvizgyujto" / "soil" / "1_5_7.soi"},
        {"Button69",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47;19;200"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(12), Cut(SoilRow(4711), 20)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, SoilGrid / "Tolvek" / "selected" / "first.soi"},
        {"Button69",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(12), SoilRow(4711)});
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", 3, SoilGrid / "Tolvek" / "selected" / "first.soi"},
        {"Button77",
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", CellTable("", RepresentativeRow, 7, 12));
         },
         SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", 7, TenKm / "3type" / "10km0001.soi"},
        {"Button84", [](const fs::path& dir) { WriteTable(dir / EuPtf, CellTable("ID\tTHS1", EuPtfRow, 9, 6, '\t')); },
         EuPtf, 10, TenKm / "euptf" / "10km0001.soi"},
    };
    for (const TShortRowCase& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " with a row of " + c.Table.filename().string() + " cut short");
        TempDir dir;
        const std::string earlier = "an earlier run's file\r\n";
        testsupport::WriteFileBytes(dir.Path() / c.Output, earlier);
        c.WriteInputs(dir.Path());
        const std::size_t filesBefore = e2e::FileCount(dir.Path() / c.Output.parent_path());
        const TDriveResult r = Drive(dir.Path(), {"click", c.Button, "get", "SB.Panels[0].Text"});
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find(c.Table.filename().string()), std::string::npos) << r.Err;
        EXPECT_TRUE(NamesLine(r.Err, c.Line)) << r.Err;
        EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), earlier);
        EXPECT_EQ(e2e::FileCount(dir.Path() / c.Output.parent_path()), filesBefore);
    }
}

// UTF-16 text, with its byte-order mark or without, of tables that are read line by
// line: the bytes of `lines` with CR LF ends, each character in two bytes.
std::string Utf16Bytes(const Lines& lines, bool littleEndian, bool mark)
{
    std::string bytes;
    const auto put = [&](char c) { bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c}; };
    if (mark) bytes += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const std::string& line : lines) {
        for (char c : line) put(c);
        put('\r');
        put('\n');
    }
    return bytes;
}

// A UTF-16 table used to be refused as one whose lines end in a carriage return
// alone; the message now says what the file is.
TEST(ShortRowsEndToEnd, AUtf16TableIsRefusedAsUtf16)
{
    struct TCase {
        const char* Button;
        fs::path Table;
        Lines Rows;
    };
    Lines tenKmGrid = {"c1;c2;c3"};
    for (int cell = 1; cell <= 1104; ++cell) tenKmGrid.push_back(TenKmSoilRow(cell));
    const std::vector<TCase> cases = {
        {"Button27", SoilGrid / "10km_SOIL_GRID.csv", tenKmGrid},
        {"Button25", SoilGrid / "100m_SOIL_GRID.csv", {"ID100m;ID1km;ID10km;old", "1;1;1;1;x"}},
    };
    for (const TCase& c : cases) {
        for (const bool littleEndian : {true, false}) {
            for (const bool mark : {true, false}) {
                SCOPED_TRACE(std::string(c.Button) + (littleEndian ? " LE" : " BE") + (mark ? " with" : " without") +
                             " its mark");
                TempDir dir;
                fs::create_directories((dir.Path() / c.Table).parent_path());
                testsupport::WriteFileBytes(dir.Path() / c.Table, Utf16Bytes(c.Rows, littleEndian, mark));
                const TDriveResult r = Drive(dir.Path(), {"click", c.Button});
                EXPECT_EQ(r.Status, 1) << r.Err;
                EXPECT_NE(r.Err.find(c.Table.filename().string() + "\" is UTF-16 text"), std::string::npos) << r.Err;
                EXPECT_EQ(r.Err.find("carriage return"), std::string::npos) << r.Err;
            }
        }
    }
}

}  // namespace
