// The writer cases of the end-to-end test of empty number fields.
#include "tests/app/EmptyNumberFieldCases.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"

namespace emptyfields {

namespace {

using batchfixtures::SoilRow;
using batchfixtures::WriteTable;
using Lines = std::vector<std::string>;

const fs::path Synced = fs::path("drives") / "d" / "TolvekCloud" / "PRODUCTS" / "ALAPADAT";
const fs::path Run = fs::path("drives") / "e" / "4Mrun";
const fs::path EuPtf =
    fs::path("drives") / "e" / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt";
const fs::path Catchment = fs::path("drives") / "e" / "4Mvizgyujto";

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

// The selection list, grid table 1 and soil table of "Tolvek SOIL selected ID":
// two selected ids, the second row `second`.
void WriteSelectedSoilInputs(const fs::path& dir, const std::string& second)
{
    WriteTable(dir / e2e::SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "first;12", "top;4711"});
    WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
               {"ID;X;Y;LAT;LON;ELEV", "12;0;0;47;19;500", "4711;0;0;47;19;200"});
    WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"header", SoilRow(12), second});
}

// Grid table 3 of the spin-up run-control writers: `rows` cells, the row of
// cell `cell` with `field` empty.
void WriteGridTable3(const fs::path& dir, int rows, int cell, int field)
{
    Lines lines = {"id10km;id100m;lat;long;elev;landuse;nuts3;Tavg;dTavg"};
    for (int k = 1; k <= rows; ++k) {
        Lines values = {std::to_string(k), "26410", "45.8", "17.9", "97", "3", "HU231", "11.00", "10.31"};
        if (k == cell) values.at(static_cast<std::size_t>(field - 1)) = "";
        std::string row = values[0];
        for (std::size_t i = 1; i < values.size(); ++i) row += ";" + values[i];
        lines.push_back(row);
    }
    WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", lines);
}

// A table in the CARPATCLIM layout: the id line, the day header and two days.
Lines CarpatclimTable(int cell)
{
    return {"ID;LAT;LONG;ELEV", std::to_string(cell) + ";47.5;19.0;120", "DATE;SRAD;TMAX;TMIN;PREC",
            "2000.01.01;1;2;3;4", "2000.01.02;1.5;2.5;-3;0"};
}

const fs::path ForeseeDays = Synced / "FORESEE_CarpatClim_grid";

// The inputs of FORESEE days to crop-model weather files: each cell's header
// file and its table of two days, the last cell's second day `lastDay`.
void WriteForeseeDayInputs(const fs::path& dir, const std::string& lastDay)
{
    weatherfixtures::ForEveryCell(dir / Synced / "CC", batchfixtures::TCellNaming::Padded4, ".wth", CropWeatherFile);
    CellFilesWithLastRow(
        dir / ForeseeDays, batchfixtures::TCellNaming::Plain, "-data.csv",
        [](int) {
            return Lines{"header", "1,2016,60,11.3,-1.5,6.2,0.25,512.3,123.4,30000",
                         "1,2016,61,11.3,-1.5,6.2,0.25,512.3,123.4,30000"};
        },
        3, lastDay);
}

const fs::path GridIni100m = e2e::SoilGrid / "Tolvek" / "INI" / "100m" / "26410_spinup.ini";

// The six fertilisation tables of "Create PRO", each with the row 4711;130,
// and grid table 1 with the row `gridRow` of cell 4711.
void WriteProjectInputs(const fs::path& dir, const std::string& gridRow)
{
    for (const char* crop : e2e::SeasonCrops)
        WriteTable(dir / e2e::Season / (std::string(crop) + "_fertilization_2016.csv"), {"id100m;N", "4711;130"});
    WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
               {"id100m;id1km;id10km;lat;long;elev;landuse", "4712;471;;46.1;18.3;110;1", gridRow});
}

}  // namespace

std::vector<TEmptyFieldCase> WriterCases()
{
    return {
        // FORESEE days to crop-model weather files: radiation is field 9 x field 10.
        {"Button3",
         [](const fs::path& dir) { WriteForeseeDayInputs(dir, "1,2016,61,11.3,-1.5,6.2,0.25,512.3,,30000"); },
         ForeseeDays / "1104-data.csv", 3, 9, fs::path("drives") / "d" / "WTH" / "1.wth"},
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
        // The join writes the CARPATCLIM day's radiation (field 8) and the paired
        // FORESEE day's day length (field 9) as they stand.
        {"Button83",
         [](const fs::path& dir) {
             weatherfixtures::WriteJoinInputs(dir);
             CellFilesWithLastRow(dir / e2e::WeatherGrid / "CARPATCLIM", batchfixtures::TCellNaming::Plain, ".wth",
                                  weatherfixtures::CarpatclimJoinFile, 8, "1964.03.02 62 -5.0 2.0 0.0 1.10 0.0 \t");
         },
         e2e::WeatherGrid / "CARPATCLIM" / "1104.wth", 8, 8, e2e::WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
        {"Button83",
         [](const fs::path& dir) {
             weatherfixtures::WriteJoinInputs(dir);
             CellFilesWithLastRow(
                 dir / e2e::WeatherGrid / "FORESEE" / "wth", batchfixtures::TCellNaming::Plain, ".wth",
                 weatherfixtures::ForeseeJoinFile, 9,
                 weatherfixtures::DayLine({"1961", "3", "0.0", "0.0", "0.0", "0.00", "0.00", "0.0", "\t"}));
         },
         e2e::WeatherGrid / "FORESEE" / "wth" / "1104.wth", 9, 9, e2e::WeatherGrid / "CARPATCLIM" / "wth" / "0001.wth"},
        // Soil files of selected ids: the wilting point of source layer 4 (field 42).
        {"Button69",
         [](const fs::path& dir) {
             WriteSelectedSoilInputs(dir, SoilRow(4711, {{42, ""}}));
         },
         e2e::SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, 42, e2e::SoilGrid / "Tolvek" / "selected" / "first.soi"},
        {"Button69",
         [](const fs::path& dir) {
             WriteSelectedSoilInputs(dir, SoilRow(4711, {{2, " "}}));
         },
         e2e::SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, 2, e2e::SoilGrid / "Tolvek" / "selected" / "first.soi"},
        // Silt, written as it stands: source layer 4 (field 38).
        {"Button69",
         [](const fs::path& dir) {
             WriteSelectedSoilInputs(dir, SoilRow(4711, {{38, ""}}));
         },
         e2e::SoilGrid / "Tolvek_DB_SOIL_TABLE.csv", 3, 38, e2e::SoilGrid / "Tolvek" / "selected" / "first.soi"},
        // The spin-up run-control files write the site values as they stand: "MAKE INI"
        // the last cell's elevation (field 5).
        {"Button51", [](const fs::path& dir) { WriteGridTable3(dir, 1104, 1104, 5); },
         e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 1105, 5,
         fs::path("drives") / "e" / "spinup_soc" / "ini" / "1_spinup.ini"},
        // "MAKE selected INI": the temperature range (field 9) of the second run's row.
        {"Button70",
         [](const fs::path& dir) {
             WriteGridTable3(dir, 2, 2, 9);
             WriteTable(dir / e2e::SoilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;X;CELL", "run5;x;1", "run6;x;2"});
         },
         e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 3, 9,
         fs::path("drives") / "e" / "Tolvek" / "input" / "initialization" / "grid" / "select" / "run5_spinup.ini"},
        // "MAKE 100m GRID INI": the last 100 m cell's own latitude (field 4), and the
        // mean temperature (field 8) of the 10 km cell holding it.
        {"Button58",
         [](const fs::path& dir) {
             WriteGridTable3(dir, 2, 0, 0);
             WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"id100m;id1km;id10km;lat;long;elev;landuse", "26410;2641;1;45.8123;17.9012;97.5;1",
                         "26411;2641;2;;17.9012;97.5;1"});
         },
         e2e::SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", 3, 4, GridIni100m},
        {"Button58",
         [](const fs::path& dir) {
             WriteGridTable3(dir, 2, 2, 8);
             WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                        {"id100m;id1km;id10km;lat;long;elev;landuse", "26410;2641;1;45.8123;17.9012;97.5;1",
                         "26411;2641;2;45.81;17.9012;97.5;1"});
         },
         e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 3, 8, GridIni100m},
        // Model weather to crop-model files by old number: the last cell's longitude
        // (grid table 3, field 4) heads its file as it stands.
        {"Button55",
         [](const fs::path& dir) {
             weatherfixtures::WriteWthdataInputs(dir, '.');
             weatherfixtures::WriteCellTables(dir);
             Lines grid = batchfixtures::ReadTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv");
             grid.back() = "1104;0;46.25;;1204";
             WriteTable(dir / e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", grid);
         },
         e2e::SoilGrid / "Tolvek_DB_GRID_TABLE3.csv", 1105, 4,
         fs::path("drives") / "e" / "4Mcatchment" / "weather" / "5001.wth"},
        // "CSV > WTH" copies the id line's values and each day's values as they stand:
        // the last cell's elevation, and its last day's Tmax.
        {"Button32",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::WeatherGrid / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv",
                                  CarpatclimTable, 2, "1104;47.5;19.0;");
         },
         e2e::WeatherGrid / "FORESEE" / "1104.csv", 2, 4, fs::path("drives") / "e" / "4Mdata" / "weather" / "1.wth"},
        {"Button32",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::WeatherGrid / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv",
                                  CarpatclimTable, 5, "2000.01.02;1.5; ;-3;0");
         },
         e2e::WeatherGrid / "FORESEE" / "1104.csv", 5, 3, fs::path("drives") / "e" / "4Mdata" / "weather" / "1.wth"},
        // "CC > CC": the last cell's last day's precipitation (field 5) goes to its table as it stands.
        {"Button33",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::SoilGrid / "TolvekWTH", batchfixtures::TCellNaming::Plain, ".wth",
                                  CropWeatherFile, 8, "2016.12.31\t1\t2\t3\t");
         },
         e2e::SoilGrid / "TolvekWTH" / "1104.wth", 8, 5, e2e::WeatherGrid / "CARPATCLIM" / "1.csv"},
        // FORESEE days to crop-model weather files: Tmax (field 4) is written as it stands.
        {"Button3",
         [](const fs::path& dir) { WriteForeseeDayInputs(dir, "1,2016,61,,-1.5,6.2,0.25,512.3,123.4,30000"); },
         ForeseeDays / "1104-data.csv", 3, 4, fs::path("drives") / "d" / "WTH" / "1.wth"},
        // EU-PTF soils: the last cell's wilting point of source layer 4 (field 13).
        {"Button84",
         [](const fs::path& dir) {
             batchfixtures::Write1104RowTable(dir / EuPtf, {"ID\tTHS1"}, [](int cell) {
                 const std::string row = std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t";
                 return cell == 1104 ? row : row + "13";
             });
         },
         EuPtf, 1105, 13, e2e::TenKm / "euptf" / "10km0001.soi"},
        // "4M agr": a winter crop splits the nitrogen of column 2 20 % / 80 %.
        {"Button54",
         [](const fs::path& dir) {
             WriteTable(dir / Catchment / "forman.csv",
                        {"manure;N;field;crop", "12;150;F01;Kukorica", "0;;F02;Őszi búza", "1;2;F03;Kukorica"});
         },
         Catchment / "forman.csv", 3, 2, Catchment / "agromanagement" / "F01.agr"},
        // Maize writes its nitrogen (column 2) and every crop its manure (column 1) as they stand.
        {"Button54",
         [](const fs::path& dir) {
             WriteTable(dir / Catchment / "forman.csv",
                        {"manure;N;field;crop", "12;150;F01;Kukorica", "0;100;F02;Őszi búza", "1;;F03;Kukorica"});
         },
         Catchment / "forman.csv", 4, 2, Catchment / "agromanagement" / "F01.agr"},
        {"Button54",
         [](const fs::path& dir) {
             WriteTable(dir / Catchment / "forman.csv",
                        {"manure;N;field;crop", "12;150;F01;Kukorica", " ;100;F02;Őszi búza", "1;2;F03;Kukorica"});
         },
         Catchment / "forman.csv", 3, 1, Catchment / "agromanagement" / "F01.agr"},
    };
}

std::vector<TEmptyFieldCase> TextFieldCases()
{
    const fs::path project = e2e::Season / "project" / "kukorica.pro";
    const fs::path carpatclim = e2e::WeatherGrid / "FORESEE" / "1104.csv";
    const fs::path cropWeather = e2e::SoilGrid / "TolvekWTH" / "1104.wth";
    const fs::path wth = fs::path("drives") / "e" / "4Mdata" / "weather" / "1.wth";
    return {
        // "Create PRO": the weather code heading the task lines of a cell a
        // fertilisation table names (the row of a cell no table names may lack it).
        {"Button62", [](const fs::path& dir) { WriteProjectInputs(dir, "4711;471; ;46.1;18.3;110;1"); },
         e2e::SoilGrid / "Tolvek_DB_GRID_TABLE1.csv", 3, 3, project},
        // "CSV > WTH": the id heading the file and the date heading a day line.
        {"Button32",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::WeatherGrid / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv",
                                  CarpatclimTable, 2, ";47.5;19.0;120");
         },
         carpatclim, 2, 1, wth},
        {"Button32",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::WeatherGrid / "FORESEE", batchfixtures::TCellNaming::Plain, ".csv",
                                  CarpatclimTable, 5, ";1.5;2.5;-3;0");
         },
         carpatclim, 5, 1, wth},
        // "CC > CC" writes the tables "CSV > WTH" reads: the same id and date.
        {"Button33",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::SoilGrid / "TolvekWTH", batchfixtures::TCellNaming::Plain, ".wth",
                                  CropWeatherFile, 1, " ");
         },
         cropWeather, 1, 1, e2e::WeatherGrid / "CARPATCLIM" / "1.csv"},
        {"Button33",
         [](const fs::path& dir) {
             CellFilesWithLastRow(dir / e2e::SoilGrid / "TolvekWTH", batchfixtures::TCellNaming::Plain, ".wth",
                                  CropWeatherFile, 8, "\t1\t2\t3\t4");
         },
         cropWeather, 8, 1, e2e::WeatherGrid / "CARPATCLIM" / "1.csv"},
        // Precipitation sums: a day without its date was left out of the sum.
        {"Button44",
         [](const fs::path& dir) {
             batchfixtures::Write1104RowTable(
                 dir / e2e::SoilGrid / "KEY_10kmID_OLD_NEW.csv", {"OLD;NEW"},
                 [](int cell) { return std::to_string(cell) + ";" + std::to_string(cell); });
             CellFilesWithLastRow(dir / Run / "weather", batchfixtures::TCellNaming::Plain, ".wth", CropWeatherFile, 8,
                                  "\t1\t2\t3\t4");
         },
         Run / "weather" / "1104.wth", 8, 1, Run / "precgrid.csv"},
        // FORESEE days to crop-model weather files: the year and the day of year
        // date each day line; an empty day was written "2016.01.00".
        {"Button3",
         [](const fs::path& dir) { WriteForeseeDayInputs(dir, "1,,61,11.3,-1.5,6.2,0.25,512.3,123.4,30000"); },
         ForeseeDays / "1104-data.csv", 3, 2, fs::path("drives") / "d" / "WTH" / "1.wth"},
        {"Button4",
         [](const fs::path& dir) { WriteForeseeDayInputs(dir, "1,2016,,11.3,-1.5,6.2,0.25,512.3,123.4,30000"); },
         ForeseeDays / "1104-data.csv", 3, 3, fs::path("drives") / "d" / "WTH" / "1.wth"},
    };
}

}  // namespace emptyfields
