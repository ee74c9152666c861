// Integer lists, sort keys, the cell control list and the line-wise string list of the grid.
#include "grid/core/GridLists.h"

#include <algorithm>
#include <atomic>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Controls.h"

namespace grid {

namespace {
// Creation numbers of integer lists, shared by the whole process.
std::atomic<int> IntListCounter{0};

// A sort key keeps the column in the low 31 bits and the direction in the top bit, which is set
// for descending; column 3 descending is 0x80000003, stored in the int list as a negative number.
constexpr std::uint32_t DescendingBit = 0x80000000u;
constexpr std::uint32_t ColumnBits = 0x7FFFFFFFu;

// Masking is done on the unsigned bits, so the sign of the stored int never leaks into the column.
std::uint32_t Bits(int v) { return static_cast<std::uint32_t>(v); }
int FromBits(std::uint32_t v) { return static_cast<int>(v); }
}  // namespace

// ---------------------------------------------------------------- TIntList

TIntList::TIntList(int Col, int Row) : FCol(Col), FRow(Row), FTag(IntListCounter.fetch_add(1)) {}

// Delete and SetInteger report here; the two Insert overloads and MoveBlock do not call it.
void TIntList::Changed()
{
    if (OnChange) OnChange(this, FCol, FRow);
}

// Limit is the largest allowed index: Count() lets Insert append at the end, Count() - 1 allows
// only existing items, and on an empty list that is -1, so every index fails.
void TIntList::CheckIndex(int Index, int Limit) const
{
    if (Index < 0 || Index > Limit) rtl::RaiseListIndexError(Index);
}

int TIntList::IndexOf(int Value) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == Value) return static_cast<int>(i);
    return -1;
}

// Without a listener the values go in at once, the list growing once for all of them.
void TIntList::Append(const std::vector<int>& Values)
{
    AppendEach(static_cast<int>(Values.size()), [&](int i) { return Values[static_cast<std::size_t>(i)]; });
}

void TIntList::Delete(int Index)
{
    CheckIndex(Index, Count() - 1);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

// A negative count empties the list, and a count at or above the current size changes nothing.
// With a listener the items go one by one from the end, so OnChange fires once per removed item.
void TIntList::Truncate(int Count)
{
    if (Count < 0) Count = 0;
    if (!OnChange) {
        if (Count < this->Count()) FItems.resize(static_cast<std::size_t>(Count));
        return;
    }
    while (this->Count() > Count) Delete(this->Count() - 1);
}

void TIntList::Insert(int Index, int Value)
{
    CheckIndex(Index, Count());
    FItems.insert(FItems.begin() + Index, Value);
}

// Both the source block and the block at To must lie inside the list. For [a,b,c,d,e], From 3,
// Length 2, To 0: [d,e] is set aside, a,b,c shift up to 2..4 and the block lands at 0, giving
// [d,e,a,b,c].
void TIntList::MoveBlock(int From, int Length, int To)
{
    if (Length <= 0 || From == To) return;
    CheckIndex(std::min(From, To), Count() - 1);
    CheckIndex(std::max(From, To) + Length - 1, Count() - 1);
    // The block is set aside and the items between move with one memmove, so a large list
    // costs the items passed over, not a swap per item.
    const auto at = [this](int i) { return FItems.begin() + i; };
    const std::vector<int> block(at(From), at(From + Length));
    // Moving down, the items from To up to From shift up by Length; moving up, the items after the
    // block shift down into its place. With From 0, Length 2, To 2 on [a,b,c,d,e], c,d go to 0..1
    // and the result is [c,d,a,b,e].
    if (To < From) std::move_backward(at(To), at(From), at(From + Length));
    else std::move(at(From + Length), at(To + Length), at(From));
    std::copy(block.begin(), block.end(), at(To));
}

// Keeps the list ascending only if it already is; the position comes from a binary search.
void TIntList::Insert(int Value)
{
    if (FItems.empty()) {
        Add(Value);
        return;
    }
    Insert(SortedPosOf(Value), Value);
}

void TIntList::DeleteValue(int Value)
{
    int i = IndexOf(Value);
    if (i >= 0) Delete(i);
}

// Requires an ascending list and returns the index of some equal item, not necessarily the first
// of several equal ones.
int TIntList::SortedIndexOf(int Value) const
{
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (Value < FItems[mid]) {
            hi = mid - 1;
        } else if (Value > FItems[mid]) {
            lo = mid + 1;
        } else {
            return mid;
        }
    }
    return -1;
}

int TIntList::SortedPosOf(int Value) const
{
    if (FItems.empty()) return 0;
    int lo = 0;
    int hi = Count() - 1;
    int mid = 0;
    while (lo <= hi) {
        mid = lo + (hi - lo) / 2;
        if (Value < FItems[mid]) {
            hi = mid - 1;
        } else if (Value > FItems[mid]) {
            lo = mid + 1;
        } else {
            break;
        }
    }
    // mid is the last item probed: a smaller one means the value goes after it. For [10,20,30] and
    // 25 the probes are 20 then 30, and 30 is not smaller, so 2; for 35 the last probe is 30, so
    // 3. An equal value returns its own index, so a duplicate goes before it.
    return FItems[mid] < Value ? mid + 1 : mid;
}

int TIntList::GetInteger(int Index) const
{
    CheckIndex(Index, Count() - 1);
    return FItems[Index];
}

void TIntList::SetInteger(int Index, int Value)
{
    CheckIndex(Index, Count() - 1);
    FItems[Index] = Value;
    Changed();
}

// Values are joined by commas with no spaces; an empty list gives an empty string.
std::string TIntList::StrValue() const
{
    std::string text;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(FItems[i]);
    }
    return text;
}

void TIntList::SetStrValue(const std::string& Value)
{
    // The list is cleared without OnChange; the values are then added in the order of the text.
    FItems.clear();
    rtl::TStringList pieces;
    pieces.SetCommaText(Value);
    for (int i = 0; i < pieces.Count(); ++i) Add(rtl::StrToInt(pieces[i]));
}

// ---------------------------------------------------------------- TSortIndexList

void TSortIndexList::AddIndex(int ColumnIndex, bool Ascending)
{
    // The mask drops the column's sign bit; AddIndex(5, false) stores 0x80000005.
    std::uint32_t key = Bits(ColumnIndex) & ColumnBits;
    if (!Ascending) key |= DescendingBit;
    Add(FromBits(key));
}

int TSortIndexList::FindIndex(int ColumnIndex) const
{
    // Only the column bits are compared, so a column matches in either direction; the first match
    // wins.
    for (int i = 0; i < Count(); ++i)
        if (FromBits(Bits(Values()[i]) & ColumnBits) == ColumnIndex) return i;
    return -1;
}

void TSortIndexList::ToggleIndex(int ColumnIndex)
{
    int i = FindIndex(ColumnIndex);
    // A column not in the list is left as it is.
    if (i >= 0) SetInteger(i, FromBits(Bits(GetInteger(i)) ^ DescendingBit));
}

int TSortIndexList::GetSortColumns(int i) const { return FromBits(Bits(GetInteger(i)) & ColumnBits); }

void TSortIndexList::SetSortColumns(int i, int Value)
{
    std::uint32_t key = (Bits(GetInteger(i)) & DescendingBit) | (Bits(Value) & ColumnBits);
    SetInteger(i, FromBits(key));
}

bool TSortIndexList::GetSortDirections(int i) const { return (Bits(GetInteger(i)) & DescendingBit) == 0; }

void TSortIndexList::SetSortDirections(int i, bool Value)
{
    std::uint32_t key = Bits(GetInteger(i));
    key = Value ? (key & ~DescendingBit) : (key | DescendingBit);
    SetInteger(i, FromBits(key));
}

std::string TSortIndexList::SaveToString() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += ';';
        std::uint32_t key = Bits(Values()[i]);
        text += (key & DescendingBit) ? 'd' : 'u';
        // Only the low 16 bits of the column are written; columns 2 ascending and 7 descending
        // give "u2;d7".
        text += std::to_string(key & 0xFFFFu);
    }
    return text;
}

void TSortIndexList::LoadFromString(const std::string& s)
{
    Clear();
    std::size_t start = 0;
    // The loop runs once more after the last ';', so the final piece is read; start then passes
    // the end.
    while (start <= s.size()) {
        std::size_t end = s.find(';', start);
        if (end == std::string::npos) end = s.size();
        std::string piece = s.substr(start, end - start);
        // Pieces shorter than two characters, such as the empty one after a trailing ';', are
        // skipped. Any first letter other than 'u' means descending, and an unreadable number
        // gives column 0.
        if (piece.size() >= 2) {
            int column = 0;
            if (!rtl::TryStrToInt(piece.substr(1), column)) column = 0;
            AddIndex(column, piece[0] == 'u');
        }
        start = end + 1;
    }
}

// ---------------------------------------------------------------- TControlList

TControlList::TControlList() = default;

TControlList::~TControlList()
{
    while (!FItems.empty()) RemoveControl(0);
}

void TControlList::AddControl(int X, int Y, ui::TControl* AObject)
{
    FItems.push_back(std::make_unique<TControlItem>(X, Y, AObject));
}

int TControlList::ControlIndex(int X, int Y) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->X() == X && FItems[i]->Y() == Y) return static_cast<int>(i);
    return -1;
}

TControlItem* TControlList::GetControl(int i) const
{
    if (i < 0 || i >= Count()) rtl::RaiseListIndexError(i);
    return FItems[i].get();
}

bool TControlList::HasHandle(ui::HWND Handle) const
{
    for (const auto& item : FItems) {
        auto* win = dynamic_cast<ui::TWinControl*>(item->Control());
        if (win == nullptr) continue;
        // Asking can create window handles: each windowed control gets one before the comparison,
        // and controls without a window are skipped.
        win->HandleNeeded();
        if (win->Handle() == Handle) return true;
    }
    return false;
}

void TControlList::RemoveControl(int i)
{
    if (i < 0 || i >= Count()) rtl::RaiseListIndexError(i);
    FItems.erase(FItems.begin() + i);
}

void TControlList::ClearControls() { FItems.clear(); }

// ---------------------------------------------------------------- TFileStringList

void TFileStringList::Reset()
{
    // Reading starts again from the first line, and a partly written line is dropped; lines
    // already added stay.
    fp = 0;
    cache.clear();
}

void TFileStringList::ReadLn(std::string& s)
{
    // fp is the index of the next line to read; reading at or past the end raises with that index.
    if (Eof()) rtl::RaiseStringListIndexError(fp);
    s = Get(fp);
    ++fp;
}

void TFileStringList::Write(const std::string& s) { cache += s; }

void TFileStringList::WriteLn(const std::string& s)
{
    // Text from earlier Write calls becomes the start of the line: Write("a") then WriteLn("b")
    // adds "ab".
    Add(cache + s);
    cache.clear();
}

}  // namespace grid
