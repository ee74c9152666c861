// Tools that write or transform model weather files: the FORESEE/CARPATCLIM join, the 68-year extension, the copy tools, the table conversions.
#include "app/writers/WeatherConverters.h"

#include <cctype>
#include <vector>

#include "app/shared/BatchInputChecks.h"
#include "app/shared/Unit2.h"
#include "app/writers/BatchFileWriter.h"
#include "app/writers/WeatherDayJoin.h"
#include "app/writers/WeatherFiles.h"
#include "app/writers/WeatherLayouts.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"

namespace app {

namespace {

constexpr const char* WeatherGrid = "e:\\Tolvek WEATHER GRID\\";
constexpr const char* ObservedForesee =
    "\\TolvekCloud\\PRODUCTS\\TOLVEK DEVELOP\\Tolvek File System\\input\\weather\\grid\\observed\\foresee\\";
constexpr const char* KeyTable10km = "e:\\Tolvek SOIL GRID\\KEY_10kmID_OLD_NEW.csv";
constexpr const char* GridTable3 = "e:\\Tolvek SOIL GRID\\Tolvek_DB_GRID_TABLE3.csv";
constexpr int ExtensionYears = 68;
constexpr int LastKeptYear = 2018;

std::string Plain(int cell) { return std::to_string(cell); }

// The year of a day line: the integer in columns 1-6.
int DayLineYear(const std::string& line, const TTablePlace& place)
{
    return ReadStrictInt(ModelWeatherColumn(line, mwYear), place, INT32_MIN, INT32_MAX, "year");
}

// --- the join -------------------------------------------------------------------

std::string JoinCarpatclimInput(const TWeatherToolOptions& options, int cell)
{
    return options.Path(std::string(WeatherGrid) + "CARPATCLIM\\" + Plain(cell) + ".wth");
}

std::string JoinForeseeInput(const TWeatherToolOptions& options, int cell)
{
    return options.Path(std::string(WeatherGrid) + "FORESEE\\wth\\" + Plain(cell) + ".wth");
}

// Joins the cell's inputs into its file, checking every value it takes on the
// way, and returns the file closed aside: no earlier file is replaced here.
rtl::TSafeFileWriter JoinCellAside(const TWeatherToolOptions& options, int cell)
{
    const std::string grid = WeatherGrid;
    TWeatherInput carpatclim(JoinCarpatclimInput(options, cell));
    TWeatherInput foresee(JoinForeseeInput(options, cell));
    TWeatherOutput out(options.Path(grid + "CARPATCLIM\\wth\\" + PaddedCellNumber(cell) + ".wth"));

    std::string line;
    foresee.Next(line);
    for (std::size_t at = line.find("ALADIN"); at != std::string::npos; at = line.find("ALADIN", at + 31))
        line.replace(at, 6, "DATA FETCHED FROM CARPATCLIM DB");
    out.Line(line);
    CopyLines(foresee, out, ModelWeatherHeaderLines - 1);
    carpatclim.Skip(ModelWeatherHeaderLines);
    SkipThrough(foresee, YearEndText(1960));

    // Both day lines are read as views: each holds until the next read of its own file.
    std::string_view carpatclimLine;
    std::string_view foreseeLine;
    std::string dayLine;
    TWeatherDayJoin days;
    while (!carpatclim.AtEnd()) {
        carpatclim.Next(carpatclimLine);
        if (TWeatherDayJoin::IsLeapDay(carpatclimLine)) continue;
        const TTablePlace place = carpatclim.Place();
        days.TakeCarpatclimDay(carpatclimLine, place);
        // The FORESEE series must last as long as the CARPATCLIM one: day lines
        // made of empty fields would break the model run.
        if (foresee.AtEnd()) {
            throw rtl::Exception("\"" + rtl::DisplayPath(foresee.FileName()) + "\" ends (line " +
                                 std::to_string(foresee.Place().Line) + ") before \"" +
                                 rtl::DisplayPath(carpatclim.FileName()) + "\" (line " + std::to_string(place.Line) +
                                 ")");
        }
        foresee.Next(foreseeLine);
        days.TakeForeseeDay(foreseeLine, foresee.Place());
        dayLine.clear();
        days.AppendJoinedLine(dayLine);
        out.Line(dayLine);
    }
    carpatclim.Close();
    foresee.Close();
    return out.CloseAside();
}

// --- the table conversions ---------------------------------------------------

// Converts the day lines of `input` into daily table rows; stops after the row
// dated `lastDate` when one is given.
void ConvertDayLines(TWeatherInput& input, TWeatherOutput& out, char separator, const std::string& lastDate = {})
{
    input.Skip(ModelWeatherHeaderLines);
    std::string line;
    TDailyTableRows rows;
    while (!input.AtEnd()) {
        input.Next(line);
        ConvertModelWeatherDay(line, separator, input.Place(), rows);
        for (int k = 0; k < rows.Count; ++k) out.Line(rows.Rows[k]);
        if (!lastDate.empty() && rows.LastDate == lastDate) return;
    }
    if (!lastDate.empty()) RaiseMissingLine(input, "day of " + lastDate);
}

struct TGridRow {
    std::string Latitude, Longitude, Elevation;
};

// The old cell number of each new cell 1..1104 from the 10 km key table; its rows
// past the 1104th are named in `leftOut`.
std::vector<std::string> ReadOldCellNumbers(const TWeatherToolOptions& options, std::string& leftOut)
{
    return ReadCellKeyMapping(options.Path(KeyTable10km), {2, "new cell", 1, "old number"}, leftOut);
}

// The coordinates of each cell 1..1104 from grid table 3; its rows past the
// 1104th are named in `leftOut`.
std::vector<TGridRow> ReadGridRows(const TWeatherToolOptions& options, std::string& leftOut)
{
    TWeatherInput table(options.Path(GridTable3));
    std::vector<TGridRow> rows(WeatherCellCount + 1);
    std::string line;
    TFieldViews fields;
    table.Skip(1);
    for (int k = 1; k <= WeatherCellCount; ++k) {
        table.NextCellRow(line, k, WeatherCellCount);
        const TTablePlace place = table.Place();
        fields.Split(line, place, ';');
        // The three header lines of the cell's file, written as they stand where the crop model reads numbers.
        // They go in the model's form, a decimal comma as a point.
        rows[static_cast<std::size_t>(k)] = {ModelNumberText(NumberFieldOfView(fields, 3, "latitude", place)),
                                             ModelNumberText(NumberFieldOfView(fields, 4, "longitude", place)),
                                             ModelNumberText(NumberFieldOfView(fields, 5, "elevation", place))};
    }
    leftOut = RowsPastText(table.RowsPastCells(), WeatherCellCount, table.FileName());
    return rows;
}

}  // namespace

std::string TWeatherToolOptions::Path(std::string_view fixedPath) const
{
    std::string path(fixedPath);
    if (Root.empty()) return path;
    std::string mapped = Root;
    if (path.size() >= 2 && path[1] == ':') {
        mapped += "drives/";
        mapped += static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
        mapped += '/';
        path.erase(0, path.size() > 2 && path[2] == '\\' ? 3 : 2);
    }
    for (char& c : path)
        if (c == '\\') c = '/';
    return mapped + path;
}

void JoinForeseeCarpatclim(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    // Every cell's file is joined aside, its inputs checked on the one read
    // that joins them; none replaces an earlier file before all are complete,
    // so a fault found in a late cell leaves every earlier file as it was.
    // A fault on the way (a full disk too) says that no file was written.
    TBatchFileWriter files(WeatherCellCount);
    std::vector<rtl::TSafeFileWriter> joined;
    joined.reserve(WeatherCellCount);
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        files.Prepare([&] { joined.push_back(JoinCellAside(options, cell)); });
        ReportStatus(status, std::to_string(cell));
    }
    for (rtl::TSafeFileWriter& file : joined) files.Write([&] { file.Commit(); });
    ReportStatus(status, "COMPLETE");
}

void ExtendForesee(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    const std::string folder = std::string("e:") + ObservedForesee;
    // Every entry named "*.wth" is an input: a folder or a link to nothing under
    // such a name is refused naming itself, as an unreadable, empty or CR-only
    // file is, before the first extended file replaces an earlier one.
    const std::vector<std::string> names = rtl::FindFiles(options.Path(folder + "*.wth"), rtl::TFindKind::fkAll);
    // A folder without a single input has nothing to extend: a batch that
    // wrote nothing is no complete run, so it says where it looked.
    if (names.empty()) {
        throw rtl::Exception("no input: no file matches \"*.wth\" in the folder " + QuotedPath(options.Path(folder)));
    }
    std::vector<std::string> inputs;
    for (const std::string& name : names) inputs.push_back(options.Path(folder + name));
    RequireReadableInputs(inputs);
    TBatchFileWriter files(static_cast<int>(names.size()));
    int done = 0;
    for (const std::string& name : names) {
        files.Write([&] {
            TWeatherOutput out(options.Path(folder + "extended\\" + name));
            {
                TWeatherInput input(options.Path(folder + name));
                CopyRemainingLines(input, out);
            }
            TWeatherInput input(options.Path(folder + name));
            input.Skip(ModelWeatherHeaderLines);
            input.ForEachLine([&](const std::string& line) {
                const int year = DayLineYear(line, input.Place());
                std::string shifted = "  " + std::to_string(year + ExtensionYears);
                if (line.size() > 6) shifted.append(line, 6, 120);
                out.Line(shifted);
            });
            out.Close();
            ReportStatus(status, std::to_string(++done));
        });
    }
    ReportStatus(status, "COMPLETE");
}

void CopyForeseeByPaddedNumber(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const std::string folder = "e:\\WTHDATA\\foresee\\";
    const auto inputOf = [&](int cell) { return options.Path(folder + Plain(cell) + ".wth"); };
    RequireReadableCellInputs(WeatherCellCount, inputOf);
    WriteCellFiles(status, TCellProgress::Quiet, [&](int cell) {
        TWeatherInput input(inputOf(cell));
        TWeatherOutput out(options.Path(folder + "fn\\" + PaddedCellNumber(cell) + ".wth"));
        input.Skip(1);
        out.Line("FORESEE observed, new grid");
        CopyLines(input, out, ModelWeatherHeaderLines - 1);
        input.ForEachLine([&](const std::string& line) {
            if (DayLineYear(line, input.Place()) <= LastKeptYear) out.Line(line);
        });
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void CopyForeseeWithSuffix(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const std::string folder = std::string("c:") + ObservedForesee;
    const auto inputOf = [&](int cell) { return options.Path(folder + PaddedCellNumber(cell) + ".wth"); };
    RequireReadableCellInputs(WeatherCellCount, inputOf);
    WriteCellFiles(status, TCellProgress::Quiet, [&](int cell) {
        TWeatherInput input(inputOf(cell));
        TWeatherOutput out(options.Path(folder + PaddedCellNumber(cell) + "_foresee.wth"));
        CopyRemainingLines(input, out);
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void CutSpinupWeatherAt2018(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const std::string folder = "e:\\spinup_soc\\met\\";
    const auto inputOf = [&](int cell) { return options.Path(folder + Plain(cell) + ".mtc43"); };
    RequireReadableCellInputs(WeatherCellCount, inputOf);
    WriteCellFiles(status, TCellProgress::Quiet, [&](int cell) {
        TWeatherInput input(inputOf(cell));
        TWeatherOutput out(options.Path(folder + "wth\\" + Plain(cell) + ".wth"));
        SkipThrough(input, YearEndText(LastKeptYear), [&out](const std::string& line) { out.Line(line); });
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void ModelWeatherToCarpatclimTables(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const std::string grid = WeatherGrid;
    const std::string source = "c:\\TolvekCloud\\PRODUCTS\\ALAPADAT\\CC\\FORESEE\\";
    const auto headerOf = [&](int cell) { return options.Path(grid + "CARPATCLIM\\" + Plain(cell) + ".csv"); };
    const auto inputOf = [&](int cell) { return options.Path(source + Plain(cell) + ".mtc43"); };
    RequireReadableCellInputs(WeatherCellCount, headerOf);
    RequireReadableCellInputs(WeatherCellCount, inputOf);
    WriteCellFiles(status, TCellProgress::EachCell, [&](int cell) {
        TWeatherInput carpatclim(headerOf(cell));
        TWeatherInput input(inputOf(cell));
        TWeatherOutput out(options.Path(grid + "FORESEE\\" + Plain(cell) + ".csv"));
        CopyLines(carpatclim, out, 3);
        carpatclim.Close();
        ConvertDayLines(input, out, ';');
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void ModelWeatherToOldCellCropFiles(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    std::string keysLeftOut, gridLeftOut;
    const std::vector<std::string> oldOf = ReadOldCellNumbers(options, keysLeftOut);
    const std::vector<TGridRow> gridRows = ReadGridRows(options, gridLeftOut);
    const std::string source = "e:\\WTHDATA\\foresee\\";
    const std::string target = "e:\\4Mcatchment\\weather\\";
    const auto inputOf = [&](int cell) { return options.Path(source + Plain(cell) + ".wth"); };
    RequireReadableCellInputs(WeatherCellCount, inputOf);
    WriteCellFiles(status, TCellProgress::EachCell, [&](int cell) {
        const std::string& oldCell = oldOf[static_cast<std::size_t>(cell)];
        const TGridRow& row = gridRows[static_cast<std::size_t>(cell)];
        TWeatherInput input(inputOf(cell));
        TWeatherOutput out(options.Path(target + oldCell + ".wth"));
        for (const std::string& header :
             {oldCell, row.Latitude, row.Longitude, row.Elevation, std::string(), std::string()})
            out.Line(header);
        ConvertDayLines(input, out, '\t', std::to_string(LastKeptYear) + ".12.31");
        out.Close();
    });
    AddNote(keysLeftOut, gridLeftOut);
    ReportStatus(status, CompleteText(keysLeftOut));
}

}  // namespace app
