// The grid tools that keep id tables: "MAKE THE GRID", "?MISSING", "FIX MISSING DATA", "FIX DATA", 10 km subcell lists.
#include "app/tools/SoilGrid100m.h"

#include <optional>

#include "app/shared/Unit2.h"
#include "app/tools/IdTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/TextFile.h"
#include "platform/rtl/Utf8.h"
#include "app/shared/MessageQuoting.h"

namespace app {

namespace {

// Progress counts tenths of an id range of 11,000,000 (10 x 1,100,000); TDescendingTenths and
// TAscendingTenths both measure against it.
constexpr long long TenthOfIds = 1100000;

// Progress of the tools that walk their table in descending id order: k starts
// at 10; when an id falls below k x 1,100,000 the status shows 100 - 10k "%".
class TDescendingTenths {
public:
    explicit TDescendingTenths(const TToolStatus& status) : FStatus(status) {}
    void Row(long long id)
    {
        // k moves by at most one per row, so the shown share can lag behind the ids. With k = 10,
        // id 5,000,000 is below 11,000,000 and shows "0%", and k becomes 9. The next id,
        // 4,999,999, is below 9,900,000 and shows "10%".
        if (id >= FK * TenthOfIds) return;
        ReportStatus(FStatus, std::to_string(100 - 10 * FK) + "%");
        --FK;
    }

private:
    const TToolStatus& FStatus;
    long long FK = 10;
};

// The name in `Edit2` is joined to a folder; a name with a folder separator,
// a drive or ".." would reach files outside "DATA\" and "DATA2\".
void CheckDataTableName(const std::string& name)
{
    // An empty name, ".", "..", or any name holding "\", "/" or ":" is refused before a file is
    // opened. A name such as "a..b" passes because it holds no separator.
    const bool plainName =
        !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string::npos;
    if (!plainName) {
        throw rtl::Exception("The data table name " + QuotedValue(name, '"') +
                             " (Edit2) must be a file name in the DATA folder, without folders or drive");
    }
}

// Writes `header` and every filled entry of `table`, ascending, through `entryText`.
template <typename EntryText>
void WriteIdTable(const std::string& fileName, const std::string& header, const TIdTable& table,
                  const EntryText& entryText)
{
    rtl::TTextFile output(fileName);
    output.Rewrite();
    output.WriteLn(header);
    // Entries come in ascending id order, whatever order the input had. When `entryText` returns
    // no value, that entry is left out; ListMissingIds relies on this.
    table.ForEachFilled([&](int, std::string_view text) {
        if (const auto line = entryText(text)) output.WriteLn(*line);
    });
    output.Close();
}

const auto WholeEntry = [](std::string_view text) { return std::optional<std::string_view>(text); };

// Phase 1 of "FIX MISSING DATA" and "FIX DATA": the entry of each id of
// "DATA\T" is the id, ";" and the value as `valueText` makes it of the row's fields.
template <typename ValueText>
void ReadDataTable(const TSoilGridOptions& options, TIdTable& table, const TToolStatus& status,
                   const ValueText& valueText)
{
    TBatchTable data(options.File("DATA\\" + options.DataTable));
    data.Open();
    data.ReadHeader();
    TDescendingTenths progress(status);
    TFieldViews fields;
    std::string entry;
    data.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        // Column 2 holds the id. An id outside 1 to DataIdTableSize is refused naming its place. A
        // later row with the same id replaces the earlier entry.
        const int id = ReadStrictInt(fields[2], place, 1, DataIdTableSize, "100 m id");
        // `entry` is reassigned for each row, so no text from the previous row carries over.
        entry.assign(fields[2]);
        entry += ';';
        entry += valueText(fields);
        table.Set(id, entry);
        progress.Row(id);
    });
    data.Close();
    // This status marks the end of reading "DATA\T". FixMissingData then reads the border table;
    // FixData writes the table right away.
    ReportStatus(status, "PHASE 1 FINISHED");
}

void WriteFixedTable(const TSoilGridOptions& options, const TIdTable& table)
{
    // S.csv is written into Folder itself, not into "FIXED\". For example, T "ths_0_30cm.txt"
    // gives "ths_0_30cm.csv" with the header "ID100m;ths_0_30cm".
    WriteIdTable(options.File(options.DataName() + ".csv"), "ID100m;" + options.DataName(), table, WholeEntry);
}

int BorderColumnOf(const TSoilGridOptions& options)
{
    int column = 0;
    // The column must be an integer from 1 to TFieldViews::MaxFields. It is checked before the
    // border table or "DATA\T" is opened, so a bad Edit3 stops the tool before it reads anything.
    if (!rtl::TryStrToInt(options.BorderColumn, column) || column < 1 || column > TFieldViews::MaxFields) {
        throw rtl::EConvertError(QuotedValue(options.BorderColumn) +
                                 " is not a valid column number (Edit3, the border-area value column)");
    }
    return column;
}

}  // namespace

std::string TSoilGridOptions::DataName() const
{
    // "ths_0_30cm.txt" gives "ths_0_30cm". A name of four characters or fewer gives "", and the
    // outputs become ".csv" and "MISSING_.csv".
    return DataTable.size() > 4 ? DataTable.substr(0, DataTable.size() - 4) : std::string();
}

void TAscendingTenths::Row(long long id)
{
    // With k = 1, id 1,100,000 shows nothing, while 1,100,001 shows "10%" and k becomes 2. With
    // firstK 0, the first positive id shows "0%".
    if (id <= FK * TenthOfIds) return;
    ReportStatus(FStatus, std::to_string(FK * 10) + "%");
    ++FK;
}

void MakeTheGrid(const TSoilGridOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    TBatchTable locations(options.File(IdLocationsName));
    locations.Open();
    TIdTable grid(GridIdTableSize);
    TAscendingTenths progress(status, 1);
    TFieldViews fields;
    locations.ReadHeader();
    locations.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        // Column 1 of IDs_LOCATIONs.csv is the id; its text is kept as the entry. A repeated id
        // fills the same slot, so it is written once.
        const int id = ReadStrictInt(fields[1], place, 1, GridIdTableSize, "100 m id");
        grid.Set(id, fields[1]);
        progress.Row(id);
    });
    locations.Close();
    WriteIdTable(options.File(TheGridName), "ID100m", grid, WholeEntry);
    ReportStatus(status, "COMPLETE");
}

void ListMissingIds(const TSoilGridOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    CheckDataTableName(options.DataTable);
    TBatchTable grid(options.File(TheGridName));
    grid.Open();
    TBatchTable data(options.File("DATA2\\" + options.DataTable));
    data.Open();
    TIdTable ids(DataIdTableSize);
    grid.ReadHeader();
    grid.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        // Each grid line is a whole id. It is stored with a leading "*" that marks it as not yet
        // found in the data. The grid is read first so that data rows can overwrite these marks.
        ids.Set(ReadStrictInt(line, place, 1, DataIdTableSize, "100 m id"), "*" + line);
    });
    TFieldViews fields;
    data.ReadHeader();
    data.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        // A data row stores the bare id, which removes the "*". Ids that are only in the data are
        // stored too, but without the mark they are not written.
        ids.Set(ReadStrictInt(fields[2], place, 1, DataIdTableSize, "100 m id"), fields[2]);
    });
    grid.Close();
    data.Close();
    WriteIdTable(options.File("MISSING_" + options.DataName() + ".csv"), "ID100m", ids,
                 [](std::string_view text) -> std::optional<std::string> {
                     if (text.empty() || text[0] != '*') return std::nullopt;
                     // Only entries still marked are written. Copying from character 2, up to 10
                     // characters, drops the "*".
                     return rtl::Utf8Copy(text, 2, 10);
                 });
    ReportStatus(status, "COMPLETE");
}

void FixMissingData(const TSoilGridOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    CheckDataTableName(options.DataTable);
    const int column = BorderColumnOf(options);
    TBatchTable border(options.File(BorderAreaTableName));
    border.Open();
    TIdTable values(DataIdTableSize);
    // The values are numbers written fixed 4/2: an empty one is refused, not written as 0.
    ReadDataTable(options, values, status, [](const TFieldViews& f) { return FixedText(f.Number(5), 4, 2); });
    TFieldViews fields;
    std::string entry;
    border.ReadHeader();
    border.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        const int id = ReadStrictInt(fields[2], place, 1, DataIdTableSize, "100 m id");
        entry.assign(fields[2]);
        entry += ';';
        // The border value is formatted fixed 4/2 like the data values, so both sources write the
        // same form.
        entry += FixedText(fields.Number(column), 4, 2);
        values.Set(id, entry);
    });
    border.Close();
    WriteFixedTable(options, values);
    ReportStatus(status, "COMPLETE");
}

void FixData(const TSoilGridOptions& options, const TToolStatus& status)
{
    ReportStatus(status, "PROCESSING...");
    CheckDataTableName(options.DataTable);
    TIdTable values(DataIdTableSize);
    // Field 5 is copied as text, so an empty or non-numeric value passes through unchanged.
    ReadDataTable(options, values, status, [](const TFieldViews& f) { return std::string(f[5]); });
    WriteFixedTable(options, values);
    ReportStatus(status, "COMPLETE");
}

void ListSubcellsOf10kmCells(const TSoilGridOptions& options, const TToolStatus& status)
{
    static constexpr int SlotLength = 10;
    ReportStatus(status, "PROCESSING...");
    TBatchTable grid(options.File(SoilGrid100mName));
    grid.Open();
    // Per cell its filled slots, each followed by ";", as they will be written,
    // and their count: the rows' texts and no more.
    struct TCellSlots {
        std::string Joined;
        int Count = 0;
    };
    // Cells run from 1 to Max10kmCell; index 0 is never used.
    std::vector<TCellSlots> cells(Max10kmCell + 1);
    TFieldViews fields;
    grid.ReadHeader();
    grid.ForEachDataLine([&](const std::string& line, const TTablePlace& place) {
        fields.Split(line);
        // Column 3 is the 10 km cell and column 1 the 100 m id. A cell outside 1 to Max10kmCell is
        // refused naming its place.
        const int cell = ReadStrictInt(fields[3], place, 1, Max10kmCell, "10 km cell");
        TCellSlots& slots = cells[static_cast<std::size_t>(cell)];
        // Refusing the row that would exceed the limit keeps the padding count below from going
        // negative.
        if (slots.Count == MaxRowsPer10kmCell) {
            throw rtl::Exception("10 km cell " + std::to_string(cell) + " holds more than " +
                                 std::to_string(MaxRowsPer10kmCell) + " grid rows (" + place.Describe() +
                                 ", 100 m id " + std::string(fields[1]) + ")");
        }
        // Each id is cut to at most 10 characters and followed by ";".
        slots.Joined += rtl::Utf8Copy(fields[1], 1, SlotLength);
        slots.Joined += ';';
        ++slots.Count;
    });
    grid.Close();

    rtl::TTextFile output(options.File(SubcellIdsName));
    output.Rewrite();
    output.WriteLn("100m GRID IDs in 10km GRID CELLs");
    std::string line;
    // Every cell from 1 to Max10kmCell gets a number line and a slot line, even a cell with no
    // rows.
    for (int cell = 1; cell <= Max10kmCell; ++cell) {
        output.WriteLn(std::to_string(cell));
        const TCellSlots& slots = cells[static_cast<std::size_t>(cell)];
        line.assign(slots.Joined);
        // The padding makes every slot line hold 13,865 ";". A cell with "5;7;" gets another
        // 13,863.
        line.append(static_cast<std::size_t>(MaxRowsPer10kmCell - slots.Count), ';');
        output.WriteLn(line);
    }
    output.Close();
    ReportStatus(status, "COMPLETE");
}

}  // namespace app
