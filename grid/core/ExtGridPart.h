// Base of the parts of the string grid's state that live beside the code of their concern.
#pragma once

#include <memory>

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

// The part held in Slot, made on first use by the concern's own code; the grid frees it through
// the virtual destructor, so grid/core never needs the part's complete type.
template <class TPart>
TPart& PartIn(std::unique_ptr<TExtGridPart>& Slot)
{
    if (!Slot)
        Slot = std::make_unique<TPart>();
    return static_cast<TPart&>(*Slot);
}

} // namespace grid
