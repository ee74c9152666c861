// The annual, yield, sheet and weather table tools' cases of the end-to-end test of empty number fields.
#include "app/tools/WeatherTables.h"
#include "tests/app/AnnualOutputFixtures.h"
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"

namespace emptyfields {

namespace {

using batchfixtures::TCellNaming;
using batchfixtures::WriteTable;
using Lines = std::vector<std::string>;

const fs::path AnnualOutput =
    fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "output";
const fs::path Sensitivity = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity";
const fs::path Statistics = fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
const fs::path Provider = fs::path("drives") / "c" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT" / "STATISTICS";
const fs::path ProgrammeData = fs::path("drives") / "e" / "4Mdata";
const fs::path Scenarios = fs::path("drives") / "e" / "sens";
const fs::path WeatherDb = fs::path("drives") / "e" / "WEATHER_DB";

// A CARPATCLIM day table of three header lines and two days.
Lines DayTable(int cell)
{
    return {"ID;LAT;LONG;ELEV", std::to_string(cell) + ";47.5;19.0;120", "DATE;SRAD;TMAX;TMIN;PREC",
            "2000.01.01;66;10;2;0", "2000.01.02;66;12;3;1.5"};
}

// The annual output files of "process annout" (31 rows of "year value 0"),
// cell 1's row `row` replaced by `text`.
void WriteScenarioFiles(const fs::path& dir, int row, const std::string& text)
{
    batchfixtures::WritePerCellFiles(
        dir / Scenarios / "RCP45RAW", 1, 1104, TCellNaming::Padded4, "p", ".annout", [&](int cell) {
            Lines lines = {"h"};
            for (int k = 1; k <= 31; ++k)
                lines.push_back(std::to_string(2000 + k) + " " + std::to_string(cell + k) + " 0");
            if (cell == 1) lines[static_cast<std::size_t>(row)] = text;
            return lines;
        });
    for (const char* scenario : {"RCP45", "RCP85RAW", "RCP85"})
        fs::create_directory_symlink(dir / Scenarios / "RCP45RAW", dir / Scenarios / scenario);
}

// The inputs of "PROCESS ANNOUT FILES": bulk densities and one annual output
// file per cell, with `bulkDensity2` as cell 2's density row and `row2` as
// the one row of cell 2's file.
void WriteSomInputs(const fs::path& dir, const std::string& bulkDensity2, const std::string& row2)
{
    batchfixtures::Write1104RowTable(dir / "BD.csv", {"ID;BD30;BD60;BD90"}, [&](int cell) {
        return cell == 2 ? bulkDensity2 : annoutfixtures::BulkDensityRow(cell, '.');
    });
    batchfixtures::WritePerCellFiles(dir / "annout", 1, 1104, TCellNaming::Plain, "", ".annout",
                                     [](int cell) { return annoutfixtures::SomFileOfCell(cell, '.'); });
    WriteTable(dir / "annout" / "2.annout", {"h1", "h2", "h3", "0", row2});
}

// A row of the 4 x 5 groups "PROCESS ANNOUT FILES" adds up, after its first three fields.
std::string SomGroups()
{
    std::string groups;
    for (int k = 0; k < 20; ++k) groups += "    1";
    return groups;
}

// The inputs of "Ydisaggregation": the multiplier table with `multiplier5`
// as cell 5's row, and the county yields of HU120 with `county` as its row.
void WriteDisaggregationInputs(const fs::path& dir, const std::string& multiplier5, const std::string& county)
{
    batchfixtures::Write1104RowTable(
        dir / Statistics / "NUTS3dissaggr.csv", {"ID;multipMAIZE;multipWHEAT;NUTS3"},
        [&](int cell) { return cell == 5 ? multiplier5 : std::to_string(cell) + ";1,0;1,0;HU120"; });
    std::string header = "NUTS3;NAME";
    for (int year = 1970; year <= 2018; ++year) header += ";" + std::to_string(year);
    WriteTable(dir / Statistics / "MaizeYield1970-2018NUTS3.csv", {header, county});
}

// The county yields of HU120, 1000 each year, the year `emptyYear` left empty.
std::string CountyRow(int emptyYear)
{
    std::string row = "HU120;x";
    for (int year = 1970; year <= 2018; ++year) row += year == emptyYear ? ";" : ";1000";
    return row;
}

}  // namespace

std::vector<TEmptyFieldCase> TableToolCases()
{
    const fs::path carpatclim = e2e::WeatherGrid / "CARPATCLIM";
    const fs::path foresee = e2e::WeatherGrid / "FORESEE";
    const std::string monthlySeries = app::WeatherSeries[10].Folder;
    const fs::path monthly = WeatherDb / monthlySeries;
    const fs::path run = AnnualOutput / "grid" / "10km" / "r";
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
        {"Button35",
         [=](const fs::path& dir) {
             weatherfixtures::ForEveryCell(dir / foresee, TCellNaming::Plain, ".csv", [](int cell) {
                 Lines table = DayTable(cell);
                 if (cell == 1104) table[4] = "2000.01.02;;12;3;1.5";
                 return table;
             });
         },
         foresee / "1104.csv", 5, 2, foresee / "SRAD.csv"},
        // A column of blanks in the fixed columns of a model weather file: srad.
        {"Radiation",
         [=](const fs::path& dir) {
             weatherfixtures::ForEveryCell(
                 dir / monthly, TCellNaming::Padded4, "_" + monthlySeries + ".wth", [](int cell) {
                     Lines file = weatherfixtures::ModelWeatherFile(cell, {{2020, 1}, {2020, 2}});
                     if (cell == 1104)
                         file[5] = weatherfixtures::DayLine(
                             {"2020", "2", "11.3", "-1.5", "6.2", "0.25", "512.30", "", "30000"});
                     return file;
                 });
         },
         monthly / ("1104_" + monthlySeries + ".wth"),
         6,
         8,
         WeatherDb / (monthlySeries + ".csv"),
         {},
         [](const std::string& value) {
             return weatherfixtures::DayLine({"2020", "2", "11.3", "-1.5", "6.2", "0.25", "512.30", value, "30000"});
         }},
        // A trailing blank of a row of the model's annual output: its field 8 is empty.
        {"Button82",
         [=](const fs::path& dir) {
             WriteTable(dir / run / "0001.annout.txt", {"h", "2000 0 0 0 0 100 200 300", "2001 10 20 30 40 110 220 "});
         },
         run / "0001.annout.txt",
         3,
         8,
         AnnualOutput / "r_tsoc.csv",
         {"set", "Edit34.Text=r"}},
        {"Button85",
         [](const fs::path& dir) {
             WriteTable(dir / Sensitivity / "RESULTS" / "CChu" / "0001.annout.txt", {"h", "1961 4", "1962 "});
         },
         Sensitivity / "RESULTS" / "CChu" / "0001.annout.txt", 3, 2, Sensitivity / "DIFS.txt"},
        {"Button94",
         [](const fs::path& dir) { WriteScenarioFiles(dir, 2, "2002 "); },
         Scenarios / "RCP45RAW" / "p0001.annout",
         3,
         2,
         Scenarios / "maize_results.csv",
         {"set", "Edit1.Text=e:\\sens\\", "set", "Edit37.Text=p", "set", "Edit38.Text=2"}},
        // Eight blanks split a row of an annual output file into two separators
        // with an empty field between them.
        {"Button42",
         [](const fs::path& dir) {
             WriteSomInputs(dir, annoutfixtures::BulkDensityRow(2, '.'), "2001    2        10" + SomGroups());
         },
         fs::path("annout") / "2.annout",
         5,
         3,
         "SOMgridSIM.csv",
         {},
         [](const std::string& value) { return "2001    2    " + value + "    10" + SomGroups(); }},
        {"Button42", [](const fs::path& dir) { WriteSomInputs(dir, "2;1.5;;1.0", "2001    2    10" + SomGroups()); },
         "BD.csv", 3, 3, "SOMgridSIM.csv"},
        {"Button31",
         [](const fs::path& dir) {
             Lines yearly = annoutfixtures::YearlyTable();
             yearly[9] = "5;1;x;;1";
             WriteTable(dir / ProgrammeData / "YEARLY.TXT", yearly);
         },
         ProgrammeData / "YEARLY.TXT",
         10,
         4,
         ProgrammeData / "OUT.csv",
         {"set", "Edit4.Text=2", "set", "Edit5.Text=OUT", "set", "Edit6.Text=YEARLY.TXT"}},
        {"Button73",
         [](const fs::path& dir) {
             batchfixtures::Write1104RowTable(dir / Statistics / "meanYields2014-2017.csv", {"h"}, [](int cell) {
                 return std::to_string(cell) + (cell == 3 ? ";" : ";5") + ";1;HU331";
             });
         },
         Statistics / "meanYields2014-2017.csv", 4, 2, Statistics / "NUTS3dissaggr.csv"},
        {"Button74", [](const fs::path& dir) { WriteDisaggregationInputs(dir, "5;;1,0;HU120", CountyRow(0)); },
         Statistics / "NUTS3dissaggr.csv", 6, 2, Statistics / "MaizeYieldDisAggr1970-2018.csv"},
        {"Button74", [](const fs::path& dir) { WriteDisaggregationInputs(dir, "5;1,0;1,0;HU120", CountyRow(2018)); },
         Statistics / "MaizeYield1970-2018NUTS3.csv", 2, 51, Statistics / "MaizeYieldDisAggr1970-2018.csv"},
        {"Button56",
         [](const fs::path& dir) {
             WriteTable(dir / e2e::SoilGrid / "KEY_Cell_IDs.csv", {"h", "1;5;2;9"});
             WriteTable(dir / Provider / "100m-es_racshoz_mutragya.txt", {"h", "a;1;buza;100", "a;1;buza;"});
         },
         Provider / "100m-es_racshoz_mutragya.txt", 3, 4, Provider / "10km_racs_mutragya.csv"},
        {"Button38",
         [](const fs::path& dir) {
             WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", {"h", "1;20", "2;21"});
             WriteTable(dir / e2e::SoilGrid / "DATA" / "termoreteg_uj.txt", {"h", "x;20;x;x;35,6", "x;21;x;x; "});
         },
         e2e::SoilGrid / "DATA" / "termoreteg_uj.txt", 3, 5, e2e::SoilGrid / "DATA" / "termoreteg_select1104.csv"},
        {"Button22",
         [](const fs::path& dir) {
             WriteTable(dir / e2e::SoilGrid / "byFILEs_1km" / "1.csv",
                        {"ID;a;b;c;d;e;ELEV;f;LU", "11;1;1;1;1;1;250;1;2", "12;1;1;1;1;1;;1;2"});
         },
         e2e::SoilGrid / "byFILEs_1km" / "1.csv", 3, 7, e2e::SoilGrid / "1km_CELLs_elevation.csv"},
    };
}

}  // namespace emptyfields
