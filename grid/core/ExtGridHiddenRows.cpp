// String grid hidden rows: moving rows into and out of the hidden-row store and mapping displayed and real rows.
#include "grid/core/ExtGridHiddenRows.h"
#include "grid/core/ExtGridRowPlace.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsCells.h"
#include "platform/rtl/Exceptions.h"

namespace grid {

// ----- the record

// One record per hidden row: its size is the store's memory per row a filter hides.
static_assert(sizeof(void*) != 8 || sizeof(TGridItem) <= 56, "a hidden-row record grew past 56 bytes");

TGridItem::TGridItem(TGridItem&& Other) noexcept { TakeFrom(Other); }

TGridItem& TGridItem::operator=(TGridItem&& Other) noexcept
{
    if (this != &Other) {
        FreeLines();
        TakeFrom(Other);
    }
    return *this;
}

void TGridItem::TakeFrom(TGridItem& Other) noexcept
{
    FIdx = Other.FIdx;
    FHeight = Other.FHeight;
    FLevel = Other.FLevel;
    FFilterRecord = Other.FFilterRecord;
    FHoldsCells = Other.FHoldsCells;
    FSlot = Other.FSlot;
    FCells = std::move(Other.FCells);
    Other.FHoldsCells = false;
    Other.FSlot.Lines = nullptr;
}

TGridItem::~TGridItem() { FreeLines(); }

void TGridItem::FreeLines() const
{
    if (!FHoldsCells) delete FSlot.Lines;
    FHoldsCells = false;
    FSlot.Lines = nullptr;
}

void TGridItem::SetRowCells(ui::TGridRowCells&& Cells, const TRowCellsLayout* Layout)
{
    FreeLines();
    FCells = std::move(Cells);
    if (Layout == nullptr) return;
    FSlot.Layout = Layout;
    FHoldsCells = true;
}

ui::TGridRowCells TGridItem::TakeRowCells()
{
    ui::TGridRowCells cells = std::move(FCells);
    FCells = ui::TGridRowCells();
    FreeLines();
    return cells;
}

int TGridItem::ItemCount() const
{
    if (FHoldsCells) return static_cast<int>(FSlot.Layout->Physical.size());
    return FSlot.Lines != nullptr ? FSlot.Lines->Count() : 0;
}

std::string TGridItem::ItemText(int Index) const
{
    if (!FHoldsCells) return FSlot.Lines->Strings(Index);
    const int p = FSlot.Layout->Physical[static_cast<std::size_t>(Index)];
    const std::string* text = p >= 0 ? FCells.TextAt(p) : nullptr;
    return text != nullptr ? *text : std::string();
}

rtl::TStringList& TGridItem::Lines() const
{
    if (FHoldsCells) {
        auto lines = std::make_unique<rtl::TStringList>();
        for (int p : FSlot.Layout->Physical) {
            const std::string* text = p >= 0 ? FCells.TextAt(p) : nullptr;
            lines->AddObject(text != nullptr ? *text : std::string(), p >= 0 ? FCells.ObjectAt(p) : nullptr);
        }
        FCells = ui::TGridRowCells();
        FHoldsCells = false;
        FSlot.Lines = lines.release();
    } else if (FSlot.Lines == nullptr) {
        FSlot.Lines = new rtl::TStringList();
    }
    return *FSlot.Lines;
}

// ----- the store

TExtGridHiddenRows::~TExtGridHiddenRows()
{
    for (auto& item : FRecords) FreeItemObjects(item);
    if (Parked != nullptr)
        for (const std::size_t j : Parked->WithObjects) FreeRowCellObjects(Parked->Cells(j), *Parked->Layout);
}

TGridItemArray& TExtGridHiddenRows::Records()
{
    if (Parked == nullptr) return FRecords;
    // The records come after those there are (none while a level is parked), as HideRowList
    // appends them.
    TParkedLevel& level = *Parked;
    for (std::size_t j = 0; j < level.Rows.size(); ++j) {
        TGridItem& item = FRecords.emplace_back();
        item.SetIdx(level.Rows[j]);
        item.SetLevel(level.Level);
        item.SetFilterRecord(true);
        item.SetRowCells(std::move(level.Cells(j)), level.Layout);
        item.SetHeight(level.Height(j));
        level.Left(j);
    }
    Parked.reset();
    return FRecords;
}

bool TExtGridHiddenRows::Holds(int Row) const
{
    for (const auto& item : FRecords)
        if (item.Idx() == Row) return true;
    return Parked != nullptr && std::binary_search(Parked->Rows.begin(), Parked->Rows.end(), Row);
}

void TExtGridHiddenRows::FreeRowCellObjects(const ui::TGridRowCells& Cells, const TRowCellsLayout& Layout)
{
    for (int p : Layout.Physical) {
        auto* props = p >= 0 ? dynamic_cast<TCellProperties*>(Cells.ObjectAt(p)) : nullptr;
        if (props == nullptr) continue;
        if (TBaseGrid::IsGridOwnedGraphic(props->GraphicObject())) delete props->GraphicObject();
        delete props;
    }
}

void TExtGridHiddenRows::FreeItemObjects(TGridItem& Item)
{
    if (Item.HoldsRowCells()) {
        const TRowCellsLayout* layout = Item.Layout();
        FreeRowCellObjects(Item.TakeRowCells(), *layout);
        return;
    }
    rtl::TStringList& list = Item.Items();
    for (int i = 0; i < list.Count(); ++i) {
        auto* props = dynamic_cast<TCellProperties*>(list.Objects(i));
        if (props == nullptr) continue;
        if (TBaseGrid::IsGridOwnedGraphic(props->GraphicObject())) delete props->GraphicObject();
        delete props;
        list.PutObject(i, nullptr);
    }
}

std::unique_ptr<TExtGridHiddenRows> CreateHiddenRowStore() { return std::make_unique<TExtGridHiddenRows>(); }

namespace {

// Number of records whose Idx is below ARow.
int CountBelow(const TGridItemArray& items, int ARow)
{
    int n = 0;
    for (const auto& item : items)
        if (item.Idx() < ARow) ++n;
    return n;
}

// How many records ahead a pass over the records asks for the next one's memory.
constexpr std::size_t kRecordLookAhead = 8;

// Whether the positions are strictly ascending within a grid of total rows already.
bool PositionsFit(const std::vector<int>& positions, int total)
{
    if (positions.empty()) return true;
    if (positions.front() < 0 || positions.back() >= total) return false;
    return std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<int>()) == positions.end();
}

// Final positions for k rows put back among others: ascending, distinct and inside a
// grid of total rows (a record whose position went stale still gets a row of its own).
std::vector<int> FitPositions(std::vector<int> positions, int total)
{
    const int k = static_cast<int>(positions.size());
    for (int i = 0; i < k; ++i) {
        if (i > 0) positions[i] = std::max(positions[i], positions[i - 1] + 1);
        positions[i] = std::max(positions[i], 0);
    }
    for (int i = k - 1; i >= 0; --i) {
        int limit = total - (k - i);
        if (i < k - 1) limit = std::min(limit, positions[i + 1] - 1);
        positions[i] = std::min(positions[i], limit);
    }
    return positions;
}

}  // namespace

// ----- store access

int TExtGridRowsColumns::NumHiddenRows() const
{
    const TExtStringGrid& g = Grid();
    return g.FHiddenRows != nullptr ? static_cast<int>(g.FHiddenRows->Count()) : 0;
}

int TExtGridRowsColumns::GridItemCount() const { return NumHiddenRows(); }

TGridItem& TExtGridRowsColumns::GridItems(int Index) const
{
    if (Index < 0 || Index >= NumHiddenRows()) rtl::RaiseListIndexError(Index);
    return Grid().FHiddenRows->Records()[static_cast<std::size_t>(Index)];
}

int TExtGridRowsColumns::FilterLevel() const { return Grid().FHiddenRows->FilterLevel; }
void TExtGridRowsColumns::SetFilterLevel(int Value) { Grid().FHiddenRows->FilterLevel = Value; }

// Every change of the hidden rows passes here. It changes which row each displayed row
// shows, also where no stored row moves (the last row hidden or shown).
void TExtGridRowsColumns::ClearHiddenRowLookup()
{
    TExtStringGrid& g = Grid();
    g.FHiddenRows->LookupValid = false;
    g.FHiddenRows->Lookup.clear();
    g.RowOrderChanged();
}

void TExtGridRowsColumns::BuildHiddenRowLookup()
{
    TExtStringGrid& g = Grid();
    if (g.FHiddenRows->LookupValid) return;
    auto& lookup = g.FHiddenRows->Lookup;
    lookup.clear();
    lookup.reserve(g.FHiddenRows->Count());
    g.FHiddenRows->ForEachIdx([&lookup](int r) { lookup.push_back(r); });
    std::sort(lookup.begin(), lookup.end());
    // Records of different filter levels may share an index; a row is hidden once.
    lookup.erase(std::unique(lookup.begin(), lookup.end()), lookup.end());
    g.FHiddenRows->LookupValid = true;
}

bool TExtGridRowsColumns::IsHiddenRow(int ARow) const { return Grid().FHiddenRows->Holds(ARow); }

bool TExtGridRowsColumns::IsHiddenRow(int ARow, std::vector<int>& Lookup) const
{
    if (Lookup.empty()) {
        Grid().FHiddenRows->ForEachIdx([&Lookup](int r) { Lookup.push_back(r); });
        std::sort(Lookup.begin(), Lookup.end());
    }
    return std::binary_search(Lookup.begin(), Lookup.end(), ARow);
}

// ----- mapping

// The (d+1)-th row that is not hidden. The j-th hidden row h_j (ascending) has h_j - j
// displayed rows before it, a non-decreasing count, so the hidden rows before the answer
// are found by bisection.
int TExtGridRowsColumns::RemapRowDisplToReal(int ARow)
{
    if (NumHiddenRows() == 0) return ARow;
    if (ARow < 0) return -1;
    BuildHiddenRowLookup();
    const auto& lookup = Grid().FHiddenRows->Lookup;
    std::size_t lo = 0;
    std::size_t hi = lookup.size();
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (lookup[mid] - static_cast<int>(mid) <= ARow) lo = mid + 1;
        else hi = mid;
    }
    return ARow + static_cast<int>(lo);
}

int TExtGridRowsColumns::RemapRowRealToDispl(int ARow)
{
    if (NumHiddenRows() == 0) return ARow;
    BuildHiddenRowLookup();
    const auto& lookup = Grid().FHiddenRows->Lookup;
    return ARow - static_cast<int>(std::lower_bound(lookup.begin(), lookup.end(), ARow) - lookup.begin());
}

// ----- row movers

// The rows a placement puts back, in order: records listed by address, records in an array
// that holds them in that order, or a parked level's cells. From an array, each record
// whose row has gone in whole leaves it at once (Release), so that its memory serves the
// rows made next, until a record stays (Keep): the records from there on stay where they
// are. A parked level gives back each block of cells once its rows are in; its rows always
// go in whole (the caller has made records of it otherwise).
class TPlacedRecords {
public:
    explicit TPlacedRecords(const std::vector<TGridItem*>& Listed) : FListed(&Listed) {}
    explicit TPlacedRecords(TGridItemArray& InOrder) : FOwner(&InOrder), FCount(InOrder.size()) {}
    explicit TPlacedRecords(TParkedLevel& Level) : FParked(&Level), FCount(Level.Rows.size()) {}
    std::size_t size() const { return FListed != nullptr ? FListed->size() : FCount; }
    bool Parked() const { return FParked != nullptr; }
    // The parked level placed, if any.
    TParkedLevel* Level() const { return FParked; }
    // Record j (not of a parked level).
    TGridItem& operator[](std::size_t j) const
    {
        return FListed != nullptr ? *(*FListed)[j] : (*FOwner)[j - FReleased];
    }
    int Height(std::size_t j) const { return FParked != nullptr ? FParked->Height(j) : (*this)[j].Height(); }
    ui::TGridRowCells TakeCells(std::size_t j) const
    {
        return FParked != nullptr ? std::move(FParked->Cells(j)) : (*this)[j].TakeRowCells();
    }
    // Asks for record j's memory ahead of its use: the records lie apart from the rows.
    void Prefetch(std::size_t j) const
    {
        if (FParked == nullptr && j < size()) __builtin_prefetch(&(*this)[j]);
    }
    // Row j, the first one still held, is placed whole.
    void Release(std::size_t j)
    {
        if (FParked != nullptr) {
            FParked->Left(j);
            return;
        }
        if (FOwner == nullptr || FKeeping || j != FReleased) return;
        FOwner->pop_front();
        ++FReleased;
    }
    void Keep() { FKeeping = true; }

private:
    const std::vector<TGridItem*>* FListed = nullptr;
    TGridItemArray* FOwner = nullptr;
    TParkedLevel* FParked = nullptr;
    std::size_t FCount = 0;
    std::size_t FReleased = 0;
    bool FKeeping = false;
};

// The steps that carry rows between the cells and the hidden-row store: texts, cell objects
// (never freed) and heights. Made on the spot around the grid whose rows it moves, which
// grants it its own access.
class TRowMover {
public:
    explicit TRowMover(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid whose rows move

    std::vector<int> RealColumnStorage();
    std::unique_ptr<TRowCellsLayout> RowCellsLayout(const std::vector<int>& Storage);
    void TakeRowIntoItem(int ADispl, TGridItem& Item, const std::vector<int>& Storage);
    // Takes the row's cell record whole when every cell of it lies in a real column;
    // otherwise the real columns' cells go into lines and the others stay in the row.
    void TakeRowIntoItem(int ADispl, TGridItem& Item, const std::vector<int>& Storage, const TRowCellsLayout& Layout);
    // One pass over the cells from the first listed row: each listed row (ascending) goes
    // into a new filter record of Level appended to Items, the rows after moving up.
    void TakeRowsIntoItems(const std::vector<int>& Rows, const TRowCellsLayout& Layout, int Level,
                           TGridItemArray& Items);
    // The same pass into a parked level: each listed row's cells go whole into its blocks,
    // or stay where the store holds them when ParksInPlace.
    // A grid with property objects parks a level only in place.
    std::unique_ptr<TParkedLevel> TakeRowsIntoParkedLevel(const std::vector<int>& Rows, const TRowCellsLayout& Layout,
                                                          int Level, bool InPlace);
    // Whether a parked level of these rows leaves them where they lie.
    bool ParksInPlace(const std::vector<int>& Rows);
    void PutItemIntoRow(int ADispl, TGridItem& Item, const std::vector<int>& Storage);
    bool PutRowCellsBack(int ADispl, TGridItem& Item, const std::vector<int>& Storage);
    // Whether the record holds its row's cells laid out as the real columns lie now.
    bool FitsWhole(const TGridItem& Item, const std::vector<int>& Storage);
    // Whether cells laid out as Layout says lie as the real columns lie now.
    bool LayoutFits(const TRowCellsLayout* Layout, const std::vector<int>& Storage);
    void GiveBackObjects(int ADispl, const std::vector<int>& Storage);
    void RemoveVacatedRows(int ADispl, int Count);
    void InsertVacantRows(int ADispl, int Count);
    void MoveStoredRow(int From, int To);
    // The grid's own move of a displayed row (the one Ctrl+Up and Ctrl+Down make).
    void MoveShownRow(int From, int To) { Grid.MoveRow(From, To); }
    void RestampRows(int FromRow);
    // Puts records into new rows at final positions (ascending) among the other rows.
    void PlaceItemsInRows(const std::vector<int>& Positions, TPlacedRecords&& Placed);

private:
    // The layout of the real columns now, made once per mover.
    std::unique_ptr<TRowCellsLayout> FCurrentLayout;
    // The last record layout found to lie as the current one.
    const TRowCellsLayout* FFittingLayout = nullptr;
};

// Storage position of every real column (hidden columns live beyond ColCount), so that a
// record lists the cells in real column order whatever is hidden when it is made or used.
std::vector<int> TRowMover::RealColumnStorage()
{
    std::vector<int> storage(static_cast<std::size_t>(Grid.TotalColCount()));
    for (std::size_t c = 0; c < storage.size(); ++c) storage[c] = Grid.DisplColIndex(static_cast<int>(c));
    return storage;
}

// The slot of every real column in a row's cell record, for records that keep the row's
// cells as the store holds them: the store is asked for each column's text slot in a
// scratch row, whose place in that row is the slot.
std::unique_ptr<TRowCellsLayout> TRowMover::RowCellsLayout(const std::vector<int>& Storage)
{
    auto layout = std::make_unique<TRowCellsLayout>();
    ui::TGridRowCells scratch;
    for (int s : Storage) {
        const std::string& slot = Grid.CellTextToWrite(scratch, s);
        const auto p = static_cast<std::size_t>(&slot - scratch.TextAt(0));
        layout->Physical.push_back(static_cast<int>(p));
        if (p >= layout->Listed.size()) layout->Listed.resize(p + 1);
        layout->Listed[p] = true;
    }
    while (layout->ListedPrefix < layout->Listed.size() && layout->Listed[layout->ListedPrefix]) ++layout->ListedPrefix;
    return layout;
}

namespace {

// Whether every filled cell of the row past the leading run of listed slots lies in a slot
// of a real column.
bool ListedCellsBeyondPrefixOnly(const ui::TGridRowCells& Row, const TRowCellsLayout& Layout)
{
    for (int p = static_cast<int>(Layout.ListedPrefix); p < Row.Width(); ++p)
        if (Row.Filled(p) && !Layout.IsListed(p)) return false;
    return true;
}

// Whether every filled cell of the row lies in a slot of a real column. A row no wider than
// the leading run of listed slots (the usual row) is answered at once.
inline bool HoldsOnlyListedCells(const ui::TGridRowCells& Row, const TRowCellsLayout& Layout)
{
    return Row.Width() <= static_cast<int>(Layout.ListedPrefix) || ListedCellsBeyondPrefixOnly(Row, Layout);
}

}  // namespace

void TRowMover::TakeRowIntoItem(int ADispl, TGridItem& Item, const std::vector<int>& Storage,
                                const TRowCellsLayout& Layout)
{
    ui::TGridRowCells& row = Grid.RowToWrite(ADispl);
    if (!HoldsOnlyListedCells(row, Layout)) {
        TakeRowIntoItem(ADispl, Item, Storage);
        return;
    }
    Item.SetRowCells(std::move(row), &Layout);
    row = ui::TGridRowCells();
    Grid.RowCellsWritten(ADispl, 0, Grid.ColCount() - 1);
    Item.SetHeight(Grid.RowHeights(ADispl));
}

// A row with cells outside the real columns leaves them behind: its record keeps the real
// columns' cells as lines, as TakeRowIntoItem does when the row is not taken whole.
void TRowMover::TakeRowsIntoItems(const std::vector<int>& Rows, const TRowCellsLayout& Layout, int Level,
                                  TGridItemArray& Items)
{
    Grid.TakeRowCells(Rows, [&](int r, ui::TGridRowCells&& cells) {
        TGridItem& item = Items.emplace_back();
        item.SetIdx(r);
        item.SetLevel(Level);
        item.SetFilterRecord(true);
        const bool whole = HoldsOnlyListedCells(cells, Layout);
        item.SetRowCells(std::move(cells), &Layout);
        if (!whole) item.Items();
        item.SetHeight(Grid.RowHeights(r));
    });
}

namespace {

// Empties the slots of a row's cells that hold no real column, as a record holding lines
// leaves them.
void ClearUnlistedCells(ui::TGridRowCells& Row, const TRowCellsLayout& Layout)
{
    for (int p = static_cast<int>(Layout.ListedPrefix); p < Row.Width(); ++p)
        if (!Layout.IsListed(p)) Row.ClearAt(p);
}

}  // namespace

std::unique_ptr<TParkedLevel> TRowMover::TakeRowsIntoParkedLevel(const std::vector<int>& Rows,
                                                                 const TRowCellsLayout& Layout, int Level, bool InPlace)
{
    auto level = std::make_unique<TParkedLevel>();
    level->Level = Level;
    level->Layout = &Layout;
    level->DefaultHeight = Grid.DefaultRowHeight();
    level->Rows = Rows;
    const bool uniform = Grid.RowHeightsAllDefault();
    if (!uniform) level->Heights.reserve(Rows.size());
    if (InPlace) {
        if (!uniform)
            for (int r : Rows) level->Heights.push_back(Grid.RowHeights(r));
        level->InPlace = Grid.LeaveRowCells(Rows, Grid.HasCellProps() ? &level->WithObjects : nullptr);
        return level;
    }
    auto& blocks = level->Blocks;
    blocks.reserve(Rows.size() / TParkedLevel::kBlock + 1);
    Grid.TakeRowCells(Rows, [&](int r, ui::TGridRowCells&& cells) {
        if (!HoldsOnlyListedCells(cells, Layout)) ClearUnlistedCells(cells, Layout);
        if (blocks.empty() || blocks.back().size() == TParkedLevel::kBlock)
            blocks.emplace_back().reserve(TParkedLevel::kBlock);
        blocks.back().push_back(std::move(cells));
        if (!uniform) level->Heights.push_back(Grid.RowHeights(r));
    });
    return level;
}

// Rows are left where they lie when at least three in four rows of their stretch leave and
// no row can hold a cell outside the real columns (every column the store has mapped is one),
// which a row left unread could not lose. The rows that stay go into new memory, while rows
// moved into blocks take over the memory of the chunks they empty: with fewer rows leaving,
// the blocks are as fast or faster (measured on a million rows).
bool TRowMover::ParksInPlace(const std::vector<int>& Rows)
{
    if (Rows.empty() || 4 * Rows.size() < 3 * static_cast<std::size_t>(Rows.back() - Rows.front() + 1)) return false;
    const int mapped = Grid.CellStore().MappedCols();
    std::vector<bool> real(static_cast<std::size_t>(mapped));
    int covered = 0;
    for (int s : RealColumnStorage())
        if (s >= 0 && s < mapped && !real[static_cast<std::size_t>(s)]) {
            real[static_cast<std::size_t>(s)] = true;
            ++covered;
        }
    return covered == mapped;
}

void TRowMover::TakeRowIntoItem(int ADispl, TGridItem& Item, const std::vector<int>& Storage)
{
    rtl::TStringList& list = Item.Items();
    list.Clear();
    for (int s : Storage) {
        list.AddObject(Grid.GetGridCell(s, ADispl), Grid.GetCellPropsDirect(s, ADispl));
        Grid.SetGridCell(s, ADispl, "");
        Grid.SetCellPropsDirect(s, ADispl, nullptr);
    }
    Item.SetHeight(Grid.RowHeights(ADispl));
}

// A record holding the row's cells gives them back whole when the real columns still lie in
// the same slots and the row is empty; otherwise its lines go back cell by cell.
bool TRowMover::FitsWhole(const TGridItem& Item, const std::vector<int>& Storage)
{
    return Item.HoldsRowCells() && LayoutFits(Item.Layout(), Storage);
}

bool TRowMover::LayoutFits(const TRowCellsLayout* Layout, const std::vector<int>& Storage)
{
    if (FCurrentLayout == nullptr) FCurrentLayout = RowCellsLayout(Storage);
    // The records of one filter level share a layout: it is compared once.
    if (Layout == FCurrentLayout.get() || Layout == FFittingLayout) return true;
    if (Layout->Physical != FCurrentLayout->Physical) return false;
    FFittingLayout = Layout;
    return true;
}

bool TRowMover::PutRowCellsBack(int ADispl, TGridItem& Item, const std::vector<int>& Storage)
{
    if (!FitsWhole(Item, Storage)) return false;
    ui::TGridRowCells& row = Grid.RowToWrite(ADispl);
    if (!row.Empty()) return false;
    row = Item.TakeRowCells();
    Grid.RowCellsWritten(ADispl, 0, Grid.ColCount() - 1);
    GiveBackObjects(ADispl, Storage);
    return true;
}

// The property objects of a row given back whole are set again through the grid, which notes
// the slots holding them; each learns its row.
void TRowMover::GiveBackObjects(int ADispl, const std::vector<int>& Storage)
{
    const ui::TGridRowCells& row = Grid.RowToWrite(ADispl);
    if (!row.HasObjects()) return;
    if (FCurrentLayout == nullptr) FCurrentLayout = RowCellsLayout(Storage);
    for (std::size_t c = 0; c < Storage.size(); ++c) {
        const int p = FCurrentLayout->Physical[c];
        if (auto* props = p >= 0 ? static_cast<TCellProperties*>(row.ObjectAt(p)) : nullptr) {
            props->SetOwnerRow(ADispl);
            Grid.SetCellPropsDirect(Storage[c], ADispl, props);
        }
    }
}

// The record's objects go back to the row; the record no longer holds them.
void TRowMover::PutItemIntoRow(int ADispl, TGridItem& Item, const std::vector<int>& Storage)
{
    if (PutRowCellsBack(ADispl, Item, Storage)) {
        Grid.SetRowHeights(ADispl, Item.Height() > 0 ? Item.Height() : Grid.DefaultRowHeight());
        return;
    }
    rtl::TStringList& list = Item.Items();
    const int n = std::min(list.Count(), static_cast<int>(Storage.size()));
    for (int c = 0; c < n; ++c) {
        const int s = Storage[static_cast<std::size_t>(c)];
        Grid.SetGridCell(s, ADispl, list.Get(c));
        auto* props = static_cast<TCellProperties*>(list.Objects(c));
        Grid.SetCellPropsDirect(s, ADispl, props);
        if (props != nullptr) props->SetOwnerRow(ADispl);
        list.PutObject(c, nullptr);
    }
    Grid.SetRowHeights(ADispl, Item.Height() > 0 ? Item.Height() : Grid.DefaultRowHeight());
}

// Moves a row in the cell store only (heights are the caller's), without telling the
// platform grid's row-move event: hiding is not a move the user made.
void TRowMover::MoveStoredRow(int From, int To)
{
    if (From == To) return;
    auto saved = std::move(Grid.OnRowMoved);
    Grid.OnRowMoved = nullptr;
    Grid.ui::TStringGrid::RowMoved(From, To);
    Grid.OnRowMoved = std::move(saved);
}

void MoveDisplayedRow(TExtStringGrid& Grid, int From, int To) { TRowMover(Grid).MoveShownRow(From, To); }

void TRowMover::RestampRows(int FromRow)
{
    if (!Grid.HasCellProps() || FromRow >= Grid.RowCount()) return;
    // Only the rows holding objects are looked into: the slots hold nothing or a property object.
    Grid.ScanRowObjects(std::max(FromRow, 0), Grid.RowCount() - 1, Grid.TotalColCount(),
                        [](int r, rtl::TObject* object) { static_cast<TCellProperties*>(object)->SetOwnerRow(r); });
}

// Removes Count consecutive rows from ADispl whose cells were emptied: nothing is freed.
void TRowMover::RemoveVacatedRows(int ADispl, int Count)
{
    const int rows = Grid.RowCount();
    if (Count <= 0 || ADispl < 0 || ADispl + Count > rows) return;
    std::vector<int> heights;
    heights.reserve(static_cast<std::size_t>(rows - ADispl));
    for (int r = ADispl; r < rows; ++r) heights.push_back(Grid.RowHeights(r));
    for (int i = 0; i < Count; ++i) MoveStoredRow(ADispl, rows - 1);
    // The current row may move while the grid shrinks; that is no row selection the user
    // made, so disjunct row selection is off for the duration.
    const bool disjunct = Grid.MouseActions().DisjunctRowSelect();
    Grid.MouseActions().SetDisjunctRowSelectDirect(false);
    Grid.SetRowCountKeepingRows(rows - Count);
    Grid.MouseActions().SetDisjunctRowSelectDirect(disjunct);
    for (int r = ADispl; r < Grid.RowCount(); ++r) {
        int h = heights[static_cast<std::size_t>(r - ADispl + Count)];
        if (Grid.RowHeights(r) != h) Grid.SetRowHeights(r, h);
    }
    RestampRows(ADispl);
}

// Inserts Count empty rows of the default height at ADispl.
void TRowMover::InsertVacantRows(int ADispl, int Count)
{
    const int rows = Grid.RowCount();
    if (Count <= 0 || ADispl < 0 || ADispl > rows) return;
    std::vector<int> heights;
    heights.reserve(static_cast<std::size_t>(rows - ADispl));
    for (int r = ADispl; r < rows; ++r) heights.push_back(Grid.RowHeights(r));
    const bool disjunct = Grid.MouseActions().DisjunctRowSelect();
    Grid.MouseActions().SetDisjunctRowSelectDirect(false);
    Grid.SetRowCountKeepingRows(rows + Count);
    Grid.MouseActions().SetDisjunctRowSelectDirect(disjunct);
    for (int i = 0; i < Count; ++i) MoveStoredRow(rows + i, ADispl + i);
    for (int r = ADispl; r < Grid.RowCount(); ++r) {
        int h = r < ADispl + Count ? Grid.DefaultRowHeight() : heights[static_cast<std::size_t>(r - ADispl - Count)];
        if (Grid.RowHeights(r) != h) Grid.SetRowHeights(r, h);
    }
    RestampRows(ADispl);
}

namespace {

// Moving one row costs the store's chunk work; copying cells costs the cells below the
// first row concerned. The cheaper of the two is taken for a whole list of rows.
bool PreferRowMoves(int listed, int rows, int firstRow, int cols)
{
    const long long perMove = rows / 512 + 512;
    return static_cast<long long>(listed) * perMove <= static_cast<long long>(rows - firstRow) * cols * 4;
}

}  // namespace

// ----- hiding

void TExtGridRowsColumns::HideRows(int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    ClearHiddenRowLookup();
    if (ToRow < FromRow) return;
    auto& items = g.FHiddenRows->Records();
    int already = 0;
    for (const auto& item : items)
        if (item.Idx() >= FromRow && item.Idx() <= ToRow) ++already;
    if (already == ToRow - FromRow + 1) return;
    const int d = FromRow - CountBelow(items, FromRow);
    std::vector<int> hiddenInRange;
    for (const auto& item : items)
        if (item.Idx() >= FromRow && item.Idx() <= ToRow) hiddenInRange.push_back(item.Idx());
    std::sort(hiddenInRange.begin(), hiddenInRange.end());
    if (d < 0 || d >= g.RowCount()) return;

    g.BeginUpdate();
    const std::vector<int> storage = TRowMover(g).RealColumnStorage();
    TGridItemArray fresh;
    int taken = 0;
    for (int r = FromRow; r <= ToRow && d + taken < g.RowCount(); ++r) {
        if (std::binary_search(hiddenInRange.begin(), hiddenInRange.end(), r)) continue;
        TGridItem& item = fresh.emplace_back();
        item.SetIdx(r);
        TRowMover(g).TakeRowIntoItem(d + taken, item, storage);
        ++taken;
    }
    // Each new record goes to its ordered place among the others.
    TGridItemArray merged;
    std::size_t j = 0;
    for (auto& item : items) {
        while (j < fresh.size() && fresh[j].Idx() < item.Idx()) merged.push_back(std::move(fresh[j++]));
        merged.push_back(std::move(item));
    }
    while (j < fresh.size()) merged.push_back(std::move(fresh[j++]));
    items = std::move(merged);
    TRowMover(g).RemoveVacatedRows(d, taken);
    g.EndUpdate();
}

void TExtGridRowsColumns::HideRowsEx(int FromRow, int ToRow)
{
    if (IsHiddenRow(FromRow) || ToRow < FromRow) return;
    HideRows(FromRow, ToRow);
}

namespace {

// Whether a filter's row list has to be trimmed before its rows are hidden: a list naming
// every row, or rows outside the grid, or a row named twice in a row.
bool ListNeedsTrimming(const std::vector<int>& rows, int rowCount)
{
    if (!rows.empty() && static_cast<int>(rows.size()) == rowCount) return true;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] < 0 || rows[i] >= rowCount || (i > 0 && rows[i] == rows[i - 1])) return true;
    return false;
}

std::vector<int> TrimmedRowList(std::vector<int> rows, int rowCount)
{
    // A filter never hides every row.
    if (!rows.empty() && static_cast<int>(rows.size()) == rowCount) rows.erase(rows.begin());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [rowCount](int r) { return r < 0 || r >= rowCount; }),
               rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

void TExtGridRowsColumns::HideRowList(const TIntList& List)
{
    TExtStringGrid& g = Grid();
    // The list is used as it stands unless it needs trimming: a filter's list of many rows
    // is not copied.
    std::vector<int> trimmed;
    const bool trim = ListNeedsTrimming(List.Values(), g.RowCount());
    if (trim) trimmed = TrimmedRowList(List.Values(), g.RowCount());
    const std::vector<int>& rows = trim ? trimmed : List.Values();
    ClearHiddenRowLookup();
    if (rows.empty()) {
        ++g.FHiddenRows->FilterLevel;
        return;
    }
    g.BeginUpdate();
    TRowMover mover(g);
    const std::vector<int> storage = mover.RealColumnStorage();
    // Each record takes its row's cell record whole: no text is copied.
    auto& layouts = g.FHiddenRows->Layouts;
    auto& items = g.FHiddenRows->Records();
    if (items.empty()) layouts.clear();
    layouts.push_back(mover.RowCellsLayout(storage));
    const TRowCellsLayout& layout = *layouts.back();
    const int total = g.RowCount();
    const int first = rows.front();
    // A few rows move one by one to the end; many go in one pass that closes up the rest.
    const bool oneByOne = PreferRowMoves(static_cast<int>(rows.size()), total, first, static_cast<int>(storage.size()));
    if (oneByOne) {
        for (int r : rows) {
            TGridItem& item = items.emplace_back();
            item.SetIdx(r);
            item.SetLevel(g.FHiddenRows->FilterLevel);
            item.SetFilterRecord(true);
            mover.TakeRowIntoItem(r, item, storage, layout);
        }
    } else if (const bool inPlace = mover.ParksInPlace(rows); items.empty() && (inPlace || !g.HasCellProps())) {
        // Into an empty store the level is parked: in place, or from cells without property
        // objects into blocks.
        g.FHiddenRows->Parked = mover.TakeRowsIntoParkedLevel(rows, layout, g.FHiddenRows->FilterLevel, inPlace);
    } else {
        mover.TakeRowsIntoItems(rows, layout, g.FHiddenRows->FilterLevel, items);
    }
    ++g.FHiddenRows->FilterLevel;

    // The heights of the rows that stay, in order: the hidden rows' heights are in their
    // records. Rows all of the default height keep it without being read.
    std::vector<int> keptHeights;
    if (!g.RowHeightsAllDefault()) {
        keptHeights.reserve(static_cast<std::size_t>(std::max(0, total - first - static_cast<int>(rows.size()))));
        std::size_t next = 0;
        for (int r = first; r < total; ++r) {
            if (next < rows.size() && rows[next] == r) {
                ++next;
                continue;
            }
            keptHeights.push_back(g.RowHeights(r));
        }
    }
    if (oneByOne)
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) mover.MoveStoredRow(*it, total - 1);
    const bool disjunct = g.MouseActions().DisjunctRowSelect();
    g.MouseActions().SetDisjunctRowSelectDirect(false);
    g.SetRowCountKeepingRows(total - static_cast<int>(rows.size()));
    g.MouseActions().SetDisjunctRowSelectDirect(disjunct);
    int target = first;
    for (const int h : keptHeights) {
        if (target >= g.RowCount()) break;
        if (g.RowHeights(target) != h) g.SetRowHeights(target, h);
        ++target;
    }
    mover.RestampRows(first);
    g.EndUpdate();
}

// ----- showing

void TExtGridRowsColumns::UnHideRow(int ARow) { UnHideRows(ARow, ARow); }

void TExtGridRowsColumns::UnHideRows(int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    ClearHiddenRowLookup();
    if (!IsHiddenRow(FromRow)) return;
    auto& items = g.FHiddenRows->Records();
    const int d = FromRow - CountBelow(items, FromRow);
    // The records shown, by their place in the store, ordered by row.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Idx() >= FromRow && items[i].Idx() <= ToRow) shown.push_back(i);
    std::stable_sort(shown.begin(), shown.end(),
                     [&items](std::size_t a, std::size_t b) { return items[a].Idx() < items[b].Idx(); });
    g.BeginUpdate();
    TRowMover mover(g);
    const std::vector<int> storage = mover.RealColumnStorage();
    // Runs of consecutive real rows go in as one block.
    std::size_t i = 0;
    while (i < shown.size()) {
        const int firstIdx = items[shown[i]].Idx();
        std::size_t run = 1;
        while (i + run < shown.size() && items[shown[i + run]].Idx() == firstIdx + static_cast<int>(run)) ++run;
        const int at = std::min(d + (firstIdx - FromRow), g.RowCount());
        mover.InsertVacantRows(at, static_cast<int>(run));
        for (std::size_t k = 0; k < run; ++k)
            mover.PutItemIntoRow(at + static_cast<int>(k), items[shown[i + k]], storage);
        i += run;
    }
    std::vector<bool> gone(items.size());
    for (const std::size_t k : shown) gone[k] = true;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (!gone[k]) {
            if (kept != k) items[kept] = std::move(items[k]);
            ++kept;
        }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    ClearHiddenRowLookup();
    g.EndUpdate();
}

void TExtGridRowsColumns::UnHideRowsAll()
{
    auto& items = Grid().FHiddenRows->Records();
    while (!items.empty()) {
        const int first = items.front().Idx();
        int last = first;
        for (std::size_t i = 1; i < items.size() && items[i].Idx() == last + 1; ++i) ++last;
        const std::size_t before = items.size();
        UnHideRows(first, last);
        if (items.size() == before) break;
    }
    ClearHiddenRowLookup();
}

void TExtGridRowsColumns::UnHideRowList()
{
    TExtStringGrid& g = Grid();
    const int level = g.FHiddenRows->FilterLevel - 1;
    // A parked level (then the only hidden rows) goes back whole from its blocks, unless
    // the columns have moved since: then its records are made and placed as any others.
    if (const TParkedLevel* parked = g.FHiddenRows->Parked.get(); parked != nullptr && parked->Level == level) {
        TRowMover mover(g);
        if (mover.LayoutFits(parked->Layout, mover.RealColumnStorage())) {
            const std::unique_ptr<TParkedLevel> held = std::move(g.FHiddenRows->Parked);
            ClearHiddenRowLookup();
            g.BeginUpdate();
            mover.PlaceItemsInRows(held->Rows, TPlacedRecords(*held));
            g.EndUpdate();
            return;
        }
    }
    auto& items = g.FHiddenRows->Records();
    const auto ofLevel = [level](const TGridItem& item) { return item.FilterRecord() && item.Level() == level; };
    // Rows hidden by HideRows or by contracted nodes also carry level 0; they stay in the
    // store, as do the other levels: clearing the whole store here would lose those rows.
    // The level's records leave the store before they are placed. They usually close it
    // (HideRowList appends them): then the store's array is taken over as it stands and the
    // few records before them go back, so that the many are not moved. The rows of the
    // records at the end are read in one pass from the back.
    std::vector<int> positions;
    positions.reserve(items.size());
    for (auto it = items.rbegin(); it != items.rend() && ofLevel(*it); ++it) positions.push_back(it->Idx());
    const std::size_t tail = items.size() - positions.size();
    TGridItemArray levelItems;
    if (std::none_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(tail), ofLevel)) {
        std::reverse(positions.begin(), positions.end());
        levelItems = std::move(items);
        items.clear();
        for (std::size_t k = 0; k < tail; ++k) items.push_back(std::move(levelItems[k]));
        levelItems.erase(levelItems.begin(), levelItems.begin() + static_cast<std::ptrdiff_t>(tail));
    } else {
        TGridItemArray kept;
        for (auto& item : items) (ofLevel(item) ? levelItems : kept).push_back(std::move(item));
        items = std::move(kept);
        positions.clear();
        for (const auto& item : levelItems) positions.push_back(item.Idx());
    }
    ClearHiddenRowLookup();
    if (levelItems.empty()) return;
    g.BeginUpdate();
    // Filter positions count the displayed rows of that time, the floating footer's last
    // row among them; the footer row stays last. One HideRowList call appends its records
    // in ascending order: most levels are placed from the level's array as it stands,
    // which then gives back each record once its row is in.
    if (std::is_sorted(positions.begin(), positions.end())) {
        TRowMover(g).PlaceItemsInRows(positions, TPlacedRecords(levelItems));
    } else {
        std::vector<TGridItem*> placed;
        placed.reserve(levelItems.size());
        for (auto& item : levelItems) placed.push_back(&item);
        std::stable_sort(placed.begin(), placed.end(),
                         [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
        for (std::size_t k = 0; k < placed.size(); ++k) positions[k] = placed[k]->Idx();
        TRowMover(g).PlaceItemsInRows(positions, TPlacedRecords(placed));
    }
    g.EndUpdate();
}

void TExtGridRowsColumns::RestoreAllHiddenRows()
{
    TExtStringGrid& g = Grid();
    auto& items = g.FHiddenRows->Records();
    ClearHiddenRowLookup();
    if (items.empty()) return;
    TGridItemArray all = std::move(items);
    items.clear();
    std::stable_sort(all.begin(), all.end(), [](const TGridItem& a, const TGridItem& b) { return a.Idx() < b.Idx(); });
    g.BeginUpdate();
    std::vector<int> positions;
    std::vector<TGridItem*> placed;
    for (auto& item : all) {
        positions.push_back(item.Idx());
        placed.push_back(&item);
    }
    TRowMover(g).PlaceItemsInRows(positions, TPlacedRecords(placed));
    g.EndUpdate();
}

// Positions count the displayed rows of the time the records were made, the floating
// footer's last row among them; the footer row stays the grid's last row. A few records go
// in as blocks of consecutive rows; many are merged in one pass from the bottom, each row
// moving once.
void TRowMover::PlaceItemsInRows(const std::vector<int>& Positions, TPlacedRecords&& Placed)
{
    const int k = static_cast<int>(Placed.size());
    if (k == 0) return;
    const bool footer = Grid.FloatingFooter().Visible();
    const int oldRows = Grid.RowCount();
    const int dataRows = oldRows - (footer ? 1 : 0);
    // Positions that fit already (a filter level's always do) are used as they stand.
    std::vector<int> fitted;
    const bool fit = PositionsFit(Positions, dataRows + k);
    if (!fit) fitted = FitPositions(Positions, dataRows + k);
    const std::vector<int>& positions = fit ? Positions : fitted;
    const std::vector<int> storage = RealColumnStorage();
    const int first = positions.front();
    if (!Placed.Parked() && PreferRowMoves(k, oldRows, first, static_cast<int>(storage.size()))) {
        std::size_t i = 0;
        while (i < Placed.size()) {
            std::size_t run = 1;
            while (i + run < Placed.size() && positions[i + run] == positions[i] + static_cast<int>(run)) ++run;
            InsertVacantRows(positions[i], static_cast<int>(run));
            for (std::size_t j = 0; j < run; ++j)
                PutItemIntoRow(positions[i] + static_cast<int>(j), Placed[i + j], storage);
            i += run;
        }
        return;
    }
    // The old rows' heights from the first place on; none to read when all are the default.
    const bool uniform = Grid.RowHeightsAllDefault();
    std::vector<int> heights;
    if (!uniform) {
        heights.reserve(static_cast<std::size_t>(oldRows - first));
        for (int r = first; r < oldRows; ++r) heights.push_back(Grid.RowHeights(r));
    }
    // A row before the first place has not moved.
    const auto oldHeight = [&](int r) {
        if (uniform) return Grid.DefaultRowHeight();
        return r < first ? Grid.RowHeights(r) : heights[static_cast<std::size_t>(r - first)];
    };
    const bool disjunct = Grid.MouseActions().DisjunctRowSelect();
    Grid.MouseActions().SetDisjunctRowSelectDirect(false);
    Grid.SetRowCountKeepingRows(oldRows + k);
    Grid.MouseActions().SetDisjunctRowSelectDirect(disjunct);
    // Records holding cells laid out as the columns lie now go in whole, in one pass over the
    // rows from the first place on; the others leave their rows empty and are written into
    // them cell by cell afterwards.
    std::vector<std::size_t> byCells;
    std::vector<std::size_t> withObjects;
    // The records' heights, listed from the first one that is not the default on (records
    // come in order): none are listed when all are.
    const int defaultHeight = Grid.DefaultRowHeight();
    std::vector<int> placedHeights;
    bool listingHeights = false;
    const auto noteHeight = [&](std::size_t j) {
        const int stored = Placed.Height(j);
        const int height = stored > 0 ? stored : defaultHeight;
        if (height != defaultHeight && !listingHeights) {
            listingHeights = true;
            placedHeights.assign(j, defaultHeight);
        }
        if (listingHeights) placedHeights.push_back(height);
    };
    // Rows left where the store held them go back to the places they left, the other rows
    // filling the slots between: only those move.
    if (TParkedLevel* level = Placed.Level(); level != nullptr && level->LeftInPlace() && fit) {
        // Rows that all had the default, still the default, need no height noted.
        if (!level->Heights.empty() || level->DefaultHeight != defaultHeight)
            for (std::size_t j = 0; j < Placed.size(); ++j) noteHeight(j);
        withObjects = std::move(level->WithObjects);
        Grid.ReturnRowCells(positions, std::move(level->InPlace));
    } else {
        Grid.PutRowCells(positions, [&](std::size_t j) {
            Placed.Prefetch(j + kRecordLookAhead);
            noteHeight(j);
            if (!Placed.Parked() && !FitsWhole(Placed[j], storage)) {
                // Written later from the record: the records from here on stay.
                byCells.push_back(j);
                Placed.Keep();
                return ui::TGridRowCells();
            }
            ui::TGridRowCells cells = Placed.TakeCells(j);
            if (cells.HasObjects()) withObjects.push_back(j);
            Placed.Release(j);
            return cells;
        });
    }
    const auto placedHeight = [&](std::size_t j) { return listingHeights ? placedHeights[j] : defaultHeight; };
    for (const std::size_t j : withObjects) GiveBackObjects(positions[j], storage);
    for (const std::size_t j : byCells) PutItemIntoRow(positions[j], Placed[j], storage);
    // The old rows keep their heights in their new places (the footer row stays last), the
    // records' rows take theirs. Rows all of the default height stay so.
    if (uniform && !listingHeights) {
        RestampRows(first);
        return;
    }
    const int grown = oldRows + k;
    int source = first;
    std::size_t j = 0;
    for (int t = first; t < grown; ++t) {
        int h = 0;
        if (footer && t == grown - 1) {
            h = oldHeight(oldRows - 1);
        } else if (j < Placed.size() && positions[j] == t) {
            h = placedHeight(j++);
        } else {
            h = oldHeight(source++);
        }
        if (Grid.RowHeights(t) != h) Grid.SetRowHeights(t, h);
    }
    RestampRows(first);
}

}  // namespace grid
