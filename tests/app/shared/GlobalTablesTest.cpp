// Tests of the global tables, the output-variable lists and the loaders of the optional start-up files.
#include "app/shared/GlobalTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/shared/Unit2.h"
#include "app/shell/StartupData.h"
#include "app/writers/OutputLists.h"
#include "app/writers/ParameterSetNames.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnreadableFileScope.h"

namespace {

using testsupport::CurrentDirScope;
using testsupport::TempDir;
using testsupport::TestDataDir;
using testsupport::UnreadableFileScope;

// Cuts a row at every ";" and keeps empty fields, so a row gives one more field than it has
// separators: "1;;x" gives "1", "", "x", and a row ending in ";" gives a last empty field.
std::vector<std::string> Split(const std::string& row)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Each search starts just past the last separator found, so every field is the text between
    // two neighbouring separators.
    for (std::size_t at = row.find(';'); at != std::string::npos; at = row.find(';', start)) {
        fields.push_back(row.substr(start, at - start));
        start = at + 1;
    }
    // The text after the last separator, or the whole row if it has none, is always pushed, so
    // even an empty row gives one field.
    fields.push_back(row.substr(start));
    return fields;
}

// The three tables are globals shared by every test; emptying them first lets a later check prove
// that the call under test filled them, not an earlier test.
void ClearGlobalTables()
{
    app::SoiCommentTable.fill({});
    app::BaseTable10km.fill({});
    app::CellSelectorTable.fill({});
}

// Samples one entry per kind (a comment, the base header's start, base row 1104's id and selector
// row 1104) as proof of a fill; it does not check every row.
bool GlobalTablesFilled()
{
    return app::SoiCommentTable[1] == "(prop.) denitrification rate per g of CO2 respiration of SOM" &&
           app::BaseTable10km[0].rfind("id10km;id100m;", 0) == 0 && app::BaseTable10km[1104].rfind("1104;", 0) == 0 &&
           app::CellSelectorTable[1104] == "48.5;21.6;171;1;HU311;8.59";
}

// Every test starts from tables that are emptied and then filled, so no test depends on what an
// earlier one changed.
class GlobalTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearGlobalTables();
        app::FillGlobalTables();
    }
};

// ---------------------------------------------------------------------------
// SoiCommentTable

TEST_F(GlobalTables, SoiCommentTableHoldsFiftyTwoCommentsFromEntryOne)
{
    // Comments are numbered from 1, so entry 0 stays empty.
    EXPECT_EQ(app::SoiCommentTable[0], "");
    EXPECT_EQ(app::SoiCommentTable[7], "(m)     e-folding depth of decomposition rate depth scalar");
    EXPECT_EQ(app::SoiCommentTable[11], "(prop.) fraction of dissolved part of SOIL4 organic matter");
    EXPECT_EQ(app::SoiCommentTable[16], "(ppm)   critical value of dissolved N and C in bottom (inactive layer)");
    EXPECT_EQ(app::SoiCommentTable[17], "(prop)    respiration fractions for fluxes between compartments (l1s1)");
    EXPECT_EQ(app::SoiCommentTable[22], "(prop)    respiration fractions for fluxes between compartments (s3s4)");
    EXPECT_EQ(app::SoiCommentTable[32], "(DIM)     soil CH4 emission bulk density dependence parameter2");
    EXPECT_EQ(app::SoiCommentTable[36], "(DIM)     soil CH4 emission soil water content dependence parameter4");
    EXPECT_EQ(app::SoiCommentTable[42],
              "(dimless) measured runoff curve number (-9999: no measured data, model estimation)");
    EXPECT_EQ(app::SoiCommentTable[52], "(cm/day)  hydraulic condictivity at saturation");
    // Entries 1 to 52 hold text and 53 to 100 are empty, so the table must have at least 101
    // entries.
    for (int i = 1; i <= 52; ++i) EXPECT_FALSE(app::SoiCommentTable[i].empty()) << i;
    for (int i = 53; i <= 100; ++i) EXPECT_TRUE(app::SoiCommentTable[i].empty()) << i;
}

// ---------------------------------------------------------------------------
// BaseTable10km

TEST_F(GlobalTables, BaseTableHasTheHeaderAndTheTellingRows)
{
    // Twelve cell columns, then ten columns for each of four layers with the layer after the name
    // ("bd0to30"), make 12 + 40 = 52 columns.
    std::string header = "id10km;id100m;lat;long;elev;landuse;nuts3;Tavg;dTavg;USDA12;USDA3;soildepth";
    for (const char* layer : {"0to30", "30to60", "60to100", "100to200"})
        for (const char* column : {"bd", "som", "lime", "ph", "sand", "silt", "clay", "sat", "fc", "wp"})
            header += std::string(";") + column + layer;
    EXPECT_EQ(app::BaseTable10km[0], header);

    // rfind(prefix, 0) == 0 only asks whether the row starts with the prefix, so the rest of a
    // long row is not spelled out.
    EXPECT_EQ(app::BaseTable10km[1].rfind(
                  "1;26410;45.8;17.9;97;3;HU231;11.00;10.31;5;2;300;1.363;2.3;0.1;6.7;23;52;23;0.493;0.322;0.146;", 0),
              0u);
    EXPECT_EQ(app::BaseTable10km[1104].rfind("1104;10977225;48.5;21.6;171;1;HU311;8.59;9.83;4;2;300;", 0), 0u);
    // Field 11 is soildepth and field 5 is landuse; rows 456 and 732 hold land use 0 here, which
    // the selector rows replace.
    EXPECT_EQ(Split(app::BaseTable10km[44])[11], "79");
    EXPECT_EQ(Split(app::BaseTable10km[456])[5], "0");
    EXPECT_EQ(Split(app::BaseTable10km[732])[5], "0");
}

TEST_F(GlobalTables, EveryBaseTableRowHasFiftyTwoColumnsInTheirFormats)
{
    const std::regex integer("[0-9]+"), lat("4[5-8]\\.[0-9]"), lon("(1[6-9]|2[0-2])\\.[0-9]"), landuse("[0-3]"),
        nuts3("HU[0-9]{3}"), twoDecimals("-?[0-9]+\\.[0-9]{2}"), threeDecimals("[0-9]\\.[0-9]{3}"),
        oneDecimal("[0-9]+\\.[0-9]"), fraction("0\\.[0-9]{3}");
    // Formats of the ten columns of a soil layer.
    const std::vector<const std::regex*> layer = {&threeDecimals, &oneDecimal, &oneDecimal, &oneDecimal, &integer,
                                                  &integer,       &integer,    &fraction,   &fraction,   &fraction};
    // The size check is an ASSERT because the later f[51] would be out of range on a short row; it
    // stops the test at the first bad row.
    for (int n = 1; n <= app::CellCount10km; ++n) {
        const std::string& row = app::BaseTable10km[n];
        const std::vector<std::string> f = Split(row);
        ASSERT_EQ(f.size(), 52u) << "row " << n;
        EXPECT_EQ(f[0], std::to_string(n));
        EXPECT_TRUE(std::regex_match(f[1], integer)) << row;
        // id100m is an integer no greater than 11059795.
        EXPECT_LE(std::stol(f[1]), 11059795) << row;
        // Latitude must have one decimal and lie from 45.8 to 48.5; the pattern alone would allow
        // 45.0 to 48.9.
        EXPECT_TRUE(std::regex_match(f[2], lat) && std::stod(f[2]) >= 45.8 && std::stod(f[2]) <= 48.5) << row;
        EXPECT_TRUE(std::regex_match(f[3], lon) && std::stod(f[3]) >= 16.2 && std::stod(f[3]) <= 22.8) << row;
        EXPECT_TRUE(std::regex_match(f[4], integer)) << row;
        EXPECT_TRUE(std::regex_match(f[5], landuse)) << row;
        EXPECT_TRUE(std::regex_match(f[6], nuts3)) << row;
        EXPECT_TRUE(std::regex_match(f[7], twoDecimals) && std::regex_match(f[8], twoDecimals)) << row;
        EXPECT_TRUE(std::regex_match(f[11], integer) && std::stoi(f[11]) <= 300) << row;
        // Layer columns run from 12 to 51, and (column - 12) % 10 picks the format; e.g. column 16
        // gives 4, the integer format of sand in 0to30. The message prints column + 1 to count
        // from 1.
        for (int column = 12; column < 52; ++column)
            EXPECT_TRUE(std::regex_match(f[column], *layer[(column - 12) % 10])) << row << " column " << column + 1;
        // The texture classes are those of the topsoil's composition.
        const double sand = std::stod(f[16]), silt = std::stod(f[17]), clay = std::stod(f[18]);
        // Fields 16 to 18 are the sand, silt and clay of the 0to30 layer, so USDA12 and USDA3 must
        // equal the texture classes of that composition with 12 and 3 classes.
        EXPECT_EQ(f[9], std::to_string(app::UsdaTextureClass(12, sand, silt, clay))) << row;
        EXPECT_EQ(f[10], std::to_string(app::UsdaTextureClass(3, sand, silt, clay))) << row;
    }
}

// ---------------------------------------------------------------------------
// CellSelectorTable

TEST_F(GlobalTables, CellSelectorRowsAreBaseColumnsThreeToEightInShortestFormExceptTwoLandUses)
{
    // Numbers lose trailing zeros: Tavg "11.00" becomes "11" and longitude "18.0" becomes "18".
    EXPECT_EQ(app::CellSelectorTable[1], "45.8;17.9;97;3;HU231;11");
    EXPECT_EQ(app::CellSelectorTable[2], "45.8;18;95;1;HU231;11.09");
    EXPECT_EQ(app::CellSelectorTable[1104], "48.5;21.6;171;1;HU311;8.59");

    // Parsing and printing with the same settings makes the expected text depend only on the
    // shortest form that FloatToStr prints.
    rtl::TFormatSettings point = rtl::DefaultFormatSettings();
    auto shortest = [&](const std::string& number) { return rtl::FloatToStr(rtl::StrToFloat(number, point), point); };
    for (int n = 1; n <= app::CellCount10km; ++n) {
        const std::vector<std::string> b = Split(app::BaseTable10km[n]);
        std::string landuse = b[5];
        // Only cells 456 and 732 differ from the base table: their base land use is 0, but the
        // selector holds 1 and 3.
        if (n == 456) landuse = "1";
        if (n == 732) landuse = "3";
        // Expected row is lat;long;elev;landuse;nuts3;Tavg; elevation and NUTS3 code are copied as
        // they are, and the three decimal columns are reduced to shortest form.
        const std::string expected =
            shortest(b[2]) + ";" + shortest(b[3]) + ";" + b[4] + ";" + landuse + ";" + b[6] + ";" + shortest(b[7]);
        EXPECT_EQ(app::CellSelectorTable[n], expected) << "cell " << n;
    }
}

TEST_F(GlobalTables, Cell456ReadsLandUseZeroFromTheBaseTableAndOneFromTheSelector)
{
    // SharedFields counts from 1: land use is field 5 counted from 0 in the base row, so
    // SharedFields[6], and the fourth field of the selector row, so SharedFields[4].
    app::SplitFields(app::BaseTable10km[456], ';');
    EXPECT_EQ(app::SharedFields[6], "0");
    // Each split replaces SharedFields, so each check must follow its own split.
    app::SplitFields(app::CellSelectorTable[456], ';');
    EXPECT_EQ(app::SharedFields[4], "1");
}

TEST_F(GlobalTables, FillingAgainGivesTheSameTables)
{
    // Copies taken before the second fill; equality shows that filling again overwrites each entry
    // instead of adding to it.
    const auto base = app::BaseTable10km;
    const auto selector = app::CellSelectorTable;
    app::FillGlobalTables();
    EXPECT_EQ(app::BaseTable10km, base);
    EXPECT_EQ(app::CellSelectorTable, selector);
}

// ---------------------------------------------------------------------------
// Output-variable lists

TEST(OutputLists, DefaultsAreTheFormsFiftySixDailyAndSixAnnualItems)
{
    const app::TOutputLists& lists = app::DefaultOutputLists();
    ASSERT_EQ(lists.Daily.size(), 56u);
    EXPECT_EQ(lists.Daily[0], "2502      actual development phase");
    EXPECT_EQ(lists.Daily[11], "204       water leached from rootzone (kgH2O/m2)");
    EXPECT_EQ(lists.Daily[12], "2603      swc1 (m3/m3)");
    EXPECT_EQ(lists.Daily[21], "2612      swc10 (m3/m3)");
    EXPECT_EQ(lists.Daily[22], "50        soiltemp1 (°C)");
    EXPECT_EQ(lists.Daily[31], "59        soiltemp10 (°C)");
    // Trailing spaces and tabs are kept as part of the items.
    EXPECT_EQ(lists.Daily[49], "3031      cumulative management related C loss (kgC/m2) ");
    EXPECT_EQ(lists.Daily[50], "3058      total vegetation C (kgC/m2)\t");
    EXPECT_EQ(lists.Daily[52], "3060      total litter C (kgC/m2)\t");
    EXPECT_EQ(lists.Daily[55], "1532      total mineral NO3 in the soil (kgN/m2)");
    // The first ten characters hold a code padded with spaces, and character 10 starts the text:
    // "2502" plus six spaces gives ten, so item[10] is 'a'.
    const std::regex codeColumn("[0-9]+ +");
    for (const std::string& item : lists.Daily) {
        EXPECT_TRUE(std::regex_match(item.substr(0, 10), codeColumn)) << item;
        EXPECT_NE(item[10], ' ') << item;
    }

    EXPECT_EQ(lists.Annual, (std::vector<std::string>{"3022      NPP (kgC/m2)", "3024      NEE (kgC/m2)",
                                                      "3025      GPP (kgC/m2)", "3029      TER (kgC/m2)",
                                                      "3031      cumulative management related C loss (kgC/m2)",
                                                      "3061      TSOC (kgC/m2)"}));
}

TEST(OutputLists, ReadsDailyItemsUpToTheMarkerAndAnnualItemsAfterIt)
{
    app::TOutputLists lists = app::DefaultOutputLists();
    // The lists are read into lists already holding the defaults, so the check shows that reading
    // the file replaces both lists.
    ASSERT_TRUE(app::ReadOutputsFile((TestDataDir() / "app" / "outputs.txt").string(), lists));
    EXPECT_EQ(lists.Daily,
              (std::vector<std::string>{"2502      actual development phase", "50        soiltemp1 (°C)"}));
    EXPECT_EQ(lists.Annual, (std::vector<std::string>{"3022      NPP (kgC/m2)"}));
}

TEST(OutputLists, MarkerOnTheLastLineOrNoMarkerLeavesTheAnnualListEmpty)
{
    TempDir dir;
    // One file ends in the marker and uses CRLF; the other has no marker, LF endings, a blank line
    // and no final newline. In both the heading and the blank line are dropped.
    testsupport::WriteFileBytes(dir.Path() / "marker-last.txt", "heading\r\n2502      a\r\n3054      b\r\nOUTPUTS\r\n");
    testsupport::WriteFileBytes(dir.Path() / "no-marker.txt", "heading\n2502      a\n\n3054      b");
    for (const char* name : {"marker-last.txt", "no-marker.txt"}) {
        app::TOutputLists lists = app::DefaultOutputLists();
        ASSERT_TRUE(app::ReadOutputsFile(dir.File(name), lists)) << name;
        EXPECT_EQ(lists.Daily, (std::vector<std::string>{"2502      a", "3054      b"})) << name;
        // The defaults hold six annual items, so an empty list shows the reader cleared them, not
        // that it left them alone.
        EXPECT_TRUE(lists.Annual.empty()) << name;
    }
}

TEST(OutputLists, AMissingFileLeavesTheListsAlone)
{
    TempDir dir;
    app::TOutputLists lists = app::DefaultOutputLists();
    // A missing file returns false and leaves both lists at their defaults.
    EXPECT_FALSE(app::ReadOutputsFile(dir.File("outputs.txt"), lists));
    EXPECT_EQ(lists.Daily, app::DefaultOutputLists().Daily);
    EXPECT_EQ(lists.Annual, app::DefaultOutputLists().Annual);
}

// ---------------------------------------------------------------------------
// Parameter-set names

// A set name ends at the first ";" of its line: the boxes once showed the fields
// after it as part of the name ("Rawls-Brakensiek;0.45;0.32"), which the block
// lookup then had to be given whole.
TEST(ParameterSetNames, TakesTheTextAfterThePrefixOfEveryHydrAndChemLineUpToItsFirstSeparator)
{
    app::TParameterSetNames names;
    ASSERT_TRUE(app::ReadParameterSetNames((TestDataDir() / "app" / "SOImaker_data.csv").string(), names));
    // The names show that a line with an empty name still gives an entry, a 100-character name is
    // kept whole, and one name can be in both lists.
    EXPECT_EQ(names.Hydraulic, (std::vector<std::string>{"Rawls-Brakensiek", "Wösten (EU-HYPRES)", "", "CHEM_both"}));
    EXPECT_EQ(names.Chemical,
              (std::vector<std::string>{"Mészlepedékes csernozjom", std::string(100, 'x'), "CHEM_both"}));
}

TEST(ParameterSetNames, AFileWithoutChemLinesGivesNoChemicalSets)
{
    app::TParameterSetNames names;
    ASSERT_TRUE(
        app::ReadParameterSetNames((TestDataDir() / "app" / "SOImaker_data_hydraulic_only.csv").string(), names));
    EXPECT_EQ(names.Hydraulic, (std::vector<std::string>{"only hydraulic", "second"}));
    EXPECT_TRUE(names.Chemical.empty());
}

TEST(ParameterSetNames, AMissingFileLeavesTheNamesAlone)
{
    TempDir dir;
    // The names are preset to "kept" so the check can tell an untouched object from a cleared one.
    app::TParameterSetNames names{{"kept"}, {}};
    EXPECT_FALSE(app::ReadParameterSetNames(dir.File("SOImaker_data.csv"), names));
    EXPECT_EQ(names.Hydraulic, (std::vector<std::string>{"kept"}));
}

// ---------------------------------------------------------------------------
// Loading at start

void CopyFixture(const char* fixture, const std::filesystem::path& to)
{
    // With the default options copy_file throws if the target exists, so each fixture is copied
    // into a fresh directory.
    std::filesystem::copy_file(TestDataDir() / "app" / fixture, to);
}

void CopyBothOptionalFiles(const std::filesystem::path& dir)
{
    CopyFixture("outputs.txt", dir / "outputs.txt");
    CopyFixture("SOImaker_data.csv", dir / "SOImaker_data.csv");
}

// Loads the start-up data of the current directory `dir` with its `file` unreadable: the
// load must fail with an input/output error naming that file.
void ExpectLoadFailsNaming(const std::filesystem::path& dir, const std::string& file, app::TStartupData& data)
{
    // The file stays unreadable while `unreadable` lives, which covers the load below.
    UnreadableFileScope unreadable(dir / file);
    try {
        // Only EInOutError is caught; any other exception escapes and fails the test.
        app::LoadStartupData(data);
        ADD_FAILURE() << "no error for an unreadable " << file;
    } catch (const rtl::EInOutError& e) {
        // The message must name the file that could not be read, not just report a failure.
        EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
    }
}

TEST(LoadStartupData, WithoutTheOptionalFilesFillsTheTablesAndKeepsTheDefaults)
{
    TempDir dir;
    // LoadStartupData looks for its optional files in the current directory, so the test moves
    // into an empty temporary one.
    CurrentDirScope inDir(dir.Path());
    ClearGlobalTables();
    app::TStartupData data;
    app::LoadStartupData(data);
    EXPECT_TRUE(GlobalTablesFilled());
    EXPECT_FALSE(data.OutputsFileRead);
    EXPECT_FALSE(data.ParameterSetsRead);
    // With no optional files the defaults of 56 daily and 6 annual items stay.
    EXPECT_EQ(data.OutputLists.Daily.size(), 56u);
    EXPECT_EQ(data.OutputLists.Annual.size(), 6u);
    EXPECT_TRUE(data.ParameterSets.Hydraulic.empty());
    EXPECT_TRUE(data.ParameterSets.Chemical.empty());
}

TEST(LoadStartupData, ReadsBothOptionalFilesOfTheCurrentDirectory)
{
    TempDir dir;
    CopyBothOptionalFiles(dir.Path());
    CurrentDirScope inDir(dir.Path());
    ClearGlobalTables();
    app::TStartupData data;
    app::LoadStartupData(data);
    EXPECT_TRUE(GlobalTablesFilled());
    EXPECT_TRUE(data.OutputsFileRead);
    EXPECT_EQ(data.OutputLists.Daily.size(), 2u);
    EXPECT_EQ(data.OutputLists.Annual, (std::vector<std::string>{"3022      NPP (kgC/m2)"}));
    EXPECT_TRUE(data.ParameterSetsRead);
    EXPECT_EQ(data.ParameterSets.Hydraulic.size(), 4u);
    EXPECT_EQ(data.ParameterSets.Chemical.size(), 3u);
}

TEST(LoadStartupData, AnUnreadableOutputsFileStillLetsTheFixedTablesBeFilled)
{
    TempDir dir;
    CopyBothOptionalFiles(dir.Path());
    CurrentDirScope inDir(dir.Path());
    ClearGlobalTables();
    app::TStartupData data;
    // The fixed tables are filled before outputs.txt is read; the failed read leaves the defaults
    // whole, and the parameter file, read after it, is never reached.
    ExpectLoadFailsNaming(dir.Path(), "outputs.txt", data);
    EXPECT_TRUE(GlobalTablesFilled());
    EXPECT_FALSE(data.OutputsFileRead);
    EXPECT_EQ(data.OutputLists.Daily, app::DefaultOutputLists().Daily);  // not half-replaced
    EXPECT_FALSE(data.ParameterSetsRead);                                // the later step is not done
}

TEST(LoadStartupData, AnUnreadableParameterFileStillLetsTheFixedTablesBeFilled)
{
    TempDir dir;
    CopyBothOptionalFiles(dir.Path());
    CurrentDirScope inDir(dir.Path());
    ClearGlobalTables();
    app::TStartupData data;
    ExpectLoadFailsNaming(dir.Path(), "SOImaker_data.csv", data);
    EXPECT_TRUE(GlobalTablesFilled());
    // Here outputs.txt was read first (two daily items), and only the parameter step failed,
    // leaving its sets empty.
    EXPECT_TRUE(data.OutputsFileRead);
    EXPECT_EQ(data.OutputLists.Daily.size(), 2u);
    EXPECT_FALSE(data.ParameterSetsRead);
    EXPECT_TRUE(data.ParameterSets.Hydraulic.empty());
}

}  // namespace
