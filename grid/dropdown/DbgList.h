// The list a header or footer bar keeps its buttons in: a plain list of pointers whose read
// and write access past its end raise errors that say which of the two failed.
#pragma once

#include <cstddef>
#include <vector>

namespace grid {

// The errors of TDbgList, kept out of the template. An index at or beyond the count raises
// the generic exception with "Index out of bounds in list read access" (or "... write
// access"); a negative index gets the list's own index check, "List index out of bounds (%d)".
[[noreturn]] void RaiseDbgListReadError(int index);
[[noreturn]] void RaiseDbgListWriteError(int index);

template <class T>
class TDbgList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    void Add(T* item) { FItems.push_back(item); }
    void Clear() { FItems.clear(); }
    // Empties the list, then appends every item of `list` in order.
    void AssignList(const TDbgList& list)
    {
        if (&list == this) return;
        FItems = list.FItems;
    }
    T* GetItemsEx(int index) const
    {
        if (index < 0 || index >= Count()) RaiseDbgListReadError(index);
        return FItems[static_cast<std::size_t>(index)];
    }
    void SetItemsEx(int index, T* value)
    {
        if (index < 0 || index >= Count()) RaiseDbgListWriteError(index);
        FItems[static_cast<std::size_t>(index)] = value;
    }
    T* Last() const { return GetItemsEx(Count() - 1); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<T*> FItems;
};

}  // namespace grid
