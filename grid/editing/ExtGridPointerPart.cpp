// The string grid's public accessors of the state its pointer part holds.
#include "grid/editing/ExtGridPointerPart.h"

namespace grid {

// Each accessor reads through Grid().PointerPart(), which makes the part on first use, so even a
// plain read can create it.
bool TExtGridMouse::ScrollLock() const { return Grid().PointerPart().FScrollLock; }

// Only BlinkTick flips this, on each half-second grid tick while EnableBlink is on, so it
// alternates per tick.
bool TExtGridMouse::GridBlink() const { return Grid().PointerPart().FGridBlink; }

int TExtGridMouse::Movecell() const { return Grid().PointerPart().FMovecell; }

int TExtGridMouse::MoveRowInd() const { return Grid().PointerPart().FMoveRowInd; }

TExtStringGrid::TMouseSelectMode TExtGridMouse::MouseSelectMode() const
{
    return Grid().PointerPart().FMouseSelectMode;
}

bool TExtGridMouse::SpinUpClick() const { return Grid().PointerPart().FSpinUpClick; }

bool TExtGridMouse::SpinDnClick() const { return Grid().PointerPart().FSpinDnClick; }

// The reference points into the pointer part, which lives as long as its grid.
const std::string& TExtGridMouse::CtrlDownId() const { return Grid().PointerPart().FCtrlDownId; }

bool TExtStringGrid::CellSelectorMode() const { return PointerPart().FCellSelectorMode; }

// Only stores the flag; nothing is repainted here.
void TExtStringGrid::SetCellSelectorMode(bool Value) { PointerPart().FCellSelectorMode = Value; }

// True from StartPanning until EndPanning clears it at the next middle, left or right press or
// key.
bool TExtGridMouse::Panning() const { return Grid().PointerPart().FWheelPan; }

// Client coordinates of the middle press; PanStep ignores pointer offsets within 5 pixels of it.
rtl::TPoint TExtGridMouse::PanStart() const { return Grid().PointerPart().FWheelPanPos; }

int TExtGridMouse::WheelScrollLines() const { return Grid().PointerPart().FWheelScrollLines; }

rtl::TPoint TExtGridMouse::LastHintPos() const { return Grid().PointerPart().FLastHintPos; }

const std::string& TExtGridMouse::LastAnchorHint() const { return Grid().PointerPart().FLastAnchorHint; }

bool TExtGridMouse::MouseResize() const { return Grid().PointerPart().FMouseResize; }

int TExtGridMouse::ScrollSteps() const { return Grid().PointerPart().FScrollSteps; }

TDragScrollDirections TExtGridMouse::DragScrollDirections() const { return Grid().PointerPart().FDragScrollDirections; }

}  // namespace grid
