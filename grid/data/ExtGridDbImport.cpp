// Database import of the grid: the records of a table or a query, field names in the last fixed row.
#include <new>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/office/Database.h"
#include "platform/office/OfficeErrors.h"

namespace grid {

namespace {

// Everything a query gives, read before the grid changes: the values' texts one after the
// other in one buffer, record by record, and where each ends (a string of its own per value
// would cost more than the text of most values).
struct TDbTable {
    std::vector<std::string> FieldNames;
    std::string Texts;
    std::vector<std::size_t> Ends;
    int Fields() const { return static_cast<int>(FieldNames.size()); }
    int Records() const { return Fields() == 0 ? 0 : static_cast<int>(Ends.size() / FieldNames.size()); }
    std::string_view Value(std::size_t k) const
    {
        const std::size_t start = k == 0 ? 0 : Ends[k - 1];
        return std::string_view(Texts).substr(start, Ends[k] - start);
    }
};

TDbTable ReadDbTable(const std::string& Filename, const std::string& SQL)
{
    office::TDbConnection connection;
    connection.Open("Driver={Microsoft Access Driver (*.mdb)};DBQ=" + Filename);
    office::TRecordSet records;
    records.Open(SQL, connection);
    TDbTable table;
    const int fields = records.FieldCount();
    for (int i = 0; i < fields; ++i) table.FieldNames.push_back(records.FieldName(i));
    try {
        while (!records.Eof()) {
            for (int i = 0; i < fields; ++i) {
                records.AppendValue(i, table.Texts);
                table.Ends.push_back(table.Texts.size());
            }
            records.MoveNext();
        }
    } catch (const std::bad_alloc&) {
        throw office::EOfficeFileError("Not enough memory for the records of \"" + SQL + "\" on " + Filename + " (" +
                                       std::to_string(table.Records()) + " records read)");
    }
    records.Close();
    connection.Close();
    return table;
}

// The records go into the grid through LoadCell, or, for a grid of this class without an
// OnLoadCell handler (where LoadCell would only store them), straight into their cells:
// each row is looked up and sized once and marked for repainting once.
void StoreRecords(TExtStringGrid& g, const TDbTable& table)
{
    const int fields = table.Fields(), records = table.Records();
    const int firstCol = g.FixedCols(), firstRow = g.FixedRows();
    std::size_t next = 0;
    if (g.OnLoadCell || typeid(g) != typeid(TExtStringGrid)) {
        for (int r = 0; r < records; ++r)
            for (int i = 0; i < fields; ++i) {
                std::string value(table.Value(next++));
                g.LoadCell(firstCol + i, firstRow + r, value);
            }
        return;
    }
    for (int r = 0; r < records; ++r) {
        ui::TGridRowCells& row = g.RowToWrite(firstRow + r);
        for (int i = 0; i < fields; ++i) {
            std::string& cell = g.CellTextToWrite(row, firstCol + i);
            const std::string_view value = table.Value(next++);
            if (value.empty()) std::string().swap(cell);  // an emptied cell gives its heap block back
            else cell.assign(value);
        }
        g.RowCellsWritten(firstRow + r, firstCol, firstCol + fields - 1);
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
    TDbTable table = office::ReadingOfficeFile(Filename, [&] { return ReadDbTable(Filename, SQL); });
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
        StoreRecords(g, table);
    });
}

}  // namespace grid
