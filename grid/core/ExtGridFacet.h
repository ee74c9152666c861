// The base of a base of the string grid that holds one concern's public operations (sorting,
// printing, the clipboard, the file formats): it reaches the grid it is part of.
#pragma once

namespace grid {

class TExtStringGrid;

// TFacet is the concern's class, itself a base of TExtStringGrid; its operations are defined
// beside the concern's code and reach the grid's state through Grid(), a cast at no cost.
template <class TFacet>
class TExtGridFacet {
protected:
    TExtGridFacet() = default;
    ~TExtGridFacet() = default;
    TExtGridFacet(const TExtGridFacet&) = default;
    TExtGridFacet& operator=(const TExtGridFacet&) = default;

    TExtStringGrid& Grid() { return static_cast<TExtStringGrid&>(static_cast<TFacet&>(*this)); }
    const TExtStringGrid& Grid() const
    {
        return static_cast<const TExtStringGrid&>(static_cast<const TFacet&>(*this));
    }
};

}  // namespace grid
