// The joined weather table of the 18 series and the climate summaries: monthly radiation, degree days and optimal days; FORESEE radiation; temperature averages.
#include "app/tools/WeatherTables.h"

#include <cmath>
#include <vector>

#include "app/shared/Unit2.h"
#include "app/writers/WeatherFiles.h"
#include "app/writers/WeatherLayouts.h"
#include "platform/rtl/Exceptions.h"

namespace app {

// Entry k - 1 describes series k: every user indexes this array by series - 1, so the order fixes
// which entry is series 1 and 2 (read in full by the joined table), series 11 (the monthly table)
// and series 16 (the file name without "_").
const TWeatherSeries WeatherSeries[WeatherSeriesCount] = {
    {"foresee", "FORESEE"},
    {"carpatclim", "CARPATCLIM"},
    {"SRESA1B_HadCM3Q0_RCA", "SRESA1B_HadCM3Q0_RCA"},
    {"SRESA1B_HadCM3Q0_HadRM3Q0", "SRESA1B_HadCM3Q0_HadRM3Q0"},
    {"SRESA1B_HadCM3Q0_CLM", "SRESA1B_HadCM3Q0_CLM"},
    {"SRESA1B_ECHAM5_REMO", "SRESA1B_ECHAM5_REMO"},
    {"SRESA1B_ECHAM5_RegCM3", "SRESA1B_ECHAM5_RegCM3"},
    {"SRESA1B_ECHAM5_RCA", "SRESA1B_ECHAM5_RCA"},
    {"SRESA1B_ECHAM5_RACMO2", "SRESA1B_ECHAM5_RACMO2"},
    {"SRESA1B_ECHAM5_HIRHAM5", "SRESA1B_ECHAM5_HIRHAM5"},
    {"SRESA1B_ARPEGE_HIRHAM5", "SRESA1B_ARPEGE_HIRHAM5"},
    {"SRESA1B_ARPEGE_ALADIN", "SRESA1B_ARPEGE_ALADIN"},
    {"RCP8.5_IPSL-CM5A-MR_RCA4", "RCP85_IPSLCM5AMR_RCA4"},
    {"RCP8.5_EC-EARTH_RACMO22E", "RCP85_ECEARTH_RACMO22E"},
    {"RCP8.5_CNRM-CM5_RCA4", "RCP85_CNRMCM5_RCA4"},
    {"RCP4.5_IPSL-CM5A-MR_RCA4", "RCP45_IPSLCM5AMR_RCA4"},
    {"RCP4.5_EC-EARTH_RACMO22E", "RCP45_ECEARTH_RACMO22E"},
    {"RCP4.5_CNRM-CM5_RCA4", "RCP45_CNRMCM5_RCA4"},
};

namespace {

// Series above 2 contribute to the joined table only from this year on; earlier day lines are read
// but skipped.
constexpr int FirstProjectedYear = 2019;
constexpr int MonthlySeries = 11;
// Every year read for the monthly table must lie in 1951 to 2100; a year outside this range ends
// the action.
constexpr int FirstTableYear = 1951;
constexpr int LastTableYear = 2100;
// Only years 2020 to 2100 are summed and written, so the monthly table holds 81 years per cell.
constexpr int FirstWrittenYear = 2020;
// The FORESEE radiation sum of a cell is divided by this count to give its written mean.
constexpr int ForeseeYears = 66;

// The cell number as written in the tables, without the padding that file names use.
std::string Plain(int cell) { return std::to_string(cell); }

// Appends the joined table's row(s) of one day line.
void AppendJoinedRows(std::string& out, const std::string& cellText, const char* label, const TFieldViews& fields,
                      const TTablePlace& place)
{
    // Fields 1 and 2 are the year and day of year; the date's dots become dashes, so "2020.12.30"
    // is written as "2020-12-30".
    std::string date = YearDoyToDate(YearDayOfFields(fields, 1, 2, place));
    for (char& c : date)
        if (c == '.') c = '-';
    // The row's start and the date's offset are kept so that the row can be duplicated and its
    // date patched below.
    const std::size_t rowStart = out.size();
    out += cellText;
    out += ';';
    out += label;
    out += ';';
    const std::size_t dateAt = out.size();
    out += date;
    // Fields 3 to 9 are copied as text, in the order of the header's Tmax to daylen columns.
    for (int k = 3; k <= 9; ++k) {
        out += ';';
        out.append(fields[k]);
    }
    out += "\r\n";
    // Day 365 of a leap year is 30 December: the table repeats it for 31 December.
    if (fields[2] == "365" && date.size() == 10 && date.compare(4, 6, "-12-30") == 0) {
        // The row is copied first, because out grows while it is appended to.
        const std::string row = out.substr(rowStart);
        out += row;
        // The date's offset within the copy plus 9 is the last digit of "yyyy-mm-dd", so
        // "2020-12-30" becomes "2020-12-31" in the repeated row.
        out[out.size() - row.size() + (dateAt - rowStart) + 9] = '1';
    }
}

// Value `value` of a model weather day line read by its column position. A
// column of blanks (or one past the line's end) holds no number: it is refused
// rather than read as 0; the line's place is added by the loop handing it out.
double ColumnNumber(const std::string& line, int value)
{
    return NumberOfField(ModelWeatherColumn(line, value), value, line);
}

// The monthly sums of one cell, year and month.
struct TMonthSums {
    // The sum of each day's radiation times day length, divided by 1000000.
    double Radiation = 0;
    // The sum over days of the mean temperature above 8; days at or below 8 add nothing.
    double DegreeDays = 0;
    // The count of days whose mean temperature lies from 15 to 30 inclusive.
    double OptimalDays = 0;
};

}  // namespace

std::string WeatherSeriesFile(int series, int cell)
{
    // Example: series 16 and cell 7 give the padded cell followed directly by the folder name and
    // ".wth", with no "_" between them.
    const std::string folder = WeatherSeries[series - 1].Folder;
    return "e:\\WEATHER_DB\\" + folder + "\\" + PaddedCellNumber(cell) + (series == 16 ? "" : "_") + folder + ".wth";
}

void WriteJoinedWeatherTable(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    rtl::TTextFile table(options.Path("e:\\WEATHER_DB\\Tolvek_WEATHER.csv"));
    table.Rewrite();
    table.WriteLn("id10km;source;date;Tmax;Tmin;Tday;prcp;VPD;srad;daylen");
    TFieldViews fields;
    std::string rows;
    // The series loop is outside the cell loop, so the table holds series 1's cells in order, then
    // series 2's, and so on.
    for (int series = 1; series <= WeatherSeriesCount; ++series) {
        const char* label = WeatherSeries[series - 1].Label;
        for (int cell = 1; cell <= WeatherCellCount; ++cell) {
            const std::string cellText = Plain(cell);
            TWeatherInput input(options.Path(WeatherSeriesFile(series, cell)));
            input.Skip(ModelWeatherHeaderLines);
            input.ForEachLine([&](const std::string& line) {
                fields.Split(line, ' ');
                // A year that is not a whole number ends the action even though the year is only
                // used for the cut-off.
                if (series > 2 &&
                    ReadStrictInt(fields[1], input.Place(), INT32_MIN, INT32_MAX, "year") < FirstProjectedYear)
                    return;
                AppendJoinedRows(rows, cellText, label, fields, input.Place());
            });
            // Rows are built with their line ends and handed over a file at a time.
            table.Write(rows);
            rows.clear();
            // The status reads as series and cell, for example "3\12".
            ReportStatus(status, std::to_string(series) + "\\" + cellText);
        }
    }
    table.Close();
    ReportStatus(status, "COMPLETE");
}

void WriteMonthlyClimateTable(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    // Only the years written are kept; the others are read and checked.
    constexpr int writtenYears = LastTableYear - FirstWrittenYear + 1;
    // One zeroed slot per cell, written year and month. A month with no day lines is written as 0.
    std::vector<TMonthSums> sums(static_cast<std::size_t>(WeatherCellCount) * writtenYears * 12);
    // The layout is cell-major, then year, then month: cell 2, year 2021, month 3 gives ((1 * 81)
    // + 1) * 12 + 2 = 986.
    const auto at = [&sums](int cell, int year, int month) -> TMonthSums& {
        return sums[((static_cast<std::size_t>(cell - 1) * writtenYears) +
                     static_cast<std::size_t>(year - FirstWrittenYear)) *
                        12 +
                    static_cast<std::size_t>(month - 1)];
    };
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        TWeatherInput input(options.Path(WeatherSeriesFile(MonthlySeries, cell)));
        input.Skip(ModelWeatherHeaderLines);
        input.ForEachLine([&](const std::string& line) {
            const TTablePlace place = input.Place();
            const int year =
                ReadStrictInt(ModelWeatherColumn(line, mwYear), place, FirstTableYear, LastTableYear, "year");
            const int day =
                ReadStrictInt(ModelWeatherColumn(line, mwDayOfYear), place, INT32_MIN, INT32_MAX, "day of year");
            // Year and day are packed as year * 1000 + day, so day 60 of 2020 is 2020060.
            const int month = DateMonth(YearDoyToDate(year * 1000 + day));
            // A month outside 1 to 12 means the day does not belong to its year. The action ends
            // here rather than summing into another month's slot.
            if (month < 1 || month > 12) {
                throw rtl::EConvertError("day of year " + std::to_string(day) + " is not a day of " +
                                         std::to_string(year) + " (" + place.Describe() + ")");
            }
            // Earlier years have already been checked above, but they have no slots.
            if (year < FirstWrittenYear) return;
            const double radiation = ColumnNumber(line, mwRadiation) * ColumnNumber(line, mwDayLength) / 1000000;
            const double tavg = (ColumnNumber(line, mwTmax) + ColumnNumber(line, mwTmin)) / 2;
            TMonthSums& s = at(cell, year, month);
            s.Radiation += radiation;
            // Example: Tmax 20 and Tmin 10 give a mean of 15, which adds 7 degree days and one
            // optimal day.
            s.DegreeDays += std::max(tavg - 8, 0.0);
            s.OptimalDays += tavg >= 15 && tavg <= 30 ? 1 : 0;
        });
        ReportStatus(status, Plain(cell));
    }
    // The output is named after series 11, the series read above.
    TWeatherOutput out(options.Path("e:\\WEATHER_DB\\SRESA1B_ARPEGE_HIRHAM5.csv"));
    std::string header = "Year;ID";
    // The header lists rad1 to rad12, then gdd1 to gdd12, then optday1 to optday12: 36 value
    // columns.
    for (const char* name : {"rad", "gdd", "optday"})
        for (int month = 1; month <= 12; ++month) header += ";" + std::string(name) + std::to_string(month);
    out.Line(header);
    std::string row;
    // Rows go year by year and, within each year, cell by cell, which differs from the cell-major
    // order of the sums.
    for (int year = FirstWrittenYear; year <= LastTableYear; ++year) {
        for (int cell = 1; cell <= WeatherCellCount; ++cell) {
            row = std::to_string(year) + ";" + Plain(cell);
            // The member pointers visit the three sums in the header's order, so each row's 36
            // values line up with its columns.
            for (double TMonthSums::*field :
                 {&TMonthSums::Radiation, &TMonthSums::DegreeDays, &TMonthSums::OptimalDays}) {
                for (int month = 1; month <= 12; ++month) {
                    row += ';';
                    AppendFixedText(row, at(cell, year, month).*field, 6, 0);
                }
            }
            out.Line(row);
        }
    }
    out.Close();
    ReportStatus(status, "COMPLETE");
}

void WriteForeseeRadiation(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    TWeatherOutput out(options.Path("e:\\Tolvek WEATHER GRID\\FORESEE\\SRAD.csv"));
    TFieldViews fields;
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        TWeatherInput input(options.Path("e:\\Tolvek WEATHER GRID\\FORESEE\\" + Plain(cell) + ".csv"));
        // Three header lines are skipped; field 2 of each later line is summed.
        input.Skip(3);
        double sum = 0;
        input.ForEachLine([&](const std::string& line) {
            fields.Split(line, ';');
            sum += fields.Number(2);
        });
        out.Line(Plain(cell) + ";" + FixedText(sum / ForeseeYears, 6, 0));
        ReportStatus(status, Plain(cell));
    }
    out.Close();
    ReportStatus(status, "COMPLETE");
}

void WriteTemperatureAverages(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    TWeatherOutput out(options.Path("e:\\Tolvek WEATHER GRID\\averages.csv"));
    TFieldViews fields;
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        TWeatherInput input(options.Path("e:\\Tolvek WEATHER GRID\\CARPATCLIM\\" + Plain(cell) + ".csv"));
        input.Skip(3);
        double sum = 0;
        double range = 0;
        int days = 0;
        input.ForEachLine([&](const std::string& line) {
            fields.Split(line, ';');
            const double tmax = fields.Number(3);
            const double tmin = fields.Number(4);
            // The sum of Tmax + Tmin halved over the days is the mean daily temperature, and range
            // holds the mean of Tmax - Tmin. For days (20, 10) and (24, 12), the mean is 66 / 2 /
            // 2 = 16.5 and the range is 22 / 2 = 11.
            sum += tmax + tmin;
            range += tmax - tmin;
            ++days;
        });
        // A table without days has no mean; dividing by zero would write NaN.
        if (days == 0)
            throw rtl::EConvertError("no day rows after the three header lines (" + input.Place().Describe() + ")");
        out.Line(Plain(cell) + ";" + FixedText(sum / 2 / days, 4, 2) + ";" + FixedText(range / days, 4, 2));
        ReportStatus(status, Plain(cell));
    }
    out.Close();
    ReportStatus(status, "COMPLETE");
}

}  // namespace app
