// The caches of laid-out texts and text widths: bounded by the bytes they hold, whatever the length of the texts.
#include <gtest/gtest.h>

#include <malloc.h>

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextCache.h"
#include "platform/gfx/TextEngine.h"

namespace {

using namespace gfx;

int Released = 0;
void CountRelease(int&) { ++Released; }
using TCountingCache = text::TTextCache<int, CountRelease>;

constexpr std::size_t Overhead = TCountingCache::EntryOverhead;

// The bytes the program has taken from the allocator and not given back.
std::size_t AllocatedBytes() { return mallinfo2().uordblks; }

// Room for three entries of 100-byte values under one-character keys: a fourth pushes out
// the least recently used, an entry larger than the bound is not kept, and every entry
// that leaves (pushed out or cleared) is released once.
TEST(TextCache, KeepsItsBytesWithinTheBoundDroppingTheLeastRecentlyUsed)
{
    Released = 0;
    {
        TCountingCache cache(3 * (1 + 100 + Overhead));
        for (const char* key : {"a", "b", "c"}) EXPECT_TRUE(cache.Add(key, key[0], 100));
        EXPECT_EQ(cache.Bytes(), 3 * (1 + 100 + Overhead));
        ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recently used
        EXPECT_TRUE(cache.Add("d", 'd', 100));
        EXPECT_EQ(cache.Find("b"), nullptr);
        EXPECT_EQ(Released, 1);
        for (const char* key : {"a", "c", "d"}) {
            ASSERT_NE(cache.Find(key), nullptr) << key;
            EXPECT_EQ(*cache.Find(key), key[0]);
        }
        EXPECT_LE(cache.Bytes(), cache.MaxBytes());

        // An entry larger than the whole bound stays the caller's and pushes nothing out.
        EXPECT_FALSE(cache.Add("huge", 'h', cache.MaxBytes()));
        EXPECT_EQ(cache.Count(), 3u);
        EXPECT_EQ(Released, 1);

        // One long entry makes room for itself by pushing out as many as it takes.
        EXPECT_TRUE(cache.Add("long", 'l', 2 * (1 + 100 + Overhead)));
        EXPECT_EQ(cache.Count(), 1u);
        EXPECT_EQ(Released, 4);
        EXPECT_LE(cache.Bytes(), cache.MaxBytes());
    }
    EXPECT_EQ(Released, 5);  // the last one when the cache goes
}

// Long texts, each laid out once, as typing into a one-line field lays out every longer
// text: the caches hold no more bytes than their bounds, the memory the program holds
// stays near those bounds, and a text laid out again measures as before.
TEST(TextEngineCache, ManyLongDistinctTextsStayWithinTheByteBound)
{
    TCanvas canvas;
    canvas.Font().SetName("Tahoma");
    const std::string first(5000, 'x');
    const int firstWidth = canvas.TextWidth(first);
    const std::size_t before = AllocatedBytes();
    std::string text = first;
    for (int i = 0; i < 1500; ++i) {
        text += static_cast<char>('a' + i % 26);
        canvas.TextWidth(text);
        canvas.TextOut(0, 0, text);
    }
    const text::TCacheUse use = text::CacheUse();
    EXPECT_LE(use.LayoutBytes, use.LayoutLimit);
    EXPECT_LE(use.WidthBytes, use.WidthLimit);
    EXPECT_GT(use.LayoutCount, 0u);
    // 1,500 layouts of 5,000 to 6,500 characters held whole took well over a gigabyte.
    const std::size_t grown = AllocatedBytes() > before ? AllocatedBytes() - before : 0;
    EXPECT_LT(grown, use.LayoutLimit + use.WidthLimit + (std::size_t{64} << 20));
    EXPECT_EQ(canvas.TextWidth(first), firstWidth);
}

}  // namespace
