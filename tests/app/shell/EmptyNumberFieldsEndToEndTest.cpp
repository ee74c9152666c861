// Batch tools driven through tolvek-drive over an input where one field read as a number is empty: each is refused naming the file, line and field, and the earlier output stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using emptyfields::TEmptyFieldCase;
using testsupport::TempDir;
namespace fs = std::filesystem;

std::vector<TEmptyFieldCase> AllCases()
{
    std::vector<TEmptyFieldCase> cases;
    for (auto group : {emptyfields::SoilToolCases, emptyfields::TableToolCases, emptyfields::WriterCases})
        for (TEmptyFieldCase& c : group()) cases.push_back(std::move(c));
    return cases;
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
    const e2e::TRefusedRun run = e2e::RunRefused(dir.Path(), c.Button, c.WriteInputs, c.Table, c.Output, c.Steps);
    const TDriveResult& r = run.Result;
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
    const std::string table = e2e::TableAsNamed(c.Table);
    EXPECT_NE(r.Err.find(table), std::string::npos) << table << ": " << r.Err;
    EXPECT_TRUE(e2e::NamesNumbered(r.Err, "line " + std::to_string(c.Line))) << r.Err;
    EXPECT_TRUE(e2e::NamesNumbered(r.Err, "field " + std::to_string(c.Field))) << r.Err;
    EXPECT_NE(r.Err.find("is empty"), std::string::npos) << r.Err;
    for (const std::string& out : r.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
    EXPECT_TRUE(run.EarlierOutputKept);
    EXPECT_EQ(run.FilesAfter, run.FilesBefore);
}

INSTANTIATE_TEST_SUITE_P(Tools, EmptyNumberFieldsEndToEnd, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TEmptyFieldCase>& info) {
                             return std::string(info.param.Button) + "_line" + std::to_string(info.param.Line) +
                                    "_field" + std::to_string(info.param.Field) + "_" + std::to_string(info.index);
                         });

}  // namespace
