// End-to-end tests of the annual output, statistics and sheet tools through tolvek-drive: buttons, the clipboard and the files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/app/AnnualOutputFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/SheetCopyCases.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using namespace annoutfixtures;
using batchfixtures::ReadTable;
using batchfixtures::TCellNaming;
using batchfixtures::WriteTable;
using testsupport::ReadFileBytes;

// Reference outputs that results are compared with byte for byte.
fs::path Expected(const std::string& name) { return testsupport::TestDataDir() / "app" / "annout" / name; }

// Writes the given text to the file; the tests' inputs use CR LF line ends.
void WriteText(const fs::path& path, const std::string& text) { testsupport::WriteFileBytes(path, text); }

// The clipboard tools: a sheet pasted from the clipboard comes back transformed
// on it; an empty missing-outputs list leaves the clipboard as it was.
TEST(AnnualToolsEndToEnd, SheetToolsWorkThroughTheClipboard)
{
    testsupport::TempDir dir;
    const fs::path root = dir.Path();
    // Row 1 has a quotation mark, a backslash and a CJK character that must survive JSON escaping;
    // row 2 starts with blanks.
    WriteText(root / "sheet.txt", "v1\tsay \"hi\" \\\t\u6f22\r\n   v2\tL2\r\n");
    WriteText(root / "wide.txt", "a\tb\tw\tx\ty\tz\r\n");
    WriteText(root / "dates.txt", "2016.10.5\r\n2016.10.15\r\n");
    WriteText(root / "crops.txt", "búza\t\t\t6\r\n");
    // The folder Button46 scans for per-cell outputs.
    const fs::path annout =
        root / "drives" / "c" / "TolvekCloud" / "PRODUCTS" / "MODELLFEJLESZTÉS" / "SPINUP_SOM" / "annout";
    // One file for each cell from 1 to 1104, each holding just "x".
    batchfixtures::WritePerCellFiles(annout, 1, 1104, TCellNaming::Plain, "", ".annout",
                                     [](int) { return Lines{"x"}; });
    // With cells 5 and 1104 missing, the missing-outputs tool lists exactly "5" and "1104".
    fs::remove(annout / "5.annout");
    fs::remove(annout / "1104.annout");

    // Each tool reads the clipboard put just before it and writes its result back, which
    // clipboard-get then reads. Edit39 = 2 keeps two leading columns for Button96. Crops "búza" at
    // yield 6 gives 20, 9 and 5 × 6 = 120, 54 and 30.
    const TDriveResult r = Drive(root, {"clipboard-put", "sheet.txt",     "click",         "Button95",  "clipboard-get",
                                        "set",           "Edit39.Text=2", "clipboard-put", "wide.txt",  "click",
                                        "Button96",      "clipboard-get", "clipboard-put", "dates.txt", "click",
                                        "Button49",      "clipboard-get", "clipboard-put", "crops.txt", "click",
                                        "Button2",       "clipboard-get", "click",         "Button46",  "clipboard-get",
                                        "get",           "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // 4 JSON lines, 4 unpivoted rows, 2 dates, 1 nutrient row, 2 missing cells and 1 caption.
    ASSERT_EQ(r.Out.size(), 4u + 4 + 2 + 1 + 2 + 1) << r.Err;
    std::string json;
    // The first four lines are Button95's JSON, joined back into one text before parsing.
    for (int k = 0; k < 4; ++k) json += r.Out[static_cast<std::size_t>(k)] + "\n";
    const nlohmann::json parsed = nlohmann::json::parse(json);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["LABEL NAME"], "say \"hi\" \\");
    EXPECT_EQ(parsed[0]["FROM"], "\u6f22");
    // The leading blanks of row 2 are gone from its code.
    EXPECT_EQ(parsed[1]["VARCODE"], "v2");
    const Lines rest(r.Out.begin() + 4, r.Out.end());
    // Button96 repeats the two kept columns for each remaining column and numbers them 1 to 4. The
    // date tool pads the day to two digits ("10.5" becomes "10.05").
    EXPECT_EQ(rest, (Lines{"a\tb\t1\tw", "a\tb\t2\tx", "a\tb\t3\ty", "a\tb\t4\tz", "2016.10.05", "2016.10.15",
                           "120\t54\t30", "5", "1104", "READY"}));

    // With the two files back, no output is missing.
    WriteTable(annout / "5.annout", {"x"});
    WriteTable(annout / "1104.annout", {"x"});
    WriteText(root / "kept.txt", "kept\r\n");
    // An empty missing list leaves the clipboard holding kept.txt's text.
    const TDriveResult all = Drive(root, {"clipboard-put", "kept.txt", "click", "Button46", "clipboard-get"});
    ASSERT_EQ(all.Status, 0) << all.Err;
    EXPECT_EQ(all.Out, Lines{"kept"});
}

// The text a spreadsheet puts on the clipboard (sheetcopies::SpreadsheetCopies). Each tool
// reads the rows and cells as the grid's paste reads them, and the date fix quotes a cell again
// only where it needs it: the cell with a line break keeps its quotes, a quoted cell of plain
// text and one with a quotation mark inside get none (the paste reads them back as the same
// cells).
TEST(AnnualToolsEndToEnd, SheetToolsReadASpreadsheetsCopyAsItsCellsAndGiveWholeOutputs)
{
    for (const sheetcopies::TSheetCase& c : sheetcopies::SpreadsheetCopies()) {
        // Labels each failure with the button of the case.
        SCOPED_TRACE(c.Button);
        // A fresh folder for each case, so no files carry over between buttons.
        testsupport::TempDir dir;
        WriteText(dir.Path() / "copied.txt", c.Copied);
        const TDriveResult r = Drive(
            dir.Path(), {"set", "Edit39.Text=2", "clipboard-put", "copied.txt", "click", c.Button, "clipboard-get"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        std::string clipboard;
        // Rejoined with "\n" so that the whole clipboard text is compared at once.
        for (const std::string& line : r.Out) clipboard += line + "\n";
        EXPECT_EQ(clipboard, c.Expected);
    }
}

// With no text on the clipboard the four sheet tools say so on the status line and
// leave their buffers as they were; they used to empty them without a word.
TEST(AnnualToolsEndToEnd, SheetToolsWithAnEmptyClipboardSaySoAndKeepTheirBuffers)
{
    // A fresh folder for the clipboard files.
    testsupport::TempDir dir;
    const fs::path root = dir.Path();
    WriteText(root / "sheet.txt", "v1\tL1\r\n   v2\tL2\r\n");
    WriteText(root / "empty.txt", "");
    // Button95 first fills the buffer that CB2 shows, and CB2 is read before the four tools run on
    // an empty clipboard and once more after them.
    std::vector<std::string> steps{"clipboard-put", "sheet.txt", "click",         "Button95",
                                   "get",           "CB2.Text",  "clipboard-put", "empty.txt"};
    for (const char* tool : {"Button95", "Button96", "Button49", "Button2"})
        for (const char* step : {"click", tool, "get", "Label2.Caption"}) steps.push_back(step);
    steps.insert(steps.end(), {"get", "CB2.Text"});
    const TDriveResult r = Drive(root, steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    ASSERT_GT(r.Out.size(), 4u);
    // The output is the CB2 lines, then four captions, then the CB2 lines again, so the line count
    // for one read is (size − 4) / 2; this relies on both reads having the same number of lines.
    const std::size_t converted = (r.Out.size() - 4) / 2;
    const Lines json(r.Out.begin(), r.Out.begin() + static_cast<long>(converted));
    ASSERT_FALSE(json.empty());
    // Starts with "[" because it is Button95's JSON.
    EXPECT_EQ(json.front().substr(0, 1), "[");
    const std::string refusal =
        "FAILED: The clipboard holds no text: copy the table to convert first. Nothing was converted";
    // Each of the four tools refuses with the same caption.
    EXPECT_EQ(Lines(r.Out.begin() + static_cast<long>(converted), r.Out.begin() + static_cast<long>(converted) + 4),
              (Lines{refusal, refusal, refusal, refusal}));
    // The buffer read after the refusals equals the one before them.
    EXPECT_EQ(
        Lines(r.Out.begin() + static_cast<long>(converted) + 4, r.Out.begin() + static_cast<long>(2 * converted) + 4),
        json);
}

// The file buttons of the annual outputs and the statistics, each at its
// fixed place, with the page's fields.
TEST(AnnualToolsEndToEnd, AnnualAndStatisticsButtonsWriteTheirFiles)
{
    testsupport::TempDir dir;
    const fs::path root = dir.Path();
    const fs::path e = root / "drives" / "e";
    const fs::path output = e / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "output";
    // Only cell 2 has a file, which gives "1 of 1104 cells".
    WriteTable(output / "grid" / "10km" / "myrun" / "0002.annout.txt",
               {"h", "2000 0 0 0 0 1 1 1", "2001 10 20 30 40 3 5 9"});
    const fs::path sensitivity = e / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity";
    for (const char* variant : {"CChu", "CCeu", "FShu", "FSeu"})
        WriteTable(sensitivity / "RESULTS" / variant / "0003.annout.txt", {"h", "2010 4"});
    WriteTable(e / "4Mdata" / "YEARLY.TXT", annoutfixtures::YearlyTable());
    WriteTable(e / "4Mrun" / "result" / "FERT_DATE_1" / "RUN2016_WET only prec.txt",
               {"CELL\tPREC", "3\t12,5", "1104\t7.25"});
    const fs::path statistics = e / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
    // Cells 1 and 2 lie in HU120 with yields 4 and 6, giving a mean of 5, and the other cells are
    // in HU331.
    batchfixtures::Write1104RowTable(statistics / "meanYields2014-2017.csv", {"h"}, [](int cell) {
        return std::to_string(cell) + ";" +
               (cell == 1   ? "4"
                : cell == 2 ? "6"
                            : "5") +
               ";1;HU" + (cell <= 2 ? "120" : "331");
    });
    std::string header = "NUTS3;NAME", county = "HU120;x";
    for (int year = 1970; year <= 2018; ++year) {
        header += ";" + std::to_string(year);
        county += ";1000";
    }
    // HU120 has 1000 in every year from 1970 to 2018.
    WriteTable(statistics / "MaizeYield1970-2018NUTS3.csv", {header, county});
    // A single row: year 2016, cell 42, crop "repce" and amount 12.345.
    WriteTable(statistics / "100m-es_racshoz_mutragya.txt", {"h", "2016;42;repce;12.345"});
    // Created beforehand for the fertilization output.
    fs::create_directories(e / "4M100m");

    // "--decimal-separator ," makes the written tables use decimal commas. Buttons 45, 73 and 74
    // run without their captions being read, so four captions are expected.
    const TDriveResult r = Drive(root, {"--decimal-separator",
                                        ",",
                                        "set",
                                        "Edit34.Text=myrun",
                                        "click",
                                        "Button82",
                                        "get",
                                        "Label2.Caption",
                                        "click",
                                        "Button85",
                                        "get",
                                        "Label2.Caption",
                                        "set",
                                        "Edit4.Text=2",
                                        "set",
                                        "Edit5.Text=OUT",
                                        "set",
                                        "Edit6.Text=YEARLY.TXT",
                                        "click",
                                        "Button31",
                                        "get",
                                        "Label2.Caption",
                                        "click",
                                        "Button45",
                                        "click",
                                        "Button73",
                                        "click",
                                        "Button74",
                                        "click",
                                        "Button71",
                                        "get",
                                        "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, (Lines{"COMPLETE - 1 of 1104 cells", "COMPLETE - 1 of 1104 cells", "COMPLETE", "COMPLETE"}))
        << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(ReadTable(output / "myrun_tsoc.csv").at(2),
              "2;1,000000;2,000000;3,000000;4,000000;0,200000;0,400000;0,000000");
    // Row 2 × 50 + 49 of the table is cell 3's line with 50 in its second field.
    EXPECT_EQ(ReadTable(sensitivity / "DIFS.txt").at(2 * 50 + 49), "3;50;4,000000;4,000000;4,000000;4,000000;0;0;0;0");
    EXPECT_EQ(ReadTable(e / "4Mdata" / "OUT.csv").at(9), "10;10,00;10,00;1,00;1,00;10,00;10,00;10,00");
    // The precipitation grid must match the reference file byte for byte.
    EXPECT_TRUE(ReadFileBytes(e / "4Mrun" / "result" / "FERT_DATE_1" / "RUN2016 prec grid.csv") ==
                ReadFileBytes(Expected("prec_grid.csv")));
    // Cell 1's yield over its county mean: 4 / 5 = 0.8.
    EXPECT_EQ(ReadTable(statistics / "NUTS3dissaggr.csv").at(1), "1;0,80000000;1,00000000;HU120");
    // Cell 2's share 6 / 5 = 1.2 times HU120's 1000 gives 1200 in each year.
    EXPECT_EQ(ReadTable(statistics / "MaizeYieldDisAggr1970-2018.csv").at(2).substr(0, 22), "2;HU120;1200;1200;1200");
    // Written with a point and two decimals despite the comma setting.
    EXPECT_EQ(ReadTable(e / "4M100m" / "repce_fertilization_2016.csv"), (Lines{"ID;amount_kgN/ha", "42;12.34"}));
}

// "process" measures each cell's changes from its own 2000 and 2001 rows: a cell
// without them once took the bases of the cell before it and showed that cell's
// harvest and soil carbon changes; now they are empty, and the end text says so.
TEST(AnnualToolsEndToEnd, ProcessTakesEachCellsBasesFromItsOwnFile)
{
    testsupport::TempDir dir;
    const fs::path output =
        dir.Path() / "drives" / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "output";
    const fs::path run = output / "grid" / "10km" / "r";
    // Cell 1 has both base years, and cell 2 lacks 2000. Cell 3 has neither, and cell 4 has no
    // file at all.
    WriteTable(run / "0001.annout.txt", {"h", "2000 0 0 0 0 100 200 300", "2001 10 20 30 40 110 220 330"});
    WriteTable(run / "0002.annout.txt", {"h", "2001 10 20 30 40 1 2 3", "2002 10 20 30 40 1 2 4"});
    WriteTable(run / "0003.annout.txt", {"h", "2002 10 20 30 40 5 5 5"});
    // Without the decimal flag, the values below are written with points.
    const TDriveResult r = Drive(dir.Path(), {"set", "Edit34.Text=r", "click", "Button82", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Cells 2 and 3 lack a base row, which gives the count of 2; cell 4 has no file, so it is not
    // counted.
    EXPECT_EQ(r.Out, Lines{"COMPLETE - 3 of 1104 cells; 2 cells have no 2000 or 2001 row: their changes from that "
                           "year are left empty"});
    const Lines table = ReadTable(output / "r_tsoc.csv");
    // A header plus one row for each of the 1104 cells, including cells without a file.
    ASSERT_EQ(table.size(), 1105u);
    // Cell 2 leaves its harvest and cut fields empty but has a soil carbon change. Cell 3 leaves
    // all three empty, and cell 4, with no file, gets zeros.
    EXPECT_EQ(Lines(table.begin(), table.begin() + 5),
              (Lines{"ID;NPP;NEE;GPP;TER;HARVEST_C;CUT_C;TSOCchange",
                     "1;1.000000;2.000000;3.000000;4.000000;1.000000;2.000000;0.000000",
                     "2;2.000000;4.000000;6.000000;8.000000;;;0.100000", "3;1.000000;2.000000;3.000000;4.000000;;;",
                     "4;0.000000;0.000000;0.000000;0.000000;0.000000;0.000000;0.000000"}));
}

TEST(AnnualToolsEndToEnd, ScenarioMeansButtonReadsThePageFields)
{
    testsupport::TempDir dir;
    const fs::path base = dir.Path() / "drives" / "e" / "sens";
    // Files for every cell in RCP45RAW: cell 7 has 30 years and the others 31, with value cell +
    // year index.
    batchfixtures::WritePerCellFiles(base / "RCP45RAW", 1, 1104, TCellNaming::Padded4, "p", ".annout", [](int cell) {
        Lines lines = {"h"};
        for (int k = 1; k <= (cell == 7 ? 30 : 31); ++k)
            lines.push_back(std::to_string(2000 + k) + " " + std::to_string(cell + k) + " 0");
        return lines;
    });
    // The other three scenario folders are links to RCP45RAW, so all four read the same files.
    for (const char* scenario : {"RCP45", "RCP85RAW", "RCP85"})
        fs::create_directory_symlink(base / "RCP45RAW", base / scenario);
    // The "e:" path in Edit1 resolves under drives/e of the test root, where the files were
    // written.
    const TDriveResult r = Drive(dir.Path(), {"set", "Edit1.Text=e:\\sens\\", "set", "Edit37.Text=p", "set",
                                              "Edit38.Text=2", "click", "Button94", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, Lines{"COMPLETED"});
    // Without the decimal flag, the output must match the point reference.
    EXPECT_TRUE(ReadFileBytes(base / "maize_results.csv") == ReadFileBytes(Expected("maize_results_dot.csv")));
}

TEST(AnnualToolsEndToEnd, SoilOrganicMatterButtonReadsTheCurrentFolder)
{
    testsupport::TempDir dir;
    // The inputs sit in the test root itself, which is the program's current folder, and use
    // decimal commas.
    batchfixtures::Write1104RowTable(dir.Path() / "BD.csv", {"ID;BD30;BD60;BD90"},
                                     [](int cell) { return BulkDensityRow(cell, ','); });
    batchfixtures::WritePerCellFiles(dir.Path() / "annout", 1, 1104, TCellNaming::Plain, "", ".annout",
                                     [](int cell) { return SomFileOfCell(cell, ','); });
    const TDriveResult r =
        Drive(dir.Path(), {"--decimal-separator", ",", "click", "Button42", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, Lines{"COMPLETE"});
    // Compared with the comma reference file.
    EXPECT_TRUE(ReadFileBytes(dir.Path() / "SOMgridSIM.csv") == ReadFileBytes(Expected("SOMgridSIM_comma.csv")));
}

}  // namespace

namespace {

// The soil buttons of "MAKE SOIL INPUT": the selected ids' files, the two
// 10 km variants chained, and the crop-model files of the listed 100 m cells.
TEST(AnnualToolsEndToEnd, SoilVariantButtonsWriteTheirFiles)
{
    testsupport::TempDir dir;
    const fs::path e = dir.Path() / "drives" / "e";
    const fs::path soilGrid = e / "Tolvek SOIL GRID";
    // The selected name "top" with id 4711.
    WriteTable(soilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "top;4711"});
    WriteTable(soilGrid / "Tolvek_DB_GRID_TABLE1.csv", {"h", "4711;0;0;47.1;19.1;250", "5;0;0;47.2;19.2;600"});
    // The plain soil table has only 4711, while the corrected one also has cell 5.
    WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", batchfixtures::SoilRow(4711)});
    fs::create_directories(soilGrid / "Tolvek" / "selected");
    WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE_corrected2.csv",
               {"h", batchfixtures::SoilRow(4711), batchfixtures::SoilRow(5)});
    // Only cell 5 is listed, so its 100 m file is written and 4711's is not.
    WriteTable(e / "4M100m" / "ret es legelo_fertilization_2016.csv", {"ID;amount_kgN/ha", "5;12.3"});

    const fs::path tenKm =
        e / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "input" / "soil" / "grid" / "10km";
    Lines key;
    // Every key row ends in 77, which selects 77_calibSOIspinup.soi.
    for (int cell = 1; cell <= 1104; ++cell) key.push_back(std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;77");
    WriteTable(soilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", key);
    Lines rep;
    for (int k = 1; k <= 30; ++k) rep.push_back("123456REP-" + std::to_string(k) + "xxxxxx");
    WriteTable(soilGrid / "USDA" / "3reps" / "77_calibSOIspinup.soi", rep);
    batchfixtures::WritePerCellFiles(tenKm, 1, 1104, TCellNaming::Padded4, "10km", ".soi", [](int cell) {
        Lines lines;
        for (int k = 1; k <= 57; ++k) lines.push_back("c" + std::to_string(cell) + " l" + std::to_string(k));
        // Index 46 holds the heading line of the soil composition block.
        lines[46] = "SOIL COMPOSITION AND CHARACTERISTIC VALUES (-9999: no measured data)";
        return lines;
    });
    // No "3type\" or "euptf\" folder: the tools make the folders they write into.
    Lines ptf = {"header"};
    for (int cell = 1; cell <= 1104; ++cell)
        ptf.push_back(std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13");
    WriteTable(e / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt", ptf);

    // Four buttons, each followed by a read of its caption.
    const TDriveResult r =
        Drive(dir.Path(), {"click", "Button69", "get", "Label2.Caption", "click", "Button77", "get", "Label2.Caption",
                           "click", "Button84", "get", "Label2.Caption", "click", "Button72", "get", "Label2.Caption"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Out, (Lines{"COMPLETE", "COMPLETE", "COMPLETE", "COMPLETE"}));
    const Lines top = ReadTable(soilGrid / "Tolvek" / "selected" / "top.soi");
    ASSERT_EQ(top.size(), 57u);
    EXPECT_EQ(top[0], "SOILPROP FILE - MuSo6, site/cell: top 4711");
    EXPECT_EQ(top[44].substr(0, 2), "70");
    const Lines ptfFile = ReadTable(tenKm / "euptf" / "10km1104.soi");
    ASSERT_EQ(ptfFile.size(), 57u);
    // The first line is the cell's own first line with the EU-PTF note added.
    EXPECT_EQ(ptfFile[0], "c1104 l1 EU-PTF estimated THS, FC, WP");
    EXPECT_EQ(ptfFile[13], "REP-14xx");
    EXPECT_EQ(ptfFile[51].substr(0, 16), "0.453   0.453   ");
    EXPECT_TRUE(fs::exists(e / "4M100m" / "soil" / "5.soi"));
    EXPECT_FALSE(fs::exists(e / "4M100m" / "soil" / "4711.soi"));
}

// "Tolvek SOIL selected ID" with a selected id the grid table lacks ends before
// its first file, naming the grid table; stopped at its third file by a file
// that cannot be made, it says so and how many of the selected files it wrote
// before it; those two files are complete and stay.
TEST(AnnualToolsEndToEnd, SelectedSoilFilesStoppedPartWaySayHowManyWereWritten)
{
    struct TCase {
        const char* Name;
        // When this is false, the grid table lacks id 30 and the run stops before writing
        // anything.
        bool ThirdInGrid;         // the grid table has a row for id 30
        // When this is true, a folder stands where c.soi would go, so creating it fails after
        // a.soi and b.soi.
        bool ThirdFileIsAFolder;  // "c.soi" is a folder, so it cannot be written
        // The whole error text expected on the error stream.
        const char* Error;
    };
    const TCase cases[] = {
        // Checked before the first file, naming the grid table that lacks the id.
        {"id missing from the grid table", false, false,
         "error: \"drives/e/Tolvek SOIL GRID/Tolvek_DB_GRID_TABLE1.csv\" has no row for id 30 (read to its end, line "
         "3); "
         "the id is selected and in file \"drives/e/Tolvek SOIL GRID/Tolvek_DB_SOIL_TABLE.csv\", line 4\n"},
        {"file that cannot be made", true, true,
         "error: I/O error 21: cannot create \"drives/e/Tolvek SOIL GRID/Tolvek/selected/c.soi\": Is a directory; "
         "2 of 3 files were written before it\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        testsupport::TempDir dir;
        const fs::path soilGrid = dir.Path() / "drives" / "e" / "Tolvek SOIL GRID";
        const fs::path selected = soilGrid / "Tolvek" / "selected";
        WriteTable(soilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "a;10", "b;20", "c;30"});
        Lines grid = {"h", "10;0;0;47.1;19.1;250", "20;0;0;47.2;19.2;600"};
        if (c.ThirdInGrid) grid.push_back("30;0;0;47.3;19.3;100");
        WriteTable(soilGrid / "Tolvek_DB_GRID_TABLE1.csv", grid);
        WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE.csv",
                   {"h", batchfixtures::SoilRow(10), batchfixtures::SoilRow(20), batchfixtures::SoilRow(30)});
        fs::create_directories(selected);
        // The third file fails to open after the first two are written.
        if (c.ThirdFileIsAFolder) fs::create_directories(selected / "c.soi");

        const TDriveResult r = Drive(dir.Path(), {"click", "Button69"});
        // Status 1 in both cases.
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, c.Error);
        if (c.ThirdFileIsAFolder) {
            // The two files written before the failure are complete, with 57 lines each.
            for (const char* name : {"a.soi", "b.soi"}) EXPECT_EQ(ReadTable(selected / name).size(), 57u) << name;
            EXPECT_EQ(e2e::FileCount(selected), 3u);
        } else {
            // The missing id is found before any file is written, so the folder stays empty.
            EXPECT_EQ(e2e::FileCount(selected), 0u);
        }
    }
}

}  // namespace
