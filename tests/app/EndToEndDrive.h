// Helpers of the end-to-end tests: run tolvek-drive in a folder as its own process, and build its input files.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace e2e {

namespace fs = std::filesystem;

// The tools' fixed folders below the working folder, as the drive maps "e:\...".
inline const fs::path SoilGrid = fs::path("drives") / "e" / "Tolvek SOIL GRID";
inline const fs::path TenKm = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" /
                              "Tolvek File System" / "input" / "soil" / "grid" / "10km";
inline const fs::path WeatherGrid = fs::path("drives") / "e" / "Tolvek WEATHER GRID";
inline const fs::path Season = fs::path("drives") / "e" / "4M100m";
// The crops of the crop-model season tables ("<crop>_fertilization_2016.csv").
inline const char* const SeasonCrops[] = {"kukorica", "napraforgo", "buza", "arpa", "repce", "ret es legelo"};

struct TDriveResult {
    int Status = -1;
    std::vector<std::string> Out;  // the lines printed by the get steps
    std::string Err;
};

inline std::vector<std::string> SplitLines(const std::string& text, const std::string& end = "\n")
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find(end, start);
        if (stop == std::string::npos) stop = text.size();
        lines.push_back(text.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

inline std::string ShellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs tolvek-drive with `dir` as its current directory and the given arguments
// (steps and options); its output goes to a folder of its own.
inline TDriveResult Drive(const fs::path& dir, const std::vector<std::string>& args)
{
    testsupport::TempDir capture;
    ::chmod(capture.Path().c_str(), 0777);
    std::string command = ShellQuoted(testsupport::DriveProgram().string()) + " --dir " + ShellQuoted(dir.string());
    for (const std::string& a : args) command += " " + ShellQuoted(a);
    command += " >" + ShellQuoted(capture.File("out")) + " 2>" + ShellQuoted(capture.File("err"));
    const int raw = std::system(command.c_str());
    TDriveResult result;
    result.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.Out = SplitLines(testsupport::ReadFileBytes(capture.File("out")));
    result.Err = testsupport::ReadFileBytes(capture.File("err"));
    return result;
}

inline fs::path Fixture(const std::string& relative) { return testsupport::TestDataDir() / "app" / relative; }

// Copies a fixture file to `target`, making the folders on the way.
inline void CopyFixture(const std::string& relative, const fs::path& target)
{
    fs::create_directories(target.parent_path());
    fs::copy_file(Fixture(relative), target, fs::copy_options::overwrite_existing);
}

// The CR LF lines of a table with its rows repeated, in order, until it holds
// `rows` rows after its `headerLines` header lines: a small fixture stretched to
// the 1104 cells that the page's writers always write.
inline std::string StretchedTable(const std::string& bytes, std::size_t headerLines, std::size_t rows)
{
    const std::vector<std::string> lines = SplitLines(bytes, "\r\n");
    std::string out;
    for (std::size_t i = 0; i < headerLines; ++i) out += lines[i] + "\r\n";
    const std::size_t given = lines.size() - headerLines;
    for (std::size_t r = 0; r < rows; ++r) out += lines[headerLines + r % given] + "\r\n";
    return out;
}

// The spatial tables of the grid-key tools (CARPATCLIM ids, coordinates,
// elevations and regions), copied into `soilGrid` under the names the tools read.
inline void CopySpatialTables(const fs::path& soilGrid)
{
    for (const auto& [fixture, name] : {std::pair{"spatial_carpatclim.csv", "CarpatClim GRID IDs.csv"},
                                        {"spatial_koordinatak.txt", "koordinatak.txt"},
                                        {"spatial_elevation.txt", "elevation.txt"},
                                        {"spatial_nuts3.txt", "nuts3.txt"}})
        CopyFixture(std::string("gridkeys/") + fixture, soilGrid / name);
}

// The files below `folder` but `input`, by their path there, with their bytes.
inline std::map<std::string, std::string> FilesBelow(const fs::path& folder, const fs::path& input)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path() == input) continue;
        files[fs::relative(entry.path(), folder).generic_string()] = testsupport::ReadFileBytes(entry.path());
    }
    return files;
}

// Number of entries of a folder; 0 when it does not exist.
inline std::size_t FileCount(const fs::path& dir)
{
    if (!fs::exists(dir)) return 0;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// True when `text` names `what` ("line 12", "field 3") and not a longer number
// beginning with it ("line 123").
inline bool NamesNumbered(const std::string& text, const std::string& what)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        const std::size_t after = at + what.size();
        if (after == text.size() || !std::isdigit(static_cast<unsigned char>(text[after]))) return true;
    }
    return false;
}

// A tool run over inputs it must refuse, with an earlier run's file in place.
struct TRefusedRun {
    TDriveResult Result;
    bool EarlierOutputKept = true;  // the earlier run's file byte for byte (true when there is none)
    std::size_t FilesBefore = 0;    // the entries of the output's folder before the run
    std::size_t FilesAfter = 0;     // and after it
};

// Writes an earlier run's file at `output` (none when it is empty) and the
// inputs, then clicks `button` after `steps` and reads the status line and the
// hidden status label. The output's folder is `table`'s when there is no output.
inline TRefusedRun RunRefused(const fs::path& dir, const std::string& button,
                              const std::function<void(const fs::path& dir)>& writeInputs, const fs::path& table,
                              const fs::path& output, std::vector<std::string> steps)
{
    const std::string earlier = "an earlier run's file\r\n";
    if (!output.empty()) testsupport::WriteFileBytes(dir / output, earlier);
    writeInputs(dir);
    const fs::path outputFolder = dir / (output.empty() ? table : output).parent_path();
    TRefusedRun run;
    run.FilesBefore = FileCount(outputFolder);
    steps.insert(steps.end(), {"click", button, "get", "SB.Panels[0].Text", "get", "Label2.Caption"});
    run.Result = Drive(dir, steps);
    run.EarlierOutputKept = output.empty() || testsupport::ReadFileBytes(dir / output) == earlier;
    run.FilesAfter = FileCount(outputFolder);
    return run;
}

// The table as a message names it: its folder and its name.
inline std::string TableAsNamed(const fs::path& table)
{
    return (table.parent_path().filename() / table.filename()).generic_string();
}

// The fixture's parameter file holds four cells; the page always writes 1104. Its soil
// rows and the rows of each hydraulic block are repeated up to 1104, so that cells 1 to
// 4 are the fixture's cells, and the chemical blocks follow unchanged.
inline std::string SoilParameterFileOf1104Cells()
{
    const std::vector<std::string> lines =
        SplitLines(testsupport::ReadFileBytes(Fixture("soi10km/SOImaker_data.csv")), "\r\n");
    const std::size_t cells = 4;
    std::string out = lines[0] + "\r\n" + lines[1] + "\r\n";
    auto rowsOf1104 = [&](std::size_t first) {
        for (std::size_t r = 0; r < 1104; ++r) out += lines[first + r % cells] + "\r\n";
    };
    rowsOf1104(2);
    std::size_t i = 2 + cells;
    while (i < lines.size() && lines[i].rfind("HYDR_", 0) == 0) {
        out += lines[i] + "\r\n" + lines[i + 1] + "\r\n";
        rowsOf1104(i + 2);
        i += 2 + cells;
    }
    for (; i < lines.size(); ++i) out += lines[i] + "\r\n";
    return out;
}

}  // namespace e2e
