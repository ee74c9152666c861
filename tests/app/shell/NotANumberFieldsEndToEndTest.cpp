// Batch tools driven through tolvek-drive over an input where one field read as a number holds digits grouped by a thousands separator, in either locale's form: each is refused by the one number rule, naming the file, line, field and value, and the earlier output stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/RefusalChecks.h"
#include "tests/support/TempDir.h"

namespace {

using emptyfields::TEmptyFieldCase;
using testsupport::TempDir;
namespace fs = std::filesystem;

// The separator of a table's line: ";" where it has one, else a blank (the
// model files split at blanks), a tab or ",".
char SeparatorOf(const std::string& line)
{
    for (char c : {';', ' ', '\t', ','})
        if (line.find(c) != std::string::npos) return c;
    return ';';
}

// `line` with field `field` (counted from 1) set to `value`. Fields split at
// blanks are the runs between blanks; a field past the line's end is added.
std::string WithField(const std::string& line, int field, const std::string& value)
{
    const char separator = SeparatorOf(line);
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        if (separator == ' ')
            while (start < line.size() && line[start] == ' ') ++start;
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (separator == ' ' && fields.back().empty()) fields.pop_back();
    while (static_cast<int>(fields.size()) < field) fields.emplace_back();
    fields[static_cast<std::size_t>(field - 1)] = value;
    std::string out;
    for (std::size_t k = 0; k < fields.size(); ++k) out += (k > 0 ? std::string(1, separator) : "") + fields[k];
    return out;
}

// A value grouped by thousands that the table's separator leaves whole.
std::string GroupedValueFor(char separator, char decimalSeparator)
{
    if (separator == ',') return "1.234.567";
    if (separator == ' ') return decimalSeparator == ',' ? "7.000,6" : "7,000.6";
    return decimalSeparator == ',' ? "7.000,6" : "7,000.6";
}

struct TGroupedCase {
    TEmptyFieldCase Case;
    char DecimalSeparator;
};

std::vector<TGroupedCase> AllCases()
{
    std::vector<TGroupedCase> cases;
    for (auto group : {emptyfields::SoilToolCases, emptyfields::TableToolCases, emptyfields::WriterCases,
                       emptyfields::NotANumberCases})
        for (TEmptyFieldCase& c : group())
            for (char separator : {'.', ','}) cases.push_back({c, separator});
    return cases;
}

class NotANumberFieldsEndToEnd : public ::testing::TestWithParam<TGroupedCase> {};

// Where a tool reads a number, a field of digits grouped by a thousands
// separator ("7,000.6" in a point locale, "7.000,6" in a comma locale) used to
// read as 0 in the tools that read numbers tolerantly: a yield of 0, a latitude
// of 0,0000, a .soi line of 0.000, the previous row's value. Every tool now
// refuses it as it refuses an empty field, before its first file, naming the
// table, line, field and value and saying that a number is written without a
// thousands separator; the earlier output stays.
TEST_P(NotANumberFieldsEndToEnd, AGroupedNumberIsRefusedNamingItAndTheEarlierOutputStays)
{
    const TEmptyFieldCase& c = GetParam().Case;
    const char decimalSeparator = GetParam().DecimalSeparator;
    TempDir dir;
    std::string value;
    const auto writeInputs = [&](const fs::path& root) {
        c.WriteInputs(root);
        std::vector<std::string> lines = batchfixtures::ReadTable(root / c.Table);
        std::string& line = lines.at(static_cast<std::size_t>(c.Line - 1));
        // A table read by fixed columns (the annual output rows, the model weather days)
        // gets the value in its field's column; the others have their line split.
        value = GroupedValueFor(c.LineWith ? ';' : SeparatorOf(line), decimalSeparator);
        line = c.LineWith ? c.LineWith(value) : WithField(line, c.Field, value);
        batchfixtures::WriteTable(root / c.Table, lines);
    };
    std::vector<std::string> steps = {"--decimal-separator", std::string(1, decimalSeparator)};
    steps.insert(steps.end(), c.Steps.begin(), c.Steps.end());
    const e2e::TRefusedRun run = e2e::RunRefused(dir.Path(), c.Button, writeInputs, c.Table, c.Output, steps);
    e2e::ExpectRefusedKeepingOutput(run, c.Table, c.Line);
    const std::string& err = run.Result.Err;
    EXPECT_TRUE(e2e::NamesNumbered(err, "field " + std::to_string(c.Field))) << err;
    EXPECT_NE(err.find("'" + value + "' is not a number"), std::string::npos) << err;
    EXPECT_NE(err.find("thousands separator"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Tools, NotANumberFieldsEndToEnd, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TGroupedCase>& info) {
                             const TEmptyFieldCase& c = info.param.Case;
                             return std::string(c.Button) + "_line" + std::to_string(c.Line) + "_field" +
                                    std::to_string(c.Field) +
                                    (info.param.DecimalSeparator == ',' ? "_comma" : "_point") + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
