// The files the models read are the same bytes whatever the locale's decimal separator: each writer run through tolvek-drive with "." and with ",".
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/BatchToolFixtures.h"
#include "tests/app/EndToEndDrive.h"
#include "tests/app/WeatherFixtures.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Drive;
using e2e::TDriveResult;
using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::TempDir;
using weatherfixtures::ForEveryCell;
namespace fs = std::filesystem;
using batchfixtures::TCellNaming;

// Every file below `root`, by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadFileBytes(entry.path());
    }
    return files;
}

// The 10 km soil grid of "4M": the fixture's rows again and again, each with a soil
// id of its own, up to the 1104 cells.
void PutTenKmSoilGrid(const fs::path& table)
{
    const Lines lines = e2e::SplitLines(ReadFileBytes(e2e::Fixture("crop_soil/10km_SOIL_GRID.csv")), "\r\n");
    Lines rows = {lines[0]};
    for (int cell = 1; cell <= 1104; ++cell) {
        const std::string& row = lines[1 + static_cast<std::size_t>(cell) % 3];
        rows.push_back(std::to_string(cell) + row.substr(row.find(';')));
    }
    batchfixtures::WriteTable(table, rows);
}

void PutCropModelInputs(const fs::path& dir)
{
    const fs::path e = dir / "drives" / "e";
    PutTenKmSoilGrid(e / "Tolvek SOIL GRID" / "10km_SOIL_GRID.csv");
    for (const char* name : {"Tolvek_DB_SOIL_TABLE.csv", "Tolvek_DB_GRID_TABLE1.csv"})
        e2e::CopyFixture(std::string("crop_soil/") + name, e / "Tolvek SOIL GRID" / name);
    e2e::CopyFixture("field_agr/forman.csv", e / "4Mvizgyujto" / "forman.csv");
    for (const char* crop : {"kukorica", "napraforgo", "buza", "arpa", "repce", "ret es legelo"}) {
        const std::string name = std::string(crop) + "_fertilization_2016.csv";
        e2e::CopyFixture("crop2016/fertilisation/" + name, e / "4M100m" / name);
    }
}

void PutSoilPropInputs(const fs::path& dir)
{
    testsupport::WriteFileBytes(dir / "SOImaker_data.csv", e2e::SoilParameterFileOf1104Cells());
    testsupport::WriteFileBytes(
        dir / "chemparselector.csv",
        e2e::StretchedTable(ReadFileBytes(e2e::Fixture("soi10km/chemparselector.csv")), 0, 1104));
}

void PutSpinupInputs(const fs::path& dir)
{
    const fs::path tables = dir / "drives" / "e" / "Tolvek SOIL GRID";
    testsupport::WriteFileBytes(
        tables / "Tolvek_DB_GRID_TABLE3.csv",
        e2e::StretchedTable(ReadFileBytes(e2e::Fixture("spinup_ini/Tolvek_DB_GRID_TABLE3.csv")), 1, 1104));
    e2e::CopyFixture("spinup_ini/Tolvek_DB_GRID_TABLE1.csv", tables / "Tolvek_DB_GRID_TABLE1.csv");
    e2e::CopyFixture("spinup_ini/SOCgroupIDs.csv", tables / "USDA" / "SOCgroupIDs.csv");
}

void PutModelWeatherInputs(const fs::path& root) { weatherfixtures::WriteModelWeatherButtonInputs(root); }

void PutCropWeatherInputs(const fs::path& root) { weatherfixtures::WriteCropWeatherButtonInputs(root); }

void PutSoilVariantInputs(const fs::path& dir)
{
    const fs::path e = dir / "drives" / "e";
    const fs::path soilGrid = e / "Tolvek SOIL GRID";
    batchfixtures::WriteTable(soilGrid / "USDA" / "SOCgroupIDs.csv", {"NAME;ID", "top;4711"});
    batchfixtures::WriteTable(soilGrid / "Tolvek_DB_GRID_TABLE1.csv",
                              {"h", "4711;0;0;47.1;19.1;250", "5;0;0;47.2;19.2;600"});
    batchfixtures::WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE.csv", {"h", batchfixtures::SoilRow(4711)});
    fs::create_directories(soilGrid / "Tolvek" / "selected");
    batchfixtures::WriteTable(soilGrid / "Tolvek_DB_SOIL_TABLE_corrected2.csv",
                              {"h", batchfixtures::SoilRow(4711), batchfixtures::SoilRow(5)});
    batchfixtures::WriteTable(e / "4M100m" / "ret es legelo_fertilization_2016.csv", {"ID;amount_kgN/ha", "5;12.3"});
    const fs::path tenKm =
        e / "TolvekCloud" / "PRODUCTS" / "TOLVEK DEVELOP" / "Tolvek File System" / "input" / "soil" / "grid" / "10km";
    Lines key;
    for (int cell = 1; cell <= 1104; ++cell) key.push_back(std::to_string(cell) + ";2;3;4;5;6;7;8;9;10;11;12;77");
    batchfixtures::WriteTable(soilGrid / "Tolvek_DB_GRID_TABLE3_EXP.csv", key);
    Lines rep;
    for (int k = 1; k <= 30; ++k) rep.push_back("123456REP-" + std::to_string(k) + "xxxxxx");
    batchfixtures::WriteTable(soilGrid / "USDA" / "3reps" / "77_calibSOIspinup.soi", rep);
    batchfixtures::WritePerCellFiles(tenKm, 1, 1104, TCellNaming::Padded4, "10km", ".soi", [](int cell) {
        Lines lines;
        for (int k = 1; k <= 57; ++k) lines.push_back("c" + std::to_string(cell) + " l" + std::to_string(k));
        lines[46] = "SOIL COMPOSITION AND CHARACTERISTIC VALUES (-9999: no measured data)";
        lines[52] = "0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1";
        return lines;
    });
    fs::create_directories(tenKm / "3type");
    fs::create_directories(tenKm / "euptf");
    Lines ptf = {"header"};
    for (int cell = 1; cell <= 1104; ++cell)
        ptf.push_back(std::to_string(cell) + "\t45.3\t44\t43\t42\t30\t31\t32\t33\t10\t11\t12\t13");
    batchfixtures::WriteTable(e / "TolvekCloud" / "PRODUCTS" / "LIBRARY" / "DB sensitivity" / "EU-PTF.txt", ptf);
}

struct TWriterCase {
    const char* Name;
    std::function<void(const fs::path&)> Put;
    Lines Buttons;
    // Tables written for people, which keep the locale's separator.
    std::set<std::string> PeopleTables;
};

// Each writer of model files (run-control, soil-property, weather and the crop
// model's files) runs on the same inputs in a "." and in a "," locale; the whole run
// folders, inputs and every file written, are compared byte for byte.
TEST(ModelFilesLocaleEndToEnd, ModelFilesAreTheSameBytesInACommaLocale)
{
    const std::vector<TWriterCase> cases = {
        {"run-control files of the 10 km grid", [](const fs::path&) {}, {"Button41"}, {}},
        {"spin-up run-control files", PutSpinupInputs, {"Button51", "Button70", "Button58"}, {}},
        {"soil-property files of the 10 km grid", PutSoilPropInputs, {"cpscb", "Button36"}, {}},
        {"crop-model soil, project and agromanagement files",
         PutCropModelInputs,
         {"Button27", "Button53", "Button54", "Button62", "Button63"},
         {}},
        {"model weather files",
         PutModelWeatherInputs,
         {"Button83", "Button81", "Button64", "Button87", "Button39", "Button34", "Button55"},
         {}},
        {"crop-model weather files",
         PutCropWeatherInputs,
         {"Button34", "Button32", "Button28", "Button33", "Button60", "Button59", "Button44", "Button3", "Button4",
          "Button1", "Button97"},
         {"drives/e/4Mrun/precgrid.csv"}},
        {"soil-property file variants", PutSoilVariantInputs, {"Button69", "Button77", "Button84", "Button72"}, {}},
    };
    for (const TWriterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::map<std::string, std::string> written[2];
        const char* const separators[] = {".", ","};
        for (int k = 0; k < 2; ++k) {
            TempDir dir;
            c.Put(dir.Path());
            const std::map<std::string, std::string> inputs = FilesBelow(dir.Path());
            Lines steps = {"--decimal-separator", separators[k]};
            for (const std::string& button : c.Buttons) steps.insert(steps.end(), {"click", button});
            const TDriveResult r = Drive(dir.Path(), steps);
            ASSERT_EQ(r.Status, 0) << separators[k] << ": " << r.Err;
            written[k] = FilesBelow(dir.Path());
            ASSERT_GT(written[k].size(), inputs.size()) << "no file written";
        }
        ASSERT_EQ(written[0].size(), written[1].size());
        for (const auto& [name, bytes] : written[0]) {
            if (c.PeopleTables.count(name) > 0) {
                // A table for people keeps the locale's separator.
                EXPECT_NE(written[1][name], bytes) << name;
                continue;
            }
            const auto other = written[1].find(name);
            ASSERT_NE(other, written[1].end()) << name;
            EXPECT_TRUE(other->second == bytes) << name << " differs in a comma locale";
        }
    }
}

// A field of a ";" table that is a plain decimal with a point ("46.0012",
// "-1.5"; not a date "2016.09.20") with a comma in its place, as a comma
// locale's spreadsheet saves it.
std::string WithDecimalCommas(const std::string& line)
{
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(';', start);
        std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t point = field.find('.');
        const bool plain = point != std::string::npos && point > 0 && point + 1 < field.size() &&
                           field.find('.', point + 1) == std::string::npos &&
                           std::all_of(field.begin(), field.end(),
                                       [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
        if (plain) field[point] = ',';
        out += field;
        if (end == std::string::npos) return out;
        out += ';';
        start = end + 1;
    }
}

// Every ";" table below `root` (".csv" and ".txt") with its decimal points as commas.
void PutDecimalCommas(const fs::path& root)
{
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".csv" && extension != ".txt")) continue;
        const std::string bytes = ReadFileBytes(entry.path());
        if (bytes.find(';') == std::string::npos) continue;
        const char* const end = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        std::string out;
        for (const std::string& line : e2e::SplitLines(bytes, end)) out += WithDecimalCommas(line) + end;
        testsupport::WriteFileBytes(entry.path(), out);
    }
}

// A value a writer copies from a table into a model file as it stands (a
// latitude, an organic matter, a FERTIL or MANURE amount, a site value, a pH)
// was copied with a comma locale's decimal comma beside the computed values'
// points, and a model reading in the C locale took 205,5 for 205. Each writer
// runs on the same tables saved with points and with commas (in a "." locale,
// so only the inputs differ); every model file written is the same bytes.
TEST(ModelFilesLocaleEndToEnd, ModelFilesFromCommaTablesAreTheSameBytes)
{
    const std::vector<TWriterCase> cases = {
        {"spin-up run-control files", PutSpinupInputs, {"Button51", "Button70", "Button58"}, {}},
        {"soil-property files of the 10 km grid", PutSoilPropInputs, {"cpscb", "Button36"}, {}},
        {"crop-model soil, project and agromanagement files",
         PutCropModelInputs,
         {"Button27", "Button53", "Button54", "Button62", "Button63"},
         {}},
        {"crop-model weather files from CARPATCLIM tables",
         PutCropWeatherInputs,
         {"Button34", "Button32", "Button28", "Button33"},
         {}},
        {"soil-property file variants", PutSoilVariantInputs, {"Button69", "Button77", "Button84", "Button72"}, {}},
    };
    for (const TWriterCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::map<std::string, std::string> written[2];
        for (int k = 0; k < 2; ++k) {
            TempDir dir;
            c.Put(dir.Path());
            if (k == 1) PutDecimalCommas(dir.Path());
            const std::map<std::string, std::string> inputs = FilesBelow(dir.Path());
            Lines steps = {"--decimal-separator", "."};
            for (const std::string& button : c.Buttons) steps.insert(steps.end(), {"click", button});
            const TDriveResult r = Drive(dir.Path(), steps);
            ASSERT_EQ(r.Status, 0) << (k == 1 ? "comma tables: " : "point tables: ") << r.Err;
            // The model files written; a table (".csv", ".txt") copies its values as read.
            for (const auto& [name, bytes] : FilesBelow(dir.Path())) {
                const std::string extension = fs::path(name).extension().string();
                if (inputs.count(name) == 0 && extension != ".csv" && extension != ".txt") written[k][name] = bytes;
            }
            ASSERT_FALSE(written[k].empty()) << "no file written";
        }
        ASSERT_EQ(written[0].size(), written[1].size());
        for (const auto& [name, bytes] : written[0]) {
            const auto other = written[1].find(name);
            ASSERT_NE(other, written[1].end()) << name;
            EXPECT_TRUE(other->second == bytes) << name << " differs from comma tables";
        }
    }
}

}  // namespace
