// The string grid's hidden-row store: a block array of records, one per hidden row, with its texts, cell objects, height and filter level.
#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"
#include "platform/ui/GridsCells.h"

namespace grid {

// Where the cells of a row taken whole from the cell store lie: the slot of each real column
// in the row's cell record, and which slots those are.
struct TRowCellsLayout {
    std::vector<int> Physical;
    std::vector<bool> Listed;
    // The slots below this one are all listed: a row no wider needs no look at its cells.
    std::size_t ListedPrefix = 0;
    bool IsListed(int p) const
    {
        return static_cast<std::size_t>(p) < Listed.size() && Listed[static_cast<std::size_t>(p)];
    }
};

// One hidden row. Items holds one line per real column (hidden columns included) in real
// column order: the cell's text with the object of its slot (the cell's property object,
// which the record keeps while the row is hidden).
// A row hidden by a filter keeps its cell record as the store held it, moved rather than
// copied; the lines are made from it the first time Items is asked for.
// Records live by value in the store's array (no heap block of their own), so a reference
// to one holds until records are removed from the store. A filter over many rows makes one
// record per hidden row: the cells' layout and the lines, never held together, share one
// slot so that a record takes 56 bytes.
class TGridItem {
public:
    TGridItem() = default;
    TGridItem(TGridItem&& Other) noexcept;
    TGridItem& operator=(TGridItem&& Other) noexcept;
    ~TGridItem();
    int Idx() const { return FIdx; }
    void SetIdx(int v) { FIdx = v; }
    int Height() const { return FHeight; }
    void SetHeight(int v) { FHeight = v; }
    int Level() const { return FLevel; }
    void SetLevel(int v) { FLevel = v; }
    // Made by HideRowList: only such records are shown again when a filter level is undone.
    bool FilterRecord() const { return FFilterRecord; }
    void SetFilterRecord(bool v) { FFilterRecord = v; }
    rtl::TStringList& Items() { return Lines(); }
    // The lines Items() lists, and the text of line Index (Index below that count), read
    // where the record keeps them: a record holding its row's cells stays so.
    int ItemCount() const;
    std::string ItemText(int Index) const;
    const rtl::TStringList& Items() const { return Lines(); }
    // The list copies the given lines (objects included).
    void SetItems(const rtl::TStrings& Value) { Lines().Assign(&Value); }
    // The record holds the row's cells whole, laid out as Layout() says (no lines yet).
    bool HoldsRowCells() const { return FHoldsCells; }
    // The layout belongs to the hidden-row store, which keeps it while records may use it.
    const TRowCellsLayout* Layout() const { return FHoldsCells ? FSlot.Layout : nullptr; }
    void SetRowCells(ui::TGridRowCells&& Cells, const TRowCellsLayout* Layout);
    // The row's cells leave the record, which then holds no cells and no lines.
    ui::TGridRowCells TakeRowCells();

private:
    // The lines, made from the row's cells when the record holds them.
    rtl::TStringList& Lines() const;
    // Frees the lines, if any; the slot is left empty.
    void FreeLines() const;
    // Takes everything Other holds (this record holds no lines); Other is left empty.
    void TakeFrom(TGridItem& Other) noexcept;
    int FIdx = 0;
    int FHeight = 0;
    int FLevel = 0;
    bool FFilterRecord = false;
    // Which member of the slot is in use: the layout of the cells held, or else the lines
    // (owned by the record; none until asked for).
    mutable bool FHoldsCells = false;
    mutable union {
        const TRowCellsLayout* Layout;
        rtl::TStringList* Lines;
    } FSlot{nullptr};
    mutable ui::TGridRowCells FCells;
};

// The records of hidden rows in store order. Blocks of a few records each: a filter of many
// rows fills blocks the heap has in hand rather than one large new area, and a record stays
// where it is while records are appended.
using TGridItemArray = std::deque<TGridItem>;

// A filter level whose rows keep their cells as the cell store held them, with no record
// made per row: a filter of many rows takes almost no new memory. The records are made only
// when a record is asked for (TExtGridHiddenRows::Records). The cells lie either in the
// store's own chunks, left where they were (InPlace: the rows that stayed moved out, which
// pays when most rows of the stretch leave), or moved whole into blocks of the size of the
// store's chunks, whose memory they take over as the rows leave.
struct TParkedLevel {
    static constexpr std::size_t kBlock = 512;
    int Level = 0;
    // The rows' real indexes, ascending, and their cells in that order.
    std::vector<int> Rows;
    std::vector<std::vector<ui::TGridRowCells>> Blocks;
    ui::TGridRowsLeftInPlace InPlace;
    // The rows (places in Rows, ascending) whose cells hold property objects, which the
    // level frees when it goes with them and gives their rows back when the rows return.
    // Only a level left in place may hold any.
    std::vector<std::size_t> WithObjects;
    // Each row's height; none listed when every row had DefaultHeight.
    std::vector<int> Heights;
    int DefaultHeight = 0;
    // The slots of the real columns in the rows' cells (every other slot is empty).
    const TRowCellsLayout* Layout = nullptr;
    bool LeftInPlace() const { return !InPlace.Empty(); }
    ui::TGridRowCells& Cells(std::size_t j)
    {
        return LeftInPlace() ? InPlace.At(Rows[j]) : Blocks[j / kBlock][j % kBlock];
    }
    const ui::TGridRowCells& Cells(std::size_t j) const
    {
        return LeftInPlace() ? InPlace.At(Rows[j]) : Blocks[j / kBlock][j % kBlock];
    }
    int Height(std::size_t j) const { return Heights.empty() ? DefaultHeight : Heights[j]; }
    // Row j's cells have left (rows leave in order): a block or chunk all of whose rows have
    // left goes back to the heap, where what the rows go into finds room.
    void Left(std::size_t j)
    {
        if (LeftInPlace()) InPlace.Gone(Rows[j], j + 1 < Rows.size() ? Rows[j + 1] : std::numeric_limits<int>::max());
        else if ((j + 1) % kBlock == 0) std::vector<ui::TGridRowCells>().swap(Blocks[j / kBlock]);
    }
};

// FGridItems with the lookup and the filter level. Records of rows hidden by HideRows and
// the node operations stand in ascending Idx order; HideRowList appends one level at a time.
// Freeing the store frees the cell property objects its records still hold.
// The last filter level, hidden into an empty store, may be held parked (TParkedLevel): it
// counts among the hidden rows, and asking for the records makes them, in the order
// HideRowList would have appended them.
struct TExtGridHiddenRows {
    TExtGridHiddenRows() = default;
    TExtGridHiddenRows(const TExtGridHiddenRows&) = delete;
    TExtGridHiddenRows& operator=(const TExtGridHiddenRows&) = delete;
    ~TExtGridHiddenRows();
    // The records, the parked level's made first.
    TGridItemArray& Records();
    // Hidden rows, parked ones included, without making records.
    std::size_t Count() const { return FRecords.size() + (Parked ? Parked->Rows.size() : 0); }
    // Whether the real row is hidden, without making records.
    bool Holds(int Row) const;
    // f(idx, text) for every hidden row that has line Column (Items() order, records first),
    // without making records or lines, while f returns true.
    template <typename F>
    void ForEachItemText(int Column, F&& f) const
    {
        for (const auto& item : FRecords)
            if (Column < item.ItemCount() && !f(item.Idx(), item.ItemText(Column))) return;
        if (!Parked || Column >= static_cast<int>(Parked->Layout->Physical.size())) return;
        const int p = Parked->Layout->Physical[static_cast<std::size_t>(Column)];
        for (std::size_t j = 0; j < Parked->Rows.size(); ++j) {
            const std::string* text = p >= 0 ? Parked->Cells(j).TextAt(p) : nullptr;
            if (!f(Parked->Rows[j], text != nullptr ? *text : std::string())) return;
        }
    }
    // f(idx) for every hidden row's real index, records first, without making records.
    template <typename F>
    void ForEachIdx(F&& f) const
    {
        for (const auto& item : FRecords) f(item.Idx());
        if (Parked)
            for (int r : Parked->Rows) f(r);
    }
    std::unique_ptr<TParkedLevel> Parked;
    // FHiddenRowLookup: sorted Idx values of all records; valid only while LookupValid.
    std::vector<int> Lookup;
    bool LookupValid = false;
    int FilterLevel = 0;
    // Layouts of the records that hold their row's cells; dropped when a filter finds the
    // store empty.
    std::vector<std::unique_ptr<TRowCellsLayout>> Layouts;
    // Frees the property objects (with the graphics the grid owns) a record holds.
    static void FreeItemObjects(TGridItem& Item);

private:
    // Frees the property objects (with the graphics the grid owns) in a row's cells.
    static void FreeRowCellObjects(const ui::TGridRowCells& Cells, const TRowCellsLayout& Layout);
    TGridItemArray FRecords;
};

// The empty store a new grid starts with.
std::unique_ptr<TExtGridHiddenRows> CreateHiddenRowStore();

}  // namespace grid
