// Copying the string grid's published settings from another grid, as the grid's registration table marks each.
#pragma once

#include <cstdint>

namespace grid {

class TExtStringGrid;

// When AssignSettings copies a published setting of the string grid. The stage matters where
// a later step of the copy sets the value itself: the look sets colours of its own, and the
// scroll bars are applied with their settings.
enum class TSettingCopy : std::uint8_t {
    Never,           // a copy leaves it as it is
    First,           // ahead of the owned objects, the counts and the sizes
    WithScrollBars,  // just before the scroll bars are applied
    AfterLook,       // once the look is applied
    AsField,         // AssignSettings copies the field itself: the setter applies the value, a copy must not
};

// Copies from Src into Dst, through getter and setter, each setting registered for Stage.
void CopyPublishedSettings(TExtStringGrid& Dst, const TExtStringGrid& Src, TSettingCopy Stage);

}  // namespace grid
