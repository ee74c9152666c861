// Base of the parts of the string grid's state that live beside the code of their concern.
#pragma once

#include <memory>
#include <utility>

namespace grid {

// The string grid keeps the private state of a concern (editing, sorting and filtering, painting,
// data exchange) in a part declared in an internal header next to that concern's code. The grid
// holds each part through this base only, so the grid's header needs none of the parts' headers
// and a change to one part recompiles the files of its concern, not the whole grid.
class TExtGridPart {
public:
    TExtGridPart() = default;
    TExtGridPart(const TExtGridPart&) = delete;
    TExtGridPart& operator=(const TExtGridPart&) = delete;
    virtual ~TExtGridPart() = default;
};

// Makes the part in Slot; out of line, so that what PartIn leaves inline where loops over
// cells ask for a part is a test and a load.
template <class TPart, class... TArgs>
[[gnu::noinline]] void MakePartIn(std::unique_ptr<TExtGridPart>& Slot, TArgs&&... Args)
{
    Slot = std::make_unique<TPart>(std::forward<TArgs>(Args)...);
}

// The part held in Slot, made on first use by the concern's own code (from Args, such as the
// grid a part serves); the grid frees it through the virtual destructor, so grid/core never
// needs the part's complete type.
template <class TPart, class... TArgs>
TPart& PartIn(std::unique_ptr<TExtGridPart>& Slot, TArgs&&... Args)
{
    if (!Slot) [[unlikely]]
        MakePartIn<TPart>(Slot, std::forward<TArgs>(Args)...);
    return static_cast<TPart&>(*Slot);
}

} // namespace grid
