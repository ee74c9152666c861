// Batch tools driven through tolvek-drive over one input ended every way a file may end: each reads the input as its mended form reads, or refuses it naming the file and line before the first file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using batchfixtures::TableBytes;
using batchfixtures::TCellNaming;
using batchfixtures::WriteTable;
using e2e::Drive;
using e2e::FilesBelow;
using e2e::Season;
using e2e::SoilGrid;
using e2e::TDriveResult;
using e2e::TenKm;
using e2e::WeatherGrid;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

// How a tool reads the input whose ending varies: as a table, whose last row
// must end in a line break, or as a model file of fixed layout, whose last
// line it does not read.
enum class TReading { Table, FixedLayout };

struct TTool {
    const char* Button;
    TReading Reading;
    std::function<void(const fs::path& dir)> WriteInputs;  // every input, CR LF lines
    fs::path Varied;                                       // the input whose ending varies
    int LineCount;                                         // its line count (0: counted)
    fs::path Output;                                       // the folder of what the tool writes
    // How it refuses UTF-16 text when another check comes first ("" for the readers' own refusal).
    std::string Utf16Refusal = "";
};

// A 57-line soil-property file whose lines 14 and 17-30 hold a value in characters 7 to 14.
Lines CalibratedFile()
{
    Lines lines;
    for (int k = 1; k <= 57; ++k)
        lines.push_back("rep-" + std::to_string(k) + "  0.0" + std::to_string(k) + "   (x) l");
    for (std::string& line : lines) line.resize(std::max<std::size_t>(line.size(), 20), ' ');
    return lines;
}

Lines FiftySevenLineFile(int cell)
{
    Lines lines;
    for (int k = 1; k <= 57; ++k) lines.push_back("c" + std::to_string(cell) + " l" + std::to_string(k));
    lines[46] = "SOIL COMPOSITION AND CHARACTERISTIC VALUES (-9999: no measured data)";
    return lines;
}

const fs::path Representative = SoilGrid / "USDA" / "3reps" / "77_calibSOIspinup.soi";
const fs::path EuPtf =
    fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt";

void WriteSimilarSoilInputs(const fs::path& dir)
{
    Lines key;
    for (int cell = 1; cell <= 1104; ++cell) key.push_back(std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;77");
    WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", key);
    batchfixtures::WritePerCellFiles(dir / TenKm, 1, 1104, TCellNaming::Padded4, "10km", ".soi", FiftySevenLineFile);
    WriteTable(dir / Representative, CalibratedFile());
}

void WriteEuPtfInputs(const fs::path& dir)
{
    batchfixtures::WritePerCellFiles(dir / TenKm / "3type", 1, 1104, TCellNaming::Padded4, "10km", ".soi",
                                     FiftySevenLineFile);
    Lines ptf = {"ID\tTHS1"};
    for (int cell = 1; cell <= 1104; ++cell)
        ptf.push_back(std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13");
    WriteTable(dir / EuPtf, ptf);
}

const std::vector<TTool>& Tools()
{
    static const std::vector<TTool> tools = {
        {"Button47", TReading::Table,
         [](const fs::path& dir) {
             WriteTable(dir / SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv",
                        {"header", batchfixtures::SoilRow(1), batchfixtures::SoilRow(2)});
         },
         SoilGrid / "Tolvek_DB_SOIL_TABLE_base.csv", 3, SoilGrid},
        {"Button83", TReading::Table, weatherfixtures::WriteJoinInputs, WeatherGrid / "CARPATCLIM" / "7.wth", 8,
         WeatherGrid / "CARPATCLIM" / "wth"},
        {"Button62", TReading::Table,
         [](const fs::path& dir) {
             for (const char* crop : e2e::SeasonCrops)
                 WriteTable(dir / Season / (std::string(crop) + "_fertilization_2016.csv"), {"id100m;N", "4711;130"});
             WriteTable(dir / Season / "kukorica_fertilization_2016.csv", {"id100m;N", "4711;130", "4712;125"});
             WriteTable(dir / SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"id100m;id1km;id10km;lat;long;elev;landuse", "4711;471;415;46.1;18.3;110;1",
                         "4712;471;415;46.2;18.4;120;1"});
         },
         Season / "kukorica_fertilization_2016.csv", 3, Season / "project"},
        {"Button36", TReading::Table,
         [](const fs::path& dir) {
             testsupport::WriteFileBytes(dir / "SOImaker_data.csv", e2e::SoilParameterFileOf1104Cells());
         },
         "SOImaker_data.csv", 0, fs::path("input") / "soil" / "grid" / "10km",
         // The page finds no set names in UTF-16 text at start.
         "No set is chosen in \"HYDRAULIC property set:\"; choose one of the sets of \"SOImaker_data.csv\""},
        {"Button77", TReading::FixedLayout, WriteSimilarSoilInputs, Representative, 57, TenKm / "3type"},
        {"Button84", TReading::FixedLayout, WriteEuPtfInputs, TenKm / "3type" / "10km1104.soi", 57, TenKm / "euptf"},
    };
    return tools;
}

// What a tool does with an input ended so.
enum class TOutcome {
    Read,          // as its mended form: the same files, COMPLETE
    RefusedAsCut,  // "ends inside line N"
    RefusedNul,    // "ends in 4000 NUL bytes after line N"
    RefusedWide,   // "is UTF-16 text"
};

struct TEnding {
    const char* Name;
    std::function<std::string(const std::string& whole)> Bytes;   // the input ended so, from its CR LF bytes
    std::function<std::string(const std::string& whole)> Mended;  // the same with every line ended
    TOutcome Table;
    TOutcome FixedLayout;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string WithoutEnd(const std::string& whole, std::size_t bytes) { return whole.substr(0, whole.size() - bytes); }

const std::string NulPadding(4000, '\0');

std::string Utf16WithMark(const std::string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

const std::vector<TEnding>& Endings()
{
    const auto same = [](const std::string& whole) { return whole; };
    static const std::vector<TEnding> endings = {
        {"CR LF lines", same, same, TOutcome::Read, TOutcome::Read},
        {"LF lines", [](const std::string& w) { return Replaced(w, "\r\n", "\n"); }, same, TOutcome::Read,
         TOutcome::Read},
        {"the last line ended by CR alone", [](const std::string& w) { return WithoutEnd(w, 1); }, same, TOutcome::Read,
         TOutcome::Read},
        {"no line end after the last line", [](const std::string& w) { return WithoutEnd(w, 2); }, same,
         TOutcome::RefusedAsCut, TOutcome::Read},
        {"a ^Z after the last line break", [](const std::string& w) { return w + "\x1A"; }, same, TOutcome::Read,
         TOutcome::Read},
        {"a ^Z right after the last line", [](const std::string& w) { return WithoutEnd(w, 2) + "\x1A"; }, same,
         TOutcome::RefusedAsCut, TOutcome::Read},
        {"a last line of blanks", [](const std::string& w) { return w + "   "; },
         [](const std::string& w) { return w + "   \r\n"; }, TOutcome::Read, TOutcome::Read},
        {"blank last lines, the last without a break", [](const std::string& w) { return w + "\r\n \t"; },
         [](const std::string& w) { return w + "\r\n \t\r\n"; }, TOutcome::Read, TOutcome::Read},
        {"NUL bytes after the last line break", [](const std::string& w) { return w + NulPadding; }, same,
         TOutcome::RefusedNul, TOutcome::RefusedNul},
        {"NUL bytes after a last line cut one character short",
         [](const std::string& w) { return WithoutEnd(w, 3) + NulPadding; }, same, TOutcome::RefusedNul,
         TOutcome::RefusedNul},
        {"UTF-16 with its mark", [](const std::string& w) { return Utf16WithMark(w); }, same, TOutcome::RefusedWide,
         TOutcome::RefusedWide},
    };
    return endings;
}

struct TRun {
    TDriveResult Result;
    std::map<std::string, std::string> Before;  // the output folder before the run
    std::map<std::string, std::string> After;   // and after it
};

// Runs the tool over its inputs with `varied` as the bytes of the varied input,
// an earlier run's file in its output folder.
TRun RunWith(const TTool& tool, const std::string& varied)
{
    TempDir dir;
    tool.WriteInputs(dir.Path());
    testsupport::WriteFileBytes(dir.Path() / tool.Varied, varied);
    testsupport::WriteFileBytes(dir.Path() / tool.Output / "earlier.txt", "an earlier run's file\r\n");
    TRun run;
    run.Before = FilesBelow(dir.Path() / tool.Output, dir.Path() / tool.Varied);
    run.Result = Drive(dir.Path(), {"click", tool.Button, "get", "Label2.Caption"});
    run.After = FilesBelow(dir.Path() / tool.Output, dir.Path() / tool.Varied);
    return run;
}

class InputEndingsEndToEnd : public ::testing::TestWithParam<TTool> {};

// Every ending of the one input, through the tool as a user clicks it: a file
// whose lines the tool reads are whole is read as its mended form is (the same
// files, COMPLETE); a table whose last row lacks its break, and a file padded
// with NUL bytes, are refused naming the file and the line, with the earlier
// output kept; UTF-16 is refused as such, as it always was.
TEST_P(InputEndingsEndToEnd, EachEndingIsReadAsItsMendedFormOrRefusedNamingTheLine)
{
    const TTool& tool = GetParam();
    TempDir inputs;
    tool.WriteInputs(inputs.Path());
    const std::string whole = ReadFileBytes(inputs.Path() / tool.Varied);
    const int lines = tool.LineCount > 0 ? tool.LineCount : static_cast<int>(e2e::SplitLines(whole, "\r\n").size());
    const std::string named = tool.Varied.filename().string() + "\"";
    std::map<std::string, TRun> mendedRuns;
    for (const TEnding& ending : Endings()) {
        SCOPED_TRACE(std::string(tool.Button) + ", " + ending.Name);
        const TRun run = RunWith(tool, ending.Bytes(whole));
        const TOutcome outcome = tool.Reading == TReading::Table ? ending.Table : ending.FixedLayout;
        if (outcome == TOutcome::Read) {
            const std::string mended = ending.Mended(whole);
            if (!mendedRuns.count(mended)) mendedRuns.emplace(mended, RunWith(tool, mended));
            const TRun& expected = mendedRuns.at(mended);
            EXPECT_EQ(run.Result.Status, expected.Result.Status) << run.Result.Err;
            EXPECT_EQ(run.Result.Err, expected.Result.Err);
            EXPECT_EQ(run.Result.Out, expected.Result.Out);
            EXPECT_TRUE(run.After == expected.After) << run.After.size() << " files against " << expected.After.size();
            continue;
        }
        EXPECT_EQ(run.Result.Status, 1) << run.Result.Err;
        const std::string line = std::to_string(lines);
        const std::string refusal = outcome == TOutcome::RefusedAsCut ? named + " ends inside line " + line + " ("
                                    : outcome == TOutcome::RefusedNul
                                        ? named + " ends in 4000 NUL bytes after line " + line + " (\""
                                    : tool.Utf16Refusal.empty() ? named + " is UTF-16 text"
                                                                : tool.Utf16Refusal;
        EXPECT_NE(run.Result.Err.find(refusal), std::string::npos) << run.Result.Err;
        if (outcome == TOutcome::RefusedAsCut) {
            EXPECT_NE(run.Result.Err.find("if its last line is whole, end that line with a line break"),
                      std::string::npos)
                << run.Result.Err;
        }
        for (const std::string& out : run.Result.Out) EXPECT_EQ(out.find("COMPLETE"), std::string::npos) << out;
        EXPECT_TRUE(run.After == run.Before) << run.After.size() << " files against " << run.Before.size();
    }
    // The sound input is read, and writes more than the earlier file.
    ASSERT_TRUE(mendedRuns.count(whole));
    const TRun& sound = mendedRuns.at(whole);
    EXPECT_EQ(sound.Result.Status, 0) << sound.Result.Err;
    EXPECT_GT(sound.After.size(), 1u);
    EXPECT_FALSE(sound.After == sound.Before);
}

INSTANTIATE_TEST_SUITE_P(SharedReaders, InputEndingsEndToEnd, ::testing::ValuesIn(Tools()),
                         [](const ::testing::TestParamInfo<TTool>& info) { return std::string(info.param.Button); });

}  // namespace
