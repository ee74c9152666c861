// Tests of the grid's small containers: integer lists, sort keys, cell controls, line-wise string lists.
#include "grid/core/GridLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Controls.h"
#include "tests/support/TempDir.h"

using grid::TControlList;
using grid::TFileStringList;
using grid::TIntList;
using grid::TSortIndexList;

namespace {

// Builds a list by calling Add for each value in order; no handler is bound yet, so the adds fire
// nothing.
TIntList ListOf(std::initializer_list<int> values)
{
    // The cell numbers -1, -1 are what this list's change events would carry; no test built on
    // ListOf checks them.
    TIntList list(-1, -1);
    for (int v : values) list.Add(v);
    return list;
}

// Records every change event a list fires.
struct ChangeLog {
    // One event as the list reports it: the sender and the column and row given to the list's
    // constructor.
    struct Entry {
        rtl::TObject* sender;
        int col;
        int row;
    };
    std::vector<Entry> entries;
    void Bind(TIntList& list)
    {
        // The handler keeps a pointer to this log, so the log must stay alive for as long as the
        // list can still fire.
        list.OnChange = [this](rtl::TObject* s, int c, int r) { entries.push_back({s, c, r}); };
    }
};

}  // namespace

// Trace: Add twice gives [10,20] (2 events); Insert(0,5) gives [5,10,20] (none); SetInteger gives
// [5,11,20] (1); DeleteValue(99) finds nothing (none); DeleteValue(20) gives [5,11] (1); Delete(0)
// gives [11] (1); Clear empties it (none). That makes 5 events, each carrying the cell 3, 7 from
// the constructor.
TEST(IntListTest, ChangeEventsCarryTheListAndItsCellOnlyForAddDeleteAndWrites)
{
    TIntList list(3, 7);
    ChangeLog log;
    log.Bind(list);

    list.Add(10);
    list.Add(20);
    list.Insert(0, 5);  // positional insert: no event
    list.SetInteger(1, 11);
    list.DeleteValue(99);  // absent: nothing
    list.DeleteValue(20);
    list.Delete(0);
    list.Clear();  // no event

    ASSERT_EQ(log.entries.size(), 5u);
    for (const auto& e : log.entries) {
        EXPECT_EQ(e.sender, &list);
        EXPECT_EQ(e.col, 3);
        EXPECT_EQ(e.row, 7);
    }
    EXPECT_EQ(list.Count(), 0);
}

// Trace: [4,8,15], then Insert(1,6) gives [4,6,8,15]. Insert at index 4, equal to Count, appends
// 42. SetItems(0,-4) overwrites the first item, and Delete(2) removes the 8.
TEST(IntListTest, OperationsKeepTheItemsInOrder)
{
    TIntList list = ListOf({4, 8, 15});
    list.Insert(1, 6);
    list.Insert(4, 42);  // at Count: appends
    EXPECT_EQ(list.Values(), (std::vector<int>{4, 6, 8, 15, 42}));
    list.SetItems(0, -4);
    list.Delete(2);
    EXPECT_EQ(list.Values(), (std::vector<int>{-4, 6, 15, 42}));
    EXPECT_TRUE(list.HasValue(15));
    EXPECT_FALSE(list.HasValue(8));
    EXPECT_EQ(list.IndexOf(42), 3);
    EXPECT_EQ(list[1], 6);
}

// Appending many values at once, from a list or from a function of their place, gives the
// list and the events of adding them one by one.
TEST(IntListTest, AppendAndAppendEachAreAddForEachValueInOrder)
{
    // The test runs twice to show that binding a handler does not change the values that end up in
    // the list.
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "with a listener" : "without a listener");
        TIntList list = ListOf({7});
        std::vector<int> seen;
        if (listening)
            list.OnChange = [&](rtl::TObject* s, int, int) { seen.push_back(static_cast<TIntList*>(s)->Count()); };
        list.Append({3, 3, -1});
        list.Append({});
        // AppendEach(n, f) appends f(0) through f(n-1), here 10 and 20. A count of 0 or below
        // appends nothing and fires nothing.
        list.AppendEach(2, [](int i) { return 10 * (i + 1); });
        list.AppendEach(0, [](int) { return 99; });
        list.AppendEach(-1, [](int) { return 99; });
        EXPECT_EQ(list.Values(), (std::vector<int>{7, 3, 3, -1, 10, 20}));
        EXPECT_EQ(seen, listening ? (std::vector<int>{2, 3, 4, 5, 6}) : std::vector<int>{});
    }
}

// Truncating gives the list and the events of deleting the last item until Count are left;
// a count at or beyond the list's changes nothing.
TEST(IntListTest, TruncateIsDeleteFromTheEndDownToTheCount)
{
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening ? "with a listener" : "without a listener");
        TIntList list = ListOf({7, 3, 3, -1});
        std::vector<int> seen;
        if (listening)
            list.OnChange = [&](rtl::TObject* s, int, int) { seen.push_back(static_cast<TIntList*>(s)->Count()); };
        // Counts at or above the current 4 change nothing and fire nothing.
        list.Truncate(9);
        list.Truncate(4);
        EXPECT_EQ(list.Count(), 4);
        // Deletes three items from the end, firing with Count 3, 2, 1.
        list.Truncate(1);
        EXPECT_EQ(list.Values(), (std::vector<int>{7}));
        // A negative count acts like 0: the last item goes and fires with Count 0.
        list.Truncate(-2);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(seen, listening ? (std::vector<int>{3, 2, 1, 0}) : std::vector<int>{});
    }
}

// Reads, writes, deletes and inserts with a bad index throw EListError before touching the list,
// so neither the items nor the event count change. Insert accepts Count as an append point but
// rejects Count + 1, here 4.
TEST(IntListTest, IndexOutsideTheListRaisesListErrorAndChangesNothing)
{
    TIntList list = ListOf({1, 2, 3});
    int events = 0;
    list.OnChange = [&](rtl::TObject*, int, int) { ++events; };

    EXPECT_THROW(list.GetInteger(3), rtl::EListError);
    EXPECT_THROW(list.GetInteger(-1), rtl::EListError);
    EXPECT_THROW(list.SetInteger(3, 0), rtl::EListError);
    EXPECT_THROW(list.Delete(-1), rtl::EListError);
    EXPECT_THROW(list.Insert(4, 9), rtl::EListError);
    try {
        list.Delete(5);
        FAIL();
    } catch (const rtl::EListError& e) {
        // The message names the index that was asked for.
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_EQ(list.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(events, 0);
}

// SortedPosOf is the lower bound of the value in an ascending list: an equal item comes after it
// ({5} with 5 gives 0), a larger value goes past the end ({1,3,5,7} with 8 gives 4), and an empty
// list gives 0.
TEST(IntListTest, SortedPosOfIsTheInsertionPointThatKeepsTheListAscending)
{
    struct Case {
        std::initializer_list<int> items;
        int value;
        int pos;
    };
    const Case cases[] = {
        {{1, 3, 5, 7}, 5, 2}, {{1, 3, 7}, 5, 2},    {{1, 3}, 5, 2}, {{}, 5, 0},
        {{1, 3, 5, 7}, 0, 0}, {{1, 3, 5, 7}, 8, 4}, {{5}, 5, 0},    {{5}, 6, 1},
    };
    for (const auto& c : cases) {
        TIntList list = ListOf(c.items);
        // On failure the output shows the list's text form and the value that was searched for.
        EXPECT_EQ(list.SortedPosOf(c.value), c.pos) << list.StrValue() << " / " << c.value;
    }
}

// SortedIndexOf assumes the list is ascending. It returns the index of an item equal to the value,
// or -1 when the value lies between items or outside their range.
TEST(IntListTest, SortedIndexOfFindsEqualItemsOrAnswersMinusOne)
{
    EXPECT_EQ(ListOf({}).SortedIndexOf(1), -1);
    EXPECT_EQ(ListOf({4}).SortedIndexOf(4), 0);
    EXPECT_EQ(ListOf({4}).SortedIndexOf(5), -1);
    TIntList list = ListOf({1, 3, 5, 7, 9});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.SortedIndexOf(1 + 2 * i), i);
    EXPECT_EQ(list.SortedIndexOf(4), -1);
    EXPECT_EQ(list.SortedIndexOf(10), -1);
    EXPECT_EQ(list.SortedIndexOf(0), -1);
}

// Insert with only a value puts it at its sorted place. It fires no event, except when the list
// was empty before the insert, as the second half shows (the event total goes from 0 to 1).
TEST(IntListTest, SortedInsertFiresOnlyIntoAnEmptyList)
{
    TIntList list = ListOf({1, 3, 7});
    int events = 0;
    list.OnChange = [&](rtl::TObject*, int, int) { ++events; };
    list.Insert(4);
    EXPECT_EQ(list.StrValue(), "1,3,4,7");
    EXPECT_EQ(events, 0);

    TIntList empty(0, 0);
    empty.OnChange = [&](rtl::TObject*, int, int) { ++events; };
    empty.Insert(4);
    EXPECT_EQ(empty.StrValue(), "4");
    EXPECT_EQ(events, 1);
}

TEST(IntListTest, SortedInsertsOfManyValuesKeepTheListSortedWithDuplicatesTogether)
{
    // The fixed seed makes the run repeat the same values. 500 draws from 101 possible values are
    // sure to give duplicates.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> dist(-50, 50);
    TIntList list(0, 0);
    std::vector<int> expected;
    for (int i = 0; i < 500; ++i) {
        int v = dist(rng);
        list.Insert(v);
        expected.push_back(v);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(list.Values(), expected);
    for (int v : {-50, 0, 17, 50}) {
        // With duplicates SortedIndexOf may return any one of the equal items, so the test checks
        // the item found, not its exact index.
        int i = list.SortedIndexOf(v);
        if (std::binary_search(expected.begin(), expected.end(), v)) {
            ASSERT_GE(i, 0);
            EXPECT_EQ(list[i], v);
        } else {
            EXPECT_EQ(i, -1);
        }
    }
}

// StrValue joins the items with commas and no spaces. SetStrValue replaces the whole contents and
// fires once for each item it reads: 2 events for "4, 5".
TEST(IntListTest, TextFormRoundTripsAndFiresOncePerItem)
{
    TIntList list = ListOf({1, 20, 3});
    EXPECT_EQ(list.StrValue(), "1,20,3");
    EXPECT_EQ(ListOf({}).StrValue(), "");
    EXPECT_EQ(ListOf({-7}).StrValue(), "-7");

    TIntList target(0, 0);
    int events = 0;
    target.OnChange = [&](rtl::TObject*, int, int) { ++events; };
    target.SetStrValue("4, 5");
    EXPECT_EQ(target.Values(), (std::vector<int>{4, 5}));
    EXPECT_EQ(events, 2);

    target.SetStrValue(list.StrValue());
    EXPECT_EQ(target.Values(), list.Values());
    // Spaces and commas both separate pieces, and a piece in double quotes is read as its number;
    // an empty string leaves the list empty.
    target.SetStrValue("8 9,\"10\"");
    EXPECT_EQ(target.Values(), (std::vector<int>{8, 9, 10}));
    target.SetStrValue("");
    EXPECT_EQ(target.Count(), 0);
}

// Parsing adds items one at a time: the old 9, 9 are gone, 1 and 2 are already in, and the error
// at "x3" stops it before 4. The message quotes the piece that failed.
TEST(IntListTest, TextWithAPieceThatIsNoIntegerRaisesConvertErrorKeepingTheItemsBefore)
{
    TIntList list = ListOf({9, 9});
    try {
        list.SetStrValue("1,2,x3,4");
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_NE(e.Message().find("x3"), std::string::npos);
    }
    EXPECT_EQ(list.Values(), (std::vector<int>{1, 2}));
}

// Each new list takes the next number from one counter that TIntList and TSortIndexList share, so
// the tags of lists made in a row differ by 1.
TEST(IntListTest, EveryListTakesTheNextCreationNumber)
{
    TIntList a(0, 0);
    TIntList b(0, 0);
    TSortIndexList c;
    EXPECT_EQ(b.Tag(), a.Tag() + 1);
    EXPECT_EQ(c.Tag(), b.Tag() + 1);
}

// Each key packs a column and a direction into one int. AddIndex(col, true) stores the bare
// column; false sets bit 31, so the raw item reads negative while SortColumns gives back 5.
// SetSortColumns keeps the direction. In the saved text, u stands for SortDirections true and d
// for false.
TEST(SortIndexListTest, KeysHoldColumnAndDirection)
{
    TSortIndexList keys;
    keys.AddIndex(3, true);
    keys.AddIndex(5, false);
    EXPECT_EQ(keys[0], 3);
    EXPECT_LT(keys[1], 0);  // descending: bit 31 set
    EXPECT_EQ(keys.SortColumns(1), 5);
    EXPECT_TRUE(keys.SortDirections(0));
    EXPECT_FALSE(keys.SortDirections(1));
    EXPECT_EQ(keys.FindIndex(5), 1);
    EXPECT_EQ(keys.FindIndex(4), -1);

    keys.SetSortColumns(1, 6);
    EXPECT_EQ(keys.SortColumns(1), 6);
    EXPECT_FALSE(keys.SortDirections(1));
    keys.SetSortDirections(1, true);
    keys.SetSortDirections(0, false);
    EXPECT_EQ(keys.SaveToString(), "d3;u6");

    // ToggleIndex flips the direction of the key with that column, so d3 becomes u3. A column with
    // no key is ignored.
    keys.ToggleIndex(3);
    EXPECT_TRUE(keys.SortDirections(0));
    keys.ToggleIndex(9);  // absent: nothing
    EXPECT_EQ(keys.SaveToString(), "u3;u6");
    EXPECT_THROW(keys.SortColumns(2), rtl::EListError);
    EXPECT_THROW(keys.SetSortDirections(-1, true), rtl::EListError);
}

// LoadFromString first drops the old keys (the 99), splits on ';' and skips pieces shorter than
// two characters, such as "x", "u" and "". A leading x loads as d ("x7" gives "d7"), and a column
// that is not a number loads as 0 ("dab" gives "d0").
TEST(SortIndexListTest, SortKeyTextLoadsSkippingShortPiecesAndSavesBack)
{
    struct Case {
        const char* text;
        const char* saved;
    };
    const Case cases[] = {
        {"u3;d5;x;u", "u3;d5"}, {"x7", "d7"}, {"", ""}, {";;", ""}, {"u12;dab", "u12;d0"}, {"u0;d65535", "u0;d65535"},
    };
    for (const auto& c : cases) {
        TSortIndexList keys;
        keys.AddIndex(99, true);  // cleared by the load
        keys.LoadFromString(c.text);
        EXPECT_EQ(keys.SaveToString(), c.saved) << c.text;
    }
    TSortIndexList keys;
    keys.LoadFromString("u3;d5;x;u");
    ASSERT_EQ(keys.Count(), 2);
    EXPECT_EQ(keys.SortColumns(0), 3);
    EXPECT_TRUE(keys.SortDirections(0));
    EXPECT_EQ(keys.SortColumns(1), 5);
    EXPECT_FALSE(keys.SortDirections(1));
}

// The same cell can be added twice, and both entries stay. ControlIndex returns the first entry
// for a cell: (1,2) gives 0 even though entry 2 also holds (1,2). After RemoveControl(0) that
// later entry moves up to index 1.
TEST(ControlListTest, FindsControlsByCellAndNeverFreesThem)
{
    auto first = std::make_unique<ui::TWinControl>(nullptr);
    auto second = std::make_unique<ui::TWinControl>(nullptr);
    {
        TControlList list;
        EXPECT_EQ(list.ControlIndex(1, 1), -1);
        list.AddControl(1, 2, first.get());
        list.AddControl(3, 4, second.get());
        list.AddControl(1, 2, second.get());
        EXPECT_EQ(list.ControlIndex(1, 2), 0);
        EXPECT_EQ(list.ControlIndex(3, 4), 1);
        EXPECT_EQ(list.ControlIndex(2, 1), -1);
        // Each entry holds the control and the X and Y it was added with.
        EXPECT_EQ(list.Control(1)->Control(), second.get());
        EXPECT_EQ(list.Control(1)->X(), 3);
        EXPECT_EQ(list.Control(1)->Y(), 4);
        EXPECT_THROW(list.GetControl(3), rtl::EListError);

        // HasHandle compares against the window handles of the listed controls.
        EXPECT_TRUE(list.HasHandle(second->Handle()));
        EXPECT_FALSE(list.HasHandle(second->Handle() + 1000));

        list.RemoveControl(0);
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.ControlIndex(1, 2), 1);
        list.ClearControls();
        EXPECT_EQ(list.Count(), 0);
        list.AddControl(5, 5, first.get());
    }
    // The controls outlive the list.
    first->SetName("StillAlive");
    EXPECT_EQ(first->Name(), "StillAlive");
}

// Write collects text that is pending; WriteLn adds that text plus its own as one line, giving "a"
// and then "bc". SaveToFile ends every line with CR LF.
TEST(FileStringListTest, WritesPendingTextIntoLinesAndReadsThemBack)
{
    testsupport::TempDir dir;
    TFileStringList out;
    out.WriteLn("a");
    out.Write("b");
    out.WriteLn("c");
    ASSERT_EQ(out.Count(), 2);
    EXPECT_EQ(out[0], "a");
    EXPECT_EQ(out[1], "bc");
    out.SaveToFile(dir.File("lines.txt"));
    EXPECT_EQ(testsupport::ReadFileBytes(dir.File("lines.txt")), "a\r\nbc\r\n");

    TFileStringList in;
    in.LoadFromFile(dir.File("lines.txt"));
    // Reset moves the read position back to the first line. ReadLn past the last line throws
    // EStringListError, and after another Reset reading starts again from "a".
    in.Reset();
    std::string line;
    std::vector<std::string> read;
    while (!in.Eof()) {
        in.ReadLn(line);
        read.push_back(line);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"a", "bc"}));
    EXPECT_THROW(in.ReadLn(line), rtl::EStringListError);
    in.Reset();
    in.ReadLn(line);
    EXPECT_EQ(line, "a");
}

// Reset also throws away pending text that was written without WriteLn, so "lost" never becomes a
// line.
TEST(FileStringListTest, ResetDropsTheTextOfAnUnfinishedLine)
{
    TFileStringList out;
    out.Write("lost");
    out.Reset();
    out.WriteLn("kept");
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out[0], "kept");
}
