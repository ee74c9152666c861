// Tools on crop-model weather files and CARPATCLIM tables: the two layout conversions, FORESEE days, renumbering, the two-year cut, coordinates, precipitation sums.
#include "app/writers/CropWeatherTools.h"

#include <vector>

#include "app/shared/BatchInputChecks.h"
#include "app/shared/BatchTableReading.h"
#include "app/shared/Unit2.h"
#include "app/writers/WeatherFiles.h"
#include "app/writers/WeatherLayouts.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"

namespace app {

namespace {

constexpr const char* KeyTable10km = "e:\\Tolvek SOIL GRID\\KEY_10kmID_OLD_NEW.csv";
constexpr const char* SyncedCC = "\\TolvekCloud\\PRODUCTS\\ALAPADAT\\CC\\";
constexpr int CropHeaderLines = 6;
// The id line and the day header of a table in the CARPATCLIM layout.
constexpr int CarpatclimIdLine = 2;
constexpr int CarpatclimDayHeaderLine = 3;
// The values of the id line after the id, and of a day after its date, in
// both layouts.
constexpr const char* IdLineValues[] = {"latitude", "longitude", "elevation"};
constexpr const char* DayValues[] = {"radiation", "Tmax", "Tmin", "precipitation"};

std::string Plain(int cell) { return std::to_string(cell); }

// Fields first..last of `fields` joined by `separator`.
std::string JoinFields(const TFieldViews& fields, int first, int last, char separator)
{
    std::string row;
    for (int k = first; k <= last; ++k) {
        if (k > first) row += separator;
        row.append(fields[k]);
    }
    return row;
}

// A day line of the crop model's weather file: field 1 (the date), then the
// values of fields 2..last in the model's form (a decimal comma as a point),
// joined by tabs.
std::string ModelDayLine(const TFieldViews& fields, int last)
{
    std::string row(fields[1]);
    for (int k = 2; k <= last; ++k) {
        row += '\t';
        AppendModelNumberText(row, fields[k]);
    }
    return row;
}

// The first two characters of a coordinate line, a point and its fourth
// character: "46,25" and "46.25" both give "46.2".
std::string OneDecimalCoordinate(const std::string& line)
{
    return line.substr(0, 2) + "." + (line.size() > 3 ? line.substr(3, 1) : std::string());
}

// The new cell number of each old cell 1..1104 as the key table writes it.
// `oldByLine` takes the old number from the line's position instead of its
// field 1. The rows past the 1104th are named in `leftOut`.
std::vector<std::string> ReadNewNumbers(const TWeatherToolOptions& options, bool oldByLine, std::string& leftOut)
{
    return ReadCellKeyMapping(options.Path(KeyTable10km), {oldByLine ? 0 : 1, "old cell", 2, "new number"}, leftOut);
}

// Copies a crop-model weather file with `firstLine` in place of its id line.
void CopyWithIdLine(const std::string& from, const std::string& to, const std::string& firstLine)
{
    TWeatherInput input(from, CropHeaderLines);
    TWeatherOutput out(to);
    input.Skip(1);
    out.Line(firstLine);
    CopyRemainingLines(input, out);
    out.Close();
}

}  // namespace

void CarpatclimTablesToCropFiles(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const auto inputOf = [&](int cell) {
        return options.Path("e:\\Tolvek WEATHER GRID\\FORESEE\\" + Plain(cell) + ".csv");
    };
    TFieldViews fields;
    // The id line's id, latitude, longitude and elevation and each day's date
    // and four values are written as they stand where the crop model reads
    // them: every cell's are checked before the first file.
    CheckEveryCellLine(WeatherCellCount, inputOf, 1, [&](const std::string& line, const TTablePlace& place) {
        if (place.Line == CarpatclimIdLine) {
            fields.Split(line, place, ';');
            TextFieldOfView(fields, 1, "id", place);
            for (int k = 2; k <= 4; ++k) NumberFieldOfView(fields, k, IdLineValues[k - 2], place);
        } else if (place.Line > CarpatclimDayHeaderLine) {
            fields.Split(line, place, ';');
            TextFieldOfView(fields, 1, "date", place);
            for (int k = 2; k <= 5; ++k) NumberFieldOfView(fields, k, DayValues[k - 2], place);
        }
    });
    WriteCellFiles(status, TCellProgress::EachCell, [&](int cell) {
        TWeatherInput input(inputOf(cell));
        TWeatherOutput out(options.Path("e:\\4Mdata\\weather\\" + Plain(cell) + ".wth"));
        std::string line;
        input.Skip(1);
        input.Next(line);
        fields.Split(line, input.Place(), ';');
        out.Line(fields[1]);
        for (int k = 2; k <= 4; ++k) out.Line(ModelNumberText(fields[k]));
        out.Line("");
        out.Line("");
        input.Skip(1);
        input.ForEachLine([&](const std::string& row) {
            fields.Split(row, ';');
            out.Line(ModelDayLine(fields, 5));
        });
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void CropFilesToCarpatclimTables(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const auto inputOf = [&](int cell) {
        return options.Path("e:\\Tolvek SOIL GRID\\TolvekWTH\\" + Plain(cell) + ".wth");
    };
    TFieldViews fields;
    // Latitude and longitude are cut to one decimal, the elevation and each
    // day's four values copied as they stand: each must be a number, checked
    // in every cell before the first table.
    CheckEveryCellLine(WeatherCellCount, inputOf, CropHeaderLines,
                       [&](const std::string& line, const TTablePlace& place) {
                           // The id line heads the table's id line, each day's date its row.
                           if (place.Line == 1) {
                               if (HoldsNoValue(line)) RaiseEmptyTextField(1, "id", *place.FileName, place.Line);
                           } else if (place.Line >= 2 && place.Line <= 4) {
                               RequireNumberText(line, 1, IdLineValues[place.Line - 2], *place.FileName, place.Line);
                           } else if (place.Line > CropHeaderLines) {
                               fields.Split(line, place, '\t');
                               TextFieldOfView(fields, 1, "date", place);
                               for (int k = 2; k <= 5; ++k) NumberFieldOfView(fields, k, DayValues[k - 2], place);
                           }
                       });
    WriteCellFiles(status, TCellProgress::EachCell, [&](int cell) {
        TWeatherInput input(inputOf(cell), CropHeaderLines);
        TWeatherOutput out(options.Path("e:\\Tolvek WEATHER GRID\\CARPATCLIM\\" + Plain(cell) + ".csv"));
        std::string header[4];
        for (std::string& line : header) input.Next(line);
        out.Line(CarpatclimIdHeader);
        out.Line(header[0] + ";" + OneDecimalCoordinate(header[1]) + ";" + OneDecimalCoordinate(header[2]) + ";" +
                 header[3]);
        out.Line(CarpatclimDayHeader);
        input.Skip(2);
        input.ForEachLine([&](const std::string& row) {
            fields.Split(row, '\t');
            out.Line(JoinFields(fields, 1, 5, ';'));
        });
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void ForeseeInputTablesToCropFiles(const TWeatherToolOptions& options)
{
    const auto headerOf = [&](int cell) {
        return options.Path(std::string("d:") + SyncedCC + PaddedCellNumber(cell) + ".wth");
    };
    const auto daysOf = [&](int cell) {
        return options.Path("d:\\TolvekCloud\\PRODUCTS\\ALAPADAT\\FORESEE_CarpatClim_grid\\" + Plain(cell) +
                            "-data.csv");
    };
    RequireReadableCellInputs(WeatherCellCount, headerOf, CropHeaderLines);
    TFieldViews fields;
    // The date (fields 2 and 3), radiation (fields 9 and 10) and precipitation
    // (field 7) are computed, an empty one refused; Tmax and Tmin (fields 4
    // and 5) are written as they stand, so each must be a number. Every day
    // row of every table is checked before the first file.
    CheckEveryCellLine(WeatherCellCount, daysOf, 1, [&](const std::string& line, const TTablePlace& place) {
        if (place.Line == 1) return;
        fields.Split(line, place, ',');
        YearDayOfFields(fields, 2, 3, place);
        for (int k : {7, 9, 10}) fields.Number(k);
        NumberFieldOfView(fields, 4, "Tmax", place);
        NumberFieldOfView(fields, 5, "Tmin", place);
    });
    WriteCellFiles({}, TCellProgress::Quiet, [&](int cell) {
        TWeatherOutput out(options.Path("d:\\WTH\\" + Plain(cell) + ".wth"));
        {
            TWeatherInput header(headerOf(cell), CropHeaderLines);
            CopyLines(header, out, CropHeaderLines);
        }
        TWeatherInput input(daysOf(cell));
        input.Skip(1);
        input.ForEachLine([&](const std::string& row) {
            fields.Split(row, input.Place(), ',');
            std::string text = YearDoyToDate(YearDayOfFields(fields, 2, 3, input.Place()));
            text += '\t';
            AppendModelFixedText(text, fields.Number(9) * fields.Number(10) / 1000000, 4, 2);
            text += '\t';
            text.append(fields[4]);
            text += '\t';
            text.append(fields[5]);
            text += '\t';
            AppendModelFixedText(text, fields.Number(7) * 10, 4, 1);
            out.Line(text);
        });
        out.Close();
    });
}

void RenumberCropFilesPadded(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    std::string leftOut;
    const std::vector<std::string> newOf = ReadNewNumbers(options, false, leftOut);
    const auto inputOf = [&](int cell) {
        return options.Path(std::string("e:") + SyncedCC + PaddedCellNumber(cell) + ".wth");
    };
    RequireReadableCellInputs(WeatherCellCount, inputOf, CropHeaderLines);
    WriteCellFiles(status, TCellProgress::Quiet, [&](int cell) {
        std::string padded = newOf[static_cast<std::size_t>(cell)];
        if (padded.size() < 4) padded.insert(0, 4 - padded.size(), '0');
        CopyWithIdLine(inputOf(cell), options.Path("e:\\WTHDATA\\CCnewgrid\\" + padded + ".wth"), padded);
    });
    ReportStatus(status, CompleteText(leftOut));
}

void RenumberCropFilesByKeyLine(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    std::string leftOut;
    const std::vector<std::string> newOf = ReadNewNumbers(options, true, leftOut);
    const auto inputOf = [&](int cell) {
        return options.Path(std::string("c:") + SyncedCC + PaddedCellNumber(cell) + ".wth");
    };
    RequireReadableCellInputs(WeatherCellCount, inputOf, CropHeaderLines);
    WriteCellFiles(status, TCellProgress::Quiet, [&](int cell) {
        const std::string& newCell = newOf[static_cast<std::size_t>(cell)];
        CopyWithIdLine(inputOf(cell), options.Path("e:\\Tolvek SOIL GRID\\TolvekWTH\\" + newCell + ".wth"), newCell);
    });
    ReportStatus(status, CompleteText(leftOut));
}

void KeepCropWeatherYears2015And2016(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const auto inputOf = [&](int cell) { return options.Path("e:\\4Mvizgyujto\\weather\\" + Plain(cell) + ".wth"); };
    RequireReadableCellInputs(WeatherCellCount, inputOf, CropHeaderLines);
    WriteCellFiles(status, TCellProgress::EachCell, [&](int cell) {
        TWeatherInput input(inputOf(cell), CropHeaderLines);
        TWeatherOutput out(options.Path("e:\\4M100m\\weather\\" + Plain(cell) + ".wth"));
        CopyLines(input, out, CropHeaderLines);
        input.ForEachLine([&](const std::string& row) {
            const int year =
                ReadStrictInt(std::string_view(row).substr(0, 4), input.Place(), INT32_MIN, INT32_MAX, "year");
            if (year == 2015 || year == 2016) out.Line(row);
        });
        out.Close();
    });
    ReportStatus(status, "COMPLETE");
}

void ListCropFileCoordinates(const TWeatherToolOptions& options)
{
    TWeatherOutput out(options.Path("d:\\TolvekCloud\\DATA\\CCgrid.txt"));
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        TWeatherInput input(options.Path("d:\\TolvekCloud\\DATA\\CC\\" + PaddedCellNumber(cell) + ".wth"),
                            CropHeaderLines);
        std::string latitude;
        std::string longitude;
        input.Skip(1);
        input.Next(latitude);
        input.Next(longitude);
        out.Line(Plain(cell) + "\t" + latitude + "\t" + longitude);
    }
    out.Close();
}

void SumPrecipitation2015To2016(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    std::vector<int> newOf(WeatherCellCount + 1, 0);
    std::string keysName;
    {
        TWeatherInput keys(options.Path(KeyTable10km));
        keysName = keys.FileName();
        TFieldViews fields;
        keys.Skip(1);
        keys.ForEachLine([&](const std::string& line) {
            fields.Split(line, ';');
            const int oldCell = ReadStrictInt(fields[1], keys.Place(), 1, WeatherCellCount, "old cell number");
            newOf[static_cast<std::size_t>(oldCell)] =
                ReadStrictInt(fields[2], keys.Place(), 1, WeatherCellCount, "new cell number");
        });
    }
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        if (newOf[static_cast<std::size_t>(cell)] == 0)
            throw rtl::EConvertError("old cell " + std::to_string(cell) + " has no new number in \"" +
                                     rtl::DisplayPath(keysName) + "\"");
    }
    TWeatherOutput out(options.Path("e:\\4Mrun\\precgrid.csv"));
    TFieldViews fields;
    for (int cell = 1; cell <= WeatherCellCount; ++cell) {
        TWeatherInput input(options.Path("e:\\4Mrun\\weather\\" + Plain(cell) + ".wth"), CropHeaderLines);
        input.Skip(CropHeaderLines);
        double sum = 0;
        input.ForEachLine([&](const std::string& row) {
            fields.Split(row, '\t');
            // A day without its date would be left out of the sum.
            if (HoldsNoValue(fields[1])) RaiseEmptyTextField(1, "date", input.FileName(), input.Place().Line);
            const int day = DateToYearDoy(fields[1]);
            if (day > 2015000 && day <= 2016305) sum += fields.Number(5);
        });
        out.Line(std::to_string(newOf[static_cast<std::size_t>(cell)]) + ";" + FixedText(sum, 5, 1));
    }
    out.Close();
    ReportStatus(status, "COMPLETE");
}

void ReadStationJoinTables(const TWeatherToolOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    std::vector<std::pair<int, int>> pairs(WeatherCellCount);
    TFieldViews fields;
    std::string notes;
    for (const char* folder : {"", "CC20162017\\"}) {
        TWeatherInput table(options.Path(std::string("e:") + SyncedCC + folder + "cc_nws_join.csv"));
        std::string line;
        table.Skip(1);
        for (int cell = 1; cell <= WeatherCellCount; ++cell) {
            table.NextCellRow(line, cell, WeatherCellCount);
            fields.Split(line, table.Place(), ';');
            pairs[static_cast<std::size_t>(cell - 1)] = {
                ReadStrictInt(fields[1], table.Place(), INT32_MIN, INT32_MAX, "cell"),
                ReadStrictInt(fields[4], table.Place(), INT32_MIN, INT32_MAX, "station")};
        }
        AddNote(notes, RowsPastText(table.RowsPastCells(), WeatherCellCount, table.FileName()));
    }
    ReportStatus(status, CompleteText(notes));
}

}  // namespace app
