// The cell key table, grid table 3 and the spatial data file.
#include "app/tools/GridKeyTables.h"

#include <array>
#include <cmath>
#include <vector>

#include "app/shared/BatchTableReading.h"
#include "app/shared/CellInputs.h"
#include "app/shared/GlobalTables.h"
#include "app/shared/Unit2.h"
#include "app/tools/IdTable.h"
#include "app/writers/BatchFileWriter.h"
#include "app/writers/WriterTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/TextFile.h"

namespace app {

namespace {

// A NUL byte in a row of the grid is refused naming its place: text tables
// hold none, and copied into the key table it would end the field for every
// reader of that table.
void RequireNoNulByte(std::string_view line, const TTablePlace& place)
{
    const std::size_t at = line.find('\0');
    if (at == std::string_view::npos) return;
    std::size_t character = 1;
    for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++character;
    throw rtl::EConvertError("a NUL byte (0x00) at character " + std::to_string(character) + " of the row (" +
                             place.Describe() + "): a text table holds none");
}

std::string JoinFields(const TFieldViews& fields, std::initializer_list<int> columns)
{
    std::string row;
    bool first = true;
    for (int c : columns) {
        if (!first) row += ';';
        first = false;
        row.append(fields[c]);
    }
    return row;
}

// The CARPATCLIM id of cells 1 to 1104: column 2 of the first 1104 data rows; the rows
// after them are named in `leftOut`.
std::vector<std::string> ReadCarpatClimIds(const std::string& fileName, std::string& leftOut)
{
    TBatchTable table(fileName);
    table.Open();
    table.ReadHeader();
    std::vector<std::string> ids(CellCount10km + 1);
    TFieldViews fields;
    std::string line;
    for (int r = 1; r <= CellCount10km; ++r) {
        if (table.AtEnd()) {
            throw rtl::Exception(QuotedPath(fileName) + " ends at line " + std::to_string(table.Place().Line) +
                                 " with " + std::to_string(r - 1) + " of its 1104 cell rows");
        }
        table.ReadLine(line);
        fields.Split(line, table.Place());
        ids[static_cast<std::size_t>(r)] = std::string(fields[2]);
    }
    leftOut = RowsPastText(RowsLeftIn(table), CellCount10km, fileName);
    table.Close();
    return ids;
}

// Coordinate `k` of a row rounded to 4 decimals (ties to even) and written
// fixed 6/4; an empty one is refused, not written as 0.
std::string CoordinateText(const TFieldViews& fields, int k)
{
    return FixedText(std::nearbyint(fields.Number(k) * 10000) / 10000, 6, 4);
}

// The ids whose row of the spatial data file lost characters to the 70 of an
// entry, at whichever step the text grew past them.
class TCutRows {
public:
    explicit TCutRows(int size) : FCut(static_cast<std::size_t>(size) + 1) {}
    // Sets the entry of `id` to `text`, noting the id when the entry cuts it.
    void Set(TIdTable& table, int id, std::string_view text)
    {
        if (CutToIdTableText(text).size() < text.size()) FCut[static_cast<std::size_t>(id)] = true;
        table.Set(id, text);
    }
    void Note(int id) { FCut[static_cast<std::size_t>(id)] = true; }
    bool Cut(int id) const { return FCut[static_cast<std::size_t>(id)]; }

private:
    std::vector<bool> FCut;
};

// Adds ";" and column 5 of every data row of `fileName` to the entry of its id
// (column 2).
void AppendColumn5ById(TBatchTable& input, TIdTable& table, TCutRows& cutRows)
{
    input.ReadHeader();
    TFieldViews fields;
    std::string entry;
    input.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int id = ReadStrictInt(fields[2], place, 1, table.Size(), "100 m id");
        entry.assign(table.Get(id));
        entry += ';';
        entry.append(fields[5]);
        cutRows.Set(table, id, entry);
    });
}

}  // namespace

// A grid that is not there is refused naming it, as a folder, a link that
// loops or an empty or unreadable file in its place is, before the earlier
// key table is touched: a table of the header alone would replace the keys
// with none.
void CreateCellKeys(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    const std::string gridName = options.File("100m_SOIL_GRID.csv");
    RequireInputThere(gridName);
    TBatchTable grid(gridName);
    grid.Open();
    // A grid of its header alone has no cell to key: it would replace the keys with none.
    grid.ReadHeaderOfRows("no cell to key");
    const std::string keysName = options.File("KEY_Cell_IDs.csv");
    RequireFolderOf(keysName);
    rtl::TTextFile output(keysName);
    output.Rewrite();
    output.WriteLn(CellKeyHeader);
    TFieldViews fields;
    grid.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        RequireNoNulByte(line, place);
        fields.Split(line);
        output.WriteLn(JoinFields(fields, {1, 2, 3, 4}));
    });
    grid.Close();
    output.Close();
    ReportStatus(status, "COMPLETE");
}

void WriteGridTable3(const TGridKeyOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    TBatchTable grid(options.File("10km_SOIL_GRID.csv"));
    grid.Open();
    // Every line is rewritten, the first one included. An empty input, or one
    // of its header alone, is refused before the earlier table is touched,
    // rather than giving it a row of empty fields or no cell at all.
    std::string line = grid.ReadHeaderOfRows("no cell to write");
    rtl::TTextFile output(options.File("Tolvek_DB_GRID_TABLE3.csv"));
    output.Rewrite();
    TFieldViews fields;
    while (true) {
        fields.Split(line, grid.Place());  // a row cut short is refused naming its line
        output.WriteLn(JoinFields(fields, {1, 3, 4, 5, 6, 8, 7}));
        if (grid.AtEnd()) break;
        grid.ReadLine(line);
    }
    output.Close();
    grid.Close();
    ReportStatus(status, "COMPLETE");
}

// The three parts of a row are kept in three id tables and joined only when
// written: the entry a row builds up is appended to three times, and one table
// would keep every earlier text of it in its pool. The row is cut to 70
// characters as one entry would be; the layout holds no more, and the end
// text counts the rows cut, so a long region text does not lose its end
// unnoticed.
void MakeSpatialDataFile(const TGridKeyOptions& options, const TToolStatus& status)
{
    TBatchTable coordinates(options.File("koordinatak.txt"));
    coordinates.Open();
    TBatchTable elevations(options.File("elevation.txt"));
    elevations.Open();
    TBatchTable regions(options.File("nuts3.txt"));
    regions.Open();
    std::string notes;
    const std::vector<std::string> carpatClimIds = ReadCarpatClimIds(options.File("CarpatClim GRID IDs.csv"), notes);
    ReportStatus(status, "PHASE 1 FINISHED");

    TIdTable located(SpatialIdTableSize);
    TCutRows cutRows(SpatialIdTableSize);
    coordinates.ReadHeader();
    TFieldViews fields;
    coordinates.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int id = ReadStrictInt(fields[2], place, 1, SpatialIdTableSize, "100 m id");
        const int cell = ReadStrictInt(fields[3], place, 1, CellCount10km, "10 km cell");
        cutRows.Set(located, id,
                    std::string(fields[2]) + ";" + std::string(fields[4]) + ";" +
                        carpatClimIds[static_cast<std::size_t>(cell)] + ";" + std::string(fields[3]) + ";" +
                        CoordinateText(fields, 5) + ";" + CoordinateText(fields, 6));
    });
    coordinates.Close();
    ReportStatus(status, "PHASE 2 FINISHED");

    TIdTable elevation(SpatialIdTableSize);
    AppendColumn5ById(elevations, elevation, cutRows);
    elevations.Close();
    ReportStatus(status, "PHASE 3 FINISHED");
    TIdTable region(SpatialIdTableSize);
    AppendColumn5ById(regions, region, cutRows);
    regions.Close();
    ReportStatus(status, "PHASE 4 FINISHED");

    rtl::TTextFile output(options.File("IDandSPATIAL.csv"));
    output.Rewrite();
    output.WriteLn(SpatialHeader);
    std::string row;
    long long cut = 0;
    for (int id = 1; id <= SpatialIdTableSize; ++id) {
        if (located.Empty(id) && elevation.Empty(id) && region.Empty(id)) continue;
        row.assign(located.Get(id));
        row.append(elevation.Get(id));
        row.append(region.Get(id));
        const std::string_view kept = CutToIdTableText(row);
        if (kept.size() < row.size()) cutRows.Note(id);
        if (cutRows.Cut(id)) ++cut;
        output.WriteLn(kept);
    }
    output.Close();
    if (cut > 0) AddNote(notes, std::to_string(cut) + (cut == 1 ? " row" : " rows") + " cut to 70 characters");
    ReportStatus(status, CompleteText(notes));
}

}  // namespace app
