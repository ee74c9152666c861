// The extracts through the grid tables: "incorporate new data", "merge", "landuse", "query", "select from 1ha grid", "select".
#include "app/tools/Extracts.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/shared/BatchTableReading.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/Unit2.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"

namespace app {

namespace {

constexpr const char* GridTable1Name = "Tolvek_DB_GRID_TABLE1.csv";
constexpr const char* GridTable3Name = "Tolvek_DB_GRID_TABLE3.csv";
constexpr const char* GridTable3SortedName = "Tolvek_DB_GRID_TABLE3_sorted.csv";
constexpr const char* QueryHeader =
    "ID10km;ID100m;BD0-30;BD30-30;BD60-100;BD100-200;SOM0-30;SOM30-60;SOM60-100;SOM100-200";

}  // namespace

void IncorporateNewData(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    TBatchTable soil(options.File(SoilDbTableName));
    soil.Open();
    TBatchTable grid1(options.File(GridTable1Name));
    grid1.Open();
    // Indexed directly by the 100 m id, with slot 0 unused. The soil table is read in full before
    // any grid row, so grid table 1 is then filtered in one pass; a soil id listed twice only sets
    // the same flag again.
    std::vector<bool> hasSoil(ExtractIdTableSize + 1, false);
    TFieldViews fields;
    soil.ReadHeader();
    soil.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        // An id outside 1 to ExtractIdTableSize ends the action naming its row, so the index never
        // leaves the vector.
        hasSoil[static_cast<std::size_t>(ReadStrictInt(fields[1], place, 1, ExtractIdTableSize, "100 m id"))] = true;
    });
    rtl::TTextFile output(options.File("Tolvek_DB_GRID_TABLE1new.csv"));
    output.Rewrite();
    // The grid header is copied unchanged. Data rows keep their order and text, and a row whose id
    // the soil table lacks is dropped.
    output.WriteLn(grid1.ReadHeader());
    grid1.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        if (hasSoil[static_cast<std::size_t>(ReadStrictInt(fields[1], place, 1, ExtractIdTableSize, "100 m id"))])
            output.WriteLn(line);
    });
    output.Close();
    grid1.Close();
    soil.Close();
    ReportStatus(status, "COMPLETE");
}

void ListCroplandIds(const TGridKeyOptions& options, const TToolStatus& status)
{
    // Per id: 0 no entry, 1 an entry other than "1", 2 the entry "1".
    enum : std::uint8_t { NoEntry, OtherUse, Cropland };
    ReportStatus(status, "PROCESSING");
    TBatchTable grid1(options.File(GridTable1Name));
    grid1.Open();
    TBatchTable points(options.File("pont_nem1_szanton.csv"));
    points.Open();
    // One byte per id, with slot 0 unused. A later grid row with the same id overwrites the state
    // an earlier one set.
    std::vector<std::uint8_t> entry(ExtractIdTableSize + 1, NoEntry);
    TFieldViews fields;
    grid1.ReadHeader();
    grid1.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int id = ReadStrictInt(fields[1], place, 1, ExtractIdTableSize, "100 m id");
        // Column 7 holds the land-use code: an empty field gives NoEntry, exactly "1" gives
        // Cropland, and any other text gives OtherUse.
        entry[static_cast<std::size_t>(id)] = fields[7].empty() ? NoEntry : fields[7] == "1" ? Cropland : OtherUse;
    });
    points.ReadHeader();
    points.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int id = ReadStrictInt(fields[2], place, 1, ExtractIdTableSize, "100 m id");
        // A point promotes its id to Cropland only when grid table 1 gave that id a non-empty
        // code. For example, id 42 with code "3" that is also listed in the points becomes
        // Cropland, while a point id the grid lacks stays out.
        if (entry[static_cast<std::size_t>(id)] != NoEntry) entry[static_cast<std::size_t>(id)] = Cropland;
    });
    rtl::TTextFile output(options.File("croplandIDs.csv"));
    output.Rewrite();
    // Walking the ids rather than the rows makes the output ascending, with each id at most once
    // however many rows named it.
    for (int id = 1; id <= ExtractIdTableSize; ++id)
        if (entry[static_cast<std::size_t>(id)] == Cropland) output.WriteLn(std::to_string(id));
    output.Close();
    points.Close();
    grid1.Close();
    ReportStatus(status, "COMPLETE");
}

void CountLandUse(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    TBatchTable grid1(options.File(GridTable1Name));
    grid1.Open();
    // Per 10 km cell, slots 0 to 3 count the rows of each land-use code and slot 4 counts all the
    // cell's rows; row 0 is unused.
    std::vector<std::array<long long, 5>> counts(CellCount10km + 1, std::array<long long, 5>{});
    TFieldViews fields;
    long long rows = 0;
    grid1.ReadHeader();
    grid1.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int cell = ReadStrictInt(fields[3], place, 1, CellCount10km, "10 km cell");
        // A code outside 0 to 3 ends the action naming its row, so slot 4 of every cell equals the
        // sum of its slots 0 to 3.
        const int code = ReadStrictInt(fields[7], place, 0, 3, "land-use code");
        ++counts[static_cast<std::size_t>(cell)][static_cast<std::size_t>(code)];
        ++counts[static_cast<std::size_t>(cell)][4];
        // Every 10,000 rows, the status shows the row count as a percentage of 10,000,000. For
        // example, 2,500,000 rows give 25.
        if (++rows % 10000 == 0)
            ReportStatus(status, FixedText(static_cast<double>(rows) / 10000000 * 100, 3, 1) + "% completed");
    });
    rtl::TTextFile output(options.File("landuse.csv"));
    output.Rewrite();
    // Every cell from 1 to CellCount10km gets a line, including a line of zeros: the cell, then
    // codes 0 to 3 and the total, joined by semicolons.
    for (int cell = 1; cell <= CellCount10km; ++cell) {
        std::string line = std::to_string(cell);
        for (long long count : counts[static_cast<std::size_t>(cell)]) line += ";" + std::to_string(count);
        output.WriteLn(line);
    }
    output.Close();
    grid1.Close();
    ReportStatus(status, "COMPLETE");
}

// A key with an empty id, or one the soil table lacks, ends the action naming
// the key's line (and the id); the earlier table stays.
void QueryRepresentativeCarbon(const TGridKeyOptions& options, const TToolStatus& status)
{
    // Soil columns copied after the cell and id in this order, filling the four BD headings and
    // then the four SOM headings of QueryHeader.
    static constexpr std::array<int, 8> SoilColumns = {3, 13, 23, 33, 4, 14, 24, 34};
    ReportStatus(status, "PROCESSING");
    TBatchTable keys(options.File(GridTable3SortedName));
    keys.Open();
    TBatchTable soil(options.File(SoilDbTableName));
    soil.Open();
    rtl::TTextFile output(options.File("10kmSOC.csv"));
    output.Rewrite();
    output.WriteLn(QueryHeader);
    keys.ReadHeader();
    soil.ReadHeader();
    // The join matches each key's id against the soil table, compared as text (kcText), and Seek
    // hands back the matching soil row.
    TSequentialJoin join(soil, TSequentialJoin::kcText);
    TFieldViews fields;
    TFieldViews soilFields;
    keys.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        if (line.empty()) return;  // the one empty row a table of its header alone hands out
        fields.Split(line);
        // Both fields must be integers, but only the cell is written from its parsed value; the id
        // is copied as it stands, so a cell "007" is written as 7 while the id keeps its text.
        const int cell = ReadStrictInt(fields[1], place, INT32_MIN, INT32_MAX, "10 km cell");
        ReadStrictInt(fields[2], place, INT32_MIN, INT32_MAX, "100 m id");
        try {
            const std::string& soilRow = join.Seek(fields[2]);
            soilFields.Split(soilRow, soil.Place());  // a soil row cut short names its own place
        } catch (rtl::Exception& e) {
            e.SetMessage(e.Message() + " (key " + place.Describe() + ")");
            throw;
        }
        std::string row = std::to_string(cell) + ";" + std::string(fields[2]);
        for (int c : SoilColumns) {
            row += ';';
            row.append(soilFields[c]);
        }
        output.WriteLn(row);
    });
    output.Close();
    soil.Close();
    keys.Close();
    ReportStatus(status, "COMPLETE");
}

// The first key the soil table lacks ends the action with an error naming it,
// rather than every later key going unmatched and its row unwritten.
void SelectFrom1haGrid(const TGridKeyOptions& options, const TToolStatus& status)
{
    // One representative: its 100 m id, its 10 km cell and the key-table line it came from, kept
    // only for the missing-id message.
    struct TKey {
        int Id, Cell;
        long long Line;
    };
    ReportStatus(status, "PROCESSING");
    TBatchTable keyTable(options.File(GridTable3SortedName));
    keyTable.Open();
    TBatchTable soil(options.File(SoilDbCorrectedName));
    soil.Open();
    std::vector<TKey> keys;
    TFieldViews fields;
    keyTable.ReadHeader();
    keyTable.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        // At most CellCount10km keys are held, and one more data row ends the action naming its
        // place.
        if (static_cast<int>(keys.size()) == CellCount10km)
            throw rtl::EConvertError("more than 1104 key rows (" + place.Describe() + ")");
        fields.Split(line);
        keys.push_back({ReadStrictInt(fields[2], place, INT32_MIN, INT32_MAX, "100 m id"),
                        ReadStrictInt(fields[1], place, INT32_MIN, INT32_MAX, "10 km cell"), place.Line});
    });
    keyTable.Close();
    // This builds the error for a key the soil table lacks rather than throwing it; it is thrown
    // both inside the scan and after it.
    const auto missing = [&](const TKey& key) {
        return rtl::Exception("id " + std::to_string(key.Id) + " (file " + QuotedPath(keyTable.FileName()) + ", line " +
                              std::to_string(key.Line) + ") not found in " + QuotedPath(soil.FileName()) +
                              "; the keys and the soil rows must hold the ids in the same ascending order");
    };
    rtl::TTextFile output(options.File("SOC1104.csv"));
    output.Rewrite();
    output.WriteLn("id10km;" + soil.ReadHeader());
    // p is the next key sought. The soil table and the keys are each walked once, as a merge of
    // two ascending lists.
    std::size_t p = 0;
    soil.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        // Once every key is found, the rest of the soil table is still read but ignored.
        if (p == keys.size()) return;
        fields.Split(line);
        const int id = ReadStrictInt(fields[1], place, INT32_MIN, INT32_MAX, "100 m id");
        // Smaller soil ids are passed over, and a larger one means keys[p] was skipped. For
        // example, with keys 5 and 9 and soil ids 3, 5, 8 and 10: 3 is passed, 5 is written, 8 is
        // passed and 10 throws for key 9.
        if (id > keys[p].Id) throw missing(keys[p]);
        if (id != keys[p].Id) return;
        output.WriteLn(std::to_string(keys[p].Cell) + ";" + line);
        ++p;
        ReportStatus(status, std::to_string(p));
    });
    // Keys still left once the soil table ends are missing too, and the first of them is named.
    if (p < keys.size()) throw missing(keys[p]);
    output.Close();
    soil.Close();
    ReportStatus(status, "COMPLETE");
}

void SelectTopsoilDepths(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING");
    TBatchTable grid3(options.File(GridTable3Name));
    grid3.Open();
    TBatchTable depths(options.File(TopsoilDepthTableName));
    depths.Open();
    std::vector<std::string> ids;
    TFieldViews fields;
    std::string line;
    grid3.ReadHeader();
    // At most CellCount10km data rows are read, and a shorter table gives fewer ids. A
    // representative's number is its 1-based position here.
    for (int p = 1; p <= CellCount10km && !grid3.AtEnd(); ++p) {
        grid3.ReadLine(line);
        fields.Split(line, grid3.Place());
        // A representative without an id, or a depth row without one, would
        // be left out of the table: each is refused naming its line.
        ReadStrictInt(fields[2], grid3.Place(), INT32_MIN, INT32_MAX, "100 m id");
        // The id is kept as text, so a depth row matches it only by identical text, not by equal
        // value.
        ids.emplace_back(fields[2]);
    }
    // Rows past the first CellCount10km are not read; RowsLeftIn counts them, and the count is
    // named in the end status.
    const std::string leftOut = RowsPastText(RowsLeftIn(grid3), CellCount10km, grid3.FileName());
    grid3.Close();
    rtl::TTextFile output(options.File("DATA\\termoreteg_select1104.csv"));
    output.Rewrite();
    depths.ReadHeader();
    depths.ForEachDataLine([&](const std::string& row, const TTablePlace& place) {
        if (row.empty()) return;  // the one empty row a table of its header alone hands out
        fields.Split(row);
        ReadStrictInt(fields[2], place, INT32_MIN, INT32_MAX, "100 m id");
        // A linear search over every representative: an id held by several representatives writes
        // the depth row once for each, numbered by position. Output follows the depth table's
        // order.
        for (std::size_t p = 0; p < ids.size(); ++p) {
            if (ids[p] == fields[2])
                output.WriteLn(std::to_string(p + 1) + ";" + ids[p] + ";" + FixedText(fields.Number(5), 4, 0));
        }
    });
    output.Close();
    depths.Close();
    ReportStatus(status, CompleteText(leftOut));
}

}  // namespace app
