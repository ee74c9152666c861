// The string grid's CSV import: the bytes decoded and cut into records, every record's width checked before the grid changes, and the fields stored row by row.
#include <algorithm>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/GridOptionsCells.h"
#include "grid/data/ExtGridCsvFields.h"
#include "grid/data/ExtGridCsvRecords.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridLoadLimits.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "grid/data/ExtGridUnmarkedUtf16.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

// A byte-order mark names the encoding. Without one, text whose first bytes show the zero
// bytes of UTF-16 is UTF-16 in the order they show (some programs write it without a mark);
// text that is valid UTF-8 is UTF-8 (what most programs write today); other text is in the
// code page. A file in the code page is hardly ever valid UTF-8 by chance: its letters beyond
// ASCII would have to come in the exact pairs and triples that UTF-8 uses.
// Text already in UTF-8 is handed back as it came, without a copy.
std::string DecodeCsvText(std::string Bytes)
{
    Bytes = WithUtf16Mark(std::move(Bytes));
    const bool marked =
        Bytes.starts_with("\xEF\xBB\xBF") || Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF");
    if (marked || !rtl::Utf8IsValid(Bytes)) return rtl::DecodeText(Bytes);
    return Bytes;
}

// The records a load stores: Count of them from the index First on.
struct TCsvRecordsToRead {
    std::size_t First;
    std::size_t Count;
};

// The first record is a header the load skips when LoadFirstRow is off; MaxRows above 0
// limits the records stored.
TCsvRecordsToRead RecordsToRead(const TCsvRecords& Records, bool LoadFirstRow, int MaxRows)
{
    const std::size_t first = LoadFirstRow ? 0 : 1;
    std::size_t count = Records.Count() - std::min(first, Records.Count());
    if (MaxRows > 0) count = std::min(count, static_cast<std::size_t>(MaxRows));
    return {first, count};
}

// The grid's delimiter, or else the one guessed from the first two records, for this load
// only (the grid's setting stays empty). Before the delimiter is known, a quote opens a
// quoted field after any character a delimiter is guessed among.
char CsvDelimiter(const TExtStringGrid& Grid, std::string_view Text, int IgnoreRows, bool JoinMultiline, bool Trim)
{
    if (!Grid.Delimiter().empty() && Grid.Delimiter()[0] != 0) return Grid.Delimiter()[0];
    const TCsvRecords head(Text, IgnoreRows, JoinMultiline, TCsvRecords::AnyDelimiter, Trim, 2);
    if (head.Count() == 0) return 0;
    return DetectCsvDelimiter(head.At(0), head.Count() > 1 ? head.At(1) : std::string_view{});
}

// How records are read into the grid: the delimiter (0: one field a record), the grid's CSV
// settings, and whether the text holds a line mark anywhere (a text without one spares every
// record a search for it).
struct TCsvReadSettings {
    char Delimiter;
    bool Trim;
    bool Java;
    bool TextHasLineMark;
};

// The number of fields a record may have: fields go to columns from the first saved column
// on, and Hidden of them (the hidden columns, when fields load at their real columns) are
// not among the grid's column count.
class TCsvColumnLimit {
public:
    TCsvColumnLimit(const TExtStringGrid& Grid, int Hidden)
        : FStartCol(Grid.SaveStartCol()), FHidden(Hidden), FColCount(Grid.ColCount())
    {
    }
    bool Fits(std::size_t Fields) const
    {
        return LoadColumnsFit(FStartCol + static_cast<long long>(Fields) - FHidden, FColCount);
    }

private:
    long long FStartCol;
    int FHidden;
    int FColCount;
};

// A record of more fields than the grid takes columns is refused before the grid changes,
// its line named as the file counts lines. A record has at most one field more than it has
// characters or delimiters: only a record that could be too wide by those counts is cut to
// count its fields.
void CheckCsvColumnLimit(const TCsvRecords& Records, TCsvRecordsToRead ToRead, const TCsvReadSettings& Settings,
                         const TCsvColumnLimit& Limit, const std::string& SourceName)
{
    if (Settings.Delimiter == 0) return;
    for (std::size_t i = ToRead.First; i < ToRead.First + ToRead.Count; ++i) {
        const std::string_view record = Records.At(i);
        if (Limit.Fits(record.size() + 1) ||
            Limit.Fits(static_cast<std::size_t>(std::count(record.begin(), record.end(), Settings.Delimiter)) + 1))
            continue;
        const std::size_t fields = CsvFieldCount(record, Settings.Delimiter, Settings.Trim);
        if (!Limit.Fits(fields))
            throw VIdoZovuVozir(
                "Line " + std::to_string(Records.LineOf(i)) + " of " +
                (SourceName.empty() ? std::string("the CSV stream") : "\"" + rtl::DisplayPath(SourceName) + "\"") +
                " has " + std::to_string(fields) + " fields: more than the " + std::to_string(MaxLoadColumns) +
                " columns a grid takes");
    }
}

// The last row of a grid with a visible floating footer, set aside by an insert: its texts
// are kept and the row emptied to take the first record; they go back into the grid's last
// row once the records are in.
class TFloatingFooterAside {
public:
    TFloatingFooterAside(TExtStringGrid& Grid, bool DoInsert)
        : FGrid(Grid), FKept(DoInsert && Grid.FloatingFooter().Visible() && Grid.RowCount() > 0)
    {
        if (!FKept) return;
        const int row = Grid.RowCount() - 1;
        for (int c = 0; c < Grid.TotalColCount(); ++c) {
            FTexts.push_back(Grid.GetGridCell(c, row));
            Grid.SetGridCell(c, row, "");
        }
    }
    bool Kept() const { return FKept; }
    void PutBack()
    {
        for (int c = 0; c < static_cast<int>(FTexts.size()); ++c) FGrid.SetGridCell(c, FGrid.RowCount() - 1, FTexts[c]);
    }

private:
    TExtStringGrid& FGrid;
    bool FKept;
    std::vector<std::string> FTexts;
};

// Stores a record's fields in a row. A grid of this class without an OnLoadCell handler has
// each field cut straight into its cell, the row looked up once per record and marked for
// repainting once. LoadCell is a hook a descendant may override, so a descendant's fields
// (and every field when a handler is set or hidden columns are loaded at their real place)
// go to it one by one, carried by a single buffer: copied once into it and once into the cell.
class TCsvRowWriter {
public:
    TCsvRowWriter(TExtGridExchangePart& Part, const TCsvReadSettings& Settings, int Hidden)
        : FGrid(Part.Grid), FSettings(Settings), FHidden(Hidden), FSaveHiddenCells(Part.SaveHiddenCells),
          FInPlace(!FGrid.OnLoadCell && typeid(FGrid) == typeid(TExtStringGrid) && !Part.SaveHiddenCells)
    {
    }

    void BeginRow(int Row, std::string_view Record)
    {
        FRow = Row;
        FFirstCol = FGrid.SaveStartCol();
        FLastCol = -1;
        // One look over the record spares each field its own search for a line mark.
        FRecordHasLineMark = FSettings.TextHasLineMark && Record.find(CsvLineMark) != std::string_view::npos;
        FUnmark = FSettings.Java || FRecordHasLineMark;
        if (!FInPlace) return;
        FRowCells = &FGrid.RowToWrite(FRow);
        FColLimit = FHidden + FGrid.ColCount();
    }

    void Store(int Col, const TCsvField& Field)
    {
        if (!FInPlace) {
            StoreThroughHook(Col, Field);
            return;
        }
        // Nothing but this writer changes the grid while a row is stored in place, so the
        // column count is read once a row and again only after the writer widened the grid.
        if (Col >= FColLimit) Widen(Col);
        std::string& text = FGrid.CellTextToWrite(*FRowCells, Col);
        Field.AssignTo(text);
        if (FUnmark) Unmark(text);
        if (text.empty()) std::string().swap(text);  // an emptied cell gives its heap block back
        FLastCol = Col;
    }

    void EndRow()
    {
        if (FInPlace && FLastCol >= FFirstCol) FGrid.RowCellsWritten(FRow, FFirstCol, FLastCol);
    }

    int FirstCol() const { return FFirstCol; }

private:
    // The grid widens to hold column Col; the row is looked up again.
    void Widen(int Col)
    {
        FGrid.SetColCount(Col + 1 - FHidden);
        FColLimit = FHidden + FGrid.ColCount();
        FRowCells = &FGrid.RowToWrite(FRow);
    }

    // The field is cut into the single buffer and handed to LoadCell; the grid first widens
    // to hold the column (a handler may have changed it since the last field).
    void StoreThroughHook(int Col, const TCsvField& Field)
    {
        if (Col + 1 > FHidden + FGrid.ColCount()) FGrid.SetColCount(Col + 1 - FHidden);
        Field.AssignTo(FSingle);
        Unmark(FSingle);
        FGrid.LoadCell(FSaveHiddenCells ? FGrid.DisplColIndex(Col) : Col, FRow, FSingle);
    }

    // The line breaks the writer marked in a field become CR LF again; in JavaCSV mode "~" is
    // a line break and "^" an empty field.
    void Unmark(std::string& Text) const
    {
        if (FSettings.Java) {
            if (Text == "^") Text.clear();
            else rtl::ReplaceAllInPlace(Text, "~", "\r\n");
        } else if (FRecordHasLineMark && Text.find(CsvLineMark) != std::string::npos) {
            rtl::ReplaceAllInPlace(Text, std::string_view(&CsvLineMark, 1), "\r\n");
        }
    }

    TExtStringGrid& FGrid;
    const TCsvReadSettings& FSettings;
    int FHidden;
    bool FSaveHiddenCells;
    bool FInPlace;
    int FRow = 0;
    int FFirstCol = 0;
    int FLastCol = -1;
    bool FRecordHasLineMark = false;
    // A field needs Unmark: JavaCSV, or a line mark in the record.
    bool FUnmark = false;
    // The first column beyond the grid's (hidden columns counted) while a row is stored in place.
    int FColLimit = 0;
    ui::TGridRowCells* FRowCells = nullptr;
    std::string FSingle;
};

// A record's fields go to its row from the first saved column on, each to the next column.
void StoreCsvRecord(TCsvRowWriter& Writer, std::string_view Record, int Row, const TCsvReadSettings& Settings)
{
    Writer.BeginRow(Row, Record);
    TCsvFieldCutter cutter(Record, Settings.Delimiter, Settings.Trim);
    TCsvField field;
    for (int col = Writer.FirstCol(); cutter.Next(field); ++col) Writer.Store(col, field);
    Writer.EndRow();
}

// The records to read go to consecutive rows from FirstRow on; returns the row after the
// last. The grid is sized once for all of them (growing it in steps while reading would copy
// the row books again and again on large files); a handler that shrinks it meanwhile has it
// grown again in steps of 1000 rows.
int StoreCsvRecords(TExtGridExchangePart& Part, const TCsvRecords& Records, TCsvRecordsToRead ToRead,
                    const TCsvReadSettings& Settings, int Hidden, int FirstRow)
{
    TExtStringGrid& grid = Part.Grid;
    grid.SetRowCount(std::max(grid.RowCount(), FirstRow + static_cast<int>(ToRead.Count) + grid.FixedFooters()));
    TFileProgressReporter progress(grid.OnFileProgress, &grid);
    TCsvRowWriter writer(Part, Settings, Hidden);
    int row = FirstRow;
    for (std::size_t read = 0; read < ToRead.Count; ++read, ++row) {
        if (row >= grid.RowCount() - grid.FixedFooters()) grid.SetRowCount(row + 1000);
        StoreCsvRecord(writer, Records.At(ToRead.First + read), row, Settings);
        progress.Report(static_cast<double>(read + 1), static_cast<double>(ToRead.Count));
    }
    return row;
}

}  // namespace

void TExtGridFiles::LoadFromCSV(const std::string& FileName, int MaxRows, int IgnoreRows)
{
    TExtStringGrid& g = Grid();
    rtl::TFileStream file(FileName, rtl::fmOpenRead | rtl::fmShareDenyWrite);
    if (file.Size() == 0) return;
    g.ExchangePart().LoadCSVInternal(file, false, IgnoreRows, MaxRows, FileName);
}

// The bytes are read in the given encoding and handed on as UTF-8.
void TExtGridFiles::LoadFromCSV(const std::string& FileName, rtl::TTextEncoding AEncoding, int MaxRows, int IgnoreRows)
{
    TExtStringGrid& g = Grid();
    const std::string bytes = ReadWholeFile(FileName);
    std::string text;
    switch (AEncoding) {
    case rtl::TTextEncoding::teAnsi: text = rtl::Win1250ToUtf8(bytes); break;
    case rtl::TTextEncoding::teUnicode:
        text = rtl::DecodeText(bytes.starts_with("\xFF\xFE") ? bytes : std::string("\xFF\xFE", 2) + bytes);
        break;
    default:
        text = rtl::DecodeText(bytes.starts_with("\xEF\xBB\xBF") ? bytes : std::string("\xEF\xBB\xBF") + bytes);
        break;
    }
    rtl::TMemoryStream utf8;
    const std::string encoded = rtl::EncodeText(text, rtl::TTextEncoding::teUTF8);
    utf8.WriteBuffer(encoded.data(), static_cast<long long>(encoded.size()));
    utf8.SetPosition(0);
    g.ExchangePart().LoadCSVInternal(utf8, false, IgnoreRows, MaxRows, FileName);
}

void TExtGridFiles::LoadFromCSVStream(rtl::TStream& Stream, int MaxRows, int IgnoreRows)
{
    Grid().ExchangePart().LoadCSVInternal(Stream, false, IgnoreRows, MaxRows);
}

void TExtGridFiles::InsertFromCSV(const std::string& FileName, int MaxRows, int IgnoreRows)
{
    TExtStringGrid& g = Grid();
    rtl::TFileStream file(FileName, rtl::fmOpenRead | rtl::fmShareDenyWrite);
    if (file.Size() == 0) return;
    g.ExchangePart().LoadCSVInternal(file, true, IgnoreRows, MaxRows, FileName);
}

// Read the bytes, cut them into records, check every record against the column limit, then
// store the records in rows: the first target row is SaveStartRow, or with DoInsert the row
// after the grid's last (the set-aside floating footer's row when one is visible). The row
// count ends as the rows read plus the fixed footers, a visible floating footer counting
// among them.
void TExtGridExchangePart::LoadCSVInternal(rtl::TStream& Stream, bool DoInsert, int IgnoreRows, int MaxRows,
                                           const std::string& SourceName)
{
    const std::string text = DecodeCsvText(ReadTextOfStream(Stream, SourceName));
    const char delimiter = CsvDelimiter(Grid, text, IgnoreRows, MultiLineCSVImport, TrimCSVBlanks);
    const TCsvRecords records(text, IgnoreRows, MultiLineCSVImport, delimiter, TrimCSVBlanks);
    if (records.Count() == 0) throw rtl::Exception("File is empty");
    const TCsvRecordsToRead toRead = RecordsToRead(records, LoadFirstRow, MaxRows);
    const TCsvReadSettings settings{delimiter, TrimCSVBlanks, JavaCSV, text.find(CsvLineMark) != std::string::npos};
    const int hidden = SaveHiddenCells ? Grid.NumHiddenColumns() : 0;
    CheckCsvColumnLimit(records, toRead, settings, TCsvColumnLimit(Grid, hidden), SourceName);

    LoadCellsUnderUpdate(Grid, [&] {
        TFloatingFooterAside footer(Grid, DoInsert);
        const int firstRow = footer.Kept() ? Grid.RowCount() - 1 : DoInsert ? Grid.RowCount() : Grid.SaveStartRow();
        const int endRow = StoreCsvRecords(*this, records, toRead, settings, hidden, firstRow);
        Grid.SetRowCount(endRow + std::max(Grid.FixedFooters(), footer.Kept() ? 1 : 0));
        Grid.FMaxRowCount = Grid.RowCount();
        footer.PutBack();
    });
}

}  // namespace grid
