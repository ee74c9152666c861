// Batch tools driven through tolvek-drive over an input where one field read as a number, or taken as text into a model file, is empty: each is refused naming the file, line and field, and the earlier output stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/RefusalChecks.h"
#include "tests/support/TempDir.h"

namespace {

using emptyfields::TEmptyFieldCase;
using testsupport::TempDir;
namespace fs = std::filesystem;

std::vector<TEmptyFieldCase> AllCases()
{
    std::vector<TEmptyFieldCase> cases;
    for (auto group : {emptyfields::SoilToolCases, emptyfields::TableToolCases, emptyfields::WriterCases,
                       emptyfields::TextFieldCases})
        for (TEmptyFieldCase& c : group()) cases.push_back(std::move(c));
    return cases;
}

class EmptyNumberFieldsEndToEnd : public ::testing::TestWithParam<TEmptyFieldCase> {};

// An empty field a tool reads as a number used to read as 0, and one a model file
// takes as text (a weather code, a date) was written as nothing; the tool wrote
// its rows or files from it and said COMPLETE. It is now refused naming the table
// with its folder, the line and the field, before the first file is written: the
// earlier run's file stays byte for byte, and no file is added beside it.
TEST_P(EmptyNumberFieldsEndToEnd, AnEmptyNumberFieldIsRefusedNamingItAndTheEarlierOutputStays)
{
    const TEmptyFieldCase& c = GetParam();
    TempDir dir;
    const e2e::TRefusedRun run = e2e::RunRefused(dir.Path(), c.Button, c.WriteInputs, c.Table, c.Output, c.Steps);
    e2e::ExpectRefusedKeepingOutput(run, c.Table, c.Line);
    EXPECT_TRUE(e2e::NamesNumbered(run.Result.Err, "field " + std::to_string(c.Field))) << run.Result.Err;
    EXPECT_NE(run.Result.Err.find("is empty"), std::string::npos) << run.Result.Err;
}

INSTANTIATE_TEST_SUITE_P(Tools, EmptyNumberFieldsEndToEnd, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TEmptyFieldCase>& info) {
                             return std::string(info.param.Button) + "_line" + std::to_string(info.param.Line) +
                                    "_field" + std::to_string(info.param.Field) + "_" + std::to_string(info.index);
                         });

}  // namespace
