// The writer cases of the end-to-end test of empty number fields.
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"

namespace emptyfields {

namespace {

using batchfixtures::WriteTable;
using Lines = std::vector<std::string>;

const fs::path Synced = fs::path("drives") / "d" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT";
const fs::path Run = fs::path("drives") / "e" / "4Mrun";

// A crop-model weather file: six header lines, then days of 2015 and 2016.
Lines CropWeatherFile(int cell)
{
    return {std::to_string(cell), "46.25", "19.0", "120", "", "", "2015.03.01\t1\t2\t3\t1.5", "2016.12.31\t1\t2\t3\t4"};
}

// Writes every cell's file of `folder`, the last cell's line `line` (the header
// is line 1) replaced by `row`.
void CellFilesWithLastRow(const fs::path& folder, batchfixtures::TCellNaming naming, const std::string& extension,
                          const std::function<Lines(int cell)>& linesOf, int line, const std::string& row)
{
    weatherfixtures::ForEveryCell(folder, naming, extension, [&](int cell) {
        Lines lines = linesOf(cell);
        if (cell == 1104) lines.at(static_cast<std::size_t>(line - 1)) = row;
        return lines;
    });
}

}  // namespace

std::vector<TEmptyFieldCase> WriterCases()
{
    const fs::path foreseeDays = Synced / "FORESEE_CarpatClim_grid";
    return {
        // FORESEE days to crop-model weather files: radiation is field 9 x field 10.
        {"Button3",
         [=](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / Synced / "CC", batchfixtures::TCellNaming::Padded4, ".wth",
                                           CropWeatherFile);
             CellFilesWithLastRow(
                 dir / foreseeDays, batchfixtures::TCellNaming::Plain, "-data.csv",
                 [](int) {
                     return Lines{"header", "1,2016,60,11.3,-1.5,6.2,0.25,512.3,123.4,30000",
                                  "1,2016,61,11.3,-1.5,6.2,0.25,512.3,123.4,30000"};
                 },
                 3, "1,2016,61,11.3,-1.5,6.2,0.25,512.3,,30000");
         },
         foreseeDays / "1104-data.csv", 3, 9, fs::path("drives") / "d" / "WTH" / "1.wth"},
        // Precipitation sums: field 5 of a day in the period.
        {"Button44",
         [=](const fs::path& dir) {
             batchfixtures::Write1104RowTable(
                 dir / e2e::SoilGrid / "KEY_10kmID_OLD_NEW.csv", {"OLD;NEW"},
                 [](int cell) { return std::to_string(cell) + ";" + std::to_string(cell); });
             CellFilesWithLastRow(dir / Run / "weather", batchfixtures::TCellNaming::Plain, ".wth", CropWeatherFile, 8,
                                  "2016.10.31\t1\t2\t3\t");
         },
         Run / "weather" / "1104.wth", 8, 5, Run / "precgrid.csv"},
        // The FORESEE/CARPATCLIM join: Tmax of a CARPATCLIM day (split at blanks) holds a tab alone.
        {"Button83",
         [](const fs::path& dir) {
             weatherfixtures::WriteJoinInputs(dir);
             CellFilesWithLastRow(dir / e2e::WeatherGrid / "CARPATCLIM", batchfixtures::TCellNaming::Plain, ".wth",
                                  weatherfixtures::CarpatclimJoinFile, 8, "1964.03.02 62 \t 2.0 0.0 1.10 0.0 80.0");
         },
         e2e::WeatherGrid / "CARPATCLIM" / "1104.wth", 8, 3, e2e::WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
    };
}

}  // namespace emptyfields
