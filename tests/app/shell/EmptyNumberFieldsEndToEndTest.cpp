// Batch tools driven through tolvek-drive over an input where one field read as a number is empty: each is refused naming the file, line and field, and the earlier output stays.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using emptyfields::TEmptyFieldCase;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

std::vector<TEmptyFieldCase> AllCases()
{
    std::vector<TEmptyFieldCase> cases;
    for (auto group : {emptyfields::SoilToolCases, emptyfields::TableToolCases, emptyfields::WriterCases})
        for (TEmptyFieldCase& c : group()) cases.push_back(std::move(c));
    return cases;
}

// True when `text` names line `line` and not a longer number beginning with it.
bool Names(const std::string& text, const std::string& wanted)
{
    for (std::size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
        const std::size_t after = at + wanted.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
    }
    return false;
}

class EmptyNumberFieldsEndToEnd : public ::testing::TestWithParam<TEmptyFieldCase> {};

// An empty field a tool reads as a number used to read as 0, and the tool wrote
// its rows or files from it and said COMPLETE. It is now refused naming the table
// with its folder, the line and the field, before the first file is written: the
// earlier run's file stays byte for byte, and no file is added beside it.
TEST_P(EmptyNumberFieldsEndToEnd, AnEmptyNumberFieldIsRefusedNamingItAndTheEarlierOutputStays)
{
    const TEmptyFieldCase& c = GetParam();
    TempDir dir;
    const std::string earlier = "an earlier run's file\r\n";
    if (!c.Output.empty()) testsupport::WriteFileBytes(dir.Path() / c.Output, earlier);
    c.WriteInputs(dir.Path());
    const fs::path outputFolder = dir.Path() / (c.Output.empty() ? c.Table : c.Output).parent_path();
    const std::size_t filesBefore = e2e::FileCount(outputFolder);
    std::vector<std::string> steps = c.Steps;
    steps.insert(steps.end(), {"click", c.Button, "get", "SB.Panels[0].Text", "get", "Label2.Caption"});
    const TDriveResult r = Drive(dir.Path(), steps);
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
    const std::string table = (c.Table.parent_path().filename() / c.Table.filename()).generic_string();
    EXPECT_NE(r.Err.find(table), std::string::npos) << table << ": " << r.Err;
    EXPECT_TRUE(Names(r.Err, "line " + std::to_string(c.Line))) << r.Err;
    EXPECT_TRUE(Names(r.Err, "field " + std::to_string(c.Field))) << r.Err;
    EXPECT_NE(r.Err.find("is empty"), std::string::npos) << r.Err;
    for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
    if (!c.Output.empty()) {
        EXPECT_EQ(ReadFileBytes(dir.Path() / c.Output), earlier);
    }
    EXPECT_EQ(e2e::FileCount(outputFolder), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Tools, EmptyNumberFieldsEndToEnd, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TEmptyFieldCase>& info) {
                             return std::string(info.param.Button) + "_line" + std::to_string(info.param.Line) +
                                    "_field" + std::to_string(info.param.Field) + "_" + std::to_string(info.index);
                         });

}  // namespace
