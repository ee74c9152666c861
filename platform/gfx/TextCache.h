// A cache of text results keyed by their text, bounded by the bytes its entries hold and emptied least recently used first.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace gfx::text {

// Each entry costs its key's bytes, the bytes its value holds (as the caller counts
// them) and a fixed amount for the bookkeeping. The total never exceeds the bound: an
// entry is added after the least recently used ones make room for it, and an entry
// larger than the whole bound is not kept at all. Keys are texts of any length, so a
// bound by the number of entries alone would let a few thousand long texts take
// gigabytes. `Release` frees what a value owns when the entry leaves the cache.
template <typename TValue, void (*Release)(TValue&)>
class TTextCache {
public:
    // The bookkeeping of one entry: its list node, its index node and the key's header.
    static constexpr std::size_t EntryOverhead = 128;

    explicit TTextCache(std::size_t maxBytes) : FMaxBytes(maxBytes) {}
    ~TTextCache() { Clear(); }
    TTextCache(const TTextCache&) = delete;
    TTextCache& operator=(const TTextCache&) = delete;

    // The value kept under the key, now the most recently used; nullptr when none.
    TValue* Find(std::string_view key)
    {
        const auto it = FIndex.find(key);
        if (it == FIndex.end()) return nullptr;
        FEntries.splice(FEntries.begin(), FEntries, it->second);
        return &it->second->Value;
    }

    // Keeps the value under the key (not yet in the cache). False when the entry alone
    // is larger than the bound: nothing is kept and the value stays the caller's.
    bool Add(std::string key, TValue value, std::size_t valueBytes)
    {
        const std::size_t bytes = key.size() + valueBytes + EntryOverhead;
        if (bytes > FMaxBytes) return false;
        while (!FEntries.empty() && FBytes + bytes > FMaxBytes) DropOldest();
        FEntries.push_front(TEntry{std::move(key), std::move(value), bytes});
        FIndex.emplace(std::string_view(FEntries.front().Key), FEntries.begin());
        FBytes += bytes;
        return true;
    }

    void Clear()
    {
        while (!FEntries.empty()) DropOldest();
    }

    std::size_t Bytes() const { return FBytes; }
    std::size_t MaxBytes() const { return FMaxBytes; }
    std::size_t Count() const { return FEntries.size(); }

private:
    struct TEntry {
        std::string Key;
        TValue Value;
        std::size_t Bytes = 0;
    };

    void DropOldest()
    {
        TEntry& oldest = FEntries.back();
        FIndex.erase(std::string_view(oldest.Key));
        Release(oldest.Value);
        FBytes -= oldest.Bytes;
        FEntries.pop_back();
    }

    std::size_t FMaxBytes;
    std::size_t FBytes = 0;
    std::list<TEntry> FEntries;  // the most recently used first
    std::unordered_map<std::string_view, typename std::list<TEntry>::iterator> FIndex;
};

}  // namespace gfx::text
