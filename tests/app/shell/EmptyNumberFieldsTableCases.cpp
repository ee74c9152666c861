// The annual, yield, sheet and weather table tools' cases of the end-to-end test of empty number fields.
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"

namespace emptyfields {

namespace {

using Lines = std::vector<std::string>;

// A CARPATCLIM day table of three header lines and two days.
Lines DayTable(int cell)
{
    return {"ID;LAT;LONG;ELEV", std::to_string(cell) + ";47.5;19.0;120", "DATE;SRAD;TMAX;TMIN;PREC",
            "2000.01.01;66;10;2;0", "2000.01.02;66;12;3;1.5"};
}

}  // namespace

std::vector<TEmptyFieldCase> TableToolCases()
{
    const fs::path carpatclim = e2e::WeatherGrid / "CARPATCLIM";
    return {
        {"Button40",
         [=](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / carpatclim, batchfixtures::TCellNaming::Plain, ".csv", [](int cell) {
                 Lines table = DayTable(cell);
                 if (cell == 1104) table[4] = "2000.01.02;66;;3;1.5";
                 return table;
             });
         },
         carpatclim / "1104.csv", 5, 3, e2e::WeatherGrid / "averages.csv"},
    };
}

}  // namespace emptyfields
