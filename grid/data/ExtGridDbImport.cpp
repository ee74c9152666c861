// Database import of the grid: the records of a table or a query, field names in the last fixed row.
#include <new>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "platform/office/Database.h"
#include "platform/office/OfficeErrors.h"

namespace grid {

namespace {

// Everything a query gives, read before the grid changes.
struct TDbTable {
    std::vector<std::string> FieldNames;
    std::vector<std::vector<std::string>> Records;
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
            std::vector<std::string>& record = table.Records.emplace_back();
            record.reserve(static_cast<std::size_t>(fields));
            for (int i = 0; i < fields; ++i)
                record.push_back(records.ActualSize(i) > 0 ? records.Value(i) : std::string());
            records.MoveNext();
        }
    } catch (const std::bad_alloc&) {
        throw office::EOfficeFileError("Not enough memory for the records of \"" + SQL + "\" on " + Filename + " (" +
                                       std::to_string(table.Records.size()) + " records read)");
    }
    records.Close();
    connection.Close();
    return table;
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
    TDbTable table = ReadDbTable(Filename, SQL);
    const int fields = static_cast<int>(table.FieldNames.size());
    const int records = static_cast<int>(table.Records.size());
    LoadCellsUnderUpdate(g, [&] {
        g.SetColCount(fields + g.FixedCols());
        g.SetRowCount(g.FixedRows() + std::max(records, 1));
        if (g.FixedRows() > 0)
            for (int i = 0; i < fields; ++i)
                g.SetCells(g.FixedCols() + i, g.FixedRows() - 1, table.FieldNames[static_cast<std::size_t>(i)]);
        std::string empty;
        if (records == 0)
            for (int i = 0; i < fields; ++i) g.LoadCell(g.FixedCols() + i, g.FixedRows(), empty);
        for (int r = 0; r < records; ++r)
            for (int i = 0; i < fields; ++i)
                g.LoadCell(g.FixedCols() + i, g.FixedRows() + r,
                           table.Records[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]);
    });
}

}  // namespace grid
