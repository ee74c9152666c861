// Database import of the grid: the records of a table or a query, field names in the last fixed row.
#include <algorithm>
#include <cstdint>
#include <new>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/office/Database.h"
#include "platform/office/OfficeErrors.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/HugePages.h"
#include "platform/rtl/Paths.h"

namespace grid {

namespace {

// Where the texts of a record's fields lie in a row of the grid's cell store: Slots[i] is the
// place of field i's column in the row, Width the places a row needs for all of them.
struct TRecordLayout {
    std::vector<int> Slots;
    int Width = 0;
    bool operator==(const TRecordLayout&) const = default;
};

// The store's own place for each of the columns firstCol.. in a row, asked of it through a
// scratch row. Columns the store has not mapped yet are mapped only when `mapNew` is set;
// otherwise their places are foreseen: column c at place c (where a store whose columns were
// never deleted maps it), and past every place taken before it, so that no two fields share
// one. The import checks the foreseen places before it relies on them.
TRecordLayout LayoutOfColumns(TExtStringGrid& g, int firstCol, int fields, bool mapNew)
{
    TRecordLayout layout;
    ui::TGridRowCells scratch;
    const int mapped = g.CellStore().MappedCols();
    for (int i = 0; i < fields; ++i) {
        const int col = firstCol + i;
        int place = std::max(col, layout.Width);
        if (mapNew || col < mapped) {
            const std::string& slot = g.CellTextToWrite(scratch, col);
            place = static_cast<int>(&slot - scratch.TextAt(0));
        }
        layout.Slots.push_back(place);
        layout.Width = std::max(layout.Width, place + 1);
    }
    return layout;
}

// Rows kept in blocks of a fixed size: adding one never moves the others, and the rows of a
// large table take no block of twice their size while they grow. A block holds as many rows
// as a chunk of the grid's row sequence, so that each block given back is the very block the
// grid's next chunk takes: the heap grows by no chunk beside the read blocks, and leaves no
// hole a chunk does not fill.
class TReadRows {
public:
    int Size() const { return FSize; }
    void Add(ui::TGridRowCells&& row)
    {
        if (FSize % BlockRows == 0) FBlocks.emplace_back().reserve(BlockRows);
        FBlocks.back().push_back(std::move(row));
        ++FSize;
    }
    ui::TGridRowCells& At(int r)
    {
        return FBlocks[static_cast<std::size_t>(r / BlockRows)][static_cast<std::size_t>(r % BlockRows)];
    }
    // Row r was the last of its block to be read: the block goes back to the heap, where the
    // grid's own chunks of rows find room instead of new pages.
    void DoneWith(int r)
    {
        if ((r + 1) % BlockRows == 0 || r + 1 == FSize)
            std::vector<ui::TGridRowCells>().swap(FBlocks[static_cast<std::size_t>(r / BlockRows)]);
    }

private:
    static constexpr int BlockRows = ui::TGridRowSequence::ChunkRows;
    std::vector<std::vector<ui::TGridRowCells>> FBlocks;
    int FSize = 0;
};

// Everything a query gives, read before the grid changes: each record straight into a row
// of cells as the grid's store keeps it, sized once and laid out for the columns it goes to,
// so that a load moves the rows (or their texts) into the grid and copies no value again.
struct TDbRecords {
    std::vector<std::string> FieldNames;
    TRecordLayout Layout;
    TReadRows Rows;
    int Fields() const { return static_cast<int>(FieldNames.size()); }
    int Records() const { return Rows.Size(); }
};

void ReadRecords(office::TRecordSet& records, TDbRecords& table, rtl::THugePageHeapGrowth& heap)
{
    const int fields = table.Fields();
    const std::vector<int>& slots = table.Layout.Slots;
    const int width = table.Layout.Width;
    // The rows count against the query's limit on held bytes as they are read, each cell's
    // string and each row's slots with the values: a query of many short values (an endless
    // view of numbers) is stopped by the memory it takes, long before its cells reach the
    // cell limit.
    std::int64_t held = 0;
    while (!records.Eof()) {
        if (fields > 0) {
            ui::TGridRowCells row;
            for (int i = 0; i < fields; ++i)
                records.AppendValue(i, row.TextSlot(slots[static_cast<std::size_t>(i)], width));
            held += static_cast<std::int64_t>(sizeof(ui::TGridRowCells) + row.MemoryBytes());
            records.NoteHeldBytes(held);
            table.Rows.Add(std::move(row));
            heap.Noted();
        }
        records.MoveNext();
    }
}

TDbRecords ReadDbTable(TExtStringGrid& g, const std::string& Filename, const std::string& SQL,
                       rtl::THugePageHeapGrowth& heap)
{
    office::TDbConnection connection;
    connection.Open("Driver={Microsoft Access Driver (*.mdb)};DBQ=" + Filename);
    office::TRecordSet records;
    records.Open(SQL, connection);
    TDbRecords table;
    const int fields = records.FieldCount();
    for (int i = 0; i < fields; ++i) table.FieldNames.push_back(records.FieldName(i));
    table.Layout = LayoutOfColumns(g, g.FixedCols(), fields, false);
    try {
        ReadRecords(records, table, heap);
    } catch (const std::bad_alloc&) {
        throw office::EOfficeFileError("Not enough memory for the records of " + rtl::QuotedValue(SQL, '"') + " on " +
                                       rtl::DisplayPath(Filename) + " (" + std::to_string(table.Records()) +
                                       " records read)");
    }
    records.Close();
    connection.Close();
    return table;
}

// A grid row the read row can replace whole: it holds nothing but texts in the places the
// record fills, so that taking the read row leaves every other cell as it was (empty).
bool ReplaceableWhole(const ui::TGridRowCells& row, const std::vector<bool>& written)
{
    for (int p = 0; p < row.Width(); ++p) {
        if (!row.Filled(p)) continue;
        if (static_cast<std::size_t>(p) >= written.size() || !written[static_cast<std::size_t>(p)] || row.ObjectAt(p))
            return false;
    }
    return true;
}

// The records go into the grid through LoadCell, or, for a grid of this class without an
// OnLoadCell handler (where LoadCell would only store them), straight into their cells: a
// read row takes the place of the grid's row when the store lays the columns out as it was
// read and the grid's row holds nothing else, otherwise its texts move into the row's cells.
// Each row is marked for repainting once.
void StoreRecords(TExtStringGrid& g, TDbRecords& table, rtl::THugePageHeapGrowth& heap)
{
    const int fields = table.Fields(), records = table.Records();
    const int firstCol = g.FixedCols(), firstRow = g.FixedRows();
    const std::vector<int>& slots = table.Layout.Slots;
    if (records == 0) return;
    if (g.OnLoadCell || typeid(g) != typeid(TExtStringGrid)) {
        for (int r = 0; r < records; ++r)
            for (int i = 0; i < fields; ++i)
                g.LoadCell(firstCol + i, firstRow + r,
                           table.Rows.At(r).TextSlot(slots[static_cast<std::size_t>(i)], 0));
        return;
    }
    const bool sameLayout = LayoutOfColumns(g, firstCol, fields, true) == table.Layout;
    std::vector<bool> written(static_cast<std::size_t>(table.Layout.Width), false);
    for (int p : slots) written[static_cast<std::size_t>(p)] = true;
    for (int r = 0; r < records; ++r) {
        ui::TGridRowCells& read = table.Rows.At(r);
        ui::TGridRowCells& row = g.RowToWrite(firstRow + r);
        if (sameLayout && ReplaceableWhole(row, written)) {
            row = std::move(read);
        } else {
            for (int i = 0; i < fields; ++i) {
                std::string& cell = g.CellTextToWrite(row, firstCol + i);
                std::string& value = read.TextSlot(slots[static_cast<std::size_t>(i)], 0);
                if (value.empty()) std::string().swap(cell);  // an emptied cell gives its heap block back
                else cell.swap(value);
            }
        }
        g.RowCellsWritten(firstRow + r, firstCol, firstCol + fields - 1);
        table.Rows.DoneWith(r);
        heap.Noted();
    }
}

}  // namespace

// The table name is quoted as an identifier: a name with blanks or a reserved word names the
// table, and no name can add to the query.
void TExtGridFiles::LoadFromMDBTable(const std::string& Filename, const std::string& Table)
{
    LoadFromMDBSQL(Filename, "SELECT * FROM " + office::QuoteSqlIdentifier(Table));
}

// All records are read before the grid changes: a damaged page or a failure part way leaves
// the grid as it was. The grid ends with the rows read (one empty row when there are none),
// so no row of an earlier load stays below them.
void TExtGridFiles::LoadFromMDBSQL(const std::string& Filename, const std::string& SQL)
{
    TExtStringGrid& g = Grid();
    // A table's rows are a great many small blocks: the heap grows for them in huge pages.
    rtl::THugePageHeapGrowth heap;
    TDbRecords table = office::ReadingOfficeFile(Filename, [&] { return ReadDbTable(g, Filename, SQL, heap); });
    const int fields = table.Fields();
    const int records = table.Records();
    LoadCellsUnderUpdate(g, [&] {
        g.SetColCount(fields + g.FixedCols());
        g.SetRowCount(g.FixedRows() + std::max(records, 1));
        if (g.FixedRows() > 0)
            for (int i = 0; i < fields; ++i)
                g.SetCells(g.FixedCols() + i, g.FixedRows() - 1, table.FieldNames[static_cast<std::size_t>(i)]);
        std::string empty;
        if (records == 0)
            for (int i = 0; i < fields; ++i) g.LoadCell(g.FixedCols() + i, g.FixedRows(), empty);
        StoreRecords(g, table, heap);
    });
}

}  // namespace grid
