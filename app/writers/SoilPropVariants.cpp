// Soil-property files outside the 10 km writer: the 57-line files of selected 100 m cells, and the "select similar 3" and EU-PTF variants.
#include "app/writers/SoilPropVariants.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "app/shared/BatchTableReading.h"
#include "app/shared/MessageQuoting.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/Unit2.h"
#include "app/writers/BatchFileWriter.h"
#include "app/writers/FixedLayoutFile.h"
#include "app/writers/ModelFileLayout.h"
#include "app/writers/SoilPropLayout.h"
#include "app/writers/WeatherFiles.h"
#include "app/writers/WeatherLayouts.h"
#include "app/writers/CropModelSoilLayout.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

namespace app {

namespace {

const char* const SoilGridFolder = "e:\\Tolvek SOIL GRID\\";
const char* const TenKmSoilFolder =
    "e:\\TolvekCloud\\PRODUCTS\\TOLVEK DEVELOP\\Tolvek File System\\input\\soil\\grid\\10km\\";
const char* const CompositionHeading = "SOIL COMPOSITION AND CHARACTERISTIC VALUES (-9999: no measured data)";
constexpr int LayoutLines = 57;

// Lines 2-41 of the 57-line layout ("" stands for a rule).
const char* const ConstantHead[] = {
    "",
    "NITROGEN AND DECOMPOSITION PARAMETERS",
    "0.02      (prop.)   denitrification rate per g of CO2 respiration of SOM",
    "0.2       (prop.)   nitrification coefficient 1",
    "0.07      (prop.)   nitrification coefficient 2",
    "0.02      (prop.)   coefficient of N2O emission of nitrification",
    "0.1       (prop.)   NH4 mobilen proportion",
    "1.0       (prop.)   NO3 mobilen proportion",
    "10        (m)       e-folding depth of decomposition rate depth scalar",
    "0.002     (prop.)   fraction of dissolved part of SOIL1 organic matter",
    "0.002     (prop.)   fraction of dissolved part of SOIL2 organic matter",
    "0.002     (prop.)   fraction of dissolved part of SOIL3 organic matter",
    "0.002     (prop.)   fraction of dissolved part of SOIL4 organic matter",
    "",
    "RATE SCALARS",
    "0.44      (prop)    respiration fractions for fluxes between compartments (l1s1)",
    "0.51      (prop)    respiration fractions for fluxes between compartments (l2s2)",
    "0.33      (prop)    respiration fractions for fluxes between compartments (l4s3)",
    "0.33      (prop)    respiration fractions for fluxes between compartments (s1s2)",
    "0.51      (prop)    respiration fractions for fluxes between compartments (s2s3)",
    "0.61      (prop)    respiration fractions for fluxes between compartments (s3s4)",
    "0.7       (1/day)   rate constant scalar of  labile litter pool",
    "0.07      (1/day)   rate constant scalar of cellulose litter pool",
    "0.014     (1/day)   rate constant scalar of lignin litter pool",
    "0.07      (1/day)   rate constant scalar of  fast microbial recycling pool",
    "0.014     (1/day)   rate constant scalar of  medium microbial recycling pool",
    "0.0014    (1/day)   rate constant scalar of  slow microbial recycling pool",
    "0.0001    (1/day)   rate constant scalar of  recalcitrant SOM (humus) pool",
    "0.001     (1/day)   rate constant scalar of  physical fragmentation of coarse woody debris",
    "",
    "CH4 PARAMETERS",
    "212.5     (DIM)     soil CH4 emission bulk density dependence parameter1",
    "1.81      (DIM)     soil CH4 emission bulk density dependence parameter2",
    "-1.353    (DIM)     soil CH4 emission soil water content dependence parameter1",
    "0.2       (DIM)     soil CH4 emission soil water content dependence parameter2",
    "1.781     (DIM)     soil CH4 emission soil water content dependence parameter3",
    "6.786     (DIM)     soil CH4 emission soil water content dependence parameter4",
    "0.010     (DIM)     soil CH4 emission soil temperature dependence parameter1",
    "",
    "SOIL PARAMETERS",
};

// Offsets of a source layer's columns from its first (bulk density).
enum TLayerColumn {
    lcBulkDensity = 0,
    lcPh = 3,
    lcSand = 4,
    lcSilt = 5,
    lcClay = 6,
    lcSaturation = 7,
    lcFieldCapacity = 8,
    lcWiltingPoint = 9
};

// The field of a source layer's column, counted from 1.
int LayerColumn(int layer, TLayerColumn column) { return 3 + 10 * layer + column; }

template <typename Value>
TSourceLayerValues PerLayer(const Value& value)
{
    TSourceLayerValues values;
    for (int layer = 0; layer < SoilSourceLayerCount; ++layer) values[static_cast<std::size_t>(layer)] = value(layer);
    return values;
}

// Ten model-layer values without a comment, each padded to eight characters.
std::string BareLayerLine(const TSourceLayerValues& values)
{
    std::string line;
    for (int source : SoilSourceLayerOfModelLayer) line += PadRight(values[static_cast<std::size_t>(source - 1)], 8);
    return line;
}

// The inputs of the two 10 km variants must be in the 57-line layout; a file
// of another layout (the 63-line files of the 10 km writer) is refused before
// its cell is written rather than copied line by line into nonsense.
void CheckLayout(const TFixedLayoutFile& file)
{
    if (file.LineCount() < static_cast<std::size_t>(LayoutLines)) {
        throw rtl::Exception(QuotedPath(file.FileName()) + " has " + std::to_string(file.LineCount()) +
                             " lines, not the 57 of the soil-property layout");
    }
    if (file.Line(47) != CompositionHeading) {
        throw rtl::Exception(QuotedPath(file.FileName()) + " line 47 is \"" + file.Line(47) +
                             "\", not the composition heading of the 57-line layout");
    }
}

std::string PaddedFileName(const std::string& folder, int cell)
{
    return folder + "10km" + PaddedCellNumber(cell) + ".soi";
}

}  // namespace

void LayOutSelectedSoilFile(TModelFileLayout& layout, const std::string& name, const TFieldViews& fields,
                            const TTablePlace& place, int elevation)
{
    layout.Verbatim("SOILPROP FILE - MuSo6, site/cell: " + name + " " + std::string(fields[1]));
    for (const char* line : ConstantHead) {
        if (*line == '\0') SoilRule(layout);
        else layout.Verbatim(line);
    }
    SoilParameterLine(layout, ModelFixedText(fields.Number(2) / 100, 5, 2), "(m)       depth of soil");
    layout.Verbatim("0.6       (DIM)     ratio of bare soil evaporation and pot.evaporation");
    layout.Verbatim("0.0       (mm)      maximum height of pond water");
    const char* curve = elevation > 500 ? "80" : elevation > 200 ? "70" : "60";
    layout.Verbatim(std::string(curve) +
                    "        (dimless) measured runoff curve number (-9999: no measured data, model estimation)");
    SoilRule(layout);
    layout.Verbatim(CompositionHeading);
    const auto number = [&](int layer, TLayerColumn column) { return fields.Number(LayerColumn(layer, column)); };
    // Written as they stand, so each must be a number.
    const auto verbatim = [&](TLayerColumn column, const char* what) {
        return PerLayer([&](int layer) {
            return ModelNumberText(NumberFieldOfViewDescribed(
                fields, LayerColumn(layer, column),
                [&] { return std::string(what) + " of source layer " + std::to_string(layer + 1); }, place));
        });
    };
    const auto scaled = [&](TLayerColumn column, double divisor, int precision, int decimals) {
        return PerLayer(
            [&](int layer) { return ModelFixedText(number(layer, column) / divisor, precision, decimals); });
    };
    SoilLayerLine(layout, verbatim(lcSand, "sand"), "(%) sand percentage by volume in rock-free soil");
    SoilLayerLine(layout, verbatim(lcSilt, "silt"), "(%) silt percentage by volume in rock-free soil");
    SoilLayerLine(layout, verbatim(lcPh, "pH"), "(dimless) soil pH");
    SoilLayerLine(layout, scaled(lcBulkDensity, 1000, 4, 2), "(g/cm3) bulk density");
    SoilLayerLine(layout, scaled(lcSaturation, 100, 4, 3), "(m3/m3) SWC at saturation");
    SoilLayerLine(layout, scaled(lcFieldCapacity, 100, 4, 3), "(m3/m3) SWC at field capacity");
    SoilLayerLine(layout, scaled(lcWiltingPoint, 100, 4, 3), "(m3/m3) SWC at wilting point");
    SoilLayerLine(layout, PerLayer([](int) { return std::string("0.005"); }),
                  "(m3/m3) SWC at hygroscopic water content");
    SoilLayerLine(layout, PerLayer([&](int l) {
                      return ModelFixedText(DrainageFactor(number(l, lcSand), number(l, lcClay)), 4, 2);
                  }),
                  "(dimless) drainage coefficient");
    SoilLayerLine(layout, PerLayer([&](int l) {
                      const double conductivity =
                          RunnableSaturatedConductivity(number(l, lcSand), number(l, lcClay), [&] {
                              return RowPlace(*place.FileName, static_cast<int>(place.Line)) + "id " +
                                     ShownValue(fields[1]) + ", source layer " + std::to_string(l + 1);
                          });
                      return ModelFixedText(conductivity, 4, 2);
                  }),
                  "(cm/day) hydraulic condictivity at saturation");
}

namespace {

// A row of the soil table whose id the selection names, kept for its file.
struct TSelectedRow {
    int Entry = 0;
    int Id = 0;
    std::string Text;
    long long Line = 0;
};

}  // namespace

void WriteSelectedSoilFiles(const TWeatherToolOptions& places, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    struct TEntry {
        std::string Name;
        int Id = 0;
        long long Line = 0;
    };
    std::vector<TEntry> entries;
    TFieldViews f;
    const std::string listName = places.Path(std::string(SoilGridFolder) + "USDA\\SOCgroupIDs.csv");
    {
        TWeatherInput list(listName);
        list.Skip(1);
        list.ForEachLine([&](const std::string& line) {
            if (line.empty()) return;
            // The list has room for 36 entries; a longer one is refused, not cut.
            if (entries.size() == SelectedSoilMaxEntries) {
                throw rtl::EConvertError("more than 36 selections (" + list.Place().Describe() + ")");
            }
            f.Split(line, list.Place(), ';');
            TEntry entry{std::string(f[1]), ReadStrictInt(f[2], list.Place(), 1, Max100mId, "100 m id"),
                         list.Place().Line};
            CheckFileNamePart(entry.Name, list.Place());
            entries.push_back(entry);
        });
    }
    std::unordered_map<int, int> entryOfId;  // the last entry of an id wins
    for (std::size_t k = 0; k < entries.size(); ++k) entryOfId[entries[k].Id] = static_cast<int>(k);

    // The elevation of a selected id: column 6 of the grid table row whose
    // column 1 is the id.
    std::unordered_map<int, int> elevationOfId;
    const std::string gridName = places.Path(std::string(SoilGridFolder) + "Tolvek_DB_GRID_TABLE1.csv");
    long long gridLines = 0;
    {
        TWeatherInput grid(gridName);
        grid.Skip(1);
        grid.ForEachLine([&](const std::string& line) {
            f.Split(line, grid.Place(), ';');
            int id = 0;
            if (!rtl::TryStrToInt(std::string(f[1]), id) || entryOfId.count(id) == 0) return;
            elevationOfId[id] = ReadStrictInt(f[6], grid.Place(), INT32_MIN, INT32_MAX, "elevation");
        });
        gridLines = grid.Place().Line;
    }
    ReportStatus(status, "0% completed");
    TStatusOnChange progress(status);
    // The whole soil table is read, and each selected row checked, before the
    // first file: a row cut short or an id without its grid row late in the
    // table leaves every earlier file as it was.
    std::vector<TSelectedRow> selectedRows;
    const std::string soilName = places.Path(std::string(SoilGridFolder) + "Tolvek_DB_SOIL_TABLE.csv");
    {
        TWeatherInput soil(soilName);
        soil.Skip(1);
        long long rows = 0;
        soil.ForEachLine([&](const std::string& line) {
            f.Split(line, soil.Place(), ';');
            const int id = ReadStrictInt(f[1], soil.Place(), INT32_MIN, INT32_MAX, "id");
            const auto found = entryOfId.find(id);
            if (found != entryOfId.end()) {
                if (elevationOfId.count(id) == 0) {
                    throw rtl::Exception(QuotedPath(gridName) + " has no row for id " + std::to_string(id) +
                                         " (read to its end, line " + std::to_string(gridLines) +
                                         "); the id is selected and in " + soil.Place().Describe());
                }
                selectedRows.push_back({found->second, id, line, soil.Place().Line});
            }
            if (++rows % 10000 == 0)
                progress.Show(FixedText(static_cast<double>(rows) / 12000000 * 100, 3, 1) + "% completed");
        });
    }
    // A selected id the soil table lacks would get no file, and the model
    // would run on whatever file of that name an earlier run left.
    std::vector<bool> found(entries.size(), false);
    for (const TSelectedRow& row : selectedRows) found[static_cast<std::size_t>(row.Entry)] = true;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const TEntry& e = entries[k];
        if (found[k] || entryOfId[e.Id] != static_cast<int>(k)) continue;
        throw rtl::Exception(QuotedPath(soilName) + " has no row for id " + std::to_string(e.Id) +
                             " (read to its end); the id is selected in " + TTablePlace{&listName, e.Line}.Describe() +
                             "; no file was written");
    }
    std::vector<TModelFileLayout> layouts(selectedRows.size());
    for (std::size_t k = 0; k < selectedRows.size(); ++k) {
        const TSelectedRow& row = selectedRows[k];
        const TTablePlace place{&soilName, row.Line};
        f.Split(row.Text, place, ';');
        LayOutSelectedSoilFile(layouts[k], entries[static_cast<std::size_t>(row.Entry)].Name, f, place,
                               elevationOfId[row.Id]);
    }
    // A file per selected row: a stop on the way says how many came before it.
    const std::string folder = places.Path(std::string(SoilGridFolder) + "Tolvek\\selected\\");
    RequireFolder(folder);
    TBatchFileWriter files(static_cast<int>(layouts.size()));
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        const std::string& name = entries[static_cast<std::size_t>(selectedRows[k].Entry)].Name;
        files.Save(layouts[k], folder + name + ".soi");
    }
    ReportStatus(status, "COMPLETE");
}

namespace {

// Lines of a representative's calibrated file that "select similar 3" takes:
// 14 and 17 to 30.
constexpr int RepresentativeLinesRead = 30;

// Column 13 of each cell's row of the representative table (cells 1-1104):
// every cell must have one before the first file is written.
std::vector<std::string> ReadRepresentatives(const std::string& tableName)
{
    std::vector<std::string> representative(CellCount10km + 1);
    TFieldViews f;
    TWeatherInput table(tableName);
    table.ForEachLine([&](const std::string& line) {
        f.Split(line, table.Place(), ';');
        const int cell = ReadStrictInt(f[1], table.Place(), 1, CellCount10km, "cell");
        representative[static_cast<std::size_t>(cell)] = std::string(f[13]);
        CheckFileNamePart(representative[static_cast<std::size_t>(cell)], table.Place());
    });
    const auto given = std::count_if(representative.begin() + 1, representative.end(),
                                     [](const std::string& rep) { return !rep.empty(); });
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        if (!representative[static_cast<std::size_t>(cell)].empty()) continue;
        throw rtl::Exception(QuotedPath(tableName) + " gives no representative soil for cell " + std::to_string(cell) +
                             " (it gives one for " + std::to_string(given) + " of the " +
                             std::to_string(CellCount10km) + " cells); no file was written");
    }
    return representative;
}

// True for the lines of a cell's file that "select similar 3" takes from its
// representative: 14 and 17 to 30.
bool TakenFromRepresentative(int line) { return line == 14 || (line >= 17 && line <= 30); }

// Characters 7 to 14 of each line a representative's calibrated file gives
// its cells, by line number (the others empty). The file must reach the last
// of them, and each must hold its value there: past the end, or from a line
// cut or blank, the cells would get empty or cut values.
std::vector<std::string> ReadRepresentativeValues(const std::string& fileName, int cell)
{
    const TFixedLayoutFile file(fileName);
    const std::string forCell = " (for cell " + std::to_string(cell) + ")";
    if (file.LineCount() < static_cast<std::size_t>(RepresentativeLinesRead)) {
        throw rtl::Exception(QuotedPath(fileName) + " has " + std::to_string(file.LineCount()) +
                             (file.LineCount() == 1 ? " line" : " lines") +
                             ", fewer than the 30 read from it (lines 14 and 17 to 30, for cell " +
                             std::to_string(cell) + "); no file was written");
    }
    std::vector<std::string> values(RepresentativeLinesRead + 1);
    for (int line = 1; line <= RepresentativeLinesRead; ++line) {
        if (TakenFromRepresentative(line))
            values[static_cast<std::size_t>(line)] =
                file.Characters(line, 7, 14, "the value \"select similar 3\" takes" + forCell);
    }
    return values;
}

// The 57 lines of a cell's "3type\" file from its own file `a` and the values
// `c` of its representative `rep`.
std::vector<std::string> SimilarSoilLines(const TFixedLayoutFile& a, const std::vector<std::string>& c,
                                          const std::string& rep)
{
    std::vector<std::string> out;
    out.reserve(LayoutLines);
    for (int line = 1; line <= LayoutLines; ++line) {
        if (TakenFromRepresentative(line)) {
            out.push_back(c[static_cast<std::size_t>(line)]);
        } else if (line == 53 && rep == "1028") {
            std::string reduced;
            for (const std::string& value :
                 a.Numbers(line, 10, "the field capacities representative 1028 lowers by 0.02"))
                reduced += PadRight(ModelFixedText(ParseDecimal(value) - 0.02, 4, 3), 8);
            out.push_back(reduced);
        } else {
            out.push_back(a.Line(line));
        }
    }
    return out;
}

// Writes each cell's lines into `folder`, counting the files for an error.
void WriteCellLines(const TWeatherToolOptions& places, const std::string& folder,
                    const std::vector<std::vector<std::string>>& cells, const TToolStatus& status,
                    TCellProgress progress)
{
    TBatchFileWriter files(CellCount10km);
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        files.Write([&] {
            TWeatherOutput out(places.Path(PaddedFileName(folder, cell)));
            for (const std::string& line : cells[static_cast<std::size_t>(cell - 1)]) out.Line(line);
            out.Close();
        });
        if (progress == TCellProgress::EachCell) ReportStatus(status, std::to_string(cell));
    }
}

}  // namespace

void WriteSimilarSoilFiles(const TWeatherToolOptions& places, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    const std::vector<std::string> representative =
        ReadRepresentatives(places.Path(std::string(SoilGridFolder) + "Tolvek_DB_GRID_TABLE3_EXP.csv"));
    // Every input is read and checked, and every file laid out, before the
    // first file is written: a bad input leaves the earlier files whole.
    std::unordered_map<std::string, std::vector<std::string>> representativeValues;
    std::vector<std::vector<std::string>> cells(CellCount10km);
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        const std::string& rep = representative[static_cast<std::size_t>(cell)];
        const TFixedLayoutFile a(places.Path(PaddedFileName(TenKmSoilFolder, cell)));
        CheckLayout(a);
        auto c = representativeValues.find(rep);
        if (c == representativeValues.end()) {
            const std::string repName =
                places.Path(std::string(SoilGridFolder) + "USDA\\3reps\\" + rep + "_calibSOIspinup.soi");
            c = representativeValues.emplace(rep, ReadRepresentativeValues(repName, cell)).first;
        }
        cells[static_cast<std::size_t>(cell - 1)] = SimilarSoilLines(a, c->second, rep);
    }
    WriteCellLines(places, std::string(TenKmSoilFolder) + "3type\\", cells, status, TCellProgress::Quiet);
    ReportStatus(status, "COMPLETE");
}

void WriteEuPtfSoilFiles(const TWeatherToolOptions& places, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    std::vector<std::array<double, 14>> ptf(1105);
    TFieldViews f;
    std::string leftOut;
    {
        TWeatherInput table(places.Path("e:\\TolvekCloud\\PRODUCTS\\LIBRARY\\DB sensitivity\\EU-PTF.txt"));
        table.Skip(1);
        std::string line;
        for (std::size_t cell = 1; cell <= static_cast<std::size_t>(CellCount10km); ++cell) {
            table.NextCellRow(line, static_cast<int>(cell), CellCount10km);
            f.Split(line, table.Place(), '\t');
            for (int column = 2; column <= 13; ++column) ptf[cell][static_cast<std::size_t>(column)] = f.Number(column);
        }
        leftOut = RowsPastText(table.RowsPastCells(), CellCount10km, table.FileName());
    }
    const std::string inFolder = std::string(TenKmSoilFolder) + "3type\\";
    // Every "3type\" input is read and checked before the first file.
    std::vector<std::vector<std::string>> cells(CellCount10km);
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        const TFixedLayoutFile a(places.Path(PaddedFileName(inFolder, cell)));
        CheckLayout(a);
        const auto& row = ptf[static_cast<std::size_t>(cell)];
        std::vector<std::string>& out = cells[static_cast<std::size_t>(cell - 1)];
        out.push_back(a.Line(1) + " EU-PTF estimated THS, FC, WP");
        for (int line = 2; line <= LayoutLines; ++line) {
            if (line >= 52 && line <= 54) {
                const int first = 2 + 4 * (line - 52);  // saturation 2-5, field capacity 6-9, wilting point 10-13
                out.push_back(BareLayerLine(PerLayer([&](int layer) {
                    return ModelFixedText(row[static_cast<std::size_t>(first + layer)] / 100, 4, 3);
                })));
            } else {
                out.push_back(a.Line(line));
            }
        }
    }
    WriteCellLines(places, std::string(TenKmSoilFolder) + "euptf\\", cells, status, TCellProgress::EachCell);
    ReportStatus(status, CompleteText(leftOut));
}

}  // namespace app
