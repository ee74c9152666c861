// The string grid's XML files: the save range written as record XML, and XML documents read into cells.
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/data/ExtGridExchangePart.h"
#include "grid/data/ExtGridTextFileSupport.h"
#include "grid/data/ExtGridXmlDocument.h"
#include "grid/data/ExtGridXmlRecord.h"
#include "grid/data/ExtGridXmlWriter.h"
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
        const std::size_t start = pos;
        const char32_t c = rtl::Utf8NextChar(Name, pos);
        const bool malformed = pos - start == 1 && static_cast<unsigned char>(Name[start]) >= 0x80;
        if (malformed || !IsXmlNameChar(c)) out += '_';
        else out.append(Name.substr(start, pos - start));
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
// the cell before it in the collector's buffer.
struct TLoadedCell {
    int Col;
    int Row;
    std::size_t TextSize;
};

// Lists the cell stores the records of a document mean, in order, without touching the grid;
// header emptiness is judged from the grid and the stores listed so far.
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
        ReadNode(Record, TXmlRecord::Root);
        if (!FLevelToRow) ++FRecordRow;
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
            Load(cell.Col, cell.Row, text);
        }
    }

    int MaxCol = 0;
    int MaxRow = 0;

private:
    TExtStringGrid& FGrid;
    bool FLevelToRow;
    bool FLoadFieldDescr;
    bool FHeaders;
    int FStartCol;
    int FStartRow;
    int FCol = 0;
    int FLevel = 1;
    int FRecordRow = 0;
    // The highest record row that received a cell.
    int FLastRecordRow = -1;
    // Texts listed for row 0 so far, by column.
    std::unordered_map<int, std::string> FRowZero;
    // A deque: a million cells never move as the list grows. Their texts, one after the
    // other in one buffer, take no allocation of their own.
    std::deque<TLoadedCell> FCells;
    std::string FTexts;
    std::string FText;  // the text of the cell being read

    void Store(int ACol, int ARow, std::string_view Text)
    {
        if (ARow == 0) FRowZero[ACol] = Text;
        MaxCol = std::max(MaxCol, ACol);
        MaxRow = std::max(MaxRow, ARow);
        FCells.push_back({ACol, ARow, Text.size()});
        FTexts.append(Text);
    }

    void StoreAtCursor(std::string_view Text)
    {
        FLastRecordRow = std::max(FLastRecordRow, FRecordRow);
        Store(FStartCol + FCol, FStartRow + FRecordRow, Text);
    }

    bool HeaderEmpty(int ACol)
    {
        if (auto it = FRowZero.find(ACol); it != FRowZero.end()) return it->second.empty();
        return ACol >= FGrid.ColCount() || FGrid.RowCount() == 0 || FGrid.GetGridCell(ACol, 0).empty();
    }

    void NameHeader(std::string_view Name)
    {
        const int col = FStartCol + FCol;
        if (HeaderEmpty(col)) Store(col, 0, Name);
    }

    void ReadNode(const TXmlRecord& Record, TXmlRecord::TNodeIndex Node)
    {
        bool rowBreak = false;
        const std::size_t attributes = Record.AttributeCount(Node);
        for (std::size_t i = 0; i < attributes; ++i) {
            if (FHeaders) NameHeader(Record.AttributeName(Node, i));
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
            if (FHeaders && FLoadFieldDescr) NameHeader(Record.Name(Node));
            FText.clear();
            Record.AppendTextOf(Node, FText);
            UnescapeXmlText(FText);
            if (FGrid.QuoteEmptyCells() && FText == "\"\"") FText.clear();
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
// An empty cell, written with ExportEmptyCells, is an empty element.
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
    } catch (const EXmlParseError& e) {
        throw rtl::Exception("XMLDOM Parsing error " + std::to_string(e.ErrorCode) + " on line " +
                             std::to_string(e.Line) + " in file " + rtl::DisplayPath(FileName) + ": " + e.Message());
    }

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
