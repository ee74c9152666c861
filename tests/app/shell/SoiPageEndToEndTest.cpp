// End-to-end tests of the "SOI file maker" page through tolvek-drive: the soil-property files and the status bar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

const fs::path SoiFolder = fs::path("input") / "soil" / "grid" / "10km";

void PutInputs(const fs::path& dir)
{
    testsupport::WriteFileBytes(dir / "SOImaker_data.csv", e2e::SoilParameterFileOf1104Cells());
    testsupport::WriteFileBytes(
        dir / "chemparselector.csv",
        e2e::StretchedTable(ReadFileBytes(e2e::Fixture("soi10km/chemparselector.csv")), 0, 1104));
}

std::string CellFile(int cell)
{
    char name[32];
    std::snprintf(name, sizeof name, "10km%04d.soi", cell);
    return name;
}

struct TSoiCase {
    const char* Separator;
    bool UseSelector;
    const char* ExpectedPrefix;
};

class SoiPageEndToEnd : public ::testing::TestWithParam<TSoiCase> {};

// The boxes list the sets found in the file at start; the user picks the hydraulic set
// "A" (whose block follows the one of "AB") and the chemical set "alföld".
TEST_P(SoiPageEndToEnd, ChosenSetsGiveTheExpectedFilesAndTheStatusBarSaysComplete)
{
    const TSoiCase& c = GetParam();
    TempDir dir;
    PutInputs(dir.Path());
    std::vector<std::string> steps = {"--decimal-separator",
                                      c.Separator,
                                      "get",
                                      "pCB.Items.Count",
                                      "get",
                                      "pCB.Text",
                                      "get",
                                      "cCB.Items[1]",
                                      "set",
                                      "pCB.ItemIndex=1",
                                      "set",
                                      "cCB.ItemIndex=1"};
    if (c.UseSelector) steps.insert(steps.end(), {"click", "cpscb"});
    steps.insert(steps.end(), {"click", "Button36", "get", "SB.Panels[0].Text", "get", "Label2.Caption"});
    TDriveResult r = Drive(dir.Path(), steps);
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    // The status bar ends with what was written where; the hidden label keeps "COMPLETE".
    EXPECT_EQ(r.Out, (std::vector<std::string>{"2", "AB", "alföld", "COMPLETE: 1104 files in input/soil/grid/10km/",
                                               "COMPLETE"}));
    EXPECT_EQ(e2e::FileCount(dir.Path() / SoiFolder), 1104u);
    for (int cell = 1; cell <= 4; ++cell) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "soi10km/%s_%04d.soi", c.ExpectedPrefix, cell);
        SCOPED_TRACE(expected);
        EXPECT_EQ(ReadFileBytes(dir.Path() / SoiFolder / CellFile(cell)), ReadFileBytes(e2e::Fixture(expected)));
    }
}

INSTANTIATE_TEST_SUITE_P(SeparatorsAndSelector, SoiPageEndToEnd,
                         ::testing::Values(TSoiCase{".", false, "expected_dot"},
                                           TSoiCase{",", true, "expected_dot_selector"}));

// A set whose block is missing, or a missing parameter file, ends the action with a
// message and writes nothing.
TEST(SoiPageEndToEndFaults, AMissingSetOrParameterFileEndsWithAMessageAndNoFile)
{
    TempDir dir;
    PutInputs(dir.Path());
    TDriveResult r = Drive(dir.Path(), {"set", "pCB.Text=NONE", "click", "Button36"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "error: \"SOImaker_data.csv\": no hydraulic block \"HYDR_NONE\"\n");
    EXPECT_FALSE(fs::exists(dir.Path() / SoiFolder));

    fs::remove(dir.Path() / "SOImaker_data.csv");
    r = Drive(dir.Path(), {"click", "Button36"});
    EXPECT_EQ(r.Status, 1);
    // Named as it lies in the working folder, as the other messages name it.
    EXPECT_EQ(r.Err, "error: I/O error 2: \"SOImaker_data.csv\" not found\n");
    EXPECT_FALSE(fs::exists(dir.Path() / SoiFolder));
}

// A set box left blank (the page started before the parameter file was there) used to
// take the first set of the file without a word, and a part of a name the first set
// it is a part of: a blank box is refused naming it, and a name matches a set only
// whole. The earlier files stay as they were.
TEST(SoiPageEndToEndFaults, ABlankSetBoxOrAPartOfASetNameIsRefusedBeforeAnyFile)
{
    struct TCase {
        const char* Hydraulic;
        const char* Chemical;
        const char* Message;
    };
    const TCase cases[] = {
        {"", "", "No set is chosen in \"HYDRAULIC property set:\"; choose one of the sets of \"SOImaker_data.csv\""},
        {"AB", " ", "No set is chosen in \"CHEMICAL property set:\"; choose one of the sets of \"SOImaker_data.csv\""},
        {"AB", "alf", "\"SOImaker_data.csv\": no chemical block \"CHEM_alf\" after the hydraulic block \"HYDR_AB\""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        TempDir dir;
        PutInputs(dir.Path());
        const std::string earlier = "an earlier run's file\r\n";
        testsupport::WriteFileBytes(dir.Path() / SoiFolder / CellFile(1), earlier);
        const TDriveResult r = Drive(dir.Path(), {"set", std::string("pCB.Text=") + c.Hydraulic, "set",
                                                  std::string("cCB.Text=") + c.Chemical, "click", "Button36"});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, "error: " + std::string(c.Message) + "\n");
        EXPECT_EQ(ReadFileBytes(dir.Path() / SoiFolder / CellFile(1)), earlier);
        EXPECT_EQ(e2e::FileCount(dir.Path() / SoiFolder), 1u);
    }
}

// A short soil row or a field that is not a number would give files with blank
// values or a 0 the model takes as data: the whole input is checked before the
// first file, and the action names the file, line, field and value.
TEST(SoiPageEndToEndFaults, AShortRowOrATextInANumberFieldIsRefusedBeforeAnyFile)
{
    struct TCase {
        int Line;             // line of the parameter file replaced
        const char* Row;      // its new text; "" keeps it
        const char* Field13;  // new bulk density of layer 1, when not null
        const char* Message;
    };
    const TCase cases[] = {
        {5, "1;0;0", nullptr, "\"SOImaker_data.csv\" line 5: the row has 3 fields; field 5 (elevation) is missing"},
        {4, "", "abc", "\"SOImaker_data.csv\" line 4: field 13 (bulk density of layer 1) 'abc' is not a number"},
        {1106, "", "1x50",
         "\"SOImaker_data.csv\" line 1106: field 13 (bulk density of layer 1) '1x50' is not a number"},
        // Row 2 of the first chemical block, after the soil rows and two hydraulic blocks.
        {3321, "abc;9;9", nullptr,
         "\"SOImaker_data.csv\" line 3321: field 1 (chemical set column 1) 'abc' is not a number"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        TempDir dir;
        PutInputs(dir.Path());
        std::vector<std::string> lines = e2e::SplitLines(ReadFileBytes(dir.Path() / "SOImaker_data.csv"), "\r\n");
        std::string& row = lines[static_cast<std::size_t>(c.Line - 1)];
        if (*c.Row != '\0') row = c.Row;
        if (c.Field13 != nullptr) {
            std::vector<std::string> fields = e2e::SplitLines(row, ";");
            fields[12] = c.Field13;
            row.clear();
            for (std::size_t k = 0; k < fields.size(); ++k) row += (k > 0 ? ";" : "") + fields[k];
        }
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        testsupport::WriteFileBytes(dir.Path() / "SOImaker_data.csv", bytes);

        TDriveResult r = Drive(dir.Path(), {"click", "Button36", "get", "SB.Panels[0].Text"});
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Err, "error: " + std::string(c.Message) + "\n");
        EXPECT_EQ(e2e::FileCount(dir.Path() / SoiFolder), 0u);
    }
}

}  // namespace
