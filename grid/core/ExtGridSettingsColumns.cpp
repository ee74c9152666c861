// Column layout persistence: the column-state string and column widths and positions in an INI file or the registry.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "grid/core/ExtGridHiddenColumns.h"
#include "grid/core/GridLists.h"
#include "grid/core/GridOptionsRecords.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/RegistryIniFile.h"
#include "platform/rtl/HiddenCharacters.h"

namespace grid {

namespace {

// Empty pieces are kept: "" gives one empty part, "a,,b" gives three, and a trailing separator
// adds a final empty part.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Produces comma-separated decimal values with no trailing comma; an empty vector gives an empty
// text.
template <typename T>
std::string Join(const std::vector<T>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += rtl::IntToStr(items[i]);
    }
    return out;
}

// The inverse of a permutation: for each position p, the index at which p stands.
std::vector<int> Inverse(const std::vector<int>& order)
{
    std::vector<int> inverse(order.size());
    // The order must be a permutation, and every caller here checks this with IsPermutation first.
    // Example: {2,0,1} sets inverse[2]=0, inverse[0]=1 and inverse[1]=2, giving {1,2,0}.
    for (std::size_t i = 0; i < order.size(); ++i) inverse[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    return inverse;
}

// True when each value 0..size-1 appears exactly once; an empty vector passes.
bool IsPermutation(const std::vector<int>& order)
{
    std::vector<bool> seen(order.size(), false);
    for (int v : order) {
        if (v < 0 || v >= static_cast<int>(order.size()) || seen[static_cast<std::size_t>(v)]) return false;
        seen[static_cast<std::size_t>(v)] = true;
    }
    return true;
}

// A column-state text taken apart and checked as a whole.
struct TColumnStates {
    // Taken from the first field, at least 1, and used to size every other list.
    int Count = 0;
    std::vector<int> Widths;    // first Count entries of field 2
    std::vector<int> Order;     // entries of field 3 other than -1, at most Count
    std::vector<bool> Visible;  // first Count entries of field 4
};

// Every parse failure ends here with an EConvertError that quotes the whole text and gives the
// reason.
[[noreturn]] void BadState(const std::string& value, const std::string& why)
{
    throw rtl::EConvertError("Column state " + rtl::QuotedValue(value, '"') + ": " + why);
}

int StateInt(const std::string& value, const std::string& field, const std::string& text)
{
    int n = 0;
    if (!rtl::TryStrToInt(text, n))
        BadState(value, field + ": " + rtl::QuotedValue(text) + " is not a valid integer value");
    return n;
}

// Everything is checked before the grid is touched, so a malformed text leaves the
// grid as it was instead of half applied.
TColumnStates ParseColumnStates(const std::string& value)
{
    // Example: "3#80,60,40#2,0,1#1,0,1". Exactly four fields are required, and width and
    // visibility entries past Count are ignored.
    std::vector<std::string> fields = Split(value, '#');
    if (fields.size() != 4)
        BadState(value, "expected 4 fields separated by \"#\", found " + std::to_string(fields.size()));
    TColumnStates s;
    s.Count = StateInt(value, "column count", fields[0]);
    if (s.Count < 1) BadState(value, "column count " + fields[0] + " is below 1");
    const std::size_t n = static_cast<std::size_t>(s.Count);

    std::vector<std::string> widths = Split(fields[1], ',');
    if (widths.size() < n)
        BadState(value, "field 2 has " + std::to_string(widths.size()) + " widths for " + fields[0] + " columns");
    for (std::size_t i = 0; i < n; ++i) {
        int w = StateInt(value, "width", widths[i]);
        if (w < 0) BadState(value, "width " + widths[i] + " is negative");
        s.Widths.push_back(w);
    }

    if (!fields[2].empty()) {
        for (const std::string& e : Split(fields[2], ',')) {
            // Reading stops after Count order values, and -1 entries are skipped. An empty field 3
            // means no stored order.
            if (s.Order.size() == n) break;
            int v = StateInt(value, "column order", e);
            if (v != -1) s.Order.push_back(v);
        }
        if (s.Order.size() != n || !IsPermutation(s.Order))
            BadState(value, "field 3 does not give each of the " + fields[0] + " columns one place");
    }

    std::vector<std::string> visible = Split(fields[3], ',');
    if (visible.size() < n)
        BadState(value, "field 4 has " + std::to_string(visible.size()) + " entries for " + fields[0] + " columns");
    // Any entry other than "0", an empty one included, counts as visible.
    for (std::size_t i = 0; i < n; ++i) s.Visible.push_back(visible[i] != "0");
    return s;
}

// The store ColumnSize points at: an INI file or a key of the registry store.
std::unique_ptr<rtl::TCustomIniFile> OpenColumnStore(const TColumnSize& size)
{
    // clIniFile opens Key as an INI file name; every other location opens Key in the registry
    // store.
    if (size.Location() == clIniFile) return std::make_unique<rtl::TMemIniFile>(size.Key());
    return std::make_unique<rtl::TRegistryIniFile>(size.Key());
}

}  // namespace

void TExtStringGrid::MoveColumnsToPositions(std::vector<int> Order)
{
    // Order is taken by value and consumed: Order[j] = i asks for the column now at j to move to
    // position i. After each MoveColumn the same move is mirrored in Order, so its indexes keep
    // matching the grid. Example {1,2,0}: at i=0 the value 0 is found at j=2, column 2 moves to 0,
    // and Order becomes {0,1,2}, so later steps find nothing to move. Entries past ColCount are
    // ignored, and a value missing from the rest is skipped.
    const int n = std::min(static_cast<int>(Order.size()), ColCount());
    for (int i = 0; i < n; ++i) {
        auto it = std::find(Order.begin() + i, Order.begin() + n, i);
        if (it == Order.begin() + n) continue;
        int j = static_cast<int>(it - Order.begin());
        if (j == i) continue;
        MoveColumn(j, i);
        Order.erase(it);
        Order.insert(Order.begin() + i, i);
    }
}

std::string TExtGridSettingsFiles::ColumnStatesToString()
{
    TExtStringGrid& g = Grid();
    const int n = g.TotalColCount();
    std::vector<int> widths;
    // Indexes past ColCount take their widths from FHidden, so the widths of hidden columns are
    // saved too.
    for (int i = 0; i < n; ++i)
        widths.push_back(i < g.ColCount() ? g.ColWidths(i)
                                          : g.FHidden->Widths[static_cast<std::size_t>(i - g.ColCount())]);
    std::vector<int> order = g.FColumnOrder->Values();
    // Without a recorded order, the identity order 0..n-1 is written.
    if (order.empty())
        for (int i = 0; i < n; ++i) order.push_back(i);
    std::vector<int> visible;
    for (int i = 0; i < n; ++i) visible.push_back(g.IsHiddenColumn(i) ? 0 : 1);
    // Example with three columns, the last one hidden: "3#80,60,40#0,1,2#1,1,0".
    return rtl::IntToStr(n) + "#" + Join(widths) + "#" + Join(order) + "#" + Join(visible);
}

void TExtGridSettingsFiles::StringToColumnStates(const std::string& Value)
{
    TExtStringGrid& g = Grid();
    if (Value.find('#') == std::string::npos) return;
    const TColumnStates states = ParseColumnStates(Value);

    // The stored order and visibility are applied to a known layout: every column shown and no
    // recorded order. SetColCount may add or drop columns.
    g.FColumnOrder->Clear();
    g.UnHideColumnsAll();
    g.SetColCount(states.Count);
    if (!states.Order.empty()) {
        // MoveColumnsToPositions is given the inverse of the stored order, as in LoadColPositions,
        // and the stored order itself is recorded unchanged.
        g.MoveColumnsToPositions(Inverse(states.Order));
        for (int v : states.Order) g.FColumnOrder->Add(v);
    }
    // Visibility indexes refer to the columns after reordering, and columns are hidden from the
    // highest index down.
    for (int i = states.Count - 1; i >= 0; --i)
        if (!states.Visible[static_cast<std::size_t>(i)]) g.HideColumn(i);

    // Stretching is off while widths are set and is restored afterwards. When it was on, the
    // default width first takes the stretch column's width, with the last column used when the
    // index is out of range.
    const bool stretch = g.ColumnSize().Stretch();
    g.ColumnSize().SetStretch(false);
    if (stretch) {
        int sc = g.ColumnSize().StretchColumn();
        if (sc < 0 || sc >= g.ColCount()) sc = g.ColCount() - 1;
        g.SetDefaultColWidth(g.ColWidths(sc));
    }
    // Only displayed columns take widths, by display index. A stored width of 0 suppresses the
    // column instead.
    for (int i = 0; i < g.ColCount(); ++i) {
        int w = states.Widths[static_cast<std::size_t>(i)];
        if (w != 0) g.SetColWidths(i, w);
        else g.SuppressColumn(i);
    }
    g.ColumnSize().SetStretch(stretch);
}

void TExtGridSettingsFiles::SaveColSizes()
{
    TExtStringGrid& g = Grid();
    const TColumnSize& size = g.ColumnSize();
    // Nothing happens at design time or unless both Key and Section are set.
    if (size.Key().empty() || size.Section().empty() || g.IsDesigning()) return;
    auto store = OpenColumnStore(size);
    // Only displayed columns are written, as Col0, Col1 and so on.
    for (int i = 0; i < g.ColCount(); ++i)
        store->WriteInteger(size.Section(), "Col" + rtl::IntToStr(i), g.ColWidths(i));
    store->UpdateFile();
}

void TExtGridSettingsFiles::LoadColSizes()
{
    TExtStringGrid& g = Grid();
    const TColumnSize& size = g.ColumnSize();
    if (size.Key().empty() || size.Section().empty() || g.IsDesigning()) return;
    auto store = OpenColumnStore(size);
    for (int i = 0; i < g.ColCount(); ++i) {
        // The current width is the default, so a missing key leaves the column as it is, and only
        // widths that differ are set.
        int w = store->ReadInteger(size.Section(), "Col" + rtl::IntToStr(i), g.ColWidths(i));
        if (w != g.ColWidths(i)) g.SetColWidths(i, w);
    }
    store->UpdateFile();
}

void TExtGridSettingsFiles::SaveColPositions()
{
    TExtStringGrid& g = Grid();
    const TColumnSize& size = g.ColumnSize();
    if (size.Key().empty() || size.Section().empty() || g.IsDesigning()) return;
    auto store = OpenColumnStore(size);
    // With no recorded order nothing is written, so LoadColPositions later returns early because
    // Pos0 is missing.
    for (int i = 0; i < g.FColumnOrder->Count(); ++i)
        store->WriteInteger(size.Section(), "Pos" + rtl::IntToStr(i), g.FColumnOrder->GetInteger(i));
    store->UpdateFile();
}

void TExtGridSettingsFiles::LoadColPositions()
{
    TExtStringGrid& g = Grid();
    const TColumnSize& size = g.ColumnSize();
    if (size.Key().empty() || size.Section().empty() || g.IsDesigning()) return;
    auto store = OpenColumnStore(size);
    // A missing Pos0 means no positions were saved, and the grid is left alone.
    if (store->ReadInteger(size.Section(), "Pos0", -1) == -1) return;

    std::vector<int> order;
    for (int i = 0; i < g.TotalColCount(); ++i) {
        // One value is read per column, hidden ones included. Missing keys read as -1 and are
        // dropped, so a gap makes the count fall short and the check below throws.
        int v = store->ReadInteger(size.Section(), "Pos" + rtl::IntToStr(i), -1);
        if (v != -1) order.push_back(v);
    }
    // Checked before any column moves: a stored order that does not place every column
    // of this grid once is reported instead of half applied.
    if (static_cast<int>(order.size()) != g.TotalColCount() || !IsPermutation(order))
        throw rtl::EConvertError("Column positions in " + size.Key() + " [" + size.Section() +
                                 "]: " + rtl::QuotedValue(Join(order), '"') + " does not give each of the " +
                                 rtl::IntToStr(g.TotalColCount()) + " columns one place");

    // The hidden list is copied before every column is unhidden, then re-hidden from last to first
    // after the move.
    std::vector<int> hidden = g.FHidden->Real;
    g.UnHideColumnsAll();
    g.MoveColumnsToPositions(Inverse(order));
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) g.HideColumn(*it);
    g.FColumnOrder->Clear();
    for (int v : order) g.FColumnOrder->Add(v);
}

}  // namespace grid
