// The string grid's XML files: the save range written as record XML, and XML documents read into cells.
#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridLoadLimits.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "grid/data/ExtGridXmlDocument.h"
#include "grid/data/ExtGridXmlRecord.h"
#include "grid/data/ExtGridExportText.h"
#include "grid/data/ExtGridXmlWriter.h"
#include "platform/rtl/CodePageCheck.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/Utf8.h"

namespace grid {

namespace {

// The parser has decoded the entities already; files written before "&" became "&amp;"
// carry "$amp;" for it, which still loads as "&".
void UnescapeXmlText(std::string& Text)
{
    if (Text.find('$') != std::string::npos) rtl::ReplaceAllInPlace(Text, "$amp;", "&");
}

// The characters XML 1.0 allows to start a name, and those it allows inside one.
bool IsXmlNameStart(char32_t c)
{
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsXmlNameChar(char32_t c)
{
    return IsXmlNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// An element name made from a field name: characters a name may not hold become "_" (a
// colon too, which would ask for a namespace), a name that may not start as it does gets a
// leading "_", and one starting with "xml" (reserved) as well. Letters outside ASCII that
// names allow are kept as they are; a malformed byte is no letter.
std::string ValidXmlName(std::string_view Name)
{
    std::string out;
    for (std::size_t pos = 0; pos < Name.size();) {
        const rtl::TCodePageMiss character = rtl::ReadTextCharacter(Name, pos);
        if (character.Malformed || !IsXmlNameChar(character.Char)) out += '_';
        else out.append(Name.substr(character.At, character.Size));
    }
    std::size_t first = 0;
    if (out.empty() || !IsXmlNameStart(rtl::Utf8NextChar(out, first))) out.insert(out.begin(), '_');
    if (rtl::LowerCase(out.substr(0, 3)) == "xml") out.insert(out.begin(), '_');
    return out;
}

// The element names of the fields: valid names, made unique by a number where two field
// names come out the same.
std::vector<std::string> FieldElementNames(const rtl::TStrings& FieldDescr)
{
    std::vector<std::string> names;
    std::unordered_map<std::string, int> used;
    for (int i = 0; i < FieldDescr.Count(); ++i) used[ValidXmlName(FieldDescr.Get(i))]++;
    std::unordered_map<std::string, int> taken;
    for (int i = 0; i < FieldDescr.Count(); ++i) {
        std::string name = ValidXmlName(FieldDescr.Get(i));
        if (used[name] > 1 || taken.contains(name)) {
            std::string numbered;
            int n = taken[name];
            do numbered = name + "_" + std::to_string(++n);
            while (used.contains(numbered) || taken.contains(numbered));
            taken[name] = n;
            taken[numbered] = 0;
            name = numbered;
        } else {
            taken[name] = 0;
        }
        names.push_back(std::move(name));
    }
    return names;
}

// A cell the load stores: its place, and the length of its text, which follows the text of
// the cell before it in the collector's buffer. A cell of a field record names its field
// until the fields' columns are known; a header name is stored only if its cell is empty.
struct TLoadedCell {
    int Col;  // the column, or the field for a Named cell
    int Row;
    std::size_t TextSize;
    bool Named = false;
    bool Header = false;
    bool Dropped = false;
};

// The columns of the fields of field records (a record of leaf elements, as SaveToXML writes
// it), found by name: a cell goes to its field's column wherever the record leaves out empty
// fields or merged cells. In a file whose every field is "FIELD" and a number (as SaveToXML
// names fields without a list), the number is the column; otherwise every name, numbered or
// not, takes the order the records give it, each new name placed after the name before it in
// its record (or before the one after it), so that "FIELD1" beside named fields keeps a column
// of its own. A name repeated within a record is a further field of its own.
class TXmlFieldColumns {
public:
    // The fields of one record's leaves, in order, by their element names.
    std::vector<int> FieldsOf(const std::vector<std::string_view>& Names)
    {
        std::vector<int> fields;
        std::vector<bool> isNew;
        FSeen.clear();
        for (std::string_view name : Names) {
            const int repeat = FSeen[name]++;
            std::string key(name);
            if (repeat > 0) key += "\n" + std::to_string(repeat);
            auto [it, added] = FFieldOf.try_emplace(std::move(key), static_cast<int>(FColumn.size()));
            if (added) {
                FColumn.push_back(repeat == 0 ? NumberedColumn(name) : -1);
                FPlace.push_back(FOrder.end());
                FAllNumbered = FAllNumbered && FColumn.back() >= 0;
            }
            fields.push_back(it->second);
            isNew.push_back(added);
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (isNew[i]) Place(fields, isNew, i);
        return fields;
    }

    // The column of each field, from 0; valid once every record is read.
    std::vector<int> Columns() const
    {
        std::vector<int> columns = FColumn;
        if (FAllNumbered) return columns;
        int n = 0;
        for (int field : FOrder) columns[static_cast<std::size_t>(field)] = n++;
        return columns;
    }

private:
    std::unordered_map<std::string_view, int> FSeen;  // leaves of the record so far, by name
    std::unordered_map<std::string, int> FFieldOf;
    std::vector<int> FColumn;  // "FIELDn": n; -1: by the order
    bool FAllNumbered = true;  // every field so far is "FIELDn"
    std::list<int> FOrder;     // every field in the order the records give
    std::vector<std::list<int>::iterator> FPlace;

    // n of "FIELDn" (at most nine digits, no leading zero), else -1.
    static int NumberedColumn(std::string_view Name)
    {
        if (!Name.starts_with("FIELD")) return -1;
        const std::string_view digits = Name.substr(5);
        if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return -1;
        int n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    }

    // Puts the new field I of a record after the field before it in the record, or else
    // before the known field after it, or else last.
    void Place(const std::vector<int>& Fields, const std::vector<bool>& IsNew, std::size_t I)
    {
        const int field = Fields[I];
        if (I > 0) {
            FPlace[static_cast<std::size_t>(field)] =
                FOrder.insert(std::next(FPlace[static_cast<std::size_t>(Fields[I - 1])]), field);
            return;
        }
        for (std::size_t j = I + 1; j < Fields.size(); ++j)
            if (!IsNew[j]) {
                FPlace[static_cast<std::size_t>(field)] =
                    FOrder.insert(FPlace[static_cast<std::size_t>(Fields[j])], field);
                return;
            }
        FPlace[static_cast<std::size_t>(field)] = FOrder.insert(FOrder.end(), field);
    }
};

// Lists the cell stores the records of a document mean, in order, without touching the grid;
// header emptiness is judged from the grid and the stores listed before, once every record
// is read (Finish).
class TXmlCellCollector {
public:
    TXmlCellCollector(TExtStringGrid& Grid, bool LevelToRow, bool LoadFieldDescr, int StartCol, int StartRow)
        : FGrid(Grid), FLevelToRow(LevelToRow), FLoadFieldDescr(LoadFieldDescr),
          FHeaders(Grid.SaveFixedCells() || Grid.SaveFixedRows()), FStartCol(StartCol), FStartRow(StartRow)
    {
        MaxCol = StartCol;
        MaxRow = StartRow;
    }

    // One child of the document element, in document order.
    void ReadRecord(const TXmlRecord& Record)
    {
        ++FRecords;
        FCol = 0;
        FLevel = 1;
        // With LevelToRow a record whose children open a row of their own starts on the last
        // row used, any other record on the row after it (the first record: row -1 or 0). So
        // a record's attributes never land on, and overwrite, the previous record's last row,
        // and a record that is a single leaf never goes above the first row.
        if (FLevelToRow) {
            const TXmlRecord::TNodeIndex root = TXmlRecord::Root;
            const bool opensRow = Record.AttributeCount(root) == 0 && Record.ChildCount(root) > 1;
            FRecordRow = opensRow ? FLastRecordRow : FLastRecordRow + 1;
        }
        if (FLevelToRow || !ReadFieldRecord(Record)) ReadNode(Record, TXmlRecord::Root);
        if (!FLevelToRow) ++FRecordRow;
    }

    // Gives the fields their columns and judges the header names; then MaxCol and MaxRow hold.
    void Finish()
    {
        const std::vector<int> columns = FFields.Columns();
        std::unordered_map<int, std::string> rowZero;  // texts stored in row 0 so far, by column
        std::size_t at = 0;
        for (TLoadedCell& cell : FCells) {
            const std::string_view text = std::string_view(FTexts).substr(at, cell.TextSize);
            at += cell.TextSize;
            if (cell.Named) cell.Col = FStartCol + columns[static_cast<std::size_t>(cell.Col)];
            if (cell.Header) {
                const auto it = rowZero.find(cell.Col);
                const bool empty = it != rowZero.end() ? it->second.empty() : HeaderEmptyInGrid(cell.Col);
                cell.Dropped = !empty;
                if (cell.Dropped) continue;
            }
            if (cell.Row == 0) rowZero[cell.Col] = text;
            MaxCol = std::max(MaxCol, cell.Col);
            MaxRow = std::max(MaxRow, cell.Row);
        }
        MaxRow = std::max(MaxRow, FLastRow);
    }

    // Calls Load(col, row, text) for each listed store in order.
    template <class TLoad>
    void ForEachCell(TLoad&& Load) const
    {
        std::string text;
        std::size_t at = 0;
        for (const TLoadedCell& cell : FCells) {
            text.assign(FTexts, at, cell.TextSize);
            at += cell.TextSize;
            if (!cell.Dropped) Load(cell.Col, cell.Row, text);
        }
    }

    int MaxCol = 0;
    int MaxRow = 0;
    // The records read and the cells they place (header names included).
    long long InputItems() const { return FRecords + static_cast<long long>(FCells.size()); }

private:
    TExtStringGrid& FGrid;
    bool FLevelToRow;
    bool FLoadFieldDescr;
    bool FHeaders;
    int FStartCol;
    int FStartRow;
    long long FRecords = 0;
    int FCol = 0;
    int FLevel = 1;
    int FRecordRow = 0;
    // The highest record row that received a cell.
    int FLastRecordRow = -1;
    // The highest row a record took, with or without cells.
    int FLastRow = 0;
    TXmlFieldColumns FFields;
    // A deque: a million cells never move as the list grows. Their texts, one after the
    // other in one buffer, take no allocation of their own.
    std::deque<TLoadedCell> FCells;
    std::string FTexts;
    std::string FText;  // the text of the cell being read
    std::vector<std::string_view> FNames;
    std::vector<std::string> FAttributeKeys;  // "@" and the name of each attribute of the record

    void Store(TLoadedCell Cell, std::string_view Text)
    {
        Cell.TextSize = Text.size();
        FCells.push_back(Cell);
        FTexts.append(Text);
    }

    void StoreAtCursor(std::string_view Text)
    {
        FLastRecordRow = std::max(FLastRecordRow, FRecordRow);
        Store({FStartCol + FCol, FStartRow + FRecordRow, 0}, Text);
    }

    bool HeaderEmptyInGrid(int ACol) const
    {
        return ACol >= FGrid.ColCount() || FGrid.RowCount() == 0 || FGrid.GetGridCell(ACol, 0).empty();
    }

    // Field names (of elements and attributes alike) go to row 0 only when the load asks for
    // them and the grid saves its fixed cells: otherwise row 0 holds a record like any other.
    bool NamesFields() const { return FHeaders && FLoadFieldDescr; }

    void NameHeader(std::string_view Name) { Store({FStartCol + FCol, 0, 0, false, true}, Name); }

    // The text of a leaf, unescaped, and "" for two quotation marks with QuoteEmptyCells.
    void LeafText(const TXmlRecord& Record, TXmlRecord::TNodeIndex Node)
    {
        FText.clear();
        Record.AppendTextOf(Node, FText);
        UnescapeXmlText(FText);
        if (FGrid.QuoteEmptyCells() && FText == "\"\"") FText.clear();
    }

    // A record of leaf elements (or of nothing but line layout) is a row of fields: each leaf,
    // and each attribute of the record, goes to its field's column by its name, so that a
    // record with an attribute among records of fields is read by name too (an attribute's
    // field is apart from an element's of the same name). False for any other record.
    bool ReadFieldRecord(const TXmlRecord& Record)
    {
        const TXmlRecord::TNodeIndex root = TXmlRecord::Root;
        if (Record.IsText(root)) return false;
        const std::size_t attributes = Record.AttributeCount(root);
        FAttributeKeys.resize(attributes);
        for (std::size_t i = 0; i < attributes; ++i)
            FAttributeKeys[i].assign("@").append(Record.AttributeName(root, i));
        FNames.assign(FAttributeKeys.begin(), FAttributeKeys.end());
        bool fields = true;
        bool layout = true;  // only white space holding a line break
        Record.ForEachChild(root, [&](TXmlRecord::TNodeIndex Child) {
            if (Record.IsText(Child)) {
                FText.clear();
                Record.AppendTextOf(Child, FText);
                layout = layout && FText.find('\n') != std::string::npos &&
                         FText.find_first_not_of(" \t\r\n") == std::string::npos;
                fields = false;
                return;
            }
            layout = false;
            bool leaf = Record.AttributeCount(Child) == 0 && Record.ChildCount(Child) <= 1;
            Record.ForEachChild(Child, [&](TXmlRecord::TNodeIndex Inner) { leaf = leaf && Record.IsText(Inner); });
            fields = fields && leaf;
            FNames.push_back(Record.Name(Child));
        });
        const int row = FStartRow + FRecordRow;
        if (layout && FNames.empty()) {
            FLastRow = std::max(FLastRow, row);
            return true;
        }
        if (!fields || FNames.empty()) return false;
        const std::vector<int> keys = FFields.FieldsOf(FNames);
        std::size_t i = 0;
        for (; i < attributes; ++i) {
            if (NamesFields()) Store({keys[i], 0, 0, true, true}, Record.AttributeName(root, i));
            FText.assign(Record.AttributeValue(root, i));
            UnescapeXmlText(FText);
            Store({keys[i], row, 0, true}, FText);
        }
        Record.ForEachChild(root, [&](TXmlRecord::TNodeIndex Child) {
            const int field = keys[i++];
            if (NamesFields()) Store({field, 0, 0, true, true}, Record.Name(Child));
            LeafText(Record, Child);
            Store({field, row, 0, true}, FText);
        });
        FLastRecordRow = std::max(FLastRecordRow, FRecordRow);
        return true;
    }

    void ReadNode(const TXmlRecord& Record, TXmlRecord::TNodeIndex Node)
    {
        bool rowBreak = false;
        const std::size_t attributes = Record.AttributeCount(Node);
        for (std::size_t i = 0; i < attributes; ++i) {
            if (NamesFields()) NameHeader(Record.AttributeName(Node, i));
            FText.assign(Record.AttributeValue(Node, i));
            UnescapeXmlText(FText);
            StoreAtCursor(FText);
            ++FCol;
        }
        if (FLevelToRow && attributes != 0) {
            ++FRecordRow;
            FCol = FLevel;
            rowBreak = true;
        }
        const std::size_t children = Record.ChildCount(Node);
        if (children > 1) {
            if (FLevelToRow && !rowBreak) {
                ++FRecordRow;
                FCol = 0;
            }
            // The level is the depth of the children, so sibling subtrees share their indent.
            ++FLevel;
            Record.ForEachChild(Node, [&](TXmlRecord::TNodeIndex Child) { ReadNode(Record, Child); });
            --FLevel;
        } else if (children == 0) {
            // An element holding only attributes has given its values; a bare empty element
            // (or a run of text) stands for an empty cell.
            if (attributes != 0) return;
            StoreAtCursor({});
            ++FCol;
        } else {
            if (NamesFields()) NameHeader(Record.Name(Node));
            LeafText(Record, Node);
            StoreAtCursor(FText);
            ++FCol;
        }
    }
};

// The element names of the saved fields, by field number (the real column less the first
// saved one): a name from the list, or FIELD and the number. Each tag is made once.
class TFieldTags {
public:
    TFieldTags(std::vector<std::string> Names, int Count) : FNames(std::move(Names))
    {
        for (int n = 0; n < Count; ++n) FTags.push_back(Make(n));
    }

    struct TTag {
        std::string Open;
        std::string Close;
    };

    const TTag& Of(int N)
    {
        if (N >= 0 && N < static_cast<int>(FTags.size())) return FTags[static_cast<std::size_t>(N)];
        FOther = Make(N);
        return FOther;
    }

private:
    TTag Make(int N) const
    {
        const std::string name = N >= 0 && N < static_cast<int>(FNames.size()) ? FNames[static_cast<std::size_t>(N)]
                                                                               : "FIELD" + std::to_string(N);
        return {"<" + name + ">", "</" + name + ">"};
    }

    std::vector<std::string> FNames;
    std::vector<TTag> FTags;
    TTag FOther;
};

}  // namespace

// The file is UTF-8 and its declaration says so, whatever XMLEncoding holds: no 8-bit code
// page holds every character a cell may have, and a character written as "?" would be lost.
// An empty cell, written with ExportEmptyCells, is an empty element. A cell holding a character
// XML cannot carry (a control character) is refused, naming it, and no file is written.
void TExtGridFiles::SaveToXML(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
                              const rtl::TStrings* FieldDescr, bool ExportEmptyCells)
{
    TExtStringGrid& g = Grid();
    std::unique_ptr<rtl::TSafeFileWriter> file;
    try {
        file = std::make_unique<rtl::TSafeFileWriter>(FileName);
    } catch (const rtl::EInOutError& e) {
        throw VIdoZovuVozir("Cannot Create file " + rtl::DisplayPath(FileName) + ": " + std::strerror(e.ErrorCode));
    }
    TXmlLineWriter out(*file);
    out.Line("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
    const std::string list = ValidXmlName(ListDescr);
    const std::string record = ValidXmlName(RecordDescr);
    out.Line("<" + list + ">");
    const std::string openRecord = "<" + record + ">";
    const std::string closeRecord = "</" + record + ">";

    const int startCol = g.SaveStartCol();
    const TExtGridExchangePart& part = g.ExchangePart();
    const bool saveHidden = part.SaveHiddenCells;
    const int lastCol = g.SaveEndCol() + (saveHidden ? g.NumHiddenColumns() : 0);
    const int startRow = g.SaveStartRow();
    const int endRow = g.SaveEndRow();
    TFieldTags tags(FieldDescr != nullptr ? FieldElementNames(*FieldDescr) : std::vector<std::string>{},
                    std::max(0, lastCol - startCol + 1 + g.NumHiddenColumns()));
    TFileProgressReporter progress(g.OnFileProgress, &g);
    g.ExportNotification(TExtStringGrid::esExportStart, startRow);
    for (int r = startRow; r <= endRow; ++r) {
        g.ExportNotification(TExtStringGrid::esExportNextRow, r);
        out.Line(openRecord);
        for (int c = startCol; c <= lastCol; ++c) {
            // Storage column of the cell, and its real column, which numbers the field.
            const int storeCol = part.SavedStoreCol(c);
            const int realCol = saveHidden ? c : g.RealColIndex(c);
            if (!g.IsBaseCell(storeCol, r)) continue;
            const std::string text = g.SaveCellText(storeCol, r);
            if (text.empty() && !ExportEmptyCells) continue;
            CheckXmlCarriable(FileName, c, r, text);
            const TFieldTags::TTag& tag = tags.Of(realCol - startCol);
            out.Element(tag.Open, text, tag.Close);
        }
        out.Line(closeRecord);
        progress.ReportRow(r - startRow, endRow - startRow + 1);
    }
    // Every record is in the file before the export is reported done.
    out.Flush();
    g.ExportNotification(TExtStringGrid::esExportDone, -1);
    out.Line("</" + list + ">");
    out.Flush();
    file->Commit();
}

void TExtGridFiles::LoadFromXML(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr)
{
    TExtStringGrid& g = Grid();
    if (!rtl::AnythingAtPath(FileName)) throw rtl::Exception("XML file not found: " + rtl::DisplayPath(FileName));
    const std::string raw = ReadWholeFile(FileName);
    const int startRow = LoadFieldDescr ? g.FixedRows() : g.SaveStartRow();
    TXmlCellCollector collector(g, LevelToRow, LoadFieldDescr, g.SaveStartCol(), startRow);
    try {
        ReadXmlDocument(raw, [&](const TXmlRecord& Record) { collector.ReadRecord(Record); });
        collector.Finish();
    } catch (const EXmlParseError& e) {
        throw rtl::Exception("XMLDOM Parsing error " + std::to_string(e.ErrorCode) + " on line " +
                             std::to_string(e.Line) + " in file " + rtl::DisplayPath(FileName) + ": " + e.Message());
    }

    // Fields by name make a column of each name: records that each name a field of their own
    // would ask for a grid of records by fields. The grid's cells are bounded before it is sized.
    const long long area =
        (static_cast<long long>(collector.MaxCol) + 1) * (static_cast<long long>(collector.MaxRow) + 1);
    if (!LoadedAreaFits(area, collector.InputItems()))
        throw rtl::Exception("The records of \"" + rtl::DisplayPath(FileName) + "\" would make a grid of " +
                             std::to_string(collector.MaxRow + 1) + " rows by " + std::to_string(collector.MaxCol + 1) +
                             " columns, " + std::to_string(area) + " cells: more than the " +
                             std::to_string(MaxLoadedCells) + " cells a load gives a grid, or " +
                             std::to_string(LoadedCellsPerInputItem) + " for each of the file's " +
                             std::to_string(collector.InputItems()) + " records and cells");

    // A record's child elements widen the grid as its attributes do: no further than the columns
    // a grid takes (a grid already wider keeps its width), refused before the grid changes.
    if (!LoadColumnsFit(static_cast<long long>(collector.MaxCol) + 1, g.ColCount()))
        throw rtl::Exception("A record of \"" + rtl::DisplayPath(FileName) + "\" reaches column " +
                             std::to_string(collector.MaxCol + 1) + ": more than the " +
                             std::to_string(MaxLoadColumns) + " columns a grid takes");

    // The grid is sized once to the loaded extent; then the cells go through the load hook.
    // The extent keeps one normal row and column beside the fixed ones, which the grid needs
    // (a file of no records would otherwise fail half way, with the columns already changed).
    LoadCellsUnderUpdate(g, [&] {
        g.SetColCount(std::max(collector.MaxCol, g.FixedCols()) + 1);
        g.SetRowCount(std::max(collector.MaxRow, g.FixedRows()) + 1);
        collector.ForEachCell([&](int ACol, int ARow, std::string& Text) { g.LoadCell(ACol, ARow, Text); });
    });
}

}  // namespace grid
