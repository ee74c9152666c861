// Tables as a spreadsheet saves them (rows padded with separators, empty trailing cells, CR LF or LF) through tolvek-drive: read as the tables they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/rtl/CodePage.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WriterTestFiles.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::SoilGrid;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFileBytes;
namespace fs = std::filesystem;

// The lines of a CR LF text, each passed through `line`, joined by `end`.
template <typename Line>
std::string Resaved(const std::string& crlfText, const Line& line, const std::string& end)
{
    std::string out;
    for (const std::string& text : e2e::SplitLines(crlfText, "\r\n")) out += line(text) + end;
    return out;
}

std::size_t FieldCount(const std::string& line) { return std::count(line.begin(), line.end(), ';') + 1u; }

// "MERGE DATA" joins the whole rows of the first table of "FIXED\" with column 2 of
// the others. A spreadsheet's empty trailing cells of that first table became empty
// columns of the grid ("1;1.41;x;;;41;21"), and every later table's column moved
// right. The grid is now the one the table as first saved gives, byte for byte.
TEST(SpreadsheetSavedTablesEndToEnd, MergeDataTakesTheFirstTableUpToItsHeadersColumns)
{
    const fs::path fixtures = testsupport::TestDataDir() / "app" / "soiltools" / "grid";
    const std::string sound = ReadFileBytes(fixtures / "FIXED" / "a_bd.csv");
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    const std::vector<TCase> cases = {
        {"padded to a wider sheet, CR LF", Resaved(
                                               sound, [](const std::string& l) { return l + ";;"; }, "\r\n")},
        {"an empty last cell of each row, LF",
         Resaved(
             sound, [](const std::string& l) { return l.rfind("ID100m", 0) == 0 ? l : l + ";"; }, "\n")},
        {"blanks in the padding", Resaved(
                                      sound, [](const std::string& l) { return l + "; ;\t"; }, "\r\n")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        const fs::path grid = dir.Path() / SoilGrid;
        fs::create_directories(grid);
        fs::copy(fixtures, grid, fs::copy_options::recursive);
        WriteFileBytes(grid / "FIXED" / "a_bd.csv", c.Bytes);
        const TDriveResult r = Drive(dir.Path(), {"click", "Button10", "click", "Button15", "get", "Label2.Caption"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
        EXPECT_EQ(ReadFileBytes(grid / "SOIL_GRID_100m.csv"), ReadFileBytes(fixtures / "SOIL_GRID_100m_expected.csv"));
    }
}

// "SOC" writes each uncertainty row whole with two carbon columns after it: the
// padding of a spreadsheet stays out of the row, and an empty cell of the table's
// own columns stays in it.
TEST(SpreadsheetSavedTablesEndToEnd, TheCarbonJoinTakesTheUncertaintyRowsUpToTheirHeadersColumns)
{
    const fs::path carbon = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "SPINUP_SOM";
    TempDir dir;
    WriteFileBytes(dir.Path() / carbon / "SOC_uncertainty.csv", "ID;CC index;x10_id;;;\r\n10;a;;;;\r\n11;b;7;;;\r\n");
    WriteFileBytes(dir.Path() / SoilGrid / "SOC_0-30cm.csv", "ID;SOC;;\r\n10;1,5;;\r\n11;2,5;;\r\n");
    const TDriveResult r = Drive(dir.Path(), {"click", "Button65", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, std::vector<std::string>{"COMPLETE"});
    EXPECT_EQ(ReadFileBytes(dir.Path() / carbon / "SOC_0-30cm_uncertainty.csv"),
              "ID;CC index;x10_id;EOV_LAT;EOV_LONG;pred_std;MIN;MAX;RANGE;MEAN;STD;ID;SOC\r\n"
              "10;a;;10;1,5\r\n"
              "11;b;7;11;2,5\r\n");
}

const fs::path SoiFolder = fs::path("input") / "soil" / "grid" / "10km";

// A spreadsheet saves "SOImaker_data.csv" with every line padded to its widest row,
// the marker lines too ("HYDR_A;;;;…"). The boxes showed "A;;;;…" and the set typed as
// shown, "A", was refused: a set name ends at its first separator, where the boxes are
// filled and where the block is looked up, and the files are those of the file as
// first saved.
TEST(SpreadsheetSavedTablesEndToEnd, SetNamesOfMarkerLinesPaddedByASpreadsheetAreTheNamesAsShown)
{
    const std::string sound = e2e::SoilParameterFileOf1104Cells();
    std::size_t widest = 0;
    for (const std::string& line : e2e::SplitLines(sound, "\r\n")) widest = std::max(widest, FieldCount(line));
    for (const std::string end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end == "\n" ? "LF" : "CR LF");
        TempDir dir;
        WriteFileBytes(
            dir.Path() / "SOImaker_data.csv",
            Resaved(
                sound, [&](const std::string& l) { return l + std::string(widest - FieldCount(l), ';'); }, end));
        const TDriveResult r =
            Drive(dir.Path(), {"--decimal-separator", ".", "get", "pCB.Items.Count", "get", "pCB.Text", "get",
                               "pCB.Items[1]", "get", "cCB.Items[1]", "set", "pCB.Text=A", "set", "cCB.Text=alföld",
                               "click", "Button36", "get", "SB.Panels[0].Text"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Out, (std::vector<std::string>{"2", "AB", "A", "alföld",
                                                   "COMPLETE: 1104 files in input/soil/grid/10km/"}));
        for (int cell = 1; cell <= 4; ++cell) {
            char name[32], expected[64];
            std::snprintf(name, sizeof name, "10km%04d.soi", cell);
            std::snprintf(expected, sizeof expected, "soi10km/expected_dot_%04d.soi", cell);
            EXPECT_EQ(ReadFileBytes(dir.Path() / SoiFolder / name), ReadFileBytes(e2e::Fixture(expected))) << name;
        }
    }
}

}  // namespace

namespace {

// The bytes of a table in the code page saved again as UTF-8, with or without a mark.
std::string AsUtf8(const std::string& codePageBytes, bool marked = false)
{
    return (marked ? "\xEF\xBB\xBF" : "") + rtl::Win1250ToUtf8(codePageBytes);
}

// What one run of a tool on one table gave: its last status, or its error, and the
// files it wrote (name and bytes).
struct TToolRun {
    std::string Status;
    std::string Error;
    std::vector<std::pair<std::string, std::string>> Files;
};

TToolRun RunOnTable(const fs::path& tableRelative, const std::string& bytes, const char* button,
                    const fs::path& outRelative, const std::vector<std::pair<fs::path, std::string>>& others = {})
{
    TempDir dir;
    WriteFileBytes(dir.Path() / tableRelative, bytes);
    for (const auto& [path, content] : others) WriteFileBytes(dir.Path() / path, content);
    const TDriveResult r = Drive(dir.Path(), {"click", button, "get", "Label2.Caption"});
    TToolRun run{r.Out.empty() ? std::string() : r.Out.back(), r.Err, {}};
    const fs::path out = dir.Path() / outRelative;
    if (fs::is_regular_file(out)) run.Files.emplace_back(out.filename().string(), ReadFileBytes(out));
    if (fs::is_directory(out))
        for (const auto& entry : fs::directory_iterator(out))
            run.Files.emplace_back(entry.path().filename().string(), ReadFileBytes(entry.path()));
    std::sort(run.Files.begin(), run.Files.end());
    return run;
}

}  // namespace

// The files of a folder of expected files, as a run lists them.
std::vector<std::pair<std::string, std::string>> ExpectedFiles(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : writertest::FileNames(folder))
        files.emplace_back(name, ReadFileBytes(folder / name));
    return files;
}

std::string WithLineFeeds(std::string text)
{
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

// LibreOffice on Linux and spreadsheet downloads save a table as UTF-8. "4M agr" read its
// crop names in the code page ("NapraforgĂł"), matched no crop and wrote the header lines
// alone with COMPLETE. The tables' one reader reads UTF-8 as UTF-8 (with or without its
// mark) by the rule the storyline reader uses, so every tool gives the same files as from
// the table in the code page: the field table read row by row, and a joined table read
// by the shared table loop, whose rows the tool copies into its file.
TEST(SpreadsheetSavedTablesEndToEnd, TablesSavedAsUtf8GiveTheFilesOfTheTableInTheCodePage)
{
    const fs::path carbon = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "SPINUP_SOM";
    struct TCase {
        const char* Name;
        fs::path Table;
        std::string CodePage;
        const char* Button;
        fs::path Output;
        std::vector<std::pair<fs::path, std::string>> Others;
        std::string Status;
        std::vector<std::pair<std::string, std::string>> Files;
    };
    const std::vector<TCase> cases = {
        {"4M agr",
         fs::path("drives") / "e" / "4Mvizgyujto" / "forman.csv",
         ReadFileBytes(e2e::Fixture("field_agr/forman.csv")),
         "Button54",
         fs::path("drives") / "e" / "4Mvizgyujto" / "agromanagement",
         {},
         "COMPLETE - 2 fields' crops are none of the five (Kukorica, Napraforgó, Őszi káposztarepce, Őszi búza, "
         "Őszi árpa), and their files hold the header lines alone: the first field 'F06' with the crop 'Lucerna' "
         "(line 7)",
         ExpectedFiles(e2e::Fixture("field_agr/expected"))},
        {"SOC",
         carbon / "SOC_uncertainty.csv",
         "ID;CC index;x10_id\r\n10;\xF5sz;\r\n11;b\xE1;7\r\n",
         "Button65",
         carbon / "SOC_0-30cm_uncertainty.csv",
         {{SoilGrid / "SOC_0-30cm.csv", "ID;SOC\r\n10;1,5\r\n11;2,5\r\n"}},
         "COMPLETE",
         {{"SOC_0-30cm_uncertainty.csv",
           "ID;CC index;x10_id;EOV_LAT;EOV_LONG;pred_std;MIN;MAX;RANGE;MEAN;STD;ID;SOC\r\n"
           "10;\xF5sz;;10;1,5\r\n11;b\xE1;7;11;2,5\r\n"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& [kind, bytes] :
             std::vector<std::pair<const char*, std::string>>{{"code page", c.CodePage},
                                                              {"UTF-8", AsUtf8(c.CodePage)},
                                                              {"UTF-8 with its mark", AsUtf8(c.CodePage, true)},
                                                              {"UTF-8 with LF", AsUtf8(WithLineFeeds(c.CodePage))}}) {
            SCOPED_TRACE(kind);
            const TToolRun run = RunOnTable(c.Table, bytes, c.Button, c.Output, c.Others);
            EXPECT_EQ(run.Error, "");
            EXPECT_EQ(run.Status, c.Status);
            EXPECT_EQ(run.Files, c.Files);
        }
    }
}

// A table that switches encodings, or a UTF-8 letter the files' code page lacks, is
// refused naming the file, the line and what is wrong, before any file is written.
TEST(SpreadsheetSavedTablesEndToEnd, ATableMixingEncodingsOrALetterTheCodePageLacksIsRefusedNamingTheLine)
{
    const fs::path table = fs::path("drives") / "e" / "4Mvizgyujto" / "forman.csv";
    const fs::path agro = fs::path("drives") / "e" / "4Mvizgyujto" / "agromanagement";
    const std::string head = "tr\xE1gya;N;t\xE1"
                             "bla;n\xF6v\xE9ny\r\n";
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Error;
    } cases[] = {
        {"UTF-8, then the code page",
         AsUtf8(head + "12;150;F01;\xD5szi b\xFA"
                       "za\r\n") +
             "0;80;F02;Napraforg\xF3\r\n",
         "error: \"drives/e/4Mvizgyujto/forman.csv\" line 3 is not UTF-8 text, but line 1 is: the file mixes two "
         "encodings; save it whole as UTF-8 or as Windows-1250\n"},
        {"marked UTF-8, then the code page", AsUtf8(head, true) + "0;80;F02;Napraforg\xF3\r\n",
         "error: \"drives/e/4Mvizgyujto/forman.csv\" line 2 is not UTF-8 text, though the file is marked as UTF-8; "
         "save it whole as UTF-8\n"},
        {"a letter the code page lacks", AsUtf8(head) + "12;150;S\xC3\xB8nder;Kukorica\r\n",
         "error: \"drives/e/4Mvizgyujto/forman.csv\" line 2 holds '\xC3\xB8' (U+00F8), which the code page of the "
         "files written from it (Windows-1250) cannot hold\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TToolRun run = RunOnTable(table, c.Bytes, "Button54", agro);
        EXPECT_EQ(run.Error, c.Error);
        EXPECT_TRUE(run.Files.empty());
    }
}
