// String grid hidden rows: moving rows into and out of the hidden-row store and mapping displayed and real rows.
#include "grid/core/ExtGridHiddenRows.h"

#include <algorithm>
#include <utility>

#include "grid/core/BaseGrid.h"
#include "grid/core/ExtGrid.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsCells.h"
#include "platform/rtl/Exceptions.h"

namespace grid {

TExtGridHiddenRows::~TExtGridHiddenRows()
{
    for (auto& item : Items) FreeItemObjects(*item);
}

void TExtGridHiddenRows::FreeItemObjects(TGridItem& Item)
{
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

using TItemPtr = std::unique_ptr<TGridItem>;

// Number of records whose Idx is below ARow.
int CountBelow(const std::vector<TItemPtr>& items, int ARow)
{
    int n = 0;
    for (const auto& item : items)
        if (item->Idx() < ARow) ++n;
    return n;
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
    return g.FHiddenRows != nullptr ? static_cast<int>(g.FHiddenRows->Items.size()) : 0;
}

int TExtGridRowsColumns::GridItemCount() const { return NumHiddenRows(); }

TGridItem& TExtGridRowsColumns::GridItems(int Index) const
{
    if (Index < 0 || Index >= NumHiddenRows()) rtl::RaiseListIndexError(Index);
    return *Grid().FHiddenRows->Items[static_cast<std::size_t>(Index)];
}

int TExtGridRowsColumns::FilterLevel() const { return Grid().FHiddenRows->FilterLevel; }
void TExtGridRowsColumns::SetFilterLevel(int Value) { Grid().FHiddenRows->FilterLevel = Value; }

void TExtGridRowsColumns::ClearHiddenRowLookup()
{
    TExtStringGrid& g = Grid();
    g.FHiddenRows->LookupValid = false;
    g.FHiddenRows->Lookup.clear();
}

void TExtGridRowsColumns::BuildHiddenRowLookup()
{
    TExtStringGrid& g = Grid();
    if (g.FHiddenRows->LookupValid) return;
    auto& lookup = g.FHiddenRows->Lookup;
    lookup.clear();
    lookup.reserve(g.FHiddenRows->Items.size());
    for (const auto& item : g.FHiddenRows->Items) lookup.push_back(item->Idx());
    std::sort(lookup.begin(), lookup.end());
    // Records of different filter levels may share an index; a row is hidden once.
    lookup.erase(std::unique(lookup.begin(), lookup.end()), lookup.end());
    g.FHiddenRows->LookupValid = true;
}

bool TExtGridRowsColumns::IsHiddenRow(int ARow) const
{
    for (const auto& item : Grid().FHiddenRows->Items)
        if (item->Idx() == ARow) return true;
    return false;
}

bool TExtGridRowsColumns::IsHiddenRow(int ARow, std::vector<int>& Lookup) const
{
    if (Lookup.empty()) {
        for (const auto& item : Grid().FHiddenRows->Items) Lookup.push_back(item->Idx());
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
        if (lookup[mid] - static_cast<int>(mid) <= ARow)
            lo = mid + 1;
        else
            hi = mid;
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

// The steps that carry rows between the cells and the hidden-row store: texts, cell objects
// (never freed) and heights. Made on the spot around the grid whose rows it moves, which
// grants it its own access.
class TRowMover {
public:
    explicit TRowMover(TExtStringGrid& AGrid) : Grid(AGrid) {}

    TExtStringGrid& Grid;  // the grid whose rows move

    std::vector<int> RealColumnStorage();
    void TakeRowIntoItem(int ADispl, TGridItem& Item, const std::vector<int>& Storage);
    void PutItemIntoRow(int ADispl, TGridItem& Item, const std::vector<int>& Storage);
    void RemoveVacatedRows(int ADispl, int Count);
    void InsertVacantRows(int ADispl, int Count);
    void MoveStoredRow(int From, int To);
    void RestampRows(int FromRow);
    // Puts records into new rows at final positions (ascending) among the other rows.
    void PlaceItemsInRows(const std::vector<int>& Positions, const std::vector<TGridItem*>& Placed);
};

// Storage position of every real column (hidden columns live beyond ColCount), so that a
// record lists the cells in real column order whatever is hidden when it is made or used.
std::vector<int> TRowMover::RealColumnStorage()
{
    std::vector<int> storage(static_cast<std::size_t>(Grid.TotalColCount()));
    for (std::size_t c = 0; c < storage.size(); ++c) storage[c] = Grid.DisplColIndex(static_cast<int>(c));
    return storage;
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

// The record's objects go back to the row; the record no longer holds them.
void TRowMover::PutItemIntoRow(int ADispl, TGridItem& Item, const std::vector<int>& Storage)
{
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

void TRowMover::RestampRows(int FromRow)
{
    if (!Grid.HasCellProps()) return;
    const int cols = Grid.TotalColCount();
    for (int r = FromRow; r < Grid.RowCount(); ++r)
        for (int c = 0; c < cols; ++c)
            if (TCellProperties* props = Grid.GetCellPropsDirect(c, r)) props->SetOwnerRow(r);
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
    Grid.SetRowCount(rows - Count);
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
    auto& items = g.FHiddenRows->Items;
    int already = 0;
    for (const auto& item : items)
        if (item->Idx() >= FromRow && item->Idx() <= ToRow) ++already;
    if (already == ToRow - FromRow + 1) return;
    const int d = FromRow - CountBelow(items, FromRow);
    std::vector<int> hiddenInRange;
    for (const auto& item : items)
        if (item->Idx() >= FromRow && item->Idx() <= ToRow) hiddenInRange.push_back(item->Idx());
    std::sort(hiddenInRange.begin(), hiddenInRange.end());
    if (d < 0 || d >= g.RowCount()) return;

    g.BeginUpdate();
    const std::vector<int> storage = TRowMover(g).RealColumnStorage();
    std::vector<TItemPtr> fresh;
    int taken = 0;
    for (int r = FromRow; r <= ToRow && d + taken < g.RowCount(); ++r) {
        if (std::binary_search(hiddenInRange.begin(), hiddenInRange.end(), r)) continue;
        auto item = std::make_unique<TGridItem>();
        item->SetIdx(r);
        TRowMover(g).TakeRowIntoItem(d + taken, *item, storage);
        fresh.push_back(std::move(item));
        ++taken;
    }
    // Each new record goes to its ordered place among the others.
    std::vector<TItemPtr> merged;
    merged.reserve(items.size() + fresh.size());
    std::size_t j = 0;
    for (auto& item : items) {
        while (j < fresh.size() && fresh[j]->Idx() < item->Idx()) merged.push_back(std::move(fresh[j++]));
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

void TExtGridRowsColumns::HideRowList(const TIntList& List)
{
    TExtStringGrid& g = Grid();
    std::vector<int> rows = List.Values();
    // A filter never hides every row.
    if (!rows.empty() && static_cast<int>(rows.size()) == g.RowCount()) rows.erase(rows.begin());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&g](int r) { return r < 0 || r >= g.RowCount(); }),
               rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    ClearHiddenRowLookup();
    if (rows.empty()) {
        ++g.FHiddenRows->FilterLevel;
        return;
    }
    g.BeginUpdate();
    const std::vector<int> storage = TRowMover(g).RealColumnStorage();
    for (int r : rows) {
        auto item = std::make_unique<TGridItem>();
        item->SetIdx(r);
        item->SetLevel(g.FHiddenRows->FilterLevel);
        item->SetFilterRecord(true);
        TRowMover(g).TakeRowIntoItem(r, *item, storage);
        g.FHiddenRows->Items.push_back(std::move(item));
    }
    ++g.FHiddenRows->FilterLevel;

    const int total = g.RowCount();
    const int first = rows.front();
    std::vector<int> heights;
    heights.reserve(static_cast<std::size_t>(total - first));
    for (int r = first; r < total; ++r) heights.push_back(g.RowHeights(r));
    const int cols = static_cast<int>(storage.size());
    if (PreferRowMoves(static_cast<int>(rows.size()), total, first, cols)) {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) TRowMover(g).MoveStoredRow(*it, total - 1);
    } else {
        // One pass: the rows that stay move up over the gaps.
        std::size_t next = 0;
        int target = first;
        for (int r = first; r < total; ++r) {
            if (next < rows.size() && rows[next] == r) {
                ++next;
                continue;
            }
            for (int s : storage) {
                g.SetGridCell(s, target, g.GetGridCell(s, r));
                g.SetCellPropsDirect(s, target, g.GetCellPropsDirect(s, r));
            }
            ++target;
        }
        for (int r = target; r < total; ++r)
            for (int s : storage) {
                g.SetGridCell(s, r, "");
                g.SetCellPropsDirect(s, r, nullptr);
            }
    }
    const bool disjunct = g.MouseActions().DisjunctRowSelect();
    g.MouseActions().SetDisjunctRowSelectDirect(false);
    g.SetRowCount(total - static_cast<int>(rows.size()));
    g.MouseActions().SetDisjunctRowSelectDirect(disjunct);
    std::size_t next = 0;
    int target = first;
    for (int r = first; r < total; ++r) {
        if (next < rows.size() && rows[next] == r) {
            ++next;
            continue;
        }
        int h = heights[static_cast<std::size_t>(r - first)];
        if (g.RowHeights(target) != h) g.SetRowHeights(target, h);
        ++target;
    }
    TRowMover(g).RestampRows(first);
    g.EndUpdate();
}

// ----- showing

void TExtGridRowsColumns::UnHideRow(int ARow) { UnHideRows(ARow, ARow); }

void TExtGridRowsColumns::UnHideRows(int FromRow, int ToRow)
{
    TExtStringGrid& g = Grid();
    ClearHiddenRowLookup();
    if (!IsHiddenRow(FromRow)) return;
    auto& items = g.FHiddenRows->Items;
    const int d = FromRow - CountBelow(items, FromRow);
    std::vector<TGridItem*> shown;
    for (const auto& item : items)
        if (item->Idx() >= FromRow && item->Idx() <= ToRow) shown.push_back(item.get());
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
    g.BeginUpdate();
    const std::vector<int> storage = TRowMover(g).RealColumnStorage();
    // Runs of consecutive real rows go in as one block.
    std::size_t i = 0;
    while (i < shown.size()) {
        std::size_t run = 1;
        while (i + run < shown.size() && shown[i + run]->Idx() == shown[i]->Idx() + static_cast<int>(run)) ++run;
        const int at = std::min(d + (shown[i]->Idx() - FromRow), g.RowCount());
        TRowMover(g).InsertVacantRows(at, static_cast<int>(run));
        for (std::size_t k = 0; k < run; ++k)
            TRowMover(g).PutItemIntoRow(at + static_cast<int>(k), *shown[i + k], storage);
        i += run;
    }
    std::vector<TItemPtr> kept;
    kept.reserve(items.size());
    for (auto& item : items)
        if (std::find(shown.begin(), shown.end(), item.get()) == shown.end()) kept.push_back(std::move(item));
    items = std::move(kept);
    ClearHiddenRowLookup();
    g.EndUpdate();
}

void TExtGridRowsColumns::UnHideRowsAll()
{
    auto& items = Grid().FHiddenRows->Items;
    while (!items.empty()) {
        const int first = items.front()->Idx();
        int last = first;
        for (std::size_t i = 1; i < items.size() && items[i]->Idx() == last + 1; ++i) ++last;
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
    auto& items = g.FHiddenRows->Items;
    std::vector<TItemPtr> levelItems;
    std::vector<TItemPtr> kept;
    // Rows hidden by HideRows or by contracted nodes also carry level 0; they stay in the
    // store, as do the other levels: clearing the whole store here would lose those rows.
    for (auto& item : items)
        (item->FilterRecord() && item->Level() == level ? levelItems : kept).push_back(std::move(item));
    items = std::move(kept);
    std::stable_sort(levelItems.begin(), levelItems.end(),
                     [](const TItemPtr& a, const TItemPtr& b) { return a->Idx() < b->Idx(); });
    ClearHiddenRowLookup();
    if (levelItems.empty()) return;
    g.BeginUpdate();
    std::vector<int> positions;
    for (const auto& item : levelItems) positions.push_back(item->Idx());
    std::vector<TGridItem*> placed;
    for (const auto& item : levelItems) placed.push_back(item.get());
    // Filter positions count the displayed rows of that time, the floating footer's last
    // row among them; the footer row stays last.
    TRowMover(g).PlaceItemsInRows(positions, placed);
    g.EndUpdate();
}

void TExtGridRowsColumns::RestoreAllHiddenRows()
{
    TExtStringGrid& g = Grid();
    auto& items = g.FHiddenRows->Items;
    ClearHiddenRowLookup();
    if (items.empty()) return;
    std::vector<TItemPtr> all = std::move(items);
    items.clear();
    std::stable_sort(all.begin(), all.end(), [](const TItemPtr& a, const TItemPtr& b) { return a->Idx() < b->Idx(); });
    g.BeginUpdate();
    std::vector<int> positions;
    std::vector<TGridItem*> placed;
    for (const auto& item : all) {
        positions.push_back(item->Idx());
        placed.push_back(item.get());
    }
    TRowMover(g).PlaceItemsInRows(positions, placed);
    g.EndUpdate();
}

// Positions count the displayed rows of the time the records were made, the floating
// footer's last row among them; the footer row stays the grid's last row. A few records go
// in as blocks of consecutive rows; many are merged in one pass from the bottom, each row
// moving once.
void TRowMover::PlaceItemsInRows(const std::vector<int>& Positions, const std::vector<TGridItem*>& Placed)
{
    const int k = static_cast<int>(Placed.size());
    if (k == 0) return;
    const bool footer = Grid.FloatingFooter().Visible();
    const int oldRows = Grid.RowCount();
    const int dataRows = oldRows - (footer ? 1 : 0);
    const std::vector<int> positions = FitPositions(Positions, dataRows + k);
    const std::vector<int> storage = RealColumnStorage();
    const int first = positions.front();
    if (PreferRowMoves(k, oldRows, first, static_cast<int>(storage.size()))) {
        std::size_t i = 0;
        while (i < Placed.size()) {
            std::size_t run = 1;
            while (i + run < Placed.size() && positions[i + run] == positions[i] + static_cast<int>(run)) ++run;
            InsertVacantRows(positions[i], static_cast<int>(run));
            for (std::size_t j = 0; j < run; ++j) PutItemIntoRow(positions[i] + static_cast<int>(j), *Placed[i + j], storage);
            i += run;
        }
        return;
    }
    std::vector<int> heights;
    for (int r = 0; r < oldRows; ++r) heights.push_back(r >= first ? Grid.RowHeights(r) : 0);
    const bool disjunct = Grid.MouseActions().DisjunctRowSelect();
    Grid.MouseActions().SetDisjunctRowSelectDirect(false);
    Grid.SetRowCountKeepingRows(oldRows + k);
    Grid.MouseActions().SetDisjunctRowSelectDirect(disjunct);
    auto moveRow = [&](int from, int to) {
        for (int s : storage) {
            Grid.SetGridCell(s, to, Grid.GetGridCell(s, from));
            Grid.SetCellPropsDirect(s, to, Grid.GetCellPropsDirect(s, from));
        }
        if (Grid.RowHeights(to) != heights[static_cast<std::size_t>(from)])
            Grid.SetRowHeights(to, heights[static_cast<std::size_t>(from)]);
    };
    if (footer) moveRow(oldRows - 1, oldRows - 1 + k);
    int source = dataRows - 1;
    int j = k - 1;
    for (int t = dataRows + k - 1; t >= first && j >= 0; --t) {
        if (positions[static_cast<std::size_t>(j)] == t) {
            for (int s : storage) Grid.SetCellPropsDirect(s, t, nullptr);
            PutItemIntoRow(t, *Placed[static_cast<std::size_t>(j)], storage);
            --j;
        } else {
            moveRow(source--, t);
        }
    }
    RestampRows(first);
}

}  // namespace grid
