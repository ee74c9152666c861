// Tests of the per-row flag list against a plain vector of flags under random row operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "grid/core/GridRowFlagList.h"

using grid::TGridRowFlagList;

namespace {

// The flags as a plain vector that reaches as far as the list does, with the operations
// written the plain way.
struct TPlainFlags {
    std::vector<int> Values;

    int Count() const { return static_cast<int>(Values.size()); }
    int Value(int r) const { return r >= 0 && r < Count() ? Values[static_cast<std::size_t>(r)] : 0; }
    void Set(int r, int v)
    {
        if (r >= Count()) Values.resize(static_cast<std::size_t>(r) + 1, 0);
        Values[static_cast<std::size_t>(r)] = v;
    }
    void Open(int r, int n)
    {
        if (r < Count()) Values.insert(Values.begin() + r, static_cast<std::size_t>(n), 0);
    }
    void Close(int r, int n)
    {
        if (r >= Count()) return;
        Values.erase(Values.begin() + r, Values.begin() + std::min(r + n, Count()));
    }
    void Swap(int a, int b)
    {
        const int va = Value(a);
        const int vb = Value(b);
        if (va == vb) return;
        Set(a, vb);
        Set(b, va);
    }
    void Permute(const std::vector<int>& order, int left)
    {
        std::vector<int> old;
        for (int from : order) old.push_back(Value(from));
        for (std::size_t k = 0; k < order.size(); ++k)
            if (left + static_cast<int>(k) < Count() || old[k] != 0) Set(left + static_cast<int>(k), old[k]);
    }
};

void ExpectSame(const TGridRowFlagList& list, const TPlainFlags& plain, int step)
{
    // The reach may differ only where the plain vector holds nothing but unset flags.
    const int last = std::max(list.Count(), plain.Count()) + 3;
    for (int r = -1; r < last; ++r) ASSERT_EQ(list.Value(r), plain.Value(r)) << "step " << step << " row " << r;
    for (int limit : {0, plain.Count() / 3, plain.Count(), last})
        ASSERT_EQ(list.FlaggedCount(limit),
                  std::count(plain.Values.begin(), plain.Values.begin() + std::min(limit, plain.Count()), 1))
            << "step " << step << " limit " << limit;
}

}  // namespace

// Rows opened and closed singly and in blocks of several hundred, flags set and cleared,
// exchanged and permuted as a sort does, across many blocks of the list: every flag and every
// count of set flags is the plain vector's.
TEST(GridRowFlagList, FollowsAPlainVectorUnderRandomRowOperations)
{
    TGridRowFlagList list;
    TPlainFlags plain;
    std::mt19937 rng(11);
    auto pick = [&rng](int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 6000; ++step) {
        const int reach = std::max(plain.Count(), 1);
        const int kind = pick(10);
        const int row = pick(reach + 20);
        const int count = step % 7 == 0 ? 1 + pick(700) : 1 + pick(3);
        if (kind <= 2) {
            const int value = pick(3) == 0 ? 0 : 1;
            list.SetValue(row + (step % 50 == 0 ? 4000 : 0), value);
            plain.Set(row + (step % 50 == 0 ? 4000 : 0), value);
        } else if (kind <= 4) {
            list.Open(row, count);
            plain.Open(row, count);
        } else if (kind <= 6) {
            list.Close(row, count);
            plain.Close(row, count);
        } else if (kind == 7) {
            const int other = pick(reach + 20);
            list.Swap(row, other);
            plain.Swap(row, other);
        } else if (kind == 8) {
            const int n = std::min(count, 300);
            std::vector<int> order(static_cast<std::size_t>(n));
            std::iota(order.begin(), order.end(), row);
            std::shuffle(order.begin(), order.end(), rng);
            list.Permute(order, row);
            plain.Permute(order, row);
        } else if (step % 500 == 9) {
            list.Clear();
            plain.Values.clear();
        } else {
            list.Reach(row);
            if (row > plain.Count()) plain.Values.resize(static_cast<std::size_t>(row), 0);
        }
        if (step % 300 == 0) ExpectSame(list, plain, step);
    }
    ExpectSame(list, plain, -1);
}

// A row beyond the reach or before the first row reads unset, and opening or closing rows
// there changes nothing.
TEST(GridRowFlagList, RowsBeyondTheReachReadUnsetAndDoNotMove)
{
    TGridRowFlagList list;
    EXPECT_FALSE(list.Flag(-1));
    EXPECT_FALSE(list.Flag(5));
    list.SetFlag(3, true);
    EXPECT_EQ(list.Count(), 4);
    list.Open(4, 10);
    list.Close(4, 10);
    list.SetFlag(-2, true);
    EXPECT_EQ(list.Count(), 4);
    list.Open(0, 2);
    EXPECT_TRUE(list.Flag(5));
    EXPECT_EQ(list.Count(), 6);
    list.Close(4, 100);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.FlaggedCount(100), 0);
}
